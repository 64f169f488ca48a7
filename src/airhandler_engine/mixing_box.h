// The mixing box: outside air and return air blended into the coils'
// entering air. Summer: the dry bulb by the air flows, the wet bulb through
// the sea-level enthalpy fits, then corrected for the site's pressure;
// winter: the dry bulb by the air flows. English units (°F, ft, Btu/lb).
// It does not decide whether a design has a mixing box.
#pragma once

namespace vanto::airhandler {

inline constexpr const char* kShareOutOfRange = "Outside Air share must lie between 0 and 100 %";

struct MixingInputs {
    double cfm = 0;                  // supply air flow (only shares of it matter)
    double cfmrPct = 0;              // summer outside air, % of the supply
    double hcfmrPct = 0;             // winter outside air, %
    double odbeF = 0, owbeF = 0;     // summer outside air
    double rdbeF = 0, rwbeF = 0;     // summer return air
    double hodbeF = 0, hrdbeF = 0;   // winter outside and return dry bulb
    double altFt = 0;                // 0: sea level, no correction
};

struct MixedAir {
    double cdbeF = 0;                // summer mixed dry bulb
    double cwbeF = 0;                // summer mixed wet bulb, at site pressure
    float hdbeF = 0;                 // winter mixed dry bulb, single precision
    double mixedEnthalpy = 0;        // summer mixed air, Btu/lb, sea-level fits
};

// Enthalpies of the wet bulbs by SaturatedAirEnthalpy, mixed by the air
// flows, back to a wet bulb by SaturatedAirTemperature. Away from
// sea level a point of dry bulb = that wet bulb and wet bulb 1 °F lower is
// moved down 0.15 °F or up 0.1 °F at a time until its enthalpy at the site
// pressure lies within 5 % of the mixed enthalpy; its wet bulb is the
// result. That walk stops after 1000 moves with kNotConvergedMessage
// (a mixed enthalpy of 0 or below never meets the band). A zero air flow
// divides by zero. A share outside 0-100 % (a negative return or outside
// air flow) ends it with kShareOutOfRange, a summer wet bulb above its dry
// bulb with engine::kWetBulbAboveDryBulbMessage; both kAppError, source
// "MixingBox".
MixedAir MixingBox(const MixingInputs& in);

} // namespace vanto::airhandler
