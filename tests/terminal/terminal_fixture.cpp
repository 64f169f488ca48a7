/*
 * Builds a project with the terminal family selected and registers a factory, so each design
 * window the shell opens is a FrmTerminal kept in window. The helpers work the window through its
 * named controls as a user would: choose picks a list entry and signals it, type sends keystrokes,
 * leave sends a focus-out, and click presses buttons. TechData rows are edited straight in the
 * project database, and each statement must touch exactly one row.
 */
#include "terminal_fixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace vanto::terminal {
namespace {

// Values bind to the '?' marks in order. An ASSERT here returns only from execute, but the failure
// is still recorded. Requiring exactly one affected row makes a model key that is not in TechData
// fail the test instead of changing nothing.
void execute(const shell::ProjectStore& store, const QString& sql, const QVariantList& values) {
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_EQ(q.numRowsAffected(), 1) << sql.toStdString();
}

} // namespace

// The factory is registered before the project and family are set up, so the window opened by a
// later CmdDesign_Click is built through it and captured in window.
TerminalTest::TerminalTest() {
    messages.setMode(testing::ScriptedMessages::Mode::Strict);
    ctx.designWindows().registerWindow(Family::Terminal, [this](shell::ShellContext& c) {
        window = new FrmTerminal(c, rating);
        return window.data();
    });
    newProject();
    job()->optFamily(indexOf(Family::Terminal))->click();
    fireRefresh();
}

FrmTerminal* TerminalTest::newDesign() {
    job()->CmdDesign_Click();
    return window;
}

// The grid is refreshed first, so row indexes the store's current rows before that row is selected
// and double-clicked.
FrmTerminal* TerminalTest::reopen(int row) {
    main->Refresh_DataGrid();
    job()->setCurrentDesignRow(row);
    job()->DGFileData_DblClick();
    return window;
}

// Closes, settles and refreshes before reopening, so the reopened window reads the design from the
// store.
FrmTerminal* TerminalTest::closeAndReopen(int row) {
    ctx.designWindows().close(Family::Terminal);
    settle();
    fireRefresh();
    return reopen(row);
}

// Visibility is checked relative to window, so a list on a tab that is not current still counts.
// setCurrentIndex alone does not emit activated, so it is emitted here as a user's pick would.
void TerminalTest::choose(const char* list, const QString& entry) {
    QComboBox* box = window->controls().list(list);
    ASSERT_TRUE(box->isEnabled() && box->isVisibleTo(window)) << list << " cannot be chosen from";
    const int index = box->findText(entry, Qt::MatchExactly);
    ASSERT_GE(index, 0) << list << " offers no " << entry.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Keystrokes go through the line edit's own key handling; an empty text only clears the box.
void TerminalTest::type(const char* name, const QString& text) {
    QLineEdit* box = window->controls().text(name);
    box->clear();
    QTest::keyClicks(box, text);
}

void TerminalTest::clickTab(int tab) { window->controls().tabs("SSTMain")->setCurrentIndex(tab); }

void TerminalTest::click(const char* button) { window->controls().button(button)->click(); }

// Runs the control's focus-out handling without actually moving focus.
void TerminalTest::leave(const char* control) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(window->controls().widget(control), &out);
}

// Lists are chosen in this order; an empty entry skips its list, e.g. the "" model for Single
// Duct.
void TerminalTest::chooseUnit(const QString& type, const QString& model, const QString& size, const QString& system,
                              const QString& rows) {
    const std::pair<const char*, QString> steps[] = {
        {"CmbType", type}, {"CmbModel", model}, {"CmbSize", size}, {"CmbSystem", system}, {"CmbRows", rows}};
    for (const auto& [list, entry] : steps)
        if (!entry.isEmpty()) choose(list, entry);
}

void TerminalTest::chooseHeater(const QString& volt, const QString& kw) {
    choose("CmbHVolt", volt);
    leave("CmbHVolt");
    if (!kw.isEmpty()) choose("CmbEKW", kw);
}

QString TerminalTest::shown(const char* name) const {
    QWidget* w = window->controls().widget(name);
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    return {};
}

QStringList TerminalTest::entries(const char* list) const {
    QStringList items;
    const QComboBox* box = window->controls().list(list);
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// The walk stops at a page of a stacked widget, because a tab page that is not current is hidden
// without its controls counting as hidden.
bool TerminalTest::isShown(const char* name) const {
    // Up to its tab page: a control on another tab is still shown there.
    for (const QWidget* w = window->controls().widget(name); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(w->parentWidget())) break;
        if (w->isHidden()) return false;
    }
    return true;
}

bool TerminalTest::isEnabled(const char* name) const { return window->controls().widget(name)->isEnabled(); }

// The binding order follows the statement: four flows, then the model key for the where clause.
void TerminalTest::setAirFlows(const QString& key, const QVariant& cfm1, const QVariant& cfm2, const QVariant& cfm4,
                               const QVariant& cfm5) {
    execute(ctx.store(), QStringLiteral("update TechData set CFM1 = ?, CFM2 = ?, CFM4 = ?, CFM5 = ? where model = ?"),
            {cfm1, cfm2, cfm4, cfm5, key});
}

void TerminalTest::setFinsPerInch(const QString& key, double fpi) {
    execute(ctx.store(), QStringLiteral("update TechData set FPI = ? where model = ?"), {fpi, key});
}

void TerminalTest::removeTechData(const QString& key) {
    execute(ctx.store(), QStringLiteral("delete from TechData where model = ?"), {key});
}

} // namespace vanto::terminal
