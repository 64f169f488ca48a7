// Wrapped report texts as the painter prints them: broken at the box's width,
// line feeds kept, and only whole lines inside the box's height.
#include "platform/report/report_painter.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vanto::platform {
namespace {

struct WrapCase {
    const char* name;
    const char* text;
    report::Twips width;
    double linesHigh;  // the box's height in lines of the font
    QStringList expected;  // empty: only the box is checked
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrappedText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedText, PrintsTheWholeLinesThatFitItsBox) {
    const WrapCase& c = GetParam();
    report::PlacedText t;
    t.left = 300;
    t.top = 2000;
    t.width = c.width;
    t.text = c.text;
    t.wrap = true;
    const QFontMetricsF metrics(reportFont(t.font));
    t.height = static_cast<report::Twips>(c.linesHigh * metrics.lineSpacing());

    const std::vector<PrintedLine> lines = wrappedLines(t);
    QStringList texts;
    for (const PrintedLine& l : lines) {
        texts << l.text;
        EXPECT_GE(l.box.top(), t.top);
        EXPECT_LE(l.box.bottom(), t.top + t.height) << l.text.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(l.text), t.width + 1) << l.text.toStdString();
    }
    if (!c.expected.isEmpty() || c.linesHigh < 1) EXPECT_EQ(texts, c.expected);
    else EXPECT_GT(texts.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WrappedText,
    ::testing::Values(WrapCase{"LineFeedsBreakLines", "one\ntwo\nthree", 4000, 4, {"one", "two", "three"}},
                      // A carriage return prints as a blank before its line feed.
                      WrapCase{"CarriageReturnIsABlank", "Roof units\r\nLevel 9", 4000, 3, {"Roof units", "Level 9"}},
                      // The line that would be cut at the box's foot is left out.
                      WrapCase{"CutLineLeftOut", "one\ntwo\nthree", 4000, 2.5, {"one", "two"}},
                      WrapCase{"BoxBelowOneLine", "one", 4000, 0.6, {}},
                      // A word longer than the box breaks inside it.
                      WrapCase{"LongWordBreaks", "Paragraph 1: see http://example.com/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                               1000, 20, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::platform
