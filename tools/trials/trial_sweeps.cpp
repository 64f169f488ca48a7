// The trial's populations, and a design rated along its input and measured.
#include "trials/trial_sweeps.h"

#include "airhandler/fluid_flow_limit.h"
#include "catalog/fan_coil_catalog.h"
#include "common/numtext.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace vanto::trials {
namespace {

constexpr double kWetBulbStepF = 0.05;
constexpr double kSuctionStepF = 0.05;
constexpr double kLowestSweptWetBulbF = 50;
constexpr double kHighestSuctionF = 50, kLowestSuctionF = 38;
constexpr double kLiquidStepF = 0.05;
constexpr double kLowestLiquidF = 90, kHighestLiquidF = 110;

// Air's latent heat where it leaves, Btu/lb, and its mass, lb/h per
// standard CFM: the heat of the water a coil takes out.
double latentHeat(double leavingDryBulbF) { return 1061 + 0.444 * leavingDryBulbF; }
constexpr double kAirMassPerCfm = 4.5;

const std::array<Population, 15> kPopulations{{
    {"refrigerant-0ft", {CoilKind::RefrigerantFanCoil, Site::SeaLevel}, Along::WetBulb},
    {"refrigerant", {CoilKind::RefrigerantFanCoil, Site::Above}, Along::WetBulb},
    {"znd-0ft", {CoilKind::LowProfileFanCoil, Site::SeaLevel}, Along::WetBulb},
    {"znd", {CoilKind::LowProfileFanCoil, Site::Above}, Along::WetBulb},
    {"fan-coil-0ft", {CoilKind::ChilledFluidFanCoil, Site::SeaLevel}, Along::WetBulb},
    {"fan-coil", {CoilKind::ChilledFluidFanCoil, Site::Above}, Along::WetBulb},
    {"air-handler-0ft", {CoilKind::AirHandler, Site::SeaLevel}, Along::WetBulb},
    {"air-handler", {CoilKind::AirHandler, Site::Above}, Along::WetBulb},
    {"refrigerant-suction", {CoilKind::RefrigerantFanCoil, Site::Either}, Along::Suction},
    {"refrigerant-air-flow", {CoilKind::RefrigerantFanCoil, Site::Either, true}, Along::StaticPressure},
    {"glycol-rise-12-20", {CoilKind::AirHandler, Site::Either, false, true, true, 12, 20}, Along::WetBulbBothWays},
    {"glycol-rise-4-20", {CoilKind::AirHandler, Site::Either, false, true, true, 4, 20}, Along::WetBulbBothWays},
    {"znd-rise", {CoilKind::LowProfileFanCoil, Site::Either, false, false, true, 5, 16}, Along::WetBulb},
    {"fan-coil-glycol-rise", {CoilKind::ChilledFluidFanCoil, Site::Either, false, true, true, 5, 16},
     Along::WetBulbBothWays},
    {"refrigerant-liquid", {CoilKind::RefrigerantFanCoil, Site::Either}, Along::Liquid},
}};

// A climb steeper than this share per step of the sweep is looked at in
// steps of 0.001 °F, to tell a step from a steep slope.
constexpr double kSteepClimbPct = 1;
constexpr double kFineStepF = 0.001;

// A value swept on a grid of step, kept to the grid's decimals.
double gridValue(long k, double step) { return std::round(static_cast<double>(k) * step * 1e4) / 1e4; }

struct Point {
    double x;
    Rating r;
};

// A design rated along one column. Refusals are counted: that the air
// cannot exist, and what the design windows refuse before their results show
// (entering air outside their range, an air handler's flow below its
// lowest), apart from the others. None of them is measured: a user never sees such a rating.
struct Sweep {
    std::vector<Point> points;  // rated, in sweep order
    std::vector<bool> gapBefore;  // a refusal lies between a point and the one before it
    int refused = 0, cannotExist = 0, outsideAir = 0, belowLowestFlow = 0;
    std::string firstRefusal;
};

// The design rated at each of the values, in their order.
Sweep sweepAt(const Rater& rater, const Design& d, const std::string& column, const std::vector<double>& values) {
    Sweep s;
    bool gap = false;
    for (const double x : values) {
        Rating r = rater.rate(d, column, x);
        if (!r.rated()) {
            if (r.refusal == Refusal::EnteringAirOutside) {
                ++s.outsideAir;
            } else if (r.refusal == Refusal::BelowLowestFlow) {
                ++s.belowLowestFlow;
            } else if (r.error.find("cannot exist") != std::string::npos) {
                ++s.cannotExist;
            } else {
                ++s.refused;
                if (s.firstRefusal.empty()) s.firstRefusal = r.error + " at " + formatNumber(x);
            }
            gap = !s.points.empty();
            continue;
        }
        s.points.push_back({x, std::move(r)});
        s.gapBefore.push_back(gap);
        gap = false;
    }
    return s;
}

// The design rated at each value of the column from..to (either way) in steps.
Sweep sweep(const Rater& rater, const Design& d, const std::string& column, double from, double to, double step) {
    const long first = std::lround(std::ceil(from / step - 1e-6));
    const long last = std::lround(std::floor(to / step + 1e-6));
    const long firstK = from <= to ? first : std::lround(std::floor(from / step + 1e-6));
    const long lastK = from <= to ? last : std::lround(std::ceil(to / step - 1e-6));
    const long direction = from <= to ? 1 : -1;
    std::vector<double> values;
    for (long k = firstK; direction * (lastK - k) >= 0; k += direction) values.push_back(gridValue(k, step));
    return sweepAt(rater, d, column, values);
}

QJsonObject at(double value, double x) { return {{"v", value}, {"x", x}}; }

void putSweepCounts(QJsonObject& o, const Sweep& s) {
    o["points"] = static_cast<int>(s.points.size());
    o["refused"] = s.refused;
    o["cannotExist"] = s.cannotExist;
    o["outsideAir"] = s.outsideAir;
    o["belowLowestFlow"] = s.belowLowestFlow;
    if (!s.firstRefusal.empty()) o["refusal"] = QString::fromStdString(s.firstRefusal);
}

// Neighbouring rated points of a sweep, with no refusal between them.
template <typename F>
void forNeighbours(const Sweep& s, F&& f) {
    for (std::size_t i = 1; i < s.points.size(); ++i)
        if (!s.gapBefore[i]) f(s.points[i - 1], s.points[i]);
}

// Where the cooling coil's circuits change between neighbours: a circuit
// step, with the change of the total and what the window shows either side.
QJsonArray circuitSteps(const Sweep& s) {
    QJsonArray steps;
    forNeighbours(s, [&](const Point& a, const Point& b) {
        if (a.r.circuits == b.r.circuits) return;
        steps.append(QJsonObject{{"from", a.x},
                                 {"to", b.x},
                                 {"before", a.r.total},
                                 {"after", b.r.total},
                                 {"change", 100 * (b.r.total / a.r.total - 1)},
                                 {"pdBefore", a.r.pressureDrop},
                                 {"pdAfter", b.r.pressureDrop},
                                 {"cfmBefore", a.r.cfm},
                                 {"cfmAfter", b.r.cfm},
                                 {"circuitsBefore", a.r.circuits},
                                 {"circuitsAfter", b.r.circuits}});
    });
    return steps;
}

// Along the wet bulb: the leaving air against the entering air by the
// moist-air relations at the site (at 0 ft at 14.696 psia); the total less
// the sensible capacity against the heat of the water taken out; between
// neighbours of the same circuits, the largest fall of the total and rise
// of the sensible capacity; the largest climb of the total.
void measureWetBulb(const Rater& rater, const Design& d, const Sweep& s, QJsonObject& o) {
    const double tdbF = d.number("CDBE");
    std::optional<QJsonObject> wetter, dryWetter, balance, fall, rise, climb;
    double mostWetter = -1, mostDryWetter = -1, mostBalance = -1, mostFall = -1e9, mostRise = -1e9, mostClimb = -1e9;
    for (const Point& p : s.points) {
        const double psia = p.r.altitudeFt == 0 ? engine::kSeaLevelPsia : engine::BaroPressureAt(p.r.altitudeFt);
        const double stdCfm = p.r.cfm * psia / engine::kSeaLevelPsia;
        const double inW = engine::CalcMoistAirState(tdbF, p.x, psia).W;
        const double outW = engine::CalcMoistAirState(p.r.leavingDryBulbF, p.r.leavingWetBulbF, psia).W;
        const double w = outW - inW;
        const bool dry = p.r.total == p.r.sensible;
        if (w > mostWetter) {
            mostWetter = w;
            wetter = QJsonObject{{"v", w}, {"x", p.x}, {"dry", dry}};
        }
        if (dry && w > mostDryWetter) {
            mostDryWetter = w;
            dryWetter = at(w, p.x);
        }
        // Where the coil takes water out (its total less sensible capacity
        // above 0.1 % of the total): that heat against the water's.
        const double waterHeat = -w * kAirMassPerCfm * stdCfm * latentHeat(p.r.leavingDryBulbF);
        const double off = 100 * ((p.r.total - p.r.sensible) - waterHeat) / p.r.total;
        const bool takesWaterOut = p.r.total - p.r.sensible > 1e-3 * p.r.total;
        if (takesWaterOut && std::fabs(off) > mostBalance) {
            mostBalance = std::fabs(off);
            balance = at(off, p.x);
        }
    }
    forNeighbours(s, [&](const Point& a, const Point& b) {
        const double change = 100 * (b.r.total / a.r.total - 1);
        if (change > mostClimb) {
            mostClimb = change;
            climb = QJsonObject{{"v", change}, {"x", b.x}, {"before", a.r.total}, {"after", b.r.total}};
        }
        if (a.r.circuits != b.r.circuits) return;
        if (-change > mostFall) {
            mostFall = -change;
            fall = QJsonObject{{"v", -change}, {"x", b.x}, {"before", a.r.total}, {"after", b.r.total}};
        }
        const double sensibleRise = 100 * (b.r.sensible / a.r.sensible - 1);
        if (sensibleRise > mostRise) {
            mostRise = sensibleRise;
            rise = QJsonObject{{"v", sensibleRise}, {"x", b.x}, {"before", a.r.sensible}, {"after", b.r.sensible}};
        }
    });
    const auto put = [&](const char* key, const std::optional<QJsonObject>& value) {
        if (value) o[key] = *value;
    };
    put("wetter", wetter);
    put("dryWetter", dryWetter);
    put("balance", balance);
    put("fall", fall);
    put("sensibleRise", rise);
    // A steep climb, looked at closely: the largest change of one fine step
    // within it, as a share of the whole climb.
    if (climb && (*climb)["v"].toDouble() > kSteepClimbPct) {
        const double to = (*climb)["x"].toDouble();
        const Sweep fine = sweep(rater, d, "CWBE", to - kWetBulbStepF, to, kFineStepF);
        double most = 0;
        forNeighbours(fine, [&](const Point& a, const Point& b) { most = std::max(most, b.r.total - a.r.total); });
        const double whole = (*climb)["after"].toDouble() - (*climb)["before"].toDouble();
        (*climb)["fineShare"] = whole > 0 ? most / whole : 0;
    }
    put("climb", climb);
    if (d.column("System1") == "DX") o["steps"] = circuitSteps(s);
}

// The largest change of the total between neighbours, either way, with
// the flows either side.
std::optional<QJsonObject> largestStep(const Sweep& s) {
    std::optional<QJsonObject> largest;
    double most = -1;
    forNeighbours(s, [&](const Point& a, const Point& b) {
        const double change = 100 * (b.r.total / a.r.total - 1);
        if (std::fabs(change) <= most) return;
        most = std::fabs(change);
        largest = QJsonObject{{"v", change},         {"from", a.x},        {"to", b.x},
                              {"before", a.r.total}, {"after", b.r.total}, {"gpmBefore", a.r.gpm},
                              {"gpmAfter", b.r.gpm}};
    });
    return largest;
}

double lowestSweptWetBulb(const Design& d) {
    return std::max(kLowestSweptWetBulbF, LowestWetBulbTaken(d));
}

// A wet bulb for the sweeps along another input: 55-75 °F, below the dry bulb.
double drawWetBulb(const Design& d, std::mt19937_64& random) {
    const double tdbF = d.number("CDBE");
    const double highest = std::min(75.0, tdbF);
    const double lowest = std::min(55.0, highest);
    const long k = std::uniform_int_distribution<long>(std::lround(lowest * 10), std::lround(highest * 10))(random);
    return static_cast<double>(k) / 10;
}

} // namespace

std::span<const Population> Populations() { return kPopulations; }

QJsonObject MeasureDesign(const Rater& rater, const Population& population, int populationNumber,
                          std::uint64_t seed, int index) {
    std::mt19937_64 random = DesignRandom(seed, populationNumber, index);
    Design d = rater.draw(population.rules, random);
    QJsonObject o{{"population", population.name}, {"index", index}, {"dryBulb", d.number("CDBE")}};
    switch (population.along) {
    case Along::WetBulb: {
        o["design"] = QString::fromStdString(d.text);
        const Sweep s = sweep(rater, d, "CWBE", lowestSweptWetBulb(d), d.number("CDBE"), kWetBulbStepF);
        putSweepCounts(o, s);
        measureWetBulb(rater, d, s, o);
        break;
    }
    case Along::Suction: {
        const double twbF = drawWetBulb(d, random);
        d.set("CWBE", formatNumber(twbF));
        o["design"] = QString::fromStdString(d.text + ", " + formatNumber(twbF) + " °F wet bulb");
        const Sweep s = sweep(rater, d, "DXSuct", std::min(kHighestSuctionF, twbF), kLowestSuctionF, kSuctionStepF);
        putSweepCounts(o, s);
        o["steps"] = circuitSteps(s);
        break;
    }
    case Along::Liquid: {
        const double twbF = drawWetBulb(d, random);
        d.set("CWBE", formatNumber(twbF));
        o["design"] = QString::fromStdString(d.text + ", " + formatNumber(twbF) + " °F wet bulb");
        const Sweep s = sweep(rater, d, "CWE", kLowestLiquidF, kHighestLiquidF, kLiquidStepF);
        putSweepCounts(o, s);
        o["steps"] = circuitSteps(s);
        break;
    }
    case Along::StaticPressure: {
        const double twbF = drawWetBulb(d, random);
        d.set("CWBE", formatNumber(twbF));
        o["design"] = QString::fromStdString(d.text + ", " + formatNumber(twbF) + " °F wet bulb");
        const std::string& model = d.column("Model");
        const bool highStatic = model.ends_with("-HI");
        const auto steps = catalog::StaticPressureSteps(model.substr(0, 3), std::stoi(model.substr(3, 2)), highStatic);
        // Down the steps the list offers, to 0 (the window takes no other).
        std::vector<double> offered(steps.rbegin(), steps.rend());
        offered.push_back(0);
        const Sweep s = sweepAt(rater, d, "ESP", offered);
        putSweepCounts(o, s);
        o["steps"] = circuitSteps(s);
        break;
    }
    case Along::WetBulbBothWays: {
        o["design"] = QString::fromStdString(d.text);
        const Sweep s = sweep(rater, d, "CWBE", lowestSweptWetBulb(d), d.number("CDBE"), kWetBulbStepF);
        putSweepCounts(o, s);
        const std::optional<QJsonObject> step = largestStep(s);
        if (!step) break;
        o["step"] = *step;
        // The same design with the flow given: the flow before its largest
        // step, to the hundredth, and at least what the window takes.
        Design flowGiven = d;
        double gpm = std::round((*step)["gpmBefore"].toDouble() * 100) / 100;
        if (!d.fanCoil())
            gpm = std::max(gpm, airhandler::lowestFlowShown(airhandler::Coil::Cooling, d.number("CFM"),
                                                            UnitSystem::English));
        flowGiven.set("CDT", "0");
        flowGiven.set("CGPM", formatNumber(gpm));
        const Sweep f = sweep(rater, flowGiven, "CWBE", lowestSweptWetBulb(d), d.number("CDBE"), kWetBulbStepF);
        QJsonObject flow{{"gpm", gpm},
                         {"points", static_cast<int>(f.points.size())},
                         {"refused", f.refused + f.outsideAir + f.belowLowestFlow}};
        if (const auto flowStep = largestStep(f)) flow["step"] = *flowStep;
        o["flowGiven"] = flow;
        break;
    }
    }
    return o;
}

} // namespace vanto::trials
