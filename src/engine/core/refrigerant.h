// The refrigerant side of a direct-expansion (DX) evaporator: the fitted
// properties of each refrigerant the program knows (saturated-vapour and
// liquid enthalpy, saturation pressure and temperature), the refrigerant
// mass flow with its inside film coefficient, the pressure drop along one
// circuit, and the mean evaporating temperature that pressure drop gives.
// °F, psia (psi for a pressure drop), Btu/lb, lb/h, in. and ft. What the
// coil does with these values is the cooling coil's business
// (cooling_coil.h); nothing here iterates.
#pragma once

#include <array>
#include <string_view>

namespace vanto::engine {

// One refrigerant's fits.
struct RefrigerantSet {
    std::array<double, 7> VaporEnthalpyCoef{};  // Btu/lb, sextic in the suction temperature
    std::array<double, 7> LiquidEnthalpyCoef{}; // Btu/lb, sextic in the liquid temperature
    std::array<double, 7> SatPressureCoef{};    // psia, sextic in the temperature
    std::array<double, 5> SatTempCoef{};        // °F: d0 + d1·log10 p + d2·p + d3·p² + d4·p³
    double FilmFactor = 0;                      // of the inside film coefficient
    double PDCoefficient = 0;                   // of the pressure drop per foot of circuit
};

// The set of a refrigerant named exactly "R-22", "R-502", "R-134A" or
// "R-404A" (letter case counts); any other name, the empty one included,
// takes a general set. fit their vapour enthalpy in two
// pieces: up to 20 °F suction and above it.
RefrigerantSet RefrigerantSets(std::string_view refrigerant, double suctionF);

double VaporEnthalpy(const RefrigerantSet& set, double suctionF);
double LiquidEnthalpy(const RefrigerantSet& set, double liquidF);
double SaturationPressure(const RefrigerantSet& set, double tempF);
// A pressure that is not positive has no logarithm (Invalid procedure call).
double SaturationTemperature(const RefrigerantSet& set, double psia);

// Inside film coefficient, Btu/h·ft²·°F: film factor × (lb/h per circuit /
// 100)^0.8 × d^−1.8. A zero flow with a zero diameter, or a negative flow,
// fails; a zero diameter divides by zero.
double RefrigerantFilmCoefficient(const RefrigerantSet& set, double lbPerHourPerCircuit, double tubeIdIn);

// Temperature factor of the pressure drop: 1.8 × e^(0.0024543 × liquid −
// 0.01905 × suction).
double RefrigerantPDTempFactor(double liquidF, double suctionF);

struct RefrigerantPressureDropInput {
    double capacityBtuh = 0;      // heat the refrigerant takes up
    double enthalpyRise = 0;      // vapour less liquid enthalpy, Btu/lb
    float circuits = 0;
    double tubeIdIn = 0;
    double circuitLengthFt = 0;
    double tempFactor = 0;        // RefrigerantPDTempFactor
    double factor = 1;            // the caller's correction
};

struct RefrigerantPressureDropValues {
    double FlowPerCircuit = 0;    // lb/h
    double PDPerFoot = 0;         // psi per ft of circuit
    double PressureDrop = 0;      // psi
};

// Flow per circuit = capacity / (rise × circuits); per foot = PD
// coefficient × (flow per circuit / 100)² × d^−5; the drop = per foot ×
// length × temperature factor × factor. Zero circuits or rise divide by zero.
RefrigerantPressureDropValues RefrigerantPressureDrop(const RefrigerantSet& set,
                                                      const RefrigerantPressureDropInput& in);

struct EvaporatingTemps {
    double SuctionPressure = 0;       // psia, saturated at the suction temperature
    double CoilInletPressure = 0;     // psia, suction + the pressure drop
    double CoilInletSatTemp = 0;      // °F, saturated at the coil inlet
    double MeanEvaporatingTemp = 0;   // °F, suction + 0.7 of the rise to the inlet
};

// The evaporating temperature the refrigerant's pressure drop gives.
EvaporatingTemps EvaporatingTempUpdate(const RefrigerantSet& set, double suctionF, double pressureDropPsi);

} // namespace vanto::engine
