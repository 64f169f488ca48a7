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

platform::ReportViewer* showUnitDataSheet(QWidget* parent, QWidget* window, platform::DataSheetSlot& slot,
                                          bool resultsCurrent, const std::function<report::Report()>& build) {
    // The sheet is the rating of the inputs it prints: results emptied by an
    // edit, or never computed, would print as 0 beside an earlier rating's.
    const auto rated = [&]() -> report::Report {
        if (!resultsCurrent)
            throw Error(kAppError, "DataSheet",
                        "The design has not been rated: press Recalculate on the Performance tab before viewing its "
                        "data sheet.");
        return build();
    };
    return platform::showDataSheet(parent, window, slot, rated, dataSheetPictures());
}

} // namespace vanto::shell
