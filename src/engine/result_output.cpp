// Results into DesignValues, in the job's units.
#include "engine/result_output.h"

#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/core/metric_units.h"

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
    const CoolingResults& c = w.cooling;
    std::array<Entry, 12> block{{
        {fd::CTL, out.capacity(c.TotalCapacity)},
        {fd::CSL, out.capacity(c.SensibleCapacity)},
        {fd::CDBL, out.temperature(c.LeavingDryBulb)},
        {fd::CWBE, out.temperature(w.in.cwbeF)},
        {fd::CWBL, out.temperature(c.LeavingWetBulb)},
        {fd::CPD, refrigerant ? out.pressurePsi(c.CoolingFluidPD) : out.fluidPD(c.CoolingFluidPD)},
        {fd::CDBE, out.temperature(w.in.cdbeF)},
        {fd::CWE, refrigerant ? std::string() : out.temperature(w.in.cweF)},
        {fd::CGPM, out.fluidFlow(w.in.cgpm)},
        {fd::CWL, out.temperature(c.LeavingFluidTemp)},
        {fd::CDT, out.difference(w.in.cdtF)},
        {fd::DXSuct, out.temperature(w.in.dxSuctF)},
    }};
    writeBlock(dv, block);
}

void WriteHeatingResults(const Working& w, DesignValues& dv) {
    const Writer out(w.isMetric());
    const HeatingResults& h = w.heating;
    std::array<Entry, 11> block{{
        {fd::HSL, out.capacity(h.CapacityBtuh)},
        {fd::HDBL, out.temperature(h.LeavingAirF)},
        {fd::HDBE, out.temperature(w.in.hdbeF)},
        {fd::HDPAJ, w.CoilAirPD ? out.airPD(*w.CoilAirPD) : out.missingPD()},
        {fd::HDT, out.difference(w.in.hdtF)},
        {fd::HPD, h.FluidPDFtWater ? out.fluidPD(*h.FluidPDFtWater) : out.missingPD()},
        {fd::HWE, out.temperature(w.in.hweF)},
        {fd::HGPM, out.fluidFlow(w.in.hgpm)},
        {fd::SSTML, h.steam ? out.massFlow(h.steam->LoadLbH) : std::string()},
        {fd::SSMTP, out.pressurePsi(w.in.ssmtpPsig)},
        {fd::TSS, h.steam ? out.temperature(h.steam->SaturationTempF) : std::string()},
    }};
    writeBlock(dv, block);
}

void WriteAirResults(const Working& w, DesignValues& dv) {
    const Writer out(w.isMetric());
    std::array<Entry, 3> block{{
        {fd::CFM, out.airFlow(w.geometry.CFM)},
        {fd::Alt, out.altitude(w.in.altFt)},
        {fd::FAV, out.faceVelocity(w.geometry.FaceVelocity)},
    }};
    writeBlock(dv, block);
}

} // namespace vanto::engine
