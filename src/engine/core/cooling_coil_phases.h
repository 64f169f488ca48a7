// Inside the cooling-coil rating: the working values its steps share and the
// steps themselves. The rating (cooling_coil.cpp) states the entering air,
// sets the coil up, matches the surface the wet-coil analysis requires to the
// surface the coil has by a bracketed root search on the capacity, and then
// rates the leaving air of the matched wet coil, or the dry coil, or both
// where the coil only begins to condense. Every step is a function of the
// inputs and the capacity it is given: no step depends on how a search got
// there.
#pragma once

#include "common/checked_math.h"
#include "engine/core/cooling_coil.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/refrigerant.h"
#include "engine/core/tube_side.h"

#include <optional>

namespace vanto::engine::cooling {

// Counts the repetitions of one loop; the one past kCoolingPassLimit ends
// the rating with kNotConvergedMessage.
class LoopBound {
public:
    void next();

private:
    int count_ = 0;
};

// With the flow given, the fluid's properties are first taken this far above
// the entering fluid: where a capacity's rise and the properties at its mean
// are solved together, and by the dry rating's first pass.
inline constexpr double kFirstMeanAboveEnteringF = 5.0;

// A refrigerant pressure drop that the coil reports, or checks against its
// limit, is this share of the drop its capacity gives.
inline constexpr double kReportedRefrigerantPDFactor = 0.9;

// A partly dry coil whose dry part takes less than this share of the air's
// enthalpy drop is nearly wet throughout: over that band the wet-coil
// analysis moves the wet part's surface where it meets the dry part from
// the air's dew-point enthalpy to the one the wet surface relation gives
// there, reaching it where the dry part vanishes, so that it meets the
// wholly wet coil's analysis.
inline constexpr double kNearlyWetDryShare = 0.2;

// Where a wet-coil analysis puts the surface at the air's dew point (its
// dry part's end; beyond the entering air on a wholly wet coil): the air's
// enthalpy there, the fluid's temperature and the surface relation's ratio.
struct DewPointBoundary {
    double airEnthalpy = 0;
    double fluidF = 0;
    double ratio = 0;
};

// The working values of one rating, English units.
struct State {
    State(const CoolingCoilInput& input, const CoilRatingRules& ratingRules, const RefrigerantFeed* refrigerantFeed);

    const CoolingCoilInput& in;
    const CoilRatingRules& rules;
    const RefrigerantFeed* const feed;  // a refrigerant coil's; none for chilled fluid
    const CoilGeometryValues& g;
    const bool seaLevel;              // altitude exactly 0, air the sea-level fits hold (SeaLevelFitsHold)
    bool dtGiven;                     // the rise is given and the flow solved (a dry rating at a
                                      // wet coil's flow takes that flow as given)

    // Coil.
    float CoilHeight;                 // cut to whole tubes by the set-up
    double FaceArea;
    double TubeID = 0;
    double FlowArea = 0;
    float CoilCircuits;               // a refrigerant coil adds to them
    double CircuitLength = 0;
    double AvailableSurface = 0;

    // Air.
    double EnteringEnthalpy = 0;
    double DewPoint = 0, DewPointEnthalpy = 0;
    double HumidityRatio = 0;         // sea level, from the fits
    double SiteHumidityRatio = 0;     // at the site pressure
    bool DryCoil = false;             // dry by the entering state: no surface can reach the dew point
    double WorkingCapacity = 0;       // the capacity the analysis works on, Btu/h
    double LeavingEnthalpy = 0;       // of WorkingCapacity

    // Fluid: a refrigerant coil's refrigerant temperature enters as the
    // fluid's and may move to its mean evaporating temperature.
    double EnteringFluidTemp;
    double CoolingFlow, CoolingDT;
    double AnalysisDT = 0;            // the rise a given-rise analysis works with
    double MeanFluidTemp = 0;
    double WorkingLeavingFluidTemp = 0;
    FluidProperties fluid;
    std::optional<float> propertiesMeanF;  // the mean temperature the properties were last taken at
    TubeSideValues tube;              // a refrigerant coil's film coefficient too
    double FluidVelocity = 0;

    // Refrigerant.
    RefrigerantSet refrigerant;
    double EnthalpyRise = 0;          // vapour less liquid, Btu/lb
    double PDTempFactor = 0;          // of the refrigerant pressure drop

    // Wet-coil analysis.
    int wetPasses = 0;
    double InsideResistance = 0, AirSideResistance = 0;
    double WetPotentialRatio = 0;
    double WetShare = 0;              // share of the required surface that runs wet
    double DryShare = 0;              // share of the air's enthalpy drop the dry inlet part takes
    DewPointBoundary coldFluidBoundary, warmFluidBoundary;  // of the last analysis by each rule set

    // Results.
    double TotalCapacity = 0, SensibleCapacity = 0;
    double LeavingAirEnthalpy = 0;
    std::optional<double> LeavingWetBulb;
    double LeavingDryBulb = 0;
    double LeavingFluidTemp = 0;
    double CoolingFluidPD = 0;
    double CoolingAirPD = 0;
    bool CapacityLimited = false;     // the leaving air or fluid cut the matched capacity

    // Heat the fluid carries per GPM and °F at the current properties, Btu/h.
    double heatPerGpmF() const;
    // The flow balance: the quantity not given from a capacity, the fluid
    // carrying heatPerGpmF() or fluidHeatPerGpmF (Btu/h per GPM and °F).
    void solveFlowOrRise(double capacityBtuh);
    void solveFlowOrRise(double capacityBtuh, double fluidHeatPerGpmF);
    // Fluid properties at MeanFluidTemp (none for an unknown fluid code).
    void evaluateProperties();
    // Tube side at the current flow, mean temperature and properties.
    void evaluateTubeSide();
    // Air enthalpy after the coil took capacityBtuh.
    double leavingEnthalpyOf(double capacityBtuh) const;
    // One more wet-coil analysis; the one past the limit ends the rating.
    void countWetPass();

    // Refrigerant flow from a capacity and the film coefficient it gives in
    // the current circuits.
    void evaluateRefrigerantFlow(double capacityBtuh);
    // Refrigerant pressure drop of a capacity along CircuitLength, psi.
    double refrigerantPressureDrop(double capacityBtuh, double factor) const;
    // Mean evaporating temperature with a refrigerant pressure drop.
    double meanEvaporatingTemp(double pressureDropPsi) const;
};

inline void State::solveFlowOrRise(double capacityBtuh, double fluidHeatPerGpmF) {
    if (dtGiven)
        CoolingFlow = checked::div(capacityBtuh, fluidHeatPerGpmF * CoolingDT);
    else
        CoolingDT = checked::div(capacityBtuh, CoolingFlow * fluidHeatPerGpmF);
}

inline void State::solveFlowOrRise(double capacityBtuh) { solveFlowOrRise(capacityBtuh, heatPerGpmF()); }

// Whether the sea-level fits give entering air of this dry and wet bulb
// water: at 0 ft they rate such air; very dry air below about 64 °F dry bulb
// that exists all the same (and any below about -5 °F) they give none, and
// it is rated by the moist-air relations at 14.696 psia instead.
bool SeaLevelFitsHold(double tdbF, double twbF);

// The entering air's state and the tests that find the coil dry from it;
// entering air drier than dry air at the site's pressure is refused.
void EnteringAirState(State& s);
// The coil's whole tubes, face, circuit length and surface; the fluid's
// properties where the rise is given; a refrigerant coil's fits.
void CoilSetUp(State& s);
void RefrigerantSetUp(State& s);
// The capacity a search starts from: the input's estimate (a glycol's
// derated), or the air's heat on the way to the fluid where it has none.
double SeedCapacity(const State& s);

// The fluid side at a capacity: the flow or rise, the properties at the mean
// fluid temperature that rise gives, the tube-side film (a refrigerant's
// from its flow), the leaving air's enthalpy.
void AtCapacity(State& s, double capacityBtuh);

// One wet-coil analysis at the state AtCapacity left: the surface the
// capacity requires, or none where the capacity lies beyond the coil (an end
// potential, or the fluid's or air's temperature difference, crossed).
struct WetAnalysis {
    bool feasible = false;
    double requiredSurface = 0;   // ft²
    double wetShare = 0;          // of the required surface; 0: no wet part
    double dryShare = 0;          // of the air's enthalpy drop, taken by the dry inlet part; 1: no wet part
};
WetAnalysis AnalyseWetCoil(State& s);

// How far below the air's own dew-point enthalpy the wet surface relation
// reads the surface where the last analysis puts it at the dew point
// (DewPointBoundary), Btu/lb: the enthalpy the nearly wet band adds to the
// wet part's potential as the dry part vanishes, and that a wholly wet
// coil's analysis holds whole. Negative where the relation reads above it.
double DewPointSurfaceShortfall(const State& s);

// The capacity whose analysis requires the surface the coil has, within a
// relative 1e-7 of the surface; the state is left at it. False where no
// capacity matches (every capacity beyond the coil, or none that needs as
// much surface).
bool MatchSurface(State& s, double seedBtuh);

// The matched wet coil's results: capacity factors and limits, leaving air,
// fluid side, sensible capacity, air pressure drop. The leaving dry bulb
// follows the analysis's split: the dry inlet part cools the air at its
// entering humidity ratio by its share of the enthalpy drop, and the wet
// part moves it from there toward its own apparatus dew point by the bypass
// factor of its own surface (over a fully wet coil, the whole coil's); a
// refrigerant coil's is the whole coil's (its surface shares follow, in
// SensibleBySurfaceShares); the sensible capacity is at most the total.
void LeavingAirConditions(State& s);
// The wet bulb a refrigerant coil's leaving dry bulb stays 0.35 °F above,
// with the coil at a total: its leaving air's, read as a wholly wet coil's
// analysis reads it. That analysis takes the surface where the air enters
// at the wet-surface relation's enthalpy, which lies below the air's own
// dew-point enthalpy by the dew-point shortfall (DewPointSurfaceShortfall);
// a partly dry coil's takes it at the dew point; the nearly wet band moves
// it from the one to the other, and the matched total climbs over the band
// by that shortfall, faster than the entering air's enthalpy. So the
// leaving air's enthalpy is read lower by the share of the shortfall the
// band has not yet moved into the total (all of it on a partly dry coil,
// none on a wholly wet one), and the wet bulb read rises with the air
// across the band. Never more than 0.35 °F below the leaving air's own wet
// bulb, so that the dry bulb never falls below that.
double LeastLeavingWetBulb(const State& s, double totalBtuh);
// The matched wet coil's sensible capacity at its sensible heat ratio and
// another total, and the leaving dry bulb it gives; the total itself, and
// the air pressure drop, are left as they are.
void SensibleAtTotal(State& s, double totalBtuh);
// A refrigerant coil's sensible capacity and leaving dry bulb by the shares
// of its surface: its dry share cools the air as the coil does dry (its
// sensible capacity and leaving dry bulb by effectiveness and NTU, given),
// its wet share as the whole coil wet does (the bypass-factor method over
// the whole coil at the matched total, its apparatus read back by the
// dew-point shortfall the nearly wet band moved into that total, as
// LeavingAirConditions leaves it), never more than dry; the leaving dry
// bulb stays 0.35 °F above leastWetBulbF (the wet bulb LeastLeavingWetBulb
// reads from the leaving air the coil reports, up to 0.35 °F below that
// air's own). Each of the two moves one way as the air gets wetter
// (the dry coil's not at all, the wet coil's toward less sensible heat as
// its apparatus dew point rises), and so does the wet share: so does their
// blend. The air pressure drop is taken at the sensible heat ratio that
// leaves.
// True where the leaving dry bulb is held 0.35 °F above leastWetBulbF.
bool SensibleBySurfaceShares(State& s, double drySensibleBtuh, double dryLeavingDryBulbF, double leastWetBulbF);
// Water condensing on part of a coil never cools its air more than the
// same coil does dry: the matched wet coil's sensible capacity held to at
// most the dry rating's and its leaving dry bulb to at least the dry
// rating's, the air pressure drop taken at the sensible heat ratio that
// leaves.
void HoldSensibleToDry(State& s, double drySensibleBtuh, double dryLeavingDryBulbF);
// The wet coil's leaving air and fluid side at another total than its
// matched one: the leaving enthalpy and wet bulb of that total, the flow or
// rise, leaving fluid and pressure drop it gives with the fluid carrying
// heatPerGpmF (Btu/h per GPM and °F; a refrigerant coil's is not read). The
// leaving dry bulb, sensible capacity and air pressure drop are left as they
// are.
void WetLeavingAtTotal(State& s, double totalBtuh, double heatPerGpmF);
// The wet bulb of the wet coil's leaving air at a total (at the site
// pressure away from sea level).
double LeavingWetBulbAt(const State& s, double totalBtuh);
// More than the dry coil can rate: its sensible capacity with no inside
// resistance and a fluid of unbounded capacity rate (a refrigerant at its
// suction temperature).
double DryCapacityBound(const State& s);
// The share of its heat a dry surface transfers with fluid (or refrigerant)
// entering at enteringFluidF: 1 from 25 °F up, 0.935 at 15 °F and below,
// evenly between. The dry rating and the dry part of the wet-coil analysis
// both take it, so that the two agree where a coil starts to condense.
double ColdFluidDryFactor(double enteringFluidF);
// The dry coil's sensible capacity and leaving dry bulb by effectiveness and
// NTU at its own flow, properties and film: what the coil takes from air dry
// enough never to reach saturation.
void RateDrySensible(State& s);
// Whether the set-up coil s, rated dry with its fluid flowing at gpm,
// surely takes at least sensibleBtuh: one pass at the mean fluid
// temperature (the fluid carrying about fluidHeatPerGpmF) or refrigerant
// flow with which the dry coil would take just that. The dry capacity rises
// with either more slowly than the heat it stands for, so a pass there that
// takes as much places the dry rating's own, and its capacity, higher.
// False where the pass does not show it. The state is left at that pass.
bool DrySensibleAtLeast(State& s, double sensibleBtuh, double gpm, double fluidHeatPerGpmF);
// The share of the dry coil's outside surface that lies below the entering
// air's dew point, after RateDrySensible: 0 where none does, so that no
// water condenses on the coil. Along the coil the air's excess over the
// refrigerant falls as e^(−NTU × depth) (at the dry coil's own film, with
// the refrigerant at its entering temperature, the coldest it runs), and the
// surface stands at a fixed share of that excess, the share of the
// resistances inside the air film; the air's humidity moves only the dew
// point, so the share rises with the entering wet bulb and nothing else
// about the air.
double DryCoilWetShare(const State& s);
// The dry coil: RateDrySensible, then CompleteDryCoil.
void RateDryCoil(State& s);
// The dry coil after RateDrySensible: its air pressure drop, its leaving air
// at the entering humidity ratio (held off saturation), its total (its
// sensible capacity) and its fluid side.
void CompleteDryCoil(State& s);

} // namespace vanto::engine::cooling
