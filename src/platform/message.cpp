#include "platform/message.h"

#include <QMessageBox>

namespace vanto::platform {
namespace {

MessageHandler& handlerSlot() {
    static MessageHandler handler;
    return handler;
}

Answer showRealBox(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

} // namespace

Answer showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons) {
    if (handlerSlot()) return handlerSlot()(parent, title, text, icon, buttons);
    return showRealBox(parent, title, text, icon, buttons);
}

void setMessageHandler(MessageHandler handler) { handlerSlot() = std::move(handler); }

} // namespace vanto::platform
