#include "common/project_state.h"

#include "common/checked_math.h"
#include "common/numtext.h"
#include "common/project_tables.h"

namespace vanto {
namespace {

const std::string& at(const DesignValues& v, std::size_t i) {
    static const std::string empty;
    return i < v.size() ? v[i] : empty;
}

} // namespace

void ProjectState::resetStandardValues() {
    StdValuesSet = false;
    StdCoolingFluid.clear();
    StdCoolingFluidPct = 0;
    StdHeatingFluid.clear();
    StdHeatingFluidPct = 0;
    StdAltitude = 0;
}

void ProjectState::fixStandardValues(const DesignValues& design, bool strictAltitude) {
    // Convert first, so that a failing conversion changes nothing.
    const std::string& altitudeText = at(design, fd::Alt);
    const float altitude = checked::single(strictAltitude ? strictNumber(altitudeText)
                                                          : textToNumber(altitudeText));
    const bool chilled = at(design, fd::System1) == "CW";
    const bool hotFluid = at(design, fd::System2) == "HW";
    const std::int16_t coolingPct =
        chilled ? toInteger16(textToNumber(at(design, fd::CFluidP))) : StdCoolingFluidPct;
    const std::int16_t heatingPct =
        hotFluid ? toInteger16(textToNumber(at(design, fd::HFluidP))) : StdHeatingFluidPct;

    StdValuesSet = true;
    StdCoolingFluid = chilled ? at(design, fd::CFluid) : at(design, fd::REFTYP);
    StdCoolingFluidPct = coolingPct;
    StdHeatingFluid = hotFluid ? at(design, fd::HFluid) : std::string("ELE");
    StdHeatingFluidPct = heatingPct;
    StdAltitude = altitude;
}

} // namespace vanto
