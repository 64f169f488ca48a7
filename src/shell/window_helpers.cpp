#include "shell/window_helpers.h"

#include "shell/typed_edits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>

namespace vanto::shell {
namespace {

// The widget that directly holds a control: its parent, passing over the
// unnamed viewport and stack widgets that Qt puts between a container and
// its controls.
const QWidget* containerOf(const QWidget* control) {
    const QWidget* p = control->parentWidget();
    while (p && p->objectName().isEmpty() && p->parentWidget()) p = p->parentWidget();
    return p;
}

bool isSkippedControl(const QWidget* w) {
    return w->objectName().compare(QLatin1String("MDIBKGND"), Qt::CaseInsensitive) == 0 ||
           qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w);
}

// Turns a key press into its character code, lets the filter decide, and
// drops the key when the filter returns 0.
class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, std::function<int(int)> filter) : QObject(box), filter_(std::move(filter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        if (key->key() == Qt::Key_Backspace) code = kBackspace;
        else if (key->text().size() == 1 && key->text().at(0).unicode() >= 32 && key->text().at(0).unicode() != 127)
            code = key->text().at(0).unicode();
        else return false;  // navigation and editing keys pass (Delete brings the character 127)
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        (void)watched;
        return filter_(code) == 0;
    }

private:
    std::function<int(int)> filter_;
};

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QMetaObject::invokeMethod(box, [box] { SelectAllText(box); }, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void OpenForms::track(QWidget* form) {
    forms_.removeAll(nullptr);
    if (!forms_.contains(form)) forms_.append(form);
}

int OpenForms::IsFormLoaded(const QWidget* form) {
    if (!form) return 0;
    forms_.removeAll(nullptr);
    for (qsizetype i = 0; i < forms_.size(); ++i)
        if (forms_[i] == form) return int(i + 1);
    return 0;
}

void SetFormFontSize(QWidget* form) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w) || qobject_cast<QDialog*>(w)) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->pixmap().isNull()) continue;
        if (auto* frame = qobject_cast<QFrame*>(w);
            frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
            continue;
        QFont f = w->font();
        f.setPointSizeF(10);
        w->setFont(f);
    }
}

void CenterFormOnScreen(QWidget* form, int xOffsetTwips, int yOffsetTwips) {
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    form->move(area.left() + (area.width() - size.width()) / 2 + twips(xOffsetTwips),
               area.top() + (area.height() - size.height()) / 2 + twips(yOffsetTwips));
}

void CenterInParent(QWidget* parent, QWidget* child) {
    if (!parent || !child) return;
    if (parent->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // The child lives inside the parent (or its work area): place it in the parent's coordinates.
    QWidget* placed = child->parentWidget() && child->parentWidget()->inherits("QMdiSubWindow")
                          ? child->parentWidget()
                          : child;
    placed->move((parent->width() - placed->width()) / 2, (parent->height() - placed->height()) / 2);
}

void ClearContainerInputs(QWidget* form, const QString& containerName) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (isSkippedControl(w)) continue;
        const QWidget* container = containerOf(w);
        if (!container || container->objectName() != containerName) continue;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // The edit inside an editable list belongs to the list.
            if (!qobject_cast<QComboBox*>(w->parentWidget())) line->clear();
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            text->clear();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            plain->clear();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentIndex(-1);
        }
    }
}

void EnableContainerControls(QWidget* form, const QString& containerName, bool enabled) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(w)) continue;
        const QWidget* container = containerOf(w);
        if (container && container->objectName() == containerName) w->setEnabled(enabled);
    }
}

int NumericKeyFilter(int keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == kBackspace) return keyAscii;
    QApplication::beep();
    return 0;
}

int LimitTextLength(int maxLength, const QLineEdit* box, int keyAscii) {
    if (box->text().size() < maxLength) return keyAscii;
    return keyAscii == kBackspace ? kBackspace : 0;
}

void installNumericKeyFilter(QLineEdit* box) {
    box->installEventFilter(new KeyFilter(box, [](int code) { return NumericKeyFilter(code); }));
    limitTypedCharacters(box, TypedCharacters::Number);
}

void installSignedNumericKeyFilter(QLineEdit* box) {
    box->installEventFilter(new KeyFilter(box, [box](int code) {
        if (code != '-') return NumericKeyFilter(code);
        // The minus lands in front of the number, and the number has none yet.
        const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        const int end = box->hasSelectedText() ? start + int(box->selectedText().size()) : start;
        if (start == 0 && !box->text().mid(end).contains(QLatin1Char('-'))) return code;
        return NumericKeyFilter(code);
    }));
    limitTypedCharacters(box, TypedCharacters::SignedNumber);
}

void installTextLengthLimit(QLineEdit* box, int maxLength) {
    box->installEventFilter(
        new KeyFilter(box, [box, maxLength](int code) { return LimitTextLength(maxLength, box, code); }));
    limitTypedLength(box, maxLength);
}

void SelectAllText(QLineEdit* box) { box->setSelection(0, int(box->text().size())); }

void installSelectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

} // namespace vanto::shell
