// The mixing box: outside air and return air blended into the coils'
// entering air. Summer: the dry bulb by the air flows, the wet bulb by the
// enthalpies at the site's pressure; winter: the dry bulb by the air flows.
// English units (°F, ft, Btu/lb). It does not decide whether a design has a
// mixing box.
#pragma once

namespace vanto::airhandler {

inline constexpr const char* kShareOutOfRange = "Outside Air share must lie between 0 and 100 %";
inline constexpr const char* kMixedAirFogs =
    "Mixed Air fogs: the outside air and the return air mixed hold more water than air at the mixed dry bulb "
    "can hold (the mixed wet bulb lies above the mixed dry bulb). Change the outside-air share or the air "
    "temperatures of the mixing box";

struct MixingInputs {
    double cfm = 0;                  // supply air flow (only shares of it matter)
    double cfmrPct = 0;              // summer outside air, % of the supply
    double hcfmrPct = 0;             // winter outside air, %
    double odbeF = 0, owbeF = 0;     // summer outside air
    double rdbeF = 0, rwbeF = 0;     // summer return air
    double hodbeF = 0, hrdbeF = 0;   // winter outside and return dry bulb
    double altFt = 0;                // the site's altitude; 0 sea level
};

struct MixedAir {
    double cdbeF = 0;                // summer mixed dry bulb
    double cwbeF = 0;                // summer mixed wet bulb, at site pressure
    float hdbeF = 0;                 // winter mixed dry bulb, single precision
    double mixedEnthalpy = 0;        // summer mixed air, Btu/lb, at the site's pressure

    // Two airs that each may be can mix into one that cannot: its water
    // more than air at the mixed dry bulb holds, the rest a fog (a cold
    // outside air mixed with a humid return air). No coil is rated on it.
    bool fogs() const { return cwbeF > cdbeF; }
};

// The airs mixed as MixingBox mixes them, its refusals of a share and of an
// air included, but a mixed air that fogs given back as it is: what a window
// names before it asks for a rating.
MixedAir MixedAirOf(const MixingInputs& in);

// The enthalpy of saturated air at each wet bulb under the site's pressure
// (sea level at altitude 0), mixed by the air flows, back to the wet bulb of
// that enthalpy at the same pressure, to 1e-6 °F: all return air (or all
// outside air) enters the coil as it is, and the mixed air moves smoothly
// with the altitude and the shares. A zero air flow divides by zero. A share
// outside 0-100 % (a negative return or outside air flow) ends it with
// kShareOutOfRange, a summer wet bulb above its dry bulb with
// engine::kWetBulbAboveDryBulbMessage, a summer mix that fogs with
// kMixedAirFogs; all kAppError, source "MixingBox".
MixedAir MixingBox(const MixingInputs& in);

} // namespace vanto::airhandler
