// The unit captions of the open project's unit system, which windows and data
// sheets copy into their labels.
#pragma once

#include <QString>

namespace vanto::shell {

struct UnitLabels {
    QString UnitTemp;
    QString UnitCapacity;
    QString UnitWaterPD;
    QString UnitAirPD;
    QString UnitWaterFlow;
    QString UnitAirFlow;
    QString UnitVelocity;
    QString UnitMassFlow;
    QString UnitPressure;
    QString UnitLength;
    QString UnitStaticPressure;
    QString UnitPower;  // English only; Metric keeps the previous caption
};

// The program's labels, empty until SetUnitLabels first runs.
UnitLabels& unitLabels();

// Sets the labels for the unit list's text: exactly "Metric" selects the
// Metric captions, any other text the English ones.
void SetUnitLabels(const QString& unitListText);

} // namespace vanto::shell
