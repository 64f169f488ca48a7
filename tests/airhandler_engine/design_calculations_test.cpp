// The air-handler calculation end to end: electric heat and the fan in both
// unit systems (a Metric design, mixing box included, equals its English
// twin converted, coils and mixing box included), the standard conditions
// written back, the parts decided afresh on every run, and the one error
// exit with what each failure leaves in the record.
#include "airhandler_engine/coil_phases.h"
#include "airhandler_engine/design_calculations.h"
#include "airhandler_engine/fan_selection.h"
#include "airhandler_rows.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/core/calculation_error.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::airhandler {
namespace {

using engine::test::raisedBy;

using test::Rating;

// An electric-heat design in English units; 10 kW at 70 °F and 1500 CFM,
// behind the 4-row cooling coil every air handler has (80/67 °F air on 45 °F
// water rising 10 °F).
MemoryDesignRecord electricDesign() {
    return test::designOf({{"Model", "QUN12C2400R"}, {"CFM", "1500"}, {"ESP", "1"}, {"Filter", "2in Flat"},
                           {"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", "70"}, {"CFluid", "WTR"}, {"CRow", "4"},
                           {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CDT", "10"}});
}

TEST(ElectricHeat, RatesEndToEnd) {
    Rating r;
    r.rs = electricDesign();
    ASSERT_FALSE(r.rate());
    EXPECT_NEAR(r.value("EHSHA"), 34120, 0.01);
    EXPECT_NEAR(r.value("EHAT2"), 70 + 34120 / (1.085 * 1500), 1e-4);
    EXPECT_EQ(r.text("HDBE"), "70");
    EXPECT_EQ(r.text("CFM"), "1500");
    EXPECT_EQ(r.text("Alt"), "0");
    EXPECT_NEAR(r.value("FAV"), 1500 / 3.038194, 1e-3);
    EXPECT_GT(r.value("CTL"), 0);

    // The fan sees the design's static pressure and filter: more of either
    // (a flat filter loses more than a pleated one) turns it faster.
    Rating lowerPressure, pleated;
    lowerPressure.rs = electricDesign();
    lowerPressure.rs.set("ESP", "0.5");
    pleated.rs = electricDesign();
    pleated.rs.set("Filter", "2in Pleated");
    ASSERT_FALSE(lowerPressure.rate());
    ASSERT_FALSE(pleated.rate());
    EXPECT_GT(r.value("RPM"), lowerPressure.value("RPM"));
    EXPECT_GT(r.value("RPM"), pleated.value("RPM"));
    EXPECT_FALSE(r.text("MHP").empty());

    // Nothing of a hot-water coil is written.
    for (const char* column : {"HSL", "HDBL", "HDPAJ"}) EXPECT_EQ(r.text(column), "0") << column;
}

TEST(ElectricHeat, NoHeatAtAllStillRatesTheFan) {
    Rating r;
    r.context.SupplementalElectricHeat = false;
    r.rs = test::designOf({{"Model", "QUN12C2400R"}, {"CFM", "1200"}, {"ESP", "0.5"}, {"Filter", "2in Pleated"},
                           {"CFluid", "WTR"}, {"CRow", "4"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"},
                           {"CDT", "10"}});
    ASSERT_FALSE(r.rate());
    EXPECT_EQ(r.text("EHSHA"), "0");
    EXPECT_GT(r.value("RPM"), 0);
    EXPECT_EQ(r.text("CFM"), "1200");
}

// A design described in English units, rated as it stands and as its Metric
// twin; the twin's results must be the English ones converted.
// The air pressure drop is written in Pa (in. of water / 0.004), the
// speed in rpm in both unit systems.
enum class Unit {
    None, Temperature, Difference, AirFlow, FluidFlow, StaticPressure, Altitude, Capacity, FluidPD, AirPD,
    FaceVelocity
};

struct TwinColumn {
    const char* column;
    double english;
    Unit unit;
};

double toMetric(double v, Unit unit) {
    switch (unit) {
    case Unit::None: return v;
    case Unit::Temperature: return (v - 32) * 5 / 9;
    case Unit::Difference: return v * 5 / 9;
    case Unit::AirFlow: return v * 0.4719;
    case Unit::FluidFlow: return v * 0.0631;
    case Unit::StaticPressure: return v * 248.8;
    case Unit::Altitude: return v * 0.3048;
    case Unit::Capacity: return v / 3413;
    case Unit::FluidPD: return v * 2.99;
    case Unit::AirPD: return v / 0.004;
    case Unit::FaceVelocity: return v * 0.00508;
    }
    return v;
}

struct TwinCase {
    const char* name;
    const char* model;
    const char* filter;
    const char* cFluid;               // the cooling coil's; a glycol at 30 %
    const char* hFluid;               // nullptr: no hot-water coil
    std::vector<TwinColumn> columns;  // the numbers, English
    friend std::ostream& operator<<(std::ostream& os, const TwinCase& c) { return os << c.name; }
};

class MetricTwin : public ::testing::TestWithParam<TwinCase> {};

// The results and their units.
constexpr std::pair<const char*, Unit> kResults[] = {
    {"CTL", Unit::Capacity},        {"CSL", Unit::Capacity},     {"CDBL", Unit::Temperature},
    {"CWBE", Unit::Temperature},    {"CWBL", Unit::Temperature}, {"CPD", Unit::FluidPD},
    {"CDBE", Unit::Temperature},    {"CWE", Unit::Temperature},  {"CGPM", Unit::FluidFlow},
    {"CWL", Unit::Temperature},     {"CDT", Unit::Difference},   {"HSL", Unit::Capacity},
    {"HDBL", Unit::Temperature},    {"HDBE", Unit::Temperature}, {"HDPAJ", Unit::AirPD},
    {"HDT", Unit::Difference},      {"HPD", Unit::FluidPD},      {"HWE", Unit::Temperature},
    {"HGPM", Unit::FluidFlow},      {"EHSHA", Unit::Capacity},   {"EHAT2", Unit::Temperature},
    {"RPM", Unit::None},            {"CFM", Unit::AirFlow},      {"Alt", Unit::Altitude},
    {"FAV", Unit::FaceVelocity},
};

TEST_P(MetricTwin, EqualsTheEnglishDesignConverted) {
    const auto& c = GetParam();
    auto design = [&](bool metric) {
        MemoryDesignRecord rs = test::designOf({{"Model", c.model}, {"Filter", c.filter}, {"EVolt", "460/3"},
                                                {"CFluid", c.cFluid}, {"CFluidP", "30"}, {"HFluid", c.hFluid},
                                                {"CRow", "4"}});
        for (const auto& col : c.columns)
            rs.set(col.column, formatNumber(metric ? toMetric(col.english, col.unit) : col.english));
        return rs;
    };
    Rating english, metric;
    english.rs = design(false);
    metric.rs = design(true);
    metric.context.CmbSIUnit = "Metric";
    ASSERT_FALSE(english.rate());
    const auto raised = metric.rate();
    ASSERT_FALSE(raised) << raised->description;
    EXPECT_GT(english.value("CTL"), 0);
    EXPECT_EQ(english.value("HSL") > 0, c.hFluid != nullptr);

    for (const auto& [column, unit] : kResults) {
        if (english.text(column) == "0" && metric.text(column) == "0") continue;  // a block not written
        const double expected = toMetric(english.value(column), unit);
        EXPECT_NEAR(metric.value(column), expected, std::fabs(expected) * 0.005 + 1e-4) << column;
    }
    EXPECT_EQ(metric.text("MHP"), english.text("MHP"));
}

using enum Unit;

INSTANTIATE_TEST_SUITE_P(Designs, MetricTwin, ::testing::Values(
    // 10 kW at 70 °F and 1500 CFM gives 9.99707 kW and 32.758 °C in Metric.
    TwinCase{"ElectricHeat", "QUN12C2400R", "2in Flat", "WTR", nullptr,
             {{"CFM", 1500, AirFlow}, {"ESP", 1, StaticPressure}, {"EKW", 10, None}, {"HDBE", 70, Temperature},
              {"CDBE", 80, Temperature}, {"CWBE", 67, Temperature}, {"CWE", 45, Temperature},
              {"CDT", 10, Difference}}},
    TwinCase{"MixingBoxAtAltitude", "QUN12C2400R", "2in Pleated", "WTR", nullptr,
             {{"CFM", 1200, AirFlow}, {"ESP", 0.5, StaticPressure}, {"Alt", 5000, Altitude}, {"EKW", 6, None},
              {"HDBE", 70, Temperature}, {"CFMR", 25, None}, {"ODBE", 95, Temperature}, {"OWBE", 78, Temperature},
              {"RDBE", 75, Temperature}, {"RWBE", 62.5, Temperature}, {"HCFMR", 20, None},
              {"HODBE", 10, Temperature}, {"HRDBE", 70, Temperature}, {"CWE", 45, Temperature},
              {"CDT", 10, Difference}}},
    // Winter air all from outside; the summer air all return air.
    TwinCase{"WinterOutsideAirOnly", "QUN12C2400R", "2in Flat", "WTR", nullptr,
             {{"CFM", 1500, AirFlow}, {"ESP", 1.5, StaticPressure}, {"Alt", 1000, Altitude}, {"EKW", 4, None},
              {"HDBE", 70, Temperature}, {"HCFMR", 100, None}, {"HODBE", 20, Temperature},
              {"RDBE", 80, Temperature}, {"RWBE", 67, Temperature}, {"ODBE", 95, Temperature},
              {"OWBE", 78, Temperature}, {"CWE", 45, Temperature}, {"CDT", 10, Difference}}},
    // Ethylene glycol cooling with the rise given and hot water with the drop given,
    // both on mixed air; the fan sees both coils.
    TwinCase{"CoilsOnMixedAir", "QUN12C442PR", "2in Flat", "EG", "WTR",
             {{"CFM", 1200, AirFlow}, {"ESP", 0.5, StaticPressure}, {"CRow", 4, None}, {"CWE", 45, Temperature},
              {"CDT", 10, Difference}, {"HRow", 2, None}, {"HWE", 180, Temperature}, {"HDT", 30, Difference},
              {"HDBE", 70, Temperature}, {"CFMR", 25, None}, {"ODBE", 95, Temperature}, {"OWBE", 78, Temperature},
              {"RDBE", 75, Temperature}, {"RWBE", 62.5, Temperature}, {"HCFMR", 20, None},
              {"HODBE", 10, Temperature}, {"HRDBE", 70, Temperature}}},
    // Propylene glycol and hot water with the flows given, at altitude, 6 rows
    // heating on the cooling coil, with electric heat too.
    TwinCase{"FlowsGivenTwoPipeAtAltitude", "QUN12C2600R", "2in Pleated", "PG", "WTR",
             {{"CFM", 1400, AirFlow}, {"ESP", 1, StaticPressure}, {"Alt", 5000, Altitude}, {"CRow", 6, None},
              {"HRow", 6, None},
              {"CDBE", 78, Temperature}, {"CWBE", 65, Temperature}, {"CWE", 44, Temperature},
              {"CGPM", 9, FluidFlow}, {"HWE", 160, Temperature}, {"HGPM", 4, FluidFlow},
              {"HDBE", 60, Temperature}, {"EKW", 5, None}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MetricTwin, ElectricHeatNumbers) {
    Rating r;
    r.rs = test::designOf({{"Model", "QUN12C2400R"}, {"CFM", "707.85"}, {"ESP", "248.8"}, {"EVolt", "460/3"},
                           {"EKW", "10"}, {"HDBE", "21.11111"}, {"Filter", "2in Flat"}, {"CFluid", "WTR"},
                           {"CRow", "4"}});
    r.context.CmbSIUnit = "Metric";
    r.context.bCDefault = true;
    ASSERT_FALSE(r.rate());
    EXPECT_NEAR(r.value("EHSHA"), 9.99707, 1e-5);
    EXPECT_NEAR(r.value("EHAT2"), 32.758, 1e-3);
    EXPECT_NEAR(r.value("HDBE"), 21.11111, 1e-5);
    EXPECT_NEAR(r.value("CFM"), 707.85, 1e-3);
}

TEST(DefaultFlags, TheStandardConditionIsWrittenBack) {
    Rating r;
    r.rs = electricDesign();
    r.rs.set("HDBE", "1");
    r.context.bEDefault = true;
    ASSERT_FALSE(r.rate());
    EXPECT_EQ(r.text("HDBE"), "70");
    EXPECT_FALSE(r.context.bEDefault);
}

// Failures through the one exit: the exact description, what the record
// holds afterwards, and whether blocks A, C and D were written.
struct ExitCase {
    const char* name;
    const char* model;
    const char* column;    // set on the electric design (nullptr: none)
    const char* value;     // nullptr: Null
    std::string description;
    bool flagsKept;        // the loading failed before the conditions
    bool electricWritten;
    test::ColumnList more = {};  // further columns set
    bool coolingWritten = false;  // the cooling coil rated before the failure
    friend std::ostream& operator<<(std::ostream& os, const ExitCase& c) { return os << c.name; }
};

class ErrorExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ErrorExit, OneNumberOneSourceAndTheBlocksBeforeItStay) {
    const auto& c = GetParam();
    Rating r;
    r.rs = electricDesign();
    r.rs.set("Model", c.model);
    if (c.column) r.rs.set(c.column, c.value ? std::optional<std::string>(c.value) : std::nullopt);
    test::setColumns(r.rs, c.more);
    r.context.bCDefault = r.context.bEDefault = true;
    const auto before = r.snapshot();

    const auto raised = r.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->source, "Design Calculations");
    EXPECT_EQ(raised->description, c.description);
    EXPECT_EQ(r.context.bCDefault, c.flagsKept);
    EXPECT_EQ(r.context.bEDefault, c.flagsKept);
    EXPECT_EQ(r.text("RPM"), "0");  // block D never
    if (c.electricWritten) {
        EXPECT_NEAR(r.value("EHSHA"), 34120, 0.01);
    } else if (c.coolingWritten) {
        EXPECT_GT(r.value("CTL"), 0);
        for (const char* column : {"HSL", "EHSHA"}) EXPECT_EQ(r.text(column), "0") << column;
    } else {
        EXPECT_EQ(r.snapshot(), before);
    }
}

const std::string kNotConverged = "ERROR :" + std::string(engine::kNotConvergedMessage);

INSTANTIATE_TEST_SUITE_P(Failures, ErrorExit, ::testing::Values(
    ExitCase{"NoTechnicalData", "ZUN12C2400R", nullptr, nullptr,
             "ERROR :Technical data does not exist for this Model", true, false},
    ExitCase{"NullInTheRecord", "QUN12C2400R", "CWL", nullptr, "ERROR :Invalid use of Null", true, false},
    // No air pressure is taken from an altitude the coils are not rated at.
    ExitCase{"AltitudeWithoutAir", "QUN12C2400R", "Alt", "145500",
             "ERROR :Altitude has to be at most 15000.0 ft: the air above it is too thin to rate the coils", false,
             false},
    // A fluid no list offers is refused in the window's words.
    ExitCase{"UnknownCoolingFluid", "QUN12C2400R", "CFluid", "BRINE",
             "ERROR :Cooling Fluid \"BRINE\" is not one the list offers: choose Water, Ethylene Glycol or Propylene "
             "Glycol",
             false, false},
    ExitCase{"FilterNoListOffers", "QUN12C2400R", "Filter", "XYZ",
             "ERROR :Filter Type \"XYZ\" is not one the list offers: choose 2in Flat or 2in Pleated", false, false},
    ExitCase{"CoolingRowsNoListOffers", "QUN12C2400R", "CRow", "12",
             "ERROR :Pipe System with 12 cooling rows is not one the list offers: QUN12C2400R is \"4-Row\"; choose a "
             "Pipe System from the list",
             false, false},
    ExitCase{"StaticPressureBeyondTheWindows", "QUN12C2400R", "ESP", "5",
             "ERROR :External Static Pressure is beyond expected limits", false, false},
    // Water at 72 °F would leave less than 6 °F above the 70 °F air,
    // whatever the drop.
    ExitCase{"HeatingDropCheck", "QUN12C441PR", "HFluid", "WTR",
             "ERROR :Entering Fluid Temp for Heating System has to be more than 6.0 °F above the Entering Dry Bulb "
             "Temp for Heating System (70.0 °F) for a Water Temp Diff for Heating System to rate: water entering at "
             "72.0 °F leaves no drop that does. Enter a higher Entering Fluid Temp for Heating System, or give the "
             "Water Flow Rate for Heating System instead",
             false, false, {{"HRow", "1"}, {"HWE", "72"}, {"HDT", "5"}}, true},
    // Neither the flow nor the drop: no window takes it.
    ExitCase{"NoHeatingFlowNorDrop", "QUN12C441PR", "HFluid", "WTR",
             "ERROR :Water Temp Diff for Heating System has to be greater than 0", false, false,
             {{"HRow", "1"}, {"HWE", "180"}}},
    ExitCase{"SizeWithoutFactors", "QUN10C2400R", nullptr, nullptr,
             "ERROR :No size factors for this unit size", false, false},
    // An air flow below the unit's range (none at all once divided by).
    ExitCase{"ZeroAirFlow", "QUN12C2400R", "CFM", "0", "ERROR :Air Flow rate is beyond expected limits", false,
             false},
    ExitCase{"RangeWithEqualEnds", "QUN16C2400R", nullptr, nullptr,
             "ERROR :The technical data of QUN16 has no usable air-flow range (CFM1 = 800, CFM2 = 800).", true, false},
    ExitCase{"FanSpeedNotFound", "QUN20C2400R", nullptr, nullptr, kNotConverged, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A cooling and hot-water design: 80/67 °F air on 45 °F water rising 10 °F,
// 70 °F air on 180 °F water dropping 30 °F, or the same in Metric; then the
// columns given.
Rating coolingAndHotWater(bool metric, const test::ColumnList& columns) {
    Rating r;
    r.rs = metric ? test::designOf({{"CFM", "566.3"}, {"CDBE", "26.67"}, {"CWBE", "19.44"}, {"CWE", "7.22"},
                                    {"CDT", "5.56"}, {"HWE", "82.22"}, {"HDBE", "21.11"}, {"HDT", "16.67"}})
                  : test::designOf({{"CFM", "1200"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CDT", "10"},
                                    {"HWE", "180"}, {"HDBE", "70"}, {"HDT", "30"}});
    test::setColumns(r.rs, {{"Model", "QUN12C441PR"}, {"Filter", "2in Flat"}, {"CFluid", "WTR"}, {"CRow", "4"},
                            {"HFluid", "WTR"}, {"HRow", "1"}});
    test::setColumns(r.rs, columns);
    if (metric) r.context.CmbSIUnit = "Metric";
    r.context.HeatingFluid = true;
    return r;
}

struct GlycolCase {
    const char* name;
    bool metric;
    const char* fluidColumn;
    const char* fluid;
    const char* pctColumn;
    const char* refusedPct;
    const char* system;
    friend std::ostream& operator<<(std::ostream& os, const GlycolCase& c) { return os << c.name; }
};

class GlycolOutsideTheTables : public ::testing::TestWithParam<GlycolCase> {};

// A design whose glycol lies outside the property tables is refused naming
// the box and the range before any coil rates; at the tables' top it rates.
TEST_P(GlycolOutsideTheTables, IsRefusedBeforeAnyCoilRatesAndRatesWithinThem) {
    const auto& c = GetParam();
    const auto design = [&](const char* pct) {
        return coolingAndHotWater(c.metric, {{c.fluidColumn, c.fluid}, {c.pctColumn, pct}});
    };
    Rating refused = design(c.refusedPct);
    const auto before = refused.snapshot();
    const auto raised = refused.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description,
              "ERROR :Glycol Conc. for " + std::string(c.system) + " System has to be between 0 and 60 %");
    EXPECT_EQ(refused.snapshot(), before);

    Rating covered = design("60");
    const auto none = covered.rate();
    ASSERT_FALSE(none) << none->description;
    EXPECT_GT(covered.value("CTL"), 0);
    EXPECT_GT(covered.value("HSL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, GlycolOutsideTheTables, ::testing::Values(
    GlycolCase{"EthyleneGlycolCooling101", false, "CFluid", "EG", "CFluidP", "101", "Cooling"},
    GlycolCase{"EthyleneGlycolCooling150", false, "CFluid", "EG", "CFluidP", "150", "Cooling"},
    GlycolCase{"PropyleneGlycolHeating150Metric", true, "HFluid", "PG", "HFluidP", "150", "Heating"},
    GlycolCase{"PropyleneGlycolCooling150Metric", true, "CFluid", "PG", "CFluidP", "150", "Cooling"},
    GlycolCase{"EthyleneGlycolHeatingJustAbove", false, "HFluid", "EG", "HFluidP", "60.5", "Heating"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FreezingCase {
    const char* name;
    bool metric;
    test::ColumnList fluid;  // the fluid and what it heats or cools
    const char* column;      // its entering temperature
    const char* below;
    const char* at;
    const char* message;
    friend std::ostream& operator<<(std::ostream& os, const FreezingCase& c) { return os << c.name; }
};

class FluidBelowFreezing : public ::testing::TestWithParam<FreezingCase> {};

// A fluid entering below its freezing point is refused naming the fluid,
// its concentration and the lowest temperature in the job's units before
// any coil rates; at that temperature the design rates.
TEST_P(FluidBelowFreezing, IsRefusedBeforeAnyCoilRatesAndRatesAtItsFreezingPoint) {
    const auto& c = GetParam();
    const auto design = [&](const char* temperature) {
        test::ColumnList columns = c.fluid;
        columns.emplace_back(c.column, temperature);
        return coolingAndHotWater(c.metric, columns);
    };
    Rating refused = design(c.below);
    const auto before = refused.snapshot();
    const auto raised = refused.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, "ERROR :" + std::string(c.message));
    EXPECT_EQ(refused.snapshot(), before);

    Rating rated = design(c.at);
    const auto none = rated.rate();
    ASSERT_FALSE(none) << none->description;
    EXPECT_GT(rated.value("CTL"), 0);
    EXPECT_GT(rated.value("HSL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, FluidBelowFreezing, ::testing::Values(
    FreezingCase{"CoolingPropyleneGlycol20", false, {{"CFluid", "PG"}, {"CFluidP", "20"}}, "CWE", "12", "19.2",
                 "Entering Fluid Temp for Cooling System has to be at least 19.2 °F: Propylene Glycol 20 % "
                 "freezes below it"},
    FreezingCase{"CoolingPropyleneGlycol20Metric", true, {{"CFluid", "PG"}, {"CFluidP", "20"}}, "CWE", "-7.2", "-7.1",
                 "Entering Fluid Temp for Cooling System has to be at least -7.1 °C: Propylene Glycol 20 % "
                 "freezes below it"},
    FreezingCase{"HeatingWater", false, {{"HDBE", "20"}, {"HDT", "5"}}, "HWE", "31.9", "32",
                 "Entering Fluid Temp for Heating System has to be at least 32.0 °F: Water freezes below it"},
    FreezingCase{"HeatingEthyleneGlycolMetric", true, {{"HFluid", "EG"}, {"HFluidP", "37.5"}, {"HDBE", "-30"},
                 {"HDT", "2"}}, "HWE", "-20.2", "-20.1",
                 "Entering Fluid Temp for Heating System has to be at least -20.1 °C: Ethylene Glycol 37.5 % "
                 "freezes below it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Summer outside air far below freezing mixes like any other (a walk at
// altitude found no wet bulb for it and ended the rating): the mix is the
// outside air, which the cooling coil's water cannot cool, and the refusal
// names it.
TEST(Mixing, OutsideAirFarBelowFreezingMixesAtAltitude) {
    Rating r;
    r.rs = electricDesign();
    for (auto [column, value] : {std::pair{"CFMR", "100"}, {"ODBE", "-40"}, {"OWBE", "-40"}, {"Alt", "5000"}})
        r.rs.set(column, value);
    const auto raised = r.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description.rfind("ERROR :Entering Fluid Temp for Cooling System has to be below the Mix Ent "
                                        "Dry Bulb Temp for Cooling System (-40.0 °F): water at 45.0 °F cannot cool "
                                        "the air",
                                        0),
              0u)
        << raised->description;
}

TEST(DesignParts, DecidedAfreshOnEveryRun) {
    Rating r;
    r.rs = electricDesign();
    test::setColumns(r.rs, {{"HFluid", "WTR"}, {"HRow", "4"}, {"HWE", "180"}, {"HDT", "30"}});
    ASSERT_FALSE(r.rate());
    EXPECT_GT(r.value("HSL"), 0);

    // The next design names no heating fluid: it has no hot-water coil.
    r.rs = electricDesign();
    const auto raised = r.rate();
    ASSERT_FALSE(raised) << raised->description;
    EXPECT_EQ(r.text("HSL"), "0");

    // Nor do the size factors of the last design carry over.
    r.rs.set("Model", "QUN10C2400R");
    ASSERT_TRUE(r.rate());
}

} // namespace
} // namespace vanto::airhandler
