// The summaries' fluid flows as the customer's page shows them: a flow a
// rating worked out ("GPM*", or the difference given) in the column's
// decimals, a long typed flow ("GPM") with every digit, smaller where it
// must be, inside its cell; no number cut with "…"; and the grid of the
// table unbroken from the headings to the last row. Read as the produced
// text, as the text of the PDF and as a picture of the page.
#include "platform/report/report_files.h"
#include "platform/report/report_painter.h"
#include "report/produce.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "summary_fixture.h"
#include "support/report_files_reader.h"
#include "support/screenshots.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vanto::reports {
namespace {

using testing::Values;

struct FlowRow {
    const char* tag;
    const char* coolingFlow;
    const char* coolingGiven;
    const char* heatingFlow;
    const char* heatingGiven;
};

// A computed flow, a long typed one, a flow worked out and kept as the input.
constexpr FlowRow kRows[] = {
    {"DIFF-1", "6.423653", "CDT", "5.401580", "HDT"},
    {"TYPED-2", "123.4567", "GPM", "12.34567", "GPM"},
    {"RATED-3", "6.431407", "GPM*", "5.40158", "GPM*"},
};

struct SummaryCase {
    const char* name;
    const char* product;  // "0" fan coil, "2" air handler
    // The texts each row's cooling and heating flow prints.
    std::vector<std::pair<std::string, std::string>> printed;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

report::Document summaryOf(const SummaryCase& c) {
    std::vector<Values> designs;
    for (const FlowRow& r : kRows)
        designs.push_back({{"Tag", r.tag},
                           {"Model", "QUN12-4-1-A"},
                           {"System1", "CW"},
                           {"System2", "HW"},
                           {"CFluid", "WTR"},
                           {"HFluid", "WTR"},
                           {"CGPM", r.coolingFlow},
                           {"C_G_D", r.coolingGiven},
                           {"HGPM", r.heatingFlow},
                           {"H_G_D", r.heatingGiven}});
    const SummaryData data = testing::project("0", designs, "", c.product);
    return report::produce(std::string(c.product) == "2" ? rptSummaryMA(data) : rptSummary(data),
                           platform::reportTextFlow());
}

// The texts a page prints from the items of that name, top to bottom.
std::vector<const report::PlacedText*> cells(const report::Page& page, const char* name) {
    std::vector<const report::PlacedText*> found;
    for (const report::PlacedText& t : page.texts)
        if (t.name == name) found.push_back(&t);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->top < b->top; });
    return found;
}

// The vertical lines at x, merged: one span when the grid is unbroken.
std::vector<std::pair<report::Twips, report::Twips>> spansAt(const report::Page& page, report::Twips x) {
    std::vector<std::pair<report::Twips, report::Twips>> spans;
    for (const report::PlacedLine& l : page.lines)
        if (l.x1 == x && l.x2 == x) spans.emplace_back(std::min(l.y1, l.y2), std::max(l.y1, l.y2));
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<report::Twips, report::Twips>> merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

class SummaryFlows : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryFlows, PrintWorkedOutFlowsInTheColumnsDecimalsAndTypedOnesWholeInAnUnbrokenGrid) {
    const SummaryCase& c = GetParam();
    const report::Document doc = summaryOf(c);
    const report::Page& page = doc.pages.at(0);

    // As text: each flow as it should print, every number whole in its box.
    const auto cooling = cells(page, "txtCGPM");
    const auto heating = cells(page, "txtHGPM");
    ASSERT_EQ(cooling.size(), std::size(kRows));
    ASSERT_EQ(heating.size(), std::size(kRows));
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        EXPECT_EQ(cooling[r]->text, c.printed[r].first) << kRows[r].tag;
        EXPECT_EQ(heating[r]->text, c.printed[r].second) << kRows[r].tag;
        for (const report::PlacedText* t : {cooling[r], heating[r]})
            EXPECT_LE(platform::textWidth(t->text, t->font), t->width)
                << t->text << " at " << t->font.points << " pt in " << t->width;
    }
    for (const report::Page& p : doc.pages)
        for (const report::PlacedText& t : p.texts)
            EXPECT_EQ(t.text.find("\u2026"), std::string::npos) << t.name << " " << t.text;

    // As the PDF's text.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("summary.pdf");
    platform::writePdf(doc, pdf, {});
    const QString text = vanto::testing::pdfText(pdf);
    for (const auto& [coolingText, heatingText] : c.printed)
        for (const std::string& t : {coolingText, heatingText})
            EXPECT_TRUE(text.contains(QString::fromStdString(t))) << t << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\u2026")));

    // The grid: each column boundary of the rows one line from the
    // headings to the last row, on the page and in its picture.
    const report::PlacedText* firstTag = cells(page, "txtTag").front();
    const report::PlacedText* lastTag = cells(page, "txtTag").back();
    const int dpi = 144;
    const QImage picture = platform::renderPage(doc, 0, dpi, {});
    const std::string pictureName = std::string("summary_flows_") + c.name + ".png";
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(pictureName.c_str())));
    const auto px = [dpi](report::Twips t) { return static_cast<int>(t * dpi / 1440.0 + 0.5); };
    for (const report::PlacedText* cell : {firstTag, cooling.front(), heating.front()}) {
        for (const report::Twips x : {cell->left, cell->left + cell->width}) {
            const auto spans = spansAt(page, x);
            ASSERT_EQ(spans.size(), 1u) << "the line at " << x << " is broken into " << spans.size();
            EXPECT_LE(spans.front().first, firstTag->top);
            EXPECT_GE(spans.front().second, lastTag->top + lastTag->height);
            for (int y = px(spans.front().first) + 1; y < px(spans.front().second) - 1; ++y) {
                bool dark = false;
                for (int dx = -2; dx <= 2; ++dx) dark = dark || qGray(picture.pixel(px(x) + dx, y)) < 128;
                ASSERT_TRUE(dark) << "no line at " << x << " twips, pixel row " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Summaries, SummaryFlows,
    ::testing::Values(SummaryCase{"FanCoil", "0", {{"6.4", "5.4"}, {"123.4567", "12.34567"}, {"6.4", "5.4"}}},
                      SummaryCase{"AirHandler", "2", {{"6.42", "5.40"}, {"123.4567", "12.34567"}, {"6.43", "5.40"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::reports
