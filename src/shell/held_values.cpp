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
// text, the number the program showed as it (none for a typed text) and
// whether that number is the user's; and the text the program shows now
// with the number behind it and whether that one is the user's.
constexpr const char* kOriginText = "vantoOriginText";
constexpr const char* kOriginUnits = "vantoOriginUnits";
constexpr const char* kOriginValue = "vantoOriginValue";
constexpr const char* kOriginTyped = "vantoOriginTyped";
constexpr const char* kShownText = "vantoShownText";
constexpr const char* kShownValue = "vantoShownValue";
constexpr const char* kShownTyped = "vantoShownTyped";
// All of them: what a box stands for besides its text.
constexpr const char* kStateProperties[] = {kOriginText, kOriginUnits, kOriginValue, kOriginTyped,
                                            kShownText,  kShownValue,  kShownTyped};

// The units of the text the box was typed or first shown with.
UnitSystem originUnits(const QLineEdit* box) {
    return unitSystemAt(box->property(kOriginUnits).toInt()).value_or(UnitSystem::English);
}

QString patterned(double value, const std::string& pattern) {
    return qs(pattern.empty() ? formatNumber(value) : formatPattern(value, pattern));
}

// The number the program shows now, and whether it is the user's.
struct Shown {
    double value;
    bool typed;
};

// The box's state first, then its text: the handlers of the text's change
// find the box standing for its new number.
void setState(QLineEdit* box, const BoxEntry& origin, const QString& text, std::optional<Shown> shown) {
    box->setProperty(kOriginText, origin.text);
    box->setProperty(kOriginUnits, indexOf(origin.units));
    box->setProperty(kOriginValue, origin.value ? QVariant(*origin.value) : QVariant());
    box->setProperty(kOriginTyped, origin.typed);
    box->setProperty(kShownText, shown ? QVariant(text) : QVariant());
    box->setProperty(kShownValue, shown ? QVariant(shown->value) : QVariant());
    box->setProperty(kShownTyped, shown && shown->typed);
    box->setText(text);
}

std::optional<double> typedNumber(const QString& text) {
    return numberValue(ss(text.trimmed()));
}

// A number shown held, the program's or the user's.
void showShown(QLineEdit* box, double value, UnitSystem units, const std::string& pattern, bool typed) {
    const QString text = patterned(value, typed ? typedPattern(pattern) : pattern);
    setState(box, {text, units, value, typed}, text, Shown{value, typed});
}

} // namespace

void showHeld(QLineEdit* box, double value, UnitSystem units, const std::string& pattern) {
    showShown(box, value, units, pattern, false);
}

void showTyped(QLineEdit* box, double value, UnitSystem units, const std::string& pattern) {
    showShown(box, value, units, pattern, true);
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

std::optional<double> boxValue(const QLineEdit* box) {
    if (const auto held = heldValue(box)) return held;
    return numberValue(ss(box->text()));
}

bool typedByUser(const QLineEdit* box) { return !heldValue(box) || box->property(kShownTyped).toBool(); }

void showNumber(QLineEdit* box, const std::string& recordText, UnitSystem units, const std::string& pattern,
                bool typed) {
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
            showShown(box, *held, units, pattern, box->property(kShownTyped).toBool());
            return;
        }
    } else if (const auto typedHere = typedNumber(box->text()); typedHere && formatNumber(*typedHere) == number) {
        // What the user typed stands, every digit typed, in at least the
        // pattern's decimals.
        if (pattern.empty()) return;
        const QString text = patterned(*typedHere, typedPattern(pattern));
        setState(box, {text, units, std::nullopt}, text, std::nullopt);
        return;
    }
    showShown(box, value, units, pattern, typed);
}

BoxEntry boxEntry(const QLineEdit* box, UnitSystem units) {
    if (!heldValue(box)) return {box->text(), units, std::nullopt};
    const QVariant value = box->property(kOriginValue);
    return {box->property(kOriginText).toString(), originUnits(box),
            value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt,
            box->property(kOriginTyped).toBool()};
}

void showEntry(QLineEdit* box, const BoxEntry& entry, Quantity quantity, UnitSystem units,
               const std::string& pattern) {
    const std::optional<double> number = entry.value ? entry.value : typedNumber(entry.text);
    if (entry.units == units || quantity == Quantity::None || !number) {
        std::optional<Shown> shown;
        if (entry.units == units && entry.value) shown = Shown{*entry.value, entry.typed};
        setState(box, entry, entry.text, shown);
        return;
    }
    // Converted, the number is the program's: the box's decimals.
    const double converted = convertQuantity(*number, quantity, entry.units, units);
    setState(box, entry, patterned(converted, pattern), Shown{converted, false});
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
    for (const char* name : kStateProperties) to->setProperty(name, from->property(name));
    to->setText(from->text());
}

BoxState boxState(const QLineEdit* box) {
    BoxState state{box->text(), box->isModified(), {}};
    for (const char* name : kStateProperties) state.held.push_back(box->property(name));
    return state;
}

void restoreBoxState(QLineEdit* box, const BoxState& state) {
    for (std::size_t i = 0; i < std::size(kStateProperties) && i < state.held.size(); ++i)
        box->setProperty(kStateProperties[i], state.held[i]);
    if (box->text() != state.text) box->setText(state.text);
    box->setModified(state.modified);
}

} // namespace vanto::shell
