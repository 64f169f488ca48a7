// A fluid flow the program worked out, left in the box beside its list when
// the user switches the list to "Water Flow Rate" and types nothing: it shows
// in the box's decimals after every gesture, is rated and stored as the
// number it holds, and is stored as a flow a rating worked out ("GPM*"), so
// that the pages print it in their decimals. A typed flow stays typed
// through a save and a reopening.
#include "air_handler_fixture.h"

#include "airhandler/air_handler_data_sheet.h"

#include "common/number_pattern.h"
#include "common/numtext.h"

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

enum class Gesture { ListSwitch, Recalculate, TabSwitch, SaveAndReopen };

struct Coil {
    const char* name;
    const char* list;
    int givenBox;    // beside the list
    int resultBox;   // the other quantity
    const char* flow;
    const char* difference;
    const char* code;
    const char* typedDifference;
};
constexpr Coil kHeating{"Heating", "LstHGPMDT", 12, 22, "HGPM", "HDT", "H_G_D", "30"};
constexpr Coil kCooling{"Cooling", "LstCGPMDT", 9, 18, "CGPM", "CDT", "C_G_D", "10.5"};

struct FlowCase {
    const char* name;
    Coil coil;
    Gesture gesture;
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class ComputedFlow : public AirHandlerTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    void act(Gesture gesture) {
        const Coil& c = GetParam().coil;
        switch (gesture) {
        case Gesture::ListSwitch:
            choose(c.list, QStringLiteral("Water Temp Diff"));
            choose(c.list, QStringLiteral("Water Flow Rate"));
            break;
        case Gesture::Recalculate: click("CmdRefresh"); break;
        case Gesture::TabSwitch:
            clickTab(DesignForm::kModelTab);
            clickTab(DesignForm::kPerformanceTab);
            clickTab(DesignForm::kSubmittalTab);
            clickTab(DesignForm::kPerformanceTab);
            break;
        case Gesture::SaveAndReopen:
            click("CmdRefresh");
            click("CmdSaveasNew");
            closeAndReopen();
            ASSERT_TRUE(window);
            clickTab(DesignForm::kPerformanceTab);
            break;
        }
    }
};

TEST_P(ComputedFlow, ShowsInTheBoxsDecimalsAndIsRatedAndStoredAsTheNumberItHolds) {
    const Coil& c = GetParam().coil;
    ratedDesign(UnitSystem::English);
    type(c.givenBox, QString::fromLatin1(c.typedDifference));
    click("CmdRefresh");
    const std::string flow = window->column(c.flow);  // the rating's, unrounded
    const QString decimals = QString::fromStdString(formatPattern(textToNumber(flow), "#0.00"));
    ASSERT_NE(QString::fromStdString(flow), decimals) << "a flow with more digits than the box shows";
    const QString results = box(13) + " " + box(19);

    choose(c.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(box(c.givenBox), decimals);
    act(GetParam().gesture);
    EXPECT_EQ(box(c.givenBox), decimals);

    // Rated as the number it holds: the results of the difference typed.
    click("CmdRefresh");
    EXPECT_EQ(box(c.givenBox), decimals);
    EXPECT_EQ(window->column(c.flow), flow);
    EXPECT_EQ(formatPattern(textToNumber(window->column(c.difference)), "#0.0000"),
              formatPattern(textToNumber(c.typedDifference), "#0.0000"));
    EXPECT_EQ(box(13) + " " + box(19), results);
    ASSERT_TRUE(window->resultsCurrent());
    if (window->designKey() == 0) click("CmdSaveasNew");
    else click("CmdSave");
    const DesignValues stored = storedDesigns().at(0);
    EXPECT_EQ(columnOf(stored, c.flow), flow);
    EXPECT_EQ(columnOf(stored, c.code), "GPM*");
    closeAndReopen();
    ASSERT_TRUE(window);
    EXPECT_EQ(box(c.givenBox), decimals);
    EXPECT_EQ(shown(c.list), "Water Flow Rate");

    // Its data sheet prints it as a flow a rating worked out.
    clickTab(DesignForm::kSubmittalTab);
    click("CmdReport");
    ASSERT_NE(airHandlerDataSheet(*window), nullptr);
    const report::PlacedText* printed = airHandlerDataSheet(*window)->document().pages.at(0).named(c.flow);
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->text, formatPattern(textToNumber(flow), "0.00#"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryGesture, ComputedFlow,
    ::testing::Values(FlowCase{"HeatingListSwitch", kHeating, Gesture::ListSwitch},
                      FlowCase{"HeatingRecalculate", kHeating, Gesture::Recalculate},
                      FlowCase{"HeatingTabSwitch", kHeating, Gesture::TabSwitch},
                      FlowCase{"HeatingSaveAndReopen", kHeating, Gesture::SaveAndReopen},
                      FlowCase{"CoolingListSwitch", kCooling, Gesture::ListSwitch},
                      FlowCase{"CoolingRecalculate", kCooling, Gesture::Recalculate},
                      FlowCase{"CoolingTabSwitch", kCooling, Gesture::TabSwitch},
                      FlowCase{"CoolingSaveAndReopen", kCooling, Gesture::SaveAndReopen}),
    [](const auto& info) { return std::string(info.param.name); });

// A flow the user typed stays the user's through a save, a reopening, a
// rating and a save again: shown whole, stored as typed ("GPM").
TEST_F(AirHandlerTest, ATypedFlowStaysTypedThroughASaveAndAReopening) {
    ratedDesign(UnitSystem::English);
    choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
    type(12, QStringLiteral("7.3125"));
    click("CmdRefresh");
    click("CmdSaveasNew");
    EXPECT_EQ(columnOf(storedDesigns().at(0), "H_G_D"), "GPM");
    closeAndReopen();
    ASSERT_TRUE(window);
    clickTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(box(12), "7.3125");
    type(25, QStringLiteral("3"));
    click("CmdRefresh");
    EXPECT_EQ(box(12), "7.3125");
    click("CmdSave");
    EXPECT_EQ(columnOf(storedDesigns().at(0), "H_G_D"), "GPM");
    EXPECT_EQ(columnOf(storedDesigns().at(0), "HGPM"), "7.3125");

    // The list switched to the difference and back: still the user's flow.
    choose("LstHGPMDT", QStringLiteral("Water Temp Diff"));
    choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(box(12), "7.3125");
    click("CmdRefresh");
    click("CmdSave");
    EXPECT_EQ(columnOf(storedDesigns().at(0), "H_G_D"), "GPM");
}

} // namespace
} // namespace vanto::airhandler
