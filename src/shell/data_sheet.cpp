#include "shell/data_sheet.h"

#include "common/error.h"
#include "report/unit_data_sheet.h"
#include "shell/pictures.h"
#include "shell/unit_labels.h"

namespace vanto::shell {

report::UnitCaptions unitCaptionsOf(UnitSystem units) {
    const auto caption = [units](UnitCaption kind) { return unitCaption(kind, units).toStdString(); };
    report::UnitCaptions u;
    u.UnitTemp = caption(UnitCaption::UnitTemp);
    u.UnitCapacity = caption(UnitCaption::UnitCapacity);
    u.UnitWaterPD = caption(UnitCaption::UnitWaterPD);
    u.UnitAirPD = caption(UnitCaption::UnitAirPD);
    u.UnitWaterFlow = caption(UnitCaption::UnitWaterFlow);
    u.UnitAirFlow = caption(UnitCaption::UnitAirFlow);
    u.UnitVelocity = caption(UnitCaption::UnitVelocity);
    u.UnitMassFlow = caption(UnitCaption::UnitMassFlow);
    u.UnitPressure = caption(UnitCaption::UnitPressure);
    u.UnitLength = caption(UnitCaption::UnitLength);
    u.UnitStaticPressure = caption(UnitCaption::UnitStaticPressure);
    return u;
}

platform::PictureSet dataSheetPictures() {
    // The header picture's place is 3780 x 1260 twips; 524 x 173 pixels fill it.
    return {{report::kLogoPicture, drawLogoPicture(QSize(524, 173))}};
}

void requireRatedDesign(bool resultsCurrent) {
    if (resultsCurrent) return;
    throw Error(kAppError, "DataSheet",
                "The design has not been rated: press Recalculate on the Performance tab before viewing its data "
                "sheet.");
}

platform::ReportViewer* showUnitDataSheet(QWidget* parent, QWidget* window, platform::DataSheetSlot& slot,
                                          const std::function<report::Report()>& build) {
    return platform::showDataSheet(parent, window, slot, build, dataSheetPictures());
}

} // namespace vanto::shell
