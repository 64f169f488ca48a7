/*
 * Drives the fan-coil window the way a user would, locating each control by its object name with
 * findChild. The constructor makes unannounced message boxes fail the test, registers a factory
 * whose QPointer always tracks the latest fan-coil window, then creates a project and refreshes
 * it. Every lookup helper reads that window, so a test first calls newDesign or reopenCurrent. The
 * choose overloads and press fire the same signals as real clicks, so the window's handlers run.
 */
#include "fan_coil_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vanto::fancoil {

FanCoilTest::FanCoilTest() {
    messages.setMode(vanto::testing::ScriptedMessages::Mode::Strict);
    ctx.designWindows().registerWindow(Family::FanCoil, [this](shell::ShellContext& c) {
        window = new FrmFanCoil(c, rating);
        return window.data();
    });
    newProject();
    fireRefresh();
}

FrmFanCoil* FanCoilTest::newDesign() {
    job()->CmdDesign_Click();
    return window;
}

void FanCoilTest::choose(const char* listName, const QString& item) {
    QComboBox* l = list(listName);
    // Without an exact match, item "QNT" picks the first entry that begins with "QNT ", but not
    // one that begins with "QNTX".
    int index = l->findText(item);
    if (index < 0)  // a model by its series code
        for (int i = 0; i < l->count() && index < 0; ++i)
            if (l->itemText(i).startsWith(item + QLatin1Char(' '))) index = i;
    ASSERT_GE(index, 0) << listName << " offers no " << item.toStdString() << " among "
                        << items(listName).join(", ").toStdString();
    l->setCurrentIndex(index);
    // setCurrentIndex never emits activated, which fires only on user choices, so it is emitted
    // here to run the window's handlers.
    emit l->activated(index);  // as the user's choice
}

void FanCoilTest::choose(const UnitChoice& unit) {
    const std::pair<const char*, const char*> steps[] = {
        {"CmbType", unit.series}, {"CmbModel", unit.model},           {"CmbSize", unit.size},
        {"CmbPipe", unit.pipe},   {"CmbPipeSystem", unit.arrangement}, {"CmbPipeEntry", unit.entry}};
    for (const auto& [name, item] : steps)
        if (*item) choose(name, QString::fromUtf8(item));
}

void FanCoilTest::chooseElectricHeat() {
    choose("CmbMotorVolt", "115");
    // The heater lists fill only once a motor voltage is chosen; the first offered item is taken.
    ASSERT_GT(list("CmbHVolt")->count(), 0);
    choose("CmbHVolt", list("CmbHVolt")->itemText(0));
    ASSERT_GT(list("CmbHKW")->count(), 0);
    choose("CmbHKW", list("CmbHKW")->itemText(0));
}

void FanCoilTest::click(const char* optionName) {
    auto* option = window->findChild<QRadioButton*>(QLatin1String(optionName));
    ASSERT_TRUE(option) << optionName;
    option->click();
}

void FanCoilTest::press(const char* buttonName) {
    auto* button = window->findChild<QPushButton*>(QLatin1String(buttonName));
    ASSERT_TRUE(button) << buttonName;
    // isHidden is true only for an explicit hide, so this check works even while the window is not
    // on screen.
    ASSERT_FALSE(button->isHidden()) << buttonName << " is hidden";
    ASSERT_TRUE(button->isEnabled()) << buttonName << " is disabled";
    button->click();
}

void FanCoilTest::type(const char* boxName, const QString& text) { box(boxName)->setText(text); }

void FanCoilTest::toTab(int tab) { window->findChild<QTabWidget*>(QStringLiteral("SSTMain"))->setCurrentIndex(tab); }

QComboBox* FanCoilTest::list(const char* name) const {
    auto* l = window->findChild<QComboBox*>(QLatin1String(name));
    EXPECT_TRUE(l) << name;
    return l;
}

QLineEdit* FanCoilTest::box(const char* name) const {
    auto* b = window->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_TRUE(b) << name;
    return b;
}

QWidget* FanCoilTest::control(const char* name) const {
    auto* w = window->findChild<QWidget*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// Tries a list, then a label, then a box; a name matching none records a failure through box().
QString FanCoilTest::shown(const char* name) const {
    if (auto* l = window->findChild<QComboBox*>(QLatin1String(name))) return l->currentText();
    if (auto* label = window->findChild<QLabel*>(QLatin1String(name))) return label->text();
    return box(name)->text();
}

QStringList FanCoilTest::items(const char* listName) const {
    QStringList all;
    QComboBox* l = list(listName);
    for (int i = 0; i < l->count(); ++i) all << l->itemText(i);
    return all;
}

bool FanCoilTest::checked(const char* optionName) const {
    auto* option = window->findChild<QRadioButton*>(QLatin1String(optionName));
    return option && option->isChecked();
}

FrmFanCoil* FanCoilTest::reopenCurrent() {
    // The old window must be deleted and the pointer cleared before the double click, so the
    // factory's new window is the one returned.
    ctx.designWindows().discard(Family::FanCoil);
    settle();
    job()->DGFileData_DblClick();
    return window;
}

qint64 FanCoilTest::storeDesign(const DesignValues& design) {
    ctx.state().designValues = design;
    // The design is placed in shared state first, since the store saves from that input; the grid
    // refresh then lists the new row.
    const qint64 key = ctx.store().SaveDataDBFromInput(true);
    main->Refresh_DataGrid();
    return key;
}

DesignValues FanCoilTest::storedRow() { return ctx.store().readDesigns(ProjectTable::FileData).at(0); }

} // namespace vanto::fancoil
