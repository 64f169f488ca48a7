// The standard rating conditions fill a new design's condition boxes once;
// after that every change on the Model tab (the unit, its heater, air flow
// or altitude) rates the conditions the boxes hold: on a new design after
// the user typed his conditions, and on a stored design reopened, whose
// Save then stores them again, never the standard ones.
#include "terminal_fixture.h"

#include "common/numtext.h"

#include <QPushButton>

#include <functional>
#include <tuple>

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

// The user's conditions, as typed and as the boxes show them after a rating.
struct Conditions {
    const char *airFlow, *otherAirFlow;
    const char *hdbe, *hwe, *hdt, *flow;
    const char *shownHdbe, *shownHwe, *shownHdt;
};
constexpr Conditions kEnglish{"300", "350", "60", "170", "20", "1.35", "60.0", "170.0", "20.0"};
constexpr Conditions kMetric{"140", "160", "15.5", "76.5", "11.25", "0.0947", "15.50", "76.50", "11.25"};

class KeptConditions;

struct ModelTabChange {
    const char* name;
    bool water;      // the design heats with hot water (else electric)
    bool flowGiven;  // the water flow typed rather than the difference
    UnitSystem units;
    // On the Model tab; the unit is complete again afterwards.
    std::function<void(KeptConditions&, const Conditions&)> change;
    friend void PrintTo(const ModelTabChange& c, std::ostream* os) { *os << c.name; }
};

enum class Origin { NewDesign, Reopened };

class KeptConditions : public TerminalTest,
                       public ::testing::WithParamInterface<std::tuple<ModelTabChange, Origin>> {
public:
    KeptConditions() {
        for (const char* key : {"FHK0302", "FHK0303", "FHK0402", "FHK0301", "XKZ0402", "JDK0302"})
            setAirFlows(key, 150, 600);
    }

    // FHK size 3 with 2 rows of hot water, or with 2 kW at 277 V, rated at
    // the standard conditions and then at the user's.
    void ratedAtTheUsersConditions(const ModelTabChange& c, const Conditions& k) {
        job()->selectUnits(indexOf(c.units));
        newDesign();
        if (c.water) {
            chooseUnit("Fan Powered", "FHK", "3", "Water", "2");
        } else {
            chooseUnit("Fan Powered", "FHK", "3", "Electric");
            chooseHeater("277 1Ph", "2");
        }
        type("TxtCFM", k.airFlow);
        clickTab(kPerformance);
        ASSERT_FALSE(shown("TxtHSL").isEmpty());
        type("TxtHDBE", k.hdbe);
        if (c.water) {
            type("TxtHWE", k.hwe);
            if (c.flowGiven) choose("LstHGPMDT", "Water Flow Rate");
            type("TxtHGPMDT", c.flowGiven ? k.flow : k.hdt);
        }
        click("CmdRefresh");
        ASSERT_FALSE(shown("TxtHSL").isEmpty());
        ASSERT_EQ(ctx.state().designValues[fd::HDBE], k.hdbe);
    }
    // The record holds the user's conditions, the boxes show them.
    void expectTheUsersConditions(const ModelTabChange& c, const Conditions& k, const DesignValues& values) {
        EXPECT_EQ(shown("TxtHDBE"), k.shownHdbe);
        EXPECT_EQ(values[fd::HDBE], k.hdbe);
        if (!c.water || shown("CmbSystem") != "Water") return;
        EXPECT_EQ(shown("TxtHWE"), k.shownHwe);
        EXPECT_EQ(values[fd::HWE], k.hwe);
        EXPECT_EQ(shown("LstHGPMDT"), c.flowGiven ? "Water Flow Rate" : "Water Temp Diff");
        EXPECT_EQ(shown("TxtHGPMDT"), c.flowGiven ? k.flow : k.shownHdt);
        EXPECT_EQ(values[c.flowGiven ? fd::HGPM : fd::HDT], c.flowGiven ? k.flow : k.hdt);
    }
};

TEST_P(KeptConditions, AModelTabChangeRatesTheConditionsTheBoxesHold) {
    const auto& [c, origin] = GetParam();
    const Conditions& k = c.units == UnitSystem::Metric ? kMetric : kEnglish;
    ratedAtTheUsersConditions(c, k);
    if (origin == Origin::Reopened) {
        click("CmdSaveasNew");
        ASSERT_TRUE(closeAndReopen());
    }

    clickTab(kModel);
    c.change(*this, k);
    EXPECT_FALSE(ctx.state().NewDesign);
    clickTab(kPerformance);  // the strict message recorder fails on any box
    ASSERT_EQ(window->currentTab(), kPerformance);
    EXPECT_GT(textToNumber(shown("TxtHSL").toStdString()), 0);
    EXPECT_GT(textToNumber(shown("TxtHDBL").toStdString()), textToNumber(k.hdbe));
    expectTheUsersConditions(c, k, ctx.state().designValues);

    if (origin == Origin::Reopened) {
        ASSERT_TRUE(window->controls().button("CmdSave")->isEnabled());
        click("CmdSave");
        expectTheUsersConditions(c, k, ctx.store().readDesign(ProjectTable::FileData, window->designKey()));
    }
}

using K = KeptConditions;
using C = Conditions;

// The changes of more than one row.
void toSizeFour(K& t, const C& k) {
    t.choose("CmbSize", "4");
    t.type("TxtCFM", k.airFlow);
}
void toOtherAirFlow(K& t, const C& k) { t.type("TxtCFM", k.otherAirFlow); }
void toOtherHeaterRating(K& t, const C&) { t.choose("CmbEKW", "2.5"); }

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptConditions,
    ::testing::Combine(
        ::testing::Values(
            ModelTabChange{"Series", true, false, UnitSystem::English,
                           [](K& t, const C& k) {
                               t.choose("CmbType", "Single Duct");
                               t.choose("CmbSize", "4");
                               t.choose("CmbRows", "2");
                               t.type("TxtCFM", k.airFlow);
                           }},
            ModelTabChange{"Model", true, false, UnitSystem::English,
                           [](K& t, const C& k) {
                               t.choose("CmbModel", "JDK");
                               t.choose("CmbSize", "3");
                               t.choose("CmbRows", "2");
                               t.type("TxtCFM", k.airFlow);
                           }},
            ModelTabChange{"Size", true, false, UnitSystem::English, toSizeFour},
            ModelTabChange{"SizeMetric", true, false, UnitSystem::Metric, toSizeFour},
            ModelTabChange{"Rows", true, false, UnitSystem::English,
                           [](K& t, const C& k) {
                               t.choose("CmbRows", "3");
                               t.type("TxtCFM", k.airFlow);
                           }},
            ModelTabChange{"SystemToElectric", true, false, UnitSystem::English,
                           [](K& t, const C& k) {
                               t.choose("CmbSystem", "Electric");
                               t.chooseHeater("277 1Ph", "2");
                               t.type("TxtCFM", k.airFlow);
                           }},
            ModelTabChange{"AirFlow", true, false, UnitSystem::English, toOtherAirFlow},
            ModelTabChange{"AirFlowMetric", true, false, UnitSystem::Metric, toOtherAirFlow},
            ModelTabChange{"AirFlowWithTheFlowGiven", true, true, UnitSystem::English, toOtherAirFlow},
            ModelTabChange{"AirFlowWithTheFlowGivenMetric", true, true, UnitSystem::Metric, toOtherAirFlow},
            ModelTabChange{"Altitude", true, false, UnitSystem::English,
                           [](K& t, const C&) { t.type("TxtAlt", "1500"); }},
            ModelTabChange{"ElectricAirFlowMetric", false, false, UnitSystem::Metric, toOtherAirFlow},
            ModelTabChange{"HeaterVolt", false, false, UnitSystem::English,
                           [](K& t, const C&) { t.chooseHeater("208 3Ph", "3"); }},
            ModelTabChange{"HeaterKw", false, false, UnitSystem::English, toOtherHeaterRating},
            ModelTabChange{"HeaterKwMetric", false, false, UnitSystem::Metric, toOtherHeaterRating}),
        ::testing::Values(Origin::NewDesign, Origin::Reopened)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Origin::Reopened ? "Reopened" : "New");
    });

// A stored design without conditions (a work file of an older program) has
// nothing to keep: a change on the Model tab rates it at the standard
// conditions, which then fill its boxes.
TEST_F(TerminalTest, AStoredDesignWithoutConditionsTakesTheStandardOnes) {
    setAirFlows("XKZ0402", 150, 600);
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    type("TxtCFM", "300");
    clickTab(kPerformance);
    click("CmdSaveasNew");
    DesignValues row = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    for (std::size_t p : {fd::HDBE, fd::HWE, fd::HDT}) row[p] = "";
    ctx.store().saveDesign(ProjectTable::FileData, row, window->designKey());
    ASSERT_TRUE(closeAndReopen());
    EXPECT_EQ(shown("TxtHDBE"), "");

    type("TxtCFM", "325");
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtHDBE"), "55.0");
    EXPECT_EQ(shown("TxtHWE"), "180.0");
    EXPECT_EQ(shown("TxtHGPMDT"), "30.0");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
}

// An electric design switched to hot water has no water conditions yet: the
// check names the first missing box rather than rate the standard ones over
// the entering air the user typed.
TEST_F(TerminalTest, AStoredElectricDesignSwitchedToWaterAsksForTheWater) {
    setAirFlows("FHK0301", 150, 600);
    setAirFlows("FHK0302", 150, 600);
    newDesign();
    chooseUnit("Fan Powered", "FHK", "3", "Electric");
    chooseHeater("277 1Ph", "2");
    type("TxtCFM", "300");
    clickTab(kPerformance);
    type("TxtHDBE", "60");
    click("CmdRefresh");
    click("CmdSaveasNew");
    ASSERT_TRUE(closeAndReopen());

    clickTab(kModel);
    choose("CmbSystem", "Water");
    choose("CmbRows", "2");
    type("TxtCFM", "300");
    messages.expect("Error in Calculation", "Entering Water Temp is not entered");
    clickTab(kPerformance);
    EXPECT_EQ(window->focusWidget(), window->controls().widget("TxtHWE"));
    EXPECT_EQ(shown("TxtHDBE"), "60.0");
    type("TxtHWE", "170");
    type("TxtHGPMDT", "20");
    click("CmdRefresh");
    EXPECT_EQ(ctx.state().designValues[fd::HDBE], "60");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
}

} // namespace
} // namespace vanto::terminal
