// The design-window base class: the flow every design window shares, on
// tables. A window declares its controls (a FormSpec) and its field bindings
// (FieldBinding rows) and supplies its checks and rules; the base class
// builds the window and runs:
//
// - the opening sequence (Form_Load): placement and font, the window's
//   preparations, the Model tab, the flags, and for a stored design
//   (EditDesign) the held key, LoadModel and LoadPerformance under bLoading,
//   with Save shown and no rating asked for until the user changes it (the
//   stored rating is the design's); a stored design that shows no result (a
//   work file may hold its inputs alone) has no rating: it is rated as a
//   changed design is, and until then nothing is saved and no sheet shown;
//   a stored design holding a value the window does not take
//   (storedValueRefusal) opens so too, its results emptied, the refusal
//   shown in "Error in Calculation" with the focus in the box it names;
// - the tabs: leaving the Model tab runs CheckModelInput; a message sends the
//   window back to Model with the "Error in Calculation" box (and the focus
//   in the box the check named there, as Recalculate and the saves put it in
//   the box the check named on any tab); a complete
//   input on the way to Performance or straight on to Submittal enables
//   saving and, for a new design or after an input changed, calculates, so
//   the data sheet is there and the Performance tab shows what was rated;
//   the Submittal tab is shown through the window's hook;
// - ExecuteDesign: the model gate, then InitializeInputs, calculate and
//   LoadPerformance under bCalculating, failures in the window's calculation
//   box; a rating that fails (or whose values could not all be moved, or
//   that solved a value the window refuses: ratingRefusal) leaves the
//   results empty and the design still to be rated, a new design at the
//   standard conditions (NewDesign) still at them; a value of the record
//   the window does not take (storedValueRefusal) is refused before it is
//   rated;
// - a new design's first rating refused (by a check or by the rating): its
//   boxes show the standard conditions the rating was to use
//   (showStandardConditions), so that a box the user then types into
//   changes that box alone and the next rating reads the others as shown;
// - the number boxes (numberBoxes): every gesture that checks holds each
//   box the design reads to the one rule of a number box first, naming the
//   box that breaks it, before CheckModelInput or any other check reads a
//   number;
// - the entered values a rating reads: after a complete CheckModelInput, an
//   altitude the coils are not rated at (Layout::altitude), then an empty
//   condition box or a value the window refuses (checkEnteredValues), is
//   named in "Error in Calculation" with the focus on its box, and nothing
//   is rated or stored;
// - Recalculate: the checks, then a calculation when an input changed or
//   the design has no rating yet;
// - ClearOutput: results emptied and the design marked changed (nothing
//   while loading or calculating); with bSetDefault the design returns to
//   the standard rating conditions (NewDesign) and the window's choices to
//   theirs;
// - the results follow the inputs, not the keys pressed: a gesture that
//   leaves every input as it was rated (a value typed back, an undo, a
//   dialog cancelled, a box ticked and unticked) brings back the results
//   shown before, and the saves as they were, without a rating; the
//   controls a window names as no input of the rating (a tag) do not
//   count, a box counts by its text or the number it stands for;
// - Save and Save As New are enabled only while the results shown are the
//   rating of the inputs shown: a successful rating, the opening of a
//   stored design or its inputs back as rated enables them, every
//   effective ClearOutput and every failed rating disables them, so
//   neither a failed rating nor inputs changed since the rating are ever
//   stored; an input a check refuses empties the results too (a stored
//   design may have been stored with values the checks now refuse), for
//   good, whichever gesture refused it: every refusal leaves the window
//   alike, results emptied, the saves disabled and no data sheet to show;
// - the data sheet's button checks the inputs as a rating does before a
//   rated design's sheet is built (acceptsInputsForDataSheet);
// - Save, by the held key (the design the window was opened on or last
//   added), and Save As New, which first lets the window fix the project
//   standard values, adds a row and holds its key; both check the input as
//   a rating does, mark the project unsaved, lock family and units and
//   refresh the design list, failures in "Error in Saving to Database";
// - a switch of the job's units (SetUnitsForForm): the values the user
//   entered are converted into the new units, so nothing typed is lost and
//   every number stands under the caption of its unit; the results are
//   emptied;
// - numbers: a box shows a number the program put there (a stored design's,
//   a rating's, a conversion's) in its decimals, held unrounded behind it,
//   and one the user typed as typed; a rating and a save read the numbers
//   the boxes stand for (shell/held_values.h);
// - closing: the window's own unload steps; the registry turns New Design
//   back on, and releasing the window sets NewDesign and clears EditDesign.
// - the keyboard: the window opens with the focus in the first control of
//   its Model tab; Tab and Shift+Tab go through the stops of the current tab
//   in table order (control_table.h). Tab from the last stop of a tab moves
//   on to the next tab, as a click on it does (leaving the Model tab checks
//   and rates), and puts the focus into its first stop; Shift+Tab from the
//   first stop goes to the tab bar and never changes the tab.
//
// Every handler runs through the command boundary. The flags bLoading and
// bCalculating are set by guards, so a failure never leaves them set.
//
// Fan-coil and terminal windows keep their design in the project's
// DesignValues; the air-handler window overrides record() with its own row.
// Tabs are 0 "Model", 1 "Performance", 2 "Submittal".
#pragma once

#include "common/fluid_against_air.h"
#include "common/project_state.h"
#include "common/project_tables.h"
#include "common/unit_system.h"
#include "platform/command.h"
#include "shell/control_table.h"
#include "shell/design_window.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vanto::shell {

class JobSession;

class DesignForm : public DesignWindow {
    Q_OBJECT
public:
    static constexpr int kModelTab = 0;
    static constexpr int kPerformanceTab = 1;
    static constexpr int kSubmittalTab = 2;

    // The window's tables (with static storage: they are kept by reference)
    // and the names the shared flow uses.
    struct Layout {
        FormSpec form;
        std::span<const FieldBinding> bindings;
        ProjectTable table = ProjectTable::FileData;  // where its designs are stored
        std::span<const char* const> resultFrames;    // containers ClearOutput empties
        std::span<const char* const> resultBoxes = {};  // and results outside them it empties too
        // The box of a failed calculation: "Design Calculation" (no icon) for
        // the fan coil, "Wrong Data" for the terminal.
        platform::CommandBox calculationBox;
        // Whether the calculation on leaving the Model tab clears
        // bNeedsRecalc (the terminal's does not).
        bool tabCalculationClearsRecalc = true;
        // Whether the way to the Performance tab checks the entered values
        // of a stored design not changed since it opened, which needs no
        // rating (the fan coil's does).
        bool tabChecksStoredDesign = false;
        // Whether leaving the Performance tab checks its values as
        // Recalculate does (CheckModelInput, then checkEnteredValues): the
        // user stays where a value that cannot be rated is corrected.
        bool checksLeavingPerformance = false;
        // The box of the site altitude and the label that names it (none:
        // the window has no altitude). Every gesture that rates or stores
        // the design refuses an altitude the coils are not rated at
        // (common/altitude_range.h), naming the box, before the window's own
        // entered values are checked.
        const char* altitude = nullptr;
        const char* altitudeCaption = nullptr;
        // Controls whose change leaves the results as they are (a tag, the
        // motor voltage): no input of the rating.
        std::span<const char* const> unratedInputs = {};
        // Boxes outside the result frames that show what a rating worked
        // out (the fan coil's air flow): no input, they come back with the
        // results.
        std::span<const char* const> ratedShows = {};
        const char* tabs = "SSTMain";
        const char* recalculate = "CmdRefresh";
        const char* save = "CmdSave";
        const char* saveAsNew = "CmdSaveasNew";
    };

    DesignForm(ShellContext& ctx, const Layout& layout, QWidget* parent = nullptr);
    ~DesignForm() override;

    // ---- what the shell calls --------------------------------------------
    void Form_Load() override;
    qint64 designKey() const override { return designKey_; }
    // After a switch of the job's units: the entered values converted into
    // the new units and the results emptied (ClearOutput(False)); then the
    // unit captions of the binding table for the job's units. Windows add
    // their own rules.
    void SetUnitsForForm() override;

    // ---- the operations every design window offers -------------------------
    // "" when the input may be rated, else the message to show; a message
    // about one box names it through refuseAt, and the refusal then puts
    // the focus there (on its tab).
    virtual QString CheckModelInput() = 0;
    // Rates the design; whether it was rated (false: the model gate, or a
    // failure the window's calculation box has shown).
    bool ExecuteDesign();
    // Before a data sheet of the rated design is built: its inputs checked
    // as a rating checks them (CheckModelInput, then the entered values); a
    // refusal is shown as every gesture shows it (results emptied, the saves
    // disabled, the focus in the box named) and gives false. A design
    // without current results passes: the sheet refuses it itself.
    bool acceptsInputsForDataSheet();
    // The record afresh from the In bindings (positions of the design table,
    // all else empty); failures in "Wrong Data", and the caller goes on.
    virtual void InitializeInputs();
    // The Out bindings into the record; failures as InitializeInputs.
    virtual void InitializeOutputs();
    // The Show bindings from the record; failures as InitializeInputs.
    virtual void LoadPerformance();
    // Restores the selections of a stored design from its model number.
    virtual void LoadModel(const std::string& model) = 0;
    // An input changed: the results emptied and the design marked changed
    // (nothing while loading or calculating); with bSetDefault the design
    // returns to the standard rating conditions (NewDesign) and the
    // window's choices to theirs. Where the inputs are then all as they were
    // last rated, the results of that rating come back instead, with the
    // saves as they were.
    void ClearOutput(bool bSetDefault);
    // Fan coil: fixes the project standard values from the record; run by
    // Save As New before the row is added. Others: nothing.
    virtual void SaveProjectStandardValues() {}
    // Whether the left mouse button is down.
    static bool CheckForMouse();
    // "Wrong Data" (no icon): "Make sure all values are entered." for a type
    // mismatch, the description otherwise. The box of a failed move of
    // values, and of the terminal's failed calculation.
    static const platform::CommandBox& wrongDataBox();

    // ---- commands, wired to the table's tabs and buttons ---------------------
    void SSTMain_Click(int previousTab);
    void CmdRefresh_Click();
    void CmdSave_Click();
    void CmdSaveasNew_Click();

    // ---- window state ------------------------------------------------------
    bool isLoading() const { return bLoading_; }
    bool isCalculating() const { return bCalculating_; }
    bool needsRecalc() const { return bNeedsRecalc_; }
    // How many changes have emptied the results so far (every effective
    // ClearOutput): equal counts say nothing changed in between.
    int changeCount() const { return changes_; }
    // The results shown are the rating of the inputs shown (the Save
    // buttons are enabled).
    bool resultsCurrent() const { return bResultsCurrent_; }
    const Controls& controls() const { return controls_; }
    int currentTab() const;
    // Makes a tab current as the user's click does: leaving the Model tab
    // checks and rates.
    void selectTab(int tab);
    // Makes a tab current as a step of the window's own: no check, no rating.
    void showTab(int tab);
    // The focus into the first stop of the current tab (the tab bar when it
    // has none).
    void focusFirstInput();

protected:
    // ---- the window's rules ------------------------------------------------
    // Opening: before the Model tab is made current (lists, options).
    virtual void prepareControls() {}
    // Opening: after the flags, before a stored design is loaded.
    virtual void presetControls() {}
    // Opening: the last step.
    virtual void finishOpening() {}
    // Whether a binding condition (FieldBinding::when) holds now; 0 always.
    virtual bool holds(int when) const { return when == 0; }
    // ExecuteDesign rates only when this holds (the model-number gate).
    virtual bool readyToRate() const { return true; }
    // Rates record(): the engine, through the rating service.
    virtual void calculate() = 0;
    // ClearOutput(true): the window's choices back to their first items.
    virtual void restoreStandardChoices() {}
    // A rating of the design was refused or failed: where the next rating is
    // still to take standard (default) conditions, the boxes of those
    // conditions show them in their decimals, held unrounded, as a rating
    // at them would have shown them. Nothing else changes.
    virtual void showStandardConditions() {}
    // Inputs the window keeps outside its controls (the air handler's mixed
    // air in its row, its requests for default conditions), each as a text:
    // compared as the controls are.
    virtual QStringList inputsBesideControls() { return {}; }
    // The inputs are back as rated and the rating's results with them: the
    // window's own state of that rating back too.
    virtual void ratingRestored() {}
    // After a complete check on the way from Model to Performance or
    // Submittal, whether or not it calculated.
    virtual void afterTabCalculation() {}
    // The Submittal tab became current.
    virtual void showSubmittal() {}
    // The values of the Performance tab that the next rating reads (forSave:
    // that a save stores) after a complete CheckModelInput: "" when all may
    // be used, else the message, its box named through refuseAt (the
    // helpers below do). Run on the way from Model to Performance before a
    // rating, by Recalculate, Save and Save As New.
    virtual QString checkEnteredValues(bool forSave) {
        (void)forSave;
        return {};
    }
    // Recalculate's own checks after complete entered values: "" or the
    // message to show.
    virtual QString recalculationCheck() { return {}; }
    // After a rating, before its results are shown: "" when the window takes
    // what the rating solved, else the message of a solved value it refuses
    // as it would refuse that value entered, its box named through refuseAt.
    // The refusal then leaves the window as every refusal does (results
    // emptied, nothing to save, no data sheet, the focus in the box).
    virtual QString ratingRefusal() { return {}; }
    // The first value of the design record that the window does not take
    // (catalog/stored_values.h): "" when it takes them all, else the
    // message, its box named through refuseAt. Asked of a stored design as
    // it opens, and of the record the window wrote before every rating
    // (InitializeInputs), so that a value a work file brought (a speed or
    // a heater rating no list offers, a static pressure beyond the list's)
    // is never rated: the refusal leaves the design as every refusal does,
    // an opened one without its stored results, still to be rated.
    virtual QString storedValueRefusal() { return {}; }
    // The window closes (its own unload steps).
    virtual void Form_Unload() {}
    // The job's units switched: the numbers the user entered, from the units
    // they were entered in into the new ones. By default the controls of the
    // binding entries that name a quantity.
    virtual void convertEntries(UnitSystem from, UnitSystem to);
    // The design record: the project's DesignValues by default.
    virtual DesignValues& record();
    // The key of the stored design the window opens (EditDesign): by default
    // position 0 of the record the job window filled from the list row.
    virtual qint64 openedDesignKey();

    // ---- helpers for the rules -----------------------------------------------
    // A value a rating needs: the box (a text box or an editable list), the
    // control whose text names it (a label, or the list that says which
    // quantity the box holds), and whether it applies now.
    // positive: a quantity the rating divides by (a flow, a temperature
    // difference), which must be above 0. system: of a window with a
    // cooling and a heating coil, the coil's system ("Cooling", "Heating")
    // whose frame holds the box; none where the caption alone names it.
    struct RequiredValue {
        const char* box;
        const char* caption;
        bool applies = true;
        bool positive = false;
        const char* system = nullptr;
    };
    // A number box of the window, which every gesture that rates or
    // stores the design (a tab change, Recalculate, Save, Save As New, the
    // data sheet) holds to the one rule of a number box before any other
    // check reads it: a box that applies (its value goes into the next
    // rating or save) and holds a text holds a number, within its range,
    // else the gesture is refused naming the box ("Quantity has to be a
    // number", "Quantity has to be at most 9999999"); an empty box is the
    // window's checks' to name. A number is never taken as 0 nor as its
    // leading digits, and a size beyond any range is refused as out of
    // range, never met as an arithmetic failure.
    enum class NumberRange {
        Largest,        // any number within kLargestBoxNumber, of either sign (common/numtext.h)
        AboveFreezing,  // up to kLargestBoxNumber; the window's fluid check names the freezing point below
        Altitude,       // the altitudes rated (common/altitude_range.h)
        EnteringAir,    // the entering air rated (common/entering_air_range.h)
        Window,         // a range of the window's own checks (an air flow, a static pressure, a
                        // concentration, a heating fluid's temperature: its freezing point and the
                        // hottest its properties are known at), which read the number as boxValue
                        // gives it
    };
    struct NumberBox {
        const char* box;
        const char* caption;  // as RequiredValue: the control whose text names it
        bool applies = true;
        NumberRange range = NumberRange::Largest;
        const char* system = nullptr;
    };
    // The window's number boxes, in the order their refusals take (by
    // default none).
    virtual std::vector<NumberBox> numberBoxes() const { return {}; }
    // The first applying number box whose text breaks the rule: its
    // refusal, the box named through refuseAt; "" when every one holds.
    QString numberBoxRefusal();

    // The first applying box that holds no number: "<caption> is not
    // entered" when it is empty, "<caption> has to be a number" otherwise,
    // "<caption> has to be greater than 0" for a positive quantity of 0 or
    // less; "" when each holds a number it may hold. A box of a coil's
    // system is named as its frame names it: "<caption> for Cooling System
    // is not entered".
    QString firstMissing(std::span<const RequiredValue> values);
    // The first applying box of entering air (a dry or wet bulb) whose
    // number lies outside the range the ratings take
    // (common/entering_air_range.h): "<caption> has to be at most 150.0 °F:
    // …", the box named as firstMissing names it and the limit in the job's
    // units; "" when each rates (a box that holds no number is firstMissing's).
    QString firstEnteringAirRefused(std::span<const RequiredValue> airBoxes);
    // The message of a check, with the box the user has to correct: the
    // refusal makes the box's tab current and puts the focus in it.
    QString refuseAt(QWidget* box, const QString& message);
    // A fluid typed below its freezing point (common/fluid_freezing.h) into
    // a temperature box: the refusal naming the box by its caption (the
    // label `caption`), the fluid, its concentration and the lowest
    // temperature in the job's units, with the box; "" when the box holds no
    // number (firstMissing names it) or the fluid does not freeze there. A
    // heating fluid typed above the highest temperature its properties are
    // known at (common/fluid_temperature_range.h) is refused the same way.
    QString refuseFrozenFluid(const char* box, const char* caption, std::string_view fluidCode,
                              double concentrationPct, std::string_view system);
    // The same for the fluid chosen in a fluid list (water, ethylene glycol,
    // propylene glycol) at the concentration in its percent box.
    QString refuseFrozenListedFluid(const char* box, const char* caption, const char* fluidList,
                                    const char* percentBox, std::string_view system);
    // A fluid on the wrong side of its coil's air (common/fluid_against_air.h):
    // the number in the fluid's temperature box `box` (its caption the label
    // `caption`) against the dry bulb in `airBox` (label `airCaption`), the
    // coil's system named by its duty; the refusal naming both boxes by their
    // captions, with the fluid's box; "" when either box holds no number
    // (firstMissing names it) or the fluid cools (heats) the air.
    QString refuseFluidAgainstAir(CoilDuty duty, const char* box, const char* caption, const char* airBox,
                                  const char* airCaption, std::string_view fluidCode);
    // The same against a dry bulb worked out (a mix), in the job's units.
    QString refuseFluidAgainstAir(CoilDuty duty, const char* box, const char* caption, double airDryBulb,
                                  const char* airCaption, std::string_view fluidCode);
    // The same for the fluid chosen in a fluid list, against the air in
    // airBox or, where given, the dry bulb worked out.
    QString refuseListedFluidAgainstAir(CoilDuty duty, const char* box, const char* caption, const char* airBox,
                                        const char* airCaption, const char* fluidList,
                                        std::optional<double> airDryBulb = std::nullopt);
    ShellContext& ctx() const { return ctx_; }
    // The open job; raises when none is open.
    JobSession& job() const;
    const FieldBinder& binder() const { return *binder_; }
    // The units the window's entered values are in.
    UnitSystem valueUnits() const { return valueUnits_; }
    // When the job's units differ from the window's: convertEntries into the
    // job's units, and true; else false. The changes of the converted
    // controls do not reach ClearOutput.
    bool convertEntriesToJobUnits();
    FieldBinder::Condition conditions() const;
    void selectNextTab();
    // The "Altitude" box, when it is empty, shows the altitude a rating
    // reads there: 0, in the box's decimals. A refused first rating shows
    // it with the other standard conditions.
    void showStandardAltitude();
    // Whether the record holds this window's design in the job's units: its
    // last successful rating, its last save, or the stored design it was
    // opened on (a failed rating leaves none).
    bool recordHoldsDesign() const;
    // Whether a stored design just opened shows a rating of its own: by
    // default, whether it shows a result (showsResults).
    virtual bool showsRating() const { return showsResults(); }
    // Whether a result box (of the result frames, or one of the result
    // boxes) shows a value, but for the boxes named in `except`.
    bool showsResults(std::initializer_list<const char*> except = {}) const;
    // Every box that shows a result: the text boxes of the result frames
    // (a list's own edit box aside), then the result boxes.
    std::vector<QLineEdit*> resultLineEdits() const;
    // A quantity list switched the box beside it to its other quantity: the
    // box shows the design's value of the quantity now chosen (the box's Show
    // bindings) in the box's decimals, held unrounded (an entered fluid flow
    // whole), or nothing while the record holds no value of this design.
    void showSwitchedQuantity(const char* box);
    // Whether the record's value at a position is one the user typed: a
    // value the last move of inputs wrote (InitializeInputs) from what the
    // user typed and no rating changed since, or, for a stored design not
    // rated since it opened, a value of the quantities its inputs hold (a
    // fluid flow only when its given-quantity code says the user typed it).
    // What LoadPerformance passes to the binder: a typed fluid flow shows
    // whole.
    FieldBinder::Entered enteredValues();
    // Runs a step of moving values (InitializeInputs, InitializeOutputs,
    // LoadPerformance): a failure shows "Wrong Data" ("Make sure all values
    // are entered." for a type mismatch) and the caller goes on.
    bool moveValues(const std::function<void()>& step);

    void closeEvent(QCloseEvent* event) override;

private:
    QString checkedModelInput();
    // The name of a required value's box in a message: its caption, and
    // the coil's system when it has one.
    QString captionOf(const RequiredValue& value) const;
    // The user leaves a tab: "" when its values may stand, else the message
    // of one that cannot, its box named through refuseAt; the window then
    // stays on the tab with the message in "Error in Calculation" and the
    // focus in the box (Layout::checksLeavingPerformance).
    QString checkLeavingTab(int tab);
    // The altitude (Layout::altitude), then checkEnteredValues: "" when both
    // accept the values, else the message, its box named through refuseAt.
    QString enteredValuesRefusal(bool forSave);
    // enteredValuesRefusal: true when it accepts them, else false once its
    // refusal is shown (refuseEnteredValue).
    bool enteredValuesAccepted(bool forSave);
    QString checked(const std::function<QString()>& check);
    void refuseInput(const QString& message);
    // A check's message, with the results a refused input cannot have
    // emptied (refuseEnteredValue).
    void refuseChecked(const QString& message);
    // writtenInputs_ from the record and the In bindings that hold now.
    void rememberInputs();
    // The check's message in "Error in Calculation", then the focus in the
    // box the check named, if any.
    void refuseEnteredValue(const QString& message);
    // Whether the design may be stored: its results are current and its
    // input passes the checks of a rating; a refusal is shown.
    bool checkBeforeSave();
    void setResultsCurrent(bool current);
    // The results shown emptied, the design to be rated.
    void emptyResults();
    // One input as the window shows it: its control's name, its text (a
    // list's entry, a tick as "1") and, for a number box, the number it
    // stands for.
    struct ShownInput {
        QString name;
        QString text;
        std::optional<std::string> number;
        bool operator==(const ShownInput& other) const;
    };
    // Every input as shown now, in table order, with the job's units and the
    // window's inputs beside its controls.
    std::vector<ShownInput> shownInputs();
    // Whether a box is no input: a result, or one the window names.
    bool noInput(const QString& name, const QWidget* control) const;
    // The results just rated (or opened) kept with the inputs they came
    // from (and the request for standard conditions, NewDesign), until the
    // inputs are rated again.
    void rememberRating();
    // Whether a rating is kept and the inputs are all as it rated them.
    bool inputsAsRated();
    // The kept rating back: its results, its record and the saves.
    void restoreRating();
    // A refusal of the inputs rated: their results can come back no more.
    void forgetRefusedRating();
    // Tab (next) or Shift+Tab pressed in a control of the chain or on the
    // tab bar.
    void moveFocus(QWidget* from, bool next);

    ShellContext& ctx_;
    Layout layout_;
    Controls controls_;
    std::unique_ptr<FieldBinder> binder_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveAsNew_ = nullptr;
    int shownTab_ = 0;
    UnitSystem valueUnits_ = UnitSystem::English;
    qint64 designKey_ = 0;
    bool bLoading_ = false;
    bool bCalculating_ = false;
    bool bConverting_ = false;  // a unit switch converts the entered values
    bool bTabWithoutChecks_ = false;  // showTab: the tab change is the window's own step
    bool bNeedsRecalc_ = false;
    bool bResultsCurrent_ = false;
    int failedMoves_ = 0;             // moves of values that failed, counted
    int changes_ = 0;                 // effective ClearOutputs, counted
    QPointer<QWidget> refusedBox_;    // the box the last check named
    std::optional<UnitSystem> recordUnits_;  // the units of the design the record holds
    // A value the last InitializeInputs wrote, and whether its box held
    // what the user typed.
    struct WrittenInput {
        std::size_t position;
        std::string text;
        bool typed;
    };
    // Whether a stored design's value at a position is one the user typed
    // (a fluid flow by its given-quantity code).
    bool storedAsTyped(std::size_t position);
    // The values the last InitializeInputs wrote; none while the record is
    // a stored design as it was opened.
    std::optional<std::vector<WrittenInput>> writtenInputs_;
    // The last rating shown with its inputs, to come back with them.
    struct KeptRating {
        std::vector<ShownInput> inputs;
        std::vector<std::pair<QLineEdit*, BoxState>> inputBoxes;  // what each stood for
        std::vector<std::pair<QLineEdit*, BoxState>> results;
        DesignValues record;
        std::optional<UnitSystem> recordUnits;
        std::optional<std::vector<WrittenInput>> writtenInputs;
        bool newDesign = false;
        bool needsRecalc = false;
    };
    std::optional<KeptRating> rated_;
    bool bRestoring_ = false;  // the kept rating is being put back
};

} // namespace vanto::shell
