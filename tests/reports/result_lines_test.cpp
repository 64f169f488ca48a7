// The batch window's result list on its own: the lines a run adds in
// groups with their tooltips, and the columns measured as lines come, which
// must set the stops that measuring every piece sets and reach as far as the
// widest line, while measuring few of a large project's pieces.
#include "reports/result_lines.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vanto::reports {
namespace {

constexpr double kPointsPerPixel = 0.75;

// Every piece set and measured, as the window's font sets it.
std::vector<int> measuredStops(const QStringList& lines) {
    const QFontMetricsF metrics(QApplication::font());
    return tabStopsOf(lines, [&](const QString& piece) { return metrics.horizontalAdvance(piece) * kPointsPerPixel; });
}

// How far a line reaches laid out at the stops, in pixels.
double laidOut(const QString& line, const std::vector<int>& stops, int gap) {
    const QFontMetricsF metrics(QApplication::font());
    const QStringList pieces = line.split(QLatin1Char('\t'));
    double left = 0;
    for (qsizetype j = 1; j < pieces.size(); ++j)
        left = std::lround(stops[std::size_t(j - 1)] / kPointsPerPixel) + gap;
    return left + metrics.horizontalAdvance(pieces.back());
}

struct LinesCase {
    const char* name;
    QStringList lines;
};

class MeasuredColumns : public ::testing::TestWithParam<LinesCase> {};

TEST_P(MeasuredColumns, SetTheStopsOfEveryPieceMeasuredAndReachTheWidestLine) {
    const QStringList& lines = GetParam().lines;
    LineColumns columns(QApplication::font(), kPointsPerPixel);
    for (const QString& line : lines) columns.add(line);
    const std::vector<int> stops = measuredStops(lines);
    EXPECT_EQ(columns.stops(), stops);

    const int gap = QFontMetrics(QApplication::font()).horizontalAdvance(QLatin1Char(' '));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, laidOut(line, stops, gap));
    const int reach = columns.reach(1 / kPointsPerPixel, gap);
    EXPECT_GE(reach, widest);
    EXPECT_LE(reach, widest + QFontMetrics(QApplication::font()).averageCharWidth());
}

QStringList refusals(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("FC-%1\t\tEntering Fluid Temperature for Cooling System has to be at least 32.0 °F: "
                                "Water freezes below it")
                     .arg(i);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MeasuredColumns,
    ::testing::Values(
        LinesCase{"ARatedAndARefusedDesign",
                  {"FC-1\t\tSuccessful", "FC-22\t\tERROR :Technical data does not exist for this Model"}},
        // As many characters each, of other widths; pairs a font kerns.
        LinesCase{"KernedAndNarrowTags",
                  {"iiiiii\t\tSuccessful", "AVAVAV\t\tSuccessful", "WAVE To\t\tSuccessful", "LTyT'V\t\tSuccessful",
                   "Ÿé-ÅÀ\t\tSuccessful", "office\t\tSuccessful", "WWWWWW\t\tSuccessful"}},
        LinesCase{"BeyondLatin",
                  {"FC-1\t\tSuccessful", "设计-1\t\tSuccessful", "Ωμέγα-2\t\tSuccessful", "e\u0301\u0301\t\tSuccessful"}},
        // A tag may hold tabs of its own: more columns.
        LinesCase{"TabsInATag", {"A\tB\t\tSuccessful", "CCC\t\tERROR :Technical data does not exist for this Model",
                                 "one line without a tab"}},
        LinesCase{"ClosingLineWithoutATag",
                  {"FC-1\t\tSuccessful",
                   "\t\tNo design was changed: the project database did not store the run's results (disk full)."}},
        LinesCase{"RepeatedRefusals", refusals(40)},
        LinesCase{"NoLines", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tags of a large project are measured when they could be the widest,
// a few times in all; the repeated result once.
TEST(MeasuredColumns, MeasureFewPiecesOfALargeProject) {
    QStringList lines;
    for (int i = 1; i <= 20000; ++i) lines << QStringLiteral("FC-%1\t\tSuccessful").arg(i);
    LineColumns columns(QApplication::font(), kPointsPerPixel);
    for (const QString& line : lines) columns.add(line);
    EXPECT_EQ(columns.stops(), measuredStops(lines));
    EXPECT_LE(columns.measured(), 12);

    LineColumns refused(QApplication::font(), kPointsPerPixel);
    for (const QString& line : refusals(2000)) refused.add(line);
    EXPECT_LE(refused.measured(), 12);
}

TEST(ResultLines, ListsTheLinesAddedInGroupsWithTheToolTipsOfTheFailedOnes) {
    ResultLines lines;
    QSignalSpy inserted(&lines, &QAbstractItemModel::rowsInserted);
    lines.add("FC-1", "Successful", false);
    lines.add("FC-22", "ERROR :Technical data does not exist for this Model", true);
    EXPECT_EQ(lines.rowCount(), 0);  // not shown yet
    lines.show();
    lines.add("", "No design was changed: the project database did not store the run's results (disk full).", true);
    lines.show();
    lines.show();  // nothing new: no insertion

    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 1);
    EXPECT_EQ(inserted[1][1].toInt(), 2);
    EXPECT_EQ(inserted[1][2].toInt(), 2);
    ASSERT_EQ(lines.rowCount(), 3);
    const auto shown = [&](int row, int role) { return lines.index(row).data(role); };
    EXPECT_EQ(shown(0, Qt::DisplayRole).toString(), "FC-1\t\tSuccessful");
    EXPECT_EQ(shown(1, Qt::DisplayRole).toString(), "FC-22\t\tERROR :Technical data does not exist for this Model");
    EXPECT_FALSE(shown(0, Qt::ToolTipRole).isValid());
    EXPECT_EQ(shown(1, Qt::ToolTipRole).toString(), "FC-22: ERROR :Technical data does not exist for this Model");
    EXPECT_EQ(shown(2, Qt::ToolTipRole).toString(),
              "No design was changed: the project database did not store the run's results (disk full).");
    EXPECT_EQ(lines.firstFailed(), 1);

    lines.clear();
    EXPECT_EQ(lines.rowCount(), 0);
    EXPECT_EQ(lines.firstFailed(), -1);
}

} // namespace
} // namespace vanto::reports
