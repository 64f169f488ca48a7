// The Model tab: the selection lists and how each choice cascades into the
// next, the model string, the heater ratings of the chosen voltage, the
// unit's air-flow range and the enabling of the inputs once the unit is
// chosen. Every choice of the unit marks the design changed, so earlier
// results go; the next calculation rates the conditions the Performance tab
// holds, or the standard ones while it holds none.
#include "terminal/frm_terminal.h"

#include "catalog/terminal_catalog.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/window_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <span>

namespace vanto::terminal {
namespace {

using shell::qs;
using shell::ss;

QStringList texts(std::span<const std::string_view> items) {
    QStringList list;
    for (std::string_view item : items) list << qs(item);
    return list;
}

// The type of the chosen position; null when none is chosen.
const catalog::TerminalType* typeAt(int position) {
    const auto types = catalog::TerminalTypes();
    return position >= 0 && position < static_cast<int>(types.size()) ? &types[static_cast<std::size_t>(position)]
                                                                       : nullptr;
}

} // namespace

void FrmTerminal::PopulateComboBox() {
    QStringList types;
    for (const catalog::TerminalType& type : catalog::TerminalTypes()) types << qs(type.caption);
    type_->fill(types);
    quantity_->fill(texts(catalog::kTerminalHeatingQuantities));
    quantity_->select(0);
    system_->fill(texts(catalog::kTerminalSystems));
    voltage_->fill(texts(catalog::kTerminalHeaterVoltages));
}

// ---- the cascade ----------------------------------------------------------------

void FrmTerminal::CmbType_Click() {
    if (const catalog::TerminalType* type = typeAt(position(type_))) {
        QStringList codes;
        for (const catalog::TerminalModel& m : type->models) codes << qs(m.code);
        model_->fill(codes);
        // A type of one model (Single Duct) chooses it at once and brings its
        // sizes and rows; the others leave them until a model is chosen.
        if (type->models.size() == 1) {
            model_->select(0);
            size_->fill(texts(type->models.front().sizes));
            rows_->fill(texts(type->models.front().rows));
        }
    }
    BuildModelNumber();
    CheckInitProperty();
    markChanged();
}

void FrmTerminal::CmbModel_Click() {
    const catalog::TerminalType* type = typeAt(position(type_));
    const catalog::TerminalModel* model = catalog::FindTerminalModel(ss(chosen(model_)));
    if (type && model && type->models.size() > 1) {
        size_->fill(texts(model->sizes));
        rows_->fill(texts(model->rows));
    }
    markChanged();
    BuildModelNumber();
    CheckInitProperty();
}

void FrmTerminal::CmbSize_Click() {
    markChanged();
    BuildModelNumber();
    CheckInitProperty();
    PopulateHeaterKW();
}

void FrmTerminal::CmbRows_Click() {
    markChanged();
    BuildModelNumber();
    CheckInitProperty();
}

void FrmTerminal::CmbSystem_Click() {
    showHeatingSystem();
    // Electric heat has no rows; water takes them anew.
    if (position(rows_) != -1) rows_->select(-1);
    markChanged();
    CheckInitProperty();
    BuildModelNumber();
}

// The controls of the chosen heating system; with none chosen, neither set.
void FrmTerminal::showHeatingSystem() {
    const int system = position(system_);
    for (const char* name : {"lblHVolt", "CmbHVolt", "lblEKW", "CmbEKW"})
        controls().widget(name)->setVisible(system == 1);
    for (const char* name :
         {"lblHWE", "TxtHWE", "Label4_1", "LstHGPMDT", "TxtHGPMDT", "Label4_2", "FrOutput", "lblRows", "CmbRows"})
        controls().widget(name)->setVisible(system == 0);
}

// ---- model string, heater ratings, range --------------------------------------

void FrmTerminal::BuildModelNumber() {
    box("TxtModel")->setText(
        qs(catalog::TerminalModelString(ss(chosen(model_)), ss(chosen(size_)), ss(chosen(rows_)))));
}

void FrmTerminal::PopulateHeaterKW() {
    const catalog::HeaterKwRange range =
        catalog::TerminalHeaterKw(ss(chosen(model_)), position(voltage_), ss(chosen(size_)));
    // Every half kW from the lowest to the highest rating; "0" alone where
    // the unit has no heater of that voltage.
    QStringList ratings;
    for (const std::string& kw : catalog::HeaterKwSteps(range)) ratings << qs(kw);
    // Passing through the list without a new voltage (the keyboard's way to
    // the ratings and back) keeps the rating chosen.
    QStringList offered;
    for (int i = 0; i < heaterKw_->box()->count(); ++i) offered << heaterKw_->box()->itemText(i);
    if (offered == ratings) return;
    heaterKw_->fill(ratings);
}

bool FrmTerminal::selectionComplete() const {
    for (const shell::ListSelection* list : {type_, model_, size_, system_})
        if (position(list) < 0) return false;
    return !waterHeat() || position(rows_) >= 0;
}

std::string FrmTerminal::technicalDataKey() const {
    const std::string rows = waterHeat() ? ss(chosen(rows_)) : std::string(catalog::kElectricHeatRows);
    return catalog::TerminalKey(ss(chosen(model_)), ss(chosen(size_)), rows);
}

void FrmTerminal::CheckInitProperty() {
    const bool complete = selectionComplete();
    PropertySelectControls(complete);
    if (complete) readAirFlowRange();
    box("TxtCFM")->clear();
    box("TxtAlt")->clear();
}

// A unit without technical data has no range: not the last unit's.
void FrmTerminal::readAirFlowRange() {
    range_ = airFlowRangeOf(rating_.terminalAirFlows(technicalDataKey()), !waterHeat(), ctx().units());
    controls().label("Label3")->setText(qs(range_.label));
}

void FrmTerminal::PropertySelectControls(bool active) {
    for (const char* frame : {"FraTemp", "FmProperty"})
        shell::EnableContainerControls(this, QLatin1String(frame), active);
}

} // namespace vanto::terminal
