// The window's fixed lists, its cooling and heating system options with
// everything that follows a change of option, the enabling and resetting of
// the system frames once a unit is chosen (CheckInitProperty), the static
// pressures a unit offers and the electric heater ratings.
#include "fancoil/fan_coil_window.h"
#include "fancoil/list_items.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/stored_values.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_kinds.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace vanto::fancoil {
namespace {

using catalog::PipeConfiguration;

constexpr int kFluid = 0;
constexpr int kDX = 1;
constexpr int kSteam = 1;
constexpr int kElectric = 2;

// The quantity lists: what the user enters, the other one is computed.
const QStringList kQuantities{QStringLiteral("Water Temp Diff"), QStringLiteral("Water Flow Rate")};

} // namespace

void FrmFanCoil::PopulateComboBox() {
    type_->fill(captionsOf(catalog::FanCoilSeriesList()));
    pipe_->fill(listTexts(std::span<const std::string_view>(catalog::kPipeConfigurations)));
    motorVolts_->fill(listTexts(std::span<const std::string_view>(catalog::kMotorVoltages)));
    motorVolts_->select(0);
    const QStringList fluids = captionsOf(std::span<const catalog::FluidChoice>(catalog::kFluids));
    coolingFluid_->fill(fluids);
    heatingFluid_->fill(fluids);
    refrigerant_->fill(listTexts(std::span<const std::string_view>(catalog::kRefrigerants)));
    coolingQuantity_->fill(kQuantities);
    coolingQuantity_->select(0);
    heatingQuantity_->fill(kQuantities);
    heatingQuantity_->select(0);
    filter_->fill(listTexts(std::span<const std::string_view>(catalog::kFilters)));
    filter_->select(0);
    speed_->fill(listTexts(std::span<const std::string_view>(catalog::kFanSpeeds)));
    highStatic_->fill(listTexts(std::span<const std::string_view>(catalog::kHighStaticChoices)));
}

void FrmFanCoil::DisablePropertyFrame() {
    for (const char* name : {"Label19", "Label22", "CmbESP", "CmbMotorVolt"}) widget(name)->setEnabled(true);
}

// ---- the system options -------------------------------------------------------

void FrmFanCoil::OptSysCool_Click(int index) {
    const bool fluid = coolingOption() == kFluid;
    const bool dx = coolingOption() == kDX;
    for (const char* name : {"CmbCFluid", "LstCGPMDT", "Label7", "Label3_20", "TxtCGPMDTO"}) show(name, fluid);
    for (const char* name : {"CmbRefTyp", "Label49"}) show(name, dx);
    // Of a refrigerant the box holds its liquid temperature, which a stored
    // design brings and the rating reads: shown, so that it can be mended.
    for (const char* name : {"Label41", "Label3_6", "TxtCWE"}) show(name, true);
    const bool percent = !dx && list("CmbCFluid")->currentIndex() != 0;
    show("TxtCFPerc", percent);
    show("Label10", percent);

    if (!ctx().state().EditDesign) {
        if (index == kFluid) {
            coolingFluid_->select(0);
            text("TxtCFPerc")->clear();
        } else if (index == kDX) {
            refrigerant_->clearSelection();
            text("TxtCWE")->setText(QStringLiteral("100"));  // the refrigerant's liquid temperature
            forgetCondition("TxtCWE");                       // no chilled fluid's any more
        }
        if (!standardValuesSet()) {
            heating_->clearSelection();
            show("CmbHFluid", false);
            show("TxtHFPerc", false);
            const int pipe = pipeChoice();
            if (pipe == static_cast<int>(PipeConfiguration::TwoPipe)) {
                widget("OptSysHeat_1")->setEnabled(false);
                widget("OptSysHeat_0")->setEnabled(!dx);
                if (dx) heating_->select(kElectric);
            } else if (pipe == static_cast<int>(PipeConfiguration::FourPipe)) {
                widget("OptSysHeat_1")->setEnabled(true);
                widget("OptSysHeat_0")->setEnabled(true);
                heating_->select(kFluid);
            }
        }
    }
    systemConditions(false, coolingOption());
    refreshCaptions();
    BuildModelNumber();
    ClearOutput(false);
}

void FrmFanCoil::OptSysHeat_Click(int index) {
    const bool fluid = heatingOption() == kFluid;
    const bool steam = heatingOption() == kSteam;
    const bool electric = heatingOption() == kElectric;
    for (const char* name : {"LstHGPMDT", "TxtHGPMDT", "CmbHFluid", "Label8", "Label3_21", "TxtHGPMDTO", "Label3_10"})
        show(name, fluid);
    for (const char* name : {"Label3_19", "TxtTSS", "Label4"}) show(name, steam);
    for (const char* name : {"Label32", "Label3_9", "TxtHWESTMP", "Label37", "Label3_18", "TxtPDSTML"})
        show(name, fluid || steam);  // a coil's: neither electric heat nor no heating has one
    const bool percent = fluid && list("CmbHFluid")->currentIndex() != 0;
    show("TxtHFPerc", percent);
    show("Label9", percent);
    for (const char* name : {"Label20", "Label21", "CmbHKW", "CmbHVolt"}) widget(name)->setEnabled(electric);
    if (!electric) {
        heaterKw_->clearSelection();
        heaterVolts_->clearSelection();
    }
    systemConditions(true, heatingOption());
    refreshCaptions();
    // Standard values lock the heating: nothing more changes.
    if (standardValuesSet()) return;
    if (index == kFluid) {
        heatingFluid_->select(0);
        if (fluid) text("TxtHFPerc")->clear();
    }
    BuildModelNumber();
    ClearOutput(false);
}

// Once series, model, pipe configuration and arrangement are chosen (and no
// standard values are fixed), the system options are usable and stand on
// fluid cooling and fluid heating; otherwise they are off, with electric heat
// for an "Electric Only" unit. The standard values apply last, and the model
// number is built once more from the options as they end.
void FrmFanCoil::CheckInitProperty() {
    if (list("CmbType")->currentIndex() >= 0) {
        const int pipe = pipeChoice();
        const bool unitChosen = list("CmbModel")->currentIndex() >= 0 && list("CmbPipeSystem")->currentIndex() >= 0 &&
                                pipe >= 0;
        if (!standardValuesSet() && unitChosen) {
            PropertySelectControls(true);
            if (pipe == static_cast<int>(PipeConfiguration::FourPipe))
                widget("OptSysHeat_2")->setEnabled(false);
            cooling_->select(kFluid);
            heating_->select(kFluid);
        } else {
            PropertySelectControls(false);
            if (pipe == static_cast<int>(PipeConfiguration::ElectricOnly)) {
                widget("OptSysHeat_2")->setEnabled(true);
                heating_->select(kElectric);
            }
        }
    }
    applyStandardValues();
    BuildModelNumber();
}

// Every control of the two system frames on or off and back to its start:
// options cleared, lists on their first item and hidden, boxes emptied and
// hidden; labels only follow the state.
void FrmFanCoil::PropertySelectControls(bool active) {
    cooling_->clearSelection();
    heating_->clearSelection();
    for (shell::ListSelection* fluids : {coolingFluid_, refrigerant_, heatingFluid_}) {
        fluids->preset(0);
        fluids->box()->setVisible(false);
    }
    for (const char* frame : {"FrmSysCooling", "FrmSysHeating"}) {
        for (QObject* child : widget(frame)->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->objectName().isEmpty()) continue;
            control->setEnabled(active);
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                edit->clear();
                edit->setVisible(false);
            }
        }
    }
}

// ---- lists that follow the unit -----------------------------------------------------

void FrmFanCoil::PopulateComboModel() {
    const bool highStatic = list("CmbHighStat")->currentText() == QLatin1String("Yes");
    QStringList steps;
    for (const std::string& step :
         catalog::FanCoilStaticPressureList(seriesCode(), unitSize(), highStatic, ctx().units()))
        steps << shell::qs(step);
    staticPressure_->fill(steps);
    staticPressure_->select(0);
}

void FrmFanCoil::PopulateHeaterKW() {
    const catalog::HeaterKwRange range = catalog::FanCoilHeaterKw(
        seriesCode(), shell::ss(list("CmbHVolt")->currentText()), shell::ss(list("CmbSize")->currentText()));
    QStringList steps;
    for (const std::string& kw : catalog::HeaterKwSteps(range)) steps << shell::qs(kw);
    heaterKw_->fill(steps);
}

} // namespace vanto::fancoil
