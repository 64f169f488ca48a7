#include "shell/unit_labels.h"

namespace vanto::shell {

UnitLabels& unitLabels() {
    static UnitLabels labels;
    return labels;
}

void SetUnitLabels(const QString& unitListText) {
    UnitLabels& u = unitLabels();
    const QString degree(QChar(0x00B0));
    if (unitListText == QLatin1String("Metric")) {
        u.UnitTemp = "(" + degree + "C)";
        u.UnitCapacity = "(KW)";
        u.UnitWaterPD = "(KPa)";
        u.UnitAirPD = "(Pa)";
        u.UnitWaterFlow = "(L/Sec)";
        u.UnitAirFlow = "(L/Sec)";
        u.UnitVelocity = "(m/sec)";
        u.UnitMassFlow = "(Kg/Hr)";
        u.UnitPressure = "(KPa)";
        u.UnitLength = "(m)";
        u.UnitStaticPressure = "(Pa)";
        // The motor size is a horsepower size in both systems: the caption stays.
    } else {
        u.UnitTemp = "(" + degree + "F)";
        u.UnitCapacity = "(BTU/Hr)";
        u.UnitWaterPD = "(Ft of Water)";
        u.UnitAirPD = "(In of Water)";
        u.UnitWaterFlow = "(GPM)";
        u.UnitAirFlow = "(CFM)";
        u.UnitVelocity = "(FPM)";
        u.UnitMassFlow = "(LBS/Hr)";
        u.UnitPressure = "(PSI)";
        u.UnitLength = "(Ft)";
        u.UnitStaticPressure = "(In of water)";
        u.UnitPower = "(HP)";
    }
}

} // namespace vanto::shell
