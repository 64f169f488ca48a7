// The shipped technical data and the designs rated on them
// (tools/shipped_ratings), with what the shipped-data tests add: tests
// parameterised by a code, a design rated or failed naming where, and
// physical bands a measured quantity must lie in. The checks compare the
// data with physical bands of general practice, not with the generator's
// rules.
#pragma once

#include "shipped_ratings/shipped_ratings.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace vanto::techdata_data {

using shipped::Configure;
using shipped::ConfiguredCoil;
using shipped::FanCoilSeriesCodes;
using shipped::FanCoilUnit;
using shipped::FanCoilUnits;
using shipped::FanCoilUnitsOf;
using shipped::OfferedArrangement;
using shipped::OfferedArrangements;
using shipped::RateAirHandlerRecord;
using shipped::RateFanCoilDesign;
using shipped::ShippedAirHandlerData;
using shipped::ShippedCurve;
using shipped::ShippedData;
using shipped::ShippedRow;
using shipped::SweepRating;
using shipped::TerminalModelCodes;
using shipped::TerminalUnit;
using shipped::TerminalUnits;
using shipped::TerminalUnitsOf;
using shipped::TubeVelocityFps;
using shipped::ZeroedAirHandlerRecord;

// Tests parameterised by a series or model code, on the shipped data.
class ShippedDataByCode : public ::testing::TestWithParam<std::string> {
protected:
    ShippedData data;
};

// Runs the design calculation on the shipped data; a failure is reported
// with where (the test fails) and returns false.
bool Rated(ProjectState& project, engine::EngineState& state, const engine::CalculationContext& context,
           const engine::TechDataSource& source, const std::string& where);

// A band a measured quantity must lie in (inclusive).
struct Band {
    std::string_view quantity;
    double min;
    double max;
};

// Checks value against the band of quantity in bands; a failure names the
// unit's key, where the value comes from (a column or an arrangement), the
// quantity and the band.
void ExpectInBand(std::span<const Band> bands, std::string_view quantity, const std::string& key,
                  std::string_view where, double value);

} // namespace vanto::techdata_data
