// The job's units and what the user entered: an entered water flow keeps
// the digits it was typed with; a switch of the job's units converts every
// entered value into the new units and back.
#include "terminal_fixture.h"

#include "common/numtext.h"
#include "shell/text_convert.h"

#include <QRegularExpression>

#include <functional>
#include <tuple>

namespace vanto::terminal {
namespace {

constexpr int kPerformance = FrmTerminal::kPerformanceTab;

class TerminalUnits : public TerminalTest {
protected:
    // A new single-duct unit with a hot-water coil, rated once.
    void ratedDesign(UnitSystem units, const char* airFlow) {
        setAirFlows(QStringLiteral("XKZ0402"), 150, 600);
        job()->selectUnits(indexOf(units));
        newDesign();
        chooseUnit("Single Duct", "", "4", "Water", "2");
        type("TxtCFM", QString::fromLatin1(airFlow));
        clickTab(kPerformance);
        ASSERT_FALSE(shown("TxtHSL").isEmpty());
    }
    QStringList results() const {
        QStringList r;
        for (const char* name : {"TxtHSL", "TxtHDBL", "TxtHGPMDTO", "TxtHPD", "TxtHDPAJ"}) r << shown(name);
        return r;
    }
};

TEST_F(TerminalUnits, AnEnteredMetricFlowKeepsItsDigits) {
    ratedDesign(UnitSystem::Metric, "200");
    choose("LstHGPMDT", "Water Flow Rate");
    type("TxtHGPMDT", "0.1234");
    click("CmdRefresh");
    EXPECT_EQ(shown("TxtHGPMDT"), "0.1234");
    const QStringList rated = results();
    ASSERT_FALSE(rated.contains(QString()));
    click("CmdRefresh");
    EXPECT_EQ(results(), rated);
}

struct Entry {
    const char* name;
    bool flowEntered;
    const char* box;
    const char* typed;    // English
    const char* metric;   // as the switch shows it
    const char* english;  // back in English
    const char* caption;
    const char* metricCaption;
};

class SwitchedEntry : public TerminalUnits, public ::testing::WithParamInterface<Entry> {};

TEST_P(SwitchedEntry, ConvertsThereAndBack) {
    const Entry& e = GetParam();
    ratedDesign(UnitSystem::English, "400");
    if (e.flowEntered) choose("LstHGPMDT", "Water Flow Rate");
    type(e.box, QString::fromUtf8(e.typed));

    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(shown(e.box), QString::fromUtf8(e.metric));
    EXPECT_EQ(shown(e.caption), QString::fromUtf8(e.metricCaption));
    EXPECT_EQ(shown("TxtHSL"), "");

    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(shown(e.box), QString::fromUtf8(e.english));
}

// Two decimals in Metric, as the fan-coil window; back in English the box
// shows the text typed.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SwitchedEntry,
    ::testing::Values(Entry{"EnteringAir", false, "TxtHDBE", "55", "12.78", "55", "Label4_0", "(\u00B0C)"},
                      Entry{"EnteringWater", false, "TxtHWE", "180.04", "82.24", "180.04", "Label4_1", "(\u00B0C)"},
                      Entry{"WaterDrop", false, "TxtHGPMDT", "30", "16.67", "30", "Label4_2", "(\u00B0C)"},
                      Entry{"WaterFlow", true, "TxtHGPMDT", "2.5", "0.158", "2.5", "Label4_2", "(L/Sec)"},
                      Entry{"TypedFlow", true, "TxtHGPMDT", "1.35", "0.085", "1.35", "Label4_2", "(L/Sec)"},
                      Entry{"AirFlow", false, "TxtCFM", "450", "212.36", "450", "Label4_9", "(L/Sec)"},
                      Entry{"Altitude", false, "TxtAlt", "1000", "304.80", "1000", "Label4_10", "(m)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Conditions typed in English, then the switch: the Metric rating is the
// English one converted.
TEST_F(TerminalUnits, TheRatingAfterASwitchIsTheTypedDesignsInTheNewUnits) {
    ratedDesign(UnitSystem::English, "400");
    type("TxtHDBE", "60");
    type("TxtHWE", "160");
    click("CmdRefresh");
    const double btuh = shown("TxtHSL").toDouble();
    ASSERT_GT(btuh, 0);

    job()->selectUnits(indexOf(UnitSystem::Metric));
    click("CmdRefresh");
    EXPECT_EQ(shown("TxtHDBE"), "15.56");
    EXPECT_NEAR(shown("TxtHSL").toDouble(), btuh / 3413, btuh / 3413 * 0.01 + 0.05);  // one decimal of a kW
}

// ---- a typed flow through every switch -------------------------------------------

struct TypedFlow {
    const char* name;
    UnitSystem units;
    const char* airFlow;
    const char* typed;
};

enum class Trip { Units, QuantityList, QuantityListInTheOtherUnits };

class TypedFlowTrip : public TerminalUnits, public ::testing::WithParamInterface<std::tuple<TypedFlow, Trip>> {};

// Rated with the flow typed; after the trip the box shows what it showed,
// and the rating is the same to the last digit.
TEST_P(TypedFlowTrip, ComesBackAsTypedAndRatesTheSame) {
    const auto& [flow, trip] = GetParam();
    ratedDesign(flow.units, flow.airFlow);
    choose("LstHGPMDT", "Water Flow Rate");
    type("TxtHGPMDT", QString::fromLatin1(flow.typed));
    click("CmdRefresh");
    const QString typed = shown("TxtHGPMDT");
    ASSERT_EQ(textToNumber(typed.toStdString()), textToNumber(flow.typed));
    const QStringList rated = results();
    ASSERT_FALSE(rated.contains(QString()));
    const UnitSystem other = flow.units == UnitSystem::Metric ? UnitSystem::English : UnitSystem::Metric;

    switch (trip) {
    case Trip::Units:
        job()->selectUnits(indexOf(other));
        job()->selectUnits(indexOf(flow.units));
        break;
    case Trip::QuantityList:
        choose("LstHGPMDT", "Water Temp Diff");
        EXPECT_FALSE(shown("TxtHGPMDT").isEmpty());  // the difference rated
        choose("LstHGPMDT", "Water Flow Rate");
        break;
    case Trip::QuantityListInTheOtherUnits:
        job()->selectUnits(indexOf(other));
        choose("LstHGPMDT", "Water Temp Diff");
        choose("LstHGPMDT", "Water Flow Rate");
        job()->selectUnits(indexOf(flow.units));
        break;
    }
    EXPECT_EQ(shown("TxtHGPMDT"), typed);
    click("CmdRefresh");
    EXPECT_EQ(results(), rated);
    EXPECT_EQ(ctx.state().designValues[fd::HGPM], formatNumber(textToNumber(flow.typed)));
}

INSTANTIATE_TEST_SUITE_P(
    Flows, TypedFlowTrip,
    ::testing::Combine(::testing::Values(TypedFlow{"Gpm", UnitSystem::English, "400", "1.35"},
                                         TypedFlow{"LitresPerSecond", UnitSystem::Metric, "200", "0.0947"}),
                       ::testing::Values(Trip::Units, Trip::QuantityList, Trip::QuantityListInTheOtherUnits)),
    [](const auto& info) {
        const Trip trip = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
               (trip == Trip::Units ? "ThroughTheUnits"
                                    : trip == Trip::QuantityList ? "ThroughTheQuantityList"
                                                                 : "ThroughTheQuantityListInTheOtherUnits");
    });

// The difference the list switch shows is the rated one, rounded for the
// box; rated from there, the rating reads it unrounded.
TEST_F(TerminalUnits, TheDifferenceShownByTheListIsRatedUnrounded) {
    ratedDesign(UnitSystem::English, "400");
    choose("LstHGPMDT", "Water Flow Rate");
    type("TxtHGPMDT", "1.35");
    click("CmdRefresh");
    const std::string difference = ctx.state().designValues[fd::HDT];
    choose("LstHGPMDT", "Water Temp Diff");
    ASSERT_NE(shell::ss(shown("TxtHGPMDT")), difference);
    click("CmdRefresh");
    EXPECT_EQ(ctx.state().designValues[fd::HDT], difference);
}

// ---- the results' decimals, and the row ------------------------------------------

struct Decimals {
    UnitSystem units;
    const char* airFlow;
    int capacity, temperature, velocity, waterDrop, airDrop;
};

class ResultDecimals : public TerminalUnits, public ::testing::WithParamInterface<Decimals> {};

TEST_P(ResultDecimals, AsTheFanCoilWindowAndTheRowKeepsTheRating) {
    const Decimals& d = GetParam();
    ratedDesign(d.units, d.airFlow);
    const auto decimals = [this](const char* box) {
        const QString text = shown(box);
        const qsizetype point = text.indexOf('.');
        return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    };
    EXPECT_EQ(decimals("TxtHSL"), d.capacity);
    EXPECT_EQ(decimals("TxtHDBL"), d.temperature);
    EXPECT_EQ(decimals("TxtHDBE"), d.temperature);
    EXPECT_EQ(decimals("TxtHWE"), d.temperature);
    EXPECT_EQ(decimals("TxtHGPMDT"), d.temperature);
    EXPECT_EQ(decimals("TxtFV"), d.velocity);
    EXPECT_EQ(decimals("TxtHPD"), d.waterDrop);
    EXPECT_EQ(decimals("TxtHDPAJ"), d.airDrop);

    // The row holds the rating, not the rounded boxes: the standard
    // conditions (55 °F is 12.77778 °C) and every result.
    const DesignValues rated = ctx.state().designValues;
    click("CmdSaveasNew");
    const DesignValues stored = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    for (std::size_t p : {fd::HDBE, fd::HWE, fd::HDT, fd::HSL, fd::HDBL, fd::FAV, fd::HGPM, fd::HPD, fd::HDPAJ})
        EXPECT_EQ(stored[p], rated[p]) << p;
    if (d.units == UnitSystem::Metric) {
        EXPECT_NEAR(textToNumber(stored[fd::HDBE]), 12.77778, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, ResultDecimals,
                         ::testing::Values(Decimals{UnitSystem::English, "400", 1, 1, 1, 2, 2},
                                           Decimals{UnitSystem::Metric, "200", 2, 2, 2, 3, 2}),
                         [](const auto& info) {
                             return std::string(info.param.units == UnitSystem::Metric ? "Metric" : "English");
                         });

} // namespace
} // namespace vanto::terminal
