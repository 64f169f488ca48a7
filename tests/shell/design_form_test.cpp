// The design-window framework on a small window of its own: a control table
// and a field-binding table are all a window needs to get the shared flow
// (tabs and check, calculate and show, Recalculate, Save and Save As New by
// the held key, loading a stored design, the design flags). The fan-coil,
// terminal and air-handler windows are built the same way.
#include "keyboard_walk.h"
#include "shell_fixture.h"

#include "common/error.h"
#include "common/numtext.h"
#include "shell/design_form.h"
#include "shell/text_convert.h"
#include "support/design_values.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace vanto::shell {
namespace {

using K = ControlKind;

// ---- the sample window: its tables ------------------------------------------

constexpr ControlSpec kControls[] = {
    {"SSTMain", K::Tabs, "", "", {0, 0, 6000, 4000}},
    {"TabModel", K::TabPage, "Model", "SSTMain", {}},
    {"TabPerformance", K::TabPage, "Performance", "SSTMain", {}},
    {"TabSubmittal", K::TabPage, "Submittal", "SSTMain", {}},
    {"FraModel", K::GroupBox, "Unit", "TabModel", {120, 120, 5500, 2000}},
    {"TxtModel", K::TextBox, "", "FraModel", {1440, 300, 1800, 285}, look::Locked},
    {"TxtQty", K::TextBox, "", "FraModel", {1440, 720, 900, 285}, look::Numeric | look::SelectAll},
    {"TxtUnitTag", K::TextBox, "", "FraModel", {1440, 1140, 1500, 285}, look::SelectAll, 10},
    {"chkElectric", K::CheckBox, "Electric", "FraModel", {3600, 300, 1500, 285}},
    {"TxtEKW", K::TextBox, "", "FraModel", {3600, 720, 900, 285}, look::Numeric},
    {"FraIn", K::GroupBox, "Heating", "TabPerformance", {120, 120, 2700, 1200}},
    {"lblHDBE", K::Label, "Entering Dry Bulb Temp ", "FraIn", {120, 0, 1200, 285}},
    {"TxtHDBE", K::TextBox, "", "FraIn", {120, 300, 1200, 285}, look::Numeric | look::SelectAll},
    {"Label3_0", K::Label, "", "FraIn", {1440, 300, 900, 285}},
    {"Frame2", K::Frame, "", "TabPerformance", {3000, 120, 2700, 1200}},
    {"TxtHSL", K::TextBox, "", "Frame2", {120, 300, 1200, 285}, look::Locked},
    {"Label3_1", K::Label, "", "Frame2", {1440, 300, 900, 285}},
    {"TxtCFM", K::TextBox, "", "Frame2", {120, 720, 1200, 285}, look::Locked},
    {"Label3_2", K::Label, "", "Frame2", {1440, 720, 900, 285}},
    {"CmdRefresh", K::Button, "Recalculate", "TabPerformance", {120, 2400, 1455, 375}},
    {"CmdSave", K::Button, "Save", "TabPerformance", {1680, 2400, 1455, 375}, look::Hidden},
    {"CmdSaveasNew", K::Button, "Save As New", "TabPerformance", {3240, 2400, 1455, 375}},
    {"lblPicture", K::Label, "picture", "TabSubmittal", {120, 120, 3000, 285}},
};

enum When { Always, Electric };

constexpr FieldBinding kBindings[] = {
    {"TxtUnitTag", fd::Tag, FieldKind::Text, bind::In},
    {"TxtModel", fd::Model, FieldKind::Text, bind::In},
    {"TxtQty", fd::QTY, FieldKind::Number, bind::In},
    {"TxtEKW", fd::EKW, FieldKind::Number, bind::In, Electric},
    {"TxtHDBE", fd::HDBE, FieldKind::Number, bind::In | bind::Show, Always, Display::Fmt, "Label3_0",
     UnitCaption::UnitTemp},
    {"TxtHSL", fd::HSL, FieldKind::Number, bind::Out | bind::Show, Always, Display::Fmt, "Label3_1",
     UnitCaption::UnitCapacity},
    {"TxtCFM", fd::CFM, FieldKind::Number, bind::Out | bind::Show, Always, Display::WholeInEnglish, "Label3_2",
     UnitCaption::UnitAirFlow},
};

constexpr const char* kResultFrames[] = {"Frame2"};

DesignForm::Layout sampleLayout() {
    DesignForm::Layout layout{.form = {"FrmSample", "Sample Unit", 6000, 4000, kControls},
                              .bindings = kBindings,
                              .table = ProjectTable::FileData,
                              .resultFrames = kResultFrames,
                              .calculationBox = {QStringLiteral("Design Calculation"), platform::Icon::None, {}}};
    return layout;
}

// ---- the sample window: its rules ---------------------------------------------

class FrmSample : public DesignForm {
public:
    explicit FrmSample(ShellContext& ctx) : DesignForm(ctx, sampleLayout()) {
        for (const char* box : {"TxtQty", "TxtHDBE"})
            connect(text(box), &QLineEdit::textChanged, this, [this] { ClearOutput(false); });
    }

    QLineEdit* text(const char* name) const { return controls().text(name); }
    QPushButton* button(const char* name) const { return controls().button(name); }

    QString CheckModelInput() override {
        return text("TxtModel")->text().isEmpty() ? QStringLiteral("Unit model not selected") : QString();
    }
    void LoadModel(const std::string& model) override {
        if (model == "BROKEN") raiseTypeMismatch("LoadModel");
        text("TxtModel")->setText(qs(model));
        text("TxtUnitTag")->setText(qs(record()[fd::Tag]));
    }
    // As the fan coil's: a design whose values cannot be fixed stops its save.
    void SaveProjectStandardValues() override {
        if (record()[fd::Tag] == "UNFIT") raiseTypeMismatch("SaveProjectStandardValues");
        ++standardValuesFixed;
    }

    // A stand-in for the engine: heating is twice the entering air, the air
    // flow 400; entering air 999 fails as the engine does, 888 gives a
    // result that cannot be shown.
    void calculate() override {
        ++calculations;
        DesignValues& v = record();
        if (v[fd::HDBE] == "999") throw Error(kRoutineError, "Design Calculations", "ERROR :Overflow");
        v[fd::HSL] = v[fd::HDBE] == "888" ? "1e999" : formatNumber(2 * textToNumber(v[fd::HDBE]));
        v[fd::CFM] = "400.4";
    }
    // As the fan coil's: the entered air once the design is rated at its own
    // conditions; quantity 13 stands for a value the window refuses.
    QString checkEnteredValues(bool forSave) override {
        if (text("TxtQty")->text() == "13") return refuseAt(text("TxtQty"), QStringLiteral("Quantity is unlucky"));
        const RequiredValue values[] = {{"TxtHDBE", "lblHDBE", forSave || !ctx().state().NewDesign}};
        return firstMissing(values);
    }

    int calculations = 0;
    int standardValuesFixed = 0;

protected:
    bool holds(int when) const override {
        return when == Always || (when == Electric && controls().check("chkElectric")->isChecked());
    }
    void restoreStandardChoices() override { ++standardChoicesRestored; }
    void showSubmittal() override { ++submittalsShown; }

public:
    int standardChoicesRestored = 0;
    int submittalsShown = 0;

    // As a quantity list switching the box to another quantity does.
    void showQuantity(const char* box) { showSwitchedQuantity(box); }
};

class DesignFormTest : public ShellTest {
protected:
    DesignFormTest() {
        messages.setMode(testing::ScriptedMessages::Mode::Strict);
        ctx.designWindows().registerWindow(Family::FanCoil, [this](ShellContext& c) {
            window = new FrmSample(c);
            return window.data();
        });
        newProject();
        fireRefresh();
    }

    // New Design: a fresh window on the Model tab.
    FrmSample* newDesign() {
        job()->CmdDesign_Click();
        return window;
    }
    QString shown(const char* name) const { return window->text(name)->text(); }

    QPointer<FrmSample> window;
};

TEST_F(DesignFormTest, IsBuiltFromItsTables) {
    FrmSample* w = newDesign();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "FrmSample");
    EXPECT_EQ(w->windowTitle(), "Sample Unit");
    EXPECT_EQ(w->size(), QSize(twips(6000), twips(4000)));
    auto* tabs = w->controls().tabs("SSTMain");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "Submittal");
    EXPECT_EQ(w->currentTab(), DesignForm::kModelTab);
    QLineEdit* qty = w->text("TxtQty");
    EXPECT_EQ(qty->parentWidget()->objectName(), "FraModel");
    EXPECT_EQ(qty->geometry(), QRect(twips(1440), twips(720), twips(900), twips(285)));
    EXPECT_TRUE(w->text("TxtModel")->isReadOnly());
    EXPECT_TRUE(w->button("CmdSave")->isHidden());
    EXPECT_EQ(qty->font().pointSizeF(), 10);  // the opening sequence's font size

    // Key filters and the length limit come from the table.
    QTest::keyClicks(qty, "-1a2.5");
    EXPECT_EQ(qty->text(), "12.5");
    QTest::keyClicks(w->text("TxtUnitTag"), "ABCDEFGHIJKL");
    EXPECT_EQ(shown("TxtUnitTag"), "ABCDEFGHIJ");
    // The tab order is the table's.
    EXPECT_EQ(qty->nextInFocusChain(), w->text("TxtUnitTag"));
    // New Design is off while the window is open.
    EXPECT_FALSE(job()->CmdDesign()->isEnabled());

    // A table that names a container it does not list is refused.
    const ControlSpec orphan[] = {{"TxtA", K::TextBox, "", "FraNowhere", {}}};
    QWidget form;
    EXPECT_THROW(buildForm(&form, {"F", "F", 100, 100, orphan}), Error);
}

TEST_F(DesignFormTest, LeavingTheModelTabChecksThenRatesANewDesign) {
    FrmSample* w = newDesign();
    messages.expect("Error in Calculation", "Unit model not selected");
    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->currentTab(), DesignForm::kModelTab);
    EXPECT_EQ(w->calculations, 0);

    w->text("TxtModel")->setText("SMP08");
    w->text("TxtHDBE")->setText("70");
    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(shown("TxtHSL"), "140.0");
    EXPECT_EQ(shown("TxtCFM"), "400");
    EXPECT_EQ(shown("TxtHDBE"), "70.0");
    EXPECT_TRUE(w->button("CmdSaveasNew")->isEnabled());
    EXPECT_FALSE(w->needsRecalc());

    // A new design rates on every switch from Model, straight on to the
    // Submittal tab too; from there to the Performance tab nothing is rated.
    w->selectTab(DesignForm::kModelTab);
    w->selectTab(DesignForm::kSubmittalTab);
    EXPECT_EQ(w->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_EQ(w->calculations, 2);
    EXPECT_EQ(w->submittalsShown, 1);
    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->calculations, 2);
    w->selectTab(DesignForm::kModelTab);
    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->calculations, 3);
}

TEST_F(DesignFormTest, EditsEmptyTheResultsAndRecalculateRatesAgain) {
    FrmSample* w = newDesign();
    w->text("TxtModel")->setText("SMP08");
    w->text("TxtHDBE")->setText("70");
    w->selectTab(DesignForm::kPerformanceTab);
    w->CmdRefresh_Click();  // nothing changed: nothing to rate
    EXPECT_EQ(w->calculations, 1);

    ctx.state().NewDesign = false;  // a design rated at its own conditions
    w->text("TxtHDBE")->setText("75");
    EXPECT_TRUE(w->needsRecalc());
    EXPECT_EQ(shown("TxtHSL"), "");
    EXPECT_EQ(shown("TxtCFM"), "");
    EXPECT_FALSE(w->button("CmdSaveasNew")->isEnabled());
    w->CmdRefresh_Click();
    EXPECT_EQ(w->calculations, 2);
    EXPECT_EQ(shown("TxtHSL"), "150.0");
    EXPECT_TRUE(w->button("CmdSaveasNew")->isEnabled());
    w->CmdRefresh_Click();  // the design still counts as changed until it is saved
    EXPECT_EQ(w->calculations, 3);

    // Back to the standard conditions: the window's choices go with them,
    // and with the results the Save buttons until the next rating.
    w->ClearOutput(true);
    EXPECT_TRUE(ctx.state().NewDesign);
    EXPECT_EQ(w->standardChoicesRestored, 1);
    EXPECT_FALSE(w->button("CmdSaveasNew")->isEnabled());
    w->CmdRefresh_Click();
    EXPECT_TRUE(w->button("CmdSaveasNew")->isEnabled());

    // A failed calculation says so and leaves the window usable.
    w->text("TxtHDBE")->setText("999");
    messages.expect("Design Calculation", "ERROR :Overflow");
    w->CmdRefresh_Click();
    EXPECT_FALSE(w->isCalculating());
    EXPECT_EQ(shown("TxtHSL"), "");
    w->text("TxtHDBE")->setText("50");
    w->CmdRefresh_Click();
    EXPECT_EQ(shown("TxtHSL"), "100.0");

    // Units: the captions of the binding table follow the job.
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(w->controls().label("Label3_0")->text(), QString::fromUtf8("(\u00B0C)"));
    EXPECT_EQ(w->controls().label("Label3_2")->text(), "(L/Sec)");
}

// The keyboard: the window opens in its first stop (not the locked model
// box); Tab passes over what is read-only, also a box locked later; from a
// tab's last stop it moves on to the next tab as a click would (a refused
// input stays, the focus where it was); Shift+Tab from the first stop goes
// to the tab bar; a tab without stops leaves the focus on the tab bar.
TEST_F(DesignFormTest, TheKeyboardGoesThroughTheStopsOfTheCurrentTab) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    FrmSample* w = newDesign();
    EXPECT_EQ(testing::walk(3), (QStringList{"TxtQty", "TxtUnitTag", "chkElectric", "TxtEKW"}));
    w->text("TxtEKW")->setReadOnly(true);
    EXPECT_EQ(testing::walk(1, true), (QStringList{"TxtEKW", "chkElectric"}));
    messages.expect("Error in Calculation", "Unit model not selected");
    testing::pressTab();
    EXPECT_EQ(w->currentTab(), DesignForm::kModelTab);
    EXPECT_EQ(testing::focusName(), "chkElectric");

    w->text("TxtModel")->setText("SMP08");
    testing::pressTab();
    EXPECT_EQ(w->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(testing::walk(2), (QStringList{"TxtHDBE", "CmdRefresh", "CmdSaveasNew"}));
    EXPECT_EQ(testing::walk(3, true), (QStringList{"CmdSaveasNew", "CmdRefresh", "TxtHDBE", "tab bar"}));
    EXPECT_EQ(w->currentTab(), DesignForm::kPerformanceTab);
    w->button("CmdSaveasNew")->setFocus();
    testing::pressTab();
    EXPECT_EQ(w->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_EQ(testing::focusName(), "tab bar");
    testing::pressTab();  // nothing to fill: the focus stays on the tab bar
    EXPECT_EQ(w->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_EQ(testing::focusName(), "tab bar");
}

// A box shows the record's value of a quantity switched to only while the
// record holds the window's design in the job's units.
TEST_F(DesignFormTest, ASwitchedQuantityShowsOnlyTheDesignsOwnValue) {
    FrmSample* w = newDesign();
    ctx.state().designValues.assign(kFileDataColumns, "");
    ctx.state().designValues[fd::HDBE] = "55";  // left by another window
    w->text("TxtHDBE")->setText("61");
    w->showQuantity("TxtHDBE");
    EXPECT_EQ(shown("TxtHDBE"), "");

    w->text("TxtModel")->setText("SMP08");
    w->text("TxtHDBE")->setText("70");
    w->selectTab(DesignForm::kPerformanceTab);
    w->text("TxtHDBE")->setText("72");
    w->showQuantity("TxtHDBE");
    EXPECT_EQ(shown("TxtHDBE"), "70.0");  // the rated value
    job()->selectUnits(indexOf(UnitSystem::Metric));
    w->showQuantity("TxtHDBE");
    EXPECT_EQ(shown("TxtHDBE"), "");  // rated in the other units
}

TEST_F(DesignFormTest, SaveAsNewThenSaveKeepToTheDesignTheWindowHolds) {
    FrmSample* w = newDesign();
    w->text("TxtModel")->setText("SMP08");
    w->text("TxtUnitTag")->setText("S-1");
    w->text("TxtQty")->setText("2");
    w->controls().check("chkElectric")->setChecked(true);
    w->text("TxtEKW")->setText("5");
    w->text("TxtHDBE")->setText("70");
    w->selectTab(DesignForm::kPerformanceTab);

    w->CmdSaveasNew_Click();
    const qint64 key = w->designKey();
    ASSERT_NE(key, 0);
    EXPECT_EQ(w->standardValuesFixed, 1);
    EXPECT_FALSE(w->button("CmdSave")->isHidden());
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_FALSE(job()->FmProduct()->isEnabled());
    DesignValues stored = ctx.store().readDesign(ProjectTable::FileData, key);
    EXPECT_EQ(stored[fd::Tag], "S-1");
    EXPECT_EQ(stored[fd::QTY], "2");
    EXPECT_EQ(stored[fd::EKW], "5");
    EXPECT_EQ(stored[fd::HSL], "140");
    EXPECT_EQ(stored[fd::CFM], "400.4");  // the rating's result, not the box's rounding of it

    // Another design becomes the list's current row: Save still changes
    // the window's own.
    const qint64 other = addDesign("OTHER");
    fireRefresh();
    job()->setCurrentDesignRow(1);
    w->text("TxtUnitTag")->setText("S-1b");
    w->controls().check("chkElectric")->setChecked(false);
    w->CmdSave_Click();
    EXPECT_EQ(w->designKey(), key);
    stored = ctx.store().readDesign(ProjectTable::FileData, key);
    EXPECT_EQ(stored[fd::Tag], "S-1b");
    EXPECT_EQ(stored[fd::EKW], "");  // no longer electric: the column is empty
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, other)[fd::Tag], "OTHER");
    EXPECT_EQ(w->standardValuesFixed, 1);

    // The design is gone from the project: Save says so.
    ctx.store().DeleteDesignfromDB(key, ProjectTable::FileData);
    messages.expect("Error in Saving to Database");
    w->CmdSave_Click();

    // Standard values that cannot be fixed stop Save As New before a row is added.
    w->text("TxtUnitTag")->setText("UNFIT");
    messages.expect("Error in Saving to Database", "Type mismatch");
    w->CmdSaveasNew_Click();
    EXPECT_EQ(ctx.store().rowCount(ProjectTable::FileData), 1);
    EXPECT_EQ(w->designKey(), key);
}

// A rating that fails shows no results and cannot be stored, whichever
// gesture rated and however it failed; the next rating that succeeds
// enables saving again.
struct FailureCase {
    const char* name;
    const char* enteredAir;       // what the stand-in engine cannot rate
    const char* title;            // the box that says so
    const char* text;             // nullptr: any
    bool byTab;                   // rated by leaving the Model tab, else by Recalculate
};

class FailedRating : public DesignFormTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedRating, IsNeverShownNorSaved) {
    const FailureCase& c = GetParam();
    ctx.state().designValues = testing::designWith(
        {{fd::Tag, "S-1"}, {fd::Model, "SMP08"}, {fd::HDBE, "70"}, {fd::HSL, "140"}, {fd::CFM, "400"}});
    const qint64 key = ctx.store().SaveDataDBFromInput(true);
    main->Refresh_DataGrid();
    job()->DGFileData_DblClick();
    FrmSample* w = window;
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->resultsCurrent());
    if (c.byTab) w->selectTab(DesignForm::kModelTab);
    else w->selectTab(DesignForm::kPerformanceTab);
    w->text("TxtHDBE")->setText(QString::fromLatin1(c.enteredAir));
    messages.expect(QString::fromLatin1(c.title), QString::fromLatin1(c.text));
    if (c.byTab) w->selectTab(DesignForm::kPerformanceTab);
    else w->CmdRefresh_Click();
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(shown("TxtHSL"), "");
    EXPECT_EQ(shown("TxtCFM"), "");
    EXPECT_FALSE(w->resultsCurrent());
    EXPECT_FALSE(w->button("CmdSave")->isEnabled());
    EXPECT_FALSE(w->button("CmdSaveasNew")->isEnabled());
    EXPECT_TRUE(w->needsRecalc());  // still to be rated: Recalculate tries again

    // The commands themselves refuse too: the stored design stays as it was.
    for (void (DesignForm::*save)() : {&DesignForm::CmdSave_Click, &DesignForm::CmdSaveasNew_Click}) {
        messages.expect("Error in Saving to Database",
                        "The design has not been rated: press Recalculate before saving.");
        (w->*save)();
    }
    EXPECT_EQ(ctx.store().rowCount(ProjectTable::FileData), 1);
    const DesignValues stored = ctx.store().readDesign(ProjectTable::FileData, key);
    EXPECT_EQ(stored[fd::HDBE], "70");
    EXPECT_EQ(stored[fd::HSL], "140");

    w->selectTab(DesignForm::kPerformanceTab);
    w->text("TxtHDBE")->setText("72");
    w->CmdRefresh_Click();
    EXPECT_EQ(shown("TxtHSL"), "144.0");
    EXPECT_TRUE(w->button("CmdSave")->isEnabled());
    w->CmdSave_Click();
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, key)[fd::HSL], "144");
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, FailedRating,
    ::testing::Values(
        FailureCase{"EngineByRecalculate", "999", "Design Calculation", "ERROR :Overflow", false},
        FailureCase{"EngineByTab", "999", "Design Calculation", "ERROR :Overflow", true},
        FailureCase{"ResultNotShownByRecalculate", "888", "Wrong Data", nullptr, false},
        FailureCase{"ResultNotShownByTab", "888", "Wrong Data", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty value the rating needs is named, with the focus in its box, and
// nothing is rated or stored; a new design rated at the standard
// conditions needs none.
TEST_F(DesignFormTest, AnEmptyValueIsRefusedWithTheFocusInItsBox) {
    FrmSample* w = newDesign();
    w->text("TxtModel")->setText("SMP08");
    w->selectTab(DesignForm::kPerformanceTab);  // standard conditions: the empty box is not read
    EXPECT_EQ(w->calculations, 1);
    ctx.state().NewDesign = false;
    w->CmdSaveasNew_Click();
    const qint64 key = w->designKey();

    w->text("TxtHDBE")->setText(" ");
    messages.expect("Error in Calculation", "Entering Dry Bulb Temp is not entered");
    w->CmdRefresh_Click();
    EXPECT_EQ(w->focusWidget(), w->text("TxtHDBE"));
    w->selectTab(DesignForm::kModelTab);
    messages.expect("Error in Calculation", "Entering Dry Bulb Temp is not entered");
    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->currentTab(), DesignForm::kPerformanceTab);
    w->text("TxtHDBE")->setText(".");
    messages.expect("Error in Calculation", "Entering Dry Bulb Temp has to be a number");
    w->CmdRefresh_Click();
    EXPECT_EQ(w->calculations, 1);

    // A value the window refuses: its box gets the focus, on its own tab.
    w->text("TxtHDBE")->setText("70");
    w->text("TxtQty")->setText("13");
    messages.expect("Error in Calculation", "Quantity is unlucky");
    w->CmdRefresh_Click();
    EXPECT_EQ(w->currentTab(), DesignForm::kModelTab);
    EXPECT_EQ(w->focusWidget(), w->text("TxtQty"));
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, key)[fd::QTY], "0");
}

TEST_F(DesignFormTest, AStoredDesignOpensAsStoredAndRatesOnlyAfterAChange) {
    ctx.state().designValues =
        testing::designWith({{fd::Tag, "S-9"}, {fd::Model, "SMP10"}, {fd::HDBE, "68"}, {fd::HSL, "136"}});
    const qint64 key = ctx.store().SaveDataDBFromInput(true);
    addDesign("BROKEN-ROW");
    main->Refresh_DataGrid();

    job()->DGFileData_DblClick();
    FrmSample* w = window;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->designKey(), key);
    EXPECT_EQ(shown("TxtModel"), "SMP10");
    EXPECT_EQ(shown("TxtUnitTag"), "S-9");
    EXPECT_EQ(shown("TxtHDBE"), "68.0");
    EXPECT_EQ(shown("TxtHSL"), "136.0");
    EXPECT_FALSE(w->isLoading());
    EXPECT_FALSE(w->needsRecalc());  // loading is no edit
    EXPECT_FALSE(w->button("CmdSave")->isHidden());
    EXPECT_TRUE(ctx.state().EditDesign);

    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->calculations, 0);  // the stored results stay
    w->selectTab(DesignForm::kModelTab);
    w->text("TxtHDBE")->setText("72");
    w->selectTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(shown("TxtHSL"), "144.0");
}

TEST_F(DesignFormTest, ADesignThatCannotBeLoadedClosesItsWindow) {
    ctx.state().designValues = testing::designWith({{fd::Model, "BROKEN"}});
    ctx.store().SaveDataDBFromInput(true);
    main->Refresh_DataGrid();

    messages.expect("Error in Data Grid", "Type mismatch");
    job()->DGFileData_DblClick();
    settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(ctx.designWindows().anyLoaded());
    EXPECT_TRUE(job()->CmdDesign()->isEnabled());
}

} // namespace
} // namespace vanto::shell
