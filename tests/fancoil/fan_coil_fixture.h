// A project with the fan-coil window registered on the rating service, and
// the user's actions on the window by control name: choosing list items,
// clicking options, typing, changing tabs. Boxes are strict: every message
// a test does not announce fails it.
#pragma once

#include "fancoil/fan_coil_window.h"
#include "rating/rating_service.h"
#include "shell_fixture.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;

namespace vanto::fancoil {

// A unit as the user chooses it on the Model tab; "" leaves a list alone.
struct UnitChoice {
    const char* series = "";
    const char* model = "";  // the series code: the model list's entry that begins with it
    const char* size = "";
    const char* pipe = "";
    const char* arrangement = "";
    const char* entry = "";
};

class FanCoilTest : public shell::ShellTest {
public:
    FanCoilTest();

    // New Design: a fresh window on the Model tab.
    FrmFanCoil* newDesign();

    // The user's actions.
    void choose(const char* listName, const QString& item);
    void choose(const UnitChoice& unit);
    // Electric heat's voltages and the first heater kW the unit offers.
    void chooseElectricHeat();
    void click(const char* optionName);
    // Clicks a command button; it must be on show and enabled.
    void press(const char* buttonName);
    void type(const char* boxName, const QString& text);
    void toTab(int tab);

    QComboBox* list(const char* name) const;
    QLineEdit* box(const char* name) const;
    QWidget* control(const char* name) const;
    // A box's or a label's text, or a list's current item.
    QString shown(const char* name) const;
    QStringList items(const char* listName) const;
    bool checked(const char* optionName) const;

    // The window closed and released, then the list's current design
    // opened as a double click does.
    FrmFanCoil* reopenCurrent();

    // Stores a design (the given positions; the rest empty) as a new row and
    // lists it; its key.
    qint64 storeDesign(const DesignValues& design);
    // The first stored design row.
    DesignValues storedRow();

    rating::RatingService rating{ctx};
    QPointer<FrmFanCoil> window;
};

} // namespace vanto::fancoil
