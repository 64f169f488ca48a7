/*
 * Holds a run's result lines and lays them out in tab-separated columns. ResultLines keeps each
 * line as "tag", two tabs, then the result, and hands the list only the lines that show() has
 * released. LineColumns measures each line once as it is added, keeping each column's widest piece
 * and each line length's widest last piece. TabStopDelegate reads the stops and the LineColumns it
 * is given to draw every piece at its column and to size the lines. A new font needs a new
 * LineColumns, since advances and widths are cached in the font they were measured in.
 */
#include "reports/result_lines.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStringBuilder>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vanto::reports {
namespace {

constexpr QChar kTab = QLatin1Char('\t');

// The characters whose advances are kept: Latin-1 and Latin Extended-A and B.
constexpr std::size_t kKeptAdvances = 0x250;
// Pieces whose measure is kept: enough for every result a run lists more
// than once, bounded where every line's differs.
constexpr qsizetype kKeptWidths = 4096;

} // namespace

// Keeps at least one column, even for no lines; a column only ever widens, to the rounded width of
// its widest piece.
void widenColumns(std::vector<int>& widths, const QStringList& lines,
                  const std::function<double(const QString&)>& widthOf) {
    if (widths.empty()) widths.push_back(0);
    for (const QString& line : lines) {
        const QStringList pieces = line.split(kTab);
        if (std::size_t(pieces.size()) > widths.size()) widths.resize(std::size_t(pieces.size()), 0);
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            const double width = widthOf(pieces[j]);
            if (width > widths[std::size_t(j)]) widths[std::size_t(j)] = int(std::lround(width));
        }
    }
}

// Each stop is the sum of the widths before it, and the last column gets none: widths {40, 0, 90}
// give stops {40, 40}.
std::vector<int> stopsOf(const std::vector<int>& widths) {
    std::vector<int> stops;
    int sum = 0;
    for (std::size_t j = 0; j + 1 < widths.size(); ++j) stops.push_back(sum += widths[j]);
    return stops;
}

std::vector<int> tabStopsOf(const QStringList& lines, const std::function<double(const QString&)>& widthOf) {
    std::vector<int> widths;
    widenColumns(widths, lines, widthOf);
    return stopsOf(widths);
}

// ---- lines -------------------------------------------------------------------

void ResultLines::add(std::string_view tag, std::string_view result, bool failed) {
    // Most lines share their result with the line before.
    if (result != lastResult_) {
        // The converted text is reused while consecutive lines carry the same result, saving a
        // UTF-8 conversion per line.
        lastResult_.assign(result);
        lastResultText_ = QString::fromUtf8(result.data(), qsizetype(result.size()));
    }
    // tagLength lets toolTip split the text again at the two tabs without searching it.
    QString text = QString::fromUtf8(tag.data(), qsizetype(tag.size()));
    const qsizetype tagLength = text.size();
    text.reserve(tagLength + 2 + lastResultText_.size());
    text += QLatin1String("\t\t");
    text += lastResultText_;
    lines_.push_back({std::move(text), tagLength, failed});
}

// Rows added since the last call are inserted in one step; until then the list's rowCount leaves
// them out.
void ResultLines::show() {
    const int count = int(lines_.size());
    if (count == shown_) return;
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

void ResultLines::clear() {
    beginResetModel();
    lines_.clear();
    lastResult_.clear();
    lastResultText_.clear();
    shown_ = 0;
    endResetModel();
}

// A flat list: only the invalid root has children.
int ResultLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QVariant ResultLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_) return {};
    if (role == Qt::DisplayRole) return text(index.row());
    if (role == Qt::ToolTipRole) {
        QString tip = toolTip(index.row());
        if (!tip.isEmpty()) return tip;
    }
    return {};
}

QString ResultLines::toolTip(int row) const {
    const Line& line = lines_[std::size_t(row)];
    if (!line.failed) return {};
    const QStringView text(line.text);
    const QStringView result = text.mid(line.tagLength + 2);
    if (line.tagLength == 0) return result.toString();
    return text.left(line.tagLength) % QStringLiteral(": ") % result;
}

// ---- columns -----------------------------------------------------------------

LineColumns::LineColumns(const QFont& font, double pointsPerPixel)
    : metrics_(font), toPoints_(pointsPerPixel), advances_(kKeptAdvances, -1.0) {}

// advances_ entries start at -1, meaning not measured yet; each character in the cached range is
// measured once.
std::optional<double> LineColumns::advancesOf(QStringView piece) {
    double sum = 0;
    for (const QChar c : piece) {
        const char16_t u = c.unicode();
        // Characters past the cache and control characters make the caller measure the whole piece
        // instead.
        if (u >= advances_.size() || u < 0x20 || (u >= 0x7f && u < 0xa0)) return std::nullopt;
        double& advance = advances_[u];
        if (advance < 0) advance = metrics_.horizontalAdvance(c) * toPoints_;
        sum += advance;
    }
    return sum;
}

double LineColumns::widthOf(QStringView piece, std::size_t column) {
    if (piece.isEmpty()) return 0;
    // A per-character sum no wider than the column's widest is returned as the width without
    // measuring the whole piece, since it cannot widen the column; a wider or uncached one is
    // measured.
    if (const std::optional<double> advances = advancesOf(piece); advances && *advances <= widest_[column])
        return *advances;
    // The piece in place, without a copy of its characters.
    const QString text = QString::fromRawData(piece.data(), piece.size());
    double width = 0;
    if (const auto kept = kept_.constFind(text); kept != kept_.cend()) {
        width = *kept;
    } else {
        // Counts whole-piece measurements, the ones the caches above exist to avoid.
        ++measured_;
        width = metrics_.horizontalAdvance(text) * toPoints_;
        // Kept under a copy of its own: the line's text may go.
        if (kept_.size() < kKeptWidths) kept_.insert(piece.toString(), width);
    }
    widest_[column] = std::max(widest_[column], width);
    return width;
}

void LineColumns::add(const QString& line) {
    std::size_t column = 0;
    double width = 0;
    // tokenize keeps empty parts, so "A1\t\tSuccessful" gives three pieces, the middle one of
    // width 0.
    for (const QStringView piece : QStringView(line).tokenize(kTab)) {
        if (column == widths_.size()) {
            widths_.push_back(0);
            widest_.push_back(0);
        }
        width = widthOf(piece, column);
        if (width > widths_[column]) widths_[column] = int(std::lround(width));
        ++column;
    }
    // widestLast_ is indexed by piece count: that line records the width of "Successful" at
    // widestLast_[3].
    if (column >= widestLast_.size()) widestLast_.resize(column + 1, 0);
    widestLast_[column] = std::max(widestLast_[column], width);
}

// Returns pixels: the furthest right any line's last piece ends. With stops {40, 40}, 96 dpi
// (1.333 pixels per point) and widestLast_[3] = 90 pt, a three-piece line starts its last piece at
// 53 + gap and reaches 53 + gap + 120.
int LineColumns::reach(double pixelsPerPoint, int gap) const {
    const std::vector<int> stops = this->stops();
    int widest = 0;
    for (std::size_t pieces = 1; pieces < widestLast_.size(); ++pieces) {
        // A line of n pieces has its last one after stop n - 2, a line of one at the start.
        const int left = pieces == 1 ? 0 : int(std::lround(stops[pieces - 2] * pixelsPerPoint)) + gap;
        widest = std::max(widest, left + int(std::ceil(widestLast_[pieces] * pixelsPerPoint)));
    }
    return widest;
}

// Searches only the shown rows, so a line not yet released by show() is never returned.
int ResultLines::firstFailed() const {
    for (int row = 0; row < shown_; ++row)
        if (lines_[std::size_t(row)].failed) return row;
    return -1;
}

// ---- drawing -----------------------------------------------------------------

TabStopDelegate::TabStopDelegate(QListView* list, const std::vector<int>& stops, const LineColumns& columns)
    : QStyledItemDelegate(list), list_(list), stops_(stops), columns_(columns) {}

// The stops are in points; this converts them to the list's pixels.
double TabStopDelegate::pixelsPerPoint() const { return list_->logicalDpiX() / 72.0; }

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList pieces = opt.text.split(kTab);
    // The style draws background, selection and focus without text; the pieces are drawn over it
    // below.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const double toPixels = pixelsPerPoint();
    const QFontMetrics& metrics = opt.fontMetrics;
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    int left = 0;
    for (qsizetype j = 0; j < pieces.size(); ++j) {
        if (j > 0) {
            const std::size_t stop = std::size_t(j - 1);
            // A piece with a stop starts a space after it; one past the last stop follows the
            // previous piece's end plus a space.
            left = stop < stops_.size() ? int(std::lround(stops_[stop] * toPixels)) + gap : left + gap;
        }
        const int x = text.left() + left;
        painter->drawText(QRect(x, text.top(), std::max(0, text.right() - x), text.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, pieces[j]);
        left += metrics.horizontalAdvance(pieces[j]);
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // frame_ is computed once from the first line and kept for every later call, so later style or
    // font changes are not picked up.
    if (!frame_) {
        // The style's size of a line of one letter (the delegate's own
        // sizeHint would take the line's text again), less the letter.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = QStringLiteral("X");
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        const QSize one = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
        frame_ = QSize(one.width() - opt.fontMetrics.horizontalAdvance(opt.text), one.height());
    }
    const int gap = option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    // Every line gets the same width, the frame plus the furthest reach of any line measured, so
    // the list can scroll sideways to the longest one.
    return {frame_->width() + columns_.reach(pixelsPerPoint(), gap), frame_->height()};
}

} // namespace vanto::reports
