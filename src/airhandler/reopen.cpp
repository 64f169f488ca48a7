// A stored air-handler design back into the window: the Model tab's
// selections from the model number, through the same lists and handlers as
// the user's choices and in an order in which each handler finds the lists
// it needs filled; then the fluids, options and voltages from the row; then
// every text box from the row. Runs while the window is loading, so the
// handlers neither rebuild the model number nor clear results.
#include "airhandler/frm_air_handler.h"

#include "airhandler/model_tab.h"
#include "airhandler/text_box_binding.h"
#include "catalog/air_handler_catalog.h"
#include "catalog/air_handler_selection.h"
#include "common/error.h"
#include "common/numtext.h"
#include "shell/same_number.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace vanto::airhandler {

using shell::qs;
using shell::ss;

namespace {

// The first entry of a list that matches; -1 when none does.
int findEntry(const QComboBox* list, const std::function<bool(int)>& matches) {
    for (int i = 0; i < list->count(); ++i)
        if (matches(i)) return i;
    return -1;
}

int fluidIndex(const std::string& code) {
    if (code == "WTR") return 0;
    if (code == "EG") return 1;
    if (code == "PG") return 2;
    return -1;
}

bool isNonZero(const std::string& value) { return !value.empty() && textToNumber(value) != 0; }

} // namespace

void FrmAirHandler::LoadModel(const std::string& model) {
    const shell::Controls& c = controls();
    ModelTab& tab = *modelTab_;
    const QString number = qs(model);
    const auto selectMatching = [&](const char* name, const std::function<bool(const QString&)>& matches) {
        QComboBox* list = c.list(name);
        const int index = findEntry(list, [&](int i) { return matches(list->itemText(i)); });
        if (index >= 0) tab.select(list, index);
        return list;
    };

    // The model number (its change empties the altitude, which the row
    // gives back at the end).
    txtMACTL(27)->setText(number);

    // Type: the first whose series begins with the number's first character.
    selectMatching("CmbType", [&](const QString& entry) {
        for (const catalog::AirHandlerType& type : catalog::kAirHandlerTypes)
            if (entry == qs(type.caption)) return !number.isEmpty() && qs(type.series).front() == number.front();
        return false;
    });
    tab.runHandler(selectMatching("CmbModel", [&](const QString& e) { return e == number.left(3); }));
    tab.runHandler(selectMatching("CmbSize", [&](const QString& e) { return e == number.mid(3, 2); }));

    // Pipe configuration: the pipe count is character 7.
    if (number.size() < 7 || !number.at(6).isDigit()) raiseTypeMismatch("LoadModel");
    const int pipes = number.at(6).digitValue();
    tab.runHandler(selectMatching("CmbPipe", [&](const QString& e) {
        return !e.isEmpty() && e.front().isDigit() && e.front().digitValue() == pipes;
    }));

    // Coil arrangement: the entry whose catalogue row has the coil code,
    // when the stored rows are its own; other rows are no arrangement of the
    // list, which the window then names (catalog/stored_values.h).
    QComboBox* arrangements = c.list("CmbPipeSystem");
    const std::string coilCode = ss(number.mid(5, 5));
    const int arrangement =
        findEntry(arrangements, [&](int i) { return tab.GetCModel(arrangements->itemData(i)) == coilCode; });
    const bool heats = !column("HFluid").empty();
    const bool rowsOwn = shell::sameNumber(column("CRow"), catalog::CoolingRowsOf(coilCode)) &&
                         (!heats || shell::sameNumber(column("HRow"), catalog::HeatingRowsOf(coilCode, true)));
    if (arrangement >= 0 && rowsOwn) tab.select(arrangements, arrangement);

    selectMatching("CmbPipeEntry", [&](const QString& e) { return !e.isEmpty() && e.front() == number.mid(10, 1); });
    // A filter the list does not offer: none chosen (the window names it).
    QComboBox* filters = c.list("CmbFilter");
    tab.select(filters, findEntry(filters, [&](int i) { return filters->itemText(i) == qs(column("Filter")); }));
    // A fluid the list does not offer: none chosen, never another one.
    tab.select(c.list("CmbCFluid"), fluidIndex(column("CFluid")));

    // Heating coil: present when the row names its fluid.
    if (const std::string heating = column("HFluid"); !heating.empty()) {
        tab.setOption(0, true);
        c.list("CmbHFluid")->setVisible(true);
        const int fluid = fluidIndex(heating);
        tab.select(c.list("CmbHFluid"), fluid);
        if (fluid >= 0) {
            if (fluid > 0) {
                txtMACTL(24)->setVisible(true);
                for (const char* label : {"Label9", "Label8", "Label3_21"}) c.label(label)->setVisible(true);
            }
        }
    }

    // The motor voltage must be one the list offers.
    QComboBox* motor = c.list("CmbMotorVolt");
    const int voltage = motor->findText(qs(column("MVolt")), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (voltage < 0)
        throw Error(kAppError, "LoadModel", "The motor voltage \"" + column("MVolt") + "\" is not in the list.");
    tab.select(motor, voltage);

    // Supplemental electric heat: present when the row names its voltage.
    if (const std::string heater = column("EVolt"); !heater.empty()) {
        tab.setOption(1, true);
        tab.runHandler(selectMatching("CmbHVolt", [&](const QString& e) { return e == qs(heater); }));
        const std::string kw = column("EKW");
        selectMatching("CmbHKW", [&](const QString& e) { return e == qs(kw); });
    }

    // Mixing box: the flags first, so the option keeps the stored columns.
    const bool mixing = isNonZero(column("RDBE")) && isNonZero(column("ODBE")) && isNonZero(column("RWBE")) &&
                        isNonZero(column("OWBE"));
    bMixingAir = mixing;
    bMASet = mixing;
    tab.setOption(2, mixing);
    // The damper as stored, where the type offers it.
    if (column("FaceBypass") == "True" && !optsys(3)->isHidden()) tab.setOption(3, true);

    RecordsetToForm(this, row_, QStringLiteral("txtMACTL"), ctx().units());
    ProjectState& state = ctx().state();
    state.NewDesign = false;
    state.EditDesign = true;
}

} // namespace vanto::airhandler
