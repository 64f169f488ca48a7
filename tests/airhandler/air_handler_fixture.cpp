#include "air_handler_fixture.h"

#include "common/text_pieces.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

namespace vanto::airhandler {

AirHandlerTest::AirHandlerTest() {
    messages.setMode(testing::ScriptedMessages::Mode::Strict);
    ctx.designWindows().registerWindow(Family::AirHandler, [this](shell::ShellContext& c) {
        window = new FrmAirHandler(c, rating);
        return window.data();
    });
    newProject();
    job()->optFamily(indexOf(Family::AirHandler))->click();
    fireRefresh();
}

FrmAirHandler* AirHandlerTest::newDesign() {
    job()->CmdDesign_Click();
    return window;
}

FrmAirHandler* AirHandlerTest::reopen(int row) {
    main->Refresh_DataGrid();
    job()->setCurrentDesignRow(row);
    job()->DGFileDataMA_DblClick();
    return window;
}

FrmAirHandler* AirHandlerTest::closeAndReopen(int row) {
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    return reopen(row);
}

void AirHandlerTest::choose(const char* list, const QString& entry) {
    QComboBox* box = window->controls().list(list);
    const int index = box->findText(entry, Qt::MatchExactly);
    ASSERT_GE(index, 0) << list << " offers no " << entry.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void AirHandlerTest::type(const char* name, const QString& text) {
    QLineEdit* box = window->controls().text(name);
    box->clear();
    QTest::keyClicks(box, text);
}

void AirHandlerTest::type(int index, const QString& text) {
    type(qPrintable(QStringLiteral("txtMACTL_%1").arg(index)), text);
}

void AirHandlerTest::clickTab(int tab) { window->controls().tabs("SSTMain")->setCurrentIndex(tab); }

void AirHandlerTest::click(const char* button) { window->controls().button(button)->click(); }

void AirHandlerTest::tick(int option, bool checked) {
    QCheckBox* box = window->optsys(option);
    if (box->isChecked() != checked) box->click();
}

void AirHandlerTest::chooseUnit(bool fourPipe) {
    choose("CmbType", "Horizontal");
    choose("CmbModel", "QUN");
    choose("CmbSize", "12");
    choose("CmbPipe", fourPipe ? "4-Pipe" : "2-Pipe");
    choose("CmbPipeSystem", fourPipe ? "4-Row Cool, 1-Row Heat, Preheat" : "4-Row");
    choose("CmbPipeEntry", "Right");
    choose("CmbFilter", "2in Flat");
    choose("CmbCFluid", "Water");
    choose("CmbMotorVolt", "208/3");
    type(0, QStringLiteral("1200"));
    type(1, QStringLiteral("0.5"));
}

void AirHandlerTest::ratedDesign(UnitSystem units, const char* airFlow, const char* staticPressure) {
    const bool metric = units == UnitSystem::Metric;
    if (!airFlow) airFlow = metric ? "566.28" : "1200";
    if (!staticPressure) staticPressure = metric ? "124.4" : "0.5";
    job()->selectUnits(indexOf(units));
    newDesign();
    chooseUnit();
    type(0, QString::fromLatin1(airFlow));
    type(1, QString::fromLatin1(staticPressure));
    clickTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());
}

QString AirHandlerTest::shown(const char* name) const {
    QWidget* w = window->controls().widget(name);
    if (auto* b = qobject_cast<QLineEdit*>(w)) return b->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    return {};
}

QString AirHandlerTest::box(int index) const { return window->txtMACTL(index)->text(); }

std::vector<DesignValues> AirHandlerTest::reopenedWithColumns(const char* columns) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_FALSE(box(13).isEmpty());
    click("CmdSaveasNew");
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    QSqlQuery q(ctx.store().database());
    EXPECT_TRUE(q.exec(QStringLiteral("update MAFieldData set %1").arg(QLatin1String(columns))));
    std::vector<DesignValues> rows = storedDesigns();
    reopen(0);
    EXPECT_TRUE(window);
    return rows;
}

std::vector<DesignValues> AirHandlerTest::storedDesigns() {
    return ctx.store().readDesigns(ProjectTable::MAFieldData);
}

std::string AirHandlerTest::columnOf(const DesignValues& row, std::string_view name) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (sameCodeIgnoringCase(columns[i].name, name)) return row.at(i);
    ADD_FAILURE() << "no column " << name;
    return {};
}

} // namespace vanto::airhandler
