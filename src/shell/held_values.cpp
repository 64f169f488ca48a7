#include "shell/held_values.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_kinds.h"
#include "common/shown_decimals.h"
#include "shell/text_convert.h"

#include <QLineEdit>
#include <QVariant>

namespace vanto::shell {
namespace {

// On the box: the text it was typed or first shown with, the units of that
// text and the number the program showed as it (none for a typed text);
// and the text the program shows now with the number behind it.
constexpr const char* kOriginText = "vantoOriginText";
constexpr const char* kOriginUnits = "vantoOriginUnits";
constexpr const char* kOriginValue = "vantoOriginValue";
constexpr const char* kShownText = "vantoShownText";
constexpr const char* kShownValue = "vantoShownValue";

// The units of the text the box was typed or first shown with.
UnitSystem originUnits(const QLineEdit* box) {
    return unitSystemAt(box->property(kOriginUnits).toInt()).value_or(UnitSystem::English);
}

QString patterned(double value, const std::string& pattern) {
    return qs(pattern.empty() ? formatNumber(value) : formatPattern(value, pattern));
}

// The box's state first, then its text: the handlers of the text's change
// find the box standing for its new number.
void setState(QLineEdit* box, const BoxEntry& origin, const QString& text, std::optional<double> shown) {
    box->setProperty(kOriginText, origin.text);
    box->setProperty(kOriginUnits, indexOf(origin.units));
    box->setProperty(kOriginValue, origin.value ? QVariant(*origin.value) : QVariant());
    box->setProperty(kShownText, shown ? QVariant(text) : QVariant());
    box->setProperty(kShownValue, shown ? QVariant(*shown) : QVariant());
    box->setText(text);
}

std::optional<double> typedNumber(const QString& text) {
    const std::string typed = ss(text.trimmed());
    if (!isNumber(typed)) return std::nullopt;
    return strictNumber(typed);
}

} // namespace

void showHeld(QLineEdit* box, double value, UnitSystem units, const std::string& pattern) {
    const QString text = patterned(value, pattern);
    setState(box, {text, units, value}, text, value);
}

std::optional<double> heldValue(const QLineEdit* box) {
    const QVariant shown = box->property(kShownText);
    if (!shown.isValid() || box->isModified() || shown.toString() != box->text()) return std::nullopt;
    return box->property(kShownValue).toDouble();
}

std::string boxNumber(const QLineEdit* box) {
    if (const auto held = heldValue(box)) return formatNumber(*held);
    return formatNumber(textToNumber(ss(box->text())));
}

void showNumber(QLineEdit* box, const std::string& recordText, UnitSystem units, const std::string& pattern) {
    if (recordText.empty()) {
        box->clear();
        return;
    }
    const double value = textToNumber(recordText);
    const std::string number = formatNumber(value);
    if (const auto held = heldValue(box)) {
        if (formatNumber(*held) == number) {
            // A conversion keeps the text it was converted from.
            if (originUnits(box) != units) return;
            showHeld(box, *held, units, pattern);
            return;
        }
    } else if (const auto typed = typedNumber(box->text()); typed && formatNumber(*typed) == number) {
        // What the user typed stands, every digit typed, in at least the
        // pattern's decimals.
        if (pattern.empty()) return;
        const QString text = patterned(*typed, typedPattern(pattern));
        setState(box, {text, units, std::nullopt}, text, std::nullopt);
        return;
    }
    showHeld(box, value, units, pattern);
}

BoxEntry boxEntry(const QLineEdit* box, UnitSystem units) {
    if (!heldValue(box)) return {box->text(), units, std::nullopt};
    const QVariant value = box->property(kOriginValue);
    return {box->property(kOriginText).toString(), originUnits(box),
            value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt};
}

void showEntry(QLineEdit* box, const BoxEntry& entry, Quantity quantity, UnitSystem units,
               const std::string& pattern) {
    const std::optional<double> number = entry.value ? entry.value : typedNumber(entry.text);
    if (entry.units == units || quantity == Quantity::None || !number) {
        setState(box, entry, entry.text, entry.units == units ? entry.value : std::nullopt);
        return;
    }
    const double converted = convertQuantity(*number, quantity, entry.units, units);
    setState(box, entry, patterned(converted, pattern), converted);
}

void convertEntry(QLineEdit* box, Quantity quantity, UnitSystem from, UnitSystem to, const std::string& pattern) {
    if (quantity == Quantity::None || from == to || !typedNumber(box->text())) return;
    showEntry(box, boxEntry(box, from), quantity, to, pattern);
}

void copyEntry(const QLineEdit* from, QLineEdit* to) {
    if (!heldValue(from)) {
        to->setProperty(kShownText, QVariant());
        to->setText(from->text());
        return;
    }
    for (const char* name : {kOriginText, kOriginUnits, kOriginValue, kShownText, kShownValue})
        to->setProperty(name, from->property(name));
    to->setText(from->text());
}

} // namespace vanto::shell
