// The kinds of project the program keeps: the product family and the unit
// system, as the job window offers them, the job record stores them ("0",
// "1", "2" and "0", "1") and the engines, the store, the work file and the
// windows code them. One spelling for all of them.
#pragma once

#include "common/project_tables.h"
#include "common/unit_system.h"

#include <optional>

namespace vanto {

// Product families, numbered as the job window's options and the job record.
enum class Family { FanCoil = 0, Terminal = 1, AirHandler = 2 };
inline constexpr int kFamilyCount = 3;
inline constexpr Family kFamilies[kFamilyCount] = {Family::FanCoil, Family::Terminal, Family::AirHandler};

// The option and record number of a family, and the family of a number
// (none for a number outside 0..2).
constexpr int indexOf(Family family) { return static_cast<int>(family); }
constexpr std::optional<Family> familyAt(int index) {
    if (index < 0 || index >= kFamilyCount) return std::nullopt;
    return static_cast<Family>(index);
}

// Fan coils and terminals keep their designs in FileData, air handlers in
// MAFieldData.
constexpr ProjectTable designTableOf(Family family) {
    return family == Family::AirHandler ? ProjectTable::MAFieldData : ProjectTable::FileData;
}

// The unit list's position (0 English, 1 Metric) of a unit system, and back.
constexpr int indexOf(UnitSystem units) { return units == UnitSystem::Metric ? 1 : 0; }
constexpr std::optional<UnitSystem> unitSystemAt(int index) {
    if (index == 0) return UnitSystem::English;
    if (index == 1) return UnitSystem::Metric;
    return std::nullopt;
}

} // namespace vanto
