// What the window refuses to rate or store: a rating that failed, an empty
// entering condition, a glycol without its concentration. Each is named in
// a box, nothing is rated in its place, and the design stored before keeps
// its values.
#include "air_handler_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <functional>
#include <tuple>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;


class RefusedRatingTest : public AirHandlerTest {
public:
    // QUN 12 (4 pipes, hot-water heating; or 2 pipes with supplemental
    // electric heat), rated at the default conditions and stored with Save
    // As New; the window stays open on the Performance tab.
    void storedDesign(bool hotWater = true) {
        newDesign();
        chooseUnit(hotWater);
        if (!hotWater) {
            tick(1);
            choose("CmbHVolt", "208/3");
            QComboBox* kw = window->controls().list("CmbHKW");
            ASSERT_GT(kw->count(), 0);
            choose("CmbHKW", kw->itemText(0));
        }
        clickTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(box(13).isEmpty());
        click("CmdSaveasNew");
        stored = storedDesigns().at(0);
    }
    QPushButton* button(const char* name) const { return window->controls().button(name); }
    // Neither save button can be pressed, and either command, reached all
    // the same, stores nothing.
    void expectNothingStored() {
        shell::expectSavingRefused(*window, messages);
        ASSERT_EQ(storedDesigns().size(), 1u);
        EXPECT_EQ(storedDesigns().at(0), stored);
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
    click("CmdRefresh");
    for (int result : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31}) EXPECT_EQ(box(result), "") << result;
    expectNothingStored();
    EXPECT_TRUE(window->needsRecalc());

    type(6, QStringLiteral("80"));
    type(7, QStringLiteral("67"));
    type(9, QStringLiteral("10"));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    EXPECT_TRUE(button("CmdSave")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedRating,
    ::testing::Values(
        FailureCase{"RiseBeyondTheAir",
                    [](RefusedRatingTest& t) { t.type(9, QStringLiteral("40")); },
                    "ERROR : Fluid Temperature Difference Too High,Please, Pick Lower Fluid Temperature Difference"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- an empty entering condition ---------------------------------------------------

struct EmptyCase {
    const char* name;
    bool hotWater;   // else supplemental electric heat
    bool flowGiven;  // the box's list on "Water Flow Rate" (and rated) first
    int box;
    const char* message;
};

enum class Gesture { Recalculate, LeavingThePerformanceTab };

class EmptyCondition : public RefusedRatingTest,
                       public ::testing::WithParamInterface<std::tuple<EmptyCase, Gesture>> {};

// Once a design is rated at the user's conditions, an emptied condition is
// named with the focus in its box; the design is not rated as 0.
TEST_P(EmptyCondition, IsNamedAndNothingIsRated) {
    const auto& [c, gesture] = GetParam();
    storedDesign(c.hotWater);
    if (c.flowGiven) {
        choose(c.box == 9 ? "LstCGPMDT" : "LstHGPMDT", "Water Flow Rate");
        type(c.box, QStringLiteral("8"));
        click("CmdRefresh");
        ASSERT_FALSE(box(13).isEmpty());
    }
    type(c.box, {});
    const DesignValues before = window->mAHrs();
    messages.expect("Error in Calculation", QString::fromLatin1(c.message));
    if (gesture == Gesture::Recalculate) click("CmdRefresh");
    else clickTab(DesignForm::kModelTab);
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), window->txtMACTL(c.box));
    EXPECT_EQ(window->mAHrs(), before);  // nothing rated, nothing written
    EXPECT_EQ(box(13), "");
    EXPECT_FALSE(button("CmdSaveasNew")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EmptyCondition,
    ::testing::Combine(
        ::testing::Values(
            EmptyCase{"CoolingDryBulb", true, false, 6, "Entering Dry Bulb Temp for Cooling System is not entered"},
            EmptyCase{"CoolingWetBulb", true, false, 7, "Entering Wet Bulb Temp for Cooling System is not entered"},
            EmptyCase{"CoolingFluidTemp", true, false, 8, "Entering Fluid Temp for Cooling System is not entered"},
            EmptyCase{"CoolingDifference", true, false, 9, "Water Temp Diff for Cooling System is not entered"},
            EmptyCase{"CoolingFlow", true, true, 9, "Water Flow Rate for Cooling System is not entered"},
            EmptyCase{"HeatingDryBulb", true, false, 10, "Entering Dry Bulb Temp for Heating System is not entered"},
            EmptyCase{"HeatingFluidTemp", true, false, 11, "Entering Fluid Temp for Heating System is not entered"},
            EmptyCase{"HeatingDifference", true, false, 12, "Water Temp Diff for Heating System is not entered"},
            EmptyCase{"HeatingFlow", true, true, 12, "Water Flow Rate for Heating System is not entered"},
            EmptyCase{"ElectricHeatDryBulb", false, false, 10,
                      "Entering Dry Bulb Temp for Heating System is not entered"}),
        ::testing::Values(Gesture::Recalculate, Gesture::LeavingThePerformanceTab)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Gesture::Recalculate ? "ByRecalculate" : "ByLeavingThePerformanceTab");
    });

// ---- the glycol's concentration -------------------------------------------------

// A glycol chosen for a design stored with water does not take over its
// 0 %: the concentration has to be entered, and 0 % is refused like none.
TEST_F(RefusedRatingTest, AGlycolNeedsItsConcentration) {
    storedDesign();
    closeAndReopen();
    ASSERT_TRUE(window);
    choose("CmbCFluid", "Propylene Glycol");
    EXPECT_EQ(box(23), "");
    const QString missing = QStringLiteral("Glycol Conc. for Cooling System  not entered");
    EXPECT_EQ(window->CheckModelInput(), missing);
    type(23, QStringLiteral("0"));
    EXPECT_EQ(window->CheckModelInput(), missing);
    messages.expect("Error in Calculation", missing);
    click("CmdRefresh");
    type(23, QStringLiteral("30"));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    EXPECT_EQ(columnOf(window->mAHrs(), "CFluidP"), "30");
}

} // namespace
} // namespace vanto::airhandler
