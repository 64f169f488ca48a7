// A work file's design held to what its window takes, on every road it can
// be rated by: a design line changed as an editor would, opened with Open
// Project (the project opens whole), then (a) opened in its window from the
// list, (b) "Recalculate", and for a fan coil (c) the batch override. A value
// no list or range of the window offers is refused naming its box, the
// results emptied and nothing rated or saved; the batch lists it as the
// window says it ("ERROR :" first) and keeps the row. The ends of the lists
// and ranges still rate.
#include "windows_fixture.h"

#include "reports/batch_window.h"
#include "support/screenshots.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <utility>
#include <vector>

namespace vanto::windows {
namespace {

using shell::DesignForm;

constexpr auto kFanCoil = Family::FanCoil;
constexpr auto kTerminal = Family::Terminal;
constexpr auto kAirHandler = Family::AirHandler;

struct StoredCase {
    const char* name;
    Family family;
    std::vector<std::pair<const char*, const char*>> columns;  // the design line's changes
    const char* box;     // the box the refusal names as the design opens; "" rates
    const char* opened;  // the refusal as the design opens
    const char* rated;   // as Recalculate refuses it: the list then shows nothing chosen; "" the same
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

constexpr const char* kSpeeds = ": choose High, Medium or Low";
constexpr const char* kStaticPressure =
    "Ext Static Pres. of 1.00 in. of water is not one the list offers: choose one from 0 to .30 in. of water";
constexpr const char* kRows =
    "Pipe System with 1 cooling row is not one the list offers: QNT08-B-1-B is \"3-Row Cooling & 1-Row Heating\"; "
    "choose a Pipe System from the list";
constexpr const char* kTinyRise =
    "Water Temp Diff for Cooling System has to be at least 1.0 °F: a smaller difference asks for more fluid than a "
    "coil takes";
constexpr const char* kAirFlowBeyond = "Air Flow rate is beyond expected limits";

// A stored design with electric heat, steam or a refrigerant in place of
// the fan coil's hot water or chilled water.
#define ELECTRIC {"System2", "ELE"}, {"HFluid", ""}, {"HRow", ""}, {"EVolt", "208"}
#define STEAM {"System2", "STM"}, {"HFluid", ""}
#define REFRIGERANT {"System1", "DX"}, {"CFluid", ""}, {"REFTYP", "R-22"}

class StoredValues : public DesignWindowsTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    // Tools > Batch Override with the entering dry bulb overridden (as the
    // design holds it): the result list's lines; the window closed again.
    QStringList batchLines() {
        main->Refresh_DataGrid();
        main->mnuToolsBxOver()->trigger();
        auto* batch = dynamic_cast<reports::FrmBatch*>(main->batchWindow());
        EXPECT_TRUE(batch);
        if (!batch) return {};
        batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_0"))->click();
        QTest::keyClicks(batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_0")), QStringLiteral("80"));
        batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();
        const QAbstractItemModel* listed = batch->findChild<QListView*>(QStringLiteral("lstResult"))->model();
        QStringList lines;
        for (int i = 0; i < listed->rowCount(); ++i) lines << listed->index(i, 0).data().toString();
        batch->close();
        settle();
        return lines;
    }
};

TEST_P(StoredValues, AreRefusedNamingTheBoxOnEveryRoad) {
    const StoredCase& c = GetParam();
    const bool refused = *c.box;
    startProject(c.family, UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    // A refused value keeps the results it was stored with: they are no
    // rating of a value the window takes. A value at the end of a range is
    // stored without: it has to be rated.
    reopenWorkFileWith([&](QStringList& values) {
        if (!refused) emptyResults(values);
        for (const auto& [column, text] : c.columns) setColumn(values, column, QString::fromUtf8(text));
    });

    // (c) The batch override: the window's words on the design's line, the row kept.
    if (c.family == kFanCoil) {
        const std::string before = storedColumn(family().resultColumn);
        const QString line = refused ? QStringLiteral("FC-1\t\tERROR :") + QString::fromUtf8(c.opened)
                                     : QStringLiteral("FC-1\t\tSuccessful");
        EXPECT_EQ(batchLines(), QStringList{line});
        if (refused) {
            EXPECT_EQ(storedColumn(family().resultColumn), before);
        }
    }

    // (a) Opened from the list: the refusal, the focus in its box, no results.
    if (refused) messages.expect(QStringLiteral("Error in Calculation"), QString::fromUtf8(c.opened));
    ASSERT_TRUE(openListed());
    if (!refused) {
        rateAgain();
        EXPECT_FALSE(shown(family().resultBox).isEmpty());
        EXPECT_TRUE(window()->resultsCurrent());
        return;
    }
    QWidget* box = window()->controls().widget(c.box);
    EXPECT_EQ(window()->focusWidget(), box);
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_FALSE(window()->resultsCurrent());
    EXPECT_FALSE(window()->controls().button("CmdSave")->isEnabled());
    EXPECT_FALSE(window()->controls().button("CmdSaveasNew")->isEnabled());
    if (auto* list = qobject_cast<QComboBox*>(box); list && !list->isEditable()) {
        EXPECT_EQ(list->currentIndex(), -1);
    }
    // An input changed and typed back: the stored results stay gone (they
    // are no rating of values the window takes) and nothing can be saved.
    QLineEdit* altitude = window()->controls().text(family().altitudeBox);
    QTest::keyClick(altitude, Qt::Key_End);
    QTest::keyClicks(altitude, QStringLiteral("1"));
    QTest::keyClick(altitude, Qt::Key_Backspace);
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_FALSE(window()->resultsCurrent());
    EXPECT_FALSE(window()->controls().button("CmdSaveasNew")->isEnabled());

    // (b) Recalculate: refused again, nothing rated.
    window()->showTab(DesignForm::kPerformanceTab);
    messages.expect(QStringLiteral("Error in Calculation"), QString::fromUtf8(*c.rated ? c.rated : c.opened));
    press("CmdRefresh");
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_FALSE(window()->resultsCurrent());
    EXPECT_FALSE(window()->controls().button("CmdSaveasNew")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, StoredValues,
    ::testing::Values(
        // Fan coil QNT08-B-1-B ("3-Row Cooling & 1-Row Heating"), water, High, 0 in.
        StoredCase{"FanCoilStaticPressureAboveTheList", kFanCoil, {{"ESP", "1.0"}}, "CmbESP", kStaticPressure, ""},
        StoredCase{"FanCoilLastStaticPressure", kFanCoil, {{"ESP", ".3"}}, "", "", ""},
        StoredCase{"FanCoilSpeedTurbo", kFanCoil, {{"SPD", "Turbo"}, {"CFM", "99999"}}, "CmbCFM",
                   "Air Flow Rate \"Turbo\" is not one the list offers: choose High, Medium or Low",
                   "Air Flow Rate is not chosen: choose High, Medium or Low"},
        StoredCase{"FanCoilSpeedInSmallLetters", kFanCoil, {{"SPD", "high"}}, "CmbCFM",
                   "Air Flow Rate \"high\" is not one the list offers: choose High, Medium or Low",
                   "Air Flow Rate is not chosen: choose High, Medium or Low"},
        StoredCase{"FanCoilNoSpeed", kFanCoil, {{"SPD", ""}}, "CmbCFM",
                   "Air Flow Rate is not chosen: choose High, Medium or Low", ""},
        // Once read as "Washable" by the window and as "STD" by the rating.
        StoredCase{"FanCoilFilterXyz", kFanCoil, {{"Filter", "XYZ"}}, "CmbFilter",
                   "Filter Type \"XYZ\" is not one the list offers: choose STD or Washable",
                   "Filter Type is not chosen: choose STD or Washable"},
        StoredCase{"FanCoilWashableFilter", kFanCoil, {{"Filter", "Washable"}}, "", "", ""},
        StoredCase{"FanCoilRowsNoArrangementHas", kFanCoil, {{"CRow", "1"}}, "CmbPipeSystem", kRows,
                   "Unit model not selected"},
        StoredCase{"FanCoilQuantityBelowZero", kFanCoil, {{"QTY", "-5"}}, "TxtQty", "Quantity has to be at least 0",
                   ""},
        StoredCase{"FanCoilNoneOfAQuantity", kFanCoil, {{"QTY", "0"}}, "", "", ""},
        StoredCase{"FanCoilTinyRise", kFanCoil, {{"CDT", "0.01"}}, "TxtCGPMDTSuct", kTinyRise, ""},
        StoredCase{"FanCoilRiseOfAWholeDegree", kFanCoil, {{"CDT", "1"}}, "", "", ""},
        StoredCase{"FanCoilNegativeDrop", kFanCoil, {{"HDT", "-5"}}, "TxtHGPMDT",
                   "Water Temp Diff for Heating System has to be greater than 0", ""},
        StoredCase{"FanCoilHeaterBeyondTheTable", kFanCoil, {ELECTRIC, {"EKW", "1000"}}, "CmbHKW",
                   "Electric Heat kW of 1000 is not one this unit offers: choose one from 1 to 6 in steps of 0.5",
                   "Electric Heat watts not selected"},
        StoredCase{"FanCoilLargestHeater", kFanCoil, {ELECTRIC, {"EKW", "6"}}, "", "", ""},
        StoredCase{"FanCoilSteamBeyondItsProperties", kFanCoil, {STEAM, {"SSMTP", "1000000"}}, "TxtHWESTMP",
                   "Steam Pressure for Heating System has to be at most 200.0 psig: the steam properties hold only up "
                   "to it",
                   ""},
        StoredCase{"FanCoilHighestSteam", kFanCoil, {STEAM, {"SSMTP", "200"}}, "", "", ""},
        StoredCase{"FanCoilLiquidBeyondItsProperties", kFanCoil,
                   {REFRIGERANT, {"DXSuct", "42.4"}, {"CWE", "1000000"}}, "TxtCWE",
                   "Liquid Temp for Cooling System has to be at most 150.0 °F: the refrigerant properties hold only "
                   "up to it",
                   ""},
        // Above the air too: the window's own check names it first on a rating.
        StoredCase{"FanCoilSuctionBeyondItsProperties", kFanCoil,
                   {REFRIGERANT, {"DXSuct", "1000000"}, {"CWE", "93.4"}}, "TxtCGPMDTSuct",
                   "Suction Temp for Cooling System has to be at most 60.0 °F: the refrigerant properties hold only "
                   "up to it",
                   "Cooling mode: Suction Temperature Too High"},
        StoredCase{"FanCoilRefrigerantAtItsEnds", kFanCoil, {REFRIGERANT, {"DXSuct", "60"}, {"CWE", "150"}}, "", "",
                   ""},

        // Terminal XKZ04-2Row at 175 CFM.
        StoredCase{"TerminalOneCfm", kTerminal, {{"CFM", "1"}}, "TxtCFM", "CFM has to be within specfied range", ""},
        StoredCase{"TerminalNegativeAirFlow", kTerminal, {{"CFM", "-100"}}, "TxtCFM",
                   "CFM has to be within specfied range", ""},
        StoredCase{"TerminalRowsNoListHas", kTerminal, {{"HRow", "12"}}, "CmbRows",
                   "Rows of 12 is not one the list offers for XKZ04-2Row: choose 1, 2, 3 or 4",
                   "Unit model not selected"},
        StoredCase{"TerminalTinyDrop", kTerminal, {{"HDT", "0.01"}}, "TxtHGPMDT",
                   "Water Temp Diff has to be at least 1.0 °F: a smaller difference asks for more fluid than a coil "
                   "takes",
                   ""},
        StoredCase{"TerminalQuantityBelowZero", kTerminal, {{"QTY", "-5"}}, "TxtQty", "Quantity has to be at least 0",
                   ""},
        StoredCase{"TerminalDropOfAWholeDegree", kTerminal, {{"HDT", "1"}}, "", "", ""},

        // Air handler QUN12C441PR, 1200 CFM ("(720-1440)"), 0.5 in.
        StoredCase{"AirHandlerTwelveRows", kAirHandler, {{"CRow", "12"}}, "CmbPipeSystem",
                   "Pipe System with 12 cooling rows is not one the list offers: QUN12C441PR is \"4-Row Cool, 1-Row "
                   "Heat, Preheat\"; choose a Pipe System from the list",
                   "Unit model not selected"},
        StoredCase{"AirHandlerNoRows", kAirHandler, {{"CRow", "0"}}, "CmbPipeSystem",
                   "Pipe System with 0 cooling rows is not one the list offers: QUN12C441PR is \"4-Row Cool, 1-Row "
                   "Heat, Preheat\"; choose a Pipe System from the list",
                   "Unit model not selected"},
        StoredCase{"AirHandlerNegativeAirFlow", kAirHandler, {{"CFM", "-100"}}, "txtMACTL_0", kAirFlowBeyond, ""},
        StoredCase{"AirHandlerHighestAirFlow", kAirHandler, {{"CFM", "1440"}}, "", "", ""},
        StoredCase{"AirHandlerStaticPressureBeyond", kAirHandler, {{"ESP", "5"}}, "txtMACTL_1",
                   "External Static Pressure is beyond expected limits", ""},
        StoredCase{"AirHandlerHighestStaticPressure", kAirHandler, {{"ESP", "1.5"}}, "", "", ""},
        StoredCase{"AirHandlerNegativeRise", kAirHandler, {{"CDT", "-5"}}, "txtMACTL_9",
                   "Water Temp Diff for Cooling System has to be greater than 0", ""},
        StoredCase{"AirHandlerTinyRise", kAirHandler, {{"CDT", "0.01"}}, "txtMACTL_9", kTinyRise, ""},
        StoredCase{"AirHandlerNoFlowGiven", kAirHandler, {{"C_G_D", "GPM"}, {"CGPM", "0"}, {"CDT", "0"}},
                   "txtMACTL_9", "Water Flow Rate for Cooling System has to be greater than 0", ""},
        StoredCase{"AirHandlerHeatingFluidXyz", kAirHandler, {{"HFluid", "XYZ"}}, "CmbHFluid",
                   "Heating Fluid \"XYZ\" is not one the list offers: choose Water, Ethylene Glycol or Propylene "
                   "Glycol",
                   "Heating Fluid is not chosen: choose Water, Ethylene Glycol or Propylene Glycol"},
        StoredCase{"AirHandlerQuantityBelowZero", kAirHandler, {{"QTY", "-5"}}, "txtMACTL_25",
                   "Quantity has to be at least 0", ""},
        StoredCase{"AirHandlerFilterXyz", kAirHandler, {{"Filter", "XYZ"}}, "CmbFilter",
                   "Filter Type \"XYZ\" is not one the list offers: choose 2in Flat or 2in Pleated",
                   "Filter Type is not chosen: choose 2in Flat or 2in Pleated"},
        StoredCase{"AirHandlerPleatedFilter", kAirHandler, {{"Filter", "2in Pleated"}}, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A difference typed is held to the same rule as one stored: below a whole
// degree it is refused naming its box, at one degree it rates.
class TypedDifference : public DesignWindowsTest, public ::testing::WithParamInterface<Family> {};

TEST_P(TypedDifference, BelowAWholeDegreeIsRefusedAtOneItRates) {
    startProject(GetParam(), UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    const bool terminal = GetParam() == kTerminal;
    const char* box = GetParam() == kFanCoil ? "TxtCGPMDTSuct" : terminal ? "TxtHGPMDT" : "txtMACTL_9";
    type(box, QStringLiteral("0.5"));
    messages.expect(QStringLiteral("Error in Calculation"),
                    terminal ? QStringLiteral("Water Temp Diff has to be at least 1.0 °F: a smaller difference asks "
                                              "for more fluid than a coil takes")
                             : QString::fromUtf8(kTinyRise));
    rateAgain();
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_EQ(window()->focusWidget(), window()->controls().widget(box));
    type(box, QStringLiteral("1"));
    rateAgain();
    EXPECT_FALSE(shown(family().resultBox).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedDifference, ::testing::Values(kFanCoil, kTerminal, kAirHandler),
                         [](const auto& info) { return std::string(windowOf(info.param).name); });

// The batch override refuses what the window refuses, whatever the overrides:
// three designs of one project, the middle one's speed no list offers; the
// other two are rated and written, the middle one's row stays as stored.
TEST_F(DesignWindowsTest, TheBatchKeepsTheRowOfAValueNoListOffersAndRatesTheOthers) {
    startProject(kFanCoil, UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    press("CmdSaveasNew");
    type("TxtUnitTag", QStringLiteral("FC-2"));
    press("CmdSaveasNew");
    type("TxtUnitTag", QStringLiteral("FC-3"));
    reopenWorkFileWith([this](QStringList& values) { setColumn(values, "SPD", QStringLiteral("Turbo")); }, 3);
    main->Refresh_DataGrid();
    main->mnuToolsBxOver()->trigger();
    auto* batch = dynamic_cast<reports::FrmBatch*>(main->batchWindow());
    ASSERT_TRUE(batch);
    batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_1"))->click();
    QTest::keyClicks(batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_1")), QStringLiteral("65"));
    batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();
    const QAbstractItemModel* listed = batch->findChild<QListView*>(QStringLiteral("lstResult"))->model();
    QStringList lines;
    for (int i = 0; i < listed->rowCount(); ++i) lines << listed->index(i, 0).data().toString();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("FC-1\t\tSuccessful"), QStringLiteral("FC-2\t\tSuccessful"),
                                  QStringLiteral("FC-3\t\tERROR :Air Flow Rate \"Turbo\" is not one the list offers: "
                                                 "choose High, Medium or Low")}));
    const auto designs = ctx.store().readDesigns(ProjectTable::FileData);
    ASSERT_EQ(designs.size(), 3u);
    EXPECT_EQ(designs[0][fd::CWBE], "65");
    EXPECT_EQ(designs[2][fd::CWBE], "67");
    EXPECT_EQ(designs[2][fd::SPD], "Turbo");
}

// What the user sees: a stored refrigerant design's liquid temperature,
// which a rating reads, in its own box under the refusal that names it.
TEST_F(DesignWindowsTest, AStoredLiquidTemperatureShowsInTheBoxItsRefusalNames) {
    startProject(kFanCoil, UnitSystem::English);
    main->showMaximized();
    ASSERT_TRUE(newRatedDesign());
    reopenWorkFileWith([this](QStringList& values) {
        for (const auto& [column, text] : {std::pair{"System1", "DX"}, {"CFluid", ""}, {"REFTYP", "R-22"},
                                           {"DXSuct", "42.4"}, {"CWE", "1000000"}})
            setColumn(values, column, QString::fromLatin1(text));
    });
    QString text;
    const QImage picture = vanto::testing::pictureWithBox(main.get(), [this] { openListed(); }, &text);
    messages.install();
    // The box keeps a number and its unit on one line.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_EQ(text.toStdString(), "Liquid Temp for Cooling System has to be at most 150.0 °F: the refrigerant "
                                  "properties hold only up to it");
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->controls().label("Label41")->text(), QStringLiteral("Liquid Temp"));
    EXPECT_TRUE(window()->controls().text("TxtCWE")->isVisible());
    EXPECT_EQ(shown("TxtCWE"), QStringLiteral("1000000.0"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath("stored_liquid_refused.png")));
}

} // namespace
} // namespace vanto::windows
