// The Model tab of the air-handler window: the selection lists and their
// cascade (type, series, size, pipe configuration, coil arrangement, pipe
// entry, filter), the model number, the fluids, the options (heating fluid,
// supplemental electric heat, mixing box, face and bypass damper), the
// voltages and heater kilowatts, and the Submittal tab's documents and
// series picture.
//
// A choice refills or clears the lists below it, lets the options follow
// the type and size, rebuilds the model number in the locked model box and
// marks the results stale. An option switches its frames and captions on
// the Performance tab and asks for the default rating conditions of the next
// calculation through the window's flags. The sizes and coil arrangements,
// the air-flow range and the heater kilowatts come from the technical data
// (qry_ModelSize, MATechData, Ewatts) of the open project's database; the
// fixed lists from the catalog.
//
// Code sets a list's selection as a user's choice would: a new selection
// (none included) runs the list's handler at once, the same selection runs
// nothing; an option's step runs on every change of its tick, whoever makes
// it. The cascade relies on it. A failure inside a step (the technical data
// cannot be read) ends the whole user action, nested steps included, with
// one box titled "Error Reading Data"; what the window calls raises to it.
//
// The window owns one ModelTab and calls it where its life needs the tab:
// when it opens, when it restores a stored design, when the Submittal tab
// becomes current. The tab reaches the window's controls, flags and design
// record through the window's public members.
#pragma once

#include <QVariant>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QString;

namespace vanto::shell {
class ListSelection;
}

namespace vanto::techdata {
class SqlAirHandlerSelection;
}

namespace vanto::airhandler {

class FrmAirHandler;

class ModelTab {
public:
    explicit ModelTab(FrmAirHandler& window);
    ~ModelTab();
    ModelTab(const ModelTab&) = delete;
    ModelTab& operator=(const ModelTab&) = delete;

    // Opening: the fixed lists filled (PopulateComboBox); the options
    // unticked and, with the fluid lists, disabled; the heater lists
    // disabled beside the motor voltage; the heating inputs hidden.
    void prepare();

    // Selects an entry of a Model-tab list (-1: none) as the window's code
    // does: a new selection runs the list's selection handler once, the
    // selection the list already has runs nothing.
    void select(QComboBox* list, int index);
    // Runs a list's selection handler directly, whether or not its
    // selection changed.
    void runHandler(QComboBox* list);
    // Ticks or unticks option optsys(index); its step runs when the state
    // changes.
    void setOption(int index, bool checked);
    // The coil code (characters 6-10 of a model number) of the catalogue row
    // an entry of CmbPipeSystem carries as its item data, within the chosen
    // series and size; "" when the row is not theirs. Failures are raised as
    // error 3000, source "GETCMODEL".
    std::string GetCModel(const QVariant& id) const;
    // The coil code of the chosen arrangement; "" while none is chosen.
    std::string chosenCoilCode() const;

    // The Submittal tab became current: the series picture.
    void showSubmittal();
    // The air-flow range of the chosen size in the job's units under both
    // air-flow boxes (nothing while no size is chosen).
    void showAirFlowRange();

    // ---- operations of the tab -------------------------------------------------
    // The fixed lists: types, pipes, voltages, fluids and filters, the motor
    // voltage "115/1" and the filter "2in Flat" chosen. (The window fills
    // its flow-or-difference lists itself.)
    void PopulateComboBox();
    // The options after a type, series or size choice: the option frame
    // enabled once a series is chosen and every option unticked, the heating
    // fluid forced on a 4-pipe model number, electric heat only where the
    // type and size offer it.
    void CheckInitProperty();
    // Enables or disables the option frame's controls and unticks the options
    // (electric heat, damper, mixing, heating fluid, each one that was ticked
    // running its step); enabling chooses the cooling fluid "Water".
    void DisablePropertyFrame(bool bEnable);
    // Shows or hides the heating inputs; the entering dry bulb and the frame
    // itself show while the heating fluid or electric heat is ticked.
    void SetHeatingInVisible(bool bVisible);
    // Empties what depends on the unit size: air flow, static pressure,
    // range captions, heater selections, and, unless the default conditions
    // are asked for, sets the fluid temperature differences to 10 F.
    void ResetSizeDependentInputs();
    // The model number from the choices into the model box (not while the
    // window restores a stored design).
    void BuildModelNumber();

private:
    // Runs a handler: nested in another step it raises what fails to that
    // step; as the outermost step it shows the failure and ends there.
    void runStep(const std::function<void()>& body);
    techdata::SqlAirHandlerSelection technicalData(const char* source) const;

    // Selection cascade (model_tab.cpp).
    void CmbType_Click();
    void CmbModel_Click();
    void CmbSize_Click();
    void CmbPipe_Click();
    void CmbPipeSystem_Click();
    void CmbPipeEntry_Click();
    void showHeatingRows(const std::string& coilCode);

    // Options and electric heat (model_options.cpp).
    void optsys_Click(int index);
    void mixingOptionChanged(bool ticked);
    // The winter mixing columns of a set mixing box follow the heating
    // options: the starting 70 F once the unit heats (unless set, and
    // always when the box was just ticked), 0 while it does not.
    void winterMixingFollowsHeating(bool boxTicked);
    void fluidChanged(const char* fluids, const char* percentBox, const char* percentLabel);
    void EnableElectricFrame(bool flag);
    void PopulateHeaterKW();

    // ---- small helpers --------------------------------------------------------
    QComboBox* list(const char* name) const;
    QString textOf(const char* list) const;  // the chosen entry, "" none
    bool chosen(const char* list) const;
    std::string seriesCode() const;          // the first three characters of the series entry
    bool ticked(int option) const;
    void show(const char* name, bool visible) const;
    void enable(const char* name, bool enabled) const;
    void setCaption(const char* name, const QString& caption) const;

    FrmAirHandler& window_;
    int depth_ = 0;  // steps running, nested ones included
};

// The list selection that runs a list's handler (the ListSelection made on it).
shell::ListSelection* selectionOf(QComboBox* list);

} // namespace vanto::airhandler
