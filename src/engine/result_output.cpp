// Results into DesignValues, in the job's units.
#include "engine/result_output.h"

#include "common/checked_math.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/metric_units.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace vanto::engine {
namespace {

using namespace metric;

struct Entry {
    std::size_t position;
    std::string text;
};

template <std::size_t N>
void writeBlock(DesignValues& dv, std::array<Entry, N>& block) {
    if (dv.size() < kFileDataColumns) dv.resize(kFileDataColumns);
    for (auto& e : block) dv[e.position] = std::move(e.text);
}

// Conversions of one kind of value, English to the job's units.
class Writer {
public:
    explicit Writer(bool metricJob) : metric_(metricJob) {}

    std::string temperature(double f) const { return formatNumber(metric_ ? celsiusFromFahrenheit(f) : f); }
    std::string difference(double f) const { return formatNumber(metric_ ? kelvinDifference(f) : f); }
    std::string capacity(double btuh) const { return formatNumber(metric_ ? btuh / kBtuhPerKw : btuh); }
    std::string airFlow(double cfm) const { return formatNumber(metric_ ? cfm * kLpsPerCfm : cfm); }
    std::string fluidFlow(double gpm) const { return formatNumber(metric_ ? gpm * kLpsPerGpm : gpm); }
    std::string fluidPD(double ftWater) const { return formatNumber(metric_ ? ftWater * kKpaPerFtWater : ftWater); }
    std::string pressurePsi(double psi) const { return formatNumber(metric_ ? psi * kKpaPerPsi : psi); }
    std::string altitude(double ft) const { return formatNumber(metric_ ? ft * kMetresPerFoot : ft); }
    std::string faceVelocity(double fpm) const { return formatNumber(metric_ ? fpm * kMpsPerFpm : fpm); }
    std::string airPD(double inWater) const { return formatNumber(metric_ ? inWater / kInWaterPerPaAirPD : inWater); }
    std::string massFlow(double lbh) const { return formatNumber(metric_ ? lbh * kKgPerLb : lbh); }

    // A pressure drop that no coil produced: empty, or 0 once converted.
    std::string missingPD() const { return metric_ ? "0" : ""; }

private:
    bool metric_;
};

} // namespace

void WriteCoolingResults(const Working& w, DesignValues& dv) {
    const Writer out(w.isMetric());
    const bool refrigerant = w.CoolingSystem == "DX";
    std::array<Entry, 12> block{{
        {fd::CTL, out.capacity(w.TotalCapacity)},
        {fd::CSL, out.capacity(w.SensibleCapacity)},
        {fd::CDBL, out.temperature(w.LeavingDryBulb)},
        {fd::CWBE, out.temperature(w.EnteringWetBulb)},
        {fd::CWBL, out.temperature(w.LeavingWetBulb)},
        {fd::CPD, refrigerant ? out.pressurePsi(w.CoolingFluidPD) : out.fluidPD(w.CoolingFluidPD)},
        {fd::CDBE, out.temperature(w.EnteringDryBulb)},
        {fd::CWE, refrigerant ? std::string() : out.temperature(w.EnteringFluidTemp)},
        {fd::CGPM, out.fluidFlow(w.CoolingFlow)},
        {fd::CWL, out.temperature(w.LeavingFluidTemp)},
        {fd::CDT, out.difference(w.CoolingDT)},
        {fd::DXSuct, out.temperature(w.SuctionTemp)},
    }};
    writeBlock(dv, block);
}

void WriteHeatingResults(const Working& w, const EngineState& state, DesignValues& dv) {
    const Writer out(w.isMetric());
    const bool steam = w.HeatingSystem == "STM";
    std::string steamLoad, steamTemp;
    if (steam) {
        steamLoad = out.massFlow(checked::div(w.HeatingCapacity, w.SteamLatentHeat.value_or(0.0)));
        steamTemp = out.temperature(state.SteamSatTemp);
    }
    std::array<Entry, 11> block{{
        {fd::HSL, out.capacity(w.HeatingCapacity)},
        {fd::HDBL, out.temperature(w.HeatingLeavingAir)},
        {fd::HDBE, out.temperature(w.in.HDBE)},
        {fd::HDPAJ, w.CoolingAirPD ? out.airPD(*w.CoolingAirPD) : out.missingPD()},
        {fd::HDT, out.difference(w.in.HDT)},
        {fd::HPD, w.HeatingFluidPD ? out.fluidPD(*w.HeatingFluidPD) : out.missingPD()},
        {fd::HWE, out.temperature(w.in.HWE)},
        {fd::HGPM, out.fluidFlow(w.in.HGPM)},
        {fd::SSTML, std::move(steamLoad)},
        {fd::SSMTP, out.pressurePsi(w.SteamPressure)},
        {fd::TSS, std::move(steamTemp)},
    }};
    writeBlock(dv, block);
}

void WriteAirResults(const Working& w, DesignValues& dv) {
    const Writer out(w.isMetric());
    std::array<Entry, 3> block{{
        {fd::CFM, out.airFlow(w.in.CFM)},
        {fd::Alt, out.altitude(w.Altitude)},
        {fd::FAV, out.faceVelocity(w.geometry.FaceVelocity)},
    }};
    writeBlock(dv, block);
}

} // namespace vanto::engine
