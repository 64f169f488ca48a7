// The keyboard as a user drives a window: which control holds the focus,
// and Tab or Shift+Tab pressed where it is. The window must be active (the
// main window is activated first).
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <ostream>

// Failures show a list of names as the names.
inline void PrintTo(const QStringList& names, std::ostream* os) {
    *os << '{' << names.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace vanto::testing {

// The name of the control that holds the focus ("tab bar" for a tab bar;
// the edit box of an editable list answers with the list's name).
inline QString focusName() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("(nothing)");
    if (qobject_cast<QTabBar*>(f)) return QStringLiteral("tab bar");
    while (f && f->objectName().isEmpty()) f = f->parentWidget();
    return f ? f->objectName() : QStringLiteral("(unnamed)");
}

// Tab (or Shift+Tab) pressed in the focused control.
inline void pressTab(bool backwards = false) {
    QWidget* f = QApplication::focusWidget();
    if (!f) return;
    QTest::keyClick(f, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

// The controls the focus visits, the one holding it first, while Tab (or
// Shift+Tab) is pressed `presses` times.
inline QStringList walk(int presses, bool backwards = false) {
    QStringList visited{focusName()};
    for (int i = 0; i < presses; ++i) {
        pressTab(backwards);
        visited << focusName();
    }
    return visited;
}

} // namespace vanto::testing
