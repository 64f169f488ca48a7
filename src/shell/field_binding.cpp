#include "shell/field_binding.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_kinds.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace vanto::shell {

namespace {

// Places an entered flow may show beyond its display's decimals: a single
// holds seven significant digits.
constexpr int kEnteredFlowPlaces = 7;

// The pattern of a display in a unit system; "" for AsStored.
std::string patternOf(Display display, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    switch (display) {
    case Display::AsStored: return {};
    case Display::Fmt: return metric ? "##.00" : "##.0";
    case Display::FmtPlusOne: return metric ? "##.000" : "##.00";
    case Display::WholeInEnglish: return metric ? "##.00" : "##0";
    case Display::OneDecimal: return "##.0";
    case Display::TwoDecimals: return "##.00";
    case Display::WaterFlow: return fluidFlowPattern(units, false);
    case Display::EnteredWaterFlow: return fluidFlowPattern(units, true);
    }
    return {};
}

constexpr const char* kConvertedText = "vantoConvertedText";
constexpr const char* kConvertedValue = "vantoConvertedValue";
constexpr const char* kConvertedUnits = "vantoConvertedUnits";

} // namespace

std::string fluidFlowPattern(UnitSystem units, bool entered, int englishDecimals, bool leadingZero) {
    const int decimals = units == UnitSystem::Metric ? 3 : englishDecimals;
    std::string pattern = leadingZero ? "#0." : "##.";
    pattern.append(static_cast<std::size_t>(decimals), '0');
    if (entered && decimals < kEnteredFlowPlaces)
        pattern.append(static_cast<std::size_t>(kEnteredFlowPlaces - decimals), '#');
    return pattern;
}

QString displayText(const std::string& text, Display display, UnitSystem units) {
    if (text.empty() || display == Display::AsStored) return qs(text);
    return qs(formatPattern(textToNumber(text), patternOf(display, units)));
}

void convertEntry(QLineEdit* box, Quantity quantity, UnitSystem from, UnitSystem to, const std::string& pattern) {
    if (quantity == Quantity::None || from == to) return;
    const QString text = box->text();
    const std::string typed = ss(text.trimmed());
    if (!isNumber(typed)) return;
    double value = strictNumber(typed);
    // Still what the last switch showed: its exact value, not the rounded text.
    if (box->property(kConvertedText).toString() == text && box->property(kConvertedUnits).toInt() == indexOf(from))
        value = box->property(kConvertedValue).toDouble();
    const double converted = convertQuantity(value, quantity, from, to);
    const QString shown = qs(pattern.empty() ? formatNumber(converted) : formatPattern(converted, pattern));
    box->setProperty(kConvertedText, shown);
    box->setProperty(kConvertedValue, converted);
    box->setProperty(kConvertedUnits, indexOf(to));
    box->setText(shown);
}

std::string recordText(const QString& controlText, FieldKind kind) {
    if (kind == FieldKind::Text) return ss(controlText);
    return formatNumber(textToNumber(ss(controlText)));
}

namespace {

QString controlText(const QWidget* control) {
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    return {};
}

// Text boxes and the edit box of an editable list; a list without one is
// chosen by the window's rules, which run its handler.
void setControlText(QWidget* control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->isEditable()) list->setEditText(text);
}

} // namespace

FieldBinder::FieldBinder(const Controls& controls, std::span<const FieldBinding> table) {
    bound_.reserve(table.size());
    for (const FieldBinding& b : table)
        bound_.push_back({&b, controls.widget(b.control), *b.unitLabel ? controls.label(b.unitLabel) : nullptr});
}

void FieldBinder::write(unsigned direction, std::vector<std::string>& record, const Condition& holds) const {
    for (const Bound& b : bound_) {
        if (!(b.binding->directions & direction) || !holds(b.binding->when)) continue;
        if (record.size() <= b.binding->position) record.resize(b.binding->position + 1);
        record[b.binding->position] = recordText(controlText(b.control), b.binding->kind);
    }
}

void FieldBinder::show(const std::vector<std::string>& record, UnitSystem units, const Condition& holds) const {
    for (const Bound& b : bound_) {
        if (!(b.binding->directions & bind::Show) || !holds(b.binding->when)) continue;
        const std::string& text = b.binding->position < record.size() ? record[b.binding->position] : std::string();
        setControlText(b.control, displayText(text, b.binding->display, units));
    }
}

void FieldBinder::setUnitCaptions(UnitSystem units, const Condition& holds) const {
    for (const Bound& b : bound_)
        if (b.unitLabel && holds(b.binding->when)) b.unitLabel->setText(unitCaption(b.binding->unit, units));
}

void FieldBinder::convertEntries(UnitSystem from, UnitSystem to, const Condition& holds) const {
    if (from == to) return;
    std::vector<const Bound*> entries;  // one per control: the last that holds
    for (const Bound& b : bound_) {
        if (b.binding->quantity == Quantity::None || !holds(b.binding->when)) continue;
        const auto same = std::ranges::find(entries, b.control, [](const Bound* e) { return e->control; });
        if (same != entries.end()) *same = &b;
        else entries.push_back(&b);
    }
    for (const Bound* b : entries) {
        auto* box = qobject_cast<QLineEdit*>(b->control);
        if (!box) continue;
        // A converted flow is no longer the typed one: the display's own decimals.
        const Display display =
            b->binding->display == Display::EnteredWaterFlow ? Display::WaterFlow : b->binding->display;
        convertEntry(box, b->binding->quantity, from, to, patternOf(display, to));
    }
}

} // namespace vanto::shell
