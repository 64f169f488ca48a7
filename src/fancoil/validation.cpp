// Whether a design may be rated: a complete unit with its systems, fluids
// (a glycol with its concentration) and electric heat (voltage and kW), and
// entering temperatures that a coil can work with. The first failing
// plausibility check gives the message; a check whose boxes do not all
// hold numbers passes, and equal temperatures pass. Then the values of the
// Performance tab that the rating reads: a static pressure within the
// list's steps, no empty entering condition, entering air within the range
// the ratings take, and no fluid entering below its freezing point.
#include "fancoil/fan_coil_conditions.h"
#include "fancoil/fan_coil_window.h"

#include "catalog/fan_coil_catalog.h"
#include "common/glycol_range.h"
#include "common/numtext.h"
#include "engine/core/calculation_error.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace vanto::fancoil {

QString FrmFanCoil::CheckModelInput() {
    QString message;
    bool proceed = false;
    const auto chosen = [this](const char* name) { return list(name)->currentIndex() >= 0; };
    const int pipe = pipeChoice();
    const int cooling = coolingOption();
    const int heating = heatingOption();

    if (!chosen("CmbType") || !chosen("CmbModel") || !chosen("CmbSize")) {
        message = QStringLiteral("Unit model not selected");
    } else {
        const bool electricOnly = pipe == static_cast<int>(catalog::PipeConfiguration::ElectricOnly);
        if ((pipe >= 0 && chosen("CmbPipeSystem")) || electricOnly)
            proceed = true;
        else
            message = QStringLiteral("Unit model not selected");
        if (pipe == static_cast<int>(catalog::PipeConfiguration::TwoPipe)) {
            if (cooling >= 0 || heating >= 0) proceed = true;
            else message = QStringLiteral("Heating or Cooling system has to be selected");
        } else if (pipe == static_cast<int>(catalog::PipeConfiguration::FourPipe)) {
            if (cooling >= 0 && heating >= 0) proceed = true;
            else message = QStringLiteral("Heating and Cooling system has to be selected");
        }
    }

    // A message about one box names it: the focus goes there.
    const auto refuse = [&](const char* why, const char* box) {
        message = refuseAt(widget(box), QLatin1String(why));
        proceed = false;
    };
    // A glycol of 0 % is no glycol: its concentration is not entered.
    const auto glycolWithoutConcentration = [this](const char* fluids, const char* percentBox) {
        return list(fluids)->currentIndex() != 0 && textToNumber(shell::ss(text(percentBox)->text())) <= 0;
    };
    if (proceed && cooling == 0 && glycolWithoutConcentration("CmbCFluid", "TxtCFPerc"))
        refuse("Glycol Conc. for Cooling System  not entered", "TxtCFPerc");
    if (proceed && heating == 0 && glycolWithoutConcentration("CmbHFluid", "TxtHFPerc"))
        refuse("Glycol Conc. for Heating System  not entered", "TxtHFPerc");
    // A glycol the fluid tables do not cover is refused here, naming its box.
    const auto glycolOutsideTables = [this](const char* fluids, const char* percentBox) {
        return list(fluids)->currentIndex() != 0 &&
               !glycolConcentrationCovered(textToNumber(shell::ss(text(percentBox)->text())));
    };
    const std::string coolingRange = glycolConcentrationRangeMessage("Cooling");
    const std::string heatingRange = glycolConcentrationRangeMessage("Heating");
    if (proceed && cooling == 0 && glycolOutsideTables("CmbCFluid", "TxtCFPerc"))
        refuse(coolingRange.c_str(), "TxtCFPerc");
    if (proceed && heating == 0 && glycolOutsideTables("CmbHFluid", "TxtHFPerc"))
        refuse(heatingRange.c_str(), "TxtHFPerc");
    if (proceed && cooling == 1 && list("CmbRefTyp")->currentIndex() < 0) refuse("Refrigerant type has to be entered", "CmbRefTyp");
    if (proceed && heating == 2 && !chosen("CmbHVolt")) refuse("Electric Heat volts not selected", "CmbHVolt");
    if (proceed && heating == 2 && !chosen("CmbHKW")) refuse("Electric Heat watts not selected", "CmbHKW");
    if (proceed) {
        if (QString conditions = enteringConditionsCheck(); !conditions.isEmpty()) message = conditions;
    }
    return message;
}

// The entering temperatures of the Performance tab, in the order the
// messages take: heating first, then the cooling air, then the cooling
// fluid or suction. A wet bulb above its dry bulb is no air a coil can
// take: named here, with its box, rather than by the rating. A fluid on the
// wrong side of its air is named as the temperature it is before any check
// of its difference: no difference would rate it.
QString FrmFanCoil::enteringConditionsCheck() {
    const auto refuse = [this](std::string_view why, const char* box) {
        return refuseAt(widget(box), shell::qs(why));
    };
    if (QString refused = fluidAgainstAirCheck(CoilDuty::Heating); !refused.isEmpty()) return refused;
    if (!CheckHeatingWaterTempDiff()) return refuse("Heating mode: Water Temperature Differrence Too High", "TxtHGPMDT");
    if (!CheckWetBulbBelowDryBulb()) return refuse(engine::kWetBulbAboveDryBulbMessage, "TxtCWBE");
    if (QString refused = fluidAgainstAirCheck(CoilDuty::Cooling); !refused.isEmpty()) return refused;
    if (!CheckCoolingEnteringWaterTemp()) return refuse("Cooling mode: Entering Water Temperature Too High", "TxtCWE");
    if (!CheckCoolingWaterTempDiff()) return refuse("Cooling mode: Water Temperature Difference Too High", "TxtCGPMDTSuct");
    if (!CheckSuctionTemp()) return refuse("Cooling mode: Suction Temperature Too High", "TxtCGPMDTSuct");
    return {};
}

QString FrmFanCoil::staticPressureCheck() {
    QComboBox* esp = list("CmbESP");
    const std::string typed = shell::ss(esp->currentText().trimmed());
    if (!typed.empty() && !isNumber(typed)) return refuseAt(esp, QStringLiteral("Ext Static Pres. has to be a number"));
    if (!typed.empty() && !staticPressureWithinSteps(strictNumber(typed))) return refuseAt(esp, staticPressureBeyond());
    return {};
}

// A glycol outside the tables is CheckModelInput's to refuse.
QString FrmFanCoil::fluidFreezingCheck() {
    QString refused;
    if (holds(FluidCooling))
        refused = refuseFrozenListedFluid("TxtCWE", "Label41", "CmbCFluid", "TxtCFPerc", "Cooling");
    if (refused.isEmpty() && holds(FluidHeating))
        refused = refuseFrozenListedFluid("TxtHWESTMP", "Label32", "CmbHFluid", "TxtHFPerc", "Heating");
    return refused;
}

QString FrmFanCoil::checkEnteredValues(bool forSave) {
    // The static pressure first: its own check runs when the focus leaves it.
    if (QString refused = staticPressureCheck(); !refused.isEmpty()) return refused;
    // A rating at the standard conditions reads none of the entered ones.
    const bool entered = forSave || !ctx().state().NewDesign;
    // Each box named as its frame names it: the coil's system.
    const RequiredValue values[] = {
        {"TxtCDBE", "lblCDBE", entered && holds(AnyCooling), false, "Cooling"},
        {"TxtCWBE", "lblCWBE", entered && holds(AnyCooling), false, "Cooling"},
        {"TxtCWE", "Label41", entered && holds(FluidCooling), false, "Cooling"},
        {"TxtCGPMDTSuct", "LstCGPMDT", entered && holds(FluidCooling), true, "Cooling"},
        {"TxtCGPMDTSuct", "Label49", entered && holds(DXCooling), false, "Cooling"},
        {"TxtHDBE", "lblHDBE", entered && holds(AnyHeating), false, "Heating"},
        {"TxtHWESTMP", "Label32", entered && (holds(FluidHeating) || holds(SteamHeating)), false, "Heating"},
        {"TxtHGPMDT", "LstHGPMDT", entered && holds(FluidHeating), true, "Heating"},
    };
    if (QString missing = firstMissing(values); !missing.isEmpty()) return missing;
    if (!entered) return {};
    // Entering air the ratings take.
    const RequiredValue air[] = {
        {"TxtCDBE", "lblCDBE", holds(AnyCooling), false, "Cooling"},
        {"TxtCWBE", "lblCWBE", holds(AnyCooling), false, "Cooling"},
        {"TxtHDBE", "lblHDBE", holds(AnyHeating), false, "Heating"},
    };
    if (QString refused = firstEnteringAirRefused(air); !refused.isEmpty()) return refused;
    return fluidFreezingCheck();
}

namespace {

// The boxes' values, and whether every one of them holds a number: a check
// applies only then.
struct Numbers {
    bool all = true;
    std::vector<double> values;
};

Numbers readNumbers(std::initializer_list<const QLineEdit*> boxes) {
    Numbers n;
    for (const QLineEdit* box : boxes) {
        const std::string t = shell::ss(box->text());
        n.all = n.all && isNumber(t);
        n.values.push_back(isNumber(t) ? textToNumber(t) : 0.0);
    }
    return n;
}

} // namespace

// A fluid coil only: steam's box holds its pressure, which no air
// temperature bounds, and electric heat has no fluid.
QString FrmFanCoil::fluidAgainstAirCheck(CoilDuty duty) {
    if (duty == CoilDuty::Heating)
        return heatingOption() == 0
                   ? refuseListedFluidAgainstAir(duty, "TxtHWESTMP", "Label32", "TxtHDBE", "lblHDBE", "CmbHFluid")
                   : QString();
    return coolingOption() == 0
               ? refuseListedFluidAgainstAir(duty, "TxtCWE", "Label41", "TxtCDBE", "lblCDBE", "CmbCFluid")
               : QString();
}

bool FrmFanCoil::CheckHeatingWaterTempDiff() const {
    if (heatingOption() != 0 || list("LstHGPMDT")->currentIndex() != 0) return true;
    const Numbers n = readNumbers({text("TxtHDBE"), text("TxtHWESTMP"), text("TxtHGPMDT")});
    return !(n.all && n.values[0] > n.values[1] - n.values[2]);
}

bool FrmFanCoil::CheckCoolingEnteringWaterTemp() const {
    if (coolingOption() != 0) return true;
    const Numbers n = readNumbers({text("TxtCWE"), text("TxtCDBE"), text("TxtCWBE")});
    return !(n.all && (n.values[0] > n.values[1] || n.values[0] > n.values[2]));
}

bool FrmFanCoil::CheckCoolingWaterTempDiff() const {
    if (coolingOption() != 0 || list("LstCGPMDT")->currentIndex() != 0) return true;
    const Numbers n = readNumbers({text("TxtCDBE"), text("TxtCWBE"), text("TxtCWE"), text("TxtCGPMDTSuct")});
    const double leavingFluid = n.values[2] + n.values[3];
    return !(n.all && (n.values[0] < leavingFluid || n.values[1] < leavingFluid));
}

// Any cooling: the air the coil takes.
bool FrmFanCoil::CheckWetBulbBelowDryBulb() const {
    if (coolingOption() != 0 && coolingOption() != 1) return true;
    const Numbers n = readNumbers({text("TxtCWBE"), text("TxtCDBE")});
    return !(n.all && n.values[0] > n.values[1]);
}

bool FrmFanCoil::CheckSuctionTemp() const {
    if (coolingOption() != 1) return true;
    const Numbers n = readNumbers({text("TxtCGPMDTSuct"), text("TxtCDBE"), text("TxtCWBE")});
    return !(n.all && (n.values[0] > n.values[1] || n.values[0] > n.values[2]));
}

} // namespace vanto::fancoil
