// The three design windows and the batch override registered as the program
// registers them, over a new project of any family and units: a design made
// in its family's window as the user makes it, kept in a work file whose
// design line a test then changes as an editor would, and the gestures every
// window shares, by control name. Boxes are strict: every message a test
// does not announce fails it.
#pragma once

#include "rating/rating_service.h"
#include "shell_fixture.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>

namespace vanto::platform {
class ReportViewer;
}

namespace vanto::windows {

// What a test needs to know of a family's window.
struct WindowOf {
    Family family;
    const char* name;         // for test names: "FanCoil", "Terminal", "AirHandler"
    const char* altitudeBox;  // the "Altitude" box
    const char* resultBox;    // a box of the rating's results: the first capacity
    const char* resultColumn; // and its column
    ProjectTable table;
    // The columns a rating writes, which a work file of a design stored
    // without results holds empty (the flows worked out from the standard
    // temperature differences among them).
    QStringList resultColumns;
};
const WindowOf& windowOf(Family family);

class DesignWindowsTest : public shell::ShellTest {
public:
    DesignWindowsTest();

    // New Project of the family, in the units.
    void startProject(Family family, UnitSystem units);
    // New Design: its unit chosen on the Model tab, not yet rated.
    shell::DesignForm* newChosenDesign();
    // New Design: its unit chosen on the Model tab and rated on the way to
    // the Performance tab, at the family's standard (default) conditions.
    shell::DesignForm* newRatedDesign();
    // The design added with Save As New, the project saved as a work file in
    // the projects folder, the file's design line changed (its values by
    // column name), and the file opened with Open Project as a fresh start
    // does; the window is gone then. The work file's path. A project that
    // holds designs added before has more lines: the last one is changed.
    QString reopenWorkFileWith(const std::function<void(QStringList& values)>& change, int designs = 1);
    // Empties the result columns of a design line's values.
    void emptyResults(QStringList& values) const;
    // Sets a column of a design line's values.
    void setColumn(QStringList& values, const char* column, const QString& text) const;
    // A column of the first stored design.
    std::string storedColumn(const char* column);
    // A listed design (the first by default) opened in its window as a
    // double click does.
    shell::DesignForm* openListed(int row = 0);

    // The user's actions: a box's text replaced by typing (on the box's tab),
    // a button clicked (it must be on show and enabled), a tab clicked.
    void type(const char* box, const QString& text);
    void press(const char* button);
    void toTab(int tab);
    // "Edit" (Model tab) or "Edit Mixed Air" (Performance tab): the mixed-air
    // dialog's boxes given (by name), then "OK"; refused: "OK" refuses them,
    // the dialog stays open and is cancelled.
    void editMixedAir(const char* button, std::initializer_list<std::pair<const char*, const char*>> boxes,
                      bool refused = false);
    // The same with the summer return wet bulb alone.
    void mixedAirReturnWetBulb(const char* button, const char* wetBulb) {
        editMixedAir(button, {{"txtMACTL_1", wetBulb}});
    }
    // The rating asked for again: Recalculate on the Performance tab, or the
    // way there from another tab.
    void rateAgain();
    QString shown(const char* box) const;
    // The window's data sheet preview, if one shows.
    platform::ReportViewer* dataSheet() const;

    shell::DesignForm* window() const { return window_.data(); }
    const WindowOf& family() const { return windowOf(family_); }

    rating::RatingService rating{ctx};

private:
    Family family_ = Family::FanCoil;
    QPointer<shell::DesignForm> window_;
};

} // namespace vanto::windows
