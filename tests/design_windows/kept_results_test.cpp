// The results and the saves follow whether the inputs differ from what was
// rated, not whether a key was pressed: one table of gestures for every
// design window. A gesture that leaves every input as rated (a value typed
// back, as its text or as its number; Ctrl+Z back; the mixed-air dialog
// cancelled after a refused edit, or closed with "OK" on the same air; the
// mixing box ticked and unticked) shows the results shown before and leaves
// "Save" and "Save As New" as they were, without a rating: the window shows
// every box as before and Save As New stores the design as it was stored. A
// real change still empties the results and turns the saves off.
#include "windows_fixture.h"

#include "airhandler/mixed_air_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vanto::windows {
namespace {

using shell::DesignForm;

constexpr auto kFanCoil = Family::FanCoil;
constexpr auto kTerminal = Family::Terminal;
constexpr auto kAirHandler = Family::AirHandler;

class KeptResults;
using Gesture = std::function<void(KeptResults&)>;

struct KeptCase {
    const char* name;
    Family family;
    UnitSystem units;
    bool mixingBox;   // the air handler's mixing box ticked before the rating
    Gesture gesture;  // from the rated and stored design, on its Performance tab
    bool kept;        // every input as rated afterwards
    // The box the gesture leaves showing another text: the same number, or
    // a value the rating does not read.
    const char* retyped = nullptr;
    // Stored with Save As New before the gesture (a fan coil's first design
    // stored fixes its altitude: its box locks).
    bool stored = true;
    // Stored, then opened from the list: leaving "Model" rates it only once
    // it changed (a new design is rated on every way to "Performance").
    bool reopened = false;
    // A column the gesture changed that the rating does not read (the tag).
    const char* unratedColumn = nullptr;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptResults : public DesignWindowsTest, public ::testing::WithParamInterface<KeptCase> {
public:
    // Every box of the window by name, and what it shows.
    std::map<std::string, std::string> boxes() const {
        std::map<std::string, std::string> shown;
        for (const QLineEdit* box : window()->findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty()) shown[box->objectName().toStdString()] = box->text().toStdString();
        return shown;
    }

    // The box's text replaced as the user replaces it: all of it selected,
    // the new text typed over it.
    void typeOver(const char* name, const char* text) {
        QLineEdit* box = window()->controls().text(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // A list's entry chosen as the user chooses it.
    void choose(const char* name, const char* entry) {
        QComboBox* list = window()->controls().list(name);
        const int index = list->findText(QString::fromLatin1(entry));
        ASSERT_GE(index, 0) << name << " offers no " << entry;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // Ctrl+Z until the box shows the text again (as a user presses it until
    // the old value is back).
    void undoUntil(const char* name, const QString& text) {
        QLineEdit* box = window()->controls().text(name);
        for (int press = 0; press < 6 && box->text() != text; ++press)
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), text);
    }

    // The mixed-air dialog opened from the Performance tab, its boxes given
    // (by name), then "OK"; refused, the dialog stays open and "Cancel"
    // closes it.
    void mixedAir(std::vector<std::pair<const char*, const char*>> typed, bool refusedThenCancel) {
        if (refusedThenCancel) messages.expect(QStringLiteral("Error in Calculation"), QString());
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<airhandler::FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            for (const auto& [box, text] : typed) {
                QLineEdit* line = dialog->controls().text(box);
                line->selectAll();
                QTest::keyClicks(line, QString::fromLatin1(text));
            }
            dialog->controls().button("cmdOK")->click();
            EXPECT_EQ(dialog->isVisible(), refusedThenCancel);
            if (dialog->isVisible()) dialog->controls().button("cmdCancel")->click();
        });
        press("cmdMixingAir_1");
        EXPECT_TRUE(opened);
    }

    // "Mixing Box" ticked or unticked on the Model tab, then ticked back:
    // the results go with the first click and come back with the second.
    void tickMixingBoxAndBack() {
        toTab(DesignForm::kModelTab);
        QCheckBox* mixing = window()->controls().check("optsys_2");
        mixing->click();
        EXPECT_FALSE(window()->resultsCurrent());
        EXPECT_FALSE(saveAsNewOn());
        mixing->click();
        EXPECT_TRUE(window()->resultsCurrent());
        toTab(DesignForm::kPerformanceTab);
    }

    // The design stored last, but for its key and a column left out.
    std::vector<std::string> lastStored(const char* leftOut = nullptr) {
        const std::vector<DesignValues> designs = ctx.store().readDesigns(family().table);
        EXPECT_FALSE(designs.empty());
        if (designs.empty()) return {};
        const auto columns = columnsOf(family().table);
        std::vector<std::string> values;
        for (std::size_t i = 0; i < columns.size() && i < designs.back().size(); ++i)
            if (columns[i].kind != ColumnKind::Auto && !(leftOut && columns[i].name == leftOut))
                values.push_back(std::string(columns[i].name) + "=" + designs.back()[i]);
        return values;
    }

    // The job's "Units" switched, as the user switches them, and back: the
    // results go with the first switch and come back with the second.
    void switchUnitsAndBack(UnitSystem to) {
        const UnitSystem from = ctx.units();
        job()->selectUnits(indexOf(to));
        EXPECT_FALSE(window()->resultsCurrent());
        job()->selectUnits(indexOf(from));
        EXPECT_TRUE(window()->resultsCurrent());
        EXPECT_TRUE(saveAsNewOn());
        toTab(DesignForm::kPerformanceTab);
    }

    bool saveAsNewOn() const { return window()->controls().button("CmdSaveasNew")->isEnabled(); }
    bool saveOn() const {
        const QPushButton* save = window()->controls().button("CmdSave");
        return !save->isHidden() && save->isEnabled();
    }
};

TEST_P(KeptResults, FollowTheInputs) {
    const KeptCase& c = GetParam();
    startProject(c.family, c.units);
    ASSERT_TRUE(newChosenDesign());
    if (c.mixingBox) window()->controls().check("optsys_2")->click();
    toTab(DesignForm::kPerformanceTab);
    ASSERT_TRUE(window()->resultsCurrent());
    std::vector<std::string> stored;
    if (c.stored) {
        press("CmdSaveasNew");
        stored = lastStored(c.unratedColumn);
        if (c.reopened) {
            ctx.designWindows().discard(c.family);
            settle();
            ASSERT_TRUE(openListed());
            toTab(DesignForm::kPerformanceTab);
        }
        ASSERT_TRUE(saveOn());
    }
    const std::map<std::string, std::string> before = boxes();
    ASSERT_TRUE(saveAsNewOn());
    ASSERT_FALSE(shown(family().resultBox).isEmpty());

    c.gesture(*this);
    if (HasFatalFailure()) return;

    if (!c.kept) {
        EXPECT_TRUE(shown(family().resultBox).isEmpty());
        EXPECT_FALSE(window()->resultsCurrent());
        EXPECT_FALSE(saveOn() || saveAsNewOn());
        return;
    }
    std::map<std::string, std::string> after = boxes();
    std::map<std::string, std::string> expected = before;
    if (c.retyped) {
        after.erase(c.retyped);
        expected.erase(c.retyped);
    }
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(window()->resultsCurrent());
    EXPECT_EQ(saveOn(), c.stored);
    EXPECT_TRUE(saveAsNewOn());
    // Nothing to rate: Recalculate rates nothing, and the design is stored
    // as it was.
    press("CmdRefresh");
    EXPECT_EQ(boxes().at(family().resultBox), before.at(family().resultBox));
    if (!c.stored) return;
    press("CmdSaveasNew");
    EXPECT_EQ(lastStored(c.unratedColumn), stored);
}

// A gesture on one box: another text typed over it, then the gesture back.
Gesture typedBack(const char* box, const char* other, const char* back) {
    return [=](KeptResults& t) {
        t.typeOver(box, other);
        EXPECT_FALSE(t.window()->resultsCurrent()) << "a real change keeps the results";
        t.typeOver(box, back);
    };
}
Gesture undone(const char* box, const char* other) {
    return [=](KeptResults& t) {
        const QString rated = t.shown(box);
        t.typeOver(box, other);
        EXPECT_FALSE(t.window()->resultsCurrent()) << "a real change keeps the results";
        t.undoUntil(box, rated);
    };
}
Gesture chosenBack(const char* list, const char* other, const char* back) {
    return [=](KeptResults& t) {
        t.choose(list, other);
        EXPECT_FALSE(t.window()->resultsCurrent()) << "a real change keeps the results";
        t.choose(list, back);
    };
}
// A box the rating does not read typed (the results stay), then a gesture.
Gesture afterUnrated(const char* box, const char* text, Gesture then) {
    return [=](KeptResults& t) {
        t.typeOver(box, text);
        EXPECT_TRUE(t.window()->resultsCurrent()) << box << " is read by the rating";
        then(t);
    };
}
Gesture changed(const char* box, const char* other) {
    return [=](KeptResults& t) { t.typeOver(box, other); };
}

const KeptCase kCases[] = {
    {"FanCoilAltitudeTypedBack", kFanCoil, UnitSystem::English, false, typedBack("TxtAlt", "100", "0.0"), true,
     nullptr, false},
    {"FanCoilAltitudeUndone", kFanCoil, UnitSystem::English, false, undone("TxtAlt", "100"), true, nullptr, false},
    {"FanCoilAirTypedBackAsANumber", kFanCoil, UnitSystem::English, false, typedBack("TxtCDBE", "82", "80"), true,
     "TxtCDBE"},
    {"FanCoilAirUndone", kFanCoil, UnitSystem::English, false, undone("TxtCDBE", "82"), true},
    {"FanCoilWaterUndoneMetric", kFanCoil, UnitSystem::Metric, false, undone("TxtCWE", "6.5"), true},
    // "7.22" stands for the 7.222222 °C (45 °F) rated again.
    {"FanCoilWaterTypedBackMetric", kFanCoil, UnitSystem::Metric, false, typedBack("TxtCWE", "6.5", "7.22"), true},
    {"FanCoilAirChanged", kFanCoil, UnitSystem::English, false, changed("TxtCDBE", "82"), false},
    // The speed's air flow goes with the results and comes back with them.
    // "Units" switched and back (a new design: the units lock once a design
    // is stored): the texts converted back are the ones rated.
    {"FanCoilUnitsSwitchedAndBack", kFanCoil, UnitSystem::English, false,
     [](KeptResults& t) { t.switchUnitsAndBack(UnitSystem::Metric); }, true, nullptr, false},
    {"AirHandlerUnitsSwitchedAndBack", kAirHandler, UnitSystem::Metric, false,
     [](KeptResults& t) { t.switchUnitsAndBack(UnitSystem::English); }, true, nullptr, false},
    {"FanCoilSpeedChosenBack", kFanCoil, UnitSystem::English, false, chosenBack("CmbCFM", "Low", "High"), true},
    {"FanCoilTagThenAirTypedBack", kFanCoil, UnitSystem::English, false,
     afterUnrated("TxtUnitTag", "FC-2", typedBack("TxtCDBE", "82", "80.0")), true, "TxtUnitTag", true, false, "Tag"},
    {"TerminalAltitudeTypedBack", kTerminal, UnitSystem::English, false, typedBack("TxtAlt", "2750", "0.0"), true},
    {"TerminalAltitudeUndoneMetric", kTerminal, UnitSystem::Metric, false, undone("TxtAlt", "830"), true},
    {"TerminalWaterTypedBack", kTerminal, UnitSystem::English, false, typedBack("TxtHWE", "170", "180.0"), true},
    {"TerminalAltitudeChanged", kTerminal, UnitSystem::English, false, changed("TxtAlt", "2750"), false},
    {"TerminalQuantityThenWaterTypedBack", kTerminal, UnitSystem::English, false,
     afterUnrated("TxtQty", "3", typedBack("TxtHWE", "170", "180.0")), true, "TxtQty", true, false, "QTY"},
    {"AirHandlerAltitudeTypedBack", kAirHandler, UnitSystem::English, false, typedBack("txtMACTL_5", "100", "0.0"),
     true},
    {"AirHandlerAltitudeUndone", kAirHandler, UnitSystem::English, false, undone("txtMACTL_5", "100"), true},
    {"AirHandlerAltitudeUndoneMetric", kAirHandler, UnitSystem::Metric, true, undone("txtMACTL_5", "830"), true},
    {"AirHandlerAirFlowUndone", kAirHandler, UnitSystem::English, false, undone("txtMACTL_2", "1250"), true},
    {"AirHandlerAltitudeChanged", kAirHandler, UnitSystem::English, true, changed("txtMACTL_5", "100"), false},
    {"AirHandlerTagThenAltitudeUndone", kAirHandler, UnitSystem::English, false,
     afterUnrated("txtMACTL_26", "AH-2", undone("txtMACTL_5", "100")), true, "txtMACTL_26", true, false, "Tag"},
    // The mixed-air dialog: a refused edit cancelled; "OK" on the same air,
    // untouched or typed again as the numbers it shows; "OK" on other air.
    {"AirHandlerDialogRefusedThenCancelled", kAirHandler, UnitSystem::English, true,
     [](KeptResults& t) { t.mixedAir({{"txtMACTL_4", "150"}}, true); }, true},
    {"AirHandlerDialogRefusedThenCancelledMetric", kAirHandler, UnitSystem::Metric, true,
     [](KeptResults& t) { t.mixedAir({{"txtMACTL_1", "30"}}, true); }, true},
    {"AirHandlerDialogOkUntouched", kAirHandler, UnitSystem::English, true,
     [](KeptResults& t) { t.mixedAir({}, false); }, true},
    {"AirHandlerDialogOkSameAirTyped", kAirHandler, UnitSystem::English, true,
     [](KeptResults& t) { t.mixedAir({{"txtMACTL_0", "80"}, {"txtMACTL_1", "67"}}, false); }, true},
    {"AirHandlerDialogOkOtherAir", kAirHandler, UnitSystem::English, true,
     [](KeptResults& t) { t.mixedAir({{"txtMACTL_0", "78"}}, false); }, false},
    // None of the fresh air enters: the mix shows as it was, yet the design
    // holds other air to print and store.
    {"AirHandlerDialogOkOtherFreshAirUnused", kAirHandler, UnitSystem::English, true,
     [](KeptResults& t) { t.mixedAir({{"txtMACTL_2", "95"}}, false); }, false},
    // The mixing box ticked and unticked again: the air before it is back.
    {"AirHandlerMixingBoxTickedAndUnticked", kAirHandler, UnitSystem::English, false,
     [](KeptResults& t) { t.tickMixingBoxAndBack(); }, true, nullptr, true, true},
    {"AirHandlerMixingBoxUntickedAndTicked", kAirHandler, UnitSystem::Metric, true,
     [](KeptResults& t) { t.tickMixingBoxAndBack(); }, true, nullptr, true, true},
    {"AirHandlerStoredAltitudeUndone", kAirHandler, UnitSystem::English, false, undone("txtMACTL_5", "100"), true,
     nullptr, true, true},
    {"FanCoilStoredAirTypedBack", kFanCoil, UnitSystem::English, false, typedBack("TxtCWBE", "65", "67.0"), true,
     nullptr, true, true},
    {"TerminalStoredAltitudeUndone", kTerminal, UnitSystem::English, false, undone("TxtAlt", "2750"), true, nullptr,
     true, true},
};

INSTANTIATE_TEST_SUITE_P(Gestures, KeptResults, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::windows
