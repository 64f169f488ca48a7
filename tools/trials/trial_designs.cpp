// Random designs of the rating trial and one rating of a design.
#include "trials/trial_designs.h"

#include "airhandler/fluid_flow_limit.h"
#include "airhandler_engine/ma_tech_data.h"
#include "catalog/air_handler_catalog.h"
#include "catalog/air_handler_selection.h"
#include "catalog/fan_coil_model_number.h"
#include "common/entering_air_range.h"
#include "common/fluid_freezing.h"
#include "common/numtext.h"
#include "common/project_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace vanto::trials {
namespace {

// The air sizes an air handler's technical data carry.
constexpr std::array<std::string_view, 8> kAirHandlerSizes{"08", "12", "16", "20", "30", "40", "60", "80"};
// The wet bulb an air handler's window wants above the cooling fluid, °F.
constexpr double kAirHandlerWetBulbOverFluidF = 6;
// Where the trial's fluids lie, °F (its air: trial_designs.h).
constexpr double kLowestWaterF = 38, kHighestFluidF = 50, kLowestGlycolF = 20;
// Refrigerant fan coils draw their suction and liquid temperatures from these ranges, each on a
// 0.1 °F grid.
constexpr double kLowestSuctionF = 38, kHighestSuctionF = 50;
constexpr double kLowestLiquidF = 90, kHighestLiquidF = 110;
// altitudeOf draws tens of feet from 1 to 800, which gives 10 to 8000 ft.
constexpr int kHighestAltitudeFt = 8000;

// Draws uniformly among the items; the vector must not be empty.
template <typename T>
const T& pick(const std::vector<T>& items, std::mt19937_64& random) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}
// Returns an index rather than an element, so the caller can use it on a parallel list or in the
// design's text; it works on any sized range, std::array included.
template <typename Range>
std::size_t pickIndex(const Range& items, std::mt19937_64& random) {
    return std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random);
}

// A value from lo to hi on a grid of step, as a user would type it.
double onGrid(double lo, double hi, double step, std::mt19937_64& random) {
    // Both bounds get 1e-9 of slack, so a bound that lies on the grid but divides inexactly still
    // counts: hi 0.3 with step 0.1 gives 2.9999999999999996, which floors to 2 without the slack
    // and to 3 with it.
    const auto first = static_cast<long>(std::ceil(lo / step - 1e-9));
    const auto last = static_cast<long>(std::floor(hi / step + 1e-9));
    const long k = std::uniform_int_distribution<long>(first, last)(random);
    // Rounding to thousandths removes the binary noise of k × step, so that k 123 with step 0.1
    // prints as 12.3.
    return std::round(static_cast<double>(k) * step * 1000) / 1000;
}

bool coin(std::mt19937_64& random) { return std::uniform_int_distribution<int>(0, 1)(random) == 1; }

// 0 ft, or 10-8 000 ft by tens.
double altitudeOf(Site site, std::mt19937_64& random) {
    // The coin is tossed only for Site::Either, so the numbers that later draws take from the
    // generator depend on the site rule.
    const bool seaLevel = site == Site::SeaLevel || (site == Site::Either && coin(random));
    return seaLevel ? 0 : 10 * onGrid(1, kHighestAltitudeFt / 10, 1, random);
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string n(double value) { return formatNumber(value); }

const char* glycolName(std::string_view code) { return code == "EG" ? "ethylene glycol" : "propylene glycol"; }

} // namespace

// Searches the columns linearly by name. An absent column yields a shared static empty string, so
// the returned reference stays valid, and number() converts that empty text.
const std::string& Design::column(const std::string& name) const {
    for (const auto& [c, v] : columns)
        if (c == name) return v;
    static const std::string none;
    return none;
}

double Design::number(const std::string& name) const { return textToNumber(column(name)); }

// Replaces an existing column's value in place, keeping its position, or appends a new column.
// Names therefore stay unique and in first-set order, and rateOnce feeds them in that order.
void Design::set(const std::string& name, const std::string& value) {
    for (auto& [c, v] : columns)
        if (c == name) {
            v = value;
            return;
        }
    columns.emplace_back(name, value);
}

// Seeds from both 32-bit halves of the seed, the population index and the design index. Each
// design's draws can thus be repeated alone, whichever shard rates it and in whatever order.
std::mt19937_64 DesignRandom(std::uint64_t seed, int population, int index) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(population), static_cast<std::uint32_t>(index)};
    return std::mt19937_64(seq);
}

// Gives the lowest entering wet bulb a design's rating takes. For refrigerant it is the suction
// temperature; for an air handler it is the entering fluid plus 6.01 °F, so 44 °F gives 50.01; for
// a fan coil it is the entering fluid plus CDT.
double LowestWetBulbTaken(const Design& d) {
    if (d.column("System1") == "DX") return d.number("DXSuct");
    if (!d.fanCoil()) return d.number("CWE") + kAirHandlerWetBulbOverFluidF + 0.01;
    // When drawFluid calls this, CDT has just been set to 10, so a fan coil with fluid entering at
    // 45 °F gives 55 °F.
    return d.number("CWE") + d.number("CDT");
}

// All three sources are read from the same database path: the fan-coil data, the air-handler
// source and the shipped fan-coil units.
Rater::Rater(const std::string& databasePath)
    : fanCoils_(databasePath), airHandlers_("trial-air-handlers", databasePath), units_(shipped::FanCoilUnits()) {}

// Rates the design with value in place of the named column; the design itself is left unchanged.
// Entering air is checked first, then fan coils go to the engine, while air handlers also get the
// lowest-flow check.
Rating Rater::rate(const Design& d, const std::string& column, double value) const {
    // Reads the swept value for the swept column and the design's own number for every other
    // column.
    const auto input = [&](const std::string& name) { return name == column ? value : d.number(name); };
    const auto refused = [](Refusal why, std::string words) {
        Rating r;
        r.error = std::move(words);
        r.refusal = why;
        return r;
    };
    // The windows refuse entering air beyond the moist-air relations before
    // a rating, naming the box.
    for (const auto& [name, caption] : {std::pair{"CDBE", kEnteringDryBulbCaption},
                                        std::pair{"CWBE", kEnteringWetBulbCaption}}) {
        const double t = input(name);
        if (!enteringAirRated(t, UnitSystem::English))
            return refused(Refusal::EnteringAirOutside,
                           enteringAirRefusal(enteringAirCaption(caption, "Cooling"), t, UnitSystem::English));
    }
    // Fan coils skip the flow check here; a flow below the unit's lowest comes back as an engine
    // error, whose "too low" text drawFluid looks for.
    if (d.fanCoil()) return rateByEngine(d, column, value);

    // An air handler's window takes no cooling flow below 1 GPM per 650 CFM:
    // a typed flow is refused before it is rated, a flow solved from the rise
    // once it is rated.
    using airhandler::Coil;
    const airhandler::FlowNames names{"Cooling", "Water Flow Rate", "Water Temp Diff"};
    const double cfm = input("CFM");
    // A nonzero CDT means the rise is typed and the flow is solved; a zero CDT means CGPM is the
    // typed flow.
    const bool riseGiven = input("CDT") != 0;
    if (!riseGiven && airhandler::belowLowestFlow(Coil::Cooling, input("CGPM"), cfm, UnitSystem::English))
        return refused(Refusal::BelowLowestFlow,
                       airhandler::flowTooLowMessage(Coil::Cooling, names, cfm, UnitSystem::English));
    // With a typed rise, the flow exists only after rating, so the solved r.gpm is checked against
    // the same lowest flow, and the message quotes both the rise and the flow.
    Rating r = rateByEngine(d, column, value);
    if (r.rated() && riseGiven && airhandler::belowLowestFlow(Coil::Cooling, r.gpm, cfm, UnitSystem::English))
        return refused(Refusal::BelowLowestFlow,
                       airhandler::differenceFlowTooLowMessage(Coil::Cooling, names, r.riseF, r.gpm, cfm,
                                                               std::nullopt, UnitSystem::English));
    return r;
}

// Any std::exception from rateOnce becomes error text beginning "not rated: ", and every unrated
// result, from a throw or from the engine's own error, is marked Refusal::Rating.
Rating Rater::rateByEngine(const Design& d, const std::string& column, double value) const {
    // A fault outside the engines' own refusals ends this rating, not the trial.
    Rating r;
    try {
        r = rateOnce(d, column, value);
    } catch (const std::exception& e) {
        r.error = std::string("not rated: ") + e.what();
    }
    if (!r.rated()) r.refusal = Refusal::Rating;
    return r;
}

// For a fan coil, a fresh project's FileData row is filled by column name, and an unknown name
// throws. For an air handler, a zeroed record is filled instead. In both cases the outputs are
// read back from the same row or record the engine filled.
Rating Rater::rateOnce(const Design& d, const std::string& column, double value) const {
    Rating r;
    if (d.fanCoil()) {
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        const auto columns = columnsOf(ProjectTable::FileData);
        const auto put = [&](const std::string& name, const std::string& text) {
            for (std::size_t p = 0; p < columns.size(); ++p)
                if (columns[p].name == name) {
                    dv[p] = text;
                    return;
                }
            throw std::runtime_error("no FileData column " + name);
        };
        for (const auto& [c, v] : d.columns) put(c, v);
        // The swept value is written after the design's own columns, so it replaces the design's
        // value for that column.
        if (!column.empty()) put(column, formatNumber(value));
        // The window's flow list, as the design gives its flow or rise: a
        // typed flow meets the unit's lowest.
        engine::CalculationContext context;
        context.fanCoilWindowLoaded = true;
        // The flow-list choice follows the design: 0 when the rise is given, 1 when a flow is
        // typed.
        context.LstCGPMDT = d.riseGiven() ? 0 : 1;
        engine::EngineState state;
        const shipped::SweepRating rated = shipped::RateFanCoilDesign(project, fanCoils_, context, state);
        // An error reported by the rating takes precedence over the finiteness check.
        r.error = !rated.error.empty() ? rated.error : rated.finite ? "" : "a result is not finite";
        if (!r.rated()) return r;
        const auto v = [&](std::size_t p) { return textToNumber(dv[p]); };
        // The values are read back by FileData index, and the coil circuits come from the engine
        // state.
        r = {"", v(fd::CTL), v(fd::CSL), v(fd::CDBL), v(fd::CWBL), v(fd::CFM), v(fd::Alt),
             v(fd::CGPM), v(fd::CDT), v(fd::CPD), state.CoilCircuits};
        return r;
    }
    // Columns the design does not set stay at the zeroed record's values.
    airhandler::MemoryDesignRecord rs = shipped::ZeroedAirHandlerRecord();
    for (const auto& [c, v] : d.columns) rs.set(c, v);
    if (!column.empty()) rs.set(column, formatNumber(value));
    const shipped::SweepRating rated = shipped::RateAirHandlerRecord(rs, {}, airHandlers_);
    r.error = !rated.error.empty() ? rated.error : rated.finite ? "" : "a result is not finite";
    if (!r.rated()) return r;
    const auto v = [&](const char* c) { return textToNumber(rs.get(c).value_or("")); };
    // An air-handler rating reports 0 coil circuits, and a field missing from the record reads as
    // empty text.
    r = {"", v("CTL"), v("CSL"), v("CDBL"), v("CWBL"), v("CFM"), v("Alt"), v("CGPM"), v("CDT"), v("CPD"), 0};
    return r;
}

// Only CoilKind::AirHandler draws an air handler; every other kind, refrigerant and low-profile
// included, draws a fan coil.
Design Rater::draw(const DrawRules& rules, std::mt19937_64& random) const {
    return rules.kind == CoilKind::AirHandler ? drawAirHandler(rules, random) : drawFanCoil(rules, random);
}

// Water half the time, else either glycol at 10-60 %; from its lowest
// temperature (water 38 °F, a glycol 20 °F or 2 °F above its freezing
// point) to 50 °F; the rise given, or a flow.
void Rater::drawFluid(const DrawRules& rules, Design& d, std::mt19937_64& random, std::string& words) const {
    // Fluid index 0 is water and 1 or 2 is a glycol. With glycolOnly, one coin chooses the glycol;
    // otherwise heads gives water, half the time, and tails takes a second coin to choose the
    // glycol.
    const int fluid = rules.glycolOnly ? 1 + static_cast<int>(coin(random)) : coin(random) ? 0 : 1 + static_cast<int>(coin(random));
    const std::string code(catalog::FluidCodeAt(fluid));
    const double pct = fluid == 0 ? 0 : onGrid(10, 60, 1, random);
    double lowest = kLowestWaterF;
    if (fluid != 0)
        lowest = std::max(kLowestGlycolF, std::ceil(*lowestFluidTemperature(code, pct, UnitSystem::English)) + 2);
    const double enteringF = onGrid(lowest, kHighestFluidF, 0.1, random);
    d.set("CFluid", code);
    d.set("CFluidP", n(pct));
    d.set("CWE", n(enteringF));
    words += fluid == 0 ? "water" : n(pct) + " % " + glycolName(code);
    words += " at " + n(enteringF) + " °F";
    // When the rise is given, CGPM is set to 0 so the flow is solved from the rise, and no
    // reference rating is needed.
    const bool riseGiven = rules.riseOnly || coin(random);
    if (riseGiven) {
        const double riseF = onGrid(rules.lowestRiseF, rules.highestRiseF, 0.1, random);
        d.set("CDT", n(riseF));
        d.set("CGPM", "0");
        words += " rising " + n(riseF) + " °F";
        return;
    }
    // The flow a 10 °F rise takes with air 13 °F above its wet bulb, times
    // 0.5-1.5, to the hundredth.
    d.set("CDT", "10");
    const double tdbF = d.number("CDBE");
    // The wet bulb is 13 °F below the dry bulb, kept at least 1 °F above the lowest wet bulb taken
    // and never above the dry bulb. An 80 °F dry bulb with an air handler's 45 °F fluid gives 67
    // against a floor of 52.01, so 67.
    const double twbF = std::clamp(tdbF - 13, LowestWetBulbTaken(d) + 1, tdbF);
    const Rating reference = rateByEngine(d, "CWBE", twbF);
    // A reference flow of 4 GPM with a factor of 0.73 gives 2.92 GPM. An unrated reference gives
    // 0, which the next line lifts to 0.05 GPM.
    double gpm = reference.rated() ? reference.gpm * onGrid(0.5, 1.5, 0.01, random) : 0;
    gpm = std::max(0.05, std::round(gpm * 100) / 100);
    // An air handler's window takes no flow below its lowest.
    if (!d.fanCoil())
        gpm = std::max(gpm, airhandler::lowestFlowShown(airhandler::Coil::Cooling, d.number("CFM"), UnitSystem::English));
    // CDT goes back to 0, so the design now types its flow, and riseGiven() is false from here on.
    d.set("CDT", "0");
    d.set("CGPM", n(gpm));
    // A fan coil's window takes no flow below the unit's lowest: a quarter
    // more until it does.
    for (int tries = 0; d.fanCoil() && tries < 10; ++tries) {
        const Rating r = rate(d, "CWBE", twbF);
        if (r.rated() || r.error.find("too low") == std::string::npos) break;
        gpm = std::round(gpm * 125) / 100;
        d.set("CGPM", n(gpm));
    }
    words += ", " + n(gpm) + " GPM";
}

Design Rater::drawFanCoil(const DrawRules& rules, std::mt19937_64& random) const {
    // Keeps only units offering static pressure when the rules ask for them. Refrigerant fan coils
    // take every series; other kinds take the ZND series only when low-profile, and every other
    // series otherwise.
    std::vector<const shipped::FanCoilUnit*> units;
    for (const auto& u : units_) {
        const bool lowProfile = u.model->seriesCode() == "ZND";
        if (rules.staticPressureOffered && !u.model->staticPressureOffered) continue;
        if (rules.kind == CoilKind::RefrigerantFanCoil || lowProfile == (rules.kind == CoilKind::LowProfileFanCoil))
            units.push_back(&u);
    }
    const shipped::FanCoilUnit& unit = *pick(units, random);
    // Each draw advances the generator, so reordering, adding or skipping a draw changes every
    // later value for the same seed.
    const auto pipe = coin(random) ? catalog::PipeConfiguration::FourPipe : catalog::PipeConfiguration::TwoPipe;
    const auto arrangements = catalog::CoilArrangements(unit.model->seriesCode(), pipe);
    const std::size_t arrangement = pickIndex(arrangements, random);
    const std::size_t entry = pickIndex(unit.series->pipeEntries, random);
    const bool highStatic = unit.series->highStaticMotor && coin(random);
    const std::string_view speed = catalog::kFanSpeeds[pickIndex(catalog::kFanSpeeds, random)];
    double esp = 0;
    if (unit.model->staticPressureOffered) {
        const auto steps = catalog::StaticPressureSteps(unit.model->seriesCode(), unit.size, highStatic);
        // k runs from 0 to steps.size() inclusive, and 0 means no external static pressure: with
        // three steps, 0 and each step have a one-in-four chance.
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, steps.size())(random);
        esp = k == 0 ? 0 : steps[k - 1];
    }
    const std::string_view filter = catalog::kFilters[pickIndex(catalog::kFilters, random)];
    const double altitudeFt = altitudeOf(rules.site, random);
    const double tdbF = onGrid(kLowestDryBulbF, kHighestDryBulbF, 0.1, random);
    const bool refrigerant = rules.kind == CoilKind::RefrigerantFanCoil;

    Design d;
    d.kind = rules.kind;
    const catalog::CoilArrangement& coil = arrangements[arrangement];
    d.set("SPD", std::string(speed));
    d.set("CRow", n(coil.coolingRows));
    d.set("System1", refrigerant ? "DX" : "CW");
    d.set("Alt", n(altitudeFt));
    d.set("ESP", n(esp));
    d.set("CDBE", n(tdbF));
    d.set("Filter", std::string(filter));
    // A 2-pipe coil heats with its cooling fluid (electric heat on a
    // refrigerant's); a 4-pipe coil's heating row takes hot water. The model
    // number takes the fluid's letter once the fluid is drawn.
    catalog::FanCoilSelection selection;
    selection.modelCaption = unit.model->caption;
    selection.sizeText = unit.sizeText;
    selection.pipe = static_cast<int>(pipe);
    selection.pipeSystem = static_cast<int>(arrangement);
    selection.pipeEntry = static_cast<int>(entry);
    selection.coolingOption = refrigerant ? 1 : 0;
    // A water fan coil starts with fluid index 0, which is replaced once drawFluid has chosen the
    // fluid.
    selection.coolingFluid = refrigerant ? -1 : 0;
    const bool twoPipe = pipe == catalog::PipeConfiguration::TwoPipe;
    selection.heatingOption = twoPipe && refrigerant ? 2 : 0;
    selection.heatingFluid = twoPipe ? selection.coolingFluid : 0;
    selection.highStaticMotor = highStatic;
    // The model number is set once before the fluid is drawn, built with the fluid index still 0,
    // so the reference ratings inside drawFluid find a Model column.
    d.set("Model", catalog::FanCoilModelNumber(selection));
    std::string words;
    if (refrigerant) {
        const std::string_view refrigerantName = catalog::kRefrigerants[pickIndex(catalog::kRefrigerants, random)];
        const double suctionF = onGrid(kLowestSuctionF, kHighestSuctionF, 0.1, random);
        const double liquidF = onGrid(kLowestLiquidF, kHighestLiquidF, 0.1, random);
        d.set("REFTYP", std::string(refrigerantName));
        d.set("DXSuct", n(suctionF));
        d.set("CWE", n(liquidF));
        words = std::string(refrigerantName) + " at " + n(suctionF) + " °F suction and " + n(liquidF) + " °F liquid";
    } else {
        drawFluid(rules, d, random, words);
        // Finds the fluid's index as the position of its code in kFluids, so the model number
        // built below carries the fluid that was drawn.
        selection.coolingFluid = static_cast<int>(
            std::ranges::find(catalog::kFluids, d.column("CFluid"), &catalog::FluidChoice::code) -
            catalog::kFluids.begin());
        if (twoPipe) selection.heatingFluid = selection.coolingFluid;
    }
    const std::string model = catalog::FanCoilModelNumber(selection);
    d.set("Model", model);

    // The readable description printed with the worst designs: the model, its choices, the air
    // conditions and the fluid words.
    d.text = model + " (" + quoted(unit.model->caption) + " " + quoted(unit.sizeText) + ", " +
             quoted(catalog::kPipeConfigurations[static_cast<std::size_t>(pipe)]) + " " + quoted(coil.caption) +
             ", entry " + quoted(unit.series->pipeEntries[entry]) + (highStatic ? ", high static" : "") + "), " +
             quoted(speed) + ", " + n(esp) + " in., " + quoted(filter) + ", " + n(altitudeFt) + " ft, " + n(tdbF) +
             " °F dry bulb, " + words;
    return d;
}

// The model number's first five characters find its MA technical-data row, and a row that is
// missing, or lacks CFM1 or CFM2, throws naming the model.
Design Rater::drawAirHandler(const DrawRules& rules, std::mt19937_64& random) const {
    const catalog::AirHandlerType& type = catalog::kAirHandlerTypes[pickIndex(catalog::kAirHandlerTypes, random)];
    const std::string_view size = kAirHandlerSizes[pickIndex(kAirHandlerSizes, random)];
    const catalog::AirHandlerCoilCode& coil =
        catalog::kAirHandlerCoilCodes[pickIndex(catalog::kAirHandlerCoilCodes, random)];
    const std::string_view entry = catalog::kAirHandlerPipeEntries[pickIndex(catalog::kAirHandlerPipeEntries, random)];
    const std::string_view filter = catalog::kAirHandlerFilters[pickIndex(catalog::kAirHandlerFilters, random)];
    const std::string model = catalog::AirHandlerModelNumber(type.series, size, coil.code, entry);

    airhandler::MATechDataRow row;
    if (!airHandlers_.source().findMATechData(model.substr(0, 5), row) || !row[airhandler::mt::CFM1] ||
        !row[airhandler::mt::CFM2])
        throw std::runtime_error("no air-flow range for " + model);
    // Whole CFM between the range ends, rounded inward, so a range of 400.5 to 2000 gives 401 to
    // 2000.
    const double cfm = onGrid(std::ceil(textToNumber(*row[airhandler::mt::CFM1])),
                              std::floor(textToNumber(*row[airhandler::mt::CFM2])), 1, random);
    const double esp = onGrid(0, 1.5, 0.1, random);
    const double altitudeFt = altitudeOf(rules.site, random);
    const double tdbF = onGrid(kLowestDryBulbF, kHighestDryBulbF, 0.1, random);

    Design d;
    d.kind = CoilKind::AirHandler;
    d.set("Model", model);
    d.set("CFM", n(cfm));
    d.set("ESP", n(esp));
    d.set("Filter", std::string(filter));
    d.set("Alt", n(altitudeFt));
    d.set("CRow", n(coil.coolingRows));
    d.set("CDBE", n(tdbF));
    std::string words;
    // The fluid is drawn after CFM and CDBE are set, since the reference rating and the
    // lowest-flow floor read them.
    drawFluid(rules, d, random, words);
    // std::stoi drops the size's leading zero, so "08" prints as 8.
    d.text = model + " (" + quoted(type.caption) + " " + std::to_string(std::stoi(std::string(size))) + ", " +
             quoted(catalog::kAirHandlerPipes[coil.pipes == 2 ? 0 : 1]) + " " +
             quoted(catalog::DescribeCoilModel(coil.code)) + ", " + quoted(entry) + "), " + n(cfm) + " CFM, " +
             n(esp) + " in., " + quoted(filter) + ", " + n(altitudeFt) + " ft, " + n(tdbF) + " °F dry bulb, " + words;
    return d;
}

} // namespace vanto::trials
