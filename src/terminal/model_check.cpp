// The checks before a rating or a save, one set for every gesture (leaving
// the Model tab or the Performance tab, Recalculate, Save, Save As New):
// - the unit (CheckModelInput): a complete selection, an air flow within the
//   unit's range, a heater rating for electric heat; a later failing check
//   replaces the message of an earlier one;
// - the heating conditions of the Performance tab (checkEnteredValues), when
//   the rating reads them: none empty, for hot water water that can heat
//   the air, entering air within the range the ratings take, and hot water
//   that does not freeze (checked too when the user leaves the
//   Performance tab). Electric heat has no water: its design is never
//   checked against a water temperature.
// Before them every number box the design reads holds a number within its
// range (numberBoxes, shell/design_form.h).
// Each message names its box: the refusal puts the focus there. A refused
// input leaves no results, so neither save button stores the design.
#include "terminal/frm_terminal.h"

#include "catalog/stored_values.h"
#include "common/checked_math.h"
#include "common/error.h"
#include "common/numtext.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace vanto::terminal {
namespace {

// The number a box holds; nothing when it is empty or not a number.
std::optional<float> numberIn(const QLineEdit* box) {
    const std::optional<double> value = numberValue(shell::ss(box->text()));
    if (!value) return std::nullopt;
    return checked::single(*value);
}

// With the temperature difference entered, the leaving water must not be
// colder than the entering air.
bool CheckHeatingWaterTempDiff(float hwe, float hdbe, float difference) { return hdbe <= hwe - difference; }

} // namespace

QString FrmTerminal::CheckModelInput() {
    const QString message = unitCheck();
    // What was rated before is no rating of an input that is refused.
    if (!message.isEmpty()) ClearOutput(false);
    return message;
}

QString FrmTerminal::unitCheck() {
    if (!selectionComplete()) {
        for (const shell::ListSelection* list : {type_, model_, size_, system_, rows_})
            if (position(list) < 0) return refuseAt(list->box(), QStringLiteral("Unit model not selected"));
    }
    QString result;
    QWidget* named = nullptr;
    if (box("TxtCFM")->text().trimmed().isEmpty()) {
        result = QStringLiteral("CFM not entered");
        named = box("TxtCFM");
    } else {
        // A text that is no number ("1.2.3", which the numeric filter lets
        // through) was refused before, as the number box it is
        // (numberBoxes).
        const std::optional<float> cfm = numberIn(box("TxtCFM"));
        if (!cfm || !range_.contains(*cfm)) {
            result = QStringLiteral("CFM has to be within specfied range");
            named = box("TxtCFM");
        }
    }
    if (!waterHeat() && chosen(heaterKw_).isEmpty()) {
        result = QStringLiteral("Electric KW value needs to be entered");
        named = heaterKw_->box();
    }
    return result.isEmpty() ? result : refuseAt(named, result);
}

std::vector<shell::DesignForm::NumberBox> FrmTerminal::numberBoxes() const {
    using R = NumberRange;
    return {
        {"TxtQty", "lblQty"},
        {"TxtCFM", "lblCFM", true, R::Window},
        {"TxtAlt", "lblAlt", true, R::Altitude},
        {"TxtHDBE", "lblHDBE", true, R::EnteringAir, "Heating"},
        // The fluid check names both ends of the water's temperature.
        {"TxtHWE", "lblHWE", waterHeat(), R::Window},
        {"TxtHGPMDT", "LstHGPMDT", waterHeat(), R::Largest},
    };
}

QString FrmTerminal::checkEnteredValues(bool forSave) {
    const QString message = heatingCheck(forSave);
    if (!message.isEmpty()) ClearOutput(false);
    return message;
}

QString FrmTerminal::heatingCheck(bool forSave) {
    // A rating at the standard conditions reads none of them.
    const bool entered = forSave || !ctx().state().NewDesign;
    const RequiredValue values[] = {
        {"TxtHDBE", "lblHDBE", entered},
        {"TxtHWE", "lblHWE", entered && waterHeat()},
        {"TxtHGPMDT", "LstHGPMDT", entered && waterHeat(), true},
    };
    if (QString missing = firstMissing(values); !missing.isEmpty()) return missing;
    if (!entered) return {};
    if (waterHeat()) {
        const std::optional<float> hwe = numberIn(box("TxtHWE"));
        const std::optional<float> hdbe = numberIn(box("TxtHDBE"));
        const std::optional<float> difference = numberIn(box("TxtHGPMDT"));
        if (!hwe || !hdbe || !difference) return {};  // each holds a number once firstMissing passed
        // Frozen water is named in its own box first.
        if (QString frozen = fluidFreezingCheck(); !frozen.isEmpty()) return frozen;
        // Water no warmer than the air heats it with no difference: named as
        // the temperature it is.
        if (QString refused = refuseFluidAgainstAir(CoilDuty::Heating, "TxtHWE", "lblHWE", "TxtHDBE", "lblHDBE", "WTR");
            !refused.isEmpty())
            return refused;
        if (!flowGiven() && !CheckHeatingWaterTempDiff(*hwe, *hdbe, *difference))
            return refuseAt(box("TxtHGPMDT"), QStringLiteral("Heating mode: Water Temperature Differrence Too High"));
    }
    // Entering air the ratings take, named with its coil as the engine names it.
    const RequiredValue air[] = {{"TxtHDBE", "lblHDBE", true, false, "Heating"}};
    return firstEnteringAirRefused(air);
}

QString FrmTerminal::storedValueRefusal() {
    std::optional<catalog::AirFlowLimits> limits;
    if (range_.unusable.empty() && range_.lowest && range_.highest)
        limits = catalog::AirFlowLimits{*range_.lowest, *range_.highest};
    const auto refused =
        catalog::TerminalStoredValueRefusal(record(), ctx().units(), ctx().state().NewDesign, limits);
    if (!refused) return {};
    QWidget* named = box("TxtQty");
    switch (refused->position) {
    case fd::HRow: named = rows_->box(); break;
    case fd::CFM: named = box("TxtCFM"); break;
    case fd::EVolt: named = voltage_->box(); break;
    case fd::EKW: named = heaterKw_->box(); break;
    case fd::HGPM:
    case fd::HDT: named = box("TxtHGPMDT"); break;
    default: break;
    }
    return refuseAt(named, shell::qs(refused->message));
}

// The reheat coil's fluid is water.
QString FrmTerminal::fluidFreezingCheck() {
    return waterHeat() ? refuseFrozenFluid("TxtHWE", "lblHWE", "WTR", 0, "Heating") : QString();
}

} // namespace vanto::terminal
