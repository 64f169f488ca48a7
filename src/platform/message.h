// Message boxes. Every box of the program goes through showMessage, so tests
// can replace the real box with a recorder that answers.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vanto::platform {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

Answer showMessage(QWidget* parent, const QString& title, const QString& text,
                   Icon icon = Icon::None, Buttons buttons = Buttons::Ok);

using MessageHandler =
    std::function<Answer(QWidget* parent, const QString& title, const QString& text, Icon, Buttons)>;

// Replaces the real box; an empty handler restores it.
void setMessageHandler(MessageHandler handler);

// The width in pixels a window needs to show its title whole beside the
// title bar's icon and buttons; the real box is at least this wide.
int titleBarWidth(const QString& title);

} // namespace vanto::platform
