#include "platform/command.h"

#include "common/error.h"

#include <exception>
#include <new>

namespace vanto::platform {

QString currentFailureText(const std::function<QString(const Error&)>& describe) {
    try {
        throw;
    } catch (const Error& e) {
        return describe ? describe(e) : QString::fromStdString(e.description());
    } catch (const std::bad_alloc&) {
        return QString::fromLatin1(kOutOfMemory);
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        return text.isEmpty() ? QString::fromLatin1(kUnknownFailure) : text;
    } catch (...) {
        return QString::fromLatin1(kUnknownFailure);
    }
}

bool runCommand(QWidget* parent, const CommandBox& box, const std::function<void()>& body) {
    QString text;
    try {
        body();
        return true;
    } catch (...) {
        text = currentFailureText(box.describe);
    }
    // The box is shown outside the handler: a failure of the box itself
    // (out of memory again) is swallowed rather than let loose on the loop.
    try {
        showMessage(parent, box.title, text, box.icon);
    } catch (...) {
    }
    return false;
}

bool runCommand(QWidget* parent, const QString& title, const std::function<void()>& body, Icon icon) {
    return runCommand(parent, CommandBox{title, icon, {}}, body);
}

} // namespace vanto::platform
