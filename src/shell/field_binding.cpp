#include "shell/field_binding.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/shown_decimals.h"
#include "shell/held_values.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include <cstring>

namespace vanto::shell {

namespace {

// How a value not typed into the box shows: an entered flow as a computed one.
Display resultDisplay(Display display) {
    return display == Display::EnteredWaterFlow ? Display::WaterFlow : display;
}

} // namespace

std::string displayPattern(Display display, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    switch (display) {
    case Display::AsStored: return {};
    case Display::Fmt: return metric ? "#0.00" : "#0.0";
    case Display::FmtPlusOne: return metric ? "#0.000" : "#0.00";
    case Display::WholeInEnglish: return metric ? "#0.00" : "##0";
    case Display::OneDecimal: return "#0.0";
    case Display::TwoDecimals: return "#0.00";
    case Display::WaterFlow: return fluidFlowPattern(units, false);
    case Display::EnteredWaterFlow: return fluidFlowPattern(units, true);
    }
    return {};
}


std::string fluidFlowPattern(UnitSystem units, bool entered, int englishDecimals, bool leadingZero) {
    const int decimals = units == UnitSystem::Metric ? 3 : englishDecimals;
    std::string pattern = leadingZero ? "#0." : "##.";
    pattern.append(static_cast<std::size_t>(decimals), '0');
    return entered ? typedPattern(pattern) : pattern;
}

QString displayText(const std::string& text, Display display, UnitSystem units) {
    if (text.empty() || display == Display::AsStored) return qs(text);
    return qs(formatPattern(textToNumber(text), displayPattern(display, units)));
}

std::string recordText(const QString& controlText, FieldKind kind) {
    if (kind == FieldKind::Text) return ss(controlText);
    if (kind == FieldKind::NumberOrEmpty && controlText.trimmed().isEmpty()) return {};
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
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->isEditable()) setListText(list, text);
}

} // namespace

void setListText(QComboBox* list, const QString& text) {
    const std::string value = ss(text.trimmed());
    if (isNumber(value)) {
        // Compared as the record holds numbers, in single precision.
        const auto number = static_cast<float>(strictNumber(value));
        for (int i = 0; i < list->count(); ++i) {
            const std::string entry = ss(list->itemText(i).trimmed());
            if (isNumber(entry) && static_cast<float>(strictNumber(entry)) == number) {
                list->setEditText(list->itemText(i));
                return;
            }
        }
    }
    list->setEditText(text);
}

FieldBinder::FieldBinder(const Controls& controls, std::span<const FieldBinding> table) {
    bound_.reserve(table.size());
    for (const FieldBinding& b : table) {
        const bool input = std::ranges::any_of(table, [&b](const FieldBinding& other) {
            return (other.directions & bind::In) && other.position == b.position &&
                   std::strcmp(other.control, b.control) == 0;
        });
        bound_.push_back(
            {&b, controls.widget(b.control), *b.unitLabel ? controls.label(b.unitLabel) : nullptr, input});
    }
}

std::vector<std::size_t> FieldBinder::inputPositions(const Condition& holds) const {
    std::vector<std::size_t> positions;
    for (const Bound& b : bound_)
        if ((b.binding->directions & bind::In) && holds(b.binding->when)) positions.push_back(b.binding->position);
    return positions;
}

bool FieldBinder::typedInput(std::size_t position, const Condition& holds) const {
    bool typed = true;
    for (const Bound& b : bound_)
        if ((b.binding->directions & bind::In) && b.binding->position == position && holds(b.binding->when)) {
            const auto* box = qobject_cast<const QLineEdit*>(b.control);
            typed = !box || typedByUser(box);
        }
    return typed;
}

void FieldBinder::write(unsigned direction, std::vector<std::string>& record, const Condition& holds) const {
    for (const Bound& b : bound_) {
        if (!(b.binding->directions & direction) || !holds(b.binding->when)) continue;
        if (record.size() <= b.binding->position) record.resize(b.binding->position + 1);
        const auto* box = qobject_cast<const QLineEdit*>(b.control);
        const bool number = box && (b.binding->kind == FieldKind::Number ||
                                    (b.binding->kind == FieldKind::NumberOrEmpty && !box->text().trimmed().isEmpty()));
        record[b.binding->position] = number ? boxNumber(box) : recordText(controlText(b.control), b.binding->kind);
    }
}

void FieldBinder::show(const Bound& b, const std::vector<std::string>& record, UnitSystem units,
                       const Entered& entered) const {
    const std::size_t position = b.binding->position;
    const std::string& text = position < record.size() ? record[position] : std::string();
    auto* box = qobject_cast<QLineEdit*>(b.control);
    if (!box || b.binding->kind == FieldKind::Text || b.binding->display == Display::AsStored) {
        setControlText(b.control, displayText(text, b.binding->display, units));
        return;
    }
    // An entered flow the user typed shows whole, one a rating worked out
    // as a result; a box that stands for the number keeps it as it is.
    const Display display = b.binding->display;
    const bool typed =
        display == Display::EnteredWaterFlow && (!entered || !b.input || entered(position));
    showNumber(box, text, units, displayPattern(resultDisplay(display), units), typed);
}

void FieldBinder::show(const std::vector<std::string>& record, UnitSystem units, const Condition& holds,
                       const Entered& entered) const {
    for (const Bound& b : bound_)
        if ((b.binding->directions & bind::Show) && holds(b.binding->when)) show(b, record, units, entered);
}

void FieldBinder::show(const char* control, const std::vector<std::string>& record, UnitSystem units,
                       const Condition& holds, const Entered& entered) const {
    for (const Bound& b : bound_)
        if ((b.binding->directions & bind::Show) && std::strcmp(b.binding->control, control) == 0 &&
            holds(b.binding->when))
            show(b, record, units, entered);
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
        convertEntry(box, b->binding->quantity, from, to, displayPattern(resultDisplay(b->binding->display), to));
    }
}

} // namespace vanto::shell
