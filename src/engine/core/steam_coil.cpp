// Steam heating coil: saturation temperatures by pressure band, NTU rating
// with a condensing-steam film, latent heat, air pressure drop.
#include "engine/core/steam_coil.h"

#include "common/checked_math.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/psychrometrics.h"

#include <array>

namespace vanto::engine {
namespace {

constexpr double kAtmospherePsi = 14.7;       // gauge to absolute
constexpr double kOutletPressureDropPsi = 0.75;  // the steam's pressure at the coil outlet is this much lower

// Saturation temperature, °F = a × p^b (p in psia), by band of the inlet
// absolute pressure; the outlet takes the inlet's band.
struct SaturationBand {
    double topPsia;  // the band holds pressures up to and including this
    double a;
    double b;
};
constexpr std::array<SaturationBand, 2> kSaturationBands{{
    {114.7, 115.6938, 0.2263},
    {214.7, 119.1565, 0.2198},
}};
constexpr SaturationBand kSaturationTopBand{0.0, 119.0122, 0.22};

// Condensing steam film, Btu/h·ft²·°F.
constexpr double kSteamFilm = 2000.0;
// Latent heat, Btu/lb, by gauge pressure s: a0 + a1·s + ... + a5·s⁵.
constexpr std::array<double, 6> kLatentHeat{969.8749, -1.871414, 0.02022419, -0.0001577199, 6.234473e-07, -9.383849e-10};

const SaturationBand& bandOf(double psia) {
    for (const auto& band : kSaturationBands)
        if (psia <= band.topPsia) return band;
    return kSaturationTopBand;
}

} // namespace

SteamCoilResult RateSteamCoil(const SteamCoilInput& in) {
    const CoilGeometryValues& g = in.geometry;
    SteamCoilResult r;
    const double inletPsia = in.steamPsig + kAtmospherePsi;
    const double outletPsia = inletPsia - kOutletPressureDropPsi;
    const SaturationBand& band = bandOf(inletPsia);
    r.saturationTempF = checked::single(band.a * checked::pow(inletPsia, band.b));
    const double outletTempF = band.a * checked::pow(outletPsia, band.b);
    const double meanF = (r.saturationTempF + outletTempF) / 2.0;

    const double overall = g.AirFilmResistance + g.FinWallResistance + g.SurfaceRatio / kSteamFilm;
    const double ntu = checked::div(g.OutsideSurface * g.FaceArea * in.rows, kSensibleHeatFactor * g.StdCFM * overall);
    const double effectiveness = 1.0 - checked::div(1.0, checked::exp(ntu));
    r.capacityBtuh = checked::finite(kSensibleHeatFactor * g.StdCFM * effectiveness * (meanF - in.tdbF));
    r.leavingAirF = in.tdbF + checked::div(r.capacityBtuh, kAirHeatPerCfm * g.StdCFM);

    const double s = in.steamPsig;
    const auto& a = kLatentHeat;
    r.latentHeatBtuLb = checked::finite(a[0] + a[1] * s + a[2] * s * s + a[3] * s * s * s + a[4] * s * s * s * s +
                                        a[5] * s * s * s * s * s);
    r.steamLbH = checked::div(r.capacityBtuh, r.latentHeatBtuLb);
    r.airPDInWater = DryCoilAirPressureDrop(in.coil.TubeCode, g.FaceVelocity, in.coil.FPI, in.rows);
    return r;
}

} // namespace vanto::engine
