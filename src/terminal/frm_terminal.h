// FrmTerminal: the design window of single-duct and fan-powered terminal
// units, on the shared design-window flow (shell/design_form.h). The user
// picks the type, model, size and heating (hot water with its coil rows, or
// electric heat with its voltage and heater rating) on the Model tab, enters
// the air flow within the unit's range and the altitude, gets the heating
// performance on the Performance tab, saves the design and shows its data
// sheet from the Submittal tab.
//
// The window is split by tab and command:
// - frm_terminal_tables.cpp: the controls and the field bindings;
// - frm_terminal.cpp: opening, units, the calculation, closing;
// - model_tab.cpp: the selection lists and their cascade, the model string,
//   the heater ratings, the air-flow range and the enabling of the inputs;
// - model_check.cpp: the checks before a rating or a save, one set for
//   every gesture, each naming the box the focus goes to;
// - heating_quantity.cpp: the heating quantity box through a switch of its
//   list (what it stood for in each quantity);
// - design_record.cpp: the design record to and from the controls, and the
//   reopening of a stored design;
// - terminal_data_sheet.cpp: "Technical Data".
//
// Unlike the fan-coil window it applies no project standard values, checks
// the air flow against the unit's range and loads the unit's technical data
// itself before each calculation. Its own rules beside the shared flow:
// - a unit without technical data shows "(Range Undefined)", refuses every
//   air flow, and its calculation stops with the engine's missing-data
//   message: a design is never rated with another unit's data;
// - the air flow stays as entered across calculations;
// - an electric design is never checked against a water temperature, and a
//   refused input leaves no results to save;
// - numbers show with the fan-coil window's decimals, also those of a
//   reopened design, the record keeping them unrounded; a number the user
//   typed shows as typed (shell/held_values.h);
// - the standard rating conditions fill a new design's condition boxes once:
//   a change on the Model tab (unit, heater, air flow, altitude) then rates
//   the conditions the boxes hold, and a reopened design is rated at its own;
//   a condition the user types before that is rated, never replaced; a
//   first rating refused shows them, so that a box typed then changes that
//   box alone;
// - a switch of the job's unit system converts the entered conditions, air
//   flow and altitude into the new units, empties the results, reads the
//   range again in the new units, and calculates nothing.
#pragma once

#include "platform/report/data_sheet_window.h"
#include "rating/rating_service.h"
#include "shell/design_form.h"
#include "shell/held_values.h"
#include "terminal/air_flow_range.h"

#include <array>
#include <optional>
#include <string>

class QLineEdit;

namespace vanto::shell {
class ListSelection;
}

namespace vanto::terminal {

class FrmTerminal : public shell::DesignForm, public rating::RatedWindow {
    Q_OBJECT
public:
    FrmTerminal(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent = nullptr);
    ~FrmTerminal() override;

    // The conditions of the field bindings: the heating system, and which
    // quantity the heating quantity list says is entered (the flow, entry 1,
    // or the temperature difference).
    enum When { Always, Water, Electric, WaterFlowGiven, WaterDiffGiven, FlowGiven, DiffGiven };

    // ---- the design-window operations ----------------------------------------
    // Entries converted into the job's units, captions for them, results
    // emptied, the range read again; the Performance tab is made current
    // unless the Model tab is.
    void SetUnitsForForm() override;
    QString CheckModelInput() override;
    void InitializeInputs() override;
    void InitializeOutputs() override;
    void LoadPerformance() override;
    void LoadModel(const std::string& model) override;

    // ---- Model tab ---------------------------------------------------------------
    // The fixed lists: types, the heating quantity list (entry 0 chosen),
    // systems, heater voltages; nothing else chosen.
    void PopulateComboBox();
    // After every selection change: the inputs enabled once the selection is
    // complete, the unit's range read, the air flow and altitude emptied.
    void CheckInitProperty();
    // Enables or disables the heating inputs (FraTemp) and the air flow,
    // altitude and heater lists (FmProperty).
    void PropertySelectControls(bool active);
    // The chosen unit's air-flow range in the job's units, and its caption.
    void readAirFlowRange();
    const AirFlowRange& airFlowRange() const { return range_; }
    // The technical-data key of the chosen unit and heating system: model
    // code and size in five characters, then the rows in two digits, "01"
    // for electric heat.
    std::string technicalDataKey() const;

    // ---- Submittal tab -------------------------------------------------------
    // "Technical Data": the data sheet of the design as the window shows it.
    void CmdReport_Click();
    platform::ReportViewer* dataSheet() const { return dataSheet_.current(); }

    // What the calculation reads of the window: model, system and rows.
    void readChoices(rating::WindowChoices& choices) const override;

protected:
    void prepareControls() override;
    void presetControls() override;
    void finishOpening() override;
    bool holds(int when) const override;
    bool readyToRate() const override;
    // The heating conditions a rating at the user's conditions reads (and a
    // save stores): none empty, hot water that can heat the air and does
    // not freeze.
    QString checkEnteredValues(bool forSave) override;
    // The boxes whose numbers the next rating or save reads (model_check.cpp).
    std::vector<NumberBox> numberBoxes() const override;
    // The design's values against what the window offers
    // (catalog/stored_values.h): its rows, air flow within the unit's range,
    // heater, quantity and the heating quantity.
    QString storedValueRefusal() override;
    void calculate() override;
    void restoreStandardChoices() override;
    // A new design still at the standard conditions: its heating boxes show
    // them (the entering air of its series, the water and its drop).
    void showStandardConditions() override;
    void Form_Unload() override;
    // A click on the window's background centres it in the main window.
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Selection handlers.
    void CmbType_Click();
    void CmbModel_Click();
    void CmbSize_Click();
    void CmbRows_Click();
    void CmbSystem_Click();
    void LstHGPMDT_Click();
    // A change of the unit, its air flow or altitude: the design marked
    // changed. The standard rating conditions fill a design's condition boxes
    // once, while none holds a value; after that the next rating reads the
    // conditions the boxes hold.
    void markChanged() { ClearOutput(!conditionsEntered()); }
    // Whether a box of the heating conditions the rating reads holds a value.
    bool conditionsEntered() const;
    void BuildModelNumber();
    void PopulateHeaterKW();
    void showHeatingSystem();
    void wireHandlers();

    // The lists' current texts and positions.
    QString chosen(const shell::ListSelection* list) const;
    int position(const shell::ListSelection* list) const;
    bool selectionComplete() const;
    // The checks themselves, their refusal named with its box (model_check.cpp).
    QString unitCheck();
    QString heatingCheck(bool forSave);
    // Hot water typed below its freezing point or above where its
    // properties are known, its box named; "" otherwise.
    QString fluidFreezingCheck();
    bool waterHeat() const { return position(system_) == 0; }
    bool flowGiven() const { return position(quantity_) == 1; }
    QLineEdit* box(const char* name) const;

    rating::RatingService& rating_;
    AirFlowRange range_;
    platform::DataSheetSlot dataSheet_;
    shell::ListSelection* type_ = nullptr;
    shell::ListSelection* model_ = nullptr;
    shell::ListSelection* size_ = nullptr;
    shell::ListSelection* rows_ = nullptr;
    shell::ListSelection* system_ = nullptr;
    shell::ListSelection* voltage_ = nullptr;
    shell::ListSelection* heaterKw_ = nullptr;
    shell::ListSelection* quantity_ = nullptr;  // LstHGPMDT
    int quantityShown_ = 0;                     // the quantity TxtHGPMDT shows

    // ---- the heating quantity box (heating_quantity.cpp) ----------------------
    // The box leaves one quantity (1 the flow) for the other.
    void switchHeatingQuantity(int from, int to);
    // What the box stood for in each quantity (0 the difference, 1 the
    // flow) while it shows the other.
    std::array<std::optional<shell::BoxEntry>, 2> quantityEntries_;
};

// The window's tables.
shell::DesignForm::Layout terminalLayout();

} // namespace vanto::terminal
