// A cooling rating is one function of its inputs, on the shipped data: rated
// along one input in steps of 0.02 °F or 0.02 % of the flow, designs that
// once jumped between passes of the wet-coil analysis (a QQG06 with cold
// glycol at low speed and 1 600 ft, a partly dry fan coil and a 6-row air
// handler where they start to condense, an air handler on brine around
// 10 °F at 10 000 ft) or once lost capacity as an input rose (an air
// handler whose given rise's flow starts to condense, two whose coil's
// surface lies above 80 °F, a fan coil on glycol below 25 °F that stops
// condensing, fan coils whose surface or leaving air passes where the
// saturation fits switch) move only the way the physics goes and by well
// under 0.5 % a step; brine at 10 °F condenses as at 11 °F. Along the wet
// bulb the leaving air stays physical, and with the flow given (or a
// refrigerant's temperatures) the sensible capacity never rises nor passes
// the dry rating: three designs that once reported all their heat as
// sensible where they began to condense, and refrigerant fan coils, one
// whose total once stayed at the dry rating's while it took water out and
// eight whose sensible capacity once rose where they became wholly wet (six
// of them high up); the total of a refrigerant coil or a low-profile fan
// coil rises wherever it takes water out: four low-profile fan coils'
// totals once fell where they started to condense (flow or rise given, at
// sea level and high up); deep refrigerant fan coils (5 and 6 rows) once
// went wet, dry and wet again there, their sensible capacity rising and
// their total falling. A coil is dry below one wet bulb only. Very dry air
// on a refrigerant coil rates, as a dry coil.
#include "airhandler_engine/design_calculations.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"
#include "engine/wet_bulb_sweep_checks.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vanto::techdata_data {
namespace {

constexpr const char* kConnection = "cooling-sweep";

// The inputs a sweep moves, and the record's column of each.
enum class Along { WetBulb, DryBulb, Fluid, Flow };
constexpr const char* columnOf(Along a) {
    return a == Along::WetBulb ? "CWBE" : a == Along::DryBulb ? "CDBE" : a == Along::Fluid ? "CWE" : "CGPM";
}

// A design as its record's columns (the fan coil's by their names in the
// project tables), English units.
using Columns = std::vector<std::pair<const char*, std::string>>;

struct SweepCase {
    const char* name;
    bool airHandler;
    Columns design;
    Along along;
    double from, to;
    double step;            // °F; for the flow its share per step
    int total, sensible;    // +1: rises along the sweep, -1: falls, 0: either
    friend std::ostream& operator<<(std::ostream& os, const SweepCase& c) { return os << c.name; }
};

// A rating's cooling results as written, and the air flow and site.
struct Capacities {
    double total, sensible;
    double leavingDryBulb, leavingWetBulb;
    double cfm, altitudeFt;
};

// A fan-coil design rated with one of its columns set to value.
std::optional<Capacities> rateFanCoil(const ShippedData& fanCoils, const Columns& design, const char* column,
                                      const std::string& value, std::string& error) {
    ProjectState project;
    DesignValues& dv = project.designValues;
    dv = DesignValues(kFileDataColumns);
    const auto position = [](std::string_view name) {
        const auto columns = columnsOf(ProjectTable::FileData);
        for (std::size_t p = 0; p < columns.size(); ++p)
            if (columns[p].name == name) return p;
        throw std::runtime_error("no FileData column " + std::string(name));
    };
    for (const auto& [name, text] : design) dv[position(name)] = text;
    dv[position(column)] = value;
    const SweepRating rated = RateFanCoilDesign(project, fanCoils);
    error = rated.error;
    if (!error.empty() || !rated.finite) return std::nullopt;
    const auto v = [&](std::size_t p) { return textToNumber(dv[p]); };
    return Capacities{v(fd::CTL), v(fd::CSL), v(fd::CDBL), v(fd::CWBL), v(fd::CFM), v(fd::Alt)};
}

// The number a design's column holds (0 where it holds none).
double numberIn(const Columns& design, std::string_view name) {
    for (const auto& [column, text] : design)
        if (column == name) return textToNumber(text);
    return 0;
}

class CoolingAlongAnInput : public ::testing::TestWithParam<SweepCase> {
protected:
    std::optional<Capacities> rate(const SweepCase& c, double x, std::string& error) {
        const std::string value = formatNumber(x);
        if (c.airHandler) {
            airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
            for (const auto& [column, text] : c.design) rs.set(column, text);
            rs.set(columnOf(c.along), value);
            const SweepRating rated = RateAirHandlerRecord(rs, {}, airHandlers);
            error = rated.error;
            if (!error.empty() || !rated.finite) return std::nullopt;
            const auto v = [&](const char* column) { return textToNumber(rs.get(column).value_or("")); };
            return Capacities{v("CTL"), v("CSL"), v("CDBL"), v("CWBL"), v("CFM"), v("Alt")};
        }
        return rateFanCoil(fanCoils, c.design, columnOf(c.along), value, error);
    }

    ShippedAirHandlerData airHandlers{kConnection};
    ShippedData fanCoils;
};

// Along the wet bulb the leaving air stays physical too
// (wet_bulb_sweep_checks.h), and with the flow given (a refrigerant coil's
// is its temperatures') the sensible capacity stays at or below the coil's
// dry rating: the rating at the first wet bulb below the sweep's, whole
// degrees apart, that gives the same sensible capacity as the one above it,
// all of it sensible. The total of a refrigerant coil or a low-profile fan
// coil (both derated wet against dry) rises wherever it takes water out. A
// coil is dry below one wet bulb only.
TEST_P(CoolingAlongAnInput, MovesOneWayBySmallSteps) {
    const auto& c = GetParam();
    std::optional<Capacities> previous;
    std::vector<engine::test::WetBulbPoint> points;
    for (double x = c.from; x <= c.to * (1 + 1e-9); x += c.along == Along::Flow ? x * c.step : c.step) {
        std::string error;
        const std::optional<Capacities> r = rate(c, x, error);
        ASSERT_TRUE(r) << x << ": " << error;
        if (previous) {
            const auto moves = [&](double before, double now, int direction, const char* what) {
                EXPECT_GE(direction * (now - before), -1e-6 * before) << what << " at " << x;
                EXPECT_LT(std::fabs(now / before - 1.0), 0.005) << what << " at " << x;
            };
            moves(previous->total, r->total, c.total, "total");
            moves(previous->sensible, r->sensible, c.sensible, "sensible");
        }
        previous = r;
        points.push_back({x, r->total, r->sensible, r->leavingDryBulb, r->leavingWetBulb});
    }
    if (c.along != Along::WetBulb) return;
    const auto holds = [&](std::string_view name, std::optional<std::string_view> value = std::nullopt) {
        for (const auto& [column, text] : c.design)
            if (column == name && (!value || text == *value)) return true;
        return false;
    };
    const bool refrigerant = holds("System1", "DX");
    // A low-profile fan coil's wet capacity is derated against its dry one
    // too.
    bool lowProfile = false;
    for (const auto& [column, text] : c.design)
        if (std::string_view(column) == "Model") lowProfile = text.starts_with("ZND");
    std::optional<double> drySensible;
    if (refrigerant || holds("CGPM")) {
        std::optional<Capacities> above;
        for (double twbF = std::floor(c.from); !drySensible && twbF > c.from - 30; twbF -= 1) {
            std::string error;
            const std::optional<Capacities> r = rate(c, twbF, error);
            ASSERT_TRUE(r) << twbF << ": " << error;
            if (r->sensible == r->total && above && above->sensible == r->sensible) drySensible = r->sensible;
            above = r;
        }
        ASSERT_TRUE(drySensible) << "no dry rating below " << c.from << " °F wet bulb";
    }
    const double altitudeFt = previous->altitudeFt;
    const double stdCfm = previous->cfm * (altitudeFt == 0 ? 1.0 : engine::BaroPressureAt(altitudeFt) / engine::kSeaLevelPsia);
    double tdbF = 0;
    for (const auto& [column, text] : c.design)
        if (std::string_view(column) == "CDBE") tdbF = textToNumber(text);
    engine::test::ExpectSensibleAndLeavingAirHold({tdbF, altitudeFt, stdCfm}, points, drySensible, c.name);
    if (refrigerant || lowProfile) engine::test::ExpectTotalRisesWhereWaterComesOut(points, c.name);
    engine::test::ExpectDryOnOneSideOnly(points, c.name);
}

// The QQG06 5-row coil at low speed, 1 600 ft, 82.3/58.7 °F air and 45 %
// ethylene glycol at 39.3 °F and 1.293 GPM, near where it starts to
// condense.
const Columns kColdGlycolFanCoil{{"Model", "QQG06-M-3-F"}, {"SPD", "Low"}, {"CRow", "5"}, {"System1", "CW"},
                                 {"CFluid", "EG"}, {"CFluidP", "45"}, {"Alt", "1600"}, {"CDBE", "82.3"},
                                 {"CWBE", "58.7"}, {"CWE", "39.3"}, {"CGPM", "1.293"}, {"Filter", "STD"}};
// A QQX14 5-row coil at low speed, 4 800 ft, 71.7 °F air over 41.9 °F water
// rising 6.8 °F: partly dry, condensing from about 54.5 °F wet bulb.
const Columns kPartlyDryFanCoil{{"Model", "QQX14-5-1-A"}, {"SPD", "Low"}, {"CRow", "5"}, {"System1", "CW"},
                                {"CFluid", "WTR"}, {"Alt", "4800"}, {"CDBE", "71.7"}, {"CWBE", "54.5"},
                                {"CWE", "41.9"}, {"CDT", "6.8"}, {"Filter", "STD"}};
// A ZKK10 4-row coil at low speed, sea level, dry 74.3/51.7 °F air over 32 %
// propylene glycol at 21 °F rising 7.4 °F: its coldest surface stops
// condensing near 74.5 °F dry bulb.
const Columns kColdGlycolOnsetFanCoil{{"Model", "ZKK10-4-1-A"}, {"SPD", "Low"}, {"CRow", "4"}, {"System1", "CW"},
                                      {"CFluid", "PG"}, {"CFluidP", "32"}, {"Alt", "0"}, {"CDBE", "74.3"},
                                      {"CWBE", "51.7"}, {"CWE", "21"}, {"CDT", "7.4"}, {"Filter", "STD"}};
// A ZNJ06 3-row coil at medium speed, sea level, 79.0/72.2 °F air over
// water at 48.7 °F and 3.29 GPM: the surface at the air's leaving end lies
// near 56.5 °F.
const Columns kWaterFanCoil{{"Model", "ZNJ06-3-1-A"}, {"SPD", "Medium"}, {"CRow", "3"}, {"System1", "CW"},
                            {"CFluid", "WTR"}, {"Alt", "0"}, {"CDBE", "79"}, {"CWBE", "72.2"}, {"CWE", "48.7"},
                            {"CGPM", "3.29"}, {"Filter", "STD"}};
// A ZKW10 5-row coil at medium speed, sea level, 81.4/76.3 °F air over 30 %
// propylene glycol at 21 °F and 17.83 GPM: the air leaves near 15.5 Btu/lb.
const Columns kColdLeavingFanCoil{{"Model", "ZKW10-5-1-A"}, {"SPD", "Medium"}, {"CRow", "5"}, {"System1", "CW"},
                                  {"CFluid", "PG"}, {"CFluidP", "30"}, {"Alt", "0"}, {"CDBE", "81.4"},
                                  {"CWBE", "76.3"}, {"CWE", "21"}, {"CGPM", "17.83"}, {"Filter", "STD"}};
// A size-80 air handler's 6-row coil at 4 830 CFM, 7 700 ft, 75.4 °F air over
// 46.9 °F water rising 8.2 °F, condensing from about 58 °F wet bulb.
const Columns kSixRowAirHandler{{"Model", "QUN80C2600R"}, {"CFM", "4830"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                                {"Alt", "7700"}, {"CFluid", "WTR"}, {"CFluidP", "0"}, {"CRow", "6"},
                                {"CDBE", "75.4"}, {"CWBE", "58.5"}, {"CWE", "46.9"}, {"CDT", "8.2"}};
// A size-30 air handler's 6-row coil at 10 000 ft, 81.6/60.6 °F air, 35 %
// ethylene glycol brine rising 10 °F.
const Columns kBrineAirHandler{{"Model", "QUN30C2600R"}, {"CFM", "3000"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                               {"Alt", "10000"}, {"CFluid", "EG"}, {"CFluidP", "35"}, {"CRow", "6"},
                               {"CDBE", "81.6"}, {"CWBE", "60.6"}, {"CWE", "10.5"}, {"CDT", "10"}};
// A size-20 air handler's 6-row coil at 1 380 CFM, 7 900 ft, 86.9 °F air
// over 57 % ethylene glycol at 45.7 °F rising 12.5 °F: the flow that leaves
// the rise starts to condense near 65.7 °F wet bulb.
const Columns kOnsetRiseAirHandler{{"Model", "WUN20C461RL"}, {"CFM", "1380"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                                   {"Alt", "7900"}, {"CFluid", "EG"}, {"CFluidP", "57"}, {"CRow", "6"},
                                   {"CDBE", "86.9"}, {"CWBE", "65.3"}, {"CWE", "45.7"}, {"CDT", "12.5"}};
// A size-16 air handler's 6-row coil at 1 670 CFM, 4 600 ft, hot and nearly
// saturated 93.4/90.1 °F air over 47.8 °F water at 4.3 GPM: the surface at
// the air's entering end lies near 90 °F.
const Columns kHotSaturatedAirHandler{{"Model", "ZUN16C461PL"}, {"CFM", "1670"}, {"ESP", "0.5"},
                                      {"Filter", "2in Flat"}, {"Alt", "4600"}, {"CFluid", "WTR"}, {"CFluidP", "0"},
                                      {"CRow", "6"}, {"CDBE", "93.4"}, {"CWBE", "90.1"}, {"CWE", "47.8"},
                                      {"CGPM", "4.3"}};
// A size-8 air handler's 6-row coil at 850 CFM, sea level, hot and nearly
// saturated 93.9/89.5 °F air over 50 % propylene glycol at 32.6 °F and
// 6.6 GPM: the laminar film leaves the surface at the air's entering end
// near 87 °F.
const Columns kLaminarGlycolAirHandler{{"Model", "YUN08C2600R"}, {"CFM", "850"}, {"ESP", "0.5"},
                                       {"Filter", "2in Flat"}, {"Alt", "0"}, {"CFluid", "PG"}, {"CFluidP", "50"},
                                       {"CRow", "6"}, {"CDBE", "93.9"}, {"CWBE", "89.5"}, {"CWE", "32.6"},
                                       {"CGPM", "6.6"}};

// Where they start to condense, the three designs that once reported all
// their heat as sensible, the sensible capacity rising with the wet bulb as
// the leaving dry bulb fell: a size-16 air handler's 6-row coil at 1 626
// CFM, 87.1 °F air over 30 % propylene glycol at 46.8 °F and 10.73 GPM; a
// QNT06 fan coil's 2-row cooling coil at high speed, 80 °F air over water at
// 45 °F and 2 GPM; a size-12 air handler's 4-row coil at 1 200 CFM, 80 °F
// air over water at 45 °F and 8 GPM. And a QNT08 fan coil's 3-row coil with
// R-22 at 45 °F suction and 100 °F liquid, 80 °F air, whose total once
// stayed at the dry rating's from 62.3 to 63.3 °F wet bulb while it took
// water out. All at sea level.
const Columns kGlycolOnsetAirHandler{{"Model", "ZUN16C462PR"}, {"CFM", "1626"}, {"ESP", "0.5"},
                                     {"Filter", "2in Flat"}, {"Alt", "0"}, {"CFluid", "PG"}, {"CFluidP", "30"},
                                     {"CRow", "6"}, {"CDBE", "87.1"}, {"CWE", "46.8"}, {"CGPM", "10.73"}};
const Columns kOnsetFanCoil{{"Model", "QNT06-A-R-A"}, {"SPD", "High"}, {"CRow", "2"}, {"System1", "CW"},
                            {"CFluid", "WTR"}, {"Alt", "0"}, {"CDBE", "80"}, {"CWE", "45"}, {"CGPM", "2"},
                            {"Filter", "STD"}};
const Columns kOnsetAirHandler{{"Model", "QUN12C2400R"}, {"CFM", "1200"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                               {"Alt", "0"}, {"CFluid", "WTR"}, {"CFluidP", "0"}, {"CRow", "4"}, {"CDBE", "80"},
                               {"CWE", "45"}, {"CGPM", "8"}};
const Columns kRefrigerantFanCoil{{"Model", "QNT08-3-R-W"}, {"SPD", "High"}, {"CRow", "3"}, {"System1", "DX"},
                                  {"REFTYP", "R-22"}, {"DXSuct", "45"}, {"CWE", "100"}, {"Alt", "0"},
                                  {"CDBE", "80"}, {"Filter", "STD"}};
// Two refrigerant fan coils whose sensible capacity once rose (by up to
// 0.55 %) as their leaving dry bulb fell where they became wholly wet: a
// ZNT12's 2-row coil at high speed with the washable filter, 4 000 ft, 70.2
// °F air, R-22 at 49.2 °F suction and 94.3 °F liquid (wholly wet from about
// 61.4 °F wet bulb); a QNY10's 2-row coil at low speed, 5 800 ft, 75 °F air,
// R-410A at 40.3 °F suction and 100 °F liquid (near 60.5 °F).
const Columns kWhollyWetRefrigerantFanCoil{{"Model", "ZNT12-2-1-J"}, {"SPD", "High"}, {"CRow", "2"},
                                           {"System1", "DX"}, {"REFTYP", "R-22"}, {"DXSuct", "49.2"},
                                           {"CWE", "94.3"}, {"Alt", "4000"}, {"CDBE", "70.2"},
                                           {"Filter", "Washable"}};
const Columns kR410AFanCoil{{"Model", "QNY10-2-4-J"}, {"SPD", "Low"}, {"CRow", "2"}, {"System1", "DX"},
                            {"REFTYP", "R-410A"}, {"DXSuct", "40.3"}, {"CWE", "100"}, {"Alt", "5800"},
                            {"CDBE", "75"}, {"Filter", "STD"}};

// Low-profile fan coils (ZND, 0.92 of the wet coil's capacity) whose total
// once fell as they started to condense, held to a dry rating that takes
// less as the air gets wetter: a ZND04's 3-row coil at low speed, sea
// level, 73.8 °F air over 34 % propylene glycol at 27.7 °F rising 15 °F (by
// 8 % from 61.0 to 61.9 °F wet bulb); a ZND02's 3-row coil (B) at high
// speed, sea level, 80 °F air over water at 45 °F and 1 GPM (held flat from
// 61.9 °F, below that from 64.3 °F); a ZND02's 4-row coil at high speed and
// 0.15 in., 6 388 ft, 83.5 °F air over 23 % ethylene glycol at 37.7 °F and
// 1.13 GPM; a ZND02's 3-row coil (B) at medium speed and 0.15 in., 6 588 ft,
// 80.3 °F air over water at 36 °F rising 14.3 °F.
const Columns kLowProfileRiseGiven{{"Model", "ZND04-3-1-A"}, {"SPD", "Low"}, {"CRow", "3"}, {"System1", "CW"},
                                   {"CFluid", "PG"}, {"CFluidP", "34"}, {"Alt", "0"}, {"CDBE", "73.8"},
                                   {"CWE", "27.7"}, {"CDT", "15"}, {"Filter", "STD"}};
const Columns kLowProfileFlowGiven{{"Model", "ZND02-B-1-B"}, {"SPD", "High"}, {"CRow", "3"}, {"System1", "CW"},
                                   {"CFluid", "WTR"}, {"Alt", "0"}, {"CDBE", "80"}, {"CWE", "45"}, {"CGPM", "1"},
                                   {"Filter", "STD"}};
const Columns kLowProfileGlycolHighUp{{"Model", "ZND02-4-1-A"}, {"SPD", "High"}, {"CRow", "4"}, {"System1", "CW"},
                                      {"CFluid", "EG"}, {"CFluidP", "23"}, {"Alt", "6388"}, {"ESP", "0.15"},
                                      {"CDBE", "83.5"}, {"CWE", "37.7"}, {"CGPM", "1.13"}, {"Filter", "STD"}};
const Columns kLowProfileRiseGivenHighUp{{"Model", "ZND02-B-1-B"}, {"SPD", "Medium"}, {"CRow", "3"},
                                         {"System1", "CW"}, {"CFluid", "WTR"}, {"Alt", "6588"}, {"ESP", "0.15"},
                                         {"CDBE", "80.3"}, {"CWE", "36"}, {"CDT", "14.3"}, {"Filter", "STD"}};

// Refrigerant fan coils high up whose sensible capacity once rose (by up to
// 1 %) as their leaving dry bulb fell, where they became wholly wet: a
// ZKY04's 5-row coil at medium speed, 7 676 ft, 80.3 °F air, R-22 at 47.9 °F
// suction and 90.7 °F liquid; a ZKK10's 2-row coil at low speed, 5 971 ft,
// 87.5 °F air, R-404A at 48.6 / 103.6 °F; a ZKK03's 3-row coil (J) at low
// speed, 7 338 ft, 85 °F air, R-502 at 47.6 / 109.5 °F; a QNT08's 3-row coil
// (C) at low speed, 7 532 ft, 80.1 °F air, R-404A at 43.1 / 106.4 °F; a
// ZNT03's 2-row coil (G) at high speed and 0.20 in., 7 500 ft, 72.6 °F air,
// R-502 at 46.5 / 100 °F; a ZKY08's 2-row coil (A) at medium speed and 0.20
// in., 8 000 ft, 70.1 °F air, R-22 at 44.5 / 91.5 °F. Their circuits stay
// the same along the sweeps.
Columns refrigerantHighUp(const char* model, const char* speed, const char* rows, const char* esp, const char* alt,
                          const char* tdbF, const char* refrigerant, const char* suctionF, const char* liquidF) {
    return {{"Model", model},          {"SPD", speed},     {"CRow", rows},        {"System1", "DX"},
            {"REFTYP", refrigerant},   {"DXSuct", suctionF}, {"CWE", liquidF},    {"Alt", alt},
            {"ESP", esp},              {"CDBE", tdbF},     {"Filter", "STD"}};
}
const Columns kR22FiveRowsHighUp =
    refrigerantHighUp("ZKY04-5-1-A", "Medium", "5", "0", "7676", "80.3", "R-22", "47.9", "90.7");
const Columns kR404ATwoRowsHighUp =
    refrigerantHighUp("ZKK10-2-1-A", "Low", "2", "0", "5971", "87.5", "R-404A", "48.6", "103.6");
const Columns kR502StackHighUp =
    refrigerantHighUp("ZKK03-J-1-B", "Low", "3", "0", "7338", "85", "R-502", "47.6", "109.5");
const Columns kR404ABasicHighUp =
    refrigerantHighUp("QNT08-C-1-B", "Low", "3", "0", "7532", "80.1", "R-404A", "43.1", "106.4");
const Columns kR502TwoRowsHighUp =
    refrigerantHighUp("ZNT03-G-X-L", "High", "2", "0.2", "7500", "72.6", "R-502", "46.5", "100");
const Columns kR22At8000Ft = refrigerantHighUp("ZKY08-A-1-B", "Medium", "2", "0.2", "8000", "70.1", "R-22", "44.5", "91.5");

// Deep refrigerant fan coils (5 and 6 rows) whose air leaves within a
// fraction of a degree of the refrigerant, and which once went wet, dry and
// wet again near where water starts to come out, their sensible capacity
// rising there by up to 1 % and their total falling: a QQT18's 6-row coil
// at low speed and 0.50 in., 5 700 ft, 70.8 °F air, R-404A at 42.9 °F
// suction and 100 °F liquid (dry at 54.05 °F wet bulb, wet at 54.10, dry at
// 54.15), and the same at 0 ft, whose total once fell from 8 693.0 to 8 645.2
// BTU/Hr between 55.30 and 55.40 °F as its dry air was held off saturation;
// a ZQT12's 6-row coil at low speed and 0.45 in., 5 855 ft, 88.2 °F air,
// R-502 at 48.8 / 99.3 °F; a QQG14's 6-row coil at low speed and 0.50 in.,
// 7 496 ft, 91.7 °F air, R-410A at 36.3 / 101.6 °F; a QQT12's 5-row coil at
// low speed and 0.50 in., 5 162 ft, 83.4 °F air, R-502 at 42.7 / 103 °F; and
// a QNY10's 5-row coil at low speed and 0.30 in., 6 287 ft, 70.4 °F air,
// R-410A at 49 / 98.1 °F, whose sensible capacity once rose by 0.36 % where
// it became nearly wholly wet.
const Columns kDeepR404A =
    refrigerantHighUp("QQT18-6-1-J", "Low", "6", "0.5", "5700", "70.8", "R-404A", "42.9", "100");
const Columns kDeepR404AAtSeaLevel =
    refrigerantHighUp("QQT18-6-1-J", "Low", "6", "0.5", "0", "70.8", "R-404A", "42.9", "100");
const Columns kDeepR502 = refrigerantHighUp("ZQT12-6-1-J", "Low", "6", "0.45", "5855", "88.2", "R-502", "48.8", "99.3");
const Columns kDeepR410A =
    refrigerantHighUp("QQG14-6-1-J", "Low", "6", "0.5", "7496", "91.7", "R-410A", "36.3", "101.6");
const Columns kFiveRowR502 =
    refrigerantHighUp("QQT12-5-1-J", "Low", "5", "0.5", "5162", "83.4", "R-502", "42.7", "103");
const Columns kFiveRowNearlyWet =
    refrigerantHighUp("QNY10-5-1-J", "Low", "5", "0.3", "6287", "70.4", "R-410A", "49", "98.1");

INSTANTIATE_TEST_SUITE_P(Designs, CoolingAlongAnInput, ::testing::Values(
    SweepCase{"GlycolOnsetAirHandlerWetBulb", true, kGlycolOnsetAirHandler, Along::WetBulb, 64, 71, 0.02, +1, -1},
    SweepCase{"OnsetFanCoilWetBulb", false, kOnsetFanCoil, Along::WetBulb, 61, 66, 0.02, +1, -1},
    SweepCase{"OnsetAirHandlerWetBulb", true, kOnsetAirHandler, Along::WetBulb, 59, 66, 0.02, +1, -1},
    SweepCase{"RefrigerantFanCoilWetBulb", false, kRefrigerantFanCoil, Along::WetBulb, 58, 66, 0.02, +1, -1},
    SweepCase{"WhollyWetRefrigerantFanCoilWetBulb", false, kWhollyWetRefrigerantFanCoil, Along::WetBulb, 59, 62.5,
              0.02, +1, -1},
    SweepCase{"R410AFanCoilWetBulb", false, kR410AFanCoil, Along::WetBulb, 58.5, 61.5, 0.02, +1, -1},
    SweepCase{"R22FiveRowsHighUpWetBulb", false, kR22FiveRowsHighUp, Along::WetBulb, 63, 64.6, 0.02, +1, -1},
    SweepCase{"R404ATwoRowsHighUpWetBulb", false, kR404ATwoRowsHighUp, Along::WetBulb, 66, 67.4, 0.02, +1, -1},
    SweepCase{"R502StackHighUpWetBulb", false, kR502StackHighUp, Along::WetBulb, 63.6, 65, 0.02, +1, -1},
    SweepCase{"R404ABasicHighUpWetBulb", false, kR404ABasicHighUp, Along::WetBulb, 60.2, 61.6, 0.02, +1, -1},
    SweepCase{"R502TwoRowsHighUpWetBulb", false, kR502TwoRowsHighUp, Along::WetBulb, 59.4, 60.6, 0.02, +1, -1},
    SweepCase{"R22At8000FtWetBulb", false, kR22At8000Ft, Along::WetBulb, 56.6, 58.8, 0.02, +1, -1},
    SweepCase{"DeepR404AWetBulb", false, kDeepR404A, Along::WetBulb, 53.9, 54.9, 0.01, +1, -1},
    SweepCase{"DeepR404AAtSeaLevelWetBulb", false, kDeepR404AAtSeaLevel, Along::WetBulb, 55, 56, 0.01, +1, -1},
    SweepCase{"DeepR502WetBulb", false, kDeepR502, Along::WetBulb, 62, 63, 0.02, +1, -1},
    SweepCase{"DeepR410AWetBulb", false, kDeepR410A, Along::WetBulb, 57.6, 58.6, 0.02, +1, -1},
    SweepCase{"FiveRowR502WetBulb", false, kFiveRowR502, Along::WetBulb, 58, 59, 0.02, +1, -1},
    SweepCase{"FiveRowNearlyWetWetBulb", false, kFiveRowNearlyWet, Along::WetBulb, 60.3, 61.3, 0.02, +1, -1},
    SweepCase{"LowProfileRiseGivenWetBulb", false, kLowProfileRiseGiven, Along::WetBulb, 60.6, 63, 0.02, +1, 0},
    SweepCase{"LowProfileFlowGivenWetBulb", false, kLowProfileFlowGiven, Along::WetBulb, 61.8, 64.8, 0.02, +1, -1},
    SweepCase{"LowProfileGlycolHighUpWetBulb", false, kLowProfileGlycolHighUp, Along::WetBulb, 61, 63, 0.02, +1, -1},
    SweepCase{"LowProfileRiseGivenHighUpWetBulb", false, kLowProfileRiseGivenHighUp, Along::WetBulb, 59, 61, 0.02, +1,
              0},
    SweepCase{"ColdGlycolFanCoilFlow", false, kColdGlycolFanCoil, Along::Flow, 1.2930, 1.2945, 0.00005, +1, +1},
    SweepCase{"ColdGlycolFanCoilWetBulb", false, kColdGlycolFanCoil, Along::WetBulb, 57.7, 59.7, 0.02, +1, 0},
    SweepCase{"ColdGlycolFanCoilFluid", false, kColdGlycolFanCoil, Along::Fluid, 38.3, 40.3, 0.02, -1, -1},
    SweepCase{"PartlyDryFanCoilWetBulb", false, kPartlyDryFanCoil, Along::WetBulb, 53.5, 55.5, 0.02, +1, 0},
    SweepCase{"PartlyDryFanCoilDryBulb", false, kPartlyDryFanCoil, Along::DryBulb, 70.7, 72.7, 0.02, 0, +1},
    SweepCase{"ColdGlycolOnsetFanCoilDryBulb", false, kColdGlycolOnsetFanCoil, Along::DryBulb, 73.3, 75.3, 0.02, 0, +1},
    SweepCase{"WaterFanCoilFlow", false, kWaterFanCoil, Along::Flow, 3.2571, 3.3229, 0.0002, +1, +1},
    SweepCase{"ColdLeavingFanCoilFlow", false, kColdLeavingFanCoil, Along::Flow, 17.6517, 18.0083, 0.0002, +1, +1},
    SweepCase{"SixRowAirHandlerWetBulb", true, kSixRowAirHandler, Along::WetBulb, 57.5, 59.5, 0.02, +1, 0},
    SweepCase{"SixRowAirHandlerFluid", true, kSixRowAirHandler, Along::Fluid, 45.9, 47.9, 0.02, -1, -1},
    SweepCase{"BrineAirHandlerAcross10F", true, kBrineAirHandler, Along::Fluid, 9.5, 11.5, 0.02, -1, 0},
    SweepCase{"OnsetRiseAirHandlerWetBulb", true, kOnsetRiseAirHandler, Along::WetBulb, 64.8, 65.8, 0.02, +1, 0},
    SweepCase{"HotSaturatedAirHandlerWetBulb", true, kHotSaturatedAirHandler, Along::WetBulb, 89.6, 90.6, 0.02, +1, 0},
    SweepCase{"LaminarGlycolAirHandlerWetBulb", true, kLaminarGlycolAirHandler, Along::WetBulb, 89.0, 90.0, 0.02, +1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Very dry air on a refrigerant coil rates, as a dry coil: its total is all
// sensible heat and the same as with wetter air that still leaves the coil
// dry. A QNT06's 3-row coil at medium speed and 0.25 in., 5 300 ft, 89.9 °F
// air at 50.0 °F wet bulb (about 3.0e-4 lb/lb), R-22 at 46.3 / 100 °F, was
// once refused with "ERROR :Invalid procedure call or argument", up to
// 50.1 °F; and air a little above the lowest wet bulb that real air of its
// dry bulb has at the site (a humidity ratio above 0), where refrigerant
// designs from 100 to 8 000 ft were refused up to 2.5 °F above it, down to
// air so dry (about 1e-9 lb/lb) that its dew point, by the correlation,
// lies below absolute zero.
struct DryAirCase {
    const char* name;
    Columns design;
    double wetBulbF;     // entering wet bulb; with aboveLowest, its height above the lowest of real air
    bool aboveLowest;
    friend std::ostream& operator<<(std::ostream& os, const DryAirCase& c) { return os << c.name; }
};

class RefrigerantDryAir : public ::testing::TestWithParam<DryAirCase> {
protected:
    ShippedData fanCoils;
};

// The lowest wet bulb real air of a dry bulb has at an altitude: where its
// humidity ratio passes 0.
double lowestRealWetBulb(double tdbF, double altitudeFt) {
    const double psia = altitudeFt == 0 ? engine::kSeaLevelPsia : engine::BaroPressureAt(altitudeFt);
    double below = 0, above = tdbF;
    while (above - below > 1e-9) {
        const double middle = 0.5 * (below + above);
        (engine::CalcMoistAirState(tdbF, middle, psia).W > 0 ? above : below) = middle;
    }
    return above;
}

TEST_P(RefrigerantDryAir, RatesAsADryCoil) {
    const DryAirCase& c = GetParam();
    const double tdbF = numberIn(c.design, "CDBE");
    const double lowestF = lowestRealWetBulb(tdbF, numberIn(c.design, "Alt"));
    const std::string wetBulb = formatNumber(c.aboveLowest ? lowestF + c.wetBulbF : c.wetBulbF);
    ASSERT_GT(textToNumber(wetBulb), lowestF) << wetBulb;
    std::string error;
    const std::optional<Capacities> r = rateFanCoil(fanCoils, c.design, "CWBE", wetBulb, error);
    ASSERT_TRUE(r) << wetBulb << " °F: " << error;
    EXPECT_EQ(r->total, r->sensible) << wetBulb << " °F";
    EXPECT_LT(r->leavingWetBulb, r->leavingDryBulb) << wetBulb << " °F";
    const std::string wetter = formatNumber(lowestF + 3.0);
    const std::optional<Capacities> dry = rateFanCoil(fanCoils, c.design, "CWBE", wetter, error);
    ASSERT_TRUE(dry) << wetter << " °F: " << error;
    ASSERT_EQ(dry->total, dry->sensible) << wetter << " °F";
    EXPECT_EQ(r->total, dry->total) << wetBulb << " °F against " << wetter << " °F";
    EXPECT_EQ(r->leavingDryBulb, dry->leavingDryBulb) << wetBulb << " °F against " << wetter << " °F";
}

INSTANTIATE_TEST_SUITE_P(Designs, RefrigerantDryAir, ::testing::Values(
    DryAirCase{"FiveThousandFeetAt50F", refrigerantHighUp("QNT06-3-3-J", "Medium", "3", "0.25", "5300", "89.9", "R-22",
                                                          "46.3", "100"), 50.0, false},
    DryAirCase{"SevenThousandFeetJustAboveDryAir",
               refrigerantHighUp("ZNU03-2-1-J", "Medium", "2", "0", "7037", "70.9", "R-404A", "47.3", "96.6"), 0.01, true},
    DryAirCase{"SevenThousandFeetADegreeAboveDryAir",
               refrigerantHighUp("ZNU03-2-1-J", "Medium", "2", "0", "7037", "70.9", "R-404A", "47.3", "96.6"), 1.0, true},
    DryAirCase{"LowProfileAboveDryAir",
               refrigerantHighUp("ZND04-B-1-J", "Low", "3", "0", "4585", "83.1", "R-404A", "45.3", "100.6"), 1.0, true},
    DryAirCase{"HotAirAboveDryAir",
               refrigerantHighUp("ZQT06-D-1-J", "High", "4", "0.3", "1777", "91.5", "R-134A", "39", "97.3"), 0.5, true},
    DryAirCase{"DewPointBelowAbsoluteZero",
               refrigerantHighUp("ZNT04-H-1-J", "High", "3", "0", "1041", "74.6", "R-410A", "38.6", "92.4"), 1e-5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The 0.35 °F a condensing refrigerant coil's leaving dry bulb keeps is
// taken on one wet bulb: that of its leaving air read as a wholly wet
// coil's analysis reads it, the leaving enthalpy lowered by the part of the
// dew-point shortfall its total has not taken up (all of it while part of
// the coil is dry, none once it is wholly wet), never more than 0.35 °F
// below the air's own. So the leaving air the coil reports keeps between 0
// and 0.35 °F from dry to wet bulb where that hold sets it: the whole
// 0.35 °F on a wholly wet coil, less on a partly dry one, the less the
// higher up (the shortfall grows as the pressure falls). Held on the
// reported air itself, the sweeps' deep coils' sensible heat would rise as
// the air gets wetter. Along a degree of wet bulb above each pinned one the
// dry bulb never falls below the wet bulb.
struct HoldCase {
    const char* name;
    Columns design;
    double wetBulbF;
    const char* leavingDryBulb;  // as the issue quotes them, two decimals
    const char* leavingWetBulb;
    double leastGapF, mostGapF;
    friend std::ostream& operator<<(std::ostream& os, const HoldCase& c) { return os << c.name; }
};

class RefrigerantHold : public ::testing::TestWithParam<HoldCase> {
protected:
    ShippedData fanCoils;
};

TEST_P(RefrigerantHold, IsTakenOnTheAirAsTheWetAnalysisReadsIt) {
    const HoldCase& c = GetParam();
    std::string error;
    const std::optional<Capacities> r = rateFanCoil(fanCoils, c.design, "CWBE", formatNumber(c.wetBulbF), error);
    ASSERT_TRUE(r) << error;
    ASSERT_GT(r->total, r->sensible);  // condensing
    EXPECT_EQ(formatPattern(r->leavingDryBulb, "0.00"), c.leavingDryBulb);
    EXPECT_EQ(formatPattern(r->leavingWetBulb, "0.00"), c.leavingWetBulb);
    const double gap = r->leavingDryBulb - r->leavingWetBulb;
    EXPECT_GE(gap, c.leastGapF);
    EXPECT_LE(gap, c.mostGapF);
    for (double twbF = c.wetBulbF; twbF <= c.wetBulbF + 1.0 + 1e-9; twbF += 0.05) {
        const std::optional<Capacities> along = rateFanCoil(fanCoils, c.design, "CWBE", formatNumber(twbF), error);
        ASSERT_TRUE(along) << twbF << " °F: " << error;
        EXPECT_GE(along->leavingDryBulb, along->leavingWetBulb - 1e-6) << twbF << " °F";
    }
}

const Columns kPartlyDryR134A =
    refrigerantHighUp("ZKK08-5-1-J", "Low", "5", "0.25", "800", "75.5", "R-134A", "39.8", "100");
const Columns kPartlyDryR410AHighUp =
    refrigerantHighUp("QQT06-6-1-J", "Low", "6", "0.15", "5900", "81.5", "R-410A", "47.4", "105.5");

INSTANTIATE_TEST_SUITE_P(Designs, RefrigerantHold, ::testing::Values(
    HoldCase{"PartlyDryAt800Ft", kPartlyDryR134A, 57.0, "42.89", "42.55", 0.344, 0.346},
    HoldCase{"PartlyDryAt5900Ft", kPartlyDryR410AHighUp, 63.2, "51.53", "51.43", 0.09, 0.11},
    HoldCase{"WhollyWet", kPartlyDryR134A, 70.0, "44.85", "44.50", 0.35 - 1e-4, 0.35 + 1e-4}),
    [](const auto& info) { return std::string(info.param.name); });

// Brine at 10 °F condenses the air's water as at 11 °F: the coil's surface
// lies below the air's dew point either way, and the colder brine takes a
// little more heat, not less than half of it.
TEST_F(CoolingAlongAnInput, BrineAt10FCondensesAsAt11F) {
    SweepCase c{"Brine", true, kBrineAirHandler, Along::Fluid, 0, 0, 0, 0, 0};
    std::string error;
    const std::optional<Capacities> at10 = rate(c, 10, error);
    ASSERT_TRUE(at10) << error;
    const std::optional<Capacities> at11 = rate(c, 11, error);
    ASSERT_TRUE(at11) << error;
    EXPECT_LT(at10->sensible, 0.9 * at10->total);
    EXPECT_LT(at11->sensible, 0.9 * at11->total);
    EXPECT_GT(at10->total, at11->total);
    EXPECT_LT(at10->total, 1.05 * at11->total);
}

} // namespace
} // namespace vanto::techdata_data
