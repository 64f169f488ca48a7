// The Model tab through its controls: the fresh window, the cascade of the
// selection lists into the model string and the technical-data key, the air
// flow and altitude emptied by every change of unit, the range read from the
// technical data in the job's units, and the heater ratings of a voltage.
#include "terminal_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vanto::terminal {
namespace {

TEST_F(TerminalTest, AFreshWindowOpensOnTheModelTabWithNothingChosen) {
    FrmTerminal* w = newDesign();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Terminal Unit");
    EXPECT_EQ(w->currentTab(), FrmTerminal::kModelTab);
    EXPECT_TRUE(messages.shown().empty());
    for (const char* list : {"CmbType", "CmbModel", "CmbSize", "CmbSystem", "CmbRows", "CmbHVolt", "CmbEKW"})
        EXPECT_EQ(w->controls().list(list)->currentIndex(), -1) << list;
    EXPECT_EQ(entries("CmbType"), QStringList({"Single Duct", "Fan Powered"}));
    EXPECT_EQ(entries("CmbSystem"), QStringList({"Water", "Electric"}));
    EXPECT_EQ(entries("CmbHVolt"), QStringList({"208/240 1Ph", "277 1Ph", "208 3Ph", "480 3Ph"}));
    EXPECT_EQ(shown("LstHGPMDT"), "Water Temp Diff");
    EXPECT_EQ(shown("Label8"), "Water Flow Rate");
    for (const char* input : {"TxtCFM", "TxtAlt", "TxtHDBE"}) EXPECT_FALSE(isEnabled(input)) << input;
    for (const char* hidden : {"CmbHVolt", "CmbEKW", "TxtHWE", "LstHGPMDT", "TxtHGPMDT", "CmdSave"})
        EXPECT_FALSE(isShown(hidden)) << hidden;
    EXPECT_TRUE(isEnabled("CmdReport"));
    EXPECT_FALSE(isEnabled("Command1"));
    EXPECT_FALSE(isEnabled("Command2"));
    EXPECT_EQ(w->controls().button("Command1")->text(), "Product Information");
    EXPECT_EQ(w->controls().button("Command2")->text(), "Installation Instructions");
    EXPECT_EQ(shown("Label4_9"), "(CFM)");
    EXPECT_TRUE(ctx.state().NewDesign);

    // Nothing chosen: the Performance tab cannot be reached.
    messages.expect("Error in Calculation", "Unit model not selected");
    clickTab(FrmTerminal::kPerformanceTab);
    EXPECT_EQ(w->currentTab(), FrmTerminal::kModelTab);
}

struct CascadeCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> choices;  // list, entry, in order
    const char* model;  // the model string shown
    const char* key;    // the technical-data key; "" while the unit is incomplete
    friend std::ostream& operator<<(std::ostream& os, const CascadeCase& c) { return os << c.name; }
};

class Cascade : public TerminalTest, public ::testing::WithParamInterface<CascadeCase> {};

TEST_P(Cascade, ComposesTheModelStringAndTheKey) {
    newDesign();
    for (const auto& [list, entry] : GetParam().choices) choose(list, entry);
    EXPECT_EQ(shown("TxtModel"), GetParam().model);
    const bool complete = *GetParam().key != '\0';
    EXPECT_EQ(isEnabled("TxtCFM"), complete);
    if (complete) {
        EXPECT_EQ(window->technicalDataKey(), GetParam().key);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, Cascade, ::testing::Values(
    CascadeCase{"SingleDuctChoosesXkzAtOnce", {{"CmbType", "Single Duct"}}, "XKZ", ""},
    CascadeCase{"Xkz4TwoRows", {{"CmbType", "Single Duct"}, {"CmbSize", "4"}, {"CmbSystem", "Water"}, {"CmbRows", "2"}},
                "XKZ04-2Row", "XKZ0402"},
    CascadeCase{"Xkz24X16ThreeRows",
                {{"CmbType", "Single Duct"}, {"CmbSize", "24X16"}, {"CmbSystem", "Water"}, {"CmbRows", "3"}},
                "XKZ24X16-3Row", "XKZ2403"},
    CascadeCase{"ElectricDropsTheRows",
                {{"CmbType", "Single Duct"}, {"CmbSize", "4"}, {"CmbSystem", "Water"}, {"CmbRows", "2"},
                 {"CmbSystem", "Electric"}},
                "XKZ04", "XKZ0401"},
    CascadeCase{"WaterWithoutRowsIsIncomplete",
                {{"CmbType", "Single Duct"}, {"CmbSize", "4"}, {"CmbSystem", "Electric"}, {"CmbSystem", "Water"}},
                "XKZ04", ""},
    CascadeCase{"Fhk7OneRow",
                {{"CmbType", "Fan Powered"}, {"CmbModel", "FHK"}, {"CmbSize", "7"}, {"CmbSystem", "Water"},
                 {"CmbRows", "1"}},
                "FHK07-1Row", "FHK0701"},
    CascadeCase{"Jdg2Electric",
                {{"CmbType", "Fan Powered"}, {"CmbModel", "JDG"}, {"CmbSize", "2"}, {"CmbSystem", "Electric"}},
                "JDG02", "JDG0201"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalTest, FanPoweredWaitsForItsModelBeforeTheSizesAndRowsChange) {
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    EXPECT_EQ(entries("CmbModel"), QStringList({"XKZ"}));
    EXPECT_EQ(entries("CmbSize").size(), 11);

    choose("CmbType", "Fan Powered");
    EXPECT_EQ(entries("CmbModel"), QStringList({"FHK", "JDG", "JDK", "FHG"}));
    EXPECT_EQ(shown("CmbModel"), "");
    EXPECT_EQ(shown("TxtModel"), "04-2Row");  // the XKZ size and rows are still chosen
    EXPECT_FALSE(isEnabled("TxtCFM"));

    choose("CmbModel", "FHK");
    EXPECT_EQ(entries("CmbSize"), QStringList({"2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(entries("CmbRows"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(shown("CmbSize"), "");
    EXPECT_EQ(shown("CmbRows"), "");
    EXPECT_EQ(shown("TxtModel"), "FHK");
    choose("CmbModel", "JDK");
    EXPECT_EQ(entries("CmbSize"), QStringList({"2", "3", "4"}));
    EXPECT_EQ(entries("CmbRows"), QStringList({"1", "2"}));
}

TEST_F(TerminalTest, EveryChangeOfUnitEmptiesTheAirFlowAndAltitude) {
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    // Each change leaves the unit complete but the last.
    const std::vector<std::pair<const char*, const char*>> changes = {
        {"CmbRows", "3"}, {"CmbSize", "5"}, {"CmbRows", "1"}, {"CmbSystem", "Electric"}, {"CmbModel", "XKZ"},
        {"CmbType", "Single Duct"}};
    for (const auto& [list, entry] : changes) {
        type("TxtCFM", "100");
        type("TxtAlt", "500");
        ASSERT_EQ(shown("TxtCFM"), "100");
        choose(list, entry);
        EXPECT_EQ(shown("TxtCFM"), "") << list << " " << entry;
        EXPECT_EQ(shown("TxtAlt"), "") << list << " " << entry;
    }
    // A heater's voltage and rating are no change of unit.
    chooseUnit("", "", "8", "Electric");
    type("TxtCFM", "300");
    chooseHeater("277 1Ph", "9.5");
    EXPECT_EQ(shown("TxtCFM"), "300");
}

TEST_F(TerminalTest, TheRangeComesFromTheUnitsTechnicalDataInTheJobsUnits) {
    setAirFlows("XKZ0402", 150, 600);
    setAirFlows("XKZ0401", 150, 600, 200, 500);
    setAirFlows("XKZ0501", 180, 700);  // no range of its own for electric heat
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    EXPECT_EQ(shown("Label3"), "(150-600)");
    choose("CmbSystem", "Electric");
    EXPECT_EQ(shown("Label3"), "(200-500)");
    choose("CmbSize", "5");
    EXPECT_EQ(shown("Label3"), "(180-700)");

    // A unit without technical data has no range, not the last unit's.
    removeTechData("XKZ0403");
    chooseUnit("", "", "4", "Water", "3");
    EXPECT_EQ(shown("Label3"), "(Range Undefined)");
    EXPECT_FALSE(window->airFlowRange().lowest.has_value());
    EXPECT_TRUE(isEnabled("TxtCFM"));

    // Metric: litres per second, rounded, shown and enforced alike.
    ctx.designWindows().close(Family::Terminal);
    settle();
    job()->selectUnits(indexOf(UnitSystem::Metric));
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    EXPECT_EQ(shown("Label3"), "(71-283)");
    EXPECT_EQ(window->airFlowRange().lowest, 71.0f);
    EXPECT_EQ(window->airFlowRange().highest, 283.0f);
    EXPECT_EQ(shown("Label4_9"), "(L/Sec)");
}

struct HeaterCase {
    const char* type;
    const char* model;
    const char* size;
    const char* voltage;
    const char* lowest;
    const char* highest;
    int count;
    friend std::ostream& operator<<(std::ostream& os, const HeaterCase& c) {
        return os << c.model << c.size << " " << c.voltage;
    }
};

class HeaterRatings : public TerminalTest, public ::testing::WithParamInterface<HeaterCase> {};

TEST_P(HeaterRatings, LeavingTheVoltageListFillsTheRatings) {
    const HeaterCase& c = GetParam();
    newDesign();
    chooseUnit(c.type, c.model, c.size, "Electric");
    chooseHeater(c.voltage);
    const QStringList ratings = entries("CmbEKW");
    ASSERT_EQ(ratings.size(), c.count);
    EXPECT_EQ(ratings.front(), c.lowest);
    EXPECT_EQ(ratings.back(), c.highest);
    EXPECT_EQ(shown("CmbEKW"), "");
}

INSTANTIATE_TEST_SUITE_P(Heaters, HeaterRatings, ::testing::Values(
    HeaterCase{"Single Duct", "", "4", "208/240 1Ph", "0.5", "3", 6},
    HeaterCase{"Single Duct", "", "24X16", "480 3Ph", "1.5", "36", 70},
    HeaterCase{"Fan Powered", "FHK", "2", "208 3Ph", "1.5", "8.5", 15},
    HeaterCase{"Fan Powered", "FHK", "3", "208 3Ph", "0.5", "14", 28},
    HeaterCase{"Fan Powered", "FHG", "2", "208 3Ph", "0.5", "6.5", 13},
    HeaterCase{"Fan Powered", "JDK", "3", "480 3Ph", "0", "0", 1}));

TEST_F(TerminalTest, OnlyLeavingTheVoltageListRefillsTheRatings) {
    newDesign();
    chooseUnit("Single Duct", "", "4", "Electric");
    EXPECT_EQ(entries("CmbEKW"), QStringList({"0"}));  // the size came before a voltage
    choose("CmbHVolt", "208 3Ph");
    EXPECT_EQ(entries("CmbEKW"), QStringList({"0"}));
    leave("CmbHVolt");
    EXPECT_EQ(entries("CmbEKW").front(), "1.5");
    choose("CmbEKW", "2.5");
    // Passing through it again (as the keyboard does) keeps the rating.
    leave("CmbHVolt");
    EXPECT_EQ(shown("CmbEKW"), "2.5");
    // Leaving it with another voltage refills the list and forgets the rating.
    choose("CmbHVolt", "208/240 1Ph");
    leave("CmbHVolt");
    EXPECT_EQ(shown("CmbEKW"), "");
    EXPECT_EQ(entries("CmbEKW").size(), 6);
}

} // namespace
} // namespace vanto::terminal
