// A terminal project in the main window over a temporary program folder,
// with the terminal window registered as the program registers it, scripted
// boxes in strict mode, and the user's actions on the window's controls by
// their names. The technical data are the built database's; a test sets the
// few rows it relies on.
#pragma once

#include "rating/rating_service.h"
#include "shell_fixture.h"
#include "terminal/frm_terminal.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Failures show a text as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vanto::terminal {

class TerminalTest : public shell::ShellTest {
public:
    TerminalTest();

    // New Design: a fresh window on the Model tab.
    FrmTerminal* newDesign();
    // Opens the listed design of that row (0 the first) as a double click does.
    FrmTerminal* reopen(int row);
    // The window closed, the list refreshed, and the design of that row opened again.
    FrmTerminal* closeAndReopen(int row = 0);

    // The user's actions: a list entry chosen by its text (the list must be
    // shown and enabled), a box's text replaced by typing, a tab clicked,
    // a button clicked, the focus leaving a control.
    void choose(const char* list, const QString& entry);
    void type(const char* box, const QString& text);
    void clickTab(int tab);
    void click(const char* button);
    void leave(const char* control);

    // A unit chosen in the order the lists cascade; empty texts are left out.
    void chooseUnit(const QString& type, const QString& model, const QString& size, const QString& system,
                    const QString& rows = {});
    // The electric heater: a voltage chosen and left (which fills the kW
    // list), then its kW rating; an empty kW leaves the rating unchosen.
    void chooseHeater(const QString& volt, const QString& kw = {});

    // What a control shows: a box's or label's text, a list's chosen entry;
    // whether it is shown on its tab, and enabled.
    QString shown(const char* name) const;
    QStringList entries(const char* list) const;
    bool isShown(const char* name) const;
    bool isEnabled(const char* name) const;

    // Technical data: a row's air-flow columns (CFM; a null QVariant is Null)
    // and its fins per inch; a row removed.
    void setAirFlows(const QString& key, const QVariant& cfm1, const QVariant& cfm2, const QVariant& cfm4 = {},
                     const QVariant& cfm5 = {});
    void setFinsPerInch(const QString& key, double fpi);
    void removeTechData(const QString& key);

    rating::RatingService rating{ctx};
    QPointer<FrmTerminal> window;
};

} // namespace vanto::terminal
