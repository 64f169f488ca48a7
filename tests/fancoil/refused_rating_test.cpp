// What the window refuses to rate or store: a rating that failed, an empty
// entering condition, a static pressure beyond the list's steps. Each is
// named in a box, nothing is rated in its place, and the design stored
// before keeps its values.
#include "fan_coil_fixture.h"

#include "support/screenshots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};
const QString kNotRated = QStringLiteral("The design has not been rated: press Recalculate before saving.");

class RefusedRatingTest : public FanCoilTest {
public:
    // A new design rated at the standard conditions and stored with Save As
    // New; the window stays open on the Performance tab.
    void storedDesign(const std::function<void(FanCoilTest&)>& unit = {}) {
        newDesign();
        if (unit) unit(*this);
        else choose(kFourPipe);
        toTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(shown("TxtCFM").isEmpty());
        press("CmdSaveasNew");
        fireRefresh();
        stored = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
    void recalculate() { press("CmdRefresh"); }
    void removeTechData() {
        QSqlQuery remove(ctx.store().database());
        ASSERT_TRUE(remove.exec(QStringLiteral("delete from TechData where model = 'QNT08'")));
    }
    // Neither save button can be pressed, and either command, reached all
    // the same, stores nothing.
    void expectNothingStored() {
        shell::expectSavingRefused(*window, messages);
        EXPECT_EQ(rows(ProjectTable::FileData), 1);
        EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey()), stored);
    }

    DesignValues stored;
};

// ---- a failed rating ---------------------------------------------------------

struct FailureCase {
    const char* name;
    std::function<void(RefusedRatingTest&)> cause;  // on the Performance tab of the stored design
    const char* message;                            // in "Design Calculation"
};

class FailedRating : public RefusedRatingTest, public ::testing::WithParamInterface<FailureCase> {};

// After the box, the results stay empty and neither Save nor Save As New
// stores the failed inputs; the next rating that succeeds allows saving.
TEST_P(FailedRating, LeavesNoResultsAndStoresNothing) {
    storedDesign();
    GetParam().cause(*this);
    messages.expect("Design Calculation", QString::fromLatin1(GetParam().message));
    recalculate();
    for (const char* result : {"TxtCTL", "TxtCSL", "TxtCDBL", "TxtCPD", "TxtHSL", "TxtHDBL", "TxtPDSTML"})
        EXPECT_EQ(shown(result), "") << result;
    expectNothingStored();
    EXPECT_TRUE(window->needsRecalc());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedRating,
    ::testing::Values(
        FailureCase{"CoolingFlowBelowTheCoilsMinimum",
                    [](RefusedRatingTest& t) {
                        t.choose("LstCGPMDT", "Water Flow Rate");
                        t.type("TxtCGPMDTSuct", "0.01");
                    },
                    "ERROR :Fluid Flow Rate for Cooling System too low"},
        FailureCase{"TechnicalDataGone",
                    [](RefusedRatingTest& t) {
                        t.removeTechData();
                        t.type("TxtCDBE", "78");
                    },
                    "ERROR :Technical data does not exist for this Model"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefusedRatingTest, ANewDesignWhoseFirstRatingFailsCannotBeAdded) {
    removeTechData();
    newDesign();
    choose(kFourPipe);
    messages.expect("Design Calculation", "ERROR :Technical data does not exist for this Model");
    toTab(DesignForm::kPerformanceTab);
    EXPECT_FALSE(button("CmdSaveasNew")->isEnabled());
    messages.expect("Error in Saving to Database", kNotRated);
    window->CmdSaveasNew_Click();
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
}

// ---- an empty entering condition -----------------------------------------------

struct EmptyCase {
    const char* name;
    std::function<void(FanCoilTest&)> unit;  // on the Model tab; none: the 4-pipe water unit
    const char* list;                        // a quantity list set to "Water Flow Rate" first, or ""
    const char* box;
    const char* message;
};

enum class Gesture { Recalculate, LeavingTheModelTab };

class EmptyCondition : public RefusedRatingTest,
                       public ::testing::WithParamInterface<std::tuple<EmptyCase, Gesture>> {};

// Once a design is rated at the user's conditions, an emptied condition is
// named with the focus in its box; the design is not rated as 0.
TEST_P(EmptyCondition, IsNamedAndNothingIsRated) {
    const auto& [c, gesture] = GetParam();
    storedDesign(c.unit);
    if (*c.list) {
        choose(c.list, "Water Flow Rate");
        type(c.list == std::string("LstCGPMDT") ? "TxtCGPMDTSuct" : "TxtHGPMDT", "3");
        recalculate();
    }
    // Leaving the Performance tab with the box empty is refused itself:
    // the box is emptied from the Model tab.
    if (gesture == Gesture::LeavingTheModelTab) toTab(DesignForm::kModelTab);
    type(c.box, "");
    const DesignValues before = ctx.state().designValues;
    messages.expect("Error in Calculation", QString::fromLatin1(c.message));
    if (gesture == Gesture::Recalculate) recalculate();
    else toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), box(c.box));
    EXPECT_EQ(ctx.state().designValues, before);  // nothing rated, nothing written
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_FALSE(button("CmdSaveasNew")->isEnabled());
}

const auto kDX = [](FanCoilTest& t) {
    t.choose(kFourPipe);
    t.click("OptSysCool_1");
    t.choose("CmbRefTyp", "R-22");
};

INSTANTIATE_TEST_SUITE_P(
    Boxes, EmptyCondition,
    ::testing::Combine(
        ::testing::Values(
            EmptyCase{"CoolingFluidTemp", {}, "", "TxtCWE", "Entering Fluid Temp for Cooling System is not entered"},
            EmptyCase{"CoolingDryBulb", {}, "", "TxtCDBE", "Entering Dry Bulb Temp for Cooling System is not entered"},
            EmptyCase{"CoolingWetBulb", {}, "", "TxtCWBE", "Entering Wet Bulb Temp for Cooling System is not entered"},
            EmptyCase{"CoolingDifference", {}, "", "TxtCGPMDTSuct",
                      "Water Temp Diff for Cooling System is not entered"},
            EmptyCase{"CoolingFlow", {}, "LstCGPMDT", "TxtCGPMDTSuct",
                      "Water Flow Rate for Cooling System is not entered"},
            EmptyCase{"SuctionTemp", kDX, "", "TxtCGPMDTSuct", "Suction Temp for Cooling System is not entered"},
            EmptyCase{"HeatingDryBulb", {}, "", "TxtHDBE", "Entering Dry Bulb Temp for Heating System is not entered"},
            EmptyCase{"HeatingFluidTemp", {}, "", "TxtHWESTMP",
                      "Entering Fluid Temp for Heating System is not entered"},
            EmptyCase{"HeatingDifference", {}, "", "TxtHGPMDT", "Water Temp Diff for Heating System is not entered"},
            EmptyCase{"HeatingFlow", {}, "LstHGPMDT", "TxtHGPMDT",
                      "Water Flow Rate for Heating System is not entered"}),
        ::testing::Values(Gesture::Recalculate, Gesture::LeavingTheModelTab)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Gesture::Recalculate ? "ByRecalculate" : "ByLeavingTheModelTab");
    });

// The refusal as the user sees it: the results empty, the saves off, the
// focus in the emptied box.
TEST_F(RefusedRatingTest, APictureOfARefusedCondition) {
    main->showMaximized();
    storedDesign();
    type("TxtCWE", "");
    messages.expect("Error in Calculation", "Entering Fluid Temp for Cooling System is not entered");
    recalculate();
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->grab().toImage().save(vanto::testing::screenshotPath("fan_coil_refused_condition.png")));
    EXPECT_TRUE(box("TxtCWE")->hasFocus() || window->focusWidget() == box("TxtCWE"));
}

// A new design's first rating is at the standard conditions: it reads no
// entered condition, so empty boxes are no reason to refuse it.
TEST_F(RefusedRatingTest, TheFirstRatingAtTheStandardConditionsNeedsNoEnteredCondition) {
    newDesign();
    choose(kFourPipe);
    for (const char* name : {"TxtCDBE", "TxtCWE", "TxtHWESTMP", "TxtHGPMDT"}) EXPECT_EQ(shown(name), "") << name;
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCWE"), "45.0");
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
}

// ---- the static pressure --------------------------------------------------------

enum class StaticGesture { LeavingThePerformanceTab, LeavingTheModelTab, Recalculate, Save, SaveAsNew };

class StaticPressureBeyondTheSteps : public RefusedRatingTest,
                                     public ::testing::WithParamInterface<StaticGesture> {};

// A static pressure typed beyond the list's last step is never rated nor
// stored, whichever gesture follows the typing.
TEST_P(StaticPressureBeyondTheSteps, IsNeitherRatedNorStored) {
    storedDesign();
    QComboBox* esp = list("CmbESP");
    const QString lastStep = esp->itemText(esp->count() - 1);
    const double last = lastStep.toDouble();
    ASSERT_GT(last, 0);
    const QString beyond = QString::number(last + 0.1);
    const QString airFlow = shown("TxtCFM");
    if (GetParam() == StaticGesture::LeavingTheModelTab) toTab(DesignForm::kModelTab);
    esp->setEditText(beyond);
    const DesignValues before = ctx.state().designValues;
    const QString message =
        QStringLiteral("Ext Static Pres. of %1 in. of water is not one the list offers: choose one from 0 to %2 in. of "
                       "water")
            .arg(QString::number(last + 0.1, 'f', 2), lastStep);
    switch (GetParam()) {
    case StaticGesture::LeavingThePerformanceTab:
        // The message, and the user stays where the pressure can be corrected.
        messages.expect("Error in Calculation", message);
        toTab(DesignForm::kModelTab);
        break;
    case StaticGesture::LeavingTheModelTab:
        messages.expect("Error in Calculation", message);
        toTab(DesignForm::kPerformanceTab);
        break;
    case StaticGesture::Recalculate:
        messages.expect("Error in Calculation", message);
        recalculate();
        break;
    case StaticGesture::Save:
    case StaticGesture::SaveAsNew:
        expectNothingStored();
        break;
    }
    if (GetParam() != StaticGesture::Save && GetParam() != StaticGesture::SaveAsNew) {
        EXPECT_EQ(window->focusWidget(), esp);
        EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    }
    EXPECT_EQ(ctx.state().designValues, before);
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_EQ(esp->currentText(), beyond);
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey())[fd::ESP], "0");
    EXPECT_EQ(airFlow, shown("TxtCFM"));

    // The last step itself is rated and stored.
    esp->setEditText(lastStep);
    recalculate();
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    press("CmdSave");
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey())[fd::ESP],
              QString::number(last).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Gestures, StaticPressureBeyondTheSteps,
                         ::testing::Values(StaticGesture::LeavingThePerformanceTab, StaticGesture::LeavingTheModelTab,
                                           StaticGesture::Recalculate, StaticGesture::Save, StaticGesture::SaveAsNew),
                         [](const auto& info) {
                             switch (info.param) {
                             case StaticGesture::LeavingThePerformanceTab: return "LeavingThePerformanceTab";
                             case StaticGesture::LeavingTheModelTab: return "LeavingTheModelTab";
                             case StaticGesture::Recalculate: return "Recalculate";
                             case StaticGesture::Save: return "Save";
                             case StaticGesture::SaveAsNew: return "SaveAsNew";
                             }
                             return "";
                         });

// ---- one set of checks, whichever gesture -------------------------------------------------

// A stored design whose values a rating cannot use, opened from the list
// (its stored rating stands until a check refuses its values, on the way to
// the Performance tab as by every other gesture).
struct StoredFault {
    const char* name;
    std::vector<std::pair<std::size_t, const char*>> values;  // into the stored design
    const char* box;                                          // the box the message names
    const char* message;                                      // in "Error in Calculation"
    // A value the window does not take at all (catalog/stored_values.h): it
    // is refused as the design opens, which then opens without results.
    bool refusedAtOpen = false;
};

enum class Gesture4 { TabChange, LeavingThePerformanceTab, Recalculate, Save, SaveAsNew, DataSheet };

const char* gestureName(Gesture4 gesture) {
    switch (gesture) {
    case Gesture4::TabChange: return "TabChange";
    case Gesture4::LeavingThePerformanceTab: return "LeavingThePerformanceTab";
    case Gesture4::Recalculate: return "Recalculate";
    case Gesture4::Save: return "Save";
    case Gesture4::SaveAsNew: return "SaveAsNew";
    case Gesture4::DataSheet: return "DataSheet";
    }
    return "";
}

class EveryGesture : public RefusedRatingTest,
                     public ::testing::WithParamInterface<std::tuple<StoredFault, Gesture4>> {};

// Each gesture applies the same checks: the same message, the focus in the
// box it names on the Performance tab, nothing rated or stored, every input
// box as it was, and the window alike: no results, neither save, no data
// sheet ("Selected Design Data" from the Submittal tab, reached from the
// list without the Performance tab, checks as well).
TEST_P(EveryGesture, RefusesAtTheNamedBoxAndKeepsTheInputs) {
    const auto& [fault, gesture] = GetParam();
    storedDesign();
    DesignValues faulty = stored;
    for (const auto& [position, value] : fault.values) faulty[position] = value;
    ctx.store().saveDesign(ProjectTable::FileData, faulty, window->designKey());
    ctx.designWindows().discard(Family::FanCoil);
    settle();
    main->Refresh_DataGrid();
    if (fault.refusedAtOpen) messages.expect("Error in Calculation", QString::fromUtf8(fault.message));
    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    if (fault.refusedAtOpen) {
        EXPECT_EQ(window->focusWidget(), control(fault.box));
        EXPECT_EQ(shown("TxtCTL"), "");
        EXPECT_FALSE(control("CmdSave")->isEnabled());
        // Then every gesture as from the Model tab.
        window->showTab(DesignForm::kModelTab);
    }
    const char* const inputs[] = {"TxtCDBE", "TxtCWBE", "TxtCWE", "TxtCGPMDTSuct", "TxtHDBE", "TxtHWESTMP",
                                  "TxtHGPMDT", "CmbESP", "TxtAlt", "TxtQty"};
    QStringList before;
    for (const char* name : inputs) before << shown(name);
    const QString message = QString::fromUtf8(fault.message);
    const auto expectRefusedAtTheBox = [&] {
        EXPECT_EQ(messages.shown().back().text, message);
        EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
        EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
        EXPECT_EQ(window->focusWidget(), control(fault.box));
        QStringList after;
        for (const char* name : inputs) after << shown(name);
        EXPECT_EQ(after, before);
        EXPECT_EQ(shown("TxtCTL"), "");
        EXPECT_FALSE(control("CmdSave")->isEnabled());
        EXPECT_FALSE(control("CmdSaveasNew")->isEnabled());
        EXPECT_EQ(window->dataSheet(), nullptr);
    };

    messages.expect("Error in Calculation", message);
    if (gesture == Gesture4::DataSheet) {
        // Leaving the Model tab checks the model's own values on the way.
        toTab(DesignForm::kSubmittalTab);
        if (messages.shown().empty()) press("CmdReport");
    } else {
        // The way to the Performance tab is the tab-change gesture.
        toTab(DesignForm::kPerformanceTab);
    }
    ASSERT_FALSE(messages.shown().empty());
    expectRefusedAtTheBox();
    switch (gesture) {
    case Gesture4::TabChange: break;
    case Gesture4::DataSheet:
        // Refused again: the design has no rating now.
        messages.expect("Error in Generating Report");
        window->CmdReport_Click();
        EXPECT_EQ(window->dataSheet(), nullptr);
        break;
    case Gesture4::LeavingThePerformanceTab:
        // Neither way out: the user stays where the value is corrected.
        for (int tab : {DesignForm::kModelTab, DesignForm::kSubmittalTab}) {
            messages.expect("Error in Calculation", message);
            toTab(tab);
            expectRefusedAtTheBox();
        }
        break;
    case Gesture4::Recalculate:
        messages.expect("Error in Calculation", message);
        recalculate();
        expectRefusedAtTheBox();
        break;
    case Gesture4::Save:
    case Gesture4::SaveAsNew:
        // Nothing rated: neither can store the design.
        shell::expectSavingRefused(*window, messages);
        break;
    }
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey()), faulty);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, EveryGesture,
    ::testing::Combine(
        ::testing::Values(
            StoredFault{"ZeroHeatingFlow",
                        {{fd::H_G_D, "GPM"}, {fd::HGPM, "0"}},
                        "TxtHGPMDT",
                        "Water Flow Rate for Heating System has to be greater than 0", true},
            StoredFault{"ZeroHeatingDifference", {{fd::HDT, "0"}}, "TxtHGPMDT",
                        "Water Temp Diff for Heating System has to be greater than 0", true},
            StoredFault{"ZeroCoolingDifference", {{fd::CDT, "0"}}, "TxtCGPMDTSuct",
                        "Water Temp Diff for Cooling System has to be greater than 0", true},
            StoredFault{"NegativeCoolingFlow",
                        {{fd::C_G_D, "GPM"}, {fd::CGPM, "-2.75"}},
                        "TxtCGPMDTSuct",
                        "Water Flow Rate for Cooling System has to be greater than 0", true},
            StoredFault{"EmptyCondition", {{fd::CWBE, ""}}, "TxtCWBE",
                        "Entering Wet Bulb Temp for Cooling System is not entered"},
            StoredFault{"StaticPressureBeyondTheSteps", {{fd::ESP, "0.75"}}, "CmbESP",
                        "Ext Static Pres. of 0.75 in. of water is not one the list offers: choose one from 0 to .30 "
                        "in. of water",
                        true},
            StoredFault{"CoolingFluidAboveTheWetBulb", {{fd::CWE, "68.5"}}, "TxtCWE",
                        "Cooling mode: Entering Water Temperature Too High"},
            StoredFault{"CoolingWaterBelowFreezing", {{fd::CWE, "31.5"}}, "TxtCWE",
                        "Entering Fluid Temp for Cooling System has to be at least 32.0 °F: Water freezes "
                        "below it"},
            StoredFault{"HotWaterBelowFreezing",
                        {{fd::HDBE, "20"}, {fd::HWE, "31.9"}, {fd::HDT, "5"}},
                        "TxtHWESTMP",
                        "Entering Fluid Temp for Heating System has to be at least 32.0 °F: Water freezes "
                        "below it"},
            StoredFault{"HeatingFluidBelowTheAir", {{fd::HWE, "65.5"}}, "TxtHWESTMP",
                        "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for "
                        "Heating System (70.0 °F): water at 65.5 °F cannot heat the air. Enter a higher Entering "
                        "Fluid Temp for Heating System"},
            StoredFault{"WetBulbAboveTheDryBulb", {{fd::CWBE, "80.5"}}, "TxtCWBE",
                        "Entering Wet Bulb Temperature higher than Entering Dry Bulb Temperature"}),
        ::testing::Values(Gesture4::TabChange, Gesture4::LeavingThePerformanceTab, Gesture4::Recalculate,
                          Gesture4::Save, Gesture4::SaveAsNew, Gesture4::DataSheet)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "By" + gestureName(std::get<1>(info.param));
    });

// ---- a fluid below its freezing point --------------------------------------------

struct FreezingCase {
    const char* name;
    UnitSystem units;
    std::function<void(FanCoilTest&)> fluid;                   // on the Model tab; none: water
    std::vector<std::pair<const char*, const char*>> typed;    // on the Performance tab first
    const char* box;
    const char* below;
    const char* at;  // the freezing point
    const char* message;
};

class FluidBelowFreezing : public RefusedRatingTest, public ::testing::WithParamInterface<FreezingCase> {};

// A fluid temperature typed below the freezing point of its fluid keeps the
// user on the Performance tab and is not rated, the focus in its box; at the
// freezing point the design rates and the user may leave.
TEST_P(FluidBelowFreezing, IsRefusedUntilItReachesTheFreezingPoint) {
    const FreezingCase& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    newDesign();
    choose(kFourPipe);
    if (c.fluid) c.fluid(*this);
    toTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    for (const auto& [name, text] : c.typed) type(name, text);
    type(c.box, c.below);
    const QString message = QString::fromUtf8(c.message);

    messages.expect("Error in Calculation", message);
    toTab(DesignForm::kModelTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), box(c.box));
    messages.expect("Error in Calculation", message);
    recalculate();
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(window->focusWidget(), box(c.box));
    EXPECT_EQ(shown(c.box), c.below);
    EXPECT_EQ(shown("TxtCTL"), "");

    type(c.box, c.at);
    recalculate();
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
    toTab(DesignForm::kModelTab);  // the strict recorder fails on any box
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
}

const auto kPropyleneGlycol20 = [](FanCoilTest& t) {
    t.choose("CmbCFluid", "Propylene Glycol");
    t.type("TxtCFPerc", "20");
};

INSTANTIATE_TEST_SUITE_P(
    Fluids, FluidBelowFreezing,
    ::testing::Values(
        FreezingCase{"CoolingPropyleneGlycol20", UnitSystem::English, kPropyleneGlycol20, {}, "TxtCWE", "12", "19.2",
                     "Entering Fluid Temp for Cooling System has to be at least 19.2 °F: Propylene Glycol 20 % "
                     "freezes below it"},
        FreezingCase{"CoolingPropyleneGlycol20Metric", UnitSystem::Metric, kPropyleneGlycol20, {}, "TxtCWE", "-7.2",
                     "-7.1",
                     "Entering Fluid Temp for Cooling System has to be at least -7.1 °C: Propylene Glycol 20 % "
                     "freezes below it"},
        FreezingCase{"CoolingWaterMetric", UnitSystem::Metric, {}, {}, "TxtCWE", "-0.1", "0",
                     "Entering Fluid Temp for Cooling System has to be at least 0.0 °C: Water freezes below it"},
        // Air colder still, so that the water can heat it.
        FreezingCase{"HotWater", UnitSystem::English, {}, {{"TxtHDBE", "20"}, {"TxtHGPMDT", "5"}}, "TxtHWESTMP",
                     "31.9", "32",
                     "Entering Fluid Temp for Heating System has to be at least 32.0 °F: Water freezes below "
                     "it"}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero typed where the rating divides by it is named like an empty box,
// never a run-time text; the results go, the inputs stay.
TEST_F(RefusedRatingTest, AZeroTypedIsNamedAndTheInputsStay) {
    storedDesign();
    choose("LstHGPMDT", "Water Flow Rate");
    type("TxtHGPMDT", "0");
    messages.expect("Error in Calculation", "Water Flow Rate for Heating System has to be greater than 0");
    recalculate();
    EXPECT_EQ(window->focusWidget(), box("TxtHGPMDT"));
    EXPECT_EQ(shown("TxtHGPMDT"), "0");
    EXPECT_FALSE(shown("TxtHWESTMP").isEmpty());
    EXPECT_EQ(shown("TxtCTL"), "");
    type("TxtHGPMDT", "2.75");
    recalculate();
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_EQ(shown("TxtHGPMDT"), "2.75");
}

// ---- the glycol's concentration -------------------------------------------------

TEST_F(RefusedRatingTest, AGlycolStartsWithoutAConcentration) {
    newDesign();
    choose(kFourPipe);
    choose("CmbCFluid", "Ethylene Glycol");
    EXPECT_EQ(shown("TxtCFPerc"), "");
    type("TxtCFPerc", "0");
    choose("CmbCFluid", "Water");
    choose("CmbCFluid", "Propylene Glycol");
    EXPECT_EQ(shown("TxtCFPerc"), "");  // no 0 % taken over
    type("TxtCFPerc", "30");
    choose("CmbCFluid", "Ethylene Glycol");
    EXPECT_EQ(shown("TxtCFPerc"), "30");  // a concentration the user gave stays
}

} // namespace
} // namespace vanto::fancoil
