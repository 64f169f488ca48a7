// Results into DesignValues, in the job's units.
#include "engine/result_output.h"

#include "common/project_tables.h"
#include "engine/core/result_text.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace vanto::engine {
namespace {

struct Entry {
    std::size_t position;
    std::string text;
};

template <std::size_t N>
void writeBlock(DesignValues& dv, std::array<Entry, N>& block) {
    if (dv.size() < kFileDataColumns) dv.resize(kFileDataColumns);
    for (auto& e : block) dv[e.position] = std::move(e.text);
}

// A pressure drop that no coil produced: empty, or 0 once converted.
std::string missingPD(const ResultText& out) { return out.metric() ? "0" : ""; }

} // namespace

void WriteCoolingResults(const Working& w, DesignValues& dv) {
    const ResultText out(w.isMetric());
    const bool refrigerant = w.CoolingSystem == "DX";
    const CoolingResults& c = w.cooling;
    std::array<Entry, 12> block{{
        {fd::CTL, out.capacity(c.TotalCapacity)},
        {fd::CSL, out.capacity(c.SensibleCapacity)},
        {fd::CDBL, out.temperature(c.LeavingDryBulb)},
        {fd::CWBE, out.temperature(w.in.cwbeF)},
        {fd::CWBL, c.LeavingWetBulb ? out.temperature(*c.LeavingWetBulb) : std::string()},
        {fd::CPD, refrigerant ? out.pressurePsi(c.CoolingFluidPD) : out.fluidPD(c.CoolingFluidPD)},
        {fd::CDBE, out.temperature(w.in.cdbeF)},
        // For "DX" the refrigerant's liquid temperature, which rating it again needs.
        {fd::CWE, out.temperature(w.in.cweF)},
        {fd::CGPM, out.fluidFlow(w.in.cgpm)},
        {fd::CWL, refrigerant ? std::string() : out.temperature(c.LeavingFluidTemp)},
        {fd::CDT, out.difference(w.in.cdtF)},
        {fd::DXSuct, out.temperature(w.in.dxSuctF)},
    }};
    writeBlock(dv, block);
}

void WriteHeatingResults(const Working& w, DesignValues& dv) {
    const ResultText out(w.isMetric());
    const HeatingResults& h = w.heating;
    std::array<Entry, 11> block{{
        {fd::HSL, out.capacity(h.CapacityBtuh)},
        {fd::HDBL, out.temperature(h.LeavingAirF)},
        {fd::HDBE, out.temperature(w.in.hdbeF)},
        {fd::HDPAJ, w.CoilAirPD ? out.airPD(*w.CoilAirPD) : missingPD(out)},
        {fd::HDT, out.difference(w.in.hdtF)},
        {fd::HPD, h.FluidPDFtWater ? out.fluidPD(*h.FluidPDFtWater) : missingPD(out)},
        {fd::HWE, out.temperature(w.in.hweF)},
        {fd::HGPM, out.fluidFlow(w.in.hgpm)},
        {fd::SSTML, h.steam ? out.massFlow(h.steam->LoadLbH) : std::string()},
        {fd::SSMTP, out.pressurePsi(w.in.ssmtpPsig)},
        {fd::TSS, h.steam ? out.temperature(h.steam->SaturationTempF) : std::string()},
    }};
    writeBlock(dv, block);
}

void WriteAirResults(const Working& w, DesignValues& dv) {
    const ResultText out(w.isMetric());
    std::array<Entry, 3> block{{
        {fd::CFM, out.airFlow(w.geometry.CFM)},
        {fd::Alt, out.altitude(w.in.altFt)},
        {fd::FAV, out.faceVelocity(w.geometry.FaceVelocity)},
    }};
    writeBlock(dv, block);
}

} // namespace vanto::engine
