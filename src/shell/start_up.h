// The program's start: the splash, then the disclaimer, then, once the user
// agreed, the maximized main window. The program's main runs it; tests run
// it too and step its timer.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

namespace vanto::shell {

class FrmDisclaimer;
class MDIFrmAppVanto;
class ShellContext;
class frmSplash;

class StartUp {
public:
    explicit StartUp(ShellContext& ctx);
    ~StartUp();

    // Gives the program its window icon, takes the lock of the program
    // folder's database, checks the database and shows the splash. When the
    // lock cannot be taken (another copy of the program works with that
    // database, or the folder is read-only) or the database is missing,
    // damaged or lacks a table, a box says so and start returns false: the
    // program ends.
    bool start();

    frmSplash* splash() const;
    FrmDisclaimer* disclaimer() const;
    // The main window, once the user agreed.
    MDIFrmAppVanto* mainWindow() const;

private:
    ShellContext& ctx_;
    QPointer<frmSplash> splash_;
    QPointer<FrmDisclaimer> disclaimer_;
    std::unique_ptr<MDIFrmAppVanto> mainWindow_;
};

// Why the program cannot show its windows here: on a desktop system whose
// sessions name their display in DISPLAY or WAYLAND_DISPLAY, neither is set
// and no other platform was chosen (QT_QPA_PLATFORM). Empty when it can.
QString missingDesktopSession();

} // namespace vanto::shell
