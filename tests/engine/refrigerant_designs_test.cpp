// Refrigerant (DX) cooling designs end to end through DesignCalculations:
// their results pinned (each refrigerant set, wet and dry, the evaporating
// temperature moving, altitude, Metric, a low-profile unit); the air and refrigerant sides closing on the written
// results; the refrigerant feed's circuits and the circuit a high pressure
// drop adds; the low-profile series' share; the errors of a refrigerant
// design; and a sweep over refrigerants, suctions, rows and air.
#include "cooling_designs.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/refrigerant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vanto::engine {
namespace {

using test::air;
using test::Design;
using test::Rated;
using test::with;

Rated rate(const Design& d) { return test::rateDesign(d); }

// A QNT06 fan coil at high speed cooling 80/67 °F air with R-22 at 45 °F
// suction and 100 °F liquid, at sea level, with the rows of its model.
Design refrigerant(const std::string& model = "QNT06-3-R-W", const std::string& rows = "3") {
    return {{{fd::Model, model}, {fd::SPD, "High"}, {fd::CRow, rows}, {fd::System1, "DX"}, {fd::REFTYP, "R-22"},
             {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::DXSuct, "45"}, {fd::CWE, "100"}}};
}

Design feed(Design d, const std::string& name, const std::string& suctionF, const std::string& liquidF) {
    return with(with(with(d, fd::REFTYP, name), fd::DXSuct, suctionF), fd::CWE, liquidF);
}

// A new design: the standard conditions, R-22 at 45 °F suction, 100 °F
// liquid; at its matched capacity 2 circuits would drop 10.7 psi: it takes a
// third.
const Design kR22NewDesign{{{fd::Model, "QNT06-3-R-W"}, {fd::CRow, "3"}, {fd::System1, "DX"}, {fd::REFTYP, "R-22"}},
                           UnitSystem::English,
                           true};
const Design kGeneralSetMediumAt5000Ft =
    with(with(air(feed(refrigerant(), "R-410A", "40", "105"), "85", "70"), fd::SPD, "Medium"), fd::Alt, "5000");
// From 20 °F suction the pressure drop moves the refrigerant to 28 °F;
// the coil takes two more circuits.
const Design kR134ALowSuction = air(feed(refrigerant(), "R-134A", "20", "110"), "75", "63");
const Design kR502DryFromTheStart = air(feed(refrigerant(), "R-502", "50", "100"), "80", "58");
// No early dew-point test at altitude: the first pass finds no wet part.
const Design kNoWetPartAt5000Ft =
    with(air(with(refrigerant("QNT06-4-R-W", "4"), fd::DXSuct, "50"), "80", "60"), fd::Alt, "5000");
// A flow and rise the design still holds come back as they were.
const Design kR404ALargeTubeLetter =
    with(with(air(feed(refrigerant("QQT08-C-R-W"), "R-404A", "40", "100"), "95", "78"), fd::CGPM, "3"), fd::CDT, "7");
const Design kLowProfileMetricThenHotWater = [] {
    Design d = air(feed(refrigerant("ZND04-3-R-W"), "R-22", "7.222222", "37.77778"), "26.66667", "19.44444");
    for (auto [p, text] : {std::pair<std::size_t, const char*>{fd::System2, "HW"}, {fd::HFluid, "WTR"},
                           {fd::HWE, "82.22222"}, {fd::HDBE, "21.11111"}, {fd::HGPM, "0.2"}})
        d = with(d, p, text);
    d.units = UnitSystem::Metric;
    return d;
}();

struct IndependentCase {
    const char* name;
    const Design* design;
    std::map<std::size_t, double> expected;  // the rating's results, pinned
    float circuits;
    friend std::ostream& operator<<(std::ostream& os, const IndependentCase& c) { return os << c.name; }
};

class RefrigerantDesign : public ::testing::TestWithParam<IndependentCase> {};

// A refrigerant coil has no leaving fluid: CWL is empty. The suction and
// the liquid temperature (CWE) are written back, so that the written design,
// rated again as it stands, gives every result again to the last digit.
TEST_P(RefrigerantDesign, WritesItsPinnedResults) {
    const auto& c = GetParam();
    const Rated r = rate(*c.design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    for (const auto& [p, expected] : c.expected)
        EXPECT_NEAR(r.value(p), expected, 2e-6 * std::fabs(expected)) << "position " << p;
    EXPECT_FALSE(r.dv[fd::CWE].empty());
    EXPECT_EQ(r.dv[fd::CWL], "");
    EXPECT_EQ(r.circuits, c.circuits);

    Design written{{}, c.design->units, false};
    for (std::size_t p = 1; p < r.dv.size(); ++p) written.values.emplace_back(p, r.dv[p]);
    const Rated again = rate(written);
    ASSERT_FALSE(again.raised) << again.raised->description;
    EXPECT_EQ(again.dv, r.dv);
}

INSTANTIATE_TEST_SUITE_P(Designs, RefrigerantDesign, ::testing::Values(
    IndependentCase{"R22NewDesign", &kR22NewDesign,
                    {{fd::CTL, 22174.36}, {fd::CSL, 14765.22}, {fd::CDBL, 57.31917},
                     {fd::CWBL, 55.29255}, {fd::CPD, 2.78478}, {fd::DXSuct, 45}, {fd::CDBE, 80},
                     {fd::CWBE, 67}, {fd::CGPM, 0}, {fd::CDT, 10}, {fd::CFM, 600}, {fd::FAV, 200}},
                    3},
    IndependentCase{"GeneralSetMediumAt5000Ft", &kGeneralSetMediumAt5000Ft,
                    {{fd::CTL, 25260.31}, {fd::CSL, 13355.48}, {fd::CDBL, 54.17943},
                     {fd::CWBL, 52.34697}, {fd::CPD, 3.89752}, {fd::DXSuct, 40}, {fd::CFM, 480},
                     {fd::FAV, 160}},
                    3},
    IndependentCase{"R134ALowSuction", &kR134ALowSuction,
                    {{fd::CTL, 34583.1}, {fd::CSL, 21210.59}, {fd::CDBL, 42.41845},
                     {fd::CWBL, 41.20304}, {fd::CPD, 7.0424}, {fd::DXSuct, 20}},
                    4},
    IndependentCase{"R502DryFromTheStart", &kR502DryFromTheStart,
                    {{fd::CTL, 14338.37}, {fd::CSL, 14338.37}, {fd::CDBL, 57.9647},
                     {fd::CWBL, 49.1691}, {fd::CPD, 5.740452}},
                    2},
    IndependentCase{"NoWetPartAt5000Ft", &kNoWetPartAt5000Ft,
                    {{fd::CTL, 12563.54}, {fd::CSL, 12563.54}, {fd::CDBL, 55.04829},
                     {fd::CWBL, 51.18537}, {fd::CPD, 1.076535}, {fd::CFM, 558}, {fd::FAV, 186}},
                    3},
    IndependentCase{"R404ALargeTubeLetter", &kR404ALargeTubeLetter,
                    {{fd::CTL, 44189.93}, {fd::CSL, 22563.12}, {fd::CDBL, 57.73207},
                     {fd::CWBL, 56.16226}, {fd::CPD, 4.723619}, {fd::CGPM, 3}, {fd::CDT, 7},
                     {fd::CFM, 558}, {fd::FAV, 186}},
                    3},
    // The pressure drop in kPa (psi × 6.895); the hot-water coil rates on
    // the cooling coil's full height (a refrigerant coil cuts none).
    IndependentCase{"LowProfileMetricThenHotWater", &kLowProfileMetricThenHotWater,
                    {{fd::CTL, 6.998742}, {fd::CSL, 4.692374}, {fd::CDBL, 12.9996},
                     {fd::CWBL, 12.36298}, {fd::CPD, 22.28105}, {fd::DXSuct, 7.22222185134888},
                     {fd::HSL, 17.4630653075937}, {fd::HDBL, 71.9977134836138}, {fd::HPD, 7.93334863591488},
                     {fd::HDPAJ, 9.2251882606403}, {fd::CFM, 283.14}, {fd::FAV, 1.016}},
                    3}),
    [](const auto& info) { return std::string(info.param.name); });

// The refrigerant flow the written pressure drop of a QNT06 design stands
// for, lb/h (its 12 × 36 in. coil of 3/8 in. tubes, 0.014 in. wall): the
// drop, 0.9 of the drop along one circuit, solved for the flow per circuit.
double refrigerantFlow(const Rated& r, double liquidF) {
    const double suctionF = r.value(fd::DXSuct);
    const RefrigerantSet set = RefrigerantSets(r.dv[fd::REFTYP], suctionF);
    const TubeDimensions tube = TubeDimensionsFor(3);
    const double tubeIdIn = tube.TubeOD - 2 * 0.014;
    const double tubes = r.value(fd::CRow) * 12 / tube.TubeSpacing / r.circuits;
    const double lengthFt = 0.0833 * (36 * tubes + tube.BendAllowance * (tubes - 1));
    const double perFoot = r.value(fd::CPD) / (lengthFt * RefrigerantPDTempFactor(liquidF, suctionF) * 0.9);
    return 100 * std::sqrt(perFoot / (set.PDCoefficient * std::pow(tubeIdIn, -5))) * r.circuits;
}

// Heat a pound of refrigerant takes up from liquid to vapour, Btu/lb.
double enthalpyRise(const Rated& r, double liquidF) {
    const RefrigerantSet set = RefrigerantSets(r.dv[fd::REFTYP], r.value(fd::DXSuct));
    return VaporEnthalpy(set, r.value(fd::DXSuct)) - LiquidEnthalpy(set, liquidF);
}

// A design stored before the liquid temperature was kept has none: it
// reads as 0 °F, as it always has, and is written back as what it rated.
TEST(RefrigerantDesignWithoutLiquid, RatesAtZeroAsBefore) {
    const Rated empty = rate(with(refrigerant(), fd::CWE, ""));
    const Rated zero = rate(with(refrigerant(), fd::CWE, "0"));
    ASSERT_FALSE(empty.raised) << empty.raised->description;
    EXPECT_EQ(empty.dv, zero.dv);
    EXPECT_EQ(empty.dv[fd::CWE], "0");
}

struct BalanceCase {
    const Design* design;
    double liquidF;
    bool dry;
};

class RefrigerantBalance : public ::testing::TestWithParam<BalanceCase> {};

// The total is what the air gives up (the engine's own fits, within 1 %; a
// dry coil's total is its sensible heat at 1.085 Btu/h per CFM·°F, which
// leaves out the heat of the vapour the air carries, about 1 % more) and
// what the refrigerant flow of the written pressure drop takes up between
// liquid and vapour; the sensible part is the air's dry-bulb drop, at most
// the total, and all of a dry coil's heat.
TEST_P(RefrigerantBalance, AirAndRefrigerantSidesCloseOnTheWrittenResults) {
    const Rated r = rate(*GetParam().design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    const double total = r.value(fd::CTL);
    const double airSide =
        4.5 * test::standardCfm(r) * (test::enteringEnthalpy(r) - test::leavingEnthalpy(r, GetParam().dry));
    EXPECT_NEAR(airSide / total, 1.0, GetParam().dry ? 0.015 : 0.01);
    if (GetParam().dry) {
        EXPECT_EQ(r.dv[fd::CSL], r.dv[fd::CTL]);
    }
    const double liquidF = GetParam().liquidF;
    EXPECT_NEAR(refrigerantFlow(r, liquidF) * enthalpyRise(r, liquidF) / total, 1.0, 1e-5);
    const double sensible = r.value(fd::CSL);
    EXPECT_LE(sensible, total);
    EXPECT_NEAR(1.085 * test::standardCfm(r) * (r.value(fd::CDBE) - r.value(fd::CDBL)) / sensible, 1.0, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Designs, RefrigerantBalance, ::testing::Values(
    BalanceCase{&kR22NewDesign, 100, false}, BalanceCase{&kGeneralSetMediumAt5000Ft, 105, false},
    BalanceCase{&kR134ALowSuction, 110, false}, BalanceCase{&kR502DryFromTheStart, 100, true},
    BalanceCase{&kNoWetPartAt5000Ft, 100, true}));

struct CircuitCase {
    const char* name;
    const char* circuits;  // the arrangement's, from the technical data
    float rated;           // after the refrigerant feed's remap and any circuit added
    bool small;            // a 250 CFM unit whose drop stays below 10 psi on one circuit
    friend std::ostream& operator<<(std::ostream& os, const CircuitCase& c) { return os << c.name; }
};

class RefrigerantCircuits : public ::testing::TestWithParam<CircuitCase> {};

// The feed joins the arrangement's circuits (2 to 1; 3, 4 to 2; 5, 6 to 3;
// more to 4), seen in the pressure drop of the flow that gives the total.
TEST_P(RefrigerantCircuits, FeedJoinsTheCircuitsAndAHighDropAddsOne) {
    const auto& c = GetParam();
    const TechDataRow row =
        c.small ? test::fanCoilRow("QNT06", {{td::Circuits2Row, c.circuits}, {td::CatalogCFMLow, "250"},
                                             {td::NominalCoolingMBH, "8"}})
                : test::fanCoilRow("QNT06", {{td::CircuitsStd, c.circuits}});
    test::TechTable tech;
    tech.add(row);
    const Design d = c.small ? with(air(refrigerant("QNT06-2-R-W", "2"), "75", "62"), fd::SPD, "Low") : refrigerant();
    const Rated r = test::rateDesign(d, tech);
    ASSERT_FALSE(r.raised) << r.raised->description;
    EXPECT_EQ(r.circuits, c.rated);
    EXPECT_NEAR(refrigerantFlow(r, 100) * enthalpyRise(r, 100) / r.value(fd::CTL), 1.0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RefrigerantCircuits, ::testing::Values(
    CircuitCase{"One", "1", 1, true},
    CircuitCase{"Two", "2", 1, true},
    CircuitCase{"Three", "3", 2, true},
    CircuitCase{"Four", "4", 2, true},
    CircuitCase{"Five", "5", 3, true},
    CircuitCase{"Six", "6", 3, true},
    CircuitCase{"Seven", "7", 4, true},
    CircuitCase{"Twelve", "12", 4, true},
    // 600 CFM through a single circuit passes 10 psi, and through two: a
    // second and a third are added.
    CircuitCase{"OneAtHighFlowTakesTwoMore", "1", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LowProfileCase {
    const char* system;
    double share;
    friend std::ostream& operator<<(std::ostream& os, const LowProfileCase& c) { return os << c.system; }
};

class LowProfileSeries : public ::testing::TestWithParam<LowProfileCase> {};

// A ZND unit reports 0.92 of a chilled-fluid coil's total at the same
// flow and 0.95 of a refrigerant coil's (which takes 0.95 already), against
// the same coil at the same air flow in another series (whose 14 FPI cost it 0.928 of its
// catalogue air flow, given back here).
TEST_P(LowProfileSeries, ReportsItsShareOfTheSameCoil) {
    test::TechTable tech;
    tech.add(test::fanCoilRow("ZND04", {{td::FPI, "14"}}));
    tech.add(test::fanCoilRow("ZNJ04", {{td::FPI, "14"}, {td::CatalogCFMHigh, "646.551724"}}));
    Design d = with(refrigerant("ZND04-3-R-W"), fd::System1, GetParam().system);
    if (std::string(GetParam().system) == "CW")
        d = with(with(with(with(d, fd::CFluid, "WTR"), fd::CWE, "45"), fd::CDT, ""), fd::CGPM, "4.25");
    const Rated lowProfile = test::rateDesign(d, tech);
    const Rated other = test::rateDesign(with(d, fd::Model, "ZNJ04-3-R-W"), tech);
    ASSERT_FALSE(lowProfile.raised || other.raised);
    ASSERT_NEAR(other.value(fd::CFM), 600, 1e-3);
    EXPECT_NEAR(lowProfile.value(fd::CTL) / other.value(fd::CTL), GetParam().share, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(Systems, LowProfileSeries,
                         ::testing::Values(LowProfileCase{"CW", 0.92}, LowProfileCase{"DX", 0.95}),
                         [](const auto& info) { return std::string(info.param.system); });

struct ErrorCase {
    const char* name;
    Design design;
    std::string description;
    friend std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << c.name; }
};

class RefrigerantErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RefrigerantErrors, EndTheCalculationAndWriteNoCoolingResults) {
    const Rated r = rate(GetParam().design);
    ASSERT_TRUE(r.raised);
    EXPECT_EQ(r.raised->number, kRoutineError);
    EXPECT_EQ(r.raised->description, GetParam().description);
    EXPECT_EQ(r.dv[fd::CTL], "");
}

INSTANTIATE_TEST_SUITE_P(Designs, RefrigerantErrors, ::testing::Values(
    ErrorCase{"NoCircuits", refrigerant("QNT09-3-R-W"),
              "ERROR :The technical data of QNT09 has no circuits for a 3-row cooling coil (CircuitsStd = 0)."}),
    [](const auto& info) { return std::string(info.param.name); });

// At altitude (no early dew-point test) air whose wet bulb lies below the
// suction plus 4 °F: no first estimate could leave it 4 °F above the
// refrigerant (the estimate once fell without end); its dew point lies
// below the refrigerant, and the coil rates dry.
TEST(RefrigerantWetBulbNearTheSuction, RatesDry) {
    const Rated r = rate(with(air(with(refrigerant(), fd::DXSuct, "50"), "80", "52"), fd::Alt, "1000"));
    ASSERT_FALSE(r.raised) << r.raised->description;
    EXPECT_GT(r.value(fd::CTL), 0);
    EXPECT_EQ(r.dv[fd::CSL], r.dv[fd::CTL]);
}

// Every design of a grid (five refrigerants, suction 35 to 50 °F, 2 to 6
// rows on 3/8 and 1/2 in. tubes, wet, partly dry and dry air, at sea level
// and 5000 ft) rates with finite, positive results.
TEST(RefrigerantSweep, EveryDesignRates) {
    int designs = 0;
    for (const auto& [model, rows] : std::vector<std::pair<const char*, int>>{
             {"QNT06", 2}, {"QNT06", 3}, {"QNT06", 4}, {"QNT06", 5},
             {"QQT08", 2}, {"QQT08", 3}, {"QQT08", 4}, {"QQT08", 5}, {"QQT08", 6}})
        for (const char* name : {"R-22", "R-502", "R-134A", "R-404A", "R-410A"})
            for (int suctionF : {35, 40, 45, 50})
                for (const auto& [tdbF, twbF] : std::vector<std::pair<int, int>>{
                         {80, 67}, {95, 78}, {75, 62}, {80, 60}, {85, 55}})
                    for (const char* alt : {"0", "5000"}) {
                        const std::string r = std::to_string(rows);
                        Design d = feed(refrigerant(std::string(model) + "-" + test::arrangementOf(model, rows) + "-R-W", r), name,
                                        std::to_string(suctionF), "100");
                        d = with(air(d, std::to_string(tdbF), std::to_string(twbF)), fd::Alt, alt);
                        const Rated rated = rate(d);
                        const std::string where = std::string(model) + "-" + r + " " + name + " " +
                                                  std::to_string(suctionF) + " " + std::to_string(tdbF) + "/" +
                                                  std::to_string(twbF) + " " + alt;
                        ++designs;
                        ASSERT_FALSE(rated.raised) << where << ": " << rated.raised->description;
                        for (std::size_t p : {fd::CTL, fd::CSL, fd::CDBL, fd::CWBL, fd::CPD})
                            EXPECT_TRUE(std::isfinite(rated.value(p)) && rated.value(p) > 0) << where << " " << p;
                    }
    EXPECT_EQ(designs, 1800);
}

} // namespace
} // namespace vanto::engine
