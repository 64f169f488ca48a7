// Refrigerant fits and the evaporator's refrigerant side.
#include "engine/core/refrigerant.h"

#include "common/checked_math.h"

namespace vanto::engine {
namespace {

using Sextic = std::array<double, 7>;

// Pairs a refrigerant name with its fits; the lookup compares names exactly, so a name such as
// "r-22" falls through to the general set.
struct NamedSet {
    std::string_view name;
    RefrigerantSet set;
};

// Saturated-vapour enthalpy of above 20 °F suction (the sets
// below hold the pieces up to 20 °F).
constexpr Sextic kR22VaporAbove20{109.9521, -0.7308545, 0.04649112, -0.001262887, 1.647796e-05, -8.326895e-08, 0};
// The last coefficient is zero, so this upper piece is a quintic in the suction temperature.
constexpr Sextic kR502VaporAbove20{77.89129, 0.07764043, 0.001574651, -3.91271e-05, 3.915761e-07, -1.476058e-09, 0};
// Only a suction strictly above this takes the upper vapour piece; at exactly 20 °F the named
// set's own piece still applies.
constexpr double kVaporPieceTopF = 20.0;

// Per refrigerant: vapour enthalpy a0..a6, liquid enthalpy b0..b6,
// saturation pressure c0..c6, saturation temperature d0..d4, film factor,
// pressure-drop coefficient.
constexpr std::array<NamedSet, 4> kNamedSets{{
    {"R-22",
     {{104.3008, 0.09842174, -0.0001522731, -7.011714e-07, -1.217375e-08, -1.427857e-10, 0},
      {10.62366, 0.2703709, 0.0001384923, 4.591762e-07, -2.612855e-10, 1.152191e-12, 4.82594e-14},
      {38.72638, 0.8133463, 0.00655233, 2.316841e-05, 2.236905e-08, -3.872904e-11, 1.314729e-14},
      {-131.4382, 70.03891, 0.6017416, -0.002308337, 5.027857e-06},
      71.432,
      0.0003944}},
    {"R-502",
     {{77.74073, 0.110076, -0.0001310396, -4.552747e-07, 4.141047e-09, 5.489258e-11, 0},
      {9.638611, 0.2530765, 0.0002964223, -2.302482e-07, -1.958674e-09, -6.257654e-12, 1.536995e-13},
      {45.77538, 0.9198408, 0.007010164, 2.226583e-05, 8.892547e-09, -5.206401e-11, 2.877642e-13},
      {-142.1239, 72.7901, 0.534246, -0.001712433, 3.25262e-06},
      60.432,
      0.000272}},
    {"R-134A",
     {{101.7469, 0.1452497, -8.499425e-05, -3.858683e-07, -4.877998e-09, 5.228958e-11, 0},
      {12.0898, 0.3079831, 0.0001614919, 4.255707e-07, -5.032879e-10, 3.199136e-12, 3.252125e-14},
      {21.1626, 0.4982533, 0.004600213, 1.955541e-05, 2.801461e-08, -4.306507e-11, -1.128715e-13},
      {-102.4531, 64.56123, 0.9095814, -0.006031742, 2.17544e-05},
      65.435,
      0.0003944}},
    {"R-404A",
     {{90.46712, 0.1462329, -0.0001582348, -1.00044e-06, -4.506506e-09, 3.420876e-11, -3.653411e-13},
      {15.3938, 0.1783001, 0.002174729, -2.533796e-06, -1.09565e-07, 8.038083e-10, -1.202889e-12},
      {48.6998, 0.9833772, 0.007587314, 2.528882e-05, 3.547529e-08, 1.094236e-10, -1.366873e-12},
      {-140.8006, 71.20185, 0.5177118, -0.001650558, 2.970263e-06},
      67.86,
      0.0003621}},
}};

// Every other refrigerant name.
constexpr RefrigerantSet kGeneralSet{
    {110.7455, 0.08527524, -0.001459183, 0.0001876838, -1.299599e-06, -1.071434e-07, 1.385076e-09},
    {3.946594, 0.5710969, -0.004048714, 2.59041e-05, 6.454715e-08, -1.263322e-09, 3.750981e-12},
    {45.02479, 0.5269891, -0.005918369, 0.002022856, -1.368877e-05, -1.134657e-06, 1.466134e-08},
    {-138.9, 72.87, 0.4972, -0.001711, 3.644e-06},
    50,
    0.0003865};

// Film coefficient: (flow per circuit / 100)^0.8 × d^−1.8.
constexpr double kFlowScale = 100.0;
// With this exponent, doubling the flow per circuit multiplies the film coefficient by 2^0.8,
// about 1.74.
constexpr double kFilmFlowExponent = 0.8;
// A negative exponent, so a larger tube lowers the film: doubling the inside diameter multiplies
// it by 2^−1.8, about 0.287.
constexpr double kFilmDiameterExponent = -1.8;
// Pressure drop: (flow per circuit / 100)² × d^−5.
constexpr double kPDDiameterExponent = -5.0;
// Temperature factor 1.8 × e^(a × liquid − b × suction).
constexpr double kTempFactor = 1.8;
constexpr double kTempFactorLiquid = 0.0024543;
// Because this weighs suction far more than liquid, a warmer suction lowers the factor faster than
// a warmer liquid raises it.
constexpr double kTempFactorSuction = 0.01905;
// The mean evaporating temperature lies this share of the way from the
// suction to the coil inlet's saturation temperature.
constexpr double kMeanEvaporatingShare = 0.7;

// Sums c[i]·t^i in ascending powers, with c[0] the constant term, so trailing zero coefficients
// add nothing. A sum that is not finite ends the call through the checked arithmetic.
double sextic(const Sextic& c, double t) {
    double sum = 0;
    double power = 1;
    for (double coefficient : c) {
        sum += coefficient * power;
        power *= t;
    }
    return checked::finite(sum);
}

} // namespace

// The first name that matches returns a copy of its set, so swapping in the upper vapour piece
// leaves the tables untouched. Only R-22 and R-502 have an upper piece. An unmatched name gets the
// general set whatever the suction temperature.
RefrigerantSet RefrigerantSets(std::string_view refrigerant, double suctionF) {
    for (const NamedSet& named : kNamedSets) {
        if (named.name != refrigerant) continue;
        RefrigerantSet set = named.set;
        if (suctionF > kVaporPieceTopF) {
            if (refrigerant == "R-22") set.VaporEnthalpyCoef = kR22VaporAbove20;
            if (refrigerant == "R-502") set.VaporEnthalpyCoef = kR502VaporAbove20;
        }
        return set;
    }
    return kGeneralSet;
}

double VaporEnthalpy(const RefrigerantSet& set, double suctionF) { return sextic(set.VaporEnthalpyCoef, suctionF); }

double LiquidEnthalpy(const RefrigerantSet& set, double liquidF) { return sextic(set.LiquidEnthalpyCoef, liquidF); }

double SaturationPressure(const RefrigerantSet& set, double tempF) { return sextic(set.SatPressureCoef, tempF); }

// The logarithm term needs a positive pressure. The other terms are a cubic in psia, not in its
// logarithm.
double SaturationTemperature(const RefrigerantSet& set, double psia) {
    const auto& d = set.SatTempCoef;
    return checked::finite(d[0] + d[1] * checked::log10(psia) + d[2] * psia + d[3] * psia * psia +
                           d[4] * psia * psia * psia);
}

// Flow is scaled by 1/100 before the power. Example: 200 lb/h per circuit gives 2^0.8 ≈ 1.74 times
// the film factor before the diameter term.
double RefrigerantFilmCoefficient(const RefrigerantSet& set, double lbPerHourPerCircuit, double tubeIdIn) {
    return checked::finite(set.FilmFactor * checked::pow(lbPerHourPerCircuit / kFlowScale, kFilmFlowExponent) *
                           checked::pow(tubeIdIn, kFilmDiameterExponent));
}

double RefrigerantPDTempFactor(double liquidF, double suctionF) {
    return kTempFactor * checked::exp(kTempFactorLiquid * liquidF - kTempFactorSuction * suctionF);
}

// Flow per circuit is found first because the drop per foot squares it. Example: 120000 Btu/h over
// a rise of 60 Btu/lb and 10 circuits gives 200 lb/h, which is scaled to 2 and squared to 4, then
// multiplied by the PD coefficient and d^−5.
RefrigerantPressureDropValues RefrigerantPressureDrop(const RefrigerantSet& set,
                                                      const RefrigerantPressureDropInput& in) {
    RefrigerantPressureDropValues v;
    v.FlowPerCircuit = checked::div(in.capacityBtuh, in.enthalpyRise * in.circuits);
    const double scaled = v.FlowPerCircuit / kFlowScale;
    v.PDPerFoot = checked::finite(set.PDCoefficient * scaled * scaled * checked::pow(in.tubeIdIn, kPDDiameterExponent));
    v.PressureDrop = checked::finite(v.PDPerFoot * in.circuitLengthFt * in.tempFactor * in.factor);
    return v;
}

// Goes from temperature to pressure with the saturation-pressure fit, adds the drop, then goes
// back to temperature with the separate saturation-temperature fit. Example: suction 40 °F with a
// coil-inlet saturation temperature of 45 °F gives a mean of 40 + 0.7 × 5 = 43.5 °F.
EvaporatingTemps EvaporatingTempUpdate(const RefrigerantSet& set, double suctionF, double pressureDropPsi) {
    EvaporatingTemps e;
    e.SuctionPressure = SaturationPressure(set, suctionF);
    e.CoilInletPressure = e.SuctionPressure + pressureDropPsi;
    e.CoilInletSatTemp = SaturationTemperature(set, e.CoilInletPressure);
    e.MeanEvaporatingTemp = suctionF + kMeanEvaporatingShare * (e.CoilInletSatTemp - suctionF);
    return e;
}

} // namespace vanto::engine
