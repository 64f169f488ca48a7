/*
 * Works out which parts an air-handler design has from its row: any heating fluid, a voltage or
 * nonzero kilowatts, and all four mixing temperatures nonzero.
 */
#include "report/air_handler_systems.h"

#include "common/numtext.h"

#include <string>

namespace vanto::report {

namespace {

// An empty value counts as zero without being converted.
bool isNonZero(const std::string& value) { return !value.empty() && textToNumber(value) != 0; }

} // namespace

AirHandlerParts airHandlerPartsOf(const Record& row) {
    AirHandlerParts p;
    p.hotWater = !row.text("HFluid").empty();
    p.electricHeat = !row.text("EVolt").empty() || isNonZero(row.text("EKW"));
    p.mixingBox = isNonZero(row.text("RDBE")) && isNonZero(row.text("ODBE")) && isNonZero(row.text("RWBE")) &&
                  isNonZero(row.text("OWBE"));
    return p;
}

} // namespace vanto::report
