// Inside the cooling-coil rating: the working values its phases share, the
// steps of its state machine and the phases themselves, each of which does
// its work on the state and names the step that follows. The machine
// (cooling_coil.cpp) runs the steps until the rating is done; the iterations
// re-enter the fluid set-up at its tube steps, never by calling back.
#pragma once

#include "engine/core/cooling_coil.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/refrigerant.h"
#include "engine/core/tube_side.h"

#include <optional>

namespace vanto::engine::cooling {

enum class Step {
    EnteringAir,         // state of the entering air, early dry tests
    FirstEstimate,       // first capacity estimate and its leaving wet-bulb check
    RefrigerantSetup,    // a refrigerant coil's fits and enthalpies (once)
    RefrigerantFlow,     // refrigerant flow and film, hand-off (after every new capacity or circuit)
    FluidSetup,          // properties, glycol derate, flow or rise, leaving-fluid check (once)
    TubeSetup,           // whole tubes, flow area, leaving fluid (after a secant step with the flow given)
    TubeSide,            // tube velocity and film, dew-point test, hand-off (after every other new capacity)
    WetAnalysis,         // one pass: dry and wet parts and the surface they need
    SurfaceConvergence,  // the capacity's correction from the surfaces
    LeavingAir,          // the converged wet coil's results
    RateDry,             // the dry coil by effectiveness and NTU
    DryLeaving,          // the dry coil's leaving wet bulb; its total capacity is its sensible one
    Done,
};

// Counts the repetitions of one loop; the one past kCoolingPassLimit ends
// the rating with kNotConvergedMessage.
class LoopBound {
public:
    void next();

private:
    int count_ = 0;
};

// A refrigerant pressure drop that the coil reports, or checks against its
// limit, is this share of the drop its capacity gives.
inline constexpr double kReportedRefrigerantPDFactor = 0.9;

// The working values of one rating, English units.
struct State {
    State(const CoolingCoilInput& input, const CoilRatingRules& ratingRules, const RefrigerantFeed* refrigerantFeed);

    const CoolingCoilInput& in;
    const CoilRatingRules& rules;
    const RefrigerantFeed* const feed;  // a refrigerant coil's; none for chilled fluid
    const CoilGeometryValues& g;
    const bool seaLevel;              // altitude exactly 0
    const bool dtGiven;               // the rise is given and the flow solved
    bool seedFromAir = false;         // seeded from the air's heat, not from the estimate

    // Coil.
    float CoilHeight;                 // cut to whole tubes by the tube set-up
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
    bool DryCoil = false;
    double WorkingCapacity = 0;       // the capacity being iterated, Btu/h
    double LeavingEnthalpy = 0;       // of WorkingCapacity

    // Fluid: a refrigerant coil's refrigerant temperature enters as the
    // fluid's and may move to its mean evaporating temperature.
    double EnteringFluidTemp;
    double CoolingFlow, CoolingDT;
    double MeanFluidTemp = 0;
    double WorkingLeavingFluidTemp = 0;
    FluidProperties fluid;
    TubeSideValues tube;              // a refrigerant coil's film coefficient too
    double FluidVelocity = 0;

    // Refrigerant.
    RefrigerantSet refrigerant;
    double EnthalpyRise = 0;          // vapour less liquid, Btu/lb
    double PDTempFactor = 0;          // of the refrigerant pressure drop

    // Wet-coil analysis and surface convergence.
    int wetPasses = 0;
    double InsideResistance = 0, AirSideResistance = 0;
    double WetPotentialRatio = 0;
    double BoundaryEnthalpy = 0;
    double EnteringSurfaceTemp = 0, LeavingSurfaceTemp = 0;
    double RequiredSurface = 0;
    double PreviousCapacity = 0, PreviousRequiredSurface = 0;
    int SurfaceIteration = 0;         // 0: the proportional branch next
    int DryRetryCount = 0;
    int RatingPass = 0;               // passes of the dry rating

    // Results.
    double TotalCapacity = 0, SensibleCapacity = 0;
    double LeavingAirEnthalpy = 0;
    std::optional<double> LeavingWetBulb;
    double LeavingDryBulb = 0;
    double LeavingFluidTemp = 0;
    double CoolingFluidPD = 0;
    double CoolingAirPD = 0;

    // Heat the fluid carries per GPM and °F at the current properties, Btu/h.
    double heatPerGpmF() const;
    // The flow balance: the quantity not given from a capacity.
    void solveFlowOrRise(double capacityBtuh);
    // Fluid properties at MeanFluidTemp (none for an unknown fluid code).
    void evaluateProperties();
    // Tube side at the current flow, mean temperature and properties.
    void evaluateTubeSide();
    // Air enthalpy after the coil took capacityBtuh.
    double leavingEnthalpyOf(double capacityBtuh) const;
    // One more wet-coil analysis pass; the one past the limit ends the rating.
    void countWetPass();
    // The entering air's dew point at or below the entering fluid: the tube
    // side will find the coil dry.
    bool dryByDewPoint() const { return DewPoint <= in.ewtF; }

    // Refrigerant flow from WorkingCapacity and the film coefficient it
    // gives in the current circuits.
    void evaluateRefrigerantFlow();
    // Refrigerant pressure drop of a capacity along CircuitLength, psi.
    double refrigerantPressureDrop(double capacityBtuh, double factor) const;
    // Mean evaporating temperature with a refrigerant pressure drop.
    double meanEvaporatingTemp(double pressureDropPsi) const;
};

// Raised by a step that finds the coil cannot be rated from its first
// estimate: the rating starts again seeded from the air.
struct ReseedFromAir {};

Step EnteringAirState(State& s);
Step FirstCapacityEstimate(State& s);
Step RefrigerantSetup(State& s);
Step RefrigerantFlow(State& s);
Step ChilledFluidSetup(State& s);
Step TubeSetup(State& s);
Step TubeSide(State& s);
Step WetCoilAnalysis(State& s);
Step SurfaceConvergence(State& s);
Step LeavingAirConditions(State& s);
Step RateDryCoil(State& s);
Step DryLeavingState(State& s);

} // namespace vanto::engine::cooling
