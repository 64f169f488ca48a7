// One operating point, one answer: a coil's fluid flow and its temperature
// difference are two entries of one point, and the lowest flow the window
// takes for the air flow (650 CFM per GPM cooling, 750 heating) holds for
// both. A difference whose solved flow lies just below it is refused as
// that flow typed is, naming the difference, the lowest flow and the
// largest difference the coil takes; just above it, the difference rates,
// and its flow, given, rates the same coil.
#include "air_handler_fixture.h"

#include "airhandler/air_handler_data_sheet.h"
#include "airhandler/fluid_flow_limit.h"
#include "support/screenshots.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

enum class Gesture { Recalculate, TabChange };

struct LimitCase {
    const char* name;
    bool heating;
    bool metric;
    const char* difference;   // its flow just below the lowest: refused
    const char* refusal;      // naming it, the lowest flow and the largest difference
    const char* flow;         // the flow it gives, typed: refused alike
    const char* flowRefusal;  // naming the lowest flow
    const char* largest;      // the largest difference named: rates,
    const char* largestFlow;  // just above the lowest flow, which given rates the same coil
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class OneOperatingPoint : public AirHandlerTest,
                          public ::testing::WithParamInterface<std::tuple<LimitCase, Gesture>> {
protected:
    const LimitCase& c() const { return std::get<0>(GetParam()); }
    int givenBox() const { return c().heating ? 12 : 9; }
    int solvedBox() const { return c().heating ? 22 : 18; }
    int capacityBox() const { return c().heating ? 19 : 13; }
    const char* list() const { return c().heating ? "LstHGPMDT" : "LstCGPMDT"; }

    // The gesture that rates the Performance tab's entries, refused with
    // that message in "Error in Calculation": the window as after every
    // refusal, the focus in the box.
    void refused(const char* message) {
        messages.expect("Error in Calculation", QString::fromUtf8(message));
        rate();
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
        EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
        EXPECT_EQ(window->focusWidget(), window->txtMACTL(givenBox()));
        for (int result : {13, 14, 18, 19, 22, 30}) EXPECT_EQ(box(result), "") << result;
        EXPECT_FALSE(window->controls().button("CmdSave")->isEnabled());
        EXPECT_FALSE(window->controls().button("CmdSaveasNew")->isEnabled());
        EXPECT_EQ(airHandlerDataSheet(*window), nullptr);
    }
    void rate() {
        if (std::get<1>(GetParam()) == Gesture::Recalculate) {
            click("CmdRefresh");
        } else {
            clickTab(DesignForm::kModelTab);
            clickTab(DesignForm::kPerformanceTab);
        }
    }
};

TEST_P(OneOperatingPoint, ADifferenceIsRefusedWhereItsFlowIsAndRatesWhereItsFlowRates) {
    ratedDesign(c().metric ? UnitSystem::Metric : UnitSystem::English);
    // 60 F air heated by 180 F water.
    type(10, QString::fromLatin1(c().metric ? "15.56" : "60"));
    type(11, QString::fromLatin1(c().metric ? "82.22" : "180"));
    type(givenBox(), QString::fromLatin1(c().difference));
    refused(c().refusal);
    EXPECT_EQ(box(givenBox()), c().difference);

    choose(list(), "Water Flow Rate");
    type(givenBox(), QString::fromLatin1(c().flow));
    refused(c().flowRefusal);

    choose(list(), "Water Temp Diff");
    type(givenBox(), QString::fromLatin1(c().largest));
    rate();
    const QString capacity = box(capacityBox());
    ASSERT_FALSE(capacity.isEmpty());
    EXPECT_EQ(box(solvedBox()), c().largestFlow);
    EXPECT_TRUE(window->controls().button("CmdSaveasNew")->isEnabled());

    // The same point with its flow given: the same coil, the same difference.
    choose(list(), "Water Flow Rate");
    EXPECT_EQ(box(givenBox()), c().largestFlow);
    rate();
    EXPECT_EQ(box(capacityBox()), capacity);
    EXPECT_EQ(box(solvedBox()), c().largest);
}

INSTANTIATE_TEST_SUITE_P(
    Coils, OneOperatingPoint,
    ::testing::Combine(
        ::testing::Values(
            LimitCase{"HeatingEnglish", true, false, "44.8",
                      "Heating Fluid Flow Rate Too Low: the Water Temp Diff for Heating System of 44.8 °F gives "
                      "1.59 GPM, and the Water Flow Rate for Heating System has to be at least 1.60 GPM for 1200 "
                      "CFM. Enter a Water Temp Diff for Heating System of at most 44.7 °F",
                      "1.59",
                      "Heating Fluid Flow Rate Too Low: the Water Flow Rate for Heating System has to be at least "
                      "1.60 GPM for 1200 CFM",
                      "44.7", "1.60"},
            LimitCase{"CoolingEnglish", false, false, "20",
                      "Cooling Fluid Flow Rate Too Low: the Water Temp Diff for Cooling System of 20.0 °F gives "
                      "1.83 GPM, and the Water Flow Rate for Cooling System has to be at least 1.85 GPM for 1200 "
                      "CFM. Enter a Water Temp Diff for Cooling System of at most 19.9 °F",
                      "1.83",
                      "Cooling Fluid Flow Rate Too Low: the Water Flow Rate for Cooling System has to be at least "
                      "1.85 GPM for 1200 CFM",
                      "19.9", "1.85"},
            LimitCase{"HeatingMetric", true, true, "24.85",
                      "Heating Fluid Flow Rate Too Low: the Water Temp Diff for Heating System of 24.85 °C gives "
                      "0.100 L/s, and the Water Flow Rate for Heating System has to be at least 0.101 L/s for "
                      "566.28 L/s. Enter a Water Temp Diff for Heating System of at most 24.83 °C",
                      "0.100",
                      "Heating Fluid Flow Rate Too Low: the Water Flow Rate for Heating System has to be at least "
                      "0.101 L/s for 566.28 L/s",
                      "24.83", "0.101"},
            LimitCase{"CoolingMetric", false, true, "11.1",
                      "Cooling Fluid Flow Rate Too Low: the Water Temp Diff for Cooling System of 11.10 °C gives "
                      "0.116 L/s, and the Water Flow Rate for Cooling System has to be at least 0.117 L/s for "
                      "566.28 L/s. Enter a Water Temp Diff for Cooling System of at most 11.05 °C",
                      "0.116",
                      "Cooling Fluid Flow Rate Too Low: the Water Flow Rate for Cooling System has to be at least "
                      "0.117 L/s for 566.28 L/s",
                      "11.05", "0.117"}),
        ::testing::Values(Gesture::Recalculate, Gesture::TabChange)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Gesture::Recalculate ? "ByRecalculate" : "ByTabChange");
    });

// What the user sees: 1200 CFM of 60 °F air on 180 °F water dropping
// 110 °F, which rated 0.23 GPM, refused with its box over the window.
TEST_F(AirHandlerTest, PictureOfADropRefusedForItsFlow) {
    main->showMaximized();
    ratedDesign(UnitSystem::English);
    type(10, QStringLiteral("60"));
    type(11, QStringLiteral("180"));
    type(12, QStringLiteral("110"));
    QString text;
    const QImage picture = vanto::testing::pictureWithBox(main.get(), [this] { click("CmdRefresh"); }, &text);
    messages.install();
    text.replace(QChar(0x00A0), QLatin1Char(' '));  // a unit kept beside its number
    EXPECT_EQ(text, QStringLiteral("Heating Fluid Flow Rate Too Low: the Water Temp Diff for Heating System of "
                                   "110.0 °F gives 0.23 GPM, and the Water Flow Rate for Heating System has to be "
                                   "at least 1.60 GPM for 1200 CFM. Enter a Water Temp Diff for Heating System of "
                                   "at most 44.7 °F"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath("air_handler_drop_refused_for_its_flow.png")));
}

// ---- the limit itself ----------------------------------------------------------------

struct Limit {
    const char* name;
    Coil coil;
    UnitSystem units;
    double airFlow;
    double below, at;  // a flow a hair below the limit, and the lowest shown
};

class LowestFlow : public ::testing::TestWithParam<Limit> {};

// A flow of exactly the limit is taken, one a hair below it is not; the
// lowest flow shown, rounded up to the box's decimals, is taken.
TEST_P(LowestFlow, TakesTheLimitAndTheLowestShown) {
    const Limit& l = GetParam();
    EXPECT_DOUBLE_EQ(lowestFlowShown(l.coil, l.airFlow, l.units), l.at);
    EXPECT_FALSE(belowLowestFlow(l.coil, l.at, l.airFlow, l.units));
    EXPECT_TRUE(belowLowestFlow(l.coil, l.below, l.airFlow, l.units));
}

INSTANTIATE_TEST_SUITE_P(
    Coils, LowestFlow,
    ::testing::Values(
        // 1200 / 750 = 1.6 exactly: not 1.61.
        Limit{"HeatingExact", Coil::Heating, UnitSystem::English, 1200, 1.5999, 1.60},
        // 1200 / 650 = 1.84615...: 1.85.
        Limit{"CoolingRoundedUp", Coil::Cooling, UnitSystem::English, 1200, 1.8461, 1.85},
        Limit{"HeatingOddAirFlow", Coil::Heating, UnitSystem::English, 2747, 3.6626, 3.67},
        // 566.28 L/s is 1200 CFM: 1.6 GPM is 0.10096 L/s.
        Limit{"HeatingMetric", Coil::Heating, UnitSystem::Metric, 566.28, 0.10095, 0.101},
        Limit{"CoolingMetric", Coil::Cooling, UnitSystem::Metric, 566.28, 0.11649, 0.117}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::airhandler
