// Input loading: the standard entering conditions under each combination of
// the window's options and flags, in both unit systems; the unit text; the
// Null rules of the record and the technical data; a missing row.
#include "airhandler_engine/load_variables.h"
#include "airhandler_rows.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace vanto::airhandler {
namespace {

using engine::test::raisedBy;
using test::designOf;

// A record whose entered conditions are all 1, so a standard value shows.
MemoryDesignRecord enteredConditions() {
    // Each condition is 1 here, so in the FlagCase table any 1 was taken from the record, and 80,
    // 67, 45, 10, 70, 180 or 30 (or their Metric forms) came from the standard conditions.
    return designOf({{"Model", "QUN12C441PR"}, {"CFM", "1200"}, {"HFluid", "WTR"}, {"CDBE", "1"}, {"CWBE", "1"},
                     {"CWE", "1"}, {"CDT", "1"}, {"HDBE", "1"}, {"HWE", "1"}, {"HDT", "1"}});
}

// Each case gives the unit text, the two heating options and the three default flags, then what
// loading must leave. For example, the Metric row expects 80 °F as (80 − 32) × 5/9 = 26.666666 °C.
// The differences CDT and HDT scale by 5/9 alone: 10 °F becomes 5.555555 and 30 °F becomes
// 16.666668.
struct FlagCase {
    const char* name;
    const char* units;
    bool heatingFluid, electricHeat;
    bool bC, bH, bE;  // flags before
    // Expected conditions (an earlier loading left HDBE 55).
    float CDBE, CWBE, CWE, CDT, HDBE, HWE, HDT;
    bool bCAfter, bHAfter, bEAfter;
    friend std::ostream& operator<<(std::ostream& os, const FlagCase& c) { return os << c.name; }
};

class DefaultFlags : public ::testing::TestWithParam<FlagCase> {};

// Reading the table, the heating-fluid step sets HDBE, HWE and HDT only while bH is set, and it
// clears bH. Electric heat alone sets only HDBE from bE and clears bE. When both options are
// ticked, the electric step leaves HDBE and bE alone (see BothTickedHeatingWins and
// HeatingFluidWithoutFlag).
TEST_P(DefaultFlags, PutTheStandardConditionsInPlaceAndClearWhatTheyUsed) {
    const auto& c = GetParam();
    test::MATechTable tech;
    tech.add("QUN12", test::qun12Row());
    const MemoryDesignRecord rs = enteredConditions();
    // The braces fill the context in declaration order: unit text, the two options, then the three
    // flags. Loading may clear those flags in place, and the checks at the end read them back.
    AirHandlerContext context{c.units, c.heatingFluid, c.electricHeat, c.bC, c.bH, c.bE};
    AirHandlerInputs in;
    // This stands in for an earlier loading's HDBE. No case expects 55, so every combination must
    // overwrite it, either with a standard or with the record's 1.
    in.HDBE = 55;

    LoadVariablesMA(rs, context, tech, in);

    EXPECT_FLOAT_EQ(in.CDBE, c.CDBE);
    EXPECT_FLOAT_EQ(in.CWBE, c.CWBE);
    EXPECT_FLOAT_EQ(in.CWE, c.CWE);
    EXPECT_FLOAT_EQ(in.CDT, c.CDT);
    EXPECT_FLOAT_EQ(in.HDBE, c.HDBE);
    EXPECT_FLOAT_EQ(in.HWE, c.HWE);
    EXPECT_FLOAT_EQ(in.HDT, c.HDT);
    // No case expects bCAfter true. Loading ends with the cooling flag cleared whether it started
    // set or not.
    EXPECT_EQ(context.bCDefault, c.bCAfter);
    EXPECT_EQ(context.bHDefault, c.bHAfter);
    EXPECT_EQ(context.bEDefault, c.bEAfter);
}

// HWE and HDT come from the record (1) wherever the heating step does not set them.
INSTANTIATE_TEST_SUITE_P(Options, DefaultFlags, ::testing::Values(
    FlagCase{"AllFlagsHeatingFluidEnglish", "English", true, false, true, true, true,
             80, 67, 45, 10, 70, 180, 30, false, false, true},
    FlagCase{"AllFlagsHeatingFluidMetric", "Metric", true, false, true, true, true,
             26.666666f, 19.444445f, 7.222222f, 5.555555f, 21.1111f, 82.22222f, 16.666668f, false, false, true},
    FlagCase{"ElectricHeatAlone", "English", false, true, false, true, true, 1, 1, 1, 1, 70, 1, 1, false, true, false},
    FlagCase{"ElectricHeatAloneMetric", "Metric", false, true, false, false, true,
             1, 1, 1, 1, 21.1111f, 1, 1, false, false, false},
    FlagCase{"BothTickedHeatingWins", "English", true, true, false, true, true, 1, 1, 1, 1, 70, 180, 30,
             false, false, true},
    FlagCase{"HeatingFluidWithoutFlag", "English", true, true, false, false, true, 1, 1, 1, 1, 1, 1, 1,
             false, false, true},
    FlagCase{"ElectricHeatWithoutFlag", "English", false, true, true, false, false, 80, 67, 45, 10, 1, 1, 1,
             false, false, false},
    FlagCase{"NeitherTakesTheRecordsHDBE", "English", false, false, true, true, true, 80, 67, 45, 10, 1, 1, 1,
             false, true, true},
    FlagCase{"NeitherTakesTheRecordsHDBEMetric", "Metric", false, false, false, true, true, 1, 1, 1, 1, 1, 1, 1,
             false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With neither heating option ticked and no heating entering air in the
// record, the standard one; never an earlier loading's.
TEST(DefaultFlags, NeitherTickedWithoutHDBETakesTheStandardOne) {
    test::MATechTable tech;
    tech.add("QUN12", test::qun12Row());
    for (const auto& [units, standard] : {std::pair<const char*, float>{"English", 70}, {"Metric", 21.1111f}}) {
        MemoryDesignRecord rs = enteredConditions();
        // A Null HDBE with neither option ticked must still give the standard 70 °F or 21.1111 °C.
        rs.set("HDBE", std::nullopt);
        AirHandlerContext context;
        context.CmbSIUnit = units;
        AirHandlerInputs in;
        // If 55 survived here, a Null column would have let an earlier design's entering air leak
        // into this one.
        in.HDBE = 55;
        LoadVariablesMA(rs, context, tech, in);
        EXPECT_FLOAT_EQ(in.HDBE, standard) << units;
    }
}

// The text typed into the unit box, and the unit system loading must give it.
struct UnitsCase {
    const char* text;
    UnitSystem units;
};

class UnitText : public ::testing::TestWithParam<UnitsCase> {};

// The comparison is exact: lower case, a trailing space or an empty box all load as English.
TEST_P(UnitText, OnlyTheExactTextIsMetric) {
    test::MATechTable tech;
    tech.add("QUN12", test::qun12Row());
    AirHandlerContext context;
    context.CmbSIUnit = GetParam().text;
    AirHandlerInputs in;
    LoadVariablesMA(enteredConditions(), context, tech, in);
    EXPECT_EQ(in.units, GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnitText, ::testing::Values(
    UnitsCase{"Metric", UnitSystem::Metric}, UnitsCase{"metric", UnitSystem::English},
    UnitsCase{"Metric ", UnitSystem::English}, UnitsCase{"", UnitSystem::English},
    UnitsCase{"English", UnitSystem::English}));

// A column set to Null on an otherwise complete record, with the heating
// fluid and heater voltage as given: the loaded value that reads 0 or "",
// or (neither given) a failure.
struct NullCase {
    const char* name;
    const char* column;
    const char* hFluid;
    const char* eVolt;
    // This goes into context.HeatingFluid. Only HDTThenReadByTheHeatingStep ticks it, and there a
    // Null HDT fails, while the same Null with the option unticked loads as 0
    // (HDTWithHeatingFluid).
    bool heatingFluidTicked;
    float AirHandlerInputs::*number;        // reads 0
    std::string AirHandlerInputs::*text;    // reads ""
    friend std::ostream& operator<<(std::ostream& os, const NullCase& c) { return os << c.name; }
};

class NullColumns : public ::testing::TestWithParam<NullCase> {};

TEST_P(NullColumns, LoadAsZeroOrEmptyWhereARuleSaysSoElseFail) {
    const auto& c = GetParam();
    test::MATechTable tech;
    tech.add("QUN12", test::qun12Row());
    // Every column the cases name is filled in, so any failure or zero comes from the single
    // column set to Null below.
    MemoryDesignRecord rs = designOf({{"Model", "QUN12C441PR"}, {"CFM", "1200"}, {"Filter", "2in Flat"},
                                      {"MVolt", "460/3"}, {"CFluid", "WTR"}, {"CFluidP", "10"}, {"HFluid", c.hFluid},
                                      {"EVolt", c.eVolt}, {"EKW", "5"}, {"HDT", "30"}, {"HFluidP", "20"},
                                      {"HWE", "180"}, {"HGPM", "2"}});
    rs.set(c.column, std::nullopt);
    AirHandlerContext context;
    context.HeatingFluid = c.heatingFluidTicked;
    AirHandlerInputs in;
    // The field is first given a value loading would never produce. Reading 0 or "" afterwards
    // shows the Null was written, not skipped.
    if (c.number) in.*c.number = 99;
    if (c.text) in.*c.text = "earlier";

    const auto raised = raisedBy([&] { LoadVariablesMA(rs, context, tech, in); });
    // If a case names neither member, the Null has no rule and loading must fail with the
    // application error from LoadVariables.
    if (!c.number && !c.text) {
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->number, kAppError);
        EXPECT_EQ(raised->source, "LoadVariables");
        EXPECT_EQ(raised->description, "Invalid use of Null");
        return;
    }
    ASSERT_FALSE(raised) << raised->description;
    if (c.number) {
        EXPECT_EQ(in.*c.number, 0.0f);
    } else {
        EXPECT_EQ(in.*c.text, "");
    }
}

using I = AirHandlerInputs;

// The rules depend on the other columns. A Null HGPM loads as 0 with no heating fluid but fails
// with "WTR". EKW loads as 0 whether or not a heater voltage is given. CWL, CFM, Alt and Model
// always fail.
INSTANTIATE_TEST_SUITE_P(Rules, NullColumns, ::testing::Values(
    NullCase{"CFluidP", "CFluidP", "WTR", "460/3", false, &I::CFluidP, nullptr},
    NullCase{"HDTWithHeatingFluid", "HDT", "WTR", "460/3", false, &I::HDT, nullptr},
    NullCase{"HFluidP", "HFluidP", "WTR", "460/3", false, &I::HFluidP, nullptr},
    NullCase{"EKWWithHeater", "EKW", "WTR", "460/3", false, &I::EKW, nullptr},
    NullCase{"Filter", "Filter", "WTR", "460/3", false, nullptr, &I::Filter},
    NullCase{"CoolingFluid", "CFluid", "WTR", "460/3", false, nullptr, &I::CFluid},
    NullCase{"HGPMWithoutHeatingFluid", "HGPM", "", "460/3", false, &I::HGPM, nullptr},
    NullCase{"HWEWithoutHeatingFluid", "HWE", "", "460/3", false, &I::HWE, nullptr},
    NullCase{"EKWWithoutHeater", "EKW", "WTR", "", false, &I::EKW, nullptr},
    NullCase{"QuantityLeftOut", "QTY", "WTR", "460/3", false, &I::QTY, nullptr},
    NullCase{"HDTThenReadByTheHeatingStep", "HDT", "WTR", "460/3", true, nullptr, nullptr},
    NullCase{"HGPMWithHeatingFluid", "HGPM", "WTR", "460/3", false, nullptr, nullptr},
    NullCase{"CWL", "CWL", "WTR", "460/3", false, nullptr, nullptr},
    NullCase{"AirFlow", "CFM", "WTR", "460/3", false, nullptr, nullptr},
    NullCase{"Altitude", "Alt", "WTR", "460/3", false, nullptr, nullptr},
    NullCase{"Model", "Model", "WTR", "460/3", false, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TechnicalData, NullOnlyInTheHeatingTubeCode) {
    test::MATechTable tech;
    // Three keys share the fixture row, each with one column set to Null, so one table checks the
    // single rule and both failures.
    tech.add("QUN12", test::qun12Row({{mt::HCTYP, nullptr}}));
    tech.add("QUN16", test::qun12Row({{mt::AF3, nullptr}}));
    tech.add("QUN20", test::qun12Row({{mt::FAN, nullptr}}));
    AirHandlerContext context;
    AirHandlerInputs in;
    LoadVariablesMA(designOf({{"Model", "QUN12C441PR"}}), context, tech, in);
    EXPECT_EQ(in.tech.HCTYP, 0.0f);
    // A Null HCTYP must not stop the rest of the row loading; an AF value still arrives as the
    // fixture gives it.
    EXPECT_FLOAT_EQ(in.tech.AF[2], -1.5e-7f);

    // Any other Null names the unit and the column.
    for (const auto& [model, description] :
         {std::pair<const char*, const char*>{"QUN16C441PR", "The technical data of QUN16 has no value in AF3."},
          {"QUN20C441PR", "The technical data of QUN20 has no value in FAN."}}) {
        // The message carries the five-character key, not the whole model, along with the column
        // name.
        const auto raised = raisedBy([&] { LoadVariablesMA(designOf({{"Model", model}}), context, tech, in); });
        ASSERT_TRUE(raised) << model;
        EXPECT_EQ(raised->description, description);
    }
}

// The tube code rounds to an integer half to even: 3.5 goes up to 4 and 4.5 goes down to 4.
// Rounding half away from zero would give 5 for the second.
TEST(TechnicalData, TubeCodeRoundsHalvesToEven) {
    test::MATechTable tech;
    tech.add("QUN12", test::qun12Row({{mt::CTYP, "3.5"}}));
    tech.add("QUN16", test::qun12Row({{mt::CTYP, "4.5"}}));
    AirHandlerContext context;
    AirHandlerInputs in;
    LoadVariablesMA(designOf({{"Model", "QUN12C441PR"}}), context, tech, in);
    EXPECT_EQ(in.tech.CTYP, 4);
    LoadVariablesMA(designOf({{"Model", "QUN16C441PR"}}), context, tech, in);
    EXPECT_EQ(in.tech.CTYP, 4);
}

TEST(TechnicalData, KeyIsTheFirstFiveCharactersAndAMissingRowLeavesTheFlags) {
    test::MATechTable tech;
    tech.add("QUN12", test::qun12Row());
    // Every option and flag starts set, so the check after the failure can tell that a missing row
    // clears none of them.
    AirHandlerContext context{"English", true, true, true, true, true};
    AirHandlerInputs in;
    const auto raised = raisedBy([&] { LoadVariablesMA(designOf({{"Model", "QUN16C441PR"}}), context, tech, in); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->source, "LoadVariables");
    // The error carries the same number and source as a Null failure; only the description tells
    // them apart.
    EXPECT_EQ(raised->description, kMATechDataMissing);
    EXPECT_TRUE(context.bCDefault && context.bHDefault && context.bEDefault);

    // The result is ignored: there is no QUN1 row, so this call also fails. Its only purpose is to
    // record which key was asked for.
    raisedBy([&] { LoadVariablesMA(designOf({{"Model", "QUN1"}}), context, tech, in); });  // shorter: all of it
    // The table logs one lookup per load in order. "QUN16C441PR" asked for "QUN16", and the
    // four-character model asked for all four.
    EXPECT_EQ(tech.keysAsked, (std::vector<std::string>{"QUN16", "QUN1"}));
}

} // namespace
} // namespace vanto::airhandler
