#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vanto::platform {
namespace {

FileDialogHandler& handlerSlot() {
    static FileDialogHandler handler;
    return handler;
}

std::optional<QString> askReal(QWidget* parent, const FileDialogRequest& r) {
    QFileDialog dialog(parent, r.title, r.folder, r.filter);
    if (r.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> FileDialog::ask(QWidget* parent, const FileDialogRequest& request) {
    std::optional<QString> chosen =
        handlerSlot() ? handlerSlot()(parent, request) : askReal(parent, request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    // A saved name without an extension gets the default one, as the real dialog does.
    if (request.mode == FileDialogRequest::Mode::Save && !request.defaultSuffix.isEmpty() &&
        QFileInfo(*chosen).suffix().isEmpty())
        return *chosen + "." + request.defaultSuffix;
    return chosen;
}

void FileDialog::setHandler(FileDialogHandler handler) { handlerSlot() = std::move(handler); }

} // namespace vanto::platform
