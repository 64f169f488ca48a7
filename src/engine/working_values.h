// The values one fan-coil or terminal calculation works on. The input loading
// fills the design's inputs in the job's units (LoadedInputs); the driver
// converts them once into English units (DesignInputs) and from then on every
// value here is English. The setup phases add the coil configuration and the
// geometry, the coil phases their results, which the result output writes.
// A fresh Working starts every calculation with every number 0 and every
// text empty.
#pragma once

#include "common/fluid_temperature_range.h"
#include "engine/calculation_context.h"
#include "engine/core/coil_geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::engine {

// The design as loaded, one value per design column, named after the
// column, in the job's units; numbers single precision.
struct LoadedInputs {
    float CFM = 0;
    float CDBE = 0, CWBE = 0, CWE = 0;
    float CGPM = 0, CDT = 0;
    float CRow = 0;
    float DXSuct = 0;
    float HDBE = 0, HWE = 0, HGPM = 0, HDT = 0;
    float HRow = 0;
    float SSMTP = 0;
    float HFluidP = 0, CFluidP = 0;
    float EKW = 0;
    float ESP = 0;       // external static pressure
    float Alt = 0;       // site altitude (or the project's standard altitude)
    std::string System1, System2, HFluid, CFluid, REFTYP;
};

// The design's inputs in English units, named after their column with the
// unit. The heating conditions, the air flow and the static pressure are
// single precision like the design's values; the others are converted in
// double precision.
struct DesignInputs {
    float cfm = 0;                    // the design's air flow
    double cdbeF = 0, cwbeF = 0;      // cooling entering air
    double cweF = 0;                  // entering cooling fluid (refrigerant liquid for "DX")
    double cgpm = 0;                  // cooling fluid flow
    double cdtF = 0;                  // cooling fluid rise; 0 means not given
    double dxSuctF = 0;               // refrigerant suction
    float cRow = 0;                   // the design's cooling rows
    float hdbeF = 0, hweF = 0;        // heating entering air and fluid
    float hgpm = 0;                   // heating fluid flow; 0 means not given
    float hdtF = 0;                   // heating fluid drop
    float hRow = 0;                   // the design's heating rows
    double ssmtpPsig = 0;             // steam pressure, gauge
    float hFluidPct = 0, cFluidPct = 0;  // glycol concentrations, %
    double ekw = 0;                   // electric heater, kW
    float espInWater = 0;             // external static pressure
    double altFt = 0;                 // site altitude
    std::string system1, system2;     // cooling and heating systems as designed
    std::string hFluid, cFluid;       // "WTR", "EG", "PG"
    std::string refrigerant;
};

// The TechData row as numbers (single precision), by meaning.
struct TechDataValues {
    float CatalogCFMHigh = 0, CatalogCFMMed = 0, CatalogCFMLow = 0;  // CFM
    float CoilHeight = 0, CoilLength = 0;                            // finned, in.
    float CircuitsStd = 0;
    float HeatCircuits1Row = 0;
    float HighStaticCFMHigh = 0, HighStaticCFMMed = 0, HighStaticCFMLow = 0;  // CFM
    float NominalCoolingMBH = 0, NominalSensibleMBH = 0;  // MBH at 35 °F entering difference
    float MinFlowBasis = 0;
    float NominalHeatingMBH = 0;        // MBH at 110 °F entering difference
    float NominalHeatingMBHLetter = 0;  // MBH, 1-row heating coil of a letter arrangement
    float Circuits2Row = 0, CircuitsAlt = 0, Circuits5Row = 0, Circuits6Row = 0;
    float HeatCircuits2Row = 0;         // 0 stands for 2
    float FPI = 0;                      // 0 stands for 10
};

// What a cooling coil leaves for the cooling block; the flow or rise it
// solves and the conditions it rated at stand in DesignInputs.
struct CoolingResults {
    double TotalCapacity = 0, SensibleCapacity = 0;   // Btu/h
    double LeavingDryBulb = 0;                        // °F
    std::optional<double> LeavingWetBulb;             // °F; none when the coil found none
    double LeavingFluidTemp = 0;                      // °F
    double CoolingFluidPD = 0;          // ft of water; refrigerant coils psi
};

// What a heating coil or heater leaves for the heating block; a hot-water
// coil's solved flow or drop stands in DesignInputs.
struct HeatingResults {
    double CapacityBtuh = 0;
    double LeavingAirF = 0;
    std::optional<double> FluidPDFtWater;   // hot water only
    struct Steam {
        double LoadLbH = 0;                 // steam condensed
        float SaturationTempF = 0;
    };
    std::optional<Steam> steam;             // steam only
};

struct Working {
    // Job and model.
    UnitSystem Units = UnitSystem::English;
    vanto::Family Family = vanto::Family::FanCoil;
    std::string ModelName;
    bool HighStaticFlag = false;        // "-HI" in the model
    std::string CoolingSystem;          // fan coils: "CW", "DX" or anything else (no cooling coil)
    std::string HeatingSystem;          // "HW", "STM", "ELE" or anything else
    int PipeCode = 0;                   // 2 digit arrangement, 4 letter arrangement
    char FilterCode = 0;                // 'W' washable
    char SpeedCode = 0;                 // 'H', 'M', 'L'; 0 when none
    char ArrangementCode = 0;           // 7th model character; 0 when none
    int UnitSize = 0;                   // model characters 4-5
    DesignInputs in;
    TechDataValues tech;

    // Coil configuration.
    int TubeCode = 0;                   // 3 = 3/8 in., 4 = 1/2 in.
    double FpiFactor = 0;               // air-flow factor for the fin density
    double AirFlowFactor = 0;           // air-flow factor of the arrangement
    double TubeWall = 0;                // in.
    double ConnectionSize = 0;          // in.
    double FilterLoss = 0;              // washable filter, in. of water
    float CRow = 0, HRow = 0;           // rows the cooling and the heating coil are rated with
    double HeatingCircuits = 0;
    std::size_t CoolingCircuitsColumn = 0;  // TechData positions the circuits come from
    std::size_t HeatingCircuitsColumn = 0;
    double HeatingMBHBasis = 0;         // MBH at 110 °F entering difference
    float AirFlowCfm = 0;               // the unit's air flow before the coil's factors
    std::size_t AirFlowColumn = 0;      // TechData position of that catalogue air flow; 0: the design's own

    // Coil geometry at the rated air flow; FaceArea follows a coil that cuts
    // the height to whole tubes (so does tech.CoilHeight).
    CoilGeometryValues geometry;

    // Results.
    CoolingResults cooling;
    HeatingResults heating;
    // Air pressure drop of the last coil rated, in. of water; none while no
    // coil that has one was rated.
    std::optional<double> CoilAirPD;

    bool isFanCoil() const { return Family == vanto::Family::FanCoil; }
    // The entering fluid's box as the family's window captions it (any
    // family but the fan coil rates a terminal).
    std::string_view fluidTemperatureCaption() const {
        return isFanCoil() ? kEnteringFluidTempCaption : kEnteringWaterTempCaption;
    }
    bool isMetric() const { return Units == UnitSystem::Metric; }
};

} // namespace vanto::engine
