// FrmAirHandler: the design window of the belt-driven air handler, on the
// shared design-window flow (shell/design_form.h). Unlike the fan-coil and
// terminal windows it edits one MAFieldData row of its own (mAHrs) for its
// whole life: a pending new row for a new design (0 in its number columns),
// the stored row of a reopened design, the copy after Save As New. Its text
// boxes txtMACTL(0..34) are bound to the row's columns by their Tags
// (text_box_binding.h); the air-handler calculation rates the row in place.
//
// The window is split by tab and command:
// - frm_air_handler_tables.cpp: the controls, the Tags, the unit captions;
// - frm_air_handler.cpp: opening, the text boxes' change handling (twin
//   boxes of air flow and static pressure), units, the input checks that
//   every gesture which rates or stores runs, the Unit Tag's length, closing;
// - performance.cpp: the row to and from the window, the calculation and
//   the display of its results;
// - reopen.cpp: a stored design back into the window (LoadModel);
// - model_tab.{h,cpp}, model_options.cpp: the Model tab's lists, options
//   and model number; catalog_documents.{h,cpp}: the Submittal tab's
//   documents and series picture;
// - mixed_air_dialog.{h,cpp}, air_handler_data_sheet.{h,cpp}: the mixed-air
//   dialog and the data sheet, wired to their buttons.
//
// Its own rules beside the shared flow:
// - a new design's first calculation rates at the default entering
//   conditions (bCDefault, bHDefault, bEDefault) and shows them; one that
//   is refused leaves them for the next and shows them in the boxes, and a
//   condition the user types meanwhile is rated as typed, with the defaults
//   the other boxes of its coil show;
// - a reopened design keeps its stored entering conditions: its first
//   recalculation rates what it shows;
// - Save updates the row the window holds (the design it was opened on, or
//   the copy its last Save As New stored), never the list's current row;
// - a coil's fluid flow and its temperature difference meet one lowest flow
//   (fluid_flow_limit.h): a flow typed below it is refused before a rating,
//   a difference whose solved flow lies below it once rated, alike;
// - while the mixing box computes the coils' entering air, its boxes show
//   the mix at once, and a mix the coil cannot take is refused before a
//   rating, naming "Edit Mixed Air"; ticking or unticking it changes the
//   entering air alone (unticked, the boxes hold the air they held before
//   the tick), never the coils' fluids, differences or flows.
#pragma once

#include "airhandler/fluid_flow_limit.h"
#include "airhandler/mixed_air.h"
#include "airhandler/mixed_air_dialog.h"
#include "airhandler_engine/ma_tech_data.h"
#include "rating/rating_service.h"
#include "shell/design_form.h"
#include "shell/held_values.h"
#include "shell/unit_labels.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QCheckBox;
class QLineEdit;

namespace vanto::shell {
class ListSelection;
}

namespace vanto::airhandler {

class ModelTab;

class FrmAirHandler : public shell::DesignForm {
    Q_OBJECT
public:
    FrmAirHandler(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent = nullptr);
    ~FrmAirHandler() override;

    static constexpr int kBoxCount = 35;
    // The characters a Unit Tag holds.
    static constexpr int kTagLength = 10;
    // The Tags of txtMACTL(0..34).
    static std::span<const char* const> tags();

    // The conditions of the unit captions.
    enum When { Always, HeatingFluid, CoolingDiffGiven, CoolingFlowGiven, HeatingDiffGiven, HeatingFlowGiven };

    // ---- public variables ------------------------------------------------------
    // One-shot requests: the next calculation rates at the default cooling,
    // heating or electric-heat entering conditions; a calculation that
    // succeeds clears each flag it used, and a condition the user types
    // into a coil's box clears that coil's (what is typed is rated).
    bool bCDefault = false;
    bool bHDefault = false;
    bool bEDefault = false;
    // The mixing-box option is ticked: the entering-air boxes are computed.
    bool bMixingAir = false;
    // The row's mixing columns have their starting values.
    bool bMASet = false;
    // What the user typed into the mixed-air dialog at its last OK.
    MixedAirTyped mixedAirTyped;

    // The design record: one MAFieldData row, 53 texts in column order, ""
    // a Null.
    DesignValues& mAHrs() { return row_; }
    const DesignValues& mAHrs() const { return row_; }
    // A column of the record, or of a copy of it, by name (letter case does
    // not count).
    std::string& column(std::string_view name) { return columnIn(row_, name); }
    static std::string& columnIn(DesignValues& row, std::string_view name);

    // A unit caption as the window shows it: the job's units, the SI
    // prefixes spelt as SI spells them ("(kW)", "(kPa)").
    QString unitCaption(shell::UnitCaption kind) const;

    // ---- controls --------------------------------------------------------------
    QLineEdit* txtMACTL(int index) const;
    QCheckBox* optsys(int index) const;
    ModelTab& modelTab() { return *modelTab_; }
    shell::ShellContext& shellContext() const { return ctx(); }
    // The MATechData row of a model key (series and size), nothing when the
    // database has none.
    std::optional<MATechDataRow> techDataRow(const std::string& key) const;

    // ---- the design-window operations --------------------------------------------
    // A switch of the job's units: the entered values, the static-pressure
    // and air-flow ranges and the mixing temperatures the design uses in the
    // new units, the results emptied, the unit captions for them; the Model
    // tab becomes current.
    void SetUnitsForForm() override;
    QString CheckModelInput() override;
    void InitializeInputs() override;
    void InitializeOutputs() override;
    void LoadPerformance() override;
    void LoadModel(const std::string& model) override;
    // The entering-air boxes are read-only while the mixing box computes them.
    void SetMixingAirPerf();
    // While the mixing box computes the entering air: the boxes of the air
    // entering the coils show the mix of the row's airs, as a rating mixes
    // them at the altitude the window shows (the summer wet bulb only at an
    // altitude the coils are rated at), at once whenever the airs, the
    // altitude, the units or what heats change (the mixed-air dialog closed,
    // a box ticked); the winter dry bulb while the unit heats. A box that
    // shows its mix already keeps what it holds; one whose airs mix into
    // nothing (a value the mixing box refuses) is emptied.
    void showMixedAir();
    // The mixing box ticked: the entering air its boxes show, kept (what
    // the user typed or a rating or a stored design showed). Unticked: that
    // air back in them, in the job's units; a box with none kept (a stored
    // design opened with its mixing box) keeps the last mix it showed. No
    // other box changes either way.
    void keepEnteringAir();
    void giveBackEnteringAir();
    // The refusal of a summer mix of these airs (mixed at the altitude the
    // window shows) that fogs, in the words of the window (fromWindow) or of
    // the mixed-air dialog; "" when it does not.
    std::string mixedAirFog(SummerAirs airs, bool fromWindow);

    // Change of txtMACTL(index): stale results, the twin copy, the altitude
    // emptied with a new model number.
    void txtMACTL_Change(int index);
    // The user typed into txtMACTL(index): an entering condition typed
    // takes its coil off the default conditions, so the next rating reads
    // the coil's boxes (an empty one is named) and never replaces the
    // typed value.
    void conditionTyped(int index);

protected:
    void prepareControls() override;
    void presetControls() override;
    void finishOpening() override;
    bool holds(int when) const override;
    void calculate() override;
    void restoreStandardChoices() override;
    // The coils whose next rating takes the default conditions (bCDefault,
    // bHDefault, bEDefault): their boxes show them, but for an entering air
    // the mixing box computes and a flow the list gives.
    void showStandardConditions() override;
    // The entering conditions a rating reads (a coil's boxes unless its
    // default conditions replace them, the entering air unless the mixing
    // box computes it): each entered, then plausible: the mixing box's
    // values it can take, a cooling air whose wet bulb is not above its dry
    // bulb, no fluid below its freezing point, a fluid flow of more than 0
    // that carries the air flow, a wet bulb more than 6 F above the cooling
    // fluid (with the mixing box, the airs it mixes: named with the button
    // that opens the dialog). Every gesture that rates or stores runs them.
    QString checkEnteredValues(bool forSave) override;
    // The boxes whose numbers the next rating or save reads; of the air flow
    // and static pressure the box on the tab the user acts on.
    std::vector<NumberBox> numberBoxes() const override;
    // A fluid flow the rating solved from a given temperature difference
    // below the lowest the window takes: refused as that flow typed would
    // be, naming the difference's box.
    QString ratingRefusal() override;
    // The row's values against what the window offers
    // (catalog/stored_values.h): the unit's air-flow range and heater
    // ratings as its technical data give them; a coil at its default
    // conditions is not judged.
    QString storedValueRefusal() override;
    void showSubmittal() override;
    // The motor box shows "0" for a design without a motor size: that is no
    // rating of a stored design.
    bool showsRating() const override { return showsResults({"txtMACTL_31"}); }
    // The mixing temperatures of the row, which the mixed-air dialog edits,
    // and the default conditions asked for (bCDefault, bHDefault, bEDefault).
    QStringList inputsBesideControls() override;
    void convertEntries(UnitSystem from, UnitSystem to) override;
    DesignValues& record() override { return row_; }
    qint64 openedDesignKey() override;

private:
    void LstCGPMDT_Click();
    void LstHGPMDT_Click();
    void setFlowCaptions(bool heating);
    // The box beside a quantity list (performance.cpp): the record's value
    // of the quantity the list gives, as LoadPerformance shows it, or nothing
    // while the record holds no value of this design.
    void showGivenQuantity(bool heating);
    void showStaticPressureRange();
    // The first mixing value of the row (the dialog's boxes the design uses:
    // the winter ones while the unit heats) that the mixing box cannot take,
    // as a work file may bring it: its refusal, naming the box and the
    // button that opens the dialog; "" when none, or without a mixing box.
    QString refusedMixingValue();
    // The cooling coil's entering air, when its wet bulb lies above its dry
    // bulb: the message, naming the wet-bulb box, or with the mixing box the
    // return or fresh air and the button that opens the mixed-air dialog;
    // with the mixing box also a mix that fogs or that no air can be (drier
    // than dry air), naming that button.
    QString impossibleCoolingAir();
    // The summer mix of the row's airs at the altitude the window shows;
    // nothing at an altitude the coils are not rated at (the window refuses
    // that altitude, naming its box).
    std::optional<rating::RatingService::SummerMix> summerMixShown(const SummerAirs& airs);
    // The row's summer airs (the share of fresh air, the return and the
    // fresh air), not yet mixed.
    SummerAirs summerAirsOfRow();
    // A refusal that names a box, kept between the rating and the window's
    // look at it.
    struct BoxRefusal {
        int box;
        QString message;
    };
    // The first coil (cooling, then heating) whose temperature difference is
    // given and whose flow, as the row holds it rated, lies below the lowest
    // the window takes for the row's air flow: the difference's box and the
    // refusal, with the largest difference the coil takes (the row rated
    // again at the lowest flow).
    std::optional<BoxRefusal> solvedFlowRefusal();
    // The temperature difference of a coil (heating or cooling) at a fluid
    // flow in the job's units: the row as rated, rated again with that flow
    // given; nothing when that rating fails.
    std::optional<double> differenceAtFlow(bool heating, double flow);
    // The box a refusal of a Model-tab value (air flow, static pressure)
    // names: its twin on the Performance tab when the user acted there.
    QLineEdit* namedBox(int modelBox) const;
    // An entering fluid temperature (of the cooling coil, of the hot-water
    // coil) typed below the freezing point of its fluid, or the hot-water
    // coil's above where its properties are known, its box named; ""
    // otherwise.
    QString fluidFreezingCheck(bool cooling, bool heating);
    // A coil's fluid (cooling, heating: the coils the check reads) on the
    // wrong side of its air, with the mixing box the mix the rating takes:
    // the refusal naming the fluid's box, "" otherwise.
    QString fluidAgainstAirCheck(bool cooling, bool heating);
    // An edit of the Unit Tag: a tag shorter than its length calms the hint
    // (an edit cut to the length emphasised it).
    void unitTagEdited();
    void showTagHint(bool refused);
    // The words a coil's flow refusals name it by: its system and its
    // quantity list's texts.
    FlowNames flowNames(bool heating) const;
    bool heatingFluid() const;
    bool electricHeat() const;
    bool coolingFlowGiven() const;
    bool heatingFlowGiven() const;
    // The given-quantity code of a coil's list (C_G_D, H_G_D).
    std::string givenCode(bool heating) const;
    bool metric() const;

    rating::RatingService& rating_;
    std::unique_ptr<ModelTab> modelTab_;
    DesignValues row_;
    shell::ListSelection* coolingGiven_ = nullptr;  // LstCGPMDT
    shell::ListSelection* heatingGiven_ = nullptr;  // LstHGPMDT
    bool mirroring_ = false;  // a twin box is being given its twin's text
    bool coolingFlowShown_ = false;  // box 9 shows the cooling flow, not the difference
    bool heatingFlowShown_ = false;  // box 12 likewise for heating
    // The last rating used a coil's default conditions: the quantity beside
    // its list was computed, not typed.
    bool coolingAtDefaults_ = false;
    bool heatingAtDefaults_ = false;
    int gestureTab_ = 0;  // the tab the user acts on (the one shown before a tab change)
    // What the last rating solved that the window refuses (ratingRefusal).
    std::optional<BoxRefusal> solvedFlowRefused_;
    // The entering air of boxes 6, 7 and 10 before the mixing box was ticked.
    std::array<std::optional<shell::BoxEntry>, 3> airBeforeMixing_;
};

// The window's tables.
shell::DesignForm::Layout airHandlerLayout();

} // namespace vanto::airhandler
