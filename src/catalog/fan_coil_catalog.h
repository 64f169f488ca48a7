// The fan-coil selection tables: the series list with its models, unit
// sizes, pipe entries and high-static motor, the pipe configurations, the
// coil arrangements each model offers per pipe configuration (caption, rows
// and the code the model number carries), the fan speeds, the external
// static-pressure steps, the fixed lists of fluids, refrigerants, voltages
// and filters, and the electric heater ratings. The fan-coil window fills its lists from these, and
// the technical-data generator and its checks expand every unit key from
// them, so a list and its data cannot drift apart. Texts are the window's own
// captions. Nothing here knows a unit's performance.
#pragma once

#include "catalog/heater_kw.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vanto::catalog {

// "Pipe Config", in list order.
enum class PipeConfiguration { TwoPipe, FourPipe, ElectricOnly };
inline constexpr std::array<std::string_view, 3> kPipeConfigurations{"2-Pipe", "4-Pipe", "Electric Only"};

// The high-static motor list; a model number with "Yes" ends in "-HI".
inline constexpr std::array<std::string_view, 2> kHighStaticChoices{"Yes", "No"};

// "Air Flow Rate" (fan speed), in list order; the first letter is the
// speed the rating reads.
inline constexpr std::array<std::string_view, 3> kFanSpeeds{"High", "Medium", "Low"};

// An entry of the model list. Its caption is the three-letter series code, a
// blank and a description; the first two letters name the family (QN, QQ, ZN,
// ZK, ZQ), the second letter the line (N basic, Q high output, K stack).
struct FanCoilModel {
    std::string_view caption;
    // Exposed cabinets offer no static pressure (their list is disabled):
    // they always deliver the catalogue air flow.
    bool staticPressureOffered = true;
    // A size list of the model's own in place of the series' (ZND); empty
    // when the model takes the series' sizes.
    std::span<const std::string_view> ownSizes = {};

    std::string_view seriesCode() const { return caption.substr(0, 3); }
    std::string_view familyPrefix() const { return caption.substr(0, 2); }
};

// An entry of the series list ("Series") with what it loads into the lists
// below it.
struct FanCoilSeries {
    std::string_view caption;
    std::span<const FanCoilModel> models;
    std::span<const std::string_view> sizes;        // list texts, "2" ... "20"
    std::span<const std::string_view> pipeEntries;  // all entries the series knows
    bool highStaticMotor = false;                   // the high-static list is shown
};

// The five series, in list order.
std::span<const FanCoilSeries> FanCoilSeriesList();

// The series and model of a series code such as "QNT"; nullptr when none.
struct FanCoilChoice {
    const FanCoilSeries* series = nullptr;
    const FanCoilModel* model = nullptr;
};
FanCoilChoice FindFanCoilModel(std::string_view seriesCode);

// The unit sizes a model offers: its own list, else its series'.
std::span<const std::string_view> SizesOf(const FanCoilSeries& series, const FanCoilModel& model);

// An entry of the coil-arrangement list ("Pipe System").
struct CoilArrangement {
    std::string_view caption;
    int coolingRows;
    int heatingRows;  // a 2-pipe coil heats with its one coil: the same rows
    char code;        // model-number character 7: the rows digit (2-pipe) or the arrangement letter (4-pipe)
};

// The arrangements a model offers with a pipe configuration, in list order:
// high-output models (second letter Q), ZND and every other model have lists
// of their own; "Electric Only" offers none.
std::span<const CoilArrangement> CoilArrangements(std::string_view seriesCode, PipeConfiguration pipe);

// The external static-pressure steps a model offers after the leading 0, in
// in. of water, by family, unit size and high-static motor; empty for a code
// of no family.
std::span<const double> StaticPressureSteps(std::string_view seriesCode, int unitSize, bool highStaticMotor);

// The cooling and heating fluid lists, in list order, with the code a
// design keeps for each.
struct FluidChoice {
    std::string_view caption;
    std::string_view code;
};
inline constexpr std::array<FluidChoice, 3> kFluids{{
    {"Water", "WTR"},
    {"Ethylene Glycol", "EG"},
    {"Propylene Glycol", "PG"},
}};

// The code of the fluid at a list position; "" for no position (-1).
constexpr std::string_view FluidCodeAt(int position) {
    if (position < 0 || position >= static_cast<int>(kFluids.size())) return {};
    return kFluids[static_cast<std::size_t>(position)].code;
}

// The refrigerant list of DX cooling, in list order.
inline constexpr std::array<std::string_view, 5> kRefrigerants{"R-22", "R-502", "R-134A", "R-404A", "R-410A"};

// "Motor Voltage", in list order; the heater voltages are the same texts.
inline constexpr std::array<std::string_view, 4> kMotorVoltages{"115", "208", "230", "277"};

// "Electric Heat Volt" with a motor voltage (its list position): the
// voltages not below it. Empty for a position outside the list.
std::span<const std::string_view> HeaterVoltages(int motorVoltagePosition);

// "Filter Type", in list order.
inline constexpr std::array<std::string_view, 2> kFilters{"STD", "Washable"};

// The electric heater ratings of a unit, by the line letter of its series
// code (N basic, Q high output, K stack), the heater voltage and the unit
// size as list texts ("6", not "06"); 0 to 0 where the table has no cell.
HeaterKwRange FanCoilHeaterKw(std::string_view seriesCode, std::string_view heaterVolts, std::string_view sizeText);

// The technical-data key of a fan-coil unit: series code and two-digit size
// ("QNT08"), the model number up to its first "-".
std::string FanCoilKey(std::string_view seriesCode, std::string_view sizeText);

} // namespace vanto::catalog
