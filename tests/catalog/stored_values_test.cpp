// A stored design held to what its window takes, one family at a time: a
// design as the window stores it passes; each row changes one value, either
// to the end of what the window offers (which passes) or past it (which is
// refused naming the box and what it takes). The values are the faults met
// in crafted work files and the ends of the lists and ranges.
#include "catalog/stored_values.h"

#include "common/project_tables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::catalog {
namespace {

using Changes = std::vector<std::pair<const char*, const char*>>;

// A design of a table with every column empty but the given ones, by name.
DesignValues designOf(ProjectTable table, const Changes& base, const Changes& changes) {
    // Columns come from the shared project-table layout, so each name in a Changes list has to
    // match a column name of the chosen table exactly.
    const auto columns = columnsOf(table);
    // One value per column, in column order, so a refusal's position indexes straight into this
    // vector.
    DesignValues design(columns.size());
    // The base is applied first and the changes second, so a change to a column the base already
    // sets overwrites it: kFanCoil's ESP "0" becomes ".3" in LastStaticPressureStep.
    const auto set = [&](const Changes& values) {
        for (const auto& [name, text] : values) {
            // A linear search by exact name; the first matching column is the one set.
            std::size_t i = 0;
            while (i < columns.size() && columns[i].name != name) ++i;
            // A misspelt name fails the test but does not stop it, so the other values are still
            // set and the refusal is still checked.
            if (i == columns.size()) ADD_FAILURE() << "no column " << name;
            else design[i] = text;
        }
    };
    set(base);
    set(changes);
    return design;
}

// The position of a column, for the refusal's.
std::size_t positionOf(ProjectTable table, const char* name) {
    // Uses the same column list as designOf, so the expected position lines up with the design's
    // own indexing.
    const auto columns = columnsOf(table);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return i;
    // One past the last column when the name is absent, so a misspelt expected column cannot equal
    // any real column's position.
    return columns.size();
}

// One row of a stored-value table: the changes laid over the family's base design, and the refusal
// expected for them, if any.
struct StoredCase {
    const char* name;
    Changes changes;
    const char* column;   // the value refused; "" none
    const char* message;  // its refusal
    // Cases run in English units at the design's own conditions unless they say otherwise; the
    // standard-conditions flag shows the checks that are skipped there, such as an empty speed or
    // a 0.01 rise.
    UnitSystem units = UnitSystem::English;
    bool standardConditions = false;
    // Printing only the name makes GoogleTest report a failing case by its name.
    friend std::ostream& operator<<(std::ostream& os, const StoredCase& c) { return os << c.name; }
};

// Checks one family's answer against a case: no column means the design has to pass; otherwise
// both the refused column's position and the whole message have to match.
void expectRefusal(const std::optional<StoredValueRefusal>& refused, ProjectTable table, const StoredCase& c) {
    // An empty column text, tested through its first character, marks a case that must pass.
    if (!*c.column) {
        // GoogleTest builds the streamed message only when the expectation fails, that is only
        // when a refusal came back, so the dereference always has a value to read.
        EXPECT_FALSE(refused) << refused->message;
        return;
    }
    // ASSERT ends the test here when nothing was refused, so the two lines below never read an
    // empty optional.
    ASSERT_TRUE(refused);
    // The expected position is looked up by name in the same table the design was built from, so
    // the cases do not depend on column order.
    EXPECT_EQ(refused->position, positionOf(table, c.column));
    EXPECT_EQ(refused->message, c.message);
}

// ---- fan coils ---------------------------------------------------------------------

// QNT08 "4-Pipe" "3-Row Cooling & 1-Row Heating", water both ways, as its window stores it.
const Changes kFanCoil{{"Tag", "FC-1"},    {"Model", "QNT08-B-1-B"}, {"QTY", "1"},       {"SPD", "High"},
                       {"ESP", "0"},       {"CRow", "3"},            {"HRow", "1"},      {"System1", "CW"},
                       {"CFluid", "WTR"},  {"System2", "HW"},        {"HFluid", "WTR"},  {"MVolt", "115"},
                       {"CDT", "10"},      {"CGPM", "4.3"},          {"C_G_D", "CDT"},   {"HDT", "30"},
                       {"HGPM", "1.2"},    {"H_G_D", "HDT"},         {"Filter", "STD"},  {"Alt", "0"}};
// The rest of a refusal of QNT08-B-1-B's rows.
#define QNT08_ROWS \
    " is not one the list offers: QNT08-B-1-B is \"3-Row Cooling & 1-Row Heating\"; choose a Pipe System from the list"
// Turns the base's hot-water heating into electric heat: System2 becomes ELE, the heating fluid
// and rows are emptied, and 6 kW at 208 V is the top of QNT08's 1 to 6 kW list.
const Changes kElectric{{"System2", "ELE"}, {"HFluid", ""}, {"HRow", ""}, {"EVolt", "208"}, {"EKW", "6"}};

// Appends rather than merges; because designOf applies the pairs in order, a later pair for the
// same column wins, so with(kElectric, {{"EKW", "1000"}}) stores 1000.
Changes with(Changes base, const Changes& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

class FanCoilStored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(FanCoilStored, IsHeldToWhatTheWindowTakes) {
    const StoredCase& c = GetParam();
    // Fan coils and terminals are both built on the FileData table; air handlers use MAFieldData.
    const DesignValues design = designOf(ProjectTable::FileData, kFanCoil, c.changes);
    // Units and the standard-conditions flag come from the case, so the same base design is judged
    // in English and in metric units.
    expectRefusal(FanCoilStoredValueRefusal(design, c.units, c.standardConditions), ProjectTable::FileData, c);
}

// The check uses the stored number and not its printed form: 0.3001 prints as 0.30 in its message
// yet is refused, and 74.635 Pa passes while 74.65 does not. Numbers are read by value, so "5.50",
// " 4.5" and "1e0" match heater steps; a value too large for a double prints as infinity or minus
// infinity. An empty or zero quantity passes, and a two-pipe code ignores a stray heating-row
// count because it heats with its cooling rows.
INSTANTIATE_TEST_SUITE_P(
    Values, FanCoilStored,
    ::testing::Values(
        StoredCase{"AsTheWindowStoresIt", {}, "", ""},
        // Static pressure: QNT08's list runs 0, .05 ... .30; a value between steps is typed.
        StoredCase{"LastStaticPressureStep", {{"ESP", ".3"}}, "", ""},
        StoredCase{"StaticPressureBetweenSteps", {{"ESP", "0.07"}}, "", ""},
        StoredCase{"StaticPressureJustBelowTheLastStep", {{"ESP", "0.2941"}}, "", ""},
        StoredCase{"StaticPressureJustAboveTheLastStep", {{"ESP", "0.3001"}}, "ESP",
                   "Ext Static Pres. of 0.30 in. of water is not one the list offers: choose one from 0 to .30 in. of "
                   "water"},
        StoredCase{"StaticPressureAboveTheList", {{"ESP", "1"}}, "ESP",
                   "Ext Static Pres. of 1.00 in. of water is not one the list offers: choose one from 0 to .30 in. of "
                   "water"},
        StoredCase{"StaticPressureOfAnotherFamily", {{"Model", "QNT03-B-1-B"}, {"ESP", "0.25"}}, "ESP",
                   "Ext Static Pres. of 0.25 in. of water is not one the list offers: choose one from 0 to .20 in. of "
                   "water"},
        StoredCase{"NegativeStaticPressure", {{"ESP", "-0.05"}}, "ESP",
                   "Ext Static Pres. of -0.05 in. of water is not one the list offers: choose one from 0 to .30 in. "
                   "of water"},
        StoredCase{"MetricLastStep", {{"ESP", "74.64"}}, "", "", UnitSystem::Metric},
        StoredCase{"MetricJustBelowTheLastStep", {{"ESP", "74.635"}}, "", "", UnitSystem::Metric},
        StoredCase{"MetricAboveTheList", {{"ESP", "74.65"}}, "ESP",
                   "Ext Static Pres. of 74.65 Pa is not one the list offers: choose one from 0 to 74.64 Pa",
                   UnitSystem::Metric},
        // Beyond a single's range a pressure keeps its size; beyond a double's it is infinitely large.
        StoredCase{"StaticPressureBeyondASingle", {{"ESP", "1e39"}}, "ESP",
                   "Ext Static Pres. of 1000000000000000000000000000000000000000.00 in. of water is not one the list "
                   "offers: choose one from 0 to .30 in. of water"},
        StoredCase{"StaticPressureBeyondADouble", {{"ESP", "1e400"}}, "ESP",
                   "Ext Static Pres. of infinity in. of water is not one the list offers: choose one from 0 to .30 in. "
                   "of water"},
        StoredCase{"NegativeStaticPressureBeyondADouble", {{"ESP", " -1e400"}}, "ESP",
                   "Ext Static Pres. of minus infinity in. of water is not one the list offers: choose one from 0 to "
                   ".30 in. of water"},
        // An exposed cabinet offers no static pressure: the rating takes none.
        StoredCase{"ExposedCabinetAnyPressure", {{"Model", "QNX08-B-1-B"}, {"ESP", "1"}}, "", ""},
        // Speed.
        StoredCase{"SpeedTurbo", {{"SPD", "Turbo"}}, "SPD",
                   "Air Flow Rate \"Turbo\" is not one the list offers: choose High, Medium or Low"},
        StoredCase{"SpeedInSmallLetters", {{"SPD", "high"}}, "SPD",
                   "Air Flow Rate \"high\" is not one the list offers: choose High, Medium or Low"},
        StoredCase{"SpeedEmpty", {{"SPD", ""}}, "SPD", "Air Flow Rate is not chosen: choose High, Medium or Low"},
        StoredCase{"SpeedEmptyAtTheStandardConditions", {{"SPD", ""}}, "", "", UnitSystem::English, true},
        // Quantity.
        StoredCase{"NoQuantity", {{"QTY", ""}}, "", ""},
        StoredCase{"QuantityZero", {{"QTY", "0"}}, "", ""},
        StoredCase{"QuantityBelowZero", {{"QTY", "-5"}}, "QTY", "Quantity has to be at least 0"},
        // Rows of the arrangement.
        StoredCase{"OneCoolingRowOfAThreeRowCoil", {{"CRow", "1"}}, "CRow",
                   "Pipe System with 1 cooling row" QNT08_ROWS},
        StoredCase{"HeatingRowsOfAnotherCoil", {{"HRow", "5"}}, "HRow",
                   "Pipe System with 5 heating rows" QNT08_ROWS},
        StoredCase{"RowsOfTheFault",
                   {{"Model", "QNY03-A-4-M"}, {"CRow", "1"}, {"ESP", ".05"}, {"SPD", "Low"}},
                   "CRow",
                   "Pipe System with 1 cooling row is not one the list offers: QNY03-A-4-M is \"2-Row Cooling & "
                   "1-Row Heating\"; choose a Pipe System from the list"},
        StoredCase{"ArrangementNoListHas", {{"Model", "QNT08-Z-1-B"}}, "CRow",
                   "Pipe System of QNT08-Z-1-B is not one the list offers: choose a Pipe System from the list"},
        StoredCase{"TwoPipeHeatsWithItsCoolingRows", {{"Model", "QNT08-3-1-A"}, {"HRow", "1"}}, "", ""},
        // Filter: the list's two, exactly.
        StoredCase{"WashableFilter", {{"Filter", "Washable"}}, "", ""},
        StoredCase{"FilterXyz", {{"Filter", "XYZ"}}, "Filter",
                   "Filter Type \"XYZ\" is not one the list offers: choose STD or Washable"},
        StoredCase{"FilterInSmallLetters", {{"Filter", "std"}}, "Filter",
                   "Filter Type \"std\" is not one the list offers: choose STD or Washable"},
        StoredCase{"NoFilter", {{"Filter", ""}}, "Filter", "Filter Type is not chosen: choose STD or Washable"},
        // Fluids.
        StoredCase{"HeatingFluidXyz", {{"HFluid", "XYZ"}}, "HFluid",
                   "Fluid for Heating System \"XYZ\" is not one the list offers: choose Water, Ethylene Glycol or "
                   "Propylene Glycol"},
        StoredCase{"HeatingFluidInSmallLetters", {{"HFluid", "wtr"}}, "HFluid",
                   "Fluid for Heating System \"wtr\" is not one the list offers: choose Water, Ethylene Glycol or "
                   "Propylene Glycol"},
        StoredCase{"CoolingFluidEmpty", {{"CFluid", ""}}, "CFluid",
                   "Fluid for Cooling System is not chosen: choose Water, Ethylene Glycol or Propylene Glycol"},
        // Rises, drops and flows: as the design gives them.
        StoredCase{"RiseOfAWholeDegree", {{"CDT", "1"}}, "", ""},
        StoredCase{"RiseOfTheFault", {{"CDT", "0.01"}}, "CDT",
                   "Water Temp Diff for Cooling System has to be at least 1.0 °F: a smaller difference asks for more "
                   "fluid than a coil takes"},
        StoredCase{"NegativeDrop", {{"HDT", "-5"}}, "HDT", "Water Temp Diff for Heating System has to be greater than 0"},
        StoredCase{"NegativeFlowGiven", {{"C_G_D", "GPM"}, {"CGPM", "-100"}}, "CGPM",
                   "Water Flow Rate for Cooling System has to be greater than 0"},
        StoredCase{"NoDropGivenWithItsFlow", {{"H_G_D", "GPM"}, {"HDT", "0"}}, "", ""},
        StoredCase{"EmptyRiseOfAnOlderFile", {{"CDT", ""}}, "", ""},
        StoredCase{"TinyRiseAtTheStandardConditions", {{"CDT", "0.01"}}, "", "", UnitSystem::English, true},
        StoredCase{"MetricRise", {{"CDT", "0.56"}}, "", "", UnitSystem::Metric},
        // Electric heat: QNT08 at 208 V offers 1 to 6 kW in half kW.
        StoredCase{"LargestHeater", kElectric, "", ""},
        StoredCase{"HeaterAboveTheTable", with(kElectric, {{"EKW", "1000"}}), "EKW",
                   "Electric Heat kW of 1000 is not one this unit offers: choose one from 1 to 6 in steps of 0.5"},
        StoredCase{"NegativeHeater", with(kElectric, {{"EKW", "-100"}}), "EKW",
                   "Electric Heat kW of -100 is not one this unit offers: choose one from 1 to 6 in steps of 0.5"},
        StoredCase{"HeaterBetweenSteps", with(kElectric, {{"EKW", "0.1"}}), "EKW",
                   "Electric Heat kW of 0.1 is not one this unit offers: choose one from 1 to 6 in steps of 0.5"},
        StoredCase{"HeaterBetweenHalves", with(kElectric, {{"EKW", "1.25"}}), "EKW",
                   "Electric Heat kW of 1.25 is not one this unit offers: choose one from 1 to 6 in steps of 0.5"},
        StoredCase{"HeaterWrittenWithDecimals", with(kElectric, {{"EKW", "5.50"}}), "", ""},
        StoredCase{"HeaterAfterABlank", with(kElectric, {{"EKW", " 4.5"}}), "", ""},
        StoredCase{"HeaterAsAnExponent", with(kElectric, {{"EKW", "1e0"}}), "", ""},
        StoredCase{"HeaterOfTheFault", with(kElectric, {{"Model", "ZQT18-B-1-B"}, {"EKW", "1000"}}), "EKW",
                   "Electric Heat kW of 1000 is not one this unit offers: choose one from 1 to 9 in steps of 0.5"},
        StoredCase{"HeaterVoltageNotOffered", with(kElectric, {{"EVolt", "600"}}), "EVolt",
                   "Electric Heat Volt \"600\" is not one the list offers: choose 115, 208, 230 or 277"},
        // Steam and refrigerant: what their properties hold.
        StoredCase{"HighestSteam", {{"System2", "STM"}, {"HFluid", ""}, {"SSMTP", "200"}}, "", ""},
        StoredCase{"SteamOfTheFault", {{"System2", "STM"}, {"HFluid", ""}, {"SSMTP", "1000000"}}, "SSMTP",
                   "Steam Pressure for Heating System has to be at most 200.0 psig: the steam properties hold only up "
                   "to it"},
        StoredCase{"RefrigerantAtItsEnds",
                   {{"System1", "DX"}, {"CFluid", ""}, {"REFTYP", "R-22"}, {"DXSuct", "60"}, {"CWE", "150"}}, "", ""},
        StoredCase{"LiquidOfTheFault",
                   {{"System1", "DX"}, {"CFluid", ""}, {"REFTYP", "R-22"}, {"DXSuct", "42.4"}, {"CWE", "1000000"}},
                   "CWE",
                   "Liquid Temp for Cooling System has to be at most 150.0 °F: the refrigerant properties hold only "
                   "up to it"},
        StoredCase{"SuctionOfTheFault",
                   {{"System1", "DX"}, {"CFluid", ""}, {"REFTYP", "R-22"}, {"DXSuct", "1000000"}, {"CWE", "93.4"}},
                   "DXSuct",
                   "Suction Temp for Cooling System has to be at most 60.0 °F: the refrigerant properties hold only "
                   "up to it"},
        // A refrigerant name outside the list is rated on the general fits.
        StoredCase{"RefrigerantOutsideTheList",
                   {{"System1", "DX"}, {"CFluid", ""}, {"REFTYP", "R-999"}, {"DXSuct", "45"}, {"CWE", "100"}}, "",
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- terminals --------------------------------------------------------------------------

// XKZ 4 with 2 rows of hot water at 175 CFM; its technical data take 150 to 600.
const Changes kTerminal{{"Tag", "TU-1"},  {"Model", "XKZ04-2Row"}, {"QTY", "1"},   {"CFM", "175"},
                        {"HRow", "2"},    {"System2", "HW"},       {"HFluid", "WTR"}, {"HDT", "30"},
                        {"HGPM", "0"},    {"H_G_D", "HDT"},        {"Alt", "0"}};
// The same XKZ 4 switched to electric heat: the model drops its row suffix, and at 277 V single
// phase the list runs 0.5 to 3 kW, so 3 is the largest heater.
const Changes kTerminalElectric{{"Model", "XKZ04"}, {"System2", "ELE"}, {"HFluid", ""}, {"HRow", ""},
                                {"EVolt", "277 1Ph"}, {"EKW", "3"}};

class TerminalStored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(TerminalStored, IsHeldToWhatTheWindowTakes) {
    const StoredCase& c = GetParam();
    // Terminals share the fan coils' FileData table and the same base-plus-changes build.
    const DesignValues design = designOf(ProjectTable::FileData, kTerminal, c.changes);
    // The air-flow limits are passed in and not read from the design, so the 150 and 600 CFM ends
    // are the ones the HighestAirFlow and LowestAirFlow cases sit on.
    expectRefusal(TerminalStoredValueRefusal(design, c.units, c.standardConditions, AirFlowLimits{150, 600}),
                  ProjectTable::FileData, c);
}

// Unlike the fan coils, a terminal's refusal spells its heater list out value by value, and rows
// are refused against the model string's "2Row" even when the number is on the 1 to 4 list.
INSTANTIATE_TEST_SUITE_P(
    Values, TerminalStored,
    ::testing::Values(
        StoredCase{"AsTheWindowStoresIt", {}, "", ""},
        StoredCase{"HighestAirFlow", {{"CFM", "600"}}, "", ""},
        StoredCase{"LowestAirFlow", {{"CFM", "150"}}, "", ""},
        StoredCase{"AirFlowOfTheFault", {{"CFM", "1"}}, "CFM", "CFM has to be within specfied range"},
        StoredCase{"NegativeAirFlow", {{"CFM", "-100"}}, "CFM", "CFM has to be within specfied range"},
        StoredCase{"RowsNoListHas", {{"HRow", "12"}}, "HRow",
                   "Rows of 12 is not one the list offers for XKZ04-2Row: choose 1, 2, 3 or 4"},
        StoredCase{"RowsOfAnotherCoil", {{"HRow", "3"}}, "HRow",
                   "Rows of 3 is not one the list offers for XKZ04-2Row: choose 1, 2, 3 or 4"},
        StoredCase{"QuantityBelowZero", {{"QTY", "-5"}}, "QTY", "Quantity has to be at least 0"},
        StoredCase{"NegativeDrop", {{"HDT", "-5"}}, "HDT", "Water Temp Diff has to be greater than 0"},
        StoredCase{"TinyDrop", {{"HDT", "0.01"}}, "HDT",
                   "Water Temp Diff has to be at least 1.0 °F: a smaller difference asks for more fluid than a coil "
                   "takes"},
        StoredCase{"ZeroFlowGiven", {{"H_G_D", "GPM"}, {"HGPM", "0"}, {"HDT", "0"}}, "HGPM",
                   "Water Flow Rate has to be greater than 0"},
        // XKZ 4 at 277 V: 0.5 to 3 kW.
        StoredCase{"LargestHeater", kTerminalElectric, "", ""},
        StoredCase{"HeaterBelowTheTable", with(kTerminalElectric, {{"EKW", "0.1"}}), "EKW",
                   "Electric Heat kW of 0.1 is not one this unit offers: choose 0.5, 1, 1.5, 2, 2.5 or 3"},
        StoredCase{"HeaterAboveTheTable", with(kTerminalElectric, {{"EKW", "3.5"}}), "EKW",
                   "Electric Heat kW of 3.5 is not one this unit offers: choose 0.5, 1, 1.5, 2, 2.5 or 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- air handlers ---------------------------------------------------------------------

// QUN 12, "4-Pipe" "4-Row Cool, 1-Row Heat, Preheat", water both ways, 1200 CFM at 0.5 in.
const Changes kAirHandler{{"Tag", "AH-1"},     {"Model", "QUN12C441PR"}, {"QTY", "1"},     {"CFM", "1200"},
                          {"ESP", "0.5"},      {"CRow", "4"},            {"HRow", "1"},    {"CFluid", "WTR"},
                          {"HFluid", "WTR"},   {"CDT", "10"},            {"CGPM", "0"},    {"C_G_D", "CDT"},
                          {"HDT", "30"},       {"HGPM", "0"},            {"H_G_D", "HDT"}, {"MVolt", "208/3"},
                          {"Filter", "2in Flat"}};
// The offer passed with the base design: its first two values bound the air flow, so 1440 CFM
// passes and 99999 is refused, and its list makes 3, 6 and 9 the only heater sizes taken.
const AirHandlerOffer kOffer{720, 1440, std::vector<std::string>{"3", "6", "9"}};

class AirHandlerStored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(AirHandlerStored, IsHeldToWhatTheWindowTakes) {
    const StoredCase& c = GetParam();
    // Air handlers are built on the MAFieldData table rather than FileData.
    const DesignValues row = designOf(ProjectTable::MAFieldData, kAirHandler, c.changes);
    // Both reading flags are the opposite of the case's standard-conditions flag, so a
    // standard-conditions case reads neither, and its 0.01 rise then passes.
    const AirHandlerConditions read{!c.standardConditions, !c.standardConditions};
    expectRefusal(AirHandlerStoredValueRefusal(row, c.units, read, kOffer), ProjectTable::MAFieldData, c);
}

// The engine knows no heater list (it lies in Ewatts): the heater's kW is
// not judged there, its voltage is.
TEST(AirHandlerStoredWithoutTheHeaterList, JudgesTheVoltageAndNotTheKw) {
    // The same air-flow bounds as kOffer, but nullopt in place of the heater list.
    const AirHandlerOffer engine{720, 1440, std::nullopt};
    // A 1000 kW heater at an offered voltage: with no list to hold it against, the design passes.
    const DesignValues heater = designOf(ProjectTable::MAFieldData, kAirHandler, {{"EVolt", "208/3"}, {"EKW", "1000"}});
    EXPECT_FALSE(AirHandlerStoredValueRefusal(heater, UnitSystem::English, {}, engine));
    // A 9 kW heater on 600 V: the voltage list is known even without the heater list, so the
    // voltage alone is refused.
    const DesignValues voltage = designOf(ProjectTable::MAFieldData, kAirHandler, {{"EVolt", "600"}, {"EKW", "9"}});
    const auto refused = AirHandlerStoredValueRefusal(voltage, UnitSystem::English, {}, engine);
    ASSERT_TRUE(refused);
    // The air-handler voltages name the phase after the volts, unlike the fan coils' plain 115,
    // 208, 230 or 277.
    EXPECT_EQ(refused->message, "Electric Heat Volt \"600\" is not one the list offers: choose 115/1, 208/1, 230/1, "
                                "277/1, 208/3, 230/3 or 460/3");
}

// The rest of a refusal of QUN12C441PR's rows.
#define QUN12_ROWS                                                                                             \
    " is not one the list offers: QUN12C441PR is \"4-Row Cool, 1-Row Heat, Preheat\"; choose a Pipe System from " \
    "the list"

// The air-flow and static-pressure refusals name no value, only that a limit is passed: 1.5 in. is
// the highest pressure taken and 1.51 is refused. Rows of 0 or 12 are refused against the
// arrangement QUN12C441PR names, 4 cooling and 1 heating.
INSTANTIATE_TEST_SUITE_P(
    Values, AirHandlerStored,
    ::testing::Values(
        StoredCase{"AsTheWindowStoresIt", {}, "", ""},
        StoredCase{"TwelveRows", {{"CRow", "12"}}, "CRow",
                   "Pipe System with 12 cooling rows" QUN12_ROWS},
        StoredCase{"NoRows", {{"CRow", "0"}}, "CRow",
                   "Pipe System with 0 cooling rows" QUN12_ROWS},
        StoredCase{"HeatingRowsOfAnotherCoil", {{"HRow", "2"}}, "HRow",
                   "Pipe System with 2 heating rows" QUN12_ROWS},
        StoredCase{"HighestAirFlow", {{"CFM", "1440"}}, "", ""},
        StoredCase{"AirFlowAboveTheRange", {{"CFM", "99999"}}, "CFM", "Air Flow rate is beyond expected limits"},
        StoredCase{"NegativeAirFlow", {{"CFM", "-100"}}, "CFM", "Air Flow rate is beyond expected limits"},
        StoredCase{"HighestStaticPressure", {{"ESP", "1.5"}}, "", ""},
        StoredCase{"StaticPressureAboveTheRange", {{"ESP", "1.51"}}, "ESP",
                   "External Static Pressure is beyond expected limits"},
        StoredCase{"HeatingFluidXyz", {{"HFluid", "XYZ"}}, "HFluid",
                   "Heating Fluid \"XYZ\" is not one the list offers: choose Water, Ethylene Glycol or Propylene "
                   "Glycol"},
        StoredCase{"PleatedFilter", {{"Filter", "2in Pleated"}}, "", ""},
        StoredCase{"FilterXyz", {{"Filter", "XYZ"}}, "Filter",
                   "Filter Type \"XYZ\" is not one the list offers: choose 2in Flat or 2in Pleated"},
        StoredCase{"NoFilter", {{"Filter", ""}}, "Filter",
                   "Filter Type is not chosen: choose 2in Flat or 2in Pleated"},
        StoredCase{"NegativeRise", {{"CDT", "-5"}}, "CDT", "Water Temp Diff for Cooling System has to be greater than 0"},
        StoredCase{"TinyDrop", {{"HDT", "0.01"}}, "HDT",
                   "Water Temp Diff for Heating System has to be at least 1.0 °F: a smaller difference asks for more "
                   "fluid than a coil takes"},
        StoredCase{"TinyRiseAtTheDefaultConditions", {{"CDT", "0.01"}}, "", "", UnitSystem::English, true},
        StoredCase{"QuantityBelowZero", {{"QTY", "-5"}}, "QTY", "Quantity has to be at least 0"},
        StoredCase{"LargestHeater", {{"EVolt", "208/3"}, {"EKW", "9"}}, "", ""},
        StoredCase{"HeaterNotOffered", {{"EVolt", "208/3"}, {"EKW", "1000"}}, "EKW",
                   "Electric Heat kW of 1000 is not one this unit offers: choose 3, 6 or 9"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::catalog
