// The number boxes a rating or save reads, which every gesture holds to the
// rule of a number box before the checks below (shell/design_form.h).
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
#include "catalog/stored_values.h"
#include "common/glycol_range.h"
#include "common/numtext.h"
#include "engine/core/calculation_error.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <optional>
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
        else if (pipe >= 0)
            message = refuseAt(widget("CmbPipeSystem"), QStringLiteral("Unit model not selected"));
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
    const auto concentration = [this](const char* percentBox) {
        return numberValue(shell::ss(text(percentBox)->text())).value_or(0.0);
    };
    const auto glycolWithoutConcentration = [&](const char* fluids, const char* percentBox) {
        return list(fluids)->currentIndex() != 0 && concentration(percentBox) <= 0;
    };
    if (proceed && cooling == 0 && glycolWithoutConcentration("CmbCFluid", "TxtCFPerc"))
        refuse("Glycol Conc. for Cooling System  not entered", "TxtCFPerc");
    if (proceed && heating == 0 && glycolWithoutConcentration("CmbHFluid", "TxtHFPerc"))
        refuse("Glycol Conc. for Heating System  not entered", "TxtHFPerc");
    // A glycol the fluid tables do not cover is refused here, naming its box.
    const auto glycolOutsideTables = [&](const char* fluids, const char* percentBox) {
        return list(fluids)->currentIndex() != 0 && !glycolConcentrationCovered(concentration(percentBox));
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
    if (typed.empty()) return {};
    const std::optional<double> pressure = numberValue(typed);
    if (!pressure) return refuseAt(esp, QStringLiteral("Ext Static Pres. has to be a number"));
    const QString refused = staticPressureRefusal(*pressure);
    return refused.isEmpty() ? refused : refuseAt(esp, refused);
}

QString FrmFanCoil::storedValueRefusal() {
    const auto refused = catalog::FanCoilStoredValueRefusal(record(), ctx().units(), ctx().state().NewDesign);
    if (!refused) return {};
    // The box of each value the catalogue names; the rows are the coil
    // arrangement's.
    const char* box = "TxtQty";
    switch (refused->position) {
    case fd::QTY: box = "TxtQty"; break;
    case fd::CRow:
    case fd::HRow: box = "CmbPipeSystem"; break;
    case fd::CFluid: box = "CmbCFluid"; break;
    case fd::HFluid: box = "CmbHFluid"; break;
    case fd::EVolt: box = "CmbHVolt"; break;
    case fd::EKW: box = "CmbHKW"; break;
    case fd::Filter: box = "CmbFilter"; break;
    case fd::SPD: box = "CmbCFM"; break;
    case fd::ESP: box = "CmbESP"; break;
    case fd::CWE: box = "TxtCWE"; break;
    case fd::CGPM:
    case fd::CDT:
    case fd::DXSuct: box = "TxtCGPMDTSuct"; break;
    case fd::HGPM:
    case fd::HDT: box = "TxtHGPMDT"; break;
    case fd::SSMTP: box = "TxtHWESTMP"; break;
    default: break;
    }
    return refuseAt(widget(box), shell::qs(refused->message));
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

std::vector<shell::DesignForm::NumberBox> FrmFanCoil::numberBoxes() const {
    using R = NumberRange;
    return {
        {"TxtQty", "lblQty"},
        {"TxtCFPerc", "Label10", holds(CoolingGlycol), R::Window, "Cooling"},
        {"TxtHFPerc", "Label9", holds(HeatingGlycol), R::Window, "Heating"},
        {"TxtAlt", "lblAlt", true, R::Altitude},
        {"TxtCDBE", "lblCDBE", holds(AnyCooling), R::EnteringAir, "Cooling"},
        {"TxtCWBE", "lblCWBE", holds(AnyCooling), R::EnteringAir, "Cooling"},
        {"TxtCWE", "Label41", holds(FluidCooling), R::AboveFreezing, "Cooling"},
        {"TxtCGPMDTSuct", "LstCGPMDT", holds(FluidCooling), R::Largest, "Cooling"},
        {"TxtCGPMDTSuct", "Label49", holds(DXCooling), R::Largest, "Cooling"},
        {"TxtHDBE", "lblHDBE", holds(AnyHeating), R::EnteringAir, "Heating"},
        // The fluid check names both ends of a heating fluid's temperature.
        {"TxtHWESTMP", "Label32", holds(FluidHeating), R::Window, "Heating"},
        {"TxtHWESTMP", "Label32", holds(SteamHeating), R::Largest, "Heating"},
        {"TxtHGPMDT", "LstHGPMDT", holds(FluidHeating), R::Largest, "Heating"},
    };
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
        {"TxtCWE", "Label41", entered && (holds(FluidCooling) || holds(DXCooling)), false, "Cooling"},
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
        const std::optional<double> value = numberValue(shell::ss(box->text()));
        n.all = n.all && value;
        n.values.push_back(value.value_or(0.0));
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
