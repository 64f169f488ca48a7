// A fluid flow the program worked out, left in the box beside its list when
// the user switches the list to "Water Flow Rate" and types nothing: it shows
// in the box's decimals after every gesture, is rated and stored as the
// number it holds, and is stored as a flow a rating worked out ("GPM*").
#include "fan_coil_fixture.h"

#include "common/number_pattern.h"
#include "common/numtext.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>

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

// The unit of a rating whose two coils were given a temperature difference
// each: QNT04, 3-row cooling and 1-row heating.
constexpr UnitChoice kFourPipeSize4{"Horizontal Basic Series", "QNT", "4", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                                    "Right"};

// What a rating shows of both coils: every result box but the two that show
// the quantity the rating worked out.
QString bothCoilsResults(const FanCoilTest& t) {
    QStringList shown;
    for (const char* box : {"TxtCTL", "TxtCSL", "TxtCDBL", "TxtWBL", "TxtCPD", "TxtHSL", "TxtHDBL", "TxtPDSTML"})
        shown << t.shown(box);
    return shown.join(' ');
}

struct BothLists {
    const char* name;
    Coil first;
    Coil second;
};
void PrintTo(const BothLists& c, std::ostream* os) { *os << c.name; }

class BothListsSwitched : public FanCoilTest, public ::testing::WithParamInterface<BothLists> {
protected:
    // A new QNT04 rated with 10.5 °F on the cooling coil and 30.5 °F on the
    // heating coil; each coil's worked-out flow as its box shows a flow.
    void rateWithBothDifferences() {
        newDesign();
        choose(kFourPipeSize4);
        toTab(DesignForm::kPerformanceTab);
        type(kCooling.givenBox, QString::fromLatin1(kCooling.typedDifference));
        type(kHeating.givenBox, QString::fromLatin1(kHeating.typedDifference));
        press("CmdRefresh");
        ASSERT_TRUE(window->resultsCurrent());
        for (const Coil& c : {kCooling, kHeating}) {
            const std::string flow = ctx.state().designValues.at(c.flow);
            flows[c.flow] = QString::fromStdString(formatPattern(textToNumber(flow), "#0.0"));
            ASSERT_NE(QString::fromStdString(flow), flows[c.flow]) << "a flow with more digits than the box shows";
        }
        results = bothCoilsResults(*this);
    }
    std::map<std::size_t, QString> flows;
    QString results;
};

// A rated design's two lists switched to "Water Flow Rate" one after the
// other: the second switch keeps the flow the rating worked out for the
// first coil and shows the one it worked out for its own, each in the box's
// decimals, and Recalculate rates those flows to the results the
// differences gave. Stored, each is a flow the rating worked out.
TEST_P(BothListsSwitched, EachShowsTheRatingsFlowAndRecalculateRatesThemAlike) {
    const BothLists& p = GetParam();
    rateWithBothDifferences();

    choose(p.first.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown(p.first.givenBox), flows[p.first.flow]);
    choose(p.second.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown(p.second.givenBox), flows[p.second.flow]);
    EXPECT_EQ(shown(p.first.givenBox), flows[p.first.flow]);
    EXPECT_EQ(bothCoilsResults(*this), QString(7, QLatin1Char(' '))) << "the switches empty the results";

    press("CmdRefresh");
    ASSERT_TRUE(window->resultsCurrent());
    EXPECT_EQ(bothCoilsResults(*this), results);
    for (const Coil& c : {kCooling, kHeating}) {
        EXPECT_EQ(shown(c.givenBox), flows[c.flow]) << c.list;
        // The differences the rated flows give are those typed.
        EXPECT_EQ(shown(c.list == kCooling.list ? "TxtCGPMDTO" : "TxtHGPMDTO"), QLatin1String(c.typedDifference));
    }
    press("CmdSaveasNew");
    EXPECT_EQ(storedRow()[fd::C_G_D], "GPM*");
    EXPECT_EQ(storedRow()[fd::H_G_D], "GPM*");

    // Back to the differences, and to the flows again: still the rating's.
    choose(p.first.list, QStringLiteral("Water Temp Diff"));
    choose(p.second.list, QStringLiteral("Water Temp Diff"));
    EXPECT_EQ(shown(p.first.givenBox), QLatin1String(p.first.typedDifference));
    EXPECT_EQ(shown(p.second.givenBox), QLatin1String(p.second.typedDifference));
    choose(p.second.list, QStringLiteral("Water Flow Rate"));
    choose(p.first.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown(p.first.givenBox), flows[p.first.flow]);
    EXPECT_EQ(shown(p.second.givenBox), flows[p.second.flow]);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, BothListsSwitched,
                         ::testing::Values(BothLists{"CoolingThenHeating", kCooling, kHeating},
                                           BothLists{"HeatingThenCooling", kHeating, kCooling}),
                         [](const auto& info) { return std::string(info.param.name); });

// An input changed between the two switches: the rating's flows are results
// older than the change. The second coil's box waits for the user's flow,
// and Recalculate names that coil's box as its frame does.
TEST_P(BothListsSwitched, AfterAChangeTheSecondBoxWaitsAndItsCoilIsNamed) {
    const BothLists& p = GetParam();
    rateWithBothDifferences();
    choose(p.first.list, QStringLiteral("Water Flow Rate"));
    choose("CmbCFM", QStringLiteral("Medium"));  // less air through both coils
    choose(p.second.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown(p.second.givenBox), "");
    const QString system = p.second.list == kCooling.list ? QStringLiteral("Cooling") : QStringLiteral("Heating");
    messages.expect("Error in Calculation", "Water Flow Rate for " + system + " System is not entered");
    press("CmdRefresh");
    EXPECT_EQ(window->focusWidget(), box(p.second.givenBox));
}

// A rated design opened from the list, the project saved (its writer reads
// every design through the record the window rates in): a switch shows the
// flow the window's own rating worked out, not the last design written's.
TEST_F(FanCoilTest, AProjectSaveLeavesTheWindowsRatingItsOwn) {
    for (const char* difference : {"10.5", "6.5"}) {
        ctx.designWindows().discard(Family::FanCoil);
        newDesign();
        choose(kFourPipeSize4);
        toTab(DesignForm::kPerformanceTab);
        type("TxtCGPMDTSuct", QString::fromLatin1(difference));
        press("CmdRefresh");
        press("CmdSaveasNew");
    }
    main->Refresh_DataGrid();
    ctx.designWindows().discard(Family::FanCoil);
    job()->DGFileData()->selectRow(0);
    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    toTab(DesignForm::kPerformanceTab);
    ASSERT_EQ(shown("TxtCGPMDTSuct"), "10.5");
    const QString flow = QString::fromStdString(formatPattern(textToNumber(storedRow()[fd::CGPM]), "#0.0"));

    dialogs.answer(projectsPath("p"));
    messages.expect("Status", "Project has been saved");
    main->MnuProjectSAve_Click();
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown("TxtCGPMDTSuct"), flow);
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
