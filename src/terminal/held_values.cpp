// The values behind the window's number boxes. A box shows its value
// rounded to the window's decimals; the design keeps the value itself:
// - a value shown from the record (a rating's result, a rated condition, a
//   stored design, a value typed before the rating) shows in the box's
//   decimals and is held with its full precision, and while the box still
//   shows it, the record takes the held value, not the rounded text; a
//   typed water flow alone shows every digit typed;
// - a value the user typed keeps its text through a switch of the job's
//   units there and back, and through a switch of the heating quantity list
//   to the other quantity and back: the box shows the typed text again and
//   the rating reads the typed value. In the other units the box shows the
//   converted value rounded, and the rating reads it unrounded.
// A box whose text the user changed holds nothing but its text. Which
// quantity the heating quantity box holds, and the captions, stay with the
// field bindings (frm_terminal_tables.cpp).
#include "terminal/frm_terminal.h"

#include "common/numtext.h"
#include "common/project_tables.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QLineEdit>

#include <iterator>

namespace vanto::terminal {
namespace {

using W = FrmTerminal::When;
namespace bind = shell::bind;

// A box, the record position it shows under a condition, what it measures,
// and whether InitializeInputs (In) or InitializeOutputs (Out) write it, as
// the field bindings do.
struct HeldBox {
    const char* box;
    std::size_t position;
    Quantity quantity;
    int when;
    unsigned directions;
};

constexpr HeldBox kHeldBoxes[] = {
    {"TxtHDBE", fd::HDBE, Quantity::Temperature, W::Always, bind::In | bind::Out},
    {"TxtHWE", fd::HWE, Quantity::Temperature, W::Water, bind::In | bind::Out},
    {"TxtHGPMDT", fd::HGPM, Quantity::FluidFlow, W::WaterFlowGiven, bind::In | bind::Out},
    {"TxtHGPMDT", fd::HDT, Quantity::TemperatureDifference, W::WaterDiffGiven, bind::In | bind::Out},
    {"TxtCFM", fd::CFM, Quantity::AirFlow, W::Always, bind::In},
    {"TxtAlt", fd::Alt, Quantity::Length, W::Always, bind::In},
    {"TxtHSL", fd::HSL, Quantity::None, W::Always, bind::Out},
    {"TxtHDBL", fd::HDBL, Quantity::None, W::Always, bind::Out},
    {"TxtFV", fd::FAV, Quantity::None, W::Always, bind::Out},
    {"TxtHGPMDTO", fd::HDT, Quantity::None, W::WaterFlowGiven, bind::Out},
    {"TxtHGPMDTO", fd::HGPM, Quantity::None, W::WaterDiffGiven, bind::Out},
    {"TxtHPD", fd::HPD, Quantity::None, W::Water, bind::Out},
    {"TxtHDPAJ", fd::HDPAJ, Quantity::None, W::Water, bind::Out},
};
constexpr std::size_t kFlowEntry = 2;  // the heating quantity box holding the flow
constexpr std::size_t kDiffEntry = 3;  // and holding the temperature difference

} // namespace

double FrmTerminal::HeldValue::valueIn(Quantity quantity, UnitSystem units) const {
    return convertQuantity(originValue, quantity, originUnits, units);
}

shell::FieldBinder::Entered FrmTerminal::shownWhole() {
    return [entered = enteredValues()](std::size_t position) { return position == fd::HGPM && entered(position); };
}

void FrmTerminal::holdShownValues() {
    held_.clear();
    const UnitSystem units = ctx().units();
    const DesignValues& values = record();
    for (std::size_t i = 0; i < std::size(kHeldBoxes); ++i) {
        const HeldBox& h = kHeldBoxes[i];
        if (!holds(h.when) || h.position >= values.size() || !isNumber(values[h.position])) continue;
        const QString text = box(h.box)->text();
        if (!text.isEmpty()) held_[i] = {text, strictNumber(values[h.position]), units, text, units};
    }
}

void FrmTerminal::writeHeldValues(unsigned direction) {
    const UnitSystem units = ctx().units();
    DesignValues& values = record();
    for (const auto& [i, held] : held_) {
        const HeldBox& h = kHeldBoxes[i];
        if (!(h.directions & direction) || !holds(h.when)) continue;
        if (held.shownUnits != units || box(h.box)->text() != held.shown) continue;
        if (values.size() <= h.position) values.resize(h.position + 1);
        values[h.position] = formatNumber(held.valueIn(h.quantity, units));
    }
}

void FrmTerminal::holdTyped(std::size_t entry, UnitSystem units) {
    const QString text = box(kHeldBoxes[entry].box)->text();
    const std::string number = shell::ss(text.trimmed());
    if (!isNumber(number)) {
        held_.erase(entry);
        return;
    }
    if (const auto it = held_.find(entry);
        it != held_.end() && it->second.shownUnits == units && it->second.shown == text)
        return;  // still the value shown there
    held_[entry] = {text, strictNumber(number), units, text, units};
}

void FrmTerminal::convertEntries(UnitSystem from, UnitSystem to) {
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < std::size(kHeldBoxes); ++i)
        if (kHeldBoxes[i].quantity != Quantity::None && holds(kHeldBoxes[i].when)) entries.push_back(i);
    for (std::size_t entry : entries) holdTyped(entry, from);
    DesignForm::convertEntries(from, to);
    for (std::size_t entry : entries) {
        const auto it = held_.find(entry);
        if (it == held_.end()) continue;
        QLineEdit* shown = box(kHeldBoxes[entry].box);
        // Back in the units it was typed in: the typed text.
        if (it->second.originUnits == to) shown->setText(it->second.originText);
        it->second.shown = shown->text();
        it->second.shownUnits = to;
    }
}

void FrmTerminal::switchHeatingQuantity(int from, int to) {
    const UnitSystem units = ctx().units();
    const auto entryOf = [](int quantity) { return quantity == 1 ? kFlowEntry : kDiffEntry; };
    holdTyped(entryOf(from), units);
    const std::size_t entry = entryOf(to);
    QLineEdit* quantityBox = box("TxtHGPMDT");
    if (const auto it = held_.find(entry); it != held_.end()) {
        HeldValue& held = it->second;
        if (held.originUnits == units || held.shownUnits == units) {
            quantityBox->setText(held.originUnits == units ? held.originText : held.shown);
            held.shown = quantityBox->text();
            held.shownUnits = units;
            return;
        }
        held_.erase(it);
    }
    // Never shown or typed here in these units: the design's value, if the
    // record holds one.
    showSwitchedQuantity("TxtHGPMDT");
    const DesignValues& values = record();
    const std::size_t position = kHeldBoxes[entry].position;
    if (!quantityBox->text().isEmpty() && position < values.size() && isNumber(values[position]))
        held_[entry] = {quantityBox->text(), strictNumber(values[position]), units, quantityBox->text(), units};
}

} // namespace vanto::terminal
