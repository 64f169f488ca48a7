// Wrapped report texts as the painter prints them: broken at the box's width,
// line feeds kept, and only whole lines inside the box's height.
#include "platform/report/report_painter.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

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

// The lines of a text laid out in one piece, as QTextLayout breaks them (a
// line feed starting a new line).
std::vector<std::string> linesInOnePiece(QString text, const report::Font& font, qreal width) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, reportFont(font));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::string> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString l = text.mid(line.textStart(), line.textLength());
        while (!l.isEmpty() && l.back().isSpace()) l.chop(1);
        lines.push_back(l.toStdString());
    }
    layout.endLayout();
    return lines;
}

// A long text is laid out a piece at a time (a word of a megabyte would
// otherwise take most of a minute), yet it breaks into the very lines it
// breaks into in one piece: words, line feeds, words longer than a line and
// letters beyond ASCII across the pieces' ends, in a narrow and a wide box.
TEST(ReportTextFlow, BreaksALongTextAsInOnePiece) {
    QString text;
    for (int n = 0; n < 400; ++n) {
        text += QStringLiteral("Level %1 east wing, room \u00FC%2 ").arg(n).arg(n * 7);
        if (n % 37 == 0) text += QString(n * 13 % 900 + 50, QLatin1Char('W'));
        if (n % 53 == 0) text += QLatin1Char('\n');
    }
    const report::Font font{7, false, false};
    for (const report::Twips width : {1080, 14310}) {
        const std::vector<std::string> expected = linesInOnePiece(text, font, width - 2 * report::kTextPadding);
        EXPECT_GT(expected.size(), 20u);
        EXPECT_EQ(reportTextFlow().lines(text.toStdString(), font, width), expected) << width;
    }
}

} // namespace
} // namespace vanto::platform
