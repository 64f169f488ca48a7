// The project standard values: the cooling and heating media and the
// altitude that every fan-coil design of the project shares. The first
// design added or opened fixes them; every window then applies them and
// locks the controls that hold them.
#include "fancoil/fan_coil_window.h"
#include "fancoil/list_items.h"

#include "catalog/fan_coil_catalog.h"
#include "common/numtext.h"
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

} // namespace

void FrmFanCoil::SaveProjectStandardValues() {
    ctx().state().fixStandardValues(record(), true);
    lockStandardControls();
}

// The standard values applied, then the model number built from the
// options as they end.
void FrmFanCoil::LoadProjectStandardValues() {
    if (!standardValuesSet()) return;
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
        // The electric heat that a steam design fixes is for the designs
        // after it: the steam design itself stays steam.
        const std::string heating = state.StdHeatingFluid;
        if (isFluidCode(heating))
            applyStandardFluid(heating_, heatingFluid_, heating, "TxtHFPerc", state.StdHeatingFluidPct);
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
    text(percentBox)->setText(QString::number(percent));
}

void FrmFanCoil::lockStandardControls() {
    text("TxtAlt")->setReadOnly(true);
    widget("FrmSysCooling")->setEnabled(false);
    widget("FrmSysHeating")->setEnabled(false);
}

} // namespace vanto::fancoil
