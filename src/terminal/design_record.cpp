// The design record and the controls: the window's inputs and shown results
// into DesignValues (before a calculation, a save or a data sheet), the
// record shown after a calculation, and a stored design's selections set
// back from its model string when it is reopened. The field bindings move
// the values (frm_terminal_tables.cpp); this file adds the heating system's
// codes and the heating quantity list.
#include "terminal/frm_terminal.h"

#include "catalog/terminal_catalog.h"
#include "common/error.h"
#include "common/given_quantity.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "shell/held_values.h"
#include "shell/list_selection.h"
#include "shell/same_number.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLineEdit>

namespace vanto::terminal {
namespace {

using shell::qs;

const std::string& at(const DesignValues& v, std::size_t i) {
    static const std::string empty;
    return i < v.size() ? v[i] : empty;
}

// The first entry of a list whose number is the given one; -1 when none.
int entryNumbered(const QComboBox* list, double number) {
    for (int i = 0; i < list->count(); ++i) {
        const std::string entry = shell::ss(list->itemText(i));
        if (isNumber(entry) && strictNumber(entry) == number) return i;
    }
    return -1;
}

[[noreturn]] void refuseStoredDesign(const std::string& what) { throw Error(kAppError, "LoadModel", what); }

} // namespace

// Water: "HW" with the fluid water, and the quantity not entered as "0".
void FrmTerminal::InitializeInputs() {
    DesignForm::InitializeInputs();
    DesignValues& v = record();
    if (!waterHeat()) {
        v[fd::System2] = "ELE";
        return;
    }
    v[fd::System2] = "HW";
    v[fd::HFluid] = "WTR";
    v[flowGiven() ? fd::HDT : fd::HGPM] = "0";
}

// Water: which quantity was entered ("HDT" the difference; the flow "GPM"
// as the user typed it, "GPM*" as a rating worked it out).
void FrmTerminal::InitializeOutputs() {
    DesignForm::InitializeOutputs();
    if (waterHeat())
        record()[fd::H_G_D] = flowGiven() ? std::string(givenFlowCode(shell::typedByUser(box("TxtHGPMDT")))) : "HDT";
}

// The heating quantity list first: it decides which box shows the flow.
// The quantity the box does not show is the rating's now.
void FrmTerminal::LoadPerformance() {
    const std::string& given = at(record(), fd::H_G_D);
    if (givesFlow(given)) quantity_->select(1);
    else if (given == "HDT") quantity_->select(0);
    DesignForm::LoadPerformance();
    quantityEntries_ = {};
}

// Each selection runs its handler as the user's would: the model string is
// composed again, the range read. A stored design whose model, size, rows or
// heater voltage the lists do not offer cannot be loaded: it is refused
// whole rather than shown half chosen. A heater rating not offered, and coil
// rows stored other than the model's, are left unchosen, for the user to
// choose.
void FrmTerminal::LoadModel(const std::string& model) {
    const DesignValues stored = record();
    const auto quoted = [&model] { return "The stored model \"" + model + "\""; };

    const auto types = catalog::TerminalTypes();
    int typePosition = -1;
    int modelPosition = -1;
    for (std::size_t t = 0; t < types.size(); ++t)
        for (std::size_t m = 0; m < types[t].models.size(); ++m)
            if (types[t].models[m].code == model.substr(0, 3)) {
                typePosition = static_cast<int>(t);
                modelPosition = static_cast<int>(m);
            }
    if (modelPosition < 0) refuseStoredDesign(quoted() + " is no terminal unit.");
    type_->select(typePosition);
    model_->select(modelPosition);

    // The size: "24X16" as it stands, any other as the number of its two digits.
    int size = -1;
    if (model.size() >= 8 && model.substr(3, 5) == "24X16")
        size = size_->box()->findText(QStringLiteral("24X16"), Qt::MatchExactly);
    else if (const std::string digits = model.size() > 3 ? model.substr(3, 2) : std::string(); isNumber(digits))
        size = entryNumbered(size_->box(), strictNumber(digits));
    if (size < 0) refuseStoredDesign(quoted() + " has no unit size of its model.");
    size_->select(size);

    if (at(stored, fd::System2) == "HW") {
        system_->select(0);
        // The rows: the digit after the first "-".
        const std::size_t dash = model.find('-');
        const std::string digit = dash == std::string::npos ? std::string() : model.substr(dash + 1, 1);
        const int rows = isNumber(digit) ? entryNumbered(rows_->box(), strictNumber(digit)) : -1;
        if (rows < 0) refuseStoredDesign(quoted() + " has no coil rows of its model.");
        // Rows stored other than the model string's are no rows of the list:
        // none is chosen, and the window names them (catalog/stored_values.h).
        if (shell::sameNumber(at(stored, fd::HRow), digit)) rows_->select(rows);
    } else {
        system_->select(1);
    }

    if (const std::string& volt = at(stored, fd::EVolt); !volt.empty()) {
        const int entry = voltage_->box()->findText(qs(volt), Qt::MatchExactly);
        if (entry < 0)
            refuseStoredDesign("The stored heater voltage \"" + volt + "\" is not one of the voltages offered.");
        voltage_->select(entry);
        PopulateHeaterKW();
        if (const int rating = heaterKw_->box()->findText(qs(at(stored, fd::EKW)), Qt::MatchExactly); rating >= 0)
            heaterKw_->select(rating);
    }

    box("TxtUnitTAG")->setText(qs(at(stored, fd::Tag)));
    box("TxtQty")->setText(qs(at(stored, fd::QTY)));
}

} // namespace vanto::terminal
