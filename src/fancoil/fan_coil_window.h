// FrmFanCoil: the fan-coil design window. On the Model tab the user picks
// series, model, size, pipe configuration, coil arrangement, pipe entry,
// filter, high-static motor, cooling and heating systems with their fluids,
// and the motor and heater voltages and heater kW; every dependent list
// follows and the model number is built from the choices. Leaving the Model
// tab checks the input and rates the design (a stored design opened from
// the list keeps its stored rating until it is changed); the Performance tab
// shows the conditions and results; the Submittal tab shows the series
// picture, the design's data sheet and the series' catalog documents.
//
// The window is a DesignForm: its controls and field bindings are tables
// (fan_coil_tables.cpp), and the shared flow (tabs, check, calculate and
// show, Recalculate, Save and Save As New, the design flags) is the base
// class's. This class adds the window's own rules, one file per part:
//   fan_coil_window.cpp   wiring, opening and closing, units, the
//                         static-pressure check
//   model_tab.cpp         the Model tab's selection handlers
//   system_options.cpp    the system options, CheckInitProperty, the fixed,
//                         static-pressure and heater kW lists
//   model_number.cpp      BuildModelNumber and LoadModel
//   standard_values.cpp   the project standard values
//   performance.cpp       values between controls and the design record,
//                         quantity lists, unit captions
//   condition_boxes.cpp   the condition boxes of a system chosen later
//   validation.cpp        CheckModelInput and its plausibility checks
//   submittal.cpp         the Submittal tab: series picture, data sheet,
//                         catalog documents
//
// Controls carry their given names as object names; control arrays are
// "Name_0", "Name_1", ... (OptSysCool_0 "Fluid", Label3_7, FraTab_1).
#pragma once

#include "platform/report/data_sheet_window.h"
#include "rating/rating_service.h"
#include "shell/design_form.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QFocusEvent;
class QLineEdit;

namespace vanto::shell {
class ListSelection;
class OptionGroup;
} // namespace vanto::shell

namespace vanto::fancoil {

// The window's tables.
shell::DesignForm::Layout fanCoilLayout();

class FrmFanCoil : public shell::DesignForm, public rating::RatedWindow {
public:
    FrmFanCoil(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent = nullptr);
    ~FrmFanCoil() override;

    // ---- the design-window operations ------------------------------------------
    // The unit switch of the job window: the conditions the user entered and
    // the static pressure are converted into the new units, the results,
    // which are in the other unit system, are emptied; the static-pressure
    // list is offered in the new units; the captions follow and the Model
    // tab becomes current.
    void SetUnitsForForm() override;
    void LoadProjectStandardValues() override;
    void SaveProjectStandardValues() override;
    QString CheckModelInput() override;
    void InitializeInputs() override;
    void InitializeOutputs() override;
    void LoadPerformance() override;
    // Restores a stored design's selections from its model number and the
    // record. A value the lists cannot hold (a model or unit size the lists
    // do not offer, a size that is not a number, a system or fluid code the
    // window does not know, a voltage the list does not offer) raises; the
    // project standard values are then as they were.
    void LoadModel(const std::string& model) override;

    void PopulateComboBox();
    void DisablePropertyFrame();
    void CheckInitProperty();
    void PropertySelectControls(bool active);
    void PopulateComboModel();

    // The calculation reads the cooling quantity list.
    void readChoices(rating::WindowChoices& choices) const override;

    // The fan-speed letter of the chosen speed ("H", "M", "L").
    std::string SPD;

    // ---- Submittal tab (submittal.cpp) ----------------------------------------
    // "Selected Design Data": the data sheet of the design as the window
    // shows it, saved or not, with the job's fields. It replaces the sheet
    // the window showed before and stays open when the window closes.
    void CmdReport_Click();
    platform::ReportViewer* dataSheet() const { return dataSheet_.current(); }
    // The series' documents in the catalog folder: "Submittal Drawing"
    // (Submittals/<series>.pdf), "Specifications" (<family prefix>_Spec.pdf),
    // "Product Information" (<series>_Desc.pdf).
    void CmdPrnInstal_Click();
    void CmdPrnSpecs_Click();
    void CmdPrnUnitconfig_Click();

protected:
    void prepareControls() override;
    void presetControls() override;
    void finishOpening() override;
    void Form_Unload() override;
    bool holds(int when) const override;
    bool readyToRate() const override;
    // The static pressure within the list's steps (every rating and save)
    // and the entering conditions a rating at the user's conditions reads,
    // its fluids above their freezing points.
    QString checkEnteredValues(bool forSave) override;
    // The boxes whose numbers the next rating or save reads (validation.cpp).
    std::vector<NumberBox> numberBoxes() const override;
    // The design's values against what the window offers
    // (catalog/stored_values.h), at the standard conditions a new design's
    // first rating takes without them.
    QString storedValueRefusal() override;
    void calculate() override;
    void restoreStandardChoices() override;
    // A new design still at the standard conditions: its systems' condition
    // boxes show them, the speed list the first speed (High) and an empty
    // static pressure the first step, as the rating at them would.
    void showStandardConditions() override;
    void afterTabCalculation() override;
    // The inputs back as rated: the rating shown is kept again.
    void ratingRestored() override { ratingKeptAt_ = changeCount(); }
    void showSubmittal() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A quantity list's box: the quantity it holds, what it stood for in
    // each quantity (the user's text, or a number shown with its unrounded
    // value behind it), and a rating's value a switch showed in it (no
    // entry of the user's while the box still shows it). A rating's value
    // kept as the entry of the quantity a switch left (rated) stays the
    // design's only while the rating is kept (ratingKept).
    struct QuantityBox {
        explicit QuantityBox(const char* name) : box(name) {}
        const char* box;
        int shown = 0;
        std::array<std::optional<shell::BoxEntry>, 2> entered{};
        std::array<bool, 2> rated{};
        QString computed;
    };

    // Model tab handlers (model_tab.cpp).
    void CmbType_Click();
    void CmbModel_Click();
    void CmbSize_Click();
    void CmbPipe_Click();
    void CmbPipeSystem_Click();
    void CmbPipeEntry_Click();
    void CmbHighStat_Click();
    void Fluid_Click(const char* fluids, const char* percentBox, const char* percentLabel);
    void CmbMotorVolt_Click();
    void TxtModel_Change();
    // A unit choice marks the results stale, keeping the conditions the
    // boxes hold (fan_coil_window.cpp).
    void unitChoiceChanged();
    // The arrangement list and the "Right and Left" entry for the chosen
    // pipe configuration and model.
    void fillPipeLists();
    // "Electric Only" hides the cooling column of the Performance tab and
    // slides the heating column into its place; false puts both back.
    void slideHeatingColumns(bool electricOnly);

    // System options (system_options.cpp).
    void OptSysCool_Click(int index);
    void OptSysHeat_Click(int index);
    void PopulateHeaterKW();

    // The condition boxes of the systems chosen (condition_boxes.cpp).
    // A system chosen for a design that holds conditions: each of its boxes
    // that holds no value of its quantity starts at the standard condition.
    void systemConditions(bool heating, int option);
    std::optional<float> standardCondition(std::string_view box, int option) const;
    // The boxes hold values of the systems chosen (a rating showed them).
    void rememberConditions();
    // The box holds no value of the quantity it had (set for another system).
    void forgetCondition(std::string_view box);
    // The user typed into a condition box: what he types is rated. A new
    // design waiting for the standard conditions leaves them for the
    // conditions its boxes hold (an empty one is named by the checks), at
    // the first speed and static-pressure step unless one is chosen; the box
    // holds a value of its system, which a system chosen again keeps.
    void conditionTyped(std::string_view box);
    // An empty static pressure takes the list's first step, as a rating at
    // the standard conditions does.
    void standardStaticPressureWhereEmpty();

    // Model number and stored designs (model_number.cpp).
    void BuildModelNumber();
    // The systems and fluids of a design record: cooling "CW" or "DX",
    // heating "HW", "STM", none for a design stored without heating and
    // heater, or electric for anything else.
    void selectCooling(const DesignValues& design);
    void selectHeating(const DesignValues& design);
    // No heating option chosen, the heating column as for none.
    void selectNoHeating();
    // A fluid list on the fluid of a code ("WTR", "EG", "PG"), the
    // concentration box given its percentage for a glycol (left empty for
    // one of 0, which is none); another code
    // changes nothing.
    void selectFluid(shell::ListSelection* fluids, const std::string& code, const char* percentBox,
                     const std::string& percent);
    void selectPipeSystemOfRows(const std::string& model, const DesignValues& design);

    // Standard values (standard_values.cpp).
    void applyStandardValues();
    void applyStandardFluid(shell::OptionGroup* system, shell::ListSelection* fluids, const std::string& code,
                            const char* percentBox, int percent);
    void lockStandardControls();
    void lockSystemFrame(const char* frame, const char* percentBox, const char* percentLabel, bool concentrationOpen);

    // Values and captions (performance.cpp).
    void LstCGPMDT_Click();
    void LstHGPMDT_Click();
    // The list beside a fluid's box chose another quantity: the box shows
    // what the user entered in it, else the rating's value while the
    // rating is kept (kept: ratingKept before the switch), else nothing.
    void switchQuantity(QuantityBox& quantityBox, int chosen, bool fluid, bool kept);
    // A quantity list's click: the switch, then the results emptied.
    void quantityListClicked(QuantityBox& quantityBox, const char* list, bool fluid);
    // Whether the last rating (or the stored design opened) is still the
    // design's: its results are shown, or nothing changed since it but
    // quantity lists switching. A list switch never makes it a result
    // older than the inputs: the other coil's box keeps what it worked out.
    bool ratingKept() const;
    // The boxes forget what was entered in them (the standard conditions).
    void forgetQuantityEntries();
    void refreshCaptions();

    // The static-pressure check when the focus leaves the list (fan_coil_window.cpp).
    bool CmbESP_Validate();
    // A mouse click that moves the focus to a command that checks the static
    // pressure itself.
    bool clickOnACheckingCommand(const QFocusEvent* event) const;
    // A static pressure beyond the list of the chosen unit, named with the
    // range the list allows (catalog::FanCoilStaticPressureRefusal); "" for
    // one between 0 and the list's last step, both included.
    QString staticPressureRefusal(double value) const;
    // The chosen unit size as a number; 0 when none is chosen.
    int unitSize() const;
    // A typed static pressure that is no number or lies beyond the steps,
    // its box named; "" otherwise.
    QString staticPressureCheck();
    // A typed entering fluid temperature below the freezing point of its
    // fluid, or a heating one above where its properties are known, its box
    // named; "" otherwise (validation.cpp).
    QString fluidFreezingCheck();
    // After the list was filled anew: the pressure the user had chosen, as
    // a step of the new list or typed; one beyond the new steps stays typed
    // and is named in a message.
    void keepStaticPressure(const QString& chosen);
    void clearStaticPressure();  // model_tab.cpp
    void selectStaticPressure(double pressure);

    // Plausibility checks (validation.cpp): the first failing one's
    // message, its box named; "" when all pass. A fluid on the wrong side of
    // its air is named as the temperature it is (fluidAgainstAirCheck).
    QString enteringConditionsCheck();
    QString fluidAgainstAirCheck(CoilDuty duty);
    bool CheckHeatingWaterTempDiff() const;
    bool CheckCoolingEnteringWaterTemp() const;
    bool CheckCoolingWaterTempDiff() const;
    bool CheckWetBulbBelowDryBulb() const;
    bool CheckSuctionTemp() const;

    // ---- small readers ---------------------------------------------------------
    QLineEdit* text(const char* name) const;
    QComboBox* list(const char* name) const;
    QWidget* widget(const char* name) const;
    void show(const char* name, bool visible) const;
    bool standardValuesSet() const;
    int pipeChoice() const;         // position in the pipe configurations, -1 none
    std::string seriesCode() const;  // of the chosen model, "" none
    int coolingOption() const;      // 0 fluid, 1 DX, -1 none
    int heatingOption() const;      // 0 fluid, 1 steam, 2 electric, -1 none

    rating::RatingService& rating_;
    platform::DataSheetSlot dataSheet_;
    shell::ListSelection* type_ = nullptr;
    shell::ListSelection* model_ = nullptr;
    shell::ListSelection* size_ = nullptr;
    shell::ListSelection* pipe_ = nullptr;
    shell::ListSelection* pipeSystem_ = nullptr;
    shell::ListSelection* pipeEntry_ = nullptr;
    shell::ListSelection* filter_ = nullptr;
    shell::ListSelection* highStatic_ = nullptr;
    shell::ListSelection* coolingFluid_ = nullptr;
    shell::ListSelection* heatingFluid_ = nullptr;
    shell::ListSelection* refrigerant_ = nullptr;
    shell::ListSelection* motorVolts_ = nullptr;
    shell::ListSelection* heaterVolts_ = nullptr;
    shell::ListSelection* heaterKw_ = nullptr;
    shell::ListSelection* speed_ = nullptr;
    shell::ListSelection* staticPressure_ = nullptr;
    shell::ListSelection* coolingQuantity_ = nullptr;
    shell::ListSelection* heatingQuantity_ = nullptr;
    shell::OptionGroup* cooling_ = nullptr;
    shell::OptionGroup* heating_ = nullptr;
    // The window holds a stored steam design: the option no new design
    // offers stays chosen for it.
    bool steamDesign_ = false;
    // What each condition box holds a value of (condition_boxes.cpp; 0: none).
    static constexpr std::size_t kConditionBoxCount = 7;
    std::array<int, kConditionBoxCount> heldConditions_{};
    // The window holds a stored design without heating: it stays without.
    bool heatlessDesign_ = false;
    // The condition boxes of a new design show the standard conditions (a
    // refused first rating put them there): a system chosen then shows its
    // own in its boxes.
    bool standardConditionsShown_ = false;
    QuantityBox coolingQuantityBox_{"TxtCGPMDTSuct"};
    QuantityBox heatingQuantityBox_{"TxtHGPMDT"};
    // The change count (DesignForm::changeCount) up to which the last
    // rating is kept: set by the rating, moved on by each list switch while
    // it is kept.
    int ratingKeptAt_ = -1;
};

} // namespace vanto::fancoil
