// The heating quantity box (TxtHGPMDT) beside its list: it holds the water
// flow or the temperature difference, as the list says. A switch of the
// list keeps what the box stood for in the quantity it leaves (the text the
// user typed, or a number shown with its unrounded value behind it) and
// shows what it stood for in the quantity chosen: that entry again, in the
// job's units, or, when it held none there, the design's value of it (the
// last rating's, the stored design's) or nothing. A rating keeps no entry
// of the quantity not shown: the design's value of it is the rating's.
#include "terminal/frm_terminal.h"

#include "common/numtext.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QLineEdit>

namespace vanto::terminal {

void FrmTerminal::switchHeatingQuantity(int from, int to) {
    const UnitSystem units = ctx().units();
    QLineEdit* quantityBox = box("TxtHGPMDT");
    std::optional<shell::BoxEntry>& left = quantityEntries_[from == 1 ? 1 : 0];
    if (isNumber(shell::ss(quantityBox->text().trimmed()))) left = shell::boxEntry(quantityBox, units);
    else left.reset();
    const std::optional<shell::BoxEntry>& entry = quantityEntries_[to == 1 ? 1 : 0];
    if (!entry) {
        showSwitchedQuantity("TxtHGPMDT");
        return;
    }
    const bool flow = to == 1;
    shell::showEntry(quantityBox, *entry, flow ? Quantity::FluidFlow : Quantity::TemperatureDifference, units,
                     shell::displayPattern(flow ? shell::Display::WaterFlow : shell::Display::Fmt, units));
}

} // namespace vanto::terminal
