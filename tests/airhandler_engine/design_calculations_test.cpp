// The air-handler calculation end to end: electric heat and the fan in both
// unit systems (a Metric design, mixing box included, equals its English
// twin converted), the standard conditions written back, the coils not
// built yet, the parts decided afresh on every run, and the one error exit
// with what each failure leaves in the record.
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
#include <vector>

namespace vanto::airhandler {
namespace {

using engine::test::raisedBy;

// One calculation's surroundings: technical data, state, window context and
// the design record.
struct Rating {
    Rating() {
        tech.add("QUN12", test::qun12Row());
        tech.add("QUN10", test::qun12Row());                         // a size without factors
        tech.add("QUN16", test::qun12Row({{mt::CFM2, "800"}}));      // equal ends of the range
        tech.add("QUN20", test::qun12Row({{mt::AF1, "1448.2"}, {mt::AF3, "0"}}));  // a fan no whole speed meets
        context.SupplementalElectricHeat = true;
    }

    std::optional<engine::test::Raised> rate() {
        return raisedBy([&] { DesignCalculationsMA(rs, state, context, tech); });
    }

    double value(const char* column) const { return textToNumber(rs.get(column).value_or("")); }
    std::string text(const char* column) const { return rs.get(column).value_or("<Null>"); }

    std::vector<std::optional<std::string>> snapshot() const {
        std::vector<std::optional<std::string>> values;
        for (const auto& c : columnsOf(ProjectTable::MAFieldData)) values.push_back(rs.get(c.name));
        return values;
    }

    test::MATechTable tech;
    AirHandlerState state;
    AirHandlerContext context;
    MemoryDesignRecord rs;
};

// An electric-heat design in English units; 10 kW at 70 °F and 2000 CFM.
MemoryDesignRecord electricDesign() {
    return test::designOf({{"Model", "QUN12C2400R"}, {"CFM", "2000"}, {"ESP", "1"}, {"Filter", "2in Flat"},
                           {"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", "70"}, {"CRow", "4"}});
}

TEST(ElectricHeat, RatesEndToEnd) {
    Rating r;
    r.rs = electricDesign();
    ASSERT_FALSE(r.rate());
    EXPECT_NEAR(r.value("EHSHA"), 34120, 0.01);
    EXPECT_NEAR(r.value("EHAT2"), 85.7235, 1e-4);
    EXPECT_EQ(r.text("HDBE"), "70");
    EXPECT_EQ(r.text("CFM"), "2000");
    EXPECT_EQ(r.text("Alt"), "0");
    EXPECT_NEAR(r.value("FAV"), 2000 / 3.038194, 1e-3);

    // The fan sees the design's flow, static pressure and filter, and no coil.
    FanInputs fan;
    fan.cfm = 2000;
    fan.espInWater = 1;
    fan.filter = kFlatFilter;
    fan.cfm1 = 800;
    fan.cfm2 = 1500;
    fan.af = {1.2f, 0, -1.5e-7f, 0, 0, 0, 0};
    fan.bf = {0.05f, 1e-4f, 5e-8f};
    const FanSelection expected = SelectFanAndMotor(fan);
    EXPECT_EQ(r.value("RPM"), expected.rpm);
    EXPECT_EQ(r.text("MHP"), expected.motorSize);

    // Nothing of the coils is written.
    for (const char* column : {"CTL", "CDBL", "HSL", "HDBL", "HDPAJ"}) EXPECT_EQ(r.text(column), "0") << column;
}

TEST(ElectricHeat, NoHeatAtAllStillRatesTheFan) {
    Rating r;
    r.context.SupplementalElectricHeat = false;
    r.rs = test::designOf({{"Model", "QUN12C2400R"}, {"CFM", "1200"}, {"ESP", "0.5"}, {"Filter", "2in Pleated"}});
    ASSERT_FALSE(r.rate());
    EXPECT_EQ(r.text("EHSHA"), "0");
    EXPECT_GT(r.value("RPM"), 0);
    EXPECT_EQ(r.text("CFM"), "1200");
}

// A design described in English units, rated as it stands and as its Metric
// twin; the twin's results must be the English ones converted.
struct TwinCase {
    const char* name;
    float cfm, esp, altFt, ekw, hdbeF;
    const char* filter;
    float cfmr, odbeF, owbeF, rdbeF, rwbeF, hcfmr, hodbeF, hrdbeF;  // all 0: no mixing box
    friend std::ostream& operator<<(std::ostream& os, const TwinCase& c) { return os << c.name; }
};

class MetricTwin : public ::testing::TestWithParam<TwinCase> {};

std::string text(double v) { return formatNumber(v); }
double celsius(double f) { return (f - 32) * 5 / 9; }

TEST_P(MetricTwin, EqualsTheEnglishDesignConverted) {
    const auto& c = GetParam();
    auto design = [&](bool metric) {
        auto t = [&](double f) { return text(metric ? celsius(f) : f); };
        MemoryDesignRecord rs = test::designOf({{"Model", "QUN12C2400R"}, {"Filter", c.filter}, {"EVolt", "460/3"}});
        rs.set("CFM", text(metric ? c.cfm * 0.4719 : c.cfm));
        rs.set("ESP", text(metric ? c.esp * 248.8 : c.esp));
        rs.set("Alt", text(metric ? c.altFt * 0.3048 : c.altFt));
        rs.set("EKW", text(c.ekw));
        rs.set("HDBE", t(c.hdbeF));
        rs.set("CFMR", text(c.cfmr));
        rs.set("HCFMR", text(c.hcfmr));
        if (c.cfmr + c.odbeF + c.owbeF + c.rdbeF + c.rwbeF + c.hcfmr + c.hodbeF + c.hrdbeF != 0) {
            for (auto [column, f] : {std::pair{"ODBE", c.odbeF}, {"OWBE", c.owbeF}, {"RDBE", c.rdbeF},
                                     {"RWBE", c.rwbeF}, {"HODBE", c.hodbeF}, {"HRDBE", c.hrdbeF}})
                rs.set(column, t(f));
        }
        return rs;
    };
    Rating english, metric;
    english.rs = design(false);
    metric.rs = design(true);
    metric.context.CmbSIUnit = "Metric";
    ASSERT_FALSE(english.rate());
    const auto raised = metric.rate();
    ASSERT_FALSE(raised) << raised->description;

    auto near = [&](const char* column, double expected) {
        EXPECT_NEAR(metric.value(column), expected, std::fabs(expected) * 0.005 + 1e-6) << column;
    };
    near("EHSHA", english.value("EHSHA") / 3413);
    near("EHAT2", celsius(english.value("EHAT2")));
    near("HDBE", celsius(english.value("HDBE")));
    near("CFM", english.value("CFM") * 0.4719);
    near("Alt", english.value("Alt") * 0.3048);
    near("FAV", english.value("FAV") * 0.00508);
    near("RPM", english.value("RPM"));
    EXPECT_EQ(metric.text("MHP"), english.text("MHP"));
}

INSTANTIATE_TEST_SUITE_P(Designs, MetricTwin, ::testing::Values(
    // The acceptance pair: 10 kW, 70 °F, 2000 CFM gives 9.99707 kW and 29.846 °C in Metric.
    TwinCase{"ElectricHeat", 2000, 1, 0, 10, 70, "2in Flat", 0, 0, 0, 0, 0, 0, 0, 0},
    TwinCase{"MixingBoxAtAltitude", 1200, 0.5f, 5000, 6, 70, "2in Pleated", 25, 95, 78, 75, 62.5f, 20, 10, 70},
    TwinCase{"WinterOutsideAirOnly", 1500, 1.5f, 1000, 4, 70, "2in Flat", 0, 0, 0, 0, 0, 100, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MetricTwin, ElectricHeatNumbers) {
    Rating r;
    r.rs = test::designOf({{"Model", "QUN12C2400R"}, {"CFM", "943.8"}, {"ESP", "248.8"}, {"EVolt", "460/3"},
                           {"EKW", "10"}, {"HDBE", "21.11111"}});
    r.context.CmbSIUnit = "Metric";
    ASSERT_FALSE(r.rate());
    EXPECT_NEAR(r.value("EHSHA"), 9.99707, 1e-5);
    EXPECT_NEAR(r.value("EHAT2"), 29.846, 1e-3);
    EXPECT_NEAR(r.value("HDBE"), 21.11111, 1e-5);
    EXPECT_NEAR(r.value("CFM"), 943.8, 1e-3);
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
// holds afterwards, and whether blocks C and D were written.
struct ExitCase {
    const char* name;
    const char* model;
    const char* column;    // set on the electric design (nullptr: none)
    const char* value;     // nullptr: Null
    std::string description;
    bool flagsKept;        // the loading failed before the conditions
    bool electricWritten;
    friend std::ostream& operator<<(std::ostream& os, const ExitCase& c) { return os << c.name; }
};

class ErrorExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ErrorExit, OneNumberOneSourceAndTheBlocksBeforeItStay) {
    const auto& c = GetParam();
    Rating r;
    r.rs = electricDesign();
    r.rs.set("Model", c.model);
    if (c.column) r.rs.set(c.column, c.value ? std::optional<std::string>(c.value) : std::nullopt);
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
    } else {
        EXPECT_EQ(r.snapshot(), before);
    }
}

const std::string kNotConverged = "ERROR :" + std::string(engine::kNotConvergedMessage);

INSTANTIATE_TEST_SUITE_P(Failures, ErrorExit, ::testing::Values(
    ExitCase{"NoTechnicalData", "ZUN12C2400R", nullptr, nullptr,
             "ERROR :Technical data does not exist for this Model", true, false},
    ExitCase{"NullInTheRecord", "QUN12C2400R", "CWL", nullptr, "ERROR :Invalid use of Null", true, false},
    ExitCase{"CoolingCoil", "QUN12C2400R", "CFluid", "WTR", "ERROR :Cooling coil rating is not available yet",
             false, false},
    ExitCase{"HotWaterCoil", "QUN12C441PR", "HFluid", "WTR", "ERROR :Hot-water coil rating is not available yet",
             false, false},
    ExitCase{"SizeWithoutFactors", "QUN10C2400R", nullptr, nullptr,
             "ERROR :No size factors for this unit size", false, false},
    ExitCase{"ZeroAirFlow", "QUN12C2400R", "CFM", "0", std::string(engine::kDivisionByZeroMessage), false,
             false},
    ExitCase{"RangeWithEqualEnds", "QUN16C2400R", nullptr, nullptr, std::string(engine::kDivisionByZeroMessage),
             false, true},
    ExitCase{"FanSpeedNotFound", "QUN20C2400R", nullptr, nullptr, kNotConverged, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorExit, MixingWithoutABandToReach) {
    Rating r;
    r.rs = electricDesign();
    for (auto [column, value] : {std::pair{"CFMR", "100"}, {"ODBE", "-40"}, {"OWBE", "-40"}, {"Alt", "5000"}})
        r.rs.set(column, value);
    const auto raised = r.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, kNotConverged);
}

TEST(DesignParts, DecidedAfreshOnEveryRun) {
    Rating r;
    r.rs = electricDesign();
    r.rs.set("CFluid", "WTR");
    ASSERT_TRUE(r.rate());

    // The next design names no cooling fluid: it has no cooling coil.
    r.rs = electricDesign();
    const auto raised = r.rate();
    EXPECT_FALSE(raised) << raised->description;

    // Nor do the size factors of the last design carry over.
    r.rs.set("Model", "QUN10C2400R");
    ASSERT_TRUE(r.rate());
}

} // namespace
} // namespace vanto::airhandler
