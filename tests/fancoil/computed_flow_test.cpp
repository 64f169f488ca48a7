// A fluid flow the program worked out, left in the box beside its list when
// the user switches the list to "Water Flow Rate" and types nothing: it shows
// in the box's decimals after every gesture, is rated and stored as the
// number it holds, and is stored as a flow a rating worked out ("GPM*").
#include "fan_coil_fixture.h"

#include "common/number_pattern.h"
#include "common/numtext.h"

#include <QComboBox>
#include <QLineEdit>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

enum class Gesture { ListSwitch, Recalculate, TabSwitch, SaveAndReopen };

struct Coil {
    const char* list;
    const char* givenBox;  // beside the list
    std::size_t flow;
    std::size_t difference;
    std::size_t code;
    const char* typedDifference;
};
constexpr Coil kHeating{"LstHGPMDT", "TxtHGPMDT", fd::HGPM, fd::HDT, fd::H_G_D, "30.5"};
constexpr Coil kCooling{"LstCGPMDT", "TxtCGPMDTSuct", fd::CGPM, fd::CDT, fd::C_G_D, "10.5"};

struct FlowCase {
    const char* name;
    Coil coil;
    Gesture gesture;
};
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class ComputedFlow : public FanCoilTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    void act(Gesture gesture) {
        const Coil& c = GetParam().coil;
        switch (gesture) {
        case Gesture::ListSwitch:
            choose(c.list, QStringLiteral("Water Temp Diff"));
            choose(c.list, QStringLiteral("Water Flow Rate"));
            break;
        case Gesture::Recalculate: press("CmdRefresh"); break;
        case Gesture::TabSwitch:
            toTab(DesignForm::kModelTab);
            toTab(DesignForm::kPerformanceTab);
            toTab(DesignForm::kSubmittalTab);
            toTab(DesignForm::kPerformanceTab);
            break;
        case Gesture::SaveAndReopen:
            press("CmdRefresh");
            press("CmdSaveasNew");
            fireRefresh();
            reopenCurrent();
            ASSERT_TRUE(window);
            toTab(DesignForm::kPerformanceTab);
            break;
        }
    }
    std::string recorded(std::size_t position) { return ctx.state().designValues.at(position); }
};

TEST_P(ComputedFlow, ShowsInTheBoxsDecimalsAndIsRatedAndStoredAsTheNumberItHolds) {
    const Coil& c = GetParam().coil;
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kPerformanceTab);
    type(c.givenBox, QString::fromLatin1(c.typedDifference));
    press("CmdRefresh");
    const std::string flow = recorded(c.flow);  // the rating's, unrounded
    const QString decimals = QString::fromStdString(formatPattern(textToNumber(flow), "#0.0"));
    ASSERT_NE(QString::fromStdString(flow), decimals) << "a flow with more digits than the box shows";
    const QString results = shown("TxtCTL") + " " + shown("TxtHSL");

    choose(c.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown(c.givenBox), decimals);
    act(GetParam().gesture);
    EXPECT_EQ(shown(c.givenBox), decimals);

    // Rated as the number it holds: the results of the difference typed.
    if (window->needsRecalc()) press("CmdRefresh");
    EXPECT_EQ(shown(c.givenBox), decimals);
    EXPECT_EQ(shown("TxtCTL") + " " + shown("TxtHSL"), results);
    ASSERT_TRUE(window->resultsCurrent());
    press(window->designKey() == 0 ? "CmdSaveasNew" : "CmdSave");
    const DesignValues stored = storedRow();
    EXPECT_EQ(stored[c.flow], flow);
    EXPECT_EQ(formatPattern(textToNumber(stored[c.difference]), "#0.0000"),
              formatPattern(textToNumber(c.typedDifference), "#0.0000"));
    EXPECT_EQ(stored[c.code], "GPM*");
    fireRefresh();
    reopenCurrent();
    ASSERT_TRUE(window);
    EXPECT_EQ(shown(c.givenBox), decimals);
    EXPECT_EQ(shown(c.list), "Water Flow Rate");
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

// A rating's flow a switch showed comes back with a switch back while
// nothing changed; after a change it is a result older than the change,
// and the box waits for the user's value.
TEST_F(FanCoilTest, ARatingsFlowComesBackWithASwitchOnlyWhileNothingChanged) {
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kPerformanceTab);
    type("TxtCGPMDTSuct", QStringLiteral("10.5"));
    press("CmdRefresh");
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    const QString flow = shown("TxtCGPMDTSuct");
    ASSERT_FALSE(flow.isEmpty());
    choose("LstCGPMDT", QStringLiteral("Water Temp Diff"));
    EXPECT_EQ(shown("TxtCGPMDTSuct"), "10.5");
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown("TxtCGPMDTSuct"), flow);

    choose("LstCGPMDT", QStringLiteral("Water Temp Diff"));
    type("TxtCWE", QStringLiteral("44.5"));
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown("TxtCGPMDTSuct"), "");
}

// A flow the user typed stays the user's through a save, a reopening, a
// rating and a save again: shown whole, stored as typed ("GPM").
TEST_F(FanCoilTest, ATypedFlowStaysTypedThroughASaveAndAReopening) {
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kPerformanceTab);
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    type("TxtCGPMDTSuct", QStringLiteral("2.7125"));
    press("CmdRefresh");
    press("CmdSaveasNew");
    EXPECT_EQ(storedRow()[fd::C_G_D], "GPM");
    fireRefresh();
    reopenCurrent();
    ASSERT_TRUE(window);
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCGPMDTSuct"), "2.7125");
    type("TxtCWE", QStringLiteral("44.5"));
    press("CmdRefresh");
    EXPECT_EQ(shown("TxtCGPMDTSuct"), "2.7125");
    press("CmdSave");
    EXPECT_EQ(storedRow()[fd::C_G_D], "GPM");
    EXPECT_EQ(storedRow()[fd::CGPM], "2.7125");
}

} // namespace
} // namespace vanto::fancoil
