// Random designs of the rating trial, drawn from what the selection lists and
// the shipped data offer, and one rating of such a design with one input
// moved. A draw depends only on the seed, the population and the design's
// number, so a design is the same whichever process of a trial rates it.
// Every design keeps the inputs a user types to rate it again, in the
// window or in a work file. Nothing here judges a rating.
#pragma once

#include "common/entering_air_range.h"
#include "shipped_ratings/shipped_ratings.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vanto::trials {

// The entering dry bulbs the trial draws, °F: from usual cooling air up to
// the hottest the windows take.
inline constexpr double kLowestDryBulbF = 70;
inline constexpr double kHighestDryBulbF = kHighestEnteringAirF;

// What kind of cooling coil a population draws.
enum class CoilKind {
    ChilledFluidFanCoil,  // a fan coil on water or glycol, low-profile (ZND) units left out
    LowProfileFanCoil,    // a ZND fan coil on water or glycol
    RefrigerantFanCoil,   // a fan coil on a refrigerant (DX), any unit
    AirHandler,           // an air handler on water or glycol
};

// Where a population's designs stand: exactly 0 ft (where the rating takes
// sea-level fits), 10-8 000 ft, or either (half of them at 0 ft).
enum class Site { SeaLevel, Above, Either };

// Where a population's designs stand and what they are given.
struct DrawRules {
    CoilKind kind = CoilKind::ChilledFluidFanCoil;
    Site site = Site::Above;
    bool staticPressureOffered = false;  // fan coils whose static-pressure list is open only
    bool glycolOnly = false;       // ethylene or propylene glycol, never water
    bool riseOnly = false;         // the rise given, never the flow
    double lowestRiseF = 5, highestRiseF = 16;
};

// A design as its record's columns (the fan coil's FileData, the air
// handler's MAFieldData), English units, with the words that let a user
// type it.
struct Design {
    CoilKind kind = CoilKind::ChilledFluidFanCoil;
    std::vector<std::pair<std::string, std::string>> columns;
    std::string text;  // model number and every input, the swept one aside

    const std::string& column(const std::string& name) const;
    double number(const std::string& name) const;
    void set(const std::string& name, const std::string& value);
    bool fanCoil() const { return kind != CoilKind::AirHandler; }
    bool riseGiven() const { return number("CDT") != 0; }
};

// The random numbers of one design: the trial's seed, the population and the
// design's number.
std::mt19937_64 DesignRandom(std::uint64_t seed, int population, int index);

// Why a design window would not show a rating, where it would not.
enum class Refusal {
    None,
    Rating,              // the rating itself refuses it
    EnteringAirOutside,  // entering air outside what the windows take (-100 to 150 °F)
    BelowLowestFlow,     // an air handler's fluid flow, given or solved, below the lowest its window takes
};

// The rated results of one design, English units, as the design stores them.
struct Rating {
    std::string error;      // "" when it rated
    double total = 0, sensible = 0;
    double leavingDryBulbF = 0, leavingWetBulbF = 0;
    double cfm = 0, altitudeFt = 0;
    double gpm = 0, riseF = 0;
    double pressureDrop = 0;  // "Ref. Pressure Drop" (psi) on a refrigerant coil, else the fluid's (ft)
    float circuits = 0;       // of a fan coil's cooling coil, as rated
    Refusal refusal = Refusal::None;
    bool rated() const { return error.empty(); }
};

// Rates designs on the shipped data, one connection each for both engines.
class Rater {
public:
    explicit Rater(const std::string& databasePath);

    // The design with column set to value (nothing moved when column is
    // empty), as its design window would show it: entering air outside the
    // windows' range, and an air handler's cooling flow below the lowest its
    // window takes (given, or solved from the rise), are refused as the
    // window refuses them.
    Rating rate(const Design& d, const std::string& column = {}, double value = 0) const;

    // A design of the population's rules; the flow, where it is given, is a
    // share of the flow a 10 °F rise takes at standard air.
    Design draw(const DrawRules& rules, std::mt19937_64& random) const;

    const shipped::ShippedData& fanCoils() const { return fanCoils_; }

private:
    // The rating as the engines give it, none of the windows' limits applied.
    Rating rateByEngine(const Design& d, const std::string& column, double value) const;
    Rating rateOnce(const Design& d, const std::string& column, double value) const;
    Design drawFanCoil(const DrawRules& rules, std::mt19937_64& random) const;
    Design drawAirHandler(const DrawRules& rules, std::mt19937_64& random) const;
    void drawFluid(const DrawRules& rules, Design& d, std::mt19937_64& random, std::string& words) const;

    shipped::ShippedData fanCoils_;
    shipped::ShippedAirHandlerData airHandlers_;
    std::vector<shipped::FanCoilUnit> units_;
};

// The lowest entering wet bulb the window takes for the design's coil at its
// fluid (or suction) temperature, °F.
double LowestWetBulbTaken(const Design& d);

} // namespace vanto::trials
