// What the summaries' frame does that the produced reports do not show on
// their own: the stretching of a row's separators, the emptying of zeros.
#include "reports/summary_frame.h"

#include "report/sheet_rows.h"

#include <gtest/gtest.h>

namespace vanto::reports {
namespace {

TEST(SummaryFrame, SeparatorsRunFromTheRowsTopToTheLowerEndOfTheLeftLine) {
    report::Band detail = sheetBand(report::BandKind::Detail, "Detail", 400);
    detail.items.push_back(report::line("LineDetail", 0, 0, 0, 390));
    detail.items.push_back(report::line("Sep", 500, 100, 520, 270));
    detail.items.push_back(report::line("Under", 0, 270, 900, 270));
    stretchDetailLines(detail);
    const report::Item& sep = detail.item("Sep");
    EXPECT_EQ(std::tie(sep.x1, sep.y1, sep.x2, sep.y2), std::make_tuple(520, 0, 520, 390));
    const report::Item& under = detail.item("Under");
    EXPECT_EQ(std::tie(under.x1, under.y1, under.x2, under.y2), std::make_tuple(0, 270, 900, 270));
}

TEST(SummaryFrame, OnlyFieldsThatReadAsZeroPrintEmpty) {
    report::Band detail = sheetBand(report::BandKind::Detail, "Detail", 300);
    const std::vector<std::pair<std::string, std::string>> cells{
        {"0", ""}, {"0.0", ""}, {"0.00", ""}, {"-0.0", ""}, {"0.5", "0.5"}, {"NA", "NA"}, {"", ""}, {"Ele", "Ele"}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        report::Item f = report::field("f" + std::to_string(i), 0, 0, 100, 270, {});
        f.text = cells[i].first;
        detail.items.push_back(f);
    }
    report::Item caption = report::label("caption", 0, 0, 100, 270, "0");
    detail.items.push_back(caption);
    emptyZeroCells(detail);
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(detail.items[i].text, cells[i].second) << cells[i].first;
    EXPECT_EQ(detail.item("caption").text, "0");
}

} // namespace
} // namespace vanto::reports
