// The one boundary of every window command. A handler's body runs inside
// runCommand; whatever it throws ends the command with a message box titled
// after the command and never reaches the event loop, so no failure can end
// the program with the project unsaved.
//
// The box shows an Error's description, a standard exception's text ("Out of
// memory" for a failed allocation), or a generic text for anything else. A
// cancelled dialog is no failure: the file dialog returns no name and the
// command returns quietly, so nothing reaches the boundary.
#pragma once

#include "platform/message.h"

#include <QString>

#include <functional>

class QWidget;

namespace vanto {
class Error;
}

namespace vanto::platform {

// How a failed command reports itself: the box's title and icon, and, where
// the command words some errors its own way, the text for an Error (empty
// describe: the Error's description).
struct CommandBox {
    QString title;
    Icon icon = Icon::Critical;
    std::function<QString(const Error&)> describe;
};

// Runs body; on any exception shows the box and returns false. True when the
// body ran to its end.
bool runCommand(QWidget* parent, const CommandBox& box, const std::function<void()>& body);
bool runCommand(QWidget* parent, const QString& title, const std::function<void()>& body,
                Icon icon = Icon::Critical);

// The text the boundary shows for the exception being handled; call it only
// inside a catch block.
QString currentFailureText(const std::function<QString(const Error&)>& describe = {});

// Text of a failure that is neither an Error nor a standard exception.
inline constexpr const char* kUnknownFailure = "An unexpected error occurred. The command was not completed.";
// Text of a failed allocation.
inline constexpr const char* kOutOfMemory = "Out of memory";

} // namespace vanto::platform
