// The batch window's result list, made for as many lines as a project has
// designs: the lines (a design's tag, two tabs and its result) in a model of
// their own, which takes them in groups; the widths of their tab-separated
// columns, each line measured once as it comes; and the drawing of a line's
// pieces from the list's tab stops, as a list box with tab stops shows them.
//
// Every line is one line of text high and the list as wide as its widest
// line, so that the view lays out 100 000 lines without asking each for its
// size, still scrolls sideways to the end of the longest, and measures only
// what it has not measured before: a piece that repeats ("Successful", one
// refusal for many designs) is measured once in all.
//
// It does not run anything, nor hold the run's state: the window
// (batch_window.h) adds the lines and sets the stops.
#pragma once

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QListView;

namespace vanto::reports {

// Tab stops for lines of tab-separated columns: each column as wide as its
// widest piece (widthOf, rounded to whole units), the stops the running sums
// of the widths, one fewer than the columns.
std::vector<int> tabStopsOf(const QStringList& lines, const std::function<double(const QString&)>& widthOf);
// The column widths of tabStopsOf, widened to the pieces of more lines.
void widenColumns(std::vector<int>& widths, const QStringList& lines,
                  const std::function<double(const QString&)>& widthOf);
// The tab stops of column widths: their running sums, one fewer.
std::vector<int> stopsOf(const std::vector<int>& widths);

// The lines of a run: those shown, then those added since the list last
// showed new lines. A failed design's line carries its whole text as its
// tooltip ("tag: result", the result alone when there is no tag).
class ResultLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Adds a design's line (tag and result in UTF-8); it is listed at the
    // next show().
    void add(std::string_view tag, std::string_view result, bool failed);
    // Lists the lines added since the last call, in one insertion.
    void show();
    // Drops every line.
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QString& text(int row) const { return lines_[std::size_t(row)].text; }
    // The tooltip of a listed line; empty when it has none.
    QString toolTip(int row) const;
    // The first listed line of a failed design; -1 when there is none.
    int firstFailed() const;

private:
    struct Line {
        QString text;
        qsizetype tagLength;
        bool failed;
    };
    std::vector<Line> lines_;
    int shown_ = 0;
    std::string lastResult_;  // the result of the line added last, and its text
    QString lastResultText_;
};

// The columns of lines of tab-separated pieces in a font, widened line by
// line: each column's width as tabStopsOf has it with the font's measure
// (its widest piece, in whole points), and for each number of pieces the
// widest last piece of a line with that many, which decides how far the
// lines reach.
//
// A piece is set (shaped, kerned) and measured only when the advances of its
// characters could make it the widest of its column: kerning and ligatures
// narrow Latin text, so a piece whose advances come to no more than the
// widest piece measured is no wider. The tags of a large project ("FC-1" to
// "FC-100000") are then measured a few times, not once each; a piece that
// repeats (one refusal for many designs) is measured once. Characters beyond
// the Latin ranges, and control characters, are always set whole.
class LineColumns {
public:
    // pointsPerPixel: of the device the font's metrics are for.
    LineColumns(const QFont& font, double pointsPerPixel);

    void add(const QString& line);

    // As tabStopsOf the lines added.
    std::vector<int> stops() const { return stopsOf(widths_); }
    // How far the widest line reaches at stops(), in pixels, rounded up: its
    // last piece drawn from the stop before it (pixelsPerPoint), a space of
    // gap pixels after the stop.
    int reach(double pixelsPerPoint, int gap) const;
    // Pieces set and measured so far.
    int measured() const { return measured_; }

private:
    // A piece's width in points: measured, or no more than its advances.
    double widthOf(QStringView piece, std::size_t column);
    // The sum of the advances of a piece's characters in points; none when
    // one of them is not kept alone.
    std::optional<double> advancesOf(QStringView piece);

    QFontMetricsF metrics_;
    double toPoints_;
    std::vector<double> advances_;    // [character]: in points; < 0 not yet measured
    std::vector<int> widths_;         // of the columns, in whole points
    std::vector<double> widest_;      // of the columns: the widest piece measured, in points
    std::vector<double> widestLast_;  // [n]: of the lines of n pieces, in points
    QHash<QString, double> kept_;     // pieces measured, in points
    int measured_ = 0;
};

// Draws a line's tab-separated pieces from the list's tab stops (points, drawn
// as pixels of the list's resolution) with a space after each stop; past the
// last stop a tab moves one space on, as in a list box without stops. Every
// line is as wide as the list's widest (reach) and one line of text high.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(QListView* list, const std::vector<int>& stops, const LineColumns& columns);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    double pixelsPerPoint() const;

    QListView* list_;
    const std::vector<int>& stops_;
    const LineColumns& columns_;
    mutable std::optional<QSize> frame_;  // a line's height, and its width less the text's
};

} // namespace vanto::reports
