// The fan-coil and terminal engine's values that outlive one calculation.
// The caller owns one EngineState and hands it to every calculation; tests
// set it directly. Everything else a calculation uses starts afresh.
#pragma once

#include "engine/tech_data_source.h"

#include <array>
#include <string>

namespace vanto::engine {

struct EngineState {
    // The TechData row last loaded by LoadTechDatafromDB, "0" for a Null
    // column. TechValuesLoaded is false until a row is found and again after
    // a load that found none: a calculation never rates one unit with
    // another unit's data.
    std::array<std::string, kTechDataColumns> TechValues;
    std::array<bool, kTechDataColumns> TechNulls{};  // the columns that were Null (so read "0")
    bool TechValuesLoaded = false;

    // Circuits of the cooling coil, shared between the coil phases and kept
    // between calculations: the arrangement sets them, the refrigerant feed
    // remaps them and the surface convergence may add to them.
    float CoilCircuits = 0;
};

} // namespace vanto::engine
