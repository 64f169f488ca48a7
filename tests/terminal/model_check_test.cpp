// The checks on leaving the Model tab: each case builds its input through
// the controls; a refused input shows its message in "Error in Calculation"
// with the focus in the box it names: a unit's on the Model tab, which the
// window keeps, a heating condition's on the Performance tab. An accepted
// input passes the check.
#include "terminal_fixture.h"

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

// XKZ 4 with two rows and 300 CFM, rated once at the standard conditions;
// then the heating boxes as given, and back to the Model tab as the
// window's own step (the user leaving the Performance tab is checked there).
void waterUnit(TerminalTest& t, const char* hwe = nullptr, const char* hdbe = nullptr, const char* diff = nullptr) {
    t.chooseUnit("Single Duct", "", "4", "Water", "2");
    t.type("TxtCFM", "300");
    t.clickTab(kPerformance);
    if (hwe) t.type("TxtHWE", hwe);
    if (hdbe) t.type("TxtHDBE", hdbe);
    if (diff) t.type("TxtHGPMDT", diff);
    t.window->showTab(kModel);
}

void electricUnit(TerminalTest& t, const char* cfm, const char* kw) {
    t.chooseUnit("Single Duct", "", "4", "Electric");
    t.chooseHeater("277 1Ph", kw);
    t.type("TxtCFM", cfm);
}

struct CheckCase {
    const char* name;
    void (*input)(TerminalTest&);
    const char* message;  // "" when the input passes
    const char* box = nullptr;  // where the focus goes
    int tab = kModel;           // the tab the window stays on
    friend std::ostream& operator<<(std::ostream& os, const CheckCase& c) { return os << c.name; }
};

class ModelCheck : public TerminalTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ModelCheck, RefusesWithItsMessageOrPasses) {
    setAirFlows("XKZ0402", 150, 600);
    setAirFlows("XKZ0401", 150, 600);
    newDesign();
    GetParam().input(*this);
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_EQ(window->CheckModelInput(), "");
        return;
    }
    messages.expect("Error in Calculation", message);
    clickTab(kPerformance);
    EXPECT_EQ(window->currentTab(), GetParam().tab);
    if (GetParam().box) {
        EXPECT_EQ(window->focusWidget(), window->controls().widget(GetParam().box));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, ModelCheck, ::testing::Values(
    CheckCase{"NothingChosen", [](TerminalTest&) {}, "Unit model not selected", "CmbType"},
    CheckCase{"WaterWithoutRows", [](TerminalTest& t) { t.chooseUnit("Single Duct", "", "4", "Water"); },
              "Unit model not selected", "CmbRows"},
    CheckCase{"NoAirFlow", [](TerminalTest& t) { t.chooseUnit("Single Duct", "", "4", "Water", "2"); },
              "CFM not entered", "TxtCFM"},
    CheckCase{"LowestAirFlowPasses",
              [](TerminalTest& t) {
                  waterUnit(t);
                  t.type("TxtCFM", "150");
              },
              ""},
    CheckCase{"HighestAirFlowPasses",
              [](TerminalTest& t) {
                  waterUnit(t);
                  t.type("TxtCFM", "600");
              },
              ""},
    CheckCase{"OneAboveTheRange",
              [](TerminalTest& t) {
                  waterUnit(t);
                  t.type("TxtCFM", "601");
              },
              "CFM has to be within specfied range", "TxtCFM"},
    CheckCase{"AirFlowThatIsNoNumber",
              [](TerminalTest& t) {
                  waterUnit(t);
                  t.type("TxtCFM", "1.2.3");
              },
              "CFM has to be a number", "TxtCFM"},
    CheckCase{"UnitWithoutTechnicalData",
              [](TerminalTest& t) {
                  t.removeTechData("XKZ0403");
                  t.chooseUnit("Single Duct", "", "4", "Water", "3");
                  t.type("TxtCFM", "300");
              },
              "CFM has to be within specfied range"},
    CheckCase{"ElectricWithoutRating", [](TerminalTest& t) { electricUnit(t, "300", ""); },
              "Electric KW value needs to be entered", "CmbEKW"},
    CheckCase{"ElectricRatingAndAirFlowOutOfRange", [](TerminalTest& t) { electricUnit(t, "700", "2"); },
              "CFM has to be within specfied range", "TxtCFM"},
    CheckCase{"ElectricRatingPasses", [](TerminalTest& t) { electricUnit(t, "300", "2"); }, ""},
    CheckCase{"WaterColderThanTheAir", [](TerminalTest& t) { waterUnit(t, "140", "145"); },
              "Entering Water Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System (145.0 °F): "
                  "water at 140.0 °F cannot heat the air. Enter a higher Entering Water Temp for Heating System",
              "TxtHWE", kPerformance},
    // Air beyond its own range is named in its own box, before any
    // comparison with the water.
    CheckCase{"AirBeyondItsRangeBeforeTheWater", [](TerminalTest& t) { waterUnit(t, "180", "190"); },
              "Entering Dry Bulb Temp for Heating System has to be at most 150.0 °F: hotter air is beyond the "
              "moist-air relations the coils are rated with",
              "TxtHDBE", kPerformance},
    CheckCase{"DifferenceOf115TooHigh", [](TerminalTest& t) { waterUnit(t, "180", "70", "115"); },
              "Heating mode: Water Temperature Differrence Too High", "TxtHGPMDT", kPerformance},
    CheckCase{"DifferenceOf110Passes", [](TerminalTest& t) { waterUnit(t, "180", "70", "110"); }, ""},
    CheckCase{"FlowGivenIsNoDifference",
              [](TerminalTest& t) {
                  waterUnit(t, "180", "70");
                  t.clickTab(kPerformance);
                  t.choose("LstHGPMDT", "Water Flow Rate");
                  t.type("TxtHGPMDT", "115");
                  t.clickTab(kModel);
              },
              ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::terminal
