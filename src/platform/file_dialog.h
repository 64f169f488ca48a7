// The common file dialog. A cancel gives no file and is silent; tests replace
// the real dialog with a handler that answers. A saved name without an
// extension gets the request's default one, and where the request requires
// it, any name that does not end in it ("sheet.pdf" is saved as
// "sheet.pdf.rtf"): the file is then of the format its name says. When the
// file so named exists, the user is asked whether to replace it ("No" shows
// the dialog again); a file of the name as typed is left alone.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace vanto::platform {

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString folder;         // where the dialog starts
    QString filter;         // such as "Vanto Work File (*.vwf)"
    QString defaultSuffix;  // appended to a saved name that has none, such as "vwf"
    // Appended to every saved name that does not end in it (in any letter
    // case; a name ending in "." takes it without a second dot).
    bool suffixRequired = false;
};

using FileDialogHandler = std::function<std::optional<QString>(QWidget*, const FileDialogRequest&)>;

class FileDialog {
public:
    // The chosen path, or nothing when the user cancelled.
    static std::optional<QString> ask(QWidget* parent, const FileDialogRequest& request);

    // Replaces the real dialog; an empty handler restores it.
    static void setHandler(FileDialogHandler handler);
};

} // namespace vanto::platform
