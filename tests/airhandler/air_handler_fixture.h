// An air-handler project in the main window over a temporary program folder,
// with the air-handler window registered as the program registers it,
// scripted boxes in strict mode, and the user's actions on the window's
// controls by their names. The technical data are the built database's.
#pragma once

#include "airhandler/frm_air_handler.h"
#include "rating/rating_service.h"
#include "shell_fixture.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Failures show a text as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vanto::airhandler {

class AirHandlerTest : public shell::ShellTest {
public:
    AirHandlerTest();

    // New Design: a fresh window on the Model tab.
    FrmAirHandler* newDesign();
    // Opens the listed design of that row (0 the first) as a double click does.
    FrmAirHandler* reopen(int row);
    // The window discarded and released, then the design of that row opened again.
    FrmAirHandler* closeAndReopen(int row = 0);

    // The user's actions: a list entry chosen by its text, a box's text
    // replaced by typing, a tab clicked, a button clicked, an option ticked.
    void choose(const char* list, const QString& entry);
    void type(const char* box, const QString& text);
    void type(int box, const QString& text);
    void clickTab(int tab);
    void click(const char* button);
    void tick(int option, bool checked = true);

    // A complete unit on the Model tab: QUN, size 12, 4 pipes with a
    // one-row preheat coil (or 2 pipes, 4 rows, no heating coil), water,
    // 208/3, air flow and static pressure.
    void chooseUnit(bool fourPipe = true);
    // A new design of that unit in the job's units, rated once on its way to
    // the Performance tab at the air flow and static pressure given in those
    // units, by default the standard air: 1200 CFM at 0.5 in. wg, or
    // 566.28 L/s at 124.4 Pa.
    void ratedDesign(UnitSystem units, const char* airFlow = nullptr, const char* staticPressure = nullptr);

    // What a control shows: a box's or label's text, a list's chosen entry.
    QString shown(const char* name) const;
    QString box(int index) const;

    // QUN 12 with its preheat coil, rated and stored; then the stored row
    // given these columns (an SQL SET clause, as an older work file may hold
    // the row) and reopened on the Model tab, its rating current; the rows
    // as then stored.
    std::vector<DesignValues> reopenedWithColumns(const char* columns);

    // The stored MAFieldData rows, as texts in column order.
    std::vector<DesignValues> storedDesigns();
    // A column of a row by name.
    static std::string columnOf(const DesignValues& row, std::string_view name);

    rating::RatingService rating{ctx};
    QPointer<FrmAirHandler> window;
};

} // namespace vanto::airhandler
