// The job's units and what the user entered: an entered water flow keeps
// the digits it was typed with; a switch of the job's units converts every
// entered value into the new units and back.
#include "terminal_fixture.h"

#include <functional>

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

// One decimal in either unit system: a switch there and back returns the
// very text typed.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SwitchedEntry,
    ::testing::Values(Entry{"EnteringAir", false, "TxtHDBE", "55", "12.8", "55", "Label4_0", "(\u00B0C)"},
                      Entry{"EnteringWater", false, "TxtHWE", "180", "82.2", "180", "Label4_1", "(\u00B0C)"},
                      Entry{"WaterDrop", false, "TxtHGPMDT", "30", "16.7", "30", "Label4_2", "(\u00B0C)"},
                      Entry{"WaterFlow", true, "TxtHGPMDT", "2.5", "0.158", "2.5", "Label4_2", "(L/Sec)"},
                      Entry{"AirFlow", false, "TxtCFM", "450", "212.4", "450", "Label4_9", "(L/Sec)"},
                      Entry{"Altitude", false, "TxtAlt", "1000", "304.8", "1000", "Label4_10", "(m)"}),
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
    EXPECT_EQ(shown("TxtHDBE"), "15.6");
    EXPECT_NEAR(shown("TxtHSL").toDouble(), btuh / 3413, btuh / 3413 * 0.01 + 0.05);  // one decimal of a kW
}

} // namespace
} // namespace vanto::terminal
