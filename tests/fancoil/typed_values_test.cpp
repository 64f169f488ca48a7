// What the user typed stays what is rated: a flow or a temperature
// difference keeps every digit through a switch of the job's units and
// through a switch of its quantity list, and the rating after the switches
// is the rating before; a value a rating computed shows in its box's
// decimals. A number typed with more decimals than its box shows as typed,
// and a reopened Metric design shows the window's decimals while its rating
// and its Save read the stored numbers behind them. The static pressure
// stays the one the user chose when the high-static motor is switched.
#include "fan_coil_fixture.h"

#include "common/numtext.h"
#include "support/screenshots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

class TypedValues : public FanCoilTest {
protected:
    // A new 4-pipe design in the job's units, rated once at the standard
    // conditions on its way to the Performance tab.
    void ratedDesign(UnitSystem units) {
        job()->selectUnits(indexOf(units));
        newDesign();
        choose(kFourPipe);
        toTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(shown("TxtCTL").isEmpty());
    }
    void recalculate() { press("CmdRefresh"); }
    QStringList results() const {
        QStringList r;
        for (const char* name : {"TxtCFM", "TxtCTL", "TxtCSL", "TxtCDBL", "TxtWBL", "TxtCPD", "TxtCGPMDTO", "TxtHSL",
                                 "TxtHDBL", "TxtPDSTML", "TxtHGPMDTO"})
            r << shown(name);
        return r;
    }
    void switchUnits(UnitSystem units) {
        job()->selectUnits(indexOf(units));
        toTab(DesignForm::kPerformanceTab);
    }
};

struct Typed {
    const char* name;
    UnitSystem units;        // the units typed in
    const char* quantities;  // the quantity list set first
    const char* quantity;    // its choice
    const char* box;
    const char* text;        // typed
    const char* other;       // as the other units show it
};

class TypedThroughAUnitSwitch : public TypedValues, public ::testing::WithParamInterface<Typed> {};

// There and back: the very text typed comes back and rates as before.
TEST_P(TypedThroughAUnitSwitch, ComesBackAndRatesAsBefore) {
    const Typed& t = GetParam();
    ratedDesign(t.units);
    choose(t.quantities, QString::fromLatin1(t.quantity));
    type(t.box, QString::fromLatin1(t.text));
    recalculate();
    EXPECT_EQ(shown(t.box), QString::fromLatin1(t.text));
    const QStringList before = results();
    ASSERT_FALSE(before.contains(QString()));

    const UnitSystem other = t.units == UnitSystem::English ? UnitSystem::Metric : UnitSystem::English;
    switchUnits(other);
    EXPECT_EQ(shown(t.box), QString::fromLatin1(t.other));
    switchUnits(t.units);
    EXPECT_EQ(shown(t.box), QString::fromLatin1(t.text));
    recalculate();
    EXPECT_EQ(results(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedThroughAUnitSwitch,
    ::testing::Values(
        Typed{"EnglishHeatingFlow", UnitSystem::English, "LstHGPMDT", "Water Flow Rate", "TxtHGPMDT", "2.75", "0.174"},
        Typed{"EnglishCoolingFlow", UnitSystem::English, "LstCGPMDT", "Water Flow Rate", "TxtCGPMDTSuct", "2.75",
              "0.174"},
        Typed{"EnglishHeatingDifference", UnitSystem::English, "LstHGPMDT", "Water Temp Diff", "TxtHGPMDT", "22.25",
              "12.36"},
        Typed{"MetricHeatingFlow", UnitSystem::Metric, "LstHGPMDT", "Water Flow Rate", "TxtHGPMDT", "0.0947", "1.5"},
        Typed{"MetricCoolingFlow", UnitSystem::Metric, "LstCGPMDT", "Water Flow Rate", "TxtCGPMDTSuct", "0.1812",
              "2.9"}),
    [](const auto& info) { return std::string(info.param.name); });

class TypedThroughAListSwitch : public TypedValues, public ::testing::WithParamInterface<Typed> {};

// The list on the other quantity shows the rating's value of it in the
// box's decimals; back on the typed quantity, the very text typed, rated as
// before.
TEST_P(TypedThroughAListSwitch, ComesBackAndRatesAsBefore) {
    const Typed& t = GetParam();
    ratedDesign(t.units);
    choose(t.quantities, QString::fromLatin1(t.quantity));
    type(t.box, QString::fromLatin1(t.text));
    recalculate();
    const QStringList before = results();
    ASSERT_FALSE(before.contains(QString()));

    const QString typedQuantity = QString::fromLatin1(t.quantity);
    const QString otherQuantity = typedQuantity == QLatin1String("Water Flow Rate") ? QStringLiteral("Water Temp Diff")
                                                                                     : QStringLiteral("Water Flow Rate");
    choose(t.quantities, otherQuantity);
    EXPECT_TRUE(shown(t.box).contains(QRegularExpression(QString::fromLatin1(t.other)))) << shown(t.box).toStdString();
    choose(t.quantities, typedQuantity);
    EXPECT_EQ(shown(t.box), QString::fromLatin1(t.text));
    recalculate();
    EXPECT_EQ(results(), before);
}

// "other": the pattern of the computed quantity as its box shows it.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedThroughAListSwitch,
    ::testing::Values(
        Typed{"HeatingFlow", UnitSystem::English, "LstHGPMDT", "Water Flow Rate", "TxtHGPMDT", "2.75", "^\\d+\\.\\d$"},
        Typed{"CoolingFlow", UnitSystem::English, "LstCGPMDT", "Water Flow Rate", "TxtCGPMDTSuct", "2.75",
              "^\\d+\\.\\d$"},
        Typed{"HeatingDifference", UnitSystem::English, "LstHGPMDT", "Water Temp Diff", "TxtHGPMDT", "22.25",
              "^\\d+\\.\\d$"},
        Typed{"CoolingDifference", UnitSystem::English, "LstCGPMDT", "Water Temp Diff", "TxtCGPMDTSuct", "10.35",
              "^\\d+\\.\\d$"},
        Typed{"MetricHeatingFlow", UnitSystem::Metric, "LstHGPMDT", "Water Flow Rate", "TxtHGPMDT", "0.0947",
              "^\\d+\\.\\d\\d$"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Unrated {
    const char* name;
    const char* quantities;
    const char* box;
    const char* computed;
    std::size_t flowPosition;
    std::size_t differencePosition;
};

class TypedNotRated : public TypedValues, public ::testing::WithParamInterface<Unrated> {};

// A value typed and not rated yet stays the user's through a switch of its
// quantity list and back; the other quantity shows what was typed in it
// since, else nothing, never the result of a rating of other inputs.
TEST_P(TypedNotRated, SurvivesAListSwitchAndNoStaleResultShows) {
    const Unrated& u = GetParam();
    ratedDesign(UnitSystem::English);
    choose(u.quantities, "Water Flow Rate");
    type(u.box, "3.25");
    recalculate();
    ASSERT_FALSE(shown("TxtCTL").isEmpty());

    type(u.box, "2.75");
    choose(u.quantities, "Water Temp Diff");
    EXPECT_EQ(shown(u.box), "");  // the difference rated with 3.25 is no value of these inputs
    choose(u.quantities, "Water Flow Rate");
    EXPECT_EQ(shown(u.box), "2.75");

    // A difference typed there stays too, each quantity with its own value,
    // and the one rated is the one shown.
    choose(u.quantities, "Water Temp Diff");
    type(u.box, "12.25");
    choose(u.quantities, "Water Flow Rate");
    EXPECT_EQ(shown(u.box), "2.75");
    choose(u.quantities, "Water Temp Diff");
    EXPECT_EQ(shown(u.box), "12.25");
    recalculate();
    EXPECT_EQ(ctx.state().designValues[u.differencePosition], "12.25");
    EXPECT_EQ(shown(u.box), "12.25");

    // Rated at the difference, the flow is the rating's: the results' flow.
    const QString flow = shown(u.computed);
    ASSERT_FALSE(flow.isEmpty());
    choose(u.quantities, "Water Flow Rate");
    EXPECT_EQ(shown(u.box), flow);
    EXPECT_NE(shown(u.box), "2.75");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TypedNotRated,
    ::testing::Values(Unrated{"Cooling", "LstCGPMDT", "TxtCGPMDTSuct", "TxtCGPMDTO", fd::CGPM, fd::CDT},
                      Unrated{"Heating", "LstHGPMDT", "TxtHGPMDT", "TxtHGPMDTO", fd::HGPM, fd::HDT}),
    [](const auto& info) { return std::string(info.param.name); });

// A value typed in the quantity not on show follows a switch of the job's
// units: shown in the other units' decimals there, as typed back in its own.
TEST_F(TypedValues, ATypedValueOfTheOtherQuantityFollowsTheUnits) {
    ratedDesign(UnitSystem::English);
    choose("LstHGPMDT", "Water Flow Rate");
    type("TxtHGPMDT", "2.75");
    choose("LstHGPMDT", "Water Temp Diff");
    type("TxtHGPMDT", "22.25");
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(shown("TxtHGPMDT"), "12.36");
    choose("LstHGPMDT", "Water Flow Rate");
    EXPECT_EQ(shown("TxtHGPMDT"), "0.174");
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(shown("TxtHGPMDT"), "2.75");
    choose("LstHGPMDT", "Water Temp Diff");
    EXPECT_EQ(shown("TxtHGPMDT"), "22.25");
}

// A flow the first rating computed at the standard conditions is a result:
// the box shows it in the result's decimals with its leading zero, never a
// long number cut off.
TEST_F(TypedValues, AComputedFlowShowsInTheResultsDecimals) {
    job()->selectUnits(indexOf(UnitSystem::Metric));
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kPerformanceTab);
    const QRegularExpression litres(QStringLiteral("^\\d+\\.\\d\\d\\d$"));
    EXPECT_TRUE(shown("TxtHGPMDTO").contains(litres)) << shown("TxtHGPMDTO").toStdString();
    choose("LstHGPMDT", "Water Flow Rate");
    EXPECT_TRUE(shown("TxtHGPMDT").contains(litres)) << shown("TxtHGPMDT").toStdString();
    EXPECT_TRUE(shown("TxtHGPMDT").startsWith(QLatin1String("0."))) << shown("TxtHGPMDT").toStdString();
}

// ---- numbers as the window shows them -------------------------------------------

// The standard conditions in Celsius, as stored and as the boxes show them.
struct Condition {
    const char* box;
    std::size_t position;
    const char* stored;
    const char* shown;
};
constexpr Condition kMetricStandardConditions[] = {
    {"TxtCDBE", fd::CDBE, "26.66667", "26.67"},    {"TxtCWBE", fd::CWBE, "19.44444", "19.44"},
    {"TxtCWE", fd::CWE, "7.222222", "7.22"},       {"TxtCGPMDTSuct", fd::CDT, "5.555555", "5.56"},
    {"TxtHDBE", fd::HDBE, "21.11111", "21.11"},    {"TxtHWESTMP", fd::HWE, "82.22222", "82.22"},
    {"TxtHGPMDT", fd::HDT, "16.66667", "16.67"},
};
constexpr std::size_t kResults[] = {fd::CFM, fd::FAV, fd::CTL, fd::CSL, fd::CDBL, fd::CWBL, fd::CPD,
                                    fd::CGPM, fd::HSL, fd::HDBL, fd::HPD, fd::HGPM};

TEST_F(TypedValues, AReopenedMetricDesignShowsTheWindowsDecimalsAndRatesAndSavesTheStoredNumbers) {
    ratedDesign(UnitSystem::Metric);
    press("CmdSaveasNew");
    fireRefresh();
    const DesignValues stored = storedRow();
    for (const Condition& c : kMetricStandardConditions) ASSERT_EQ(stored[c.position], c.stored) << c.box;
    ASSERT_TRUE(reopenCurrent());
    toTab(DesignForm::kPerformanceTab);
    for (const Condition& c : kMetricStandardConditions) EXPECT_EQ(shown(c.box), c.shown) << c.box;

    // Saved without a change: the row as it was, to the last digit.
    press("CmdSave");
    EXPECT_EQ(storedRow(), stored);

    // Rated again (after a change the rating does not read): the boxes still
    // in their decimals, the rating that of the stored numbers, as if typed
    // in full.
    toTab(DesignForm::kModelTab);
    type("TxtQty", "2");
    toTab(DesignForm::kPerformanceTab);
    ASSERT_TRUE(window->resultsCurrent());
    const DesignValues rated = ctx.state().designValues;
    for (const Condition& c : kMetricStandardConditions) {
        EXPECT_EQ(shown(c.box), c.shown) << c.box;
        EXPECT_EQ(rated[c.position], c.stored) << c.box;
    }
    for (const Condition& c : kMetricStandardConditions) type(c.box, QString::fromLatin1(c.stored));
    press("CmdRefresh");
    for (std::size_t position : kResults)
        EXPECT_EQ(ctx.state().designValues[position], rated[position]) << "position " << position;
}

struct TypedDecimals {
    const char* name;
    UnitSystem units;
    const char* quantities;  // the quantity list beside the box, "" none
    const char* quantity;
    const char* box;
    std::size_t position;
    const char* text;  // more decimals than the box shows
};

class TypedNumbers : public TypedValues, public ::testing::WithParamInterface<TypedDecimals> {};

TEST_P(TypedNumbers, ShowAsTypedThroughARatingAndATabSwitchAndAreSaved) {
    const TypedDecimals& t = GetParam();
    ratedDesign(t.units);
    if (*t.quantities) choose(t.quantities, QString::fromLatin1(t.quantity));
    type(t.box, QString::fromLatin1(t.text));
    press("CmdRefresh");
    EXPECT_EQ(shown(t.box), t.text);
    EXPECT_EQ(ctx.state().designValues[t.position], t.text);
    toTab(DesignForm::kModelTab);
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown(t.box), t.text);
    press("CmdSaveasNew");
    EXPECT_EQ(storedRow()[t.position], t.text);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedNumbers,
    ::testing::Values(TypedDecimals{"MetricCoolingAir", UnitSystem::Metric, "", "", "TxtCDBE", fd::CDBE, "26.675"},
                      TypedDecimals{"MetricHeatingDifference", UnitSystem::Metric, "LstHGPMDT", "Water Temp Diff",
                                    "TxtHGPMDT", fd::HDT, "16.125"},
                      TypedDecimals{"EnglishHotWater", UnitSystem::English, "", "", "TxtHWESTMP", fd::HWE, "180.04"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the static pressure and the high-static motor -----------------------------------------

constexpr UnitChoice kStack{"Vertical Stack Series", "ZKY", "10", "2-Pipe", "3-Row Coil", "Right"};

class HighStaticSwitch : public TypedValues {
protected:
    // A stack unit with the high-static motor, rated once.
    void highStaticDesign() {
        newDesign();
        choose(kStack);
        choose("CmbHighStat", "Yes");
        toTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(shown("TxtCFM").isEmpty());
    }
    QString airFlowAt(const QString& pressure) {
        list("CmbESP")->setEditText(pressure);
        recalculate();
        return shown("TxtCFM");
    }
};

// The switch either way empties the results, the air flow with them; the
// next rating shows the air flow of the motor chosen.
TEST_F(HighStaticSwitch, EmptiesTheAirFlowWithTheResults) {
    highStaticDesign();
    const QString withMotor = shown("TxtCFM");
    toTab(DesignForm::kModelTab);
    choose("CmbHighStat", "No");
    for (const char* name : {"TxtCFM", "TxtFV", "TxtCTL"}) EXPECT_EQ(shown(name), "") << name;
    EXPECT_FALSE(window->resultsCurrent());
    toTab(DesignForm::kPerformanceTab);
    const QString withoutMotor = shown("TxtCFM");
    ASSERT_FALSE(withoutMotor.isEmpty());
    EXPECT_NE(withoutMotor, withMotor);

    toTab(DesignForm::kModelTab);
    choose("CmbHighStat", "Yes");
    for (const char* name : {"TxtCFM", "TxtFV", "TxtCTL"}) EXPECT_EQ(shown(name), "") << name;
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCFM"), withMotor);
}

// A pressure the list without the motor still allows stays, and the unit is
// rated at it, not at 0.
TEST_F(HighStaticSwitch, APressureTheNewListHoldsStays) {
    highStaticDesign();
    list("CmbESP")->setEditText(QStringLiteral("0.25"));
    toTab(DesignForm::kModelTab);
    choose("CmbHighStat", "No");
    EXPECT_EQ(textToNumber(shown("CmbESP").toStdString()), 0.25);
    toTab(DesignForm::kPerformanceTab);
    const QString switched = shown("TxtCFM");
    ASSERT_FALSE(switched.isEmpty());
    EXPECT_EQ(textToNumber(shown("CmbESP").toStdString()), 0.25);

    // The same unit rated without the motor from the start.
    ctx.designWindows().discard(Family::FanCoil);
    settle();
    newDesign();
    choose(kStack);
    toTab(DesignForm::kPerformanceTab);
    const QString atZero = shown("TxtCFM");
    EXPECT_EQ(airFlowAt(QStringLiteral(".25")), switched);
    EXPECT_NE(atZero, switched);
}

// One the new list cannot hold is named with the range and refused by the
// checks until it is corrected; it is never changed silently.
TEST_F(HighStaticSwitch, APressureBeyondTheNewListIsNamed) {
    highStaticDesign();
    list("CmbESP")->setEditText(QStringLiteral("0.5"));
    toTab(DesignForm::kModelTab);
    const QString message = QStringLiteral(
        "Ext Static Pres. of 0.50 in. of water is not one the list offers: choose one from 0 to .30 in. of water");
    messages.expect("Data input Error", message);
    choose("CmbHighStat", "No");
    EXPECT_EQ(shown("CmbESP"), "0.5");

    messages.expect("Error in Calculation", message);
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), list("CmbESP"));
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_EQ(shown("CmbESP"), "0.5");
    EXPECT_TRUE(list("CmbESP")->grab().save(vanto::testing::screenshotPath("fan_coil_static_pressure_kept.png")));

    list("CmbESP")->setEditText(QStringLiteral(".30"));
    recalculate();
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
}

} // namespace
} // namespace vanto::fancoil
