#include "fancoil/fan_coil_data_sheet.h"

#include "fancoil/rpt_fan_coil.h"
#include "report/unit_data_sheet.h"
#include "shell/pictures.h"

namespace vanto::fancoil {

report::UnitCaptions unitCaptionsOf(const shell::UnitLabels& l) {
    report::UnitCaptions u;
    u.UnitTemp = l.UnitTemp.toStdString();
    u.UnitCapacity = l.UnitCapacity.toStdString();
    u.UnitWaterPD = l.UnitWaterPD.toStdString();
    u.UnitAirPD = l.UnitAirPD.toStdString();
    u.UnitWaterFlow = l.UnitWaterFlow.toStdString();
    u.UnitAirFlow = l.UnitAirFlow.toStdString();
    u.UnitVelocity = l.UnitVelocity.toStdString();
    u.UnitMassFlow = l.UnitMassFlow.toStdString();
    u.UnitPressure = l.UnitPressure.toStdString();
    u.UnitLength = l.UnitLength.toStdString();
    u.UnitStaticPressure = l.UnitStaticPressure.toStdString();
    return u;
}

platform::PictureSet dataSheetPictures() {
    // The header picture's place is 3780 x 1260 twips; 524 x 173 pixels fill it.
    return {{report::kLogoPicture, shell::drawLogoPicture(QSize(524, 173))}};
}

platform::ReportViewer* showFanCoilDataSheet(QWidget* parent, QWidget* window, platform::DataSheetSlot& slot,
                                             const std::function<DataSheetInput()>& gather) {
    return platform::showDataSheet(
        parent, window, slot,
        [&] {
            const DataSheetInput input = gather();
            return RptFanCoil(input.record, input.units);
        },
        dataSheetPictures());
}

} // namespace vanto::fancoil
