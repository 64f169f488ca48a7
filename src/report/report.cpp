#include "report/report.h"

#include <stdexcept>
#include <tuple>

namespace vanto::report {
namespace {

template <typename Items>
auto& findNamed(Items& items, std::string_view name, const char* what) {
    for (auto& i : items)
        if (i.name == name) return i;
    throw std::out_of_range(std::string(what) + " not found: " + std::string(name));
}

Item boxItem(ItemKind kind, std::string name, Twips left, Twips top, Twips width, Twips height) {
    Item i;
    i.kind = kind;
    i.name = std::move(name);
    std::tie(i.left, i.top, i.width, i.height) = std::tuple(left, top, width, height);
    return i;
}

} // namespace

Item label(std::string name, Twips left, Twips top, Twips width, Twips height, std::string caption) {
    Item i = boxItem(ItemKind::Label, std::move(name), left, top, width, height);
    i.text = std::move(caption);
    return i;
}

Item field(std::string name, Twips left, Twips top, Twips width, Twips height, std::string dataField,
           std::string format) {
    Item i = boxItem(ItemKind::Field, std::move(name), left, top, width, height);
    i.dataField = std::move(dataField);
    i.format = std::move(format);
    return i;
}

Item line(std::string name, Twips x1, Twips y1, Twips x2, Twips y2) {
    Item i = boxItem(ItemKind::Line, std::move(name), 0, 0, 0, 0);
    std::tie(i.x1, i.y1, i.x2, i.y2) = std::tuple(x1, y1, x2, y2);
    return i;
}

Item picture(std::string name, Twips left, Twips top, Twips width, Twips height, std::string key) {
    Item i = boxItem(ItemKind::Picture, std::move(name), left, top, width, height);
    i.picture = std::move(key);
    return i;
}

Item pageNumber(std::string name, Twips left, Twips top, Twips width, Twips height, std::string prefix) {
    Item i = boxItem(ItemKind::PageNumber, std::move(name), left, top, width, height);
    i.text = std::move(prefix);
    return i;
}

Item subReport(std::string name, Twips left, Twips top, Twips width, Twips height,
               std::shared_ptr<const Report> report) {
    Item i = boxItem(ItemKind::SubReport, std::move(name), left, top, width, height);
    i.subReport = std::move(report);
    return i;
}

Item& Band::item(std::string_view itemName) { return findNamed(items, itemName, "Report item"); }
const Item& Band::item(std::string_view itemName) const { return findNamed(items, itemName, "Report item"); }

Band& Report::band(std::string_view bandName) { return findNamed(bands, bandName, "Report band"); }
const Band& Report::band(std::string_view bandName) const { return findNamed(bands, bandName, "Report band"); }

} // namespace vanto::report
