// The check before a calculation (leaving the Model tab, Recalculate): a
// complete unit, an air flow within the unit's range, a heater rating for
// electric heat, and hot water that can heat the air. A later failing check
// replaces the message of an earlier one; a heater rating clears the air
// flow's failure for the heating checks, not its message. Then the heating
// conditions of the Performance tab: none empty.
#include "terminal/frm_terminal.h"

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
    const std::string text = shell::ss(box->text());
    if (!isNumber(text)) return std::nullopt;
    return checked::single(strictNumber(text));
}

// The entering water must not be colder than the entering air; a box that
// holds no number passes.
bool CheckHeatingEnteringWaterTemp(std::optional<float> hwe, std::optional<float> hdbe) {
    return !hwe || !hdbe || *hwe >= *hdbe;
}

// With the temperature difference entered, the leaving water must not be
// colder than the entering air.
bool CheckHeatingWaterTempDiff(bool differenceEntered, std::optional<float> hwe, std::optional<float> hdbe,
                               std::optional<float> difference) {
    return !differenceEntered || !hwe || !hdbe || !difference || *hdbe <= *hwe - *difference;
}

} // namespace

QString FrmTerminal::CheckModelInput() {
    if (!selectionComplete()) return QStringLiteral("Unit model not selected");
    QString result;
    bool ok = true;
    const std::string airFlow = shell::ss(box("TxtCFM")->text());
    if (airFlow.empty()) {
        result = QStringLiteral("CFM not entered");
        ok = false;
    } else {
        // The numeric filter lets "1.2.3" through.
        if (!isNumber(airFlow)) throw Error(kAppError, "CheckModelInput", "CFM has to be a number");
        if (!range_.contains(checked::single(strictNumber(airFlow)))) {
            result = QStringLiteral("CFM has to be within specfied range");
            ok = false;
        }
    }
    if (chosen(system_) == QLatin1String("Electric")) {
        if (chosen(heaterKw_).isEmpty()) {
            result = QStringLiteral("Electric KW value needs to be entered");
            ok = false;
        } else {
            ok = true;
        }
    }
    // Both heating checks read the water boxes for either system: hidden
    // for electric heat, they keep their text.
    const std::optional<float> hwe = numberIn(box("TxtHWE"));
    const std::optional<float> hdbe = numberIn(box("TxtHDBE"));
    if (ok && !CheckHeatingEnteringWaterTemp(hwe, hdbe)) {
        result = QStringLiteral("Heating mode: Entering Water Temperature Too Low");
        ok = false;
    }
    if (ok && !CheckHeatingWaterTempDiff(position(quantity_) == 0, hwe, hdbe, numberIn(box("TxtHGPMDT"))))
        result = QStringLiteral("Heating mode: Water Temperature Differrence Too High");
    return result;
}

QString FrmTerminal::checkEnteredValues(bool forSave) {
    // A rating at the standard conditions reads none of them.
    const bool entered = forSave || !ctx().state().NewDesign;
    const RequiredValue values[] = {
        {"TxtHDBE", "lblHDBE", entered},
        {"TxtHWE", "lblHWE", entered && waterHeat()},
        {"TxtHGPMDT", "LstHGPMDT", entered && waterHeat(), true},
    };
    return firstMissing(values);
}

} // namespace vanto::terminal
