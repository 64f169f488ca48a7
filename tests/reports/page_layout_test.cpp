// Every report layout as it prints, filled with its widest expected texts:
// every label and field fits the box it prints in, measured with the report
// font's metrics (a clipped cell cannot be seen in the text alone), never
// smaller than the smallest size a text shrinks to; the widest texts are
// really printed; and a picture of every page for a reviewer.
#include "layout_samples.h"
#include "platform/report/report_painter.h"
#include "report/produce.h"
#include "support/screenshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace vanto::reports {
namespace {

using testing::Layout;

struct LayoutCase {
    Layout layout;
    UnitSystem units;
    std::vector<const char*> widest;  // texts that must print whole
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << testing::layoutName(c.layout) << (c.units == UnitSystem::Metric ? " Metric" : " English");
}

class PageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayout, EveryTextFitsItsBox) {
    const LayoutCase& c = GetParam();
    const std::string name = testing::layoutName(c.layout) + (c.units == UnitSystem::Metric ? "_Metric" : "_English");
    const std::vector<report::Document> docs = testing::widestPages(c.layout, c.units);
    std::vector<std::string> printed;
    for (std::size_t d = 0; d < docs.size(); ++d) {
        for (std::size_t p = 0; p < docs[d].pages.size(); ++p) {
            for (const report::PlacedText& t : docs[d].pages[p].texts) {
                printed.push_back(t.text);
                EXPECT_TRUE(report::fitsBox(t.text, t.font, t.wrap, t.width, t.height, platform::reportTextFlow()))
                    << t.name << " \"" << t.text << "\" at " << t.font.points << " pt: "
                    << platform::textWidth(t.text, t.font) << " wide in " << t.width << " x " << t.height;
                EXPECT_GE(t.font.points, report::kSmallestPoints) << t.name;
            }
            const std::string picture = "layout_" + name + "_" + std::to_string(d + 1) + "_" + std::to_string(p + 1) + ".png";
            EXPECT_TRUE(platform::renderPage(docs[d], static_cast<int>(p), 120, {})
                            .save(vanto::testing::screenshotPath(picture.c_str())));
        }
    }
    for (const char* text : c.widest)
        EXPECT_NE(std::find(printed.begin(), printed.end(), text), printed.end()) << text << " is not printed";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PageLayout,
    ::testing::Values(
        LayoutCase{Layout::FanCoilSheet, UnitSystem::English,
                   {"ZKY10-A-3-B-HI", "1,440.0", "62,500.00", "141,100.00", "(Volts)", "(GPM)", "(BTU/Hr)", "10000",
                    "Ethylene Glycol", "Propylene Glycol", "R-410A"}},
        LayoutCase{Layout::FanCoilSheet, UnitSystem::Metric, {"679.61", "18.32", "0.789", "(L/Sec)", "(KPa)"}},
        LayoutCase{Layout::TerminalSheet, UnitSystem::English, {"XKZ24X16-3Row", "6,800.0", "141,100.00", "(Volts)"}},
        LayoutCase{Layout::TerminalSheet, UnitSystem::Metric, {"3,209.27", "0.125", "(L/Sec)"}},
        LayoutCase{Layout::AirHandlerSheet, UnitSystem::English, {"QUN80C6800PR", "10,000.0", "625,000", "(Volts)"}},
        LayoutCase{Layout::AirHandlerSheet, UnitSystem::Metric, {"4,719.47", "183.17", "8.218", "(L/Sec)"}},
        LayoutCase{Layout::FanCoilSummary, UnitSystem::English,
                   {"QNT08-HI", "ZKY10-HI", "XKZ24", "FCU-B2-101A", "1,440", "62.50", "141.10", "(GPM)",
                    "Elect. Motor Volt (Volts)", "(Mbtuh)", "(ft wg)"}},
        LayoutCase{Layout::FanCoilSummary, UnitSystem::Metric, {"679.61", "0.789", "(L/S)", "(kpa)", "(KW)"}},
        LayoutCase{Layout::AirHandlerSummary, UnitSystem::English, {"QUN80C6800PR", "10,000", "625.00", "(Mbtuh)"}},
        LayoutCase{Layout::AirHandlerSummary, UnitSystem::Metric, {"4,719.47", "8.218", "183.17", "(L/S)", "(kpa)"}},
        LayoutCase{Layout::TerminalSummary, UnitSystem::English, {"XKZ24", "6,800.0", "141.10", "10.5", "24.5"}},
        LayoutCase{Layout::TerminalSummary, UnitSystem::Metric, {"3,209.3", "41.4", "0.125", "24.5"}}),
    [](const auto& info) {
        return testing::layoutName(info.param.layout) +
               (info.param.units == UnitSystem::Metric ? "Metric" : "English");
    });

} // namespace
} // namespace vanto::reports
