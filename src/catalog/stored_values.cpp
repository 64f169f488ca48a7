// The values each design window takes, held against a stored design.
#include "catalog/stored_values.h"

#include "catalog/air_handler_catalog.h"
#include "catalog/air_handler_selection.h"
#include "catalog/fan_coil_catalog.h"
#include "catalog/terminal_catalog.h"
#include "common/entering_air_range.h"
#include "common/error.h"
#include "common/fluid_difference.h"
#include "common/given_quantity.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/refrigerant_range.h"
#include "common/steam_range.h"
#include "common/text_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace vanto::catalog {
namespace {

using Refusal = std::optional<StoredValueRefusal>;

std::string_view textAt(const DesignValues& values, std::size_t position) {
    return position < values.size() ? std::string_view(values[position]) : std::string_view();
}

// A number beyond a single's range read whole (numberValue holds it at the
// largest single of its sign): one too large for a double is infinitely
// large, with its sign.
double beyondSingle(std::string_view text, double held) {
    try {
        return strictNumber(text);
    } catch (const Error&) {
        return std::copysign(std::numeric_limits<double>::infinity(), held);
    }
}

// A stored number as the rating reads it; nothing for a text that is no
// number. One beyond a single keeps its size, which the refusals show.
inline std::optional<double> numberIn(std::string_view text) {
    const std::optional<double> value = numberValue(text);
    if (value && std::fabs(*value) >= std::numeric_limits<float>::max()) return beyondSingle(text, *value);
    return value;
}

// A number as a single-precision column holds it: one beyond a single's
// range is infinitely large.
float single(double value) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// "A, B or C".
std::string oneOf(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
        text += items[i];
    }
    return text;
}

template <typename Texts>
std::vector<std::string> texts(const Texts& items) {
    std::vector<std::string> all;
    for (const auto& item : items) all.emplace_back(item);
    return all;
}

// The refusal of a list's stored text that is none of its items: not
// chosen when blank, else not one the list offers; then what to choose.
std::string notOnTheList(std::string_view caption, std::string_view stored, const std::vector<std::string>& items) {
    const std::string choose = ": choose " + oneOf(items);
    if (trimBlanks(stored).empty()) return std::string(caption) + " is not chosen" + choose;
    return std::string(caption) + " \"" + std::string(stored) + "\" is not one the list offers" + choose;
}

// A list's value: one of its items exactly, or the refusal naming the list.
// (Its texts are made only for a refusal: every rating asks.)
template <typename Items>
Refusal listValue(std::size_t position, std::string_view stored, std::string_view caption, const Items& items) {
    if (std::ranges::find(items, stored) != std::ranges::end(items)) return std::nullopt;
    return StoredValueRefusal{position, notOnTheList(caption, stored, texts(items))};
}

// "Quantity": none, or a number of units from 0.
Refusal quantity(std::string_view stored, std::size_t position) {
    if (trimBlanks(stored).empty()) return std::nullopt;
    const std::optional<double> n = numberIn(stored);
    if (!n) return StoredValueRefusal{position, "Quantity has to be a number"};
    if (!(single(*n) >= 0)) return StoredValueRefusal{position, "Quantity has to be at least 0"};
    return std::nullopt;
}

// The captions of a fluid coil's two quantities.
constexpr std::string_view kDifferenceCaption = "Water Temp Diff";
constexpr std::string_view kFlowCaption = "Water Flow Rate";

// The stored texts of a coil's given quantity: its code, flow and difference.
struct GivenTexts {
    std::string_view code;
    std::string_view flow;
    std::string_view difference;
};

// A fluid coil's given quantity: the flow when its given-quantity code says
// so, the difference when it says that; a record the window has just
// written (no code yet) gives the flow when it holds one, as the rating
// reads it. A flow has to be more than 0, a difference at least the
// smallest the coils are rated with.
Refusal givenQuantity(const GivenTexts& texts, std::size_t flow, std::size_t difference,
                      std::string_view differenceCode, std::string_view system, UnitSystem units) {
    const std::string_view code = texts.code;
    const std::optional<double> flowValue = numberIn(texts.flow);
    const bool flowGiven = code == differenceCode ? false
                           : givesFlow(code)      ? true
                                                  : flowValue && *flowValue != 0;
    // The box's caption is made only for a refusal: every rating asks.
    const auto named = [&](std::string_view caption) { return enteringAirCaption(caption, system); };
    if (flowGiven) {
        if (trimBlanks(texts.flow).empty()) return std::nullopt;
        if (!flowValue) return StoredValueRefusal{flow, named(kFlowCaption) + " has to be a number"};
        if (!(single(*flowValue) > 0)) return StoredValueRefusal{flow, named(kFlowCaption) + " has to be greater than 0"};
        return std::nullopt;
    }
    if (trimBlanks(texts.difference).empty()) return std::nullopt;
    const std::optional<double> d = numberIn(texts.difference);
    if (!d) return StoredValueRefusal{difference, named(kDifferenceCaption) + " has to be a number"};
    if (fluidDifferenceRated(single(*d), units)) return std::nullopt;
    return StoredValueRefusal{difference, fluidDifferenceRefusal(named(kDifferenceCaption), single(*d), units)};
}

Refusal givenQuantity(const DesignValues& design, std::size_t given, std::size_t flow, std::size_t difference,
                      std::string_view differenceCode, std::string_view system, UnitSystem units) {
    return givenQuantity(GivenTexts{textAt(design, given), textAt(design, flow), textAt(design, difference)}, flow,
                         difference, differenceCode, system, units);
}

// A temperature or pressure a property range holds, or its refusal naming
// the box by its caption and system (made only for a refusal: every rating
// asks).
Refusal propertyValue(const DesignValues& design, std::size_t position, std::string_view caption,
                      std::string_view system, std::string (*refusal)(std::string_view, double, UnitSystem),
                      UnitSystem units) {
    const std::string_view stored = textAt(design, position);
    if (trimBlanks(stored).empty()) return std::nullopt;
    const std::optional<double> value = numberIn(stored);
    if (!value) return StoredValueRefusal{position, enteringAirCaption(caption, system) + " has to be a number"};
    if (refusal(caption, single(*value), units).empty()) return std::nullopt;
    return StoredValueRefusal{position, refusal(enteringAirCaption(caption, system), single(*value), units)};
}

// " in steps of 0.5" for a list of evenly spaced numbers; "" otherwise.
std::string evenSteps(const std::vector<std::string>& items) {
    std::vector<double> numbers;
    for (const std::string& item : items) {
        const std::optional<double> n = numberIn(item);
        if (!n) return {};
        numbers.push_back(*n);
    }
    if (numbers.size() < 2) return {};
    const double step = numbers[1] - numbers[0];
    for (std::size_t i = 2; i < numbers.size(); ++i)
        if (std::fabs(numbers[i] - numbers[i - 1] - step) > 1e-6) return {};
    return " in steps of " + formatNumber(step);
}

// A heater rating of a list: the stored kW equal to one of its items.
Refusal heaterRating(std::size_t position, std::string_view stored, const std::vector<std::string>& items) {
    const std::optional<double> kw = numberIn(stored);
    const bool offered = kw && std::ranges::any_of(items, [&](const std::string& item) {
                             const std::optional<double> step = numberIn(item);
                             return step && single(*step) == single(*kw);
                         });
    if (offered) return std::nullopt;
    std::string choose;
    if (items.empty()) choose = "this unit offers none";
    else if (items.size() <= 6) choose = "choose " + oneOf(items);
    else choose = "choose one from " + items.front() + " to " + items.back() + evenSteps(items);
    const std::string shown(trimBlanks(stored));
    if (shown.empty()) return StoredValueRefusal{position, "Electric Heat kW is not chosen: " + choose};
    return StoredValueRefusal{position, "Electric Heat kW of " + shown + " is not one this unit offers: " + choose};
}

// A heater rating of a table's range: one of its steps (HeaterKwSteps),
// found without making the list's texts, which only a refusal shows (every
// rating asks). The tables' ends are whole and half kW, so every step and
// its text read back are exact: a kW on the grid of halves between them is
// one of the list's (anything else is looked for in the list itself).
Refusal heaterRating(std::size_t position, std::string_view stored, const HeaterKwRange& range) {
    if (const std::optional<double> kw = numberIn(stored)) {
        const float wanted = single(*kw);
        const auto lowest = static_cast<float>(range.lowest);
        const float halves = (wanted - lowest) / 0.5f;
        if (wanted >= lowest && wanted <= static_cast<float>(range.highest) && halves == std::floor(halves))
            return std::nullopt;
    }
    return heaterRating(position, stored, HeaterKwSteps(range));
}

// The rows of a coil arrangement against the rows stored with it.
// The arrangement's caption is asked of describe only for a refusal.
template <typename Describe>
Refusal arrangementRows(std::size_t coolingPosition, std::string_view coolingRows, int coolingTaken,
                        std::optional<std::size_t> heatingPosition, std::string_view heatingRows,
                        int heatingTaken, std::string_view model, const Describe& describe) {
    const auto refuse = [&](std::size_t position, std::string_view stored, std::string_view which) {
        const std::string shown = trimBlanks(stored).empty() ? std::string("no") : std::string(trimBlanks(stored));
        const bool one = shown == "1";
        return StoredValueRefusal{position, "Pipe System with " + shown + " " + std::string(which) +
                                                (one ? " row" : " rows") +
                                                " is not one the list offers: " + std::string(model) + " is \"" +
                                                std::string(describe()) + "\"; choose a Pipe System from the list"};
    };
    const std::optional<double> cooling = numberIn(coolingRows);
    if (!cooling || single(*cooling) != static_cast<float>(coolingTaken))
        return refuse(coolingPosition, coolingRows, "cooling");
    if (heatingPosition) {
        const std::optional<double> heating = numberIn(heatingRows);
        if (!heating || single(*heating) != static_cast<float>(heatingTaken))
            return refuse(*heatingPosition, heatingRows, "heating");
    }
    return std::nullopt;
}

Refusal pipeSystemNotOffered(std::size_t position, std::string_view model) {
    return StoredValueRefusal{position, "Pipe System of " + std::string(model) + " is not one the list offers: choose a Pipe "
                                        "System from the list"};
}

// ---- fan coil ---------------------------------------------------------------------

// A fluid code: one of kFluids', named by its list's captions.
Refusal fluidCode(std::size_t position, std::string_view stored, std::string_view caption) {
    std::string refused = FluidCodeRefusal(caption, stored);
    if (refused.empty()) return std::nullopt;
    return StoredValueRefusal{position, std::move(refused)};
}

// The unit size of a fan-coil model number: its two digits after the series
// (two digits read in place: every rating asks).
int fanCoilSize(std::string_view model) {
    const std::string_view digits = model.size() >= 5 ? model.substr(3, 2) : std::string_view();
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.size() == 2 && digit(digits[0]) && digit(digits[1])) return (digits[0] - '0') * 10 + (digits[1] - '0');
    const std::optional<double> size = numberValue(digits);
    return size ? static_cast<int>(*size) : 0;
}

Refusal fanCoilArrangement(const DesignValues& design) {
    const std::string_view model = textAt(design, fd::Model);
    const std::string_view heating = textAt(design, fd::System2);
    const char code = model.size() > 6 ? model[6] : '\0';
    const bool twoPipe = code >= '0' && code <= '9';
    const auto arrangements =
        CoilArrangements(model.substr(0, 3), twoPipe ? PipeConfiguration::TwoPipe : PipeConfiguration::FourPipe);
    const auto a = std::ranges::find(arrangements, code, &CoilArrangement::code);
    if (a == arrangements.end()) return pipeSystemNotOffered(fd::CRow, model);
    // The heating rows of a 4-pipe coil that heats with water or steam (a
    // 2-pipe coil heats with its cooling rows); a design stored without
    // them (steam designs once were) has its arrangement's.
    const bool heatingCoil = heating == "HW" || heating == "STM";
    const std::string_view heatingRows = textAt(design, fd::HRow);
    const bool heatingHeld = !twoPipe && heatingCoil && !trimBlanks(heatingRows).empty();
    return arrangementRows(fd::CRow, textAt(design, fd::CRow), a->coolingRows,
                           heatingHeld ? std::optional<std::size_t>(fd::HRow) : std::nullopt, heatingRows,
                           a->heatingRows, model, [&] { return a->caption; });
}

Refusal fanCoilHeater(const DesignValues& design, int size) {
    const std::string_view model = textAt(design, fd::Model);
    const std::string_view volts = textAt(design, fd::EVolt);
    const auto motor = std::ranges::find(kMotorVoltages, textAt(design, fd::MVolt));
    const auto offered = HeaterVoltages(static_cast<int>(motor - kMotorVoltages.begin()));
    const std::span<const std::string_view> voltages =
        offered.empty() ? std::span<const std::string_view>(kMotorVoltages) : offered;
    if (Refusal r = listValue(fd::EVolt, volts, "Electric Heat Volt", voltages)) return r;
    return heaterRating(fd::EKW, textAt(design, fd::EKW),
                        FanCoilHeaterKw(model.substr(0, 3), volts, std::to_string(size)));
}

} // namespace

std::string FluidCodeRefusal(std::string_view caption, std::string_view code) {
    if (std::ranges::find(kFluids, code, &FluidChoice::code) != kFluids.end()) return {};
    std::vector<std::string> captions;
    for (const FluidChoice& f : kFluids) captions.emplace_back(f.caption);
    return notOnTheList(caption, code, captions);
}

std::vector<std::string> FanCoilStaticPressureList(std::string_view seriesCode, int unitSize, bool highStaticMotor,
                                                   UnitSystem units) {
    const float factor = units == UnitSystem::Metric ? static_cast<float>(metric::kPaPerInWaterESP) : 1.0f;
    std::vector<std::string> steps{"0"};
    for (double step : StaticPressureSteps(seriesCode, unitSize, highStaticMotor))
        steps.push_back(formatPattern(step * factor, "##.00"));
    return steps;
}

std::string FanCoilStaticPressureRefusal(std::string_view seriesCode, int unitSize, bool highStaticMotor,
                                         double pressure, UnitSystem units) {
    // 0 is every list's first item; a pressure below the last item, less
    // the most its two decimals round it by, is within (the fast way: every
    // rating asks).
    const auto offered = StaticPressureSteps(seriesCode, unitSize, highStaticMotor);
    const float factor = units == UnitSystem::Metric ? static_cast<float>(metric::kPaPerInWaterESP) : 1.0f;
    constexpr double kShownRounding = 0.006;
    if (pressure == 0 || (!offered.empty() && pressure > 0 && pressure <= offered.back() * factor - kShownRounding))
        return {};
    const FanCoilChoice choice = FindFanCoilModel(seriesCode);
    if (choice.model && !choice.model->staticPressureOffered) return {};
    // The list's last item as it shows it.
    const std::string lastItem = offered.empty() ? std::string("0") : formatPattern(offered.back() * factor, "##.00");
    if (pressure >= 0 && pressure <= strictNumber(lastItem)) return {};
    const std::string unit = units == UnitSystem::Metric ? " Pa" : " in. of water";
    const std::string shown = std::isfinite(pressure) ? formatPattern(pressure, "0.00")
                                                      : std::string(pressure < 0 ? "minus " : "") + "infinity";
    return "Ext Static Pres. of " + shown + unit + " is not one the list offers: choose one from 0 to " + lastItem +
           unit;
}

std::optional<StoredValueRefusal> FanCoilStoredValueRefusal(const DesignValues& design, UnitSystem units,
                                                            bool standardConditions) {
    const std::string_view model = textAt(design, fd::Model);
    const std::string_view cooling = textAt(design, fd::System1);
    const std::string_view heating = textAt(design, fd::System2);

    const int size = fanCoilSize(model);

    // The Model tab: quantity, coil arrangement, filter, fluids, electric heat.
    if (Refusal r = quantity(textAt(design, fd::QTY), fd::QTY)) return r;
    if (!cooling.empty()) {
        if (Refusal r = fanCoilArrangement(design)) return r;
    }
    if (Refusal r = listValue(fd::Filter, textAt(design, fd::Filter), "Filter Type", kFilters)) return r;
    if (cooling == "CW") {
        if (Refusal r = fluidCode(fd::CFluid, textAt(design, fd::CFluid), "Fluid for Cooling System")) return r;
    }
    if (heating == "HW") {
        if (Refusal r = fluidCode(fd::HFluid, textAt(design, fd::HFluid), "Fluid for Heating System")) return r;
    }
    if (heating == "ELE") {
        if (Refusal r = fanCoilHeater(design, size)) return r;
    }

    // The Performance tab: speed, static pressure, then each coil's conditions.
    if (!standardConditions) {
        if (Refusal r = listValue(fd::SPD, textAt(design, fd::SPD), "Air Flow Rate", kFanSpeeds)) return r;
    }
    {
        const std::string_view stored = textAt(design, fd::ESP);
        const std::optional<double> pressure = trimBlanks(stored).empty() ? 0.0 : numberIn(stored);
        if (!pressure) return StoredValueRefusal{fd::ESP, "Ext Static Pres. has to be a number"};
        const bool highStatic = model.find("-HI") != std::string::npos;
        if (std::string refused =
                FanCoilStaticPressureRefusal(model.substr(0, 3), size, highStatic, *pressure, units);
            !refused.empty())
            return StoredValueRefusal{fd::ESP, refused};
    }
    if (standardConditions) return std::nullopt;
    if (cooling == "CW") {
        if (Refusal r = givenQuantity(design, fd::C_G_D, fd::CGPM, fd::CDT, "CDT", "Cooling", units)) return r;
    } else if (cooling == "DX") {
        // The liquid's box stands above the suction's.
        if (Refusal r = propertyValue(design, fd::CWE, kLiquidCaption, "Cooling", liquidTemperatureRefusal, units))
            return r;
        if (Refusal r = propertyValue(design, fd::DXSuct, kSuctionCaption, "Cooling", suctionTemperatureRefusal, units))
            return r;
    }
    if (heating == "HW") {
        if (Refusal r = givenQuantity(design, fd::H_G_D, fd::HGPM, fd::HDT, "HDT", "Heating", units)) return r;
    } else if (heating == "STM") {
        if (Refusal r = propertyValue(design, fd::SSMTP, kSteamPressureCaption, "Heating", steamPressureRefusal, units))
            return r;
    }
    return std::nullopt;
}

// ---- terminal -----------------------------------------------------------------------

std::optional<StoredValueRefusal> TerminalStoredValueRefusal(const DesignValues& design, UnitSystem units,
                                                             bool standardConditions,
                                                             const std::optional<AirFlowLimits>& airFlow) {
    const std::string_view model = textAt(design, fd::Model);
    const std::string_view code = model.substr(0, 3);
    const TerminalModel* unit = FindTerminalModel(code);
    const bool water = textAt(design, fd::System2) == "HW";

    if (Refusal r = quantity(textAt(design, fd::QTY), fd::QTY)) return r;
    // The rows of a hot-water coil: those its model string names ("-2Row"),
    // one of the model's list.
    if (water && unit) {
        const std::size_t dash = model.find('-');
        const std::string_view named = dash == std::string_view::npos ? std::string_view() : model.substr(dash + 1, 1);
        const std::string_view stored = textAt(design, fd::HRow);
        const std::optional<double> held = numberIn(stored);
        const std::optional<double> namedRows = numberIn(named);
        const bool taken = held && namedRows && single(*held) == single(*namedRows) &&
                           std::ranges::find(unit->rows, named) != unit->rows.end();
        if (!taken) {
            const std::string choose = ": choose " + oneOf(texts(unit->rows));
            if (trimBlanks(stored).empty()) return StoredValueRefusal{fd::HRow, "Rows is not chosen" + choose};
            return StoredValueRefusal{fd::HRow, "Rows of " + std::string(trimBlanks(stored)) +
                                                    " is not one the list offers for " + std::string(model) + choose};
        }
    }
    {
        const std::string_view stored = textAt(design, fd::CFM);
        const std::optional<double> cfm = numberIn(stored);
        if (!trimBlanks(stored).empty() && !cfm) return StoredValueRefusal{fd::CFM, "CFM has to be a number"};
        if (cfm && airFlow && !(single(*cfm) >= static_cast<float>(airFlow->lowest) &&
                                single(*cfm) <= static_cast<float>(airFlow->highest)))
            return StoredValueRefusal{fd::CFM, "CFM has to be within specfied range"};
    }
    if (!water) {
        const std::string_view volts = textAt(design, fd::EVolt);
        if (Refusal r = listValue(fd::EVolt, volts, "Electric Heat Volt", kTerminalHeaterVoltages)) return r;
        const int voltage = static_cast<int>(std::ranges::find(kTerminalHeaterVoltages, volts) -
                                             kTerminalHeaterVoltages.begin());
        const std::string size = model.size() >= 8 && model.substr(3, 5) == "24X16" ? std::string("24X16")
                                 : model.size() >= 5 ? std::to_string(fanCoilSize(model))
                                                     : std::string();
        return heaterRating(fd::EKW, textAt(design, fd::EKW), TerminalHeaterKw(code, voltage, size));
    }
    if (standardConditions) return std::nullopt;
    return givenQuantity(design, fd::H_G_D, fd::HGPM, fd::HDT, "HDT", "", units);
}

// ---- air handler ----------------------------------------------------------------------

std::string AirHandlerAirFlowRefusal(double airFlow, const std::optional<double>& lowestCfm,
                                     const std::optional<double>& highestCfm, UnitSystem units) {
    // A bound holds for an entry the range caption shows within it: the
    // factor is held in single precision, so an entry of exactly CFM2 x
    // 0.4719 L/s reads a hair above CFM2.
    constexpr double kBoundTolerance = 1e-6;
    const double factor = units == UnitSystem::Metric ? double(static_cast<float>(metric::kLpsPerCfm)) : 1.0;
    const double cfm = airFlow / factor;
    if (!std::isfinite(cfm) || (lowestCfm && cfm < *lowestCfm * (1 - kBoundTolerance)) ||
        (highestCfm && cfm > *highestCfm * (1 + kBoundTolerance)))
        return "Air Flow rate is beyond expected limits";
    return {};
}

std::string AirHandlerStaticPressureRefusal(double pressure, UnitSystem units) {
    constexpr double kHighestInWater = 1.5;
    const double factor = units == UnitSystem::Metric ? double(static_cast<float>(metric::kPaPerInWaterESP)) : 1.0;
    const double inWater = pressure / factor;
    if (!(inWater >= 0 && inWater <= kHighestInWater)) return "External Static Pressure is beyond expected limits";
    return {};
}

namespace {

// The MAFieldData positions the air handler's rules name, found once (every
// rating asks).
struct AirHandlerPositions {
    std::size_t QTY, CRow, HRow, Filter, CFluid, HFluid, EVolt, EKW, CFM, ESP, C_G_D, CGPM, CDT, H_G_D, HGPM, HDT;
};

const AirHandlerPositions& airHandlerPositions() {
    static const AirHandlerPositions p = [] {
        const auto at = [](std::string_view name) { return columnPosition(ProjectTable::MAFieldData, name).value(); };
        return AirHandlerPositions{at("QTY"),    at("CRow"), at("HRow"),  at("Filter"), at("CFluid"), at("HFluid"),
                                   at("EVolt"),  at("EKW"),  at("CFM"),   at("ESP"),    at("C_G_D"),  at("CGPM"),
                                   at("CDT"),    at("H_G_D"), at("HGPM"), at("HDT")};
    }();
    return p;
}

} // namespace

std::optional<StoredValueRefusal> AirHandlerStoredValueRefusal(const DesignValues& row, UnitSystem units,
                                                               AirHandlerConditions read,
                                                               const AirHandlerOffer& offer) {
    const ColumnText text = [&](std::string_view name) {
        const std::optional<std::size_t> position = columnPosition(ProjectTable::MAFieldData, name);
        return position ? std::string(textAt(row, *position)) : std::string();
    };
    return AirHandlerStoredValueRefusal(text, units, read, offer);
}

std::optional<StoredValueRefusal> AirHandlerStoredValueRefusal(const ColumnText& text, UnitSystem units,
                                                               AirHandlerConditions read,
                                                               const AirHandlerOffer& offer) {
    const AirHandlerPositions& at = airHandlerPositions();
    const std::string model = text("Model");
    const std::string heatingFluid = text("HFluid");
    const bool heats = !trimBlanks(heatingFluid).empty();

    if (Refusal r = quantity(text("QTY"), at.QTY)) return r;
    // The coil arrangement of the model number and its rows.
    {
        const std::string code = model.size() >= 10 ? model.substr(5, 5) : std::string();
        const auto a = std::ranges::find(kAirHandlerCoilCodes, std::string_view(code), &AirHandlerCoilCode::code);
        if (a == kAirHandlerCoilCodes.end()) return pipeSystemNotOffered(at.CRow, model);
        if (Refusal r = arrangementRows(at.CRow, text("CRow"), a->coolingRows,
                                        heats ? std::optional<std::size_t>(at.HRow) : std::nullopt, text("HRow"),
                                        a->heatingRows == 0 ? a->coolingRows : a->heatingRows, model,
                                        [&] { return DescribeCoilModel(code); }))
            return r;
    }
    if (Refusal r = listValue(at.Filter, text("Filter"), "Filter Type", kAirHandlerFilters)) return r;
    if (Refusal r = fluidCode(at.CFluid, text("CFluid"), "Cooling Fluid")) return r;
    if (heats) {
        if (Refusal r = fluidCode(at.HFluid, heatingFluid, "Heating Fluid")) return r;
    }
    if (const std::string volts = text("EVolt"); !trimBlanks(volts).empty()) {
        if (Refusal r = listValue(at.EVolt, volts, "Electric Heat Volt", kAirHandlerVoltages)) return r;
        if (offer.heaterKw) {
            if (Refusal r = heaterRating(at.EKW, text("EKW"), *offer.heaterKw)) return r;
        }
    }
    if (const std::string stored = text("CFM"); !trimBlanks(stored).empty()) {
        const std::optional<double> cfm = numberIn(stored);
        if (!cfm) return StoredValueRefusal{at.CFM, "Air Flow Rate has to be a number"};
        if (std::string refused = AirHandlerAirFlowRefusal(*cfm, offer.lowestCfm, offer.highestCfm, units);
            !refused.empty())
            return StoredValueRefusal{at.CFM, refused};
    }
    if (const std::string stored = text("ESP"); !trimBlanks(stored).empty()) {
        const std::optional<double> pressure = numberIn(stored);
        if (!pressure) return StoredValueRefusal{at.ESP, "Ext Static Pres. has to be a number"};
        if (std::string refused = AirHandlerStaticPressureRefusal(*pressure, units); !refused.empty())
            return StoredValueRefusal{at.ESP, refused};
    }
    if (read.cooling) {
        const std::string code = text("C_G_D"), flow = text("CGPM"), difference = text("CDT");
        if (Refusal r = givenQuantity(GivenTexts{code, flow, difference}, at.CGPM, at.CDT, "CDT", "Cooling", units))
            return r;
    }
    if (heats && read.heating) {
        const std::string code = text("H_G_D"), flow = text("HGPM"), difference = text("HDT");
        if (Refusal r = givenQuantity(GivenTexts{code, flow, difference}, at.HGPM, at.HDT, "HDT", "Heating", units))
            return r;
    }
    return std::nullopt;
}

} // namespace vanto::catalog
