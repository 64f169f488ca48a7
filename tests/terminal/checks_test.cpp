// One set of checks for every gesture that rates or stores a design or
// shows its data sheet: each refused input is named in "Error in
// Calculation" with the focus in its box, leaves no results and no data
// sheet, and neither save button stores anything. An electric design is
// never checked against a water temperature.
#include "terminal_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <tuple>

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;
constexpr int kSubmittal = FrmTerminal::kSubmittalTab;

class Checks : public TerminalTest {
public:
    QPushButton* button(const char* name) const { return window->controls().button(name); }
    QStringList results() const {
        QStringList r;
        for (const char* name : {"TxtHSL", "TxtHDBL", "TxtFV", "TxtHGPMDTO", "TxtHPD", "TxtHDPAJ"}) r << shown(name);
        return r;
    }
    void expectNoResults() {
        EXPECT_EQ(shown("TxtHSL"), "");
        EXPECT_EQ(shown("TxtHDBL"), "");
        EXPECT_FALSE(button("CmdSave")->isEnabled());
        EXPECT_FALSE(button("CmdSaveasNew")->isEnabled());
    }
};

// ---- a new electric unit after a visit to the Model tab ------------------------

struct ModelTabVisit {
    const char* name;
    UnitSystem units;
    const char* airFlow;
    std::function<void(Checks&)> change;  // on the Model tab
};

class ElectricUnit : public Checks, public ::testing::WithParamInterface<ModelTabVisit> {};

// XKZ 6, 277 1Ph, 2 kW: rated, then a change on the Model tab, then the
// Performance tab rates it again without a word about water.
TEST_P(ElectricUnit, RatesAgainAfterAVisitToTheModelTab) {
    const ModelTabVisit& v = GetParam();
    setAirFlows("XKZ0601", 150, 900);
    job()->selectUnits(indexOf(v.units));
    newDesign();
    chooseUnit("Single Duct", "", "6", "Electric");
    chooseHeater("277 1Ph", "2");
    type("TxtCFM", QString::fromLatin1(v.airFlow));
    clickTab(kPerformance);
    const QStringList first = results();
    ASSERT_FALSE(first.first().isEmpty());

    clickTab(kModel);
    v.change(*this);
    clickTab(kPerformance);  // the strict message recorder fails on any box
    EXPECT_EQ(window->currentTab(), kPerformance);
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
    EXPECT_TRUE(button("CmdSaveasNew")->isEnabled());
    if (QString::fromLatin1(v.name).startsWith("Tag")) {
        EXPECT_EQ(results(), first);
    }
    click("CmdSaveasNew");
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ElectricUnit,
    ::testing::Values(
        ModelTabVisit{"TagMetric", UnitSystem::Metric, "200", [](Checks& t) { t.type("TxtUnitTAG", "EH-7"); }},
        ModelTabVisit{"HeaterMetric", UnitSystem::Metric, "200", [](Checks& t) { t.choose("CmbEKW", "2.5"); }},
        ModelTabVisit{"TagEnglish", UnitSystem::English, "425", [](Checks& t) { t.type("TxtUnitTAG", "EH-7"); }},
        ModelTabVisit{"HeaterEnglish", UnitSystem::English, "425", [](Checks& t) { t.choose("CmbEKW", "2.5"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- check x gesture -------------------------------------------------------------

// A check, broken two ways: on a new design rated once at the user's
// conditions (the input changed, so the results are gone), and on a stored
// design whose row or technical data changed since it was saved (reopened,
// its stored results shown and savable).
struct Check {
    const char* name;
    bool water;
    std::function<void(Checks&)> breakTyped;                  // on the Performance tab
    std::function<void(Checks&, DesignValues&)> breakStored;  // the row, or the technical data
    const char* message;
    const char* box;  // the focus afterwards
    int tab;          // the tab of the box
    // Of a stored value the window does not take (catalog/stored_values.h):
    // the refusal as the design opens, which then opens without results.
    const char* openMessage = nullptr;
    friend void PrintTo(const Check& c, std::ostream* os) { *os << c.name; }
};

enum class Gesture { Recalculate, LeavingTheModelTab, LeavingThePerformanceTab, Save, SaveAsNew, DataSheet };

std::string gestureName(Gesture g);
void PrintTo(Gesture g, std::ostream* os) { *os << gestureName(g); }

class CheckByGesture : public Checks, public ::testing::WithParamInterface<std::tuple<Check, Gesture>> {
public:
    // XKZ 4 at 300 CFM, 2 rows of hot water or 2 kW of electric heat, rated
    // at its user's conditions (65 °F air, 180 °F water, 20 °F difference).
    void ratedDesign(bool water) {
        setAirFlows(water ? "XKZ0402" : "XKZ0401", 150, 600);
        newDesign();
        if (water) {
            chooseUnit("Single Duct", "", "4", "Water", "2");
        } else {
            chooseUnit("Single Duct", "", "4", "Electric");
            chooseHeater("277 1Ph", "2");
        }
        type("TxtCFM", "300");
        clickTab(kPerformance);
        type("TxtHDBE", "65");
        if (water) {
            type("TxtHWE", "180");
            type("TxtHGPMDT", "20");
        }
        click("CmdRefresh");
        ASSERT_FALSE(shown("TxtHSL").isEmpty());
    }
};

TEST_P(CheckByGesture, RefusesNamingTheBoxAndKeepsNothing) {
    const auto& [c, gesture] = GetParam();
    ratedDesign(c.water);
    const bool saving = gesture == Gesture::Save || gesture == Gesture::SaveAsNew;
    if ((gesture == Gesture::DataSheet || saving) && c.openMessage) {
        // Stored, broken, opened again: refused as it opens, without results.
        click("CmdSaveasNew");
        DesignValues row = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
        c.breakStored(*this, row);
        ctx.store().saveDesign(ProjectTable::FileData, row, window->designKey());
        messages.expect("Error in Calculation", QString::fromUtf8(c.openMessage));
        ASSERT_TRUE(closeAndReopen());
        EXPECT_EQ(window->currentTab(), c.tab);
        EXPECT_EQ(window->focusWidget(), window->controls().widget(c.box));
        expectNoResults();
        EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey()), row);
        return;
    }
    if (gesture == Gesture::DataSheet) {
        // Stored, broken, opened again: from the list straight to the
        // Submittal tab, whose "Technical Data" checks as a rating does.
        click("CmdSaveasNew");
        DesignValues row = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
        c.breakStored(*this, row);
        ctx.store().saveDesign(ProjectTable::FileData, row, window->designKey());
        ASSERT_TRUE(closeAndReopen());
    } else if (saving) {
        // Stored, broken in the row or the data, and opened again.
        click("CmdSaveasNew");
        DesignValues row = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
        c.breakStored(*this, row);
        ctx.store().saveDesign(ProjectTable::FileData, row, window->designKey());
        ASSERT_TRUE(closeAndReopen());
        // The unit's checks refuse the way to the Performance tab: the
        // command is given from the Model tab.
        if (c.tab == kPerformance) clickTab(kPerformance);
        ASSERT_TRUE(button("CmdSave")->isEnabled());
    } else {
        c.breakTyped(*this);
        // To the tab the gesture leaves as the window's own step: the user's
        // way there checks the other tab.
        if (gesture == Gesture::LeavingTheModelTab) window->showTab(kModel);
        if (gesture == Gesture::LeavingThePerformanceTab) window->showTab(kPerformance);
    }
    const DesignValues before = ctx.state().designValues;
    const int rowsBefore = rows(ProjectTable::FileData);
    const DesignValues stored = saving ? ctx.store().readDesign(ProjectTable::FileData, window->designKey())
                                       : DesignValues{};

    messages.expect("Error in Calculation", QString::fromUtf8(c.message));
    switch (gesture) {
    case Gesture::Recalculate: click("CmdRefresh"); break;
    case Gesture::LeavingTheModelTab: clickTab(kPerformance); break;
    case Gesture::LeavingThePerformanceTab: clickTab(kSubmittal); break;
    case Gesture::Save: window->CmdSave_Click(); break;
    case Gesture::SaveAsNew: window->CmdSaveasNew_Click(); break;
    case Gesture::DataSheet:
        // A value of the Model tab is refused on the way there.
        clickTab(kSubmittal);
        if (window->currentTab() == kSubmittal) window->CmdReport_Click();
        break;
    }
    EXPECT_EQ(window->currentTab(), c.tab);
    EXPECT_EQ(window->focusWidget(), window->controls().widget(c.box));
    EXPECT_EQ(ctx.state().designValues, before);  // nothing rated, nothing written
    expectNoResults();
    EXPECT_EQ(window->dataSheet(), nullptr);
    EXPECT_EQ(rows(ProjectTable::FileData), rowsBefore);
    if (saving) {
        EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey()), stored);
    }
}

std::string gestureName(Gesture g) {
    switch (g) {
    case Gesture::Recalculate: return "Recalculate";
    case Gesture::LeavingTheModelTab: return "LeavingTheModelTab";
    case Gesture::LeavingThePerformanceTab: return "LeavingThePerformanceTab";
    case Gesture::Save: return "Save";
    case Gesture::SaveAsNew: return "SaveAsNew";
    case Gesture::DataSheet: return "DataSheet";
    }
    return {};
}

void setRow(DesignValues& row, std::size_t position, const char* value) { row[position] = value; }

INSTANTIATE_TEST_SUITE_P(
    Table, CheckByGesture,
    ::testing::Combine(
        ::testing::Values(
            Check{"AirFlowMissing", true, [](Checks& t) { t.clickTab(kModel); t.type("TxtCFM", ""); },
                  [](Checks&, DesignValues& row) { setRow(row, fd::CFM, ""); }, "CFM not entered", "TxtCFM",
                  kModel},
            Check{"AirFlowAboveTheRange", true, [](Checks& t) { t.clickTab(kModel); t.type("TxtCFM", "601"); },
                  [](Checks& t, DesignValues&) { t.setAirFlows("XKZ0402", 150, 250); },
                  "CFM has to be within specfied range", "TxtCFM", kModel, "CFM has to be within specfied range"},
            Check{"HeaterNotChosen", false,
                  [](Checks& t) {
                      t.clickTab(kModel);
                      t.chooseHeater("208 3Ph");
                  },
                  [](Checks&, DesignValues& row) { setRow(row, fd::EKW, "99"); },
                  "Electric KW value needs to be entered", "CmbEKW", kModel,
                  "Electric Heat kW of 99 is not one this unit offers: choose 0.5, 1, 1.5, 2, 2.5 or 3"},
            Check{"AirMissing", true, [](Checks& t) { t.type("TxtHDBE", ""); },
                  [](Checks&, DesignValues& row) { setRow(row, fd::HDBE, ""); },
                  "Entering Dry Bulb Temp is not entered", "TxtHDBE", kPerformance},
            Check{"WaterColderThanTheAir", true, [](Checks& t) { t.type("TxtHWE", "64.5"); },
                  [](Checks&, DesignValues& row) { setRow(row, fd::HWE, "64.5"); },
                  "Entering Water Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System (65.0 °F): "
                  "water at 64.5 °F cannot heat the air. Enter a higher Entering Water Temp for Heating System",
                  "TxtHWE", kPerformance},
            Check{"DifferenceTooHigh", true, [](Checks& t) { t.type("TxtHGPMDT", "115.5"); },
                  [](Checks&, DesignValues& row) { setRow(row, fd::HDT, "115.5"); },
                  "Heating mode: Water Temperature Differrence Too High", "TxtHGPMDT", kPerformance},
            // Air colder still, so that only the freezing point refuses it.
            // Typed, then the Model tab visited: leaving the Performance tab
            // refuses it by itself (FrozenWater).
            Check{"WaterBelowFreezing", true,
                  [](Checks& t) {
                      t.clickTab(kModel);
                      t.type("TxtHDBE", "20");
                      t.type("TxtHGPMDT", "5");
                      t.type("TxtHWE", "31.9");
                  },
                  [](Checks&, DesignValues& row) {
                      setRow(row, fd::HDBE, "20");
                      setRow(row, fd::HDT, "5");
                      setRow(row, fd::HWE, "31.9");
                  },
                  "Entering Water Temp for Heating System has to be at least 32.0 °F: Water freezes below it",
                  "TxtHWE", kPerformance}),
        ::testing::Values(Gesture::Recalculate, Gesture::LeavingTheModelTab, Gesture::LeavingThePerformanceTab,
                          Gesture::Save, Gesture::SaveAsNew, Gesture::DataSheet)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "By" + gestureName(std::get<1>(info.param));
    });

// ---- hot water below its freezing point --------------------------------------------

struct Freezing {
    const char* name;
    UnitSystem units;    // the job's units when the check runs
    const char* shown;   // 31.9 °F in them
    const char* at;      // the freezing point
    const char* message;
};

class FrozenWater : public Checks, public ::testing::WithParamInterface<Freezing> {};

// Water below its freezing point (31.9 °F on 20 °F air, 5 °F difference;
// in Metric the same converted by a switch of the job's units) keeps the
// user on the Performance tab and is not rated, the focus in its box; at
// the freezing point the design rates and the user may leave.
TEST_P(FrozenWater, IsRefusedUntilItReachesTheFreezingPoint) {
    const Freezing& f = GetParam();
    setAirFlows("XKZ0602", 150, 900);
    newDesign();
    chooseUnit("Single Duct", "", "6", "Water", "2");
    type("TxtCFM", "300");
    clickTab(kPerformance);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());
    type("TxtHDBE", "20");
    type("TxtHGPMDT", "5");
    type("TxtHWE", "31.9");
    if (f.units == UnitSystem::Metric) job()->selectUnits(indexOf(UnitSystem::Metric));
    ASSERT_EQ(window->currentTab(), kPerformance);
    ASSERT_EQ(shown("TxtHWE"), f.shown);
    const QString message = QString::fromUtf8(f.message);

    messages.expect("Error in Calculation", message);
    clickTab(kModel);
    EXPECT_EQ(window->currentTab(), kPerformance);
    EXPECT_EQ(window->focusWidget(), window->controls().text("TxtHWE"));
    messages.expect("Error in Calculation", message);
    click("CmdRefresh");
    EXPECT_EQ(window->focusWidget(), window->controls().text("TxtHWE"));
    EXPECT_EQ(shown("TxtHWE"), f.shown);
    expectNoResults();

    type("TxtHWE", f.at);
    click("CmdRefresh");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
    clickTab(kModel);  // the strict recorder fails on any box
    EXPECT_EQ(window->currentTab(), kModel);
}

INSTANTIATE_TEST_SUITE_P(
    Units, FrozenWater,
    ::testing::Values(
        Freezing{"English", UnitSystem::English, "31.9", "32",
                 "Entering Water Temp for Heating System has to be at least 32.0 °F: Water freezes below it"},
        Freezing{"Metric", UnitSystem::Metric, "-0.06", "0",
                 "Entering Water Temp for Heating System has to be at least 0.0 °C: Water freezes below it"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::terminal
