// A refrigerant coil's own steps: its fits chosen once, and the refrigerant
// flow of a capacity with the film coefficient it gives, and the pressure
// drop and evaporating temperature its rules read.
#include "common/checked_math.h"
#include "engine/core/cooling_coil_phases.h"

namespace vanto::engine::cooling {

void State::evaluateRefrigerantFlow(double capacityBtuh) {
    const double lbPerHour = checked::div(capacityBtuh, EnthalpyRise);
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

void RefrigerantSetUp(State& s) {
    const RefrigerantFeed& feed = *s.feed;
    s.refrigerant = RefrigerantSets(feed.refrigerant, feed.suctionF);
    s.EnthalpyRise = VaporEnthalpy(s.refrigerant, feed.suctionF) - LiquidEnthalpy(s.refrigerant, feed.liquidF);
    s.PDTempFactor = RefrigerantPDTempFactor(feed.liquidF, feed.suctionF);
    s.TubeID = s.g.TubeID;
    s.WorkingLeavingFluidTemp = feed.suctionF;
}

} // namespace vanto::engine::cooling
