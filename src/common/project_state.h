// The project-wide records and flags that windows, the store, the work file
// and the engine share: the current design and job as texts, the design flags
// and the project standard values. One instance lives in the shell; the
// engine and the tests receive it by reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vanto {

// One design as texts in table column order (47 for FileData, 53 for an
// air-handler line); "" means the column has no value.
using DesignValues = std::vector<std::string>;
// The job as 10 texts in JobData column order, notes token-encoded.
using JobValues = std::vector<std::string>;

struct ProjectState {
    DesignValues designValues;
    JobValues jobValues;

    bool NewDesign = false;       // next fan-coil or terminal rating uses the standard conditions
    bool EditDesign = false;      // the open design window shows a stored design
    bool ProjectUnsaved = false;  // the project changed since the work file was last written

    bool StdValuesSet = false;
    std::string StdCoolingFluid;  // "WTR", "EG", "PG", a refrigerant such as "R-22", or ""
    std::int16_t StdCoolingFluidPct = 0;
    std::string StdHeatingFluid;  // a fluid code, or "ELE" for any heat that is not a hot fluid
    std::int16_t StdHeatingFluidPct = 0;
    float StdAltitude = 0;        // in the job's unit system

    // Flag false, texts "", numbers 0.
    void resetStandardValues();

    // Fixes the standard values from a fan-coil or terminal design (FileData
    // positions; missing positions read as ""). With strictAltitude the
    // altitude must be a number (a design window's save); otherwise the
    // text-to-number rule applies (a work file's first design line).
    void fixStandardValues(const DesignValues& design, bool strictAltitude);
};

} // namespace vanto
