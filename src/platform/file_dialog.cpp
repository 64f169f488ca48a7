#include "platform/file_dialog.h"

#include "platform/message.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vanto::platform {
namespace {

FileDialogHandler& handlerSlot() {
    static FileDialogHandler handler;
    return handler;
}

// The real dialog asks about replacing the file it names, except where the
// name then gets its required extension: that file is asked about instead.
std::optional<QString> askReal(QWidget* parent, const FileDialogRequest& r) {
    QFileDialog dialog(parent, r.title, r.folder, r.filter);
    if (r.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (r.suffixRequired) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

// The name a save writes: one without an extension (no "." in the file name)
// gets the default one, as the real dialog gives it; where the extension is
// required, so does one that ends in another.
QString withDefaultSuffix(const QString& path, const FileDialogRequest& r) {
    if (r.mode != FileDialogRequest::Mode::Save || r.defaultSuffix.isEmpty()) return path;
    const QString name = QFileInfo(path).fileName();
    const bool complete = r.suffixRequired
                              ? name.endsWith(QLatin1Char('.') + r.defaultSuffix, Qt::CaseInsensitive)
                              : name.contains(QLatin1Char('.'));
    if (complete) return path;
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + r.defaultSuffix;
}

} // namespace

std::optional<QString> FileDialog::ask(QWidget* parent, const FileDialogRequest& request) {
    for (;;) {
        const std::optional<QString> chosen =
            handlerSlot() ? handlerSlot()(parent, request) : askReal(parent, request);
        if (!chosen || chosen->isEmpty()) return std::nullopt;
        const QString path = withDefaultSuffix(*chosen, request);
        // The dialog asked about replacing the name it gave (the real one not
        // where the extension is required); a name completed here is asked
        // about here, and "No" asks for another name.
        const bool askedByDialog = path == *chosen && (handlerSlot() || !request.suffixRequired);
        if (askedByDialog || !QFileInfo::exists(path)) return path;
        const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName());
        if (showMessage(parent, request.title, question, Icon::Exclamation, Buttons::YesNo) == Answer::Yes)
            return path;
    }
}

void FileDialog::setHandler(FileDialogHandler handler) { handlerSlot() = std::move(handler); }

} // namespace vanto::platform
