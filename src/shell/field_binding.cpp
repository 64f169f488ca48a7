#include "shell/field_binding.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace vanto::shell {

QString displayText(const std::string& text, Display display, UnitSystem units) {
    if (text.empty() || display == Display::AsStored) return qs(text);
    if (display == Display::OneDecimal) return qs(formatPattern(textToNumber(text), "##.0"));
    if (display == Display::TwoDecimals) return qs(formatPattern(textToNumber(text), "##.00"));
    const bool metric = units == UnitSystem::Metric;
    if (display == Display::WaterFlow) return qs(formatPattern(textToNumber(text), metric ? "##.000" : "##.0"));
    const char* pattern = metric ? "##.00" : "##.0";
    if (display == Display::FmtPlusOne) pattern = metric ? "##.000" : "##.00";
    if (display == Display::WholeInEnglish && !metric) pattern = "##0";
    return qs(formatPattern(textToNumber(text), pattern));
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

void FieldBinder::show(const Bound& b, const std::vector<std::string>& record, UnitSystem units) const {
    const std::string& text = b.binding->position < record.size() ? record[b.binding->position] : std::string();
    setControlText(b.control, displayText(text, b.binding->display, units));
}

void FieldBinder::show(const std::vector<std::string>& record, UnitSystem units, const Condition& holds) const {
    for (const Bound& b : bound_)
        if ((b.binding->directions & bind::Show) && holds(b.binding->when)) show(b, record, units);
}

void FieldBinder::show(const char* control, const std::vector<std::string>& record, UnitSystem units,
                       const Condition& holds) const {
    for (const Bound& b : bound_)
        if ((b.binding->directions & bind::Show) && std::strcmp(b.binding->control, control) == 0 &&
            holds(b.binding->when))
            show(b, record, units);
}

void FieldBinder::setUnitCaptions(UnitSystem units, const Condition& holds) const {
    for (const Bound& b : bound_)
        if (b.unitLabel && holds(b.binding->when)) b.unitLabel->setText(unitCaption(b.binding->unit, units));
}

} // namespace vanto::shell
