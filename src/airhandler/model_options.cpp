// The Model tab's options and electric heat: which options the type and
// size leave open, what ticking each one shows, hides, renames and resets,
// the default conditions a heating coil or heater ticked asks for, the
// fluid lists' concentration boxes and the heater kW list from Ewatts.
#include "airhandler/model_tab.h"

#include "airhandler/frm_air_handler.h"
#include "airhandler/mixed_air.h"
#include "catalog/air_handler_selection.h"
#include "common/numtext.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/unit_labels.h"
#include "shell/window_helpers.h"
#include "techdata/sql_air_handler_selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::airhandler {
namespace {

using shell::qs;
using shell::ss;

constexpr int kHeatingFluid = 0;
constexpr int kElectricHeat = 1;
constexpr int kMixing = 2;
constexpr int kFaceBypass = 3;

// A mixing column's starting value in the job's units.
std::string seedOf(std::string_view column, UnitSystem units) {
    for (const MixingSeed& seed : kMixingSeeds)
        if (seed.column == column) return units == UnitSystem::Metric ? seed.metric : seed.english;
    return "0";
}

} // namespace

void ModelTab::CheckInitProperty() {
    if (!chosen("CmbType")) return;
    DisablePropertyFrame(chosen("CmbModel"));
    if (window_.txtMACTL(27)->text().mid(6, 1) == QLatin1String("4")) {
        setOption(kHeatingFluid, true);
        window_.optsys(kHeatingFluid)->setEnabled(false);
    }
    const bool mixing = ticked(kMixing);
    enable("cmdMixingAir_0", mixing);
    enable("cmdMixingAir_1", mixing);
    const catalog::AirHandlerType* type = catalog::FindAirHandlerType(ss(textOf("CmbType")));
    window_.optsys(kElectricHeat)
        ->setEnabled(type && catalog::AirHandlerElectricHeatOffered(*type, ss(textOf("CmbSize"))));
}

void ModelTab::DisablePropertyFrame(bool bEnable) {
    shell::EnableContainerControls(&window_, QStringLiteral("FrmSysCooling"), bEnable);
    if (bEnable) select(list("CmbCFluid"), 0);
    // Electric heat first, heating fluid last: the mixing step reads both.
    for (int index : {kElectricHeat, kFaceBypass, kMixing, kHeatingFluid}) setOption(index, false);
}

void ModelTab::optsys_Click(int index) {
    const bool on = ticked(index);
    if (index == kElectricHeat) {
        EnableElectricFrame(on);
        show("FrmElectric", on);
        if (on) {
            window_.bEDefault = true;
        } else {
            select(list("CmbHKW"), -1);
            select(list("CmbHVolt"), -1);
        }
    }
    if (index == kHeatingFluid) {
        for (const char* name : {"FrmHtgOut", "CmbHFluid", "Label8", "Label3_21"}) show(name, on);
        if (on) window_.bHDefault = true;
        showHeatingRows(chosenCoilCode());
    }
    SetHeatingInVisible(ticked(kHeatingFluid));
    if (index == kMixing) mixingOptionChanged(on);
    if (index == kHeatingFluid || index == kElectricHeat) winterMixingFollowsHeating(false);
    if (index == kHeatingFluid) {
        select(list("CmbHFluid"), 0);
        if (on) {
            setCaption("Label32", QStringLiteral("Entering Fluid Temp"));
            setCaption("Label37", QStringLiteral("Fl. Pressure Drop"));
            setCaption("FrmHtgIn", QStringLiteral("Fluid Heating"));
            for (const char* name : {"Label3_9", "Label3_10"})
                setCaption(name, window_.unitCaption(shell::UnitCaption::UnitTemp));
            setCaption("Label3_18", window_.unitCaption(shell::UnitCaption::UnitWaterPD));
            setCaption("Label3_21", window_.unitCaption(shell::UnitCaption::UnitWaterFlow));
            window_.txtMACTL(24)->clear();
        }
    }
    // The entering air the mixing box now mixes (a box ticked, the winter
    // air with what heats), at once, locked while the box mixes it; open
    // for the user's entry at once when the box is unticked.
    if (!window_.isLoading()) {
        window_.showMixedAir();
        window_.SetMixingAirPerf();
    }
    BuildModelNumber();
    window_.ClearOutput(false);
}

void ModelTab::mixingOptionChanged(bool on) {
    window_.bMixingAir = on;
    enable("cmdMixingAir_0", on);
    enable("cmdMixingAir_1", on);
    setCaption("lblCDBE", on ? QStringLiteral("Mix Ent Dry Bulb Temp") : QStringLiteral("Entering Dry Bulb Temp"));
    setCaption("lblCWBE", on ? QStringLiteral("Mix Ent Wet Bulb Temp") : QStringLiteral("Entering Wet Bulb Temp"));
    setCaption("lblHDBE", on ? QStringLiteral("Mix Ent Dry Bulb Temp") : QStringLiteral("Entering Dry Bulb Temp"));
    if (!on && window_.bMASet) {
        for (const MixingSeed& seed : kMixingSeeds) window_.column(seed.column) = "0";
        window_.bMASet = false;
    }
    if (window_.isLoading()) return;
    // The box changes the entering air and nothing else: the coils' fluids,
    // differences and flows stay as typed or stored, and the air the boxes
    // held comes back when it is unticked.
    if (on) window_.keepEnteringAir();
    else window_.giveBackEnteringAir();
    // A mixing box ticked mixes its starting air at once (80/67 F return and
    // outside air, none of it outside; Celsius in a Metric job): the air
    // rated is the air its sheet prints and its row stores, whether or not
    // the dialog is ever opened.
    if (on && !window_.bMASet) {
        seedMixingColumns(window_.mAHrs(), window_.shellContext().units());
        window_.bMASet = true;
    }
    winterMixingFollowsHeating(true);
}

// Winter mixing: return and outside air at their starting 70 F (21.11 C in
// a Metric job, whose row holds Celsius) once something heats, unless the
// dialog set them since the box was ticked; nothing mixed while nothing
// heats.
void ModelTab::winterMixingFollowsHeating(bool boxTicked) {
    if (window_.isLoading() || !window_.bMASet) return;
    static constexpr const char* kWinter[] = {"HODBE", "HRDBE", "HCFMR"};
    if (!ticked(kHeatingFluid) && !ticked(kElectricHeat)) {
        for (const char* column : kWinter) window_.column(column) = "0";
        return;
    }
    const bool set = std::any_of(std::begin(kWinter), std::end(kWinter),
                                 [this](const char* column) { return textToNumber(window_.column(column)) != 0; });
    if (set && !boxTicked) return;
    const UnitSystem units = window_.shellContext().units();
    for (const char* column : kWinter) window_.column(column) = seedOf(column, units);
}

void ModelTab::SetHeatingInVisible(bool bVisible) {
    QWidget* frame = window_.controls().widget("FrmHtgIn");
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(bVisible);
    const bool heats = ticked(kHeatingFluid) || ticked(kElectricHeat);
    for (const char* name : {"lblHDBE", "Label3_8", "txtMACTL_10", "FrmHtgIn"}) show(name, heats);
    // With the electric heat alone the frame holds its entering air only.
    setCaption("FrmHtgIn", bVisible ? QStringLiteral("Fluid Heating") : QStringLiteral("Heating"));
}

void ModelTab::EnableElectricFrame(bool flag) {
    shell::EnableContainerControls(&window_, QStringLiteral("fraElectric"), flag);
    enable("Label19", true);
    enable("CmbMotorVolt", true);
}

void ModelTab::ResetSizeDependentInputs() {
    shell::ClearContainerInputs(&window_, QStringLiteral("Frame11"));
    setCaption("lblCFMRangeA_0", QString());
    setCaption("lblCFMRangeA_1", QString());
    select(list("CmbHVolt"), -1);
    select(list("CmbHKW"), -1);
    // The default difference in the box's decimals, held unrounded.
    const UnitSystem units = window_.shellContext().units();
    const double difference = textToNumber(catalog::DefaultTemperatureDifference(units));
    const std::string pattern = shell::displayPattern(shell::Display::Fmt, units);
    if (!window_.bCDefault) {
        select(list("LstCGPMDT"), 0);
        shell::showHeld(window_.txtMACTL(9), difference, units, pattern);
    }
    if (!window_.bHDefault) {
        select(list("LstHGPMDT"), 0);
        shell::showHeld(window_.txtMACTL(12), difference, units, pattern);
    }
}

void ModelTab::fluidChanged(const char* fluids, const char* percentBox, const char* percentLabel) {
    const bool glycol = textOf(fluids) != QLatin1String("Water");
    show(percentBox, glycol);
    show(percentLabel, glycol);
    // A glycol asks for its concentration: a box that holds none (or the
    // 0 of a water design) is left empty for the user, never read as 0 %;
    // a text that is no number stays for the checks to name.
    QLineEdit* percent = window_.controls().text(percentBox);
    const std::string typed = ss(percent->text().trimmed());
    const std::optional<double> pct = numberValue(typed);
    if (glycol && (typed.empty() || (pct && *pct <= 0))) percent->clear();
    BuildModelNumber();
    window_.ClearOutput(false);
}

void ModelTab::PopulateHeaterKW() {
    if (!chosen("CmbSize") || !chosen("CmbModel")) return;
    const std::string volt = ss(textOf("CmbHVolt"));
    const auto range = technicalData("Ewatts").heaterRangeOf(seriesCode(), ss(textOf("CmbSize")), volt);
    // Without a row the list keeps the kilowatts it had.
    if (!range) return;
    QStringList steps;
    for (const std::string& kw : catalog::AirHandlerHeaterKwSteps(*range, volt)) steps << qs(kw);
    selectionOf(list("CmbHKW"))->fill(steps);
}

} // namespace vanto::airhandler
