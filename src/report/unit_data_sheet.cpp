#include "report/unit_data_sheet.h"

#include "common/fluid_names.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "report/sheet_rows.h"

namespace vanto::report {
namespace {

constexpr const char* kHeaderCaptions[] = {"Label1", "Label65", "Label66", "Label67"};

} // namespace

Band dataSheetPageHeader(const DataSheetHeaderPlaces& p) {
    Band band;
    band.kind = BandKind::PageHeader;
    band.name = "PageHeader";
    band.height = p.height;
    band.items.push_back(picture("Image1", p.pictureLeft, p.pictureTop, 3780, 1260, kLogoPicture));
    Twips top = p.captionTop;
    for (const char* name : kHeaderCaptions) {
        band.items.push_back(label(name, p.captionLeft, top, 3060, 360, {}));
        top += 360;
    }
    Item title = label("Label2", p.titleLeft, p.titleTop, p.titleWidth, p.secondRule - p.titleTop, kDataSheetTitle);
    title.font = Font{14, true, false};
    title.align = Align::Center;
    band.items.push_back(title);
    band.items.push_back(line("Line7", 0, p.firstRule, kSheetBlockWidth, p.firstRule));
    band.items.push_back(line("Line8", 0, p.secondRule, kSheetBlockWidth, p.secondRule));
    band.format = [](Report&, Band& header, const Record*) {
        for (const char* name : kHeaderCaptions) header.item(name).text.clear();
    };
    return band;
}

Band dataSheetPageFooter() {
    Band band;
    band.kind = BandKind::PageFooter;
    band.name = "PageFooter";
    band.height = 765;
    Item disclaimer = field("Field162", 450, 90, 8190, 630, {});
    disclaimer.text = kDataSheetDisclaimer;
    disclaimer.font = Font{7, false, true};
    disclaimer.wrap = true;
    band.items.push_back(disclaimer);
    return band;
}

std::string concentrationText(std::string_view percentText) {
    return formatPattern(textToNumber(percentText) / 100.0, "##0%");
}

void nameFluid(Item& fluid, Item& concentration, const std::string& code, const std::string& percentText) {
    const std::string name = fluidName(code);
    if (name.empty()) return;
    fluid.text = name;
    concentration.text = code == "WTR" ? std::string() : concentrationText(percentText);
}

} // namespace vanto::report
