// Showing a unit data sheet from a design window's button: the design and
// the job gathered into the sheet's record, the sheet the window showed
// before closed, the new sheet produced in its own modeless preview. The
// window keeps the sheet it showed last in a DataSheetSlot.
#pragma once

#include "platform/report/report_painter.h"
#include "platform/report/report_viewer.h"
#include "report/report.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace vanto::platform {

inline constexpr const char* kDataSheetErrorTitle = "Error in Generating Report";

// The data sheet a window showed last; it forgets a sheet the user closed.
// Closing the window does not close the sheet unless the window asks
// (close()).
class DataSheetSlot {
public:
    ReportViewer* current() const { return viewer_; }
    void close();
    void hold(ReportViewer* viewer) { viewer_ = viewer; }

private:
    QPointer<ReportViewer> viewer_;
};

// build gathers the record and makes the sheet; when it fails (an invalid
// job date, a missing value) nothing else happens. Otherwise the slot's sheet
// closes and the new one runs in a ViewerSetup::unitDataSheet preview
// (parent: the window it stays above) and shows. Any failure shows its
// description in "Error in Generating Report" with the critical icon, under
// parentForMessages; then no new sheet is open. The new sheet, or null.
ReportViewer* showDataSheet(QWidget* parent, QWidget* parentForMessages, DataSheetSlot& slot,
                            const std::function<report::Report()>& build, const PictureSet& pictures);

} // namespace vanto::platform
