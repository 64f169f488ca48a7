// Projects for the summary tests: records built from a few named values, and
// the texts a produced summary prints.
#pragma once

#include "report/document.h"
#include "report/record.h"
#include "reports/summary_frame.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::reports::testing {

using Values = std::vector<std::pair<std::string, std::string>>;

inline report::Record recordWith(const Values& values) {
    report::Record r;
    for (const auto& [name, value] : values) r.add(name, value);
    return r;
}

// A job in the given units ("0" English, "1" Metric) and designs, of the
// product family ("0" fan coil, "1" terminal, "2" air handler).
inline SummaryData project(const char* units, const std::vector<Values>& designs, const char* notes = "",
                           const char* product = "0") {
    SummaryData d;
    d.job = recordWith({{"Name", "Harbor Tower"},
                        {"Date", "03/05/2024"},
                        {"Representative", "North Office"},
                        {"Location", "Portland"},
                        {"Quote", "Q-77"},
                        {"Contractor", "Bay Mechanical"},
                        {"Engineer", "R. Lee"},
                        {"Units", units},
                        {"Product", product},
                        {"Notes", notes}});
    for (const Values& v : designs) d.designs.push_back(recordWith(v));
    d.units = std::string(units) == "1" ? UnitSystem::Metric : UnitSystem::English;
    d.appTitle = "Vanto Selection 1.0";
    return d;
}

// Every text printed from an item of that name, page after page.
inline std::vector<std::string> printed(const report::Document& doc, const std::string& name) {
    std::vector<std::string> out;
    for (const report::Page& page : doc.pages)
        for (const report::PlacedText& t : page.texts)
            if (t.name == name) out.push_back(t.text);
    return out;
}

// The one text printed from an item of that name ("" when it printed none).
inline std::string printedOnce(const report::Document& doc, const std::string& name) {
    const std::vector<std::string> all = printed(doc, name);
    return all.empty() ? std::string() : all.front();
}

// One design of a project in those units, and the text one of its cells prints.
struct CellCase {
    const char* units;
    Values design;
    const char* cell;
    const char* text;
};

inline void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.cell << " from";
    for (const auto& [name, value] : c.design) *os << " " << name << "=" << value;
}

} // namespace vanto::reports::testing
