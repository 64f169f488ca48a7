#include "shell/unit_labels.h"

namespace vanto::shell {

QString unitCaption(UnitCaption kind, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const QString degree(QChar(0x00B0));
    switch (kind) {
    case UnitCaption::None: return {};
    case UnitCaption::UnitTemp: return "(" + degree + (metric ? "C)" : "F)");
    case UnitCaption::UnitCapacity: return metric ? "(kW)" : "(BTU/Hr)";
    case UnitCaption::UnitWaterPD: return metric ? "(kPa)" : "(Ft of Water)";
    case UnitCaption::UnitAirPD: return metric ? "(Pa)" : "(In of Water)";
    case UnitCaption::UnitWaterFlow: return metric ? "(L/Sec)" : "(GPM)";
    case UnitCaption::UnitAirFlow: return metric ? "(L/Sec)" : "(CFM)";
    case UnitCaption::UnitVelocity: return metric ? "(m/sec)" : "(FPM)";
    case UnitCaption::UnitMassFlow: return metric ? "(Kg/Hr)" : "(LBS/Hr)";
    case UnitCaption::UnitPressure: return metric ? "(kPa)" : "(PSI)";
    case UnitCaption::UnitLength: return metric ? "(m)" : "(Ft)";
    case UnitCaption::UnitStaticPressure: return metric ? "(Pa)" : "(In of water)";
    case UnitCaption::UnitPower: return QStringLiteral("(HP)");
    }
    return {};
}

UnitSystem unitSystemOfListText(const QString& unitListText) {
    return unitListText == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
}

} // namespace vanto::shell
