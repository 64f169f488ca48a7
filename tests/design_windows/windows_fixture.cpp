/*
 * Sets up the design-window tests: the constructor registers factories that build each family's
 * window with the shared rating and remember the newest one, and the helpers drive the project
 * like a user does (start a project, pick list entries, type, press, change tabs). startProject
 * must run first, because family_ decides which window, table and result boxes every later helper
 * uses. reopenWorkFileWith saves the project as a work file, edits the last design line column by
 * column, clears the store and standard values, and opens the file again. window() is only valid
 * once a window has been created.
 */
#include "windows_fixture.h"

#include "airhandler/air_handler_data_sheet.h"
#include "airhandler/frm_air_handler.h"
#include "airhandler/mixed_air_dialog.h"
#include "fancoil/fan_coil_window.h"
#include "reports/batch_window.h"
#include "support/kept_texts.h"
#include "terminal/frm_terminal.h"

#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace vanto::windows {
namespace {

using shell::DesignForm;

// Results every family's rating writes, and each family's own.
const QStringList kCoilResults{"CPD", "CDBL", "CTL", "CSL", "HDBL", "HPD", "CWBL", "HSL", "FAV", "HDPAJ"};

// Each entry gives, in order, the family, its name, the altitude box, the box that shows a result,
// that result's stored column, the table holding its designs, and every column a rating fills in.
// emptyResults blanks all of those columns.
const WindowOf kWindows[] = {
    {Family::FanCoil, "FanCoil", "TxtAlt", "TxtCTL", "CTL", ProjectTable::FileData,
     kCoilResults + QStringList{"CFM", "CGPM", "HGPM", "CWL", "SSTML", "TSS"}},
    {Family::Terminal, "Terminal", "TxtAlt", "TxtHSL", "HSL", ProjectTable::FileData,
     QStringList{"HSL", "HDBL", "FAV", "HPD", "HDPAJ", "HGPM"}},
    {Family::AirHandler, "AirHandler", "txtMACTL_5", "txtMACTL_13", "CTL", ProjectTable::MAFieldData,
     kCoilResults + QStringList{"CGPM", "HGPM", "CWL", "RPM", "MHP", "EHAT2", "EHSHA"}},
};

// A list entry chosen as the user chooses it.
void choose(DesignForm& w, const char* list, const QString& entry) {
    QComboBox* box = w.controls().list(list);
    // An exact match is tried first. Failing that, the first entry that starts with the text plus
    // a space is taken, so "QNT" picks a model listed as "QNT …".
    int index = box->findText(entry, Qt::MatchExactly);
    for (int i = 0; i < box->count() && index < 0; ++i)  // a fan-coil model by its series code
        if (box->itemText(i).startsWith(entry + QLatin1Char(' '))) index = i;
    // ASSERT in a void function only returns early, so nothing is chosen and the test is marked
    // failed.
    ASSERT_GE(index, 0) << list << " offers no " << entry.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, and activated is the signal that runs the window's
    // handlers for a user's choice, so it is sent by hand.
    emit box->activated(index);
}

void chooseAll(DesignForm& w, std::initializer_list<std::pair<const char*, const char*>> choices) {
    for (const auto& [list, entry] : choices) choose(w, list, QString::fromUtf8(entry));
}

} // namespace

const WindowOf& windowOf(Family family) {
    // Looks up kWindows by its family field.
    return *std::ranges::find(kWindows, family, &WindowOf::family);
}

DesignWindowsTest::DesignWindowsTest() {
    // In Strict mode, a message box the test did not expect fails the test.
    messages.setMode(vanto::testing::ScriptedMessages::Mode::Strict);
    // Each window a factory builds is stored in window_, so window() returns the most recently
    // created one.
    const auto keep = [this](DesignForm* w) {
        window_ = w;
        return w;
    };
    ctx.designWindows().registerWindow(Family::FanCoil, [this, keep](shell::ShellContext& c) {
        return keep(new fancoil::FrmFanCoil(c, rating));
    });
    ctx.designWindows().registerWindow(Family::Terminal, [this, keep](shell::ShellContext& c) {
        return keep(new terminal::FrmTerminal(c, rating));
    });
    ctx.designWindows().registerWindow(Family::AirHandler, [this, keep](shell::ShellContext& c) {
        return keep(new airhandler::FrmAirHandler(c, rating));
    });
    // The batch window also gets the shared rating, but it is not stored in window_.
    ctx.reports().registerBatchWindow([this](shell::ShellContext& c) { return new reports::FrmBatch(c, rating); });
}

void DesignWindowsTest::startProject(Family family, UnitSystem units) {
    // Set before anything else, because family() and every later helper read it.
    family_ = family;
    newProject();
    job()->optFamily(indexOf(family))->click();
    fireRefresh();
    job()->selectUnits(indexOf(units));
}

DesignForm* DesignWindowsTest::newChosenDesign() {
    job()->CmdDesign_Click();
    DesignForm* w = window();
    EXPECT_TRUE(w);
    if (!w) return nullptr;
    // The metric numbers are the English ones converted: 175 CFM × 0.4719 = 82.58 L/s, 1200 CFM =
    // 566.28 L/s, 0.5 in. of water ≈ 124.4 Pa.
    const bool metric = ctx.units() == UnitSystem::Metric;
    switch (family_) {
    case Family::FanCoil:
        chooseAll(*w, {{"CmbType", "Horizontal Basic Series"}, {"CmbModel", "QNT"}, {"CmbSize", "8"},
                       {"CmbPipe", "4-Pipe"}, {"CmbPipeSystem", "3-Row Cooling & 1-Row Heating"},
                       {"CmbPipeEntry", "Right"}});
        type("TxtUnitTag", QStringLiteral("FC-1"));
        break;
    case Family::Terminal:
        chooseAll(*w, {{"CmbType", "Single Duct"}, {"CmbSize", "4"}, {"CmbSystem", "Water"}, {"CmbRows", "2"}});
        type("TxtCFM", metric ? QStringLiteral("82.58") : QStringLiteral("175"));
        break;
    case Family::AirHandler:
        chooseAll(*w, {{"CmbType", "Horizontal"}, {"CmbModel", "QUN"}, {"CmbSize", "12"}, {"CmbPipe", "4-Pipe"},
                       {"CmbPipeSystem", "4-Row Cool, 1-Row Heat, Preheat"}, {"CmbPipeEntry", "Right"},
                       {"CmbFilter", "2in Flat"}, {"CmbCFluid", "Water"}, {"CmbMotorVolt", "208/3"}});
        type("txtMACTL_0", metric ? QStringLiteral("566.28") : QStringLiteral("1200"));
        type("txtMACTL_1", metric ? QStringLiteral("124.4") : QStringLiteral("0.5"));
        break;
    }
    return w;
}

DesignForm* DesignWindowsTest::newRatedDesign() {
    DesignForm* w = newChosenDesign();
    if (!w) return nullptr;
    // Moving to the Performance tab is what rates the design, so the result box must now hold a
    // value.
    toTab(DesignForm::kPerformanceTab);
    EXPECT_FALSE(shown(family().resultBox).isEmpty()) << "not rated";
    return w;
}

QString DesignWindowsTest::reopenWorkFileWith(const std::function<void(QStringList& values)>& change, int designs) {
    // Stores the open design in the project first, so the saved work file includes it.
    press("CmdSaveasNew");
    main->Refresh_DataGrid();
    const QString path = projectsPath(QStringLiteral("crafted.vwf"));
    // Supplies the path to the save dialog that mnuProjectSaveAs_Click opens.
    dialogs.answer(path);
    messages.expect(QStringLiteral("Status"), QStringLiteral("Project has been saved"));
    main->mnuProjectSaveAs_Click();
    QStringList lines = vanto::testing::workFileLines(path);
    // A header line plus one line per design: one design gives 2 lines.
    EXPECT_EQ(lines.size(), designs + 1);
    if (lines.size() != designs + 1) return path;
    // Only the last line is changed, which is the most recently saved design (FC-3 in the batch
    // test).
    QStringList values = lines.back().split(u',');
    change(values);
    lines.back() = values.join(u',');
    EXPECT_TRUE(vanto::testing::writeUtf8WorkFile(path, lines));

    // A fresh start: no window, no project tables, no standard values.
    ctx.designWindows().discard(family_);
    settle();
    ctx.store().DeleteAllfromDB();
    ctx.state().resetStandardValues();
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    fireRefresh();
    // Every design in the file has to come back as a row in the family's table.
    EXPECT_EQ(rows(family().table), designs);
    return path;
}

void DesignWindowsTest::setColumn(QStringList& values, const char* column, const QString& text) const {
    const auto columns = columnsOf(family().table);
    const auto at = std::ranges::find(columns, std::string_view(column), &Column::name);
    ASSERT_NE(at, columns.end()) << column;
    // A column's position in the table's column list is its position in the comma-separated line.
    values[at - columns.begin()] = text;
}

std::string DesignWindowsTest::storedColumn(const char* column) {
    const auto columns = columnsOf(family().table);
    const auto at = std::ranges::find(columns, std::string_view(column), &Column::name);
    EXPECT_NE(at, columns.end()) << column;
    // Reads the first stored design. at() throws if there is no such row or column.
    return ctx.store().readDesigns(family().table).at(0).at(std::size_t(at - columns.begin()));
}

void DesignWindowsTest::emptyResults(QStringList& values) const {
    for (const QString& column : family().resultColumns) setColumn(values, qPrintable(column), QString());
}

DesignForm* DesignWindowsTest::openListed(int row) {
    main->Refresh_DataGrid();
    job()->setCurrentDesignRow(row);
    // Air handlers are listed in their own grid, which has its own double-click handler.
    if (family_ == Family::AirHandler) job()->DGFileDataMA_DblClick();
    else job()->DGFileData_DblClick();
    return window();
}

void DesignWindowsTest::type(const char* box, const QString& text) {
    QLineEdit* line = window()->controls().text(box);
    // On the box's tab, as the user types there.
    auto* tabs = window()->controls().tabs("SSTMain");
    // Switches first to the tab that holds the box, as a user would before typing there.
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->widget(tab)->isAncestorOf(line) && tab != tabs->currentIndex()) toTab(tab);
    // Clearing and then typing key by key fires the box's editing handlers for each keystroke, as
    // real typing does.
    line->clear();
    QTest::keyClicks(line, text);
}

void DesignWindowsTest::press(const char* button) {
    QPushButton* b = window()->controls().button(button);
    // isHidden checks only the button's own flag, so a button on a tab that is not shown still
    // passes. Clicking a disabled button does nothing, so that case fails here instead.
    ASSERT_FALSE(b->isHidden()) << button << " is hidden";
    ASSERT_TRUE(b->isEnabled()) << button << " is disabled";
    b->click();
}

void DesignWindowsTest::toTab(int tab) { window()->controls().tabs("SSTMain")->setCurrentIndex(tab); }

void DesignWindowsTest::editMixedAir(const char* button,
                                     std::initializer_list<std::pair<const char*, const char*>> boxes, bool refused) {
    bool opened = false;
    // press blocks inside the modal dialog's event loop, and this queued call runs within that
    // loop. It fills in the boxes and presses OK. If the dialog refuses the values it stays open,
    // so Cancel closes it and press can return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<airhandler::FrmMixAir*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = true;
        for (const auto& [box, text] : boxes) dialog->controls().text(box)->setText(QString::fromLatin1(text));
        dialog->controls().button("cmdOK")->click();
        EXPECT_EQ(dialog->isVisible(), refused);
        if (dialog->isVisible()) dialog->controls().button("cmdCancel")->click();
    });
    press(button);
    EXPECT_TRUE(opened);
}

void DesignWindowsTest::rateAgain() {
    // On the Performance tab only Recalculate rates; from any other tab, moving to Performance
    // rates.
    if (window()->currentTab() == DesignForm::kPerformanceTab) press("CmdRefresh");
    else toTab(DesignForm::kPerformanceTab);
}

QString DesignWindowsTest::shown(const char* box) const { return window()->controls().text(box)->text(); }

platform::ReportViewer* DesignWindowsTest::dataSheet() const {
    switch (family_) {
    case Family::FanCoil: return static_cast<fancoil::FrmFanCoil*>(window())->dataSheet();
    case Family::Terminal: return static_cast<terminal::FrmTerminal*>(window())->dataSheet();
    // For the air handler the data sheet comes from a free function, not a member of the window.
    case Family::AirHandler: return airhandler::airHandlerDataSheet(*static_cast<airhandler::FrmAirHandler*>(window()));
    }
    return nullptr;
}

} // namespace vanto::windows
