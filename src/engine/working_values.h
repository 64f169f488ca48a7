// The values one fan-coil or terminal calculation works on. The phases share
// them by reference and pass nothing else: the input loading fills the design
// inputs and the technical data, the setup phases the coil configuration, the
// geometry the surfaces, and each coil phase its results, which the result
// output writes. A fresh Working starts every calculation with every number 0
// and every text empty. Inside the engine all values are in English units.
#pragma once

#include "engine/calculation_context.h"
#include "engine/coil_geometry.h"
#include "engine/fluid_properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto::engine {

// The design as the engine reads it, one value per design column, named
// after the column; numbers single precision. In the job's units as loaded,
// in English units after the Metric conversion (the converted ones).
struct DesignInputs {
    float CFM = 0;       // air flow; for fan coils replaced by the catalogue flow, the fan curve and the arrangement factors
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

struct Working {
    // Job and model.
    UnitSystem Units = UnitSystem::English;
    ProductFamily Family = ProductFamily::FanCoil;
    std::string ModelName;
    bool HighStaticFlag = false;        // "-HI" in the model
    std::string CoolingSystem;          // fan coils: "CW", "DX" or anything else (no cooling coil)
    std::string HeatingSystem;          // "HW", "STM", "ELE" or anything else
    int PipeCode = 0;                   // 2 digit arrangement, 4 letter arrangement
    char FilterCode = 0;                // 'W' washable
    char SpeedCode = 0;                 // 'H', 'M', 'L'; 0 when none
    DesignInputs in;
    TechDataValues tech;

    // Working copies of the inputs (InputCopy), converted to English units.
    double EnteringDryBulb = 0, EnteringWetBulb = 0;  // °F
    double EnteringFluidTemp = 0;                     // °F
    double LiquidTemp = 0;                            // refrigerant liquid, °F
    double CoolingFlow = 0;                           // GPM
    double CoolingDT = 0;                             // °F; 0 means not given
    double SuctionTemp = 0;                           // °F
    std::string Refrigerant;
    double Altitude = 0;                              // ft
    double SteamPressure = 0;                         // psi gauge
    double ElectricKW = 0;                            // kW
    std::string CoolingFluid, HeatingFluid;           // "WTR", "EG", "PG"
    double CoolingFluidPct = 0, HeatingFluidPct = 0;  // %
    double CoolingRows = 0;                           // the design's own cooling rows
    char ArrangementCode = 0;                         // 7th model character; 0 when none
    int UnitSize = 0;                                 // model characters 4-5

    // Coil configuration.
    int TubeCode = 0;                   // 3 = 3/8 in., 4 = 1/2 in.
    double FpiFactor = 0;               // air-flow factor for the fin density
    double AirFlowFactor = 0;           // air-flow factor of the arrangement
    double TubeWall = 0;                // in.
    double FinThickness = 0;            // in.
    std::string_view TubeMaterial, FinMaterial;
    double AirSideFouling = 0, TubeSideFouling = 0;
    char RatingMode = 0;                // 'R': rate an existing coil
    double ConnectionSize = 0;          // in.
    double FilterLoss = 0;              // washable filter, in. of water
    double HeatingCircuits = 0;
    double HeatingMBHBasis = 0;         // MBH at 110 °F entering difference

    // Coil geometry (FaceArea, FaceVelocity, StdCFM and the surfaces).
    CoilGeometryValues geometry;

    // Counters and flags of the cooling and heating passes.
    int RatingPass = 0, SurfaceIteration = 0, DryRetryCount = 0;
    int DryCoilFlag = 0;                // 1 when the cooling coil is rated dry
    int DTGivenFlag = 0;                // 1 when the cooling temperature rise is given, 0 the flow
    int HeatingFlowMissing = 0;         // 1 when the heating flow is solved
    double WorkingLeavingFluidTemp = 0; // °F
    double HeatingLoadEstimate = 0;     // Btu/h, seed of the hot-water rating

    // Properties of the last fluid evaluated.
    FluidProperties Fluid;

    // Cooling results.
    double TotalCapacity = 0, SensibleCapacity = 0;   // Btu/h
    double LeavingDryBulb = 0, LeavingWetBulb = 0;    // °F
    double LeavingFluidTemp = 0;                      // °F
    double CoolingFluidPD = 0;          // ft of water; refrigerant coils psi
    // Air pressure drop of the last coil rated, in. of water; none while no
    // coil that has one was rated.
    std::optional<double> CoolingAirPD;

    // Heating results.
    double HeatingCapacity = 0;                       // Btu/h
    double HeatingLeavingAir = 0;                     // °F
    std::optional<double> HeatingFluidPD;             // ft of water, hot water only
    std::optional<double> SteamLatentHeat;            // Btu/lb, steam only

    bool isFanCoil() const { return Family == ProductFamily::FanCoil; }
    bool isMetric() const { return Units == UnitSystem::Metric; }
};

} // namespace vanto::engine
