// The design calculation end to end: electric heat for fan coils and
// terminals in both unit systems (a Metric design equals its English twin
// converted), the designs that rate nothing, the one error exit with its
// exact texts, and what the result output writes for the values a rating does
// or does not produce.
#include "common/numtext.h"
#include "engine/core/coil_geometry.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "engine/result_output.h"
#include "raises.h"
#include "tech_rows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

using test::designOf;
using test::raisedBy;

// The QNT size-6 fan curve at q.
double qnt6(double q) {
    // Evaluated in double. The fan-curve case passes the float nearest 0.1 as q, its external
    // static pressure in inches of water. It then rounds the result to float and compares it with
    // EXPECT_FLOAT_EQ, so the expected flow carries float precision.
    return 725.0575 - 603.7073 * q - 8305.54 * q * q + 50644.69 * q * q * q - 116843.2 * q * q * q * q;
}

// One calculation's surroundings: technical data, engine state, project and
// the window context.
struct Rating {
    // Seven rows are loaded up front so that every case shares one table. QNT08 is deliberately
    // absent (only QQT08 is added), which is what the missing-row exit relies on. ZKY04 is what
    // the missing-fan-curve exit uses.
    Rating() {
        tech.add(test::fanCoilRow("QNT06"));
        tech.add(test::fanCoilRow("QQT08"));
        tech.add(test::fanCoilRow("ZKY04"));
        // The zeroed coil height on this row is what drives the CoilHeightZero exit.
        tech.add(test::fanCoilRow("QNX04", {{td::CoilHeight, "0"}}));
        tech.add(test::terminalRow("XKZ0601"));
        tech.add(test::terminalRow("XKZ0602"));
        tech.add(test::terminalRow("XKZ0605"));
    }

    // A terminal design rated from its window; its row is loaded as the window does.
    void terminal(const char* txtModel, int system, const char* rows, const char* key) {
        // The family and window flags are set before LoadTechDatafromDB fills the engine state
        // from the row under the key. A key no row holds, such as XKZ0699, makes the rating exit
        // with the missing-technical-data text. A key for another model, as in the XKZ10 case,
        // does the same.
        context.family = Family::Terminal;
        context.terminalWindowLoaded = true;
        context.TxtModel = txtModel;
        context.CmbSystem = system;
        context.CmbRows = rows;
        LoadTechDatafromDB(key, state, tech);
    }

    // Holds the error DesignCalculations raised, or nothing. So ASSERT_FALSE(r.rate()) means the
    // design rated without an error exit.
    std::optional<test::Raised> rate() {
        return raisedBy([&] { DesignCalculations(project, state, context, tech); });
    }

    // Design values are text. Parsing them with textToNumber lets comparisons ignore how each
    // number was formatted.
    double value(std::size_t position) const { return textToNumber(project.designValues[position]); }

    // Rows may be added after construction, as the fin test and the QNTXX exit do, but they must
    // be in place before terminal() loads its key.
    test::TechTable tech;
    EngineState state;
    // designValues is both the rating's input and its output, so an error exit is checked by
    // comparing it with a copy taken before rate().
    ProjectState project;
    CalculationContext context;
};

// An electric-heat design, described once in English units.
struct ElectricCase {
    const char* name;
    Family family;
    const char* model;   // fan-coil model or terminal window model text
    const char* speed;
    double cfm;          // the design's air flow, CFM (fan coils take the catalogue's at a known speed)
    // In inches of water. With cfm 0 and 0.1 here, the fan coil's rated flow is expected from its
    // fan curve at 0.1.
    double espInWater;   // fan coils
    double altitudeFt;
    // Differs from cfm where the catalogue governs: QNT06 at High is given 500 but expected at
    // 600.
    double ratedCfm;     // expected
    friend std::ostream& operator<<(std::ostream& os, const ElectricCase& c) { return os << c.name; }
};

// Rates the case in units; inputs converted from English for a Metric job.
void arrangeElectric(Rating& r, const ElectricCase& c, UnitSystem units) {
    // English inputs are converted to their Metric twins. For example, 400 CFM × 0.4719 = 188.76
    // L/s, 0.1 in. × 248.8 = 24.88 Pa, 1000 ft × 0.3048 = 304.8 m, and the 70 F entering air
    // becomes (70 − 32) × 5/9 ≈ 21.11 C.
    const bool metric = units == UnitSystem::Metric;
    const std::string cfm = formatNumber(metric ? c.cfm * 0.4719 : c.cfm);
    const std::string esp = formatNumber(metric ? c.espInWater * 248.8 : c.espInWater);
    const std::string alt = formatNumber(metric ? c.altitudeFt * 0.3048 : c.altitudeFt);
    const std::string hdbe = formatNumber(metric ? (70.0 - 32.0) * 5.0 / 9.0 : 70.0);
    r.context.units = units;
    // Each family's heater voltage whose list holds 5 kW.
    const char* volts = c.family == Family::Terminal ? "208/240 1Ph" : "208";
    // Only the heating side is described (System2 ELE, 5 kW), so no cooling coil rates, and the
    // cooling block is expected to stay empty.
    r.project.designValues = designOf({{fd::Model, c.model}, {fd::SPD, c.speed}, {fd::System2, "ELE"},
                                       {fd::EKW, "5"}, {fd::EVolt, volts}, {fd::HDBE, hdbe.c_str()},
                                       {fd::CFM, cfm.c_str()}, {fd::ESP, esp.c_str()}, {fd::Alt, alt.c_str()}});
    // The terminal row is loaded after the design values are set, with system 1 and an empty rows
    // text, as the window would.
    if (c.family == Family::Terminal) r.terminal(c.model, 1, "", "XKZ0601");
}

class ElectricHeat : public ::testing::TestWithParam<ElectricCase> {};

TEST_P(ElectricHeat, RatesInEnglishUnits) {
    const auto& c = GetParam();
    Rating r;
    arrangeElectric(r, c, UnitSystem::English);
    ASSERT_FALSE(r.rate());

    // The rated flow is scaled by the altitude's barometric pressure over 14.696 psia. At altitude
    // this gives fewer standard CFM and so a hotter leaving air for the same 17060 Btu/h.
    const double stdCfm = c.ratedCfm * BaroPressureAt(c.altitudeFt) / 14.696;
    // A terminal face of 12 × 24 in. is 2 ft², and a fan coil's 12 × 36 in. is 3 ft². Both example
    // units then land at 200 ft/min: 400 / 2 and 600 / 3.
    const double faceAreaFt2 = c.family == Family::Terminal ? 12.0 * 24 / 144 : 12.0 * 36 / 144;
    EXPECT_EQ(r.project.designValues[fd::HSL], "17060");  // 5 kW × 3412
    // For a standard flow of 400 CFM: 1.085 × 400 = 434, and 17060 / 434 ≈ 39.31, giving about
    // 109.31 F leaving air.
    EXPECT_NEAR(r.value(fd::HDBL), 70 + 17060 / (1.085 * stdCfm), 1e-4);
    // The entering air is written back unchanged, as "70".
    EXPECT_EQ(r.project.designValues[fd::HDBE], "70");
    // FLOAT_EQ allows four float ULPs, so the rated flow may pass through single precision.
    EXPECT_FLOAT_EQ(r.value(fd::CFM), c.ratedCfm);
    EXPECT_FLOAT_EQ(r.value(fd::Alt), c.altitudeFt);
    EXPECT_NEAR(r.value(fd::FAV), c.ratedCfm / faceAreaFt2, 1e-3);
    // Nothing an electric heater does not produce.
    for (std::size_t p : {fd::HPD, fd::HDPAJ, fd::SSTML, fd::TSS}) EXPECT_EQ(r.project.designValues[p], "") << p;
    // No cooling block without a cooling coil.
    for (std::size_t p : {fd::CTL, fd::CSL, fd::CDBL, fd::CWBL, fd::CPD, fd::CWL}) EXPECT_EQ(r.project.designValues[p], "");
}

TEST_P(ElectricHeat, MetricEqualsTheEnglishTwinConverted) {
    const auto& c = GetParam();
    Rating english, metric;
    arrangeElectric(english, c, UnitSystem::English);
    arrangeElectric(metric, c, UnitSystem::Metric);
    ASSERT_FALSE(english.rate());
    ASSERT_FALSE(metric.rate());

    // The tolerance is 3 parts per million of the expected value plus 1e-6, so values near zero
    // still compare.
    auto near = [](double actual, double expected, const char* what) {
        EXPECT_NEAR(actual, expected, 3e-6 * std::fabs(expected) + 1e-6) << what;
    };
    // Metric heat is in kW. The English 17060 Btu/h becomes 17060 / 3413 ≈ 4.9985.
    near(metric.value(fd::HSL), english.value(fd::HSL) / 3413, "kW");
    near(metric.value(fd::HDBL), (english.value(fd::HDBL) - 32) * 5 / 9, "leaving air, C");
    near(metric.value(fd::HDBE), (english.value(fd::HDBE) - 32) * 5 / 9, "entering air, C");
    near(metric.value(fd::CFM), english.value(fd::CFM) * 0.4719, "L/s");
    near(metric.value(fd::Alt), english.value(fd::Alt) * 0.3048, "m");
    // Velocity goes from ft/min to m/s by 0.00508, so 200 ft/min becomes 1.016 m/s.
    near(metric.value(fd::FAV), english.value(fd::FAV) * 0.00508, "m/s");
    // The converted "nothing" of the two pressure drops.
    EXPECT_EQ(metric.project.designValues[fd::HPD], "0");
    EXPECT_EQ(metric.project.designValues[fd::HDPAJ], "0");
    EXPECT_EQ(metric.project.designValues[fd::TSS], "");
}

// Each case names its English design once. Both tests rate it, one in English and one also
// converted to Metric.
INSTANTIATE_TEST_SUITE_P(Designs, ElectricHeat, ::testing::Values(
    ElectricCase{"TerminalAtSeaLevel", Family::Terminal, "XKZ06", "", 400, 0, 0, 400},
    ElectricCase{"TerminalAtAltitude", Family::Terminal, "XKZ06", "", 400, 0, 1000, 400},
    ElectricCase{"FanCoilCatalogueFlow", Family::FanCoil, "QNT06", "High", 500, 0, 0, 600},
    ElectricCase{"FanCoilOnItsFanCurve", Family::FanCoil, "QNT06", "High", 0, 0.1, 2500,
                 static_cast<float>(qnt6(static_cast<double>(0.1f)))}),
    [](const auto& info) { return std::string(info.param.name); });

// The extra row carries 12 fins per inch. The expected rated flow drops from 400 to 400 × 0.964 =
// 385.6 CFM, compared as a float.
TEST(ElectricHeat, TerminalFinsScaleTheRatedAirFlow) {
    Rating r;
    r.tech.add(test::terminalRow("XKZ0601", {{td::FPI, "12"}}));
    r.project.designValues = designOf({{fd::Model, "XKZ06"}, {fd::CFM, "400"}, {fd::System2, "ELE"},
                                       {fd::EVolt, "208/240 1Ph"}, {fd::EKW, "5"}, {fd::HDBE, "70"}});
    r.terminal("XKZ06", 1, "", "XKZ0601");
    ASSERT_FALSE(r.rate());
    EXPECT_FLOAT_EQ(r.value(fd::CFM), static_cast<float>(400 * 0.964));
}

TEST(ElectricHeat, ResultsIgnoreTheLocale) {
    // The current locale name is copied to a string before switching, because the pointer
    // setlocale returns may not survive the next setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // Tries a German locale, then a French one; either uses a decimal comma. If neither is
    // installed, the test is skipped after rating.
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    Rating r;
    // The case is Metric and on the fan curve (0.1 in. becomes 24.88 Pa, 2500 ft becomes 762 m).
    // Conversions and fan-curve values are then all formatted under the switched locale.
    arrangeElectric(r, {"", Family::FanCoil, "QNT06", "High", 0, 0.1, 2500, 0}, UnitSystem::Metric);
    const auto raised = r.rate();
    // The locale is restored before any assertion or skip can return. This keeps a failure or skip
    // from leaving later tests with a decimal comma.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no decimal-comma locale installed";
    ASSERT_FALSE(raised);
    // Any design value written with a comma, or as an infinite or NaN number, fails here. That
    // includes values the rating left alone.
    for (const auto& text : r.project.designValues) {
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
    // The leaving air is fractional, so its text must carry a point. This shows the separator is
    // '.' rather than that the number was merely whole.
    EXPECT_NE(r.project.designValues[fd::HDBL].find('.'), std::string::npos);
}

TEST(NothingToRate, FanCoilWithoutSystemsWritesNothing) {
    Rating r;
    // Neither System1 nor System2 is set, so nothing rates even though a row count and a heater kW
    // are present.
    r.project.designValues = designOf({{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "Low"}, {fd::CRow, "3"}, {fd::EKW, "5"}});
    const DesignValues before = r.project.designValues;
    EXPECT_FALSE(r.rate());
    EXPECT_EQ(r.project.designValues, before);

    // A new design keeps only what the input loading did.
    r.project.NewDesign = true;
    EXPECT_FALSE(r.rate());
    DesignValues expected = before;
    expected[fd::SPD] = "High";
    EXPECT_EQ(r.project.designValues, expected);
    EXPECT_FALSE(r.project.NewDesign);
}

TEST(NothingToRate, TerminalWithoutHeatingWritesNothing) {
    Rating r;
    // There is a heater voltage and kW but no System2, so the terminal has no heating to rate.
    r.project.designValues =
        designOf({{fd::Model, "XKZ06"}, {fd::CFM, "400"}, {fd::EVolt, "208/240 1Ph"}, {fd::EKW, "5"}});
    r.terminal("XKZ06", 1, "", "XKZ0601");
    const DesignValues before = r.project.designValues;
    EXPECT_FALSE(r.rate());
    EXPECT_EQ(r.project.designValues, before);
}

struct ExitCase {
    const char* name;
    void (*arrange)(Rating&);
    const char* description;
    friend std::ostream& operator<<(std::ostream& os, const ExitCase& c) { return os << c.name; }
};

class ErrorExit : public ::testing::TestWithParam<ExitCase> {};

// Every exit must raise error 3000 from "Design Calculations" with its exact text, and leave the
// design values untouched. Partial results from any coil rated earlier must therefore not be
// written.
TEST_P(ErrorExit, RaisesTheExactTextAndWritesNothing) {
    const auto& c = GetParam();
    Rating r;
    c.arrange(r);
    const DesignValues before = r.project.designValues;
    const auto raised = r.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, 3000);
    EXPECT_EQ(raised->source, "Design Calculations");
    EXPECT_EQ(raised->description, c.description);
    EXPECT_EQ(r.project.designValues, before);
}

// Replaces only the design values. The context and loaded rows stay as the caller left them.
void fanCoil(Rating& r, std::initializer_list<std::pair<std::size_t, const char*>> design) {
    r.project.designValues = designOf(design);
}

// Shared by the two cases where neither a flow nor a temperature difference fixes the fluid flow.
const char* const kDivision = "ERROR 11: Division by zero error. Make sure all values are entered.";

INSTANTIATE_TEST_SUITE_P(Failures, ErrorExit, ::testing::Values(
    // A model whose size no table holds offers only a heater of 0 kW.
    ExitCase{"SizeNotDigits", [](Rating& r) {
        // The size letters make no number. The heater list then holds only 0 kW, and the exit is
        // the type mismatch.
        r.tech.add(test::fanCoilRow("QNTXX"));
        fanCoil(r, {{fd::Model, "QNTXX-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "0"}});
    }, "ERROR :Type mismatch"},
    ExitCase{"CoilHeightZero", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNX04-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "4"}});
    }, "ERROR :The technical data of QNX04 has no usable coil (CoilHeight = 0)."},
    ExitCase{"NoTechDataRow", [](Rating& r) {
        // QNT08 has no row, only the similar QQT08 does.
        fanCoil(r, {{fd::Model, "QNT08-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "5"}});
    }, "ERROR :Technical data does not exist for this Model"},
    ExitCase{"ModelWithoutKey", [](Rating& r) {
        // A one-digit size yields no key that matches any row.
        fanCoil(r, {{fd::Model, "QNT6-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "0"}});
    }, "ERROR :Technical data does not exist for this Model"},
    ExitCase{"TerminalRowNotFound", [](Rating& r) {
        r.project.designValues = designOf({{fd::Model, "XKZ06"}, {fd::CFM, "400"}, {fd::System2, "ELE"},
                                           {fd::EVolt, "208/240 1Ph"}, {fd::EKW, "5"}});
        r.terminal("XKZ06", 1, "", "XKZ0699");
    }, "ERROR :Technical data does not exist for this Model"},
    ExitCase{"CoolingFlowTooLow", [](Rating& r) {
        // With the cooling window loaded and LstCGPMDT set to 1, the 1 gpm cooling flow is taken
        // as given and refused as too low.
        r.context.fanCoilWindowLoaded = true;
        r.context.LstCGPMDT = 1;
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CFluid, "WTR"}, {fd::CGPM, "1"}});
    }, "ERROR :Fluid Flow Rate for Cooling System too low"},
    ExitCase{"HotWaterFlowAndDropBothZero", [](Rating& r) {
        // Hot water with neither HGPM nor HDT leaves nothing to find the flow from, so the exit is
        // the division text.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System2, "HW"},
                    {fd::HFluid, "WTR"}, {fd::HWE, "180"}, {fd::HDBE, "70"}});
    }, kDivision},
    ExitCase{"TerminalRowsWithoutEstimateDropGiven", [](Rating& r) {
        // No Model and no HGPM, only HDT with 5 rows and system 0. This again ends in the division
        // text rather than a rows message.
        r.project.designValues = designOf({{fd::CFM, "400"}, {fd::System2, "HW"}, {fd::HFluid, "WTR"},
                                           {fd::HRow, "5"}, {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HDT, "20"}});
        r.terminal("XKZ06", 0, "5", "XKZ0605");
    }, kDivision},
    // Rows no list offers, as a work file may hold them.
    ExitCase{"TerminalRowsNoListOffers", [](Rating& r) {
        // Rows 5 is refused by name because the model text lists only 1 to 4 rows.
        r.project.designValues = designOf({{fd::Model, "XKZ06-5Row"}, {fd::CFM, "400"}, {fd::System2, "HW"},
                                           {fd::HFluid, "WTR"}, {fd::HRow, "5"}, {fd::HWE, "180"},
                                           {fd::HDBE, "70"}, {fd::HGPM, "2"}});
        r.terminal("XKZ06", 0, "5", "XKZ0605");
    }, "ERROR :Rows of 5 is not one the list offers for XKZ06-5Row: choose 1, 2, 3 or 4"},
    // The row of another unit stays loaded when the window's own was not.
    ExitCase{"TerminalRowOfAnotherUnit", [](Rating& r) {
        r.project.designValues = designOf({{fd::CFM, "400"}, {fd::System2, "HW"}, {fd::HFluid, "WTR"},
                                           {fd::HRow, "2"}, {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HGPM, "2"}});
        // The window model is XKZ10 but the loaded key is for XKZ06, so the row does not count as
        // the window's own.
        r.terminal("XKZ10", 0, "2", "XKZ0602");
    }, "ERROR :Technical data does not exist for this Model"},
    // What no window would take is refused in its words, whatever brings
    // the design: a fluid, a speed or a heater no list offers.
    ExitCase{"EmptyCoolingFluid", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CGPM, "3"}});
    }, "ERROR :Fluid for Cooling System is not chosen: choose Water, Ethylene Glycol or Propylene Glycol"},
    ExitCase{"UnknownHeatingFluid", [](Rating& r) {
        // "Water" is the list's display text, not a fluid code such as WTR, so it is refused and
        // quoted.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::System2, "HW"}, {fd::HFluid, "Water"}});
    }, "ERROR :Fluid for Heating System \"Water\" is not one the list offers: choose Water, Ethylene Glycol or "
       "Propylene Glycol"},
    ExitCase{"SpeedNoListOffers", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNT06"}, {fd::SPD, "Turbo"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "5"}, {fd::CFM, "500"}, {fd::HDBE, "70"}});
    }, "ERROR :Air Flow Rate \"Turbo\" is not one the list offers: choose High, Medium or Low"},
    // A glycol beyond the property tables: no coil rates, not even a cooling
    // coil before the heating coil whose glycol is refused.
    ExitCase{"CoolingGlycolAboveTheTables", [](Rating& r) {
        // Exceeds 60 % by 0.25, which is enough to be refused before the cooling coil rates.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CFluid, "EG"}, {fd::CFluidP, "60.25"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"}});
    }, "ERROR :Glycol Conc. for Cooling System has to be between 0 and 60 %"},
    ExitCase{"HeatingGlycolAboveTheTablesAfterCooling", [](Rating& r) {
        // Water cooling is valid and would rate, but the heating glycol at 150 % stops the whole
        // design first.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CFluid, "WTR"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"},
                    {fd::System2, "HW"}, {fd::HFluid, "PG"}, {fd::HFluidP, "150"}, {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HDT, "20"}});
    }, "ERROR :Glycol Conc. for Heating System has to be between 0 and 60 %"},
    ExitCase{"TerminalGlycolBelowTheTables", [](Rating& r) {
        // A negative concentration is refused by the same 0–60 % rule.
        r.project.designValues = designOf({{fd::CFM, "400"}, {fd::System2, "HW"}, {fd::HFluid, "EG"},
                                           {fd::HFluidP, "-5"}, {fd::HRow, "2"}, {fd::HWE, "180"}, {fd::HDBE, "70"},
                                           {fd::HGPM, "2"}});
        r.terminal("XKZ06", 0, "2", "XKZ0602");
    }, "ERROR :Glycol Conc. for Heating System has to be between 0 and 60 %"},
    ExitCase{"NoFanCurveRow", [](Rating& r) {
        // ZKY04 has no high-speed fan curve, and an external static pressure sends the flow to
        // that curve.
        fanCoil(r, {{fd::Model, "ZKY04-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "2"}, {fd::ESP, "0.3"}});
    }, "ERROR :The technical data of ZKY04 has no fan curve for high speed."},
    ExitCase{"LargeTubeRowsWithoutArrangement", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QQT08-7-R-W"}, {fd::SPD, "High"}, {fd::CRow, "7"}, {fd::System2, "ELE"},
                    {fd::EVolt, "208"}, {fd::EKW, "5"}});
    }, "ERROR :There is no coil arrangement for this number of rows"},
    ExitCase{"FilterNoListOffers", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNT06"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "5"}, {fd::Filter, "XYZ"}});
    }, "ERROR :Filter Type \"XYZ\" is not one the list offers: choose STD or Washable"},
    ExitCase{"StaticPressureAboveTheList", [](Rating& r) {
        // The refused value is echoed with two decimals, so 1.0 is shown as "1.00".
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "5"}, {fd::ESP, "1.0"}});
    }, "ERROR :Ext Static Pres. of 1.00 in. of water is not one the list offers: choose one from 0 to .25 in. of "
       "water"},
    ExitCase{"QuantityBelowZero", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNT06"}, {fd::QTY, "-5"}, {fd::SPD, "High"}, {fd::System2, "ELE"},
                    {fd::EVolt, "208"}, {fd::EKW, "5"}});
    }, "ERROR :Quantity has to be at least 0"},
    ExitCase{"NegativeDrop", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "HW"}, {fd::HFluid, "WTR"},
                    {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HDT, "-5"}});
    }, "ERROR :Water Temp Diff for Heating System has to be greater than 0"},
    ExitCase{"SteamBeyondItsProperties", [](Rating& r) {
        // Checked against the 200 psig top of the steam properties before any steam coil rates.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::System2, "STM"}, {fd::SSMTP, "1000000"},
                    {fd::HDBE, "70"}});
    }, "ERROR :Steam Pressure for Heating System has to be at most 200.0 psig: the steam properties hold only up "
       "to it"},
    ExitCase{"SuctionBeyondItsProperties", [](Rating& r) {
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "DX"},
                    {fd::REFTYP, "R-22"}, {fd::DXSuct, "1000000"}, {fd::CWE, "93.4"}, {fd::CDBE, "80"},
                    {fd::CWBE, "67"}});
    }, "ERROR :Suction Temp for Cooling System has to be at most 60.0 °F: the refrigerant properties hold only up "
       "to it"},
    ExitCase{"LiquidBeyondItsProperties", [](Rating& r) {
        // On a DX coil CWE is the liquid temperature, so its limit is the refrigerant's 150 F.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "DX"},
                    {fd::REFTYP, "R-22"}, {fd::DXSuct, "42.4"}, {fd::CWE, "1000000"}, {fd::CDBE, "80"},
                    {fd::CWBE, "67"}});
    }, "ERROR :Liquid Temp for Cooling System has to be at most 150.0 °F: the refrigerant properties hold only up "
       "to it"},
    // A result beyond single precision: the heater's list no longer
    // offers the kW that gave one.
    ExitCase{"ResultBeyondSinglePrecision", [](Rating& r) {
        // 1e36 kW is not on the heater's 1–6 kW list in 0.5 steps, so it is refused before its
        // heat can overflow.
        fanCoil(r, {{fd::Model, "QNT06"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
                    {fd::EKW, "1e36"}});
    }, "ERROR :Electric Heat kW of 1e36 is not one this unit offers: choose one from 1 to 6 in steps of 0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fluid entering below its freezing point is refused before any coil
// rates, naming the fluid, its concentration and the lowest temperature in
// the job's units; at that temperature the design rates.
struct FreezingCase {
    const char* name;
    void (*arrange)(Rating&, const char* temperature);
    const char* below;
    const char* at;
    const char* description;
    // Index of the value that must be positive once the design rates at the freezing point.
    std::size_t rated;  // the result of the coil whose fluid is checked
    friend std::ostream& operator<<(std::ostream& os, const FreezingCase& c) { return os << c.name; }
};

class FluidBelowFreezing : public ::testing::TestWithParam<FreezingCase> {};

TEST_P(FluidBelowFreezing, IsRefusedBeforeAnyCoilRatesAndRatesAtItsFreezingPoint) {
    const auto& c = GetParam();
    Rating refused;
    // The same arrange function sets the temperature just below the limit and then exactly at it.
    // The limit itself is accepted.
    c.arrange(refused, c.below);
    const DesignValues before = refused.project.designValues;
    const auto raised = refused.rate();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, 3000);
    EXPECT_EQ(raised->description, c.description);
    EXPECT_EQ(refused.project.designValues, before);

    Rating rated;
    c.arrange(rated, c.at);
    const auto none = rated.rate();
    // The message is streamed only when the assertion fails, that is, when an error was raised, so
    // the optional is never read empty.
    ASSERT_FALSE(none) << none->description;
    EXPECT_GT(rated.value(c.rated), 0);
}

INSTANTIATE_TEST_SUITE_P(Fluids, FluidBelowFreezing, ::testing::Values(
    FreezingCase{"FanCoilCoolingPropyleneGlycol20", [](Rating& r, const char* cwe) {
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CFluid, "PG"}, {fd::CFluidP, "20"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, cwe},
                    {fd::CDT, "10"}});
    }, "12", "19.2",
    "ERROR :Entering Fluid Temp for Cooling System has to be at least 19.2 °F: Propylene Glycol 20 % freezes "
    "below it", fd::CTL},
    FreezingCase{"FanCoilCoolingWaterMetric", [](Rating& r, const char* cwe) {
        r.context.units = UnitSystem::Metric;
        // Air at 26.67 C and 19.44 C and a 5.56 K drop are the 80 F, 67 F and 10 F of the English
        // cases, converted.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CFluid, "WTR"}, {fd::CDBE, "26.67"}, {fd::CWBE, "19.44"}, {fd::CWE, cwe}, {fd::CDT, "5.56"}});
    }, "-0.1", "0",
    "ERROR :Entering Fluid Temp for Cooling System has to be at least 0.0 °C: Water freezes below it",
    fd::CTL},
    // The cooling coil, whose water may rate, does not rate first.
    FreezingCase{"FanCoilHeatingWaterAfterCooling", [](Rating& r, const char* hwe) {
        // The heating water is the fluid checked. The valid cooling coil ahead of it must not
        // rate, since the design values stay unchanged.
        fanCoil(r, {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                    {fd::CFluid, "WTR"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"},
                    {fd::System2, "HW"}, {fd::HFluid, "WTR"}, {fd::HWE, hwe}, {fd::HDBE, "20"}, {fd::HDT, "5"}});
    }, "31.9", "32",
    "ERROR :Entering Fluid Temp for Heating System has to be at least 32.0 °F: Water freezes below it",
    fd::HSL},
    FreezingCase{"TerminalHotWater", [](Rating& r, const char* hwe) {
        // The terminal's text says "Entering Water Temp" where the fan coils say "Entering Fluid
        // Temp".
        r.project.designValues = designOf({{fd::CFM, "400"}, {fd::System2, "HW"}, {fd::HFluid, "WTR"},
                                           {fd::HRow, "2"}, {fd::HWE, hwe}, {fd::HDBE, "20"}, {fd::HGPM, "2"}});
        r.terminal("XKZ06", 0, "2", "XKZ0602");
    }, "31.9", "32",
    "ERROR :Entering Water Temp for Heating System has to be at least 32.0 °F: Water freezes below it",
    fd::HSL}),
    [](const auto& info) { return std::string(info.param.name); });

// The heating block for each heating system: what a rating without steam
// or without a pressure drop writes.
struct HeatingBlockCase {
    const char* name;
    const char* system;
    UnitSystem units;
    // Without a value, no coil air drop is written in English, and a Metric rating writes "0".
    std::optional<double> airPD;  // in. of water
    const char* HDPAJ;
    const char* HPD;
    const char* SSTML;
    const char* TSS;
    const char* SSMTP;
    friend std::ostream& operator<<(std::ostream& os, const HeatingBlockCase& c) { return os << c.name; }
};

class HeatingBlock : public ::testing::TestWithParam<HeatingBlockCase> {};

TEST_P(HeatingBlock, WritesWhatTheRatingProduced) {
    const auto& c = GetParam();
    // Builds a Working directly, so only the output writing is exercised, not the rating.
    Working w;
    w.Units = c.units;
    w.HeatingSystem = c.system;
    w.heating.CapacityBtuh = 9600;
    w.heating.LeavingAirF = 100;
    // The steam pressure is always written: 5 psig, or 5 × 6.895 = 34.475 kPa.
    w.in.ssmtpPsig = 5;
    w.CoilAirPD = c.airPD;
    // 9600 Btu/h at 960 Btu/lb gives 10 lb/h of steam, saturated at 227.5 F.
    if (w.HeatingSystem == "STM") w.heating.steam = HeatingResults::Steam{10, 227.5f};  // 9600 Btu/h at 960 Btu/lb
    DesignValues dv = designOf({});
    WriteHeatingResults(w, dv);
    EXPECT_EQ(dv[fd::HDPAJ], c.HDPAJ);
    EXPECT_EQ(dv[fd::HPD], c.HPD);
    EXPECT_EQ(dv[fd::SSTML], c.SSTML);
    EXPECT_EQ(dv[fd::TSS], c.TSS);
    EXPECT_EQ(dv[fd::SSMTP], c.SSMTP);
}

// Metric steam gives 10 × 0.4536 = 4.536 kg/h and (227.5 − 32) × 5/9 ≈ 108.6111 C. The 0.25 in.
// drop is written as 62.5 Pa.
INSTANTIATE_TEST_SUITE_P(Systems, HeatingBlock, ::testing::Values(
    // Steam load 9600 / 960 = 10 lb/h (4.536 kg/h); saturation 227.5 F (108.6111 C); 5 psi (34.475 kPa).
    HeatingBlockCase{"SteamEnglish", "STM", UnitSystem::English, 0.25, "0.25", "", "10", "227.5", "5"},
    HeatingBlockCase{"SteamMetric", "STM", UnitSystem::Metric, 0.25, "62.5", "0", "4.536", "108.6111", "34.475"},
    HeatingBlockCase{"ElectricAfterCoolingCoil", "ELE", UnitSystem::English, 0.5, "0.5", "", "", "", "5"},
    HeatingBlockCase{"ElectricAlone", "ELE", UnitSystem::English, std::nullopt, "", "", "", "", "5"},
    HeatingBlockCase{"ElectricAloneMetric", "ELE", UnitSystem::Metric, std::nullopt, "0", "0", "", "", "34.475"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CoolingBlockCase {
    const char* system;
    UnitSystem units;
    const char* CPD;
    const char* CWE;
    friend std::ostream& operator<<(std::ostream& os, const CoolingBlockCase& c) {
        return os << c.system << (c.units == UnitSystem::Metric ? "Metric" : "English");
    }
};

class CoolingBlock : public ::testing::TestWithParam<CoolingBlockCase> {};

TEST_P(CoolingBlock, PressureDropInItsOwnUnit) {
    const auto& c = GetParam();
    Working w;
    w.Units = c.units;
    w.CoolingSystem = c.system;
    // The same number 2 is read as ft of water on a CW coil and as psi on a DX coil.
    w.cooling.CoolingFluidPD = 2;  // ft of water, or psi for a refrigerant coil
    w.in.cweF = 45;
    w.in.dxSuctF = 40;
    // The CWE "7" already present must be overwritten with the rating's 45 F, or 7.222222 C in
    // Metric.
    DesignValues dv = designOf({{fd::CWE, "7"}});
    WriteCoolingResults(w, dv);
    EXPECT_EQ(dv[fd::CPD], c.CPD);
    EXPECT_EQ(dv[fd::CWE], c.CWE);
    // Suction at 40 F is written as (40 − 32) × 5/9, formatted as 4.444445 C.
    EXPECT_EQ(dv[fd::DXSuct], c.units == UnitSystem::Metric ? "4.444445" : "40");
}

// In Metric, 2 ft of water becomes 5.98 kPa and 2 psi becomes 13.79 kPa.
INSTANTIATE_TEST_SUITE_P(Systems, CoolingBlock, ::testing::Values(
    CoolingBlockCase{"CW", UnitSystem::English, "2", "45"},
    CoolingBlockCase{"CW", UnitSystem::Metric, "5.98", "7.222222"},
    // A refrigerant coil's CWE is its liquid temperature, kept for rating again.
    CoolingBlockCase{"DX", UnitSystem::English, "2", "45"},
    CoolingBlockCase{"DX", UnitSystem::Metric, "13.79", "7.222222"}));

} // namespace
} // namespace vanto::engine
