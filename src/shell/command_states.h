// The enabled states of the project's commands, kept in one place. Windows
// change a state here and never switch another window's buttons or menus;
// each window binds its own controls, which then follow the state.
//
// Two rules stand above the states asked for: while a design window is open
// New Design is off (one design window at a time), and while no project is
// open (no job window) the project's commands Save Project, Save Project As
// and Batch Override are off, whatever turns them on meanwhile; each takes
// the state last asked for once the rule no longer holds.
#pragma once

#include <QObject>

#include <array>

class QAction;
class QWidget;

namespace vanto::shell {

enum class Command {
    SaveProject,        // main window's "&Save Project"
    SaveProjectAs,      // main window's "Save Project &as"
    Tools,              // main window's "&Tools" menu (fan coils only)
    BatchOverride,      // its "Batch Override"
    NewDesign,          // job window's "New Design" (off while a design window is open)
    ViewSummaryReport,  // job window's "View Summary Report" (off while its list shows no design)
    DeleteDesign,       // job window's "Delete Design" (likewise)
    FamilyAndUnits,     // job window's family options and unit list (off: locked)
};
inline constexpr int kCommandCount = 8;

class CommandStates : public QObject {
    Q_OBJECT
public:
    CommandStates();

    // The state the command's controls show.
    bool isEnabled(Command command) const;
    void setEnabled(Command command, bool enabled);

    // The design-window registry says whether a design window is open.
    void setDesignWindowOpen(bool open);
    // The shell says whether a project (its job window) is open.
    void setProjectOpen(bool open);

    // The control follows the command's state from now on, for as long as
    // the control lives.
    void bind(Command command, QWidget* control);
    void bind(Command command, QAction* action);

signals:
    void changed(vanto::shell::Command command, bool enabled);

private:
    static std::size_t index(Command command) { return static_cast<std::size_t>(command); }
    std::array<bool, kCommandCount> enabled_{};  // as last asked for
    bool designWindowOpen_ = false;
    bool projectOpen_ = false;
};

} // namespace vanto::shell
