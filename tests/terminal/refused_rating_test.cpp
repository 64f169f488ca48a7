// What the window refuses to rate or store: a rating that failed and an
// empty heating condition. Each is named in a box, nothing is rated in its
// place, and the design stored before keeps its values.
#include "terminal_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <tuple>

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

class RefusedRatingTest : public TerminalTest {
public:
    // XKZ 4 with hot water (or electric heat), 300 CFM, rated at the
    // standard conditions and stored with Save As New; the window stays
    // open on the Performance tab.
    void storedDesign(bool water = true) {
        setAirFlows(water ? "XKZ0402" : "XKZ0401", 150, 600);
        newDesign();
        if (water) {
            chooseUnit("Single Duct", "", "4", "Water", "2");
        } else {
            chooseUnit("Single Duct", "", "4", "Electric");
            choose("CmbHVolt", "277 1Ph");
            leave("CmbHVolt");
            choose("CmbEKW", entries("CmbEKW").first());
        }
        type("TxtCFM", "300");
        clickTab(kPerformance);
        ASSERT_FALSE(shown("TxtHSL").isEmpty());
        click("CmdSaveasNew");
        stored = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
        ASSERT_FALSE(stored[fd::HSL].empty());
    }
    QPushButton* button(const char* name) const { return window->controls().button(name); }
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
    const char* message;                            // in the box titled
    std::function<void(RefusedRatingTest&)> mend;   // an input that then rates, if any
    const char* title = "Wrong Data";
};

class FailedRating : public RefusedRatingTest, public ::testing::WithParamInterface<FailureCase> {};

// After the box, the results stay empty and neither Save nor Save As New
// stores the failed inputs; the next rating that succeeds allows saving.
TEST_P(FailedRating, LeavesNoResultsAndStoresNothing) {
    storedDesign();
    GetParam().cause(*this);
    messages.expect(QString::fromLatin1(GetParam().title), QString::fromLatin1(GetParam().message));
    click("CmdRefresh");
    for (const char* result : {"TxtHSL", "TxtHDBL", "TxtHPD", "TxtHDPAJ", "TxtHGPMDTO"})
        EXPECT_EQ(shown(result), "") << result;
    expectNothingStored();

    if (!GetParam().mend) return;
    GetParam().mend(*this);
    click("CmdRefresh");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
    EXPECT_TRUE(button("CmdSave")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedRating,
    ::testing::Values(
        FailureCase{"NoWaterFlow",
                    [](RefusedRatingTest& t) {
                        t.choose("LstHGPMDT", "Water Flow Rate");
                        t.type("TxtHGPMDT", "0");
                    },
                    "Water Flow Rate has to be greater than 0",
                    [](RefusedRatingTest& t) { t.type("TxtHGPMDT", "2"); }, "Error in Calculation"},
        FailureCase{"TechnicalDataGone",
                    [](RefusedRatingTest& t) {
                        t.removeTechData("XKZ0402");
                        t.type("TxtHDBE", "65");
                    },
                    "ERROR :Technical data does not exist for this Model", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- an empty heating condition ---------------------------------------------------

struct EmptyCase {
    const char* name;
    bool water;
    bool flowGiven;  // "Water Flow Rate" chosen (and rated) first
    const char* box;
    const char* message;
};

enum class Gesture { Recalculate, LeavingThePerformanceTab };

class EmptyCondition : public RefusedRatingTest,
                       public ::testing::WithParamInterface<std::tuple<EmptyCase, Gesture>> {};

// Once a design is rated at the user's conditions, an emptied condition is
// named with the focus in its box; the design is not rated.
TEST_P(EmptyCondition, IsNamedAndNothingIsRated) {
    const auto& [c, gesture] = GetParam();
    storedDesign(c.water);
    if (c.flowGiven) {
        choose("LstHGPMDT", "Water Flow Rate");
        type("TxtHGPMDT", "2");
        click("CmdRefresh");
    }
    type(c.box, "");
    const DesignValues before = ctx.state().designValues;
    messages.expect("Error in Calculation", QString::fromLatin1(c.message));
    if (gesture == Gesture::Recalculate) click("CmdRefresh");
    else clickTab(kModel);
    EXPECT_EQ(window->currentTab(), kPerformance);
    EXPECT_EQ(window->focusWidget(), window->controls().text(c.box));
    EXPECT_EQ(ctx.state().designValues, before);  // nothing rated, nothing written
    EXPECT_EQ(shown("TxtHSL"), "");
    EXPECT_FALSE(button("CmdSaveasNew")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EmptyCondition,
    ::testing::Combine(
        ::testing::Values(
            EmptyCase{"WaterTemp", true, false, "TxtHWE", "Entering Water Temp is not entered"},
            EmptyCase{"DryBulb", true, false, "TxtHDBE", "Entering Dry Bulb Temp is not entered"},
            EmptyCase{"Difference", true, false, "TxtHGPMDT", "Water Temp Diff is not entered"},
            EmptyCase{"Flow", true, true, "TxtHGPMDT", "Water Flow Rate is not entered"},
            EmptyCase{"ElectricHeatDryBulb", false, false, "TxtHDBE", "Entering Dry Bulb Temp is not entered"}),
        ::testing::Values(Gesture::Recalculate, Gesture::LeavingThePerformanceTab)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Gesture::Recalculate ? "ByRecalculate" : "ByLeavingThePerformanceTab");
    });

} // namespace
} // namespace vanto::terminal
