// The unit captions that windows and data sheets show beside their values,
// as a pure function of the job's unit system. The captions carry the names
// of the variables the program's windows read them from.
#pragma once

#include "common/unit_system.h"

#include <QString>

namespace vanto::shell {

enum class UnitCaption {
    None,                // no caption
    UnitTemp,            // "(°F)" / "(°C)"
    UnitCapacity,        // "(BTU/Hr)" / "(kW)"
    UnitWaterPD,         // "(Ft of Water)" / "(kPa)"
    UnitAirPD,           // "(In of Water)" / "(Pa)": a coil's air pressure drop
    UnitWaterFlow,       // "(GPM)" / "(L/Sec)"
    UnitAirFlow,         // "(CFM)" / "(L/Sec)"
    UnitVelocity,        // "(FPM)" / "(m/sec)"
    UnitMassFlow,        // "(LBS/Hr)" / "(Kg/Hr)"
    UnitPressure,        // "(PSI)" / "(kPa)"
    UnitLength,          // "(Ft)" / "(m)"
    UnitStaticPressure,  // "(In of water)" / "(Pa)": external static pressure
    UnitPower,           // "(HP)": the motor size is a horsepower size in both systems
};

// The caption of a kind in a unit system; "" for None.
QString unitCaption(UnitCaption kind, UnitSystem units);

// The unit system a unit list's text names: exactly "Metric" is Metric, any
// other text English.
UnitSystem unitSystemOfListText(const QString& unitListText);

} // namespace vanto::shell
