// Results into the design record, in the job's units.
#include "airhandler_engine/result_blocks.h"

#include "common/numtext.h"
#include "engine/core/result_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vanto::airhandler {
namespace {

using engine::ResultText;

// One column of a block with its text already converted and formatted. Building the whole array
// formats every value before writeBlock touches the record.
struct Entry {
    std::string_view column;
    std::optional<std::string> text;  // none: Null
};

// Sets the columns in array order and moves each text out, so a block array is spent after one
// write.
template <std::size_t N>
void writeBlock(DesignRecord& rs, std::array<Entry, N>& block) {
    for (auto& e : block) rs.set(e.column, std::move(e.text));
}

} // namespace

// The entering dry and wet bulbs come from the working inputs, so with a mixing box they are the
// mixed air. CWBL carries a missing leaving wet bulb on as Null.
void WriteCoolingResults(const Working& w, DesignRecord& rs) {
    const ResultText out(w.metric);
    const CoolingResults& c = w.cooling;
    std::array<Entry, 11> block{{
        {"CTL", out.capacity(c.totalBtuh)},
        {"CSL", out.capacity(c.sensibleBtuh)},
        {"CDBL", out.temperature(c.leavingDryBulbF)},
        {"CWBE", out.temperature(w.in.cwbeF)},
        {"CWBL", c.leavingWetBulbF ? std::optional(out.temperature(*c.leavingWetBulbF)) : std::nullopt},
        {"CPD", out.fluidPD(c.fluidPDFtWater)},
        {"CDBE", out.temperature(w.in.cdbeF)},
        {"CWE", out.temperature(w.in.cweF)},
        {"CGPM", out.fluidFlow(w.in.cgpm)},
        {"CWL", out.temperature(c.leavingFluidF)},
        {"CDT", out.difference(w.in.cdtF)},
    }};
    writeBlock(rs, block);
}

// HDBE is the working winter dry bulb, which is the mixed one when a mixing box has replaced it.
void WriteHeatingResults(const Working& w, DesignRecord& rs) {
    const ResultText out(w.metric);
    const HeatingResults& h = w.heating;
    std::array<Entry, 8> block{{
        {"HSL", out.capacity(h.capacityBtuh)},
        {"HDBL", out.temperature(h.leavingAirF)},
        {"HDBE", out.temperature(w.in.hdbeF)},
        {"HDPAJ", out.airPD(h.airPDInWater)},
        {"HDT", out.difference(w.in.hdtF)},
        {"HPD", out.fluidPD(h.fluidPDFtWater)},
        {"HWE", out.temperature(w.in.hweF)},
        {"HGPM", out.fluidFlow(w.in.hgpm)},
    }};
    writeBlock(rs, block);
}

// Writes HDBE again with the same working value that block B writes, so the column is set whether
// or not block B ran.
void WriteElectricHeatResults(const Working& w, DesignRecord& rs) {
    const ResultText out(w.metric);
    std::array<Entry, 3> block{{
        {"EHSHA", out.capacity(w.electric.capacityBtuh)},
        {"EHAT2", out.temperature(w.electric.leavingAirF)},
        {"HDBE", out.temperature(w.in.hdbeF)},
    }};
    writeBlock(rs, block);
}

// RPM goes through formatNumber rather than ResultText, and the motor size is copied as it stands,
// so neither changes for a Metric job.
void WriteAirResults(const Working& w, DesignRecord& rs) {
    const ResultText out(w.metric);
    std::array<Entry, 5> block{{
        {"RPM", formatNumber(w.fan.rpm)},
        {"MHP", std::string(w.fan.motorSize)},
        {"CFM", out.airFlow(w.in.cfm)},
        {"Alt", out.altitude(w.in.altFt)},
        {"FAV", out.faceVelocity(w.coil.geometry.FaceVelocity)},
    }};
    writeBlock(rs, block);
}

} // namespace vanto::airhandler
