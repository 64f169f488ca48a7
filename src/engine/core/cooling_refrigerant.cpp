// A refrigerant coil's own steps: its fits chosen once, after the first
// capacity estimate, and the refrigerant flow with its film coefficient,
// which every new capacity or circuit of the iterations re-enters before
// the hand-off to the dry rating or the wet-coil analysis.
#include "common/checked_math.h"
#include "engine/core/cooling_coil_phases.h"

namespace vanto::engine::cooling {

void State::evaluateRefrigerantFlow() {
    const double lbPerHour = checked::div(WorkingCapacity, EnthalpyRise);
    tube.TubeSideCoefficient =
        RefrigerantFilmCoefficient(refrigerant, checked::div(lbPerHour, CoilCircuits), TubeID);
}

double State::refrigerantPressureDrop(double capacityBtuh, double factor) const {
    RefrigerantPressureDropInput pd;
    pd.capacityBtuh = capacityBtuh;
    pd.enthalpyRise = EnthalpyRise;
    pd.circuits = CoilCircuits;
    pd.tubeIdIn = TubeID;
    pd.circuitLengthFt = CircuitLength;
    pd.tempFactor = PDTempFactor;
    pd.factor = factor;
    return RefrigerantPressureDrop(refrigerant, pd).PressureDrop;
}

double State::meanEvaporatingTemp(double pressureDropPsi) const {
    return EvaporatingTempUpdate(refrigerant, feed->suctionF, pressureDropPsi).MeanEvaporatingTemp;
}

Step RefrigerantSetup(State& s) {
    const RefrigerantFeed& feed = *s.feed;
    s.refrigerant = RefrigerantSets(feed.refrigerant, feed.suctionF);
    s.EnthalpyRise = VaporEnthalpy(s.refrigerant, feed.suctionF) - LiquidEnthalpy(s.refrigerant, feed.liquidF);
    s.PDTempFactor = RefrigerantPDTempFactor(feed.liquidF, feed.suctionF);
    s.TubeID = s.g.TubeID;
    s.WorkingLeavingFluidTemp = feed.suctionF;
    return Step::RefrigerantFlow;
}

Step RefrigerantFlow(State& s) {
    s.evaluateRefrigerantFlow();
    return s.DryCoil ? Step::RateDry : Step::WetAnalysis;
}

} // namespace vanto::engine::cooling
