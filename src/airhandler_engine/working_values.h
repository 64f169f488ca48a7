// The values one air-handler calculation works on, all in English units:
// the design's inputs converted once after loading (the mixing box then
// replaces the entering air), the coil configuration, and each phase's
// results for the result blocks. A fresh Working starts every calculation.
#pragma once

#include "airhandler_engine/coil_configuration.h"
#include "airhandler_engine/fan_selection.h"
#include "airhandler_engine/inputs_to_english.h"
#include "engine/core/electric_heater.h"

#include <optional>

namespace vanto::airhandler {

// What a chilled-fluid cooling coil leaves for block A.
struct CoolingResults {
    double totalBtuh = 0, sensibleBtuh = 0;
    double leavingDryBulbF = 0;
    std::optional<double> leavingWetBulbF;  // none when a dry coil's entering air has no enthalpy above 0
    double leavingFluidF = 0;
    double fluidPDFtWater = 0;
    double airPDInWater = 0;
};

// What a hot-water coil leaves for block B.
struct HeatingResults {
    double capacityBtuh = 0;
    double leavingAirF = 0;
    double fluidPDFtWater = 0;
    double airPDInWater = 0;
};

struct Working {
    bool metric = false;
    ModelPieces model;
    bool coolingCoil = false;         // a cooling fluid is named ("CW")
    bool hotWater = false;            // a heating fluid is named ("HW")
    bool electricHeat = false;        // EKW is not 0
    bool mixingBox = false;           // any mixing column is not 0
    EnglishInputs in;
    CoolingCoil coil;

    CoolingResults cooling;
    HeatingResults heating;
    engine::ElectricHeaterResult electric;
    FanSelection fan;
};

} // namespace vanto::airhandler
