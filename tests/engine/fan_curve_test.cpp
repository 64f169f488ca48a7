// Fan curves: the built-in table's shape, the built-in air flow at a static
// pressure and speed, and the polyFactors lookup with its key, its missing
// row and its Null coefficient, each refused naming the unit.
#include "engine/fan_curve.h"
#include "raises.h"
#include "tech_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

namespace vanto::engine {
namespace {

using test::raisedBy;

// BuiltInFanCurveFor is asked for size 99, which no series lists, so each lookup falls back to
// that series' first row: size 6 for QQX and size 2 for the other four. A series with no rows,
// ZKY, gives nullptr.
TEST(BuiltInFanCurves, ThirtySixRowsEachSeriesStartingAtItsSmallestSize) {
    const auto curves = BuiltInFanCurves();
    EXPECT_EQ(curves.size(), 36u);
    std::set<std::string_view> series;
    for (const auto& row : curves) series.insert(row.series);
    EXPECT_EQ(series, (std::set<std::string_view>{"QNT", "QNG", "QNY", "QQX", "ZNT"}));
    for (auto s : series) {
        const BuiltInFanCurve* first = BuiltInFanCurveFor(s, 99);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->size, s == "QQX" ? 6 : 2) << s;
    }
    EXPECT_EQ(BuiltInFanCurveFor("ZKY", 2), nullptr);
}

// The QNT size-6 curve at q, evaluated here from its coefficients.
double qnt6(double q) {
    // The quartic is written out term by term. At q = 0.1 it gives 725.0575 − 60.371 − 83.055 +
    // 50.645 − 11.684 ≈ 620.6 CFM.
    return 725.0575 - 603.7073 * q - 8305.54 * q * q + 50644.69 * q * q * q - 116843.2 * q * q * q * q;
}
// The QNT series' first row. The unlisted size 5 falls back to it.
double qnt2(double q) {
    return 230.0001 + 127.0749 * q - 13771.04 * q * q + 124172.2 * q * q * q - 391691.9 * q * q * q * q;
}

// esp is held as a float, as Working holds it. filterLoss is taken off that pressure before the
// curve is read, and expected is the CFM left in AirFlowCfm.
struct BuiltInCase {
    const char* name;
    const char* model;
    int size;
    char speed;
    float esp;
    double filterLoss;
    double expected;
    friend std::ostream& operator<<(std::ostream& os, const BuiltInCase& c) { return os << c.name; }
};

class BuiltInAirFlow : public ::testing::TestWithParam<BuiltInCase> {};

// The catalogue flows are 600, 480 and 360. An empty polyAsked shows that built-in series never
// consult the polyFactors table.
TEST_P(BuiltInAirFlow, AtTheAvailablePressure) {
    const auto& c = GetParam();
    Working w;
    w.ModelName = c.model;
    w.UnitSize = c.size;
    w.SpeedCode = c.speed;
    w.in.espInWater = c.esp;
    w.FilterLoss = c.filterLoss;
    w.tech.CatalogCFMHigh = 600;
    w.tech.CatalogCFMMed = 480;
    w.tech.CatalogCFMLow = 360;
    // The NothingLeft and NoPressure cases expect this entry value back unchanged.
    w.AirFlowCfm = c.speed == 'H' ? 600 : c.speed == 'M' ? 480 : 360;  // the catalogue flow on entry
    test::TechTable noPolyFactors;
    FanCurveAirFlow(w, noPolyFactors);
    // Exact equality holds only because expected follows the same double steps and is then rounded
    // to float, as AirFlowCfm is.
    EXPECT_EQ(w.AirFlowCfm, static_cast<float>(c.expected));
    EXPECT_TRUE(noPolyFactors.polyAsked.empty());
}

// 0.1f widened to double is not exactly 0.1. Evaluating the curve at the literal 0.1 would differ
// in the low bits and break the exact comparison.
const double q01 = static_cast<double>(0.1f);  // the pressure as a single holds it

// At medium and low speed the high-speed curve is scaled by the catalogue ratio, e.g. 480/600. A
// filter loss of 0.2 against 0.1 of pressure leaves nothing, so the catalogue flow stays.
INSTANTIATE_TEST_SUITE_P(Series, BuiltInAirFlow, ::testing::Values(
    BuiltInCase{"HighSpeed", "QNT06-3-R-W", 6, 'H', 0.1f, 0, qnt6(q01)},
    BuiltInCase{"MediumScaledByCatalogue", "QNT06-3-R-W", 6, 'M', 0.1f, 0, 480 * (qnt6(q01) / 600)},
    BuiltInCase{"LowScaledByCatalogue", "QNT06-3-R-W", 6, 'L', 0.1f, 0, 360 * (qnt6(q01) / 600)},
    BuiltInCase{"UnlistedSizeTakesFirstRow", "QNT05-3-R-W", 5, 'H', 0.1f, 0, qnt2(q01)},
    BuiltInCase{"FilterTakesPart", "QNT06-3-R-W", 6, 'H', 0.1f, 0.04, qnt6(q01 - 0.04)},
    BuiltInCase{"NothingLeftKeepsCatalogue", "QNT06-3-R-W", 6, 'M', 0.1f, 0.2, 480},
    BuiltInCase{"NoPressureKeepsCatalogue", "QNT06-3-R-W", 6, 'H', 0.0f, 0, 600}),
    [](const auto& info) { return std::string(info.param.name); });

// The catalogue flows are left unset. Scaling by CatalogCFMHigh then reports kErrDivisionByZero.
TEST(BuiltInAirFlow, MediumSpeedWithoutCatalogueHighFlowDividesByZero) {
    Working w;
    w.ModelName = "QNT06-3-R-W";
    w.UnitSize = 6;
    w.SpeedCode = 'M';
    w.in.espInWater = 0.1f;
    test::TechTable tech;
    EXPECT_EQ(test::errorNumberOf([&] { FanCurveAirFlow(w, tech); }), kErrDivisionByZero);
}

// The key is the model's first five characters. The "-HI" suffix asks for the high-static row, and
// 'L' asks for "LOW". At q = 0.5 the sum is 0.015625 + 0.0625 + 0.1875 + 0.5 + 1.25 + 3 + 400 =
// 404.015625.
TEST(PolyFactors, LookupKeyAndPolynomial) {
    test::TechTable tech;
    // The seven coefficients run from the sixth power down to the constant.
    tech.addPoly("ZKY04", true, "LOW", {1, 2, 3, 4, 5, 6, 400});
    Working w;
    w.ModelName = "ZKY04-3-R-W-HI";
    w.UnitSize = 4;
    w.SpeedCode = 'L';
    w.in.espInWater = 0.5f;
    w.AirFlowCfm = 350;
    FanCurveAirFlow(w, tech);
    ASSERT_EQ(tech.polyAsked.size(), 1u);
    EXPECT_EQ(tech.polyAsked[0], std::make_tuple(std::string("ZKY04"), true, std::string("LOW")));
    const double q = 0.5;
    const double expected = std::pow(q, 6) + 2 * std::pow(q, 5) + 3 * std::pow(q, 4) + 4 * std::pow(q, 3) +
                            5 * q * q + 6 * q + 400;
    EXPECT_EQ(w.AirFlowCfm, static_cast<float>(expected));
}

// FanCurveCFM gives 0 without a row; the phase refuses a unit without a
// curve for its motor and speed, naming the key.
TEST(PolyFactors, NoPressureLeftGivesTheConstantAndNoRowIsNamed) {
    test::TechTable tech;
    tech.addPoly("ZKY04", false, "HIGH", {1, 2, 3, 4, 5, 6, 400});
    // At zero pressure only the constant, 400, remains.
    EXPECT_EQ(FanCurveCFM("ZKY04-3-R-W", 0.0f, "HIGH", tech), 400.0);
    EXPECT_EQ(FanCurveCFM("ZKY04-3-R-W", 0.3f, "MED", tech), 0.0);
    // The "-HI" suffix looks for a high-static HIGH row, and only the standard one was added.
    EXPECT_EQ(FanCurveCFM("ZKY04-3-R-W-HI", 0.3f, "HIGH", tech), 0.0);
    // A speed that is none of the three asks for the row without speed.
    Working w;
    w.ModelName = "ZKY04-3-R-W";
    w.SpeedCode = 'X';
    w.in.espInWater = 0.2f;
    w.AirFlowCfm = 350;
    auto raised = raisedBy([&] { FanCurveAirFlow(w, tech); });
    // The row is asked for, with an empty speed, before the refusal is raised.
    EXPECT_EQ(std::get<2>(tech.polyAsked.back()), "");
    ASSERT_TRUE(raised);
    // The message names the five-character key, not the full model.
    EXPECT_EQ(raised->description, "The technical data of ZKY04 has no fan curve for the design's speed.");
    w.ModelName = "ZKY04-3-R-W-HI";
    w.SpeedCode = 'M';
    raised = raisedBy([&] { FanCurveAirFlow(w, tech); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description,
              "The technical data of ZKY04 has no fan curve for medium speed with the high-static motor.");
}

TEST(PolyFactors, NullCoefficientIsNamed) {
    test::TechTable tech;
    // The coefficients are lettered in order, so the empty fourth one is named PolyD.
    tech.addPoly("ZKY04", false, "HIGH", {1, 2, 3, std::nullopt, 5, 6, 400});
    const auto raised = raisedBy([&] { FanCurveCFM("ZKY04-3-R-W", 0.3f, "HIGH", tech); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, "The technical data of ZKY04 has no usable fan curve for high speed (PolyD is empty).");
}

} // namespace
} // namespace vanto::engine
