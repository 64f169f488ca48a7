#include "shell/command_states.h"

#include <QAction>
#include <QWidget>

namespace vanto::shell {

// The states of a program that has just started: no project, so nothing to
// save or report; New Design, the Tools menu and the family and units free.
CommandStates::CommandStates() {
    enabled_[index(Command::Tools)] = true;
    enabled_[index(Command::NewDesign)] = true;
    enabled_[index(Command::FamilyAndUnits)] = true;
}

namespace {

// The commands that act on the open project.
constexpr bool needsProject(Command command) {
    return command == Command::SaveProject || command == Command::SaveProjectAs || command == Command::BatchOverride;
}

} // namespace

bool CommandStates::isEnabled(Command command) const {
    if (command == Command::NewDesign && designWindowOpen_) return false;
    if (needsProject(command) && !projectOpen_) return false;
    return enabled_[index(command)];
}

void CommandStates::setEnabled(Command command, bool enabled) {
    enabled_[index(command)] = enabled;
    // Always told: a control switched by hand follows the state again.
    emit changed(command, isEnabled(command));
}

void CommandStates::setDesignWindowOpen(bool open) {
    designWindowOpen_ = open;
    emit changed(Command::NewDesign, isEnabled(Command::NewDesign));
}

void CommandStates::setProjectOpen(bool open) {
    projectOpen_ = open;
    for (Command c : {Command::SaveProject, Command::SaveProjectAs, Command::BatchOverride})
        emit changed(c, isEnabled(c));
}

void CommandStates::bind(Command command, QWidget* control) {
    control->setEnabled(isEnabled(command));
    connect(this, &CommandStates::changed, control, [command, control](Command c, bool enabled) {
        if (c == command) control->setEnabled(enabled);
    });
}

void CommandStates::bind(Command command, QAction* action) {
    action->setEnabled(isEnabled(command));
    connect(this, &CommandStates::changed, action, [command, action](Command c, bool enabled) {
        if (c == command) action->setEnabled(enabled);
    });
}

} // namespace vanto::shell
