// A unit whose technical data gives no air-flow range: the window shows the
// range as undefined and, on leaving the Model tab, names the row and its
// columns instead of blaming the air flow the user typed.
#include "terminal_fixture.h"

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

struct RangeCase {
    const char* name;
    bool electric;                // XKZ0401 with electric heat, else XKZ0402 with two hot-water rows
    QVariant cfm1, cfm2, cfm4, cfm5;  // the row's columns; a null QVariant is Null
    const char* airFlow;
    const char* label;            // Label3
    const char* message;          // in "Error in Calculation"; "" when the check passes
    friend std::ostream& operator<<(std::ostream& os, const RangeCase& c) { return os << c.name; }
};

class UnusableRange : public TerminalTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(UnusableRange, IsNamedAsTheTechnicalDatasFault) {
    const RangeCase& c = GetParam();
    setAirFlows(c.electric ? "XKZ0401" : "XKZ0402", c.cfm1, c.cfm2, c.cfm4, c.cfm5);
    newDesign();
    if (c.electric) {
        chooseUnit("Single Duct", "", "4", "Electric");
        choose("CmbHVolt", "277 1Ph");
        leave("CmbHVolt");
        choose("CmbEKW", entries("CmbEKW").first());
    } else {
        chooseUnit("Single Duct", "", "4", "Water", "2");
    }
    EXPECT_EQ(shown("Label3"), QString::fromLatin1(c.label));
    type("TxtCFM", c.airFlow);
    const QString message = QString::fromLatin1(c.message);
    if (message.isEmpty()) {
        EXPECT_EQ(window->CheckModelInput(), "");
        return;
    }
    messages.expect("Error in Calculation", message);
    clickTab(kPerformance);
    EXPECT_EQ(window->currentTab(), kModel);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnusableRange, ::testing::Values(
    RangeCase{"HighestZero", false, 45, 0, {}, {}, "45", "(Range Undefined)",
              "The technical data of XKZ0402 has no usable air-flow range (CFM2 = 0)."},
    RangeCase{"HighestNull", false, 45, {}, {}, {}, "300", "(Range Undefined)",
              "The technical data of XKZ0402 has no usable air-flow range (CFM2 is empty)."},
    RangeCase{"LowestNull", false, {}, 600, {}, {}, "300", "(Range Undefined)",
              "The technical data of XKZ0402 has no usable air-flow range (CFM1 is empty)."},
    RangeCase{"LowestBelowZero", false, -12.5, 600, {}, {}, "300", "(Range Undefined)",
              "The technical data of XKZ0402 has no usable air-flow range (CFM1 = -12.5)."},
    RangeCase{"Reversed", false, 612.75, 150, {}, {}, "300", "(Range Undefined)",
              "The technical data of XKZ0402 has no usable air-flow range (CFM1 = 612.75, CFM2 = 150)."},
    // The electric range of its own, and the unit's range where it has none.
    RangeCase{"ElectricHighestNull", true, 150, 600, 200, {}, "300", "(Range Undefined)",
              "The technical data of XKZ0401 has no usable air-flow range (CFM5 is empty)."},
    RangeCase{"ElectricFallsBackToAZeroRange", true, 150, 0, {}, {}, "300", "(Range Undefined)",
              "The technical data of XKZ0401 has no usable air-flow range (CFM2 = 0)."},
    // Usable ranges stay as they were: a range from zero, a range of one
    // air flow, and an air flow outside a usable range is the user's.
    RangeCase{"FromZero", false, 0, 412.75, {}, {}, "412", "(0-413)", ""},
    RangeCase{"OneAirFlow", false, 300, 300, {}, {}, "300", "(300-300)", ""},
    RangeCase{"OutsideAUsableRange", false, 150, 412.75, {}, {}, "414", "(150-413)",
              "CFM has to be within specfied range"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::terminal
