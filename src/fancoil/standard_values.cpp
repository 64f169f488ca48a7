// The project standard values: the cooling and heating media and the
// altitude that every fan-coil design of the project shares. The first
// design added or opened fixes them; every window then applies them and
// locks the controls that hold them.
//
// A project stored before a glycol needed its concentration may hold a
// standard glycol at 0 % (or none). Such a concentration is no value to
// keep: its box stays open while the fluid stays locked, the user enters a
// concentration, and the next design added (or saved) fixes it. A standard
// altitude the coils are not rated at (from a work file) stays open alike.
//
// A stored design whose own altitude the coils are not rated at (a work file
// may hold one) never unfixes a project altitude that rates: the design
// takes the project's, in its box and locked, as every other design does.
#include "fancoil/fan_coil_window.h"
#include "fancoil/list_items.h"

#include "catalog/fan_coil_catalog.h"
#include "common/altitude_range.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "shell/held_values.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QLineEdit>

#include <algorithm>

namespace vanto::fancoil {
namespace {

bool isFluidCode(const std::string& code) {
    return std::any_of(catalog::kFluids.begin(), catalog::kFluids.end(),
                       [&](const catalog::FluidChoice& f) { return f.code == code; });
}

// A glycol (any fluid but the first, water) whose standard concentration
// cannot be used.
bool glycolWithoutConcentration(const std::string& code, int percent) {
    return code != catalog::kFluids.front().code && isFluidCode(code) && percent <= 0;
}

} // namespace

void FrmFanCoil::SaveProjectStandardValues() {
    ProjectState& state = ctx().state();
    const UnitSystem units = ctx().units();
    const float projectAltitude = state.StdAltitude;
    const bool keepProjectAltitude = state.StdValuesSet && altitudeRated(projectAltitude, units) &&
                                     !altitudeRated(textToNumber(record().at(fd::Alt)), units);
    state.fixStandardValues(record(), true);
    if (keepProjectAltitude) state.StdAltitude = projectAltitude;
    lockStandardControls();
}

// The standard values applied, then the model number built from the
// options as they end. A stored design opened from the list fixed the
// standard values from its own row while it loaded: it keeps every value
// and selection it shows (applied again, the options' handlers would empty
// its results and take its refrigerant for a new choice, returning the
// rating conditions to the standard ones); only the locks apply.
void FrmFanCoil::LoadProjectStandardValues() {
    if (!standardValuesSet()) return;
    if (ctx().state().EditDesign) {
        // The stored altitude stands unless the coils are not rated at it
        // and the project's altitude is: the design takes the project's
        // (a change, so the design is rated again).
        const ProjectState& state = ctx().state();
        const UnitSystem units = ctx().units();
        QLineEdit* altitude = text("TxtAlt");
        if (altitudeRated(state.StdAltitude, units) &&
            !altitudeRated(textToNumber(shell::boxNumber(altitude)), units))
            altitude->setText(shell::qs(formatNumber(state.StdAltitude)));
        lockStandardControls();
        return;
    }
    applyStandardValues();
    BuildModelNumber();
}

// An "Electric Only" unit keeps its electric heat and no cooling: of the
// standard values only the altitude applies to it.
void FrmFanCoil::applyStandardValues() {
    const ProjectState& state = ctx().state();
    if (!state.StdValuesSet) return;
    if (pipeChoice() != static_cast<int>(catalog::PipeConfiguration::ElectricOnly)) {
        const std::string cooling = state.StdCoolingFluid;
        if (isFluidCode(cooling)) {
            applyStandardFluid(cooling_, coolingFluid_, cooling, "TxtCFPerc", state.StdCoolingFluidPct);
        } else if (!cooling.empty()) {
            cooling_->select(1);  // a refrigerant
            selectFirstEqual(refrigerant_, cooling);
        }
        // The electric heat that a steam design or one without heating
        // fixes is for the designs after it: the design itself stays as it is.
        const std::string heating = state.StdHeatingFluid;
        if (isFluidCode(heating))
            applyStandardFluid(heating_, heatingFluid_, heating, "TxtHFPerc", state.StdHeatingFluidPct);
        else if (heatlessDesign_)
            selectNoHeating();
        else
            heating_->select(steamDesign_ ? 1 : 2);
    }
    // The altitude in its plain form (1000, not 1000.0).
    text("TxtAlt")->setText(shell::qs(formatNumber(state.StdAltitude)));
    lockStandardControls();
}

void FrmFanCoil::applyStandardFluid(shell::OptionGroup* system, shell::ListSelection* fluids, const std::string& code,
                                    const char* percentBox, int percent) {
    system->select(0);
    selectFluid(fluids, code, percentBox, {});
    // No usable concentration: the box stays empty for the user's.
    if (!glycolWithoutConcentration(code, percent)) text(percentBox)->setText(QString::number(percent));
}

void FrmFanCoil::lockStandardControls() {
    const ProjectState& state = ctx().state();
    // A standard altitude the coils are not rated at is no value to keep
    // either: its box stays open for the user's, which the rating then reads.
    text("TxtAlt")->setReadOnly(altitudeRated(state.StdAltitude, ctx().units()));
    lockSystemFrame("FrmSysCooling", "TxtCFPerc", "Label10",
                    glycolWithoutConcentration(state.StdCoolingFluid, state.StdCoolingFluidPct));
    lockSystemFrame("FrmSysHeating", "TxtHFPerc", "Label9",
                    glycolWithoutConcentration(state.StdHeatingFluid, state.StdHeatingFluidPct));
}

// The whole frame off, or with the concentration open: every other control
// of the frame off one by one.
void FrmFanCoil::lockSystemFrame(const char* frame, const char* percentBox, const char* percentLabel,
                                 bool concentrationOpen) {
    QWidget* system = widget(frame);
    system->setEnabled(concentrationOpen);
    if (!concentrationOpen) return;
    for (QObject* child : system->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->objectName().isEmpty()) continue;
        const QString name = control->objectName();
        control->setEnabled(name == QLatin1String(percentBox) || name == QLatin1String(percentLabel));
    }
}

} // namespace vanto::fancoil
