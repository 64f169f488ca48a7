#include "platform/document_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace vanto::platform {
namespace {

std::function<bool(const QString&)>& openerSlot() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

} // namespace

bool openDocument(const QString& path) {
    if (openerSlot()) return openerSlot()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setDocumentOpener(std::function<bool(const QString&)> opener) { openerSlot() = std::move(opener); }

} // namespace vanto::platform
