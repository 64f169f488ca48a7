#include "platform/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpacerItem>

namespace vanto::platform {
namespace {

MessageHandler& handlerSlot() {
    static MessageHandler handler;
    return handler;
}

// A box sizes itself to its text and buttons alone: one with a short text
// would cut a longer title short in its title bar. A row of no height as
// wide as the title needs keeps it whole.
void fitTitle(QMessageBox& box, const QString& title) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A number and its unit stay on one line where the box wraps its text:
// "32.0 °F", "20 %" are joined by a no-break space.
QString unitsKeptWithTheirNumbers(const QString& text) {
    static const QRegularExpression numberAndUnit(QStringLiteral("(\\d) (°[CF]|%)"));
    QString kept = text;
    return kept.replace(numberAndUnit, QStringLiteral("\\1\u00A0\\2"));
}

Answer showRealBox(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(unitsKeptWithTheirNumbers(text));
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
    fitTitle(box, title);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

} // namespace

int titleBarWidth(const QString& title) {
    // Title bars commonly use a bold face a little larger than the text's.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.2);
    else font.setPixelSize(font.pixelSize() * 6 / 5);
    // The window's icon on the left, minimise, maximise and close on the right.
    constexpr int kDecorations = 160;
    return QFontMetrics(font).horizontalAdvance(title) + kDecorations;
}

Answer showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons) {
    if (handlerSlot()) return handlerSlot()(parent, title, text, icon, buttons);
    return showRealBox(parent, title, text, icon, buttons);
}

void setMessageHandler(MessageHandler handler) { handlerSlot() = std::move(handler); }

} // namespace vanto::platform
