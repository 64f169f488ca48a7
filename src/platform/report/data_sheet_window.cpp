#include "platform/report/data_sheet_window.h"

#include "common/error.h"
#include "platform/message.h"

#include <exception>
#include <memory>

namespace vanto::platform {

void DataSheetSlot::close() {
    if (viewer_) viewer_->close();
    viewer_ = nullptr;
}

ReportViewer* showDataSheet(QWidget* parent, QWidget* parentForMessages, DataSheetSlot& slot,
                            const std::function<report::Report()>& build, const PictureSet& pictures) {
    QString failure;
    try {
        report::Report sheet = build();
        slot.close();
        auto viewer = std::make_unique<ReportViewer>(ViewerSetup::unitDataSheet(), pictures, parent);
        viewer->run(std::move(sheet));
        viewer->show();
        slot.hold(viewer.get());
        return viewer.release();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unexpected error");
    }
    showMessage(parentForMessages, QString::fromLatin1(kDataSheetErrorTitle), failure, Icon::Critical);
    return nullptr;
}

} // namespace vanto::platform
