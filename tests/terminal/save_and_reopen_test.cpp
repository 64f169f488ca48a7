// Saving designs into the project and opening them again from the design
// list: the stored rows read back through the store, every selection and
// the model string restored, the reopened design rated at its own
// conditions, Save keeping to the design the window holds, and stored
// designs that cannot be loaded.
#include "terminal_fixture.h"

#include "common/numtext.h"
#include "shell/text_convert.h"
#include "support/design_values.h"

#include <QPushButton>
#include <QTableView>

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

TEST_F(TerminalTest, AnElectricDesignIsStoredWithoutWaterAndReopensAsChosen) {
    newDesign();
    type("TxtQty", "3");
    type("TxtUnitTAG", "VAV-2'1");
    chooseUnit("Single Duct", "", "8", "Electric");
    chooseHeater("277 1Ph", "9.5");
    type("TxtCFM", "600");
    clickTab(kPerformance);
    click("CmdSaveasNew");
    const qint64 key = window->designKey();
    ASSERT_NE(key, 0);

    const DesignValues stored = ctx.store().readDesign(ProjectTable::FileData, key);
    EXPECT_EQ(stored[fd::Model], "XKZ08");
    EXPECT_EQ(stored[fd::System2], "ELE");
    EXPECT_EQ(stored[fd::EKW], "9.5");
    EXPECT_EQ(stored[fd::EVolt], "277 1Ph");
    EXPECT_EQ(stored[fd::CFM], "600");
    EXPECT_EQ(stored[fd::Alt], "0");  // an empty altitude
    EXPECT_EQ(stored[fd::Tag], "VAV-2'1");
    EXPECT_EQ(stored[fd::QTY], "3");
    for (std::size_t water : {fd::HFluid, fd::HWE, fd::HGPM, fd::HDT, fd::HPD, fd::HDPAJ, fd::HRow, fd::H_G_D})
        EXPECT_EQ(stored[water], "") << water;
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_FALSE(job()->CmbSIUnit()->isEnabled());

    FrmTerminal* w = closeAndReopen();
    ASSERT_TRUE(w);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(shown("TxtModel"), "XKZ08");
    EXPECT_EQ(shown("CmbType"), "Single Duct");
    EXPECT_EQ(shown("CmbModel"), "XKZ");
    EXPECT_EQ(shown("CmbSize"), "8");
    EXPECT_EQ(shown("CmbSystem"), "Electric");
    EXPECT_EQ(shown("CmbHVolt"), "277 1Ph");
    EXPECT_EQ(shown("CmbEKW"), "9.5");
    EXPECT_EQ(shown("TxtUnitTAG"), "VAV-2'1");
    EXPECT_EQ(shown("TxtQty"), "3");
    EXPECT_EQ(shown("TxtCFM"), "600.0");
    EXPECT_EQ(shown("TxtAlt"), "0.0");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
    EXPECT_TRUE(isShown("CmdSave"));
    EXPECT_FALSE(w->needsRecalc());
}

TEST_F(TerminalTest, AHotWaterDesignKeepsItsConditionsWhenReopened) {
    newDesign();
    chooseUnit("Single Duct", "", "24X16", "Water", "3");
    type("TxtCFM", "3000");
    clickTab(kPerformance);
    type("TxtHGPMDT", "20");
    click("CmdRefresh");
    const QString flow = shown("TxtHGPMDTO");
    ASSERT_GT(textToNumber(shell::ss(flow)), 0);
    const std::string ratedFlow = ctx.state().designValues[fd::HGPM];  // the box shows it rounded
    click("CmdSaveasNew");
    const DesignValues stored = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    EXPECT_EQ(stored[fd::Model], "XKZ24X16-3Row");
    EXPECT_EQ(stored[fd::System2], "HW");
    EXPECT_EQ(stored[fd::HFluid], "WTR");
    EXPECT_EQ(stored[fd::HRow], "3");
    EXPECT_EQ(stored[fd::HDT], "20");
    EXPECT_EQ(stored[fd::HGPM], ratedFlow);
    EXPECT_EQ(stored[fd::H_G_D], "HDT");
    EXPECT_EQ(stored[fd::EKW], "");
    EXPECT_EQ(stored[fd::EVolt], "");

    closeAndReopen();
    EXPECT_EQ(shown("TxtModel"), "XKZ24X16-3Row");
    EXPECT_EQ(shown("CmbSize"), "24X16");
    EXPECT_EQ(shown("CmbRows"), "3");
    EXPECT_EQ(shown("LstHGPMDT"), "Water Temp Diff");
    EXPECT_EQ(shown("TxtHGPMDT"), "20.0");
    EXPECT_EQ(shown("TxtHGPMDTO"), flow);
    EXPECT_EQ(shown("Label4_2"), QString::fromUtf8("(\u00B0F)"));

    // Unchanged, the stored results stay; an edited temperature is rated as
    // the user entered it, not at the standard conditions.
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtHGPMDTO"), flow);
    type("TxtHDBE", "60");
    EXPECT_FALSE(isEnabled("CmdSave"));
    click("CmdRefresh");
    EXPECT_EQ(shown("TxtHDBE"), "60.0");
    EXPECT_EQ(shown("TxtHGPMDT"), "20.0");
    EXPECT_TRUE(isEnabled("CmdSave"));

    // The flow given instead: the boxes swap their meaning.
    choose("LstHGPMDT", "Water Flow Rate");
    EXPECT_EQ(shown("Label8"), "Water Temp Diff.");
    EXPECT_EQ(shown("Label4_2"), "(GPM)");
    type("TxtHGPMDT", "4");
    click("CmdRefresh");
    EXPECT_EQ(shown("TxtHGPMDT"), "4.0");
    click("CmdSave");
    const DesignValues updated = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    EXPECT_EQ(updated[fd::HGPM], "4");
    EXPECT_EQ(updated[fd::H_G_D], "GPM");
    EXPECT_EQ(ctx.store().rowCount(ProjectTable::FileData), 1);
}

TEST_F(TerminalTest, SaveKeepsToTheDesignTheWindowHolds) {
    newDesign();
    chooseUnit("Fan Powered", "JDG", "2", "Electric");
    chooseHeater("208/240 1Ph", "1");
    type("TxtCFM", "300");
    clickTab(kPerformance);
    click("CmdSaveasNew");
    const qint64 key = window->designKey();
    fireRefresh();

    // Another design becomes the list's current row.
    const qint64 other = addDesign("OTHER");
    main->Refresh_DataGrid();
    job()->setCurrentDesignRow(1);
    clickTab(kModel);
    type("TxtUnitTAG", "JDG-1");
    click("CmdSave");
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, key)[fd::Tag], "JDG-1");
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, other)[fd::Tag], "OTHER");

    // The design is gone from the project: Save says so.
    ctx.store().DeleteDesignfromDB(key, ProjectTable::FileData);
    messages.expect("Error in Saving to Database");
    click("CmdSave");
}

// A Metric design rated at the standard conditions (65 °F is 18.33333 °C):
// reopened, every box shows the window's decimals, as the design list does,
// while the stored values stay whole behind them: a Save without a change
// stores the row as it was, and a rating after a change reads the stored
// conditions, not the rounded boxes.
TEST_F(TerminalTest, AReopenedMetricDesignShowsTheWindowsDecimalsAndKeepsItsValues) {
    setAirFlows("FHK0302", 150, 600);
    job()->selectUnits(indexOf(UnitSystem::Metric));
    newDesign();
    chooseUnit("Fan Powered", "FHK", "3", "Water", "2");
    type("TxtCFM", "140.125");
    type("TxtAlt", "152.4");
    clickTab(kPerformance);
    click("CmdSaveasNew");
    const DesignValues stored = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    ASSERT_EQ(stored[fd::HDBE], "18.33333");
    ASSERT_TRUE(closeAndReopen());

    EXPECT_EQ(shown("TxtHDBE"), "18.33");
    EXPECT_EQ(shown("TxtHWE"), "82.22");
    EXPECT_EQ(shown("TxtHGPMDT"), "16.67");
    EXPECT_EQ(shown("TxtCFM"), "140.13");
    EXPECT_EQ(shown("TxtAlt"), "152.40");
    // The list shows each value as the window does.
    const QAbstractItemModel* list = job()->DGFileData()->model();
    const std::pair<std::size_t, const char*> boxes[] = {
        {fd::HDBE, "TxtHDBE"}, {fd::HWE, "TxtHWE"}, {fd::HDT, "TxtHGPMDT"}, {fd::HGPM, "TxtHGPMDTO"},
        {fd::HDBL, "TxtHDBL"}, {fd::HSL, "TxtHSL"}, {fd::HPD, "TxtHPD"},     {fd::HDPAJ, "TxtHDPAJ"},
        {fd::Alt, "TxtAlt"},   {fd::CFM, "TxtCFM"}, {fd::FAV, "TxtFV"}};
    for (const auto& [column, box] : boxes) {
        EXPECT_FALSE(shown(box).isEmpty()) << box;
        EXPECT_EQ(list->data(list->index(0, int(column))).toString(), shown(box)) << box;
    }

    clickTab(kPerformance);
    click("CmdSave");
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey()), stored);

    // The flow given instead: the rated flow in its decimals, as the list.
    choose("LstHGPMDT", "Water Flow Rate");
    EXPECT_EQ(shown("TxtHGPMDT"), list->data(list->index(0, int(fd::HGPM))).toString());
    choose("LstHGPMDT", "Water Temp Diff");

    clickTab(kModel);
    type("TxtCFM", "150");
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtHDBE"), "18.33");
    EXPECT_EQ(ctx.state().designValues[fd::HDBE], stored[fd::HDBE]);
    EXPECT_EQ(ctx.state().designValues[fd::HWE], stored[fd::HWE]);
    EXPECT_EQ(ctx.state().designValues[fd::HDT], stored[fd::HDT]);
    EXPECT_EQ(ctx.state().designValues[fd::Alt], stored[fd::Alt]);

    // That rating is the one of the stored numbers typed in full.
    const DesignValues rated = ctx.state().designValues;
    for (const auto& [position, box] : {std::pair{fd::HDBE, "TxtHDBE"}, {fd::HWE, "TxtHWE"}, {fd::HDT, "TxtHGPMDT"}})
        type(box, QString::fromStdString(stored[position]));
    click("CmdRefresh");
    for (std::size_t result : {fd::HSL, fd::HDBL, fd::HGPM, fd::HPD, fd::HDPAJ, fd::FAV})
        EXPECT_EQ(ctx.state().designValues[result], rated[result]) << "position " << result;
}

struct BrokenCase {
    const char* name;
    const char* model;
    const char* system;
    const char* volt;
    const char* message;
    friend std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.name; }
};

class BrokenStoredDesign : public TerminalTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenStoredDesign, ShowsItsErrorAndClosesTheWindow) {
    const BrokenCase& c = GetParam();
    ctx.state().designValues = testing::designWith(
        {{fd::Tag, "T-1"}, {fd::Model, c.model}, {fd::System2, c.system}, {fd::EVolt, c.volt}, {fd::EKW, "1"}});
    ctx.store().SaveDataDBFromInput(true);
    messages.expect("Error in Data Grid", QString::fromLatin1(c.message));
    reopen(0);
    settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(ctx.designWindows().anyLoaded());
    EXPECT_TRUE(job()->CmdDesign()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Designs, BrokenStoredDesign, ::testing::Values(
    BrokenCase{"ModelNotOffered", "ABC04-2Row", "HW", "", "The stored model \"ABC04-2Row\" is no terminal unit."},
    BrokenCase{"SizeThatIsNoNumber", "XKZab-2Row", "HW", "",
               "The stored model \"XKZab-2Row\" has no unit size of its model."},
    BrokenCase{"SizeNotOfItsModel", "FHK24X16-1Row", "HW", "",
               "The stored model \"FHK24X16-1Row\" has no unit size of its model."},
    BrokenCase{"RowsNotOfItsModel", "JDG02-3Row", "HW", "",
               "The stored model \"JDG02-3Row\" has no coil rows of its model."},
    BrokenCase{"VoltageNotOffered", "XKZ04", "ELE", "999 1Ph",
               "The stored heater voltage \"999 1Ph\" is not one of the voltages offered."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::terminal
