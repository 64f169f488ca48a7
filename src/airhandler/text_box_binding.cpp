/*
 * Moves values between a window's text-box array and one MAFieldData row. setTags gives each box
 * its Tag. FormToRecordset and RecordsetToForm both walk the form's children through forEachBound.
 * forEachBound asks boundColumn whether each control is bound and hands each bound QLineEdit, with
 * its column index, to a visitor for that direction. Number columns (Single or Auto) go through
 * the held-number helpers, and every other column goes as plain text. A box without a Tag is never
 * visited.
 */
#include "airhandler/text_box_binding.h"

#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/text_pieces.h"
#include "shell/held_values.h"
#include "shell/text_convert.h"
#include "shell/typed_edits.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace vanto::airhandler {
namespace {

constexpr const char* kTagProperty = "Tag";

// The column a bound box names, or nothing when the control is not bound.
std::optional<std::size_t> boundColumn(QWidget* control, const QString& arrayName) {
    // A control with no Tag property reads as an empty string, so it stays unbound.
    const QString tag = control->property(kTagProperty).toString();
    if (tag.isEmpty()) return std::nullopt;
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    const std::string name = shell::ss(tag);
    std::optional<std::size_t> column;
    // The loop keeps the last match, so if two column names differed only in letter case, the
    // later column would win.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (sameCodeIgnoringCase(columns[i].name, name)) column = i;
    if (!column) return std::nullopt;
    // The expression is compiled once. Its greedy capture takes everything before the last
    // "_digits" suffix, so "txt_1_2" gives the array name "txt_1".
    static const QRegularExpression indexed(QStringLiteral("^(.*)_\\d+$"));
    const QRegularExpressionMatch m = indexed.match(control->objectName());
    if (!m.hasMatch() || m.captured(1) != arrayName) return std::nullopt;
    // This type test is the last condition, and forEachBound's static_cast to QLineEdit relies on
    // it having passed.
    if (!qobject_cast<QLineEdit*>(control)) return std::nullopt;
    return column;
}

bool isNumberColumn(std::size_t column) {
    const ColumnKind kind = columnsOf(ProjectTable::MAFieldData)[column].kind;
    return kind == ColumnKind::Single || kind == ColumnKind::Auto;
}

// The quantity of units is the user's to give or leave out: a box left
// empty gives the column no value (Null), never 0.
bool mayBeLeftOut(std::size_t column) { return columnsOf(ProjectTable::MAFieldData)[column].name == "QTY"; }

std::string numberOf(const QLineEdit* box, std::size_t column) {
    // For QTY, blank or whitespace-only text returns the empty string, which the row holds as
    // Null. Every other number column goes through boxNumber even when the box is empty.
    if (mayBeLeftOut(column) && box->text().trimmed().isEmpty()) return {};
    return shell::boxNumber(box);
}

template <typename Visit>
void forEachBound(QWidget* form, const QString& arrayName, std::size_t rowSize, Visit visit) {
    // A row of any other size, an empty one included, leaves every box and value untouched. The
    // indexes boundColumn returns only fit rows of this size.
    if (rowSize != kMAFieldDataColumns) return;
    for (QWidget* control : form->findChildren<QWidget*>())
        if (const auto column = boundColumn(control, arrayName))
            visit(static_cast<QLineEdit*>(control), *column);
}

} // namespace

void setTags(QWidget* form, const QString& arrayName, std::span<const char* const> tags) {
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // tags[3] goes to the box named arrayName + "_3". A name with no matching box is skipped
        // without notice, and each tag is read as Latin-1 text.
        const QString name = arrayName + QLatin1Char('_') + QString::number(i);
        if (QWidget* box = form->findChild<QWidget*>(name)) box->setProperty(kTagProperty, QString::fromLatin1(tags[i]));
    }
}

void FormToRecordset(QWidget* form, DesignValues& row, const QString& arrayName) {
    forEachBound(form, arrayName, row.size(), [&](QLineEdit* box, std::size_t column) {
        try {
            // If the conversion or the assignment throws Error, the column keeps its earlier value
            // and the walk goes on to the next box.
            row[column] = isNumberColumn(column) ? numberOf(box, column) : shell::ss(shell::enteredText(box));
        } catch (const Error&) {
            // The column refuses the value and keeps its own.
        }
    });
}

void RecordsetToForm(QWidget* form, const DesignValues& row, const QString& arrayName, UnitSystem units,
                     const ColumnPattern& pattern) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    forEachBound(form, arrayName, row.size(), [&](QLineEdit* box, std::size_t column) {
        const std::string& text = row[column];
        // A Null column returns early, so its box keeps whatever text it already had.
        if (text.empty()) return;
        if (!isNumberColumn(column)) {
            box->setText(shell::qs(text));
            return;
        }
        // With no pattern callback an empty pattern is passed. Otherwise the column's name, such
        // as "CGPM", picks the pattern.
        shell::showHeld(box, textToNumber(text), units, pattern ? pattern(columns[column].name) : std::string());
    });
}

} // namespace vanto::airhandler
