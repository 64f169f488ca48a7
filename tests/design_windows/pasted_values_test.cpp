// A paste into a box of any window or dialog is taken whole or not at all.
// Holding a character the box refuses (a minus where none may stand, a
// letter, a thousands comma, a unit) or too long for it, the paste leaves the
// box as it was, and a rated design keeps its results: nothing was changed,
// so nothing needs rating again. The blanks and line break a spreadsheet's
// cell brings around a number are no part of it. A one-line text box (a tag,
// a job field) keeps one line: the line breaks at either end of a paste go,
// one inside stands as a blank.
#include "windows_fixture.h"

#include "airhandler/mixed_air.h"
#include "airhandler/mixed_air_dialog.h"
#include "reports/batch_window.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace vanto::windows {
namespace {

using shell::DesignForm;

// Where the box is.
enum class Where { FanCoil, Terminal, AirHandler, MixedAir, BatchOverride, Job };

struct PasteCase {
    const char* name;
    Where where;
    const char* box;
    const char* pasted;
    const char* taken;  // the box's text after; nullptr: refused, the box as it was
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PastedValue : public DesignWindowsTest, public ::testing::WithParamInterface<PasteCase> {
protected:
    // The box's text selected, as a user selects what he pastes over, and
    // the paste.
    static void pasteOver(QLineEdit* box, const char* pasted) {
        box->setFocus();
        box->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        box->paste();
    }
    static void expectPasted(QLineEdit* box, const QString& before, const PasteCase& c) {
        EXPECT_EQ(box->text(), c.taken ? QString::fromUtf8(c.taken) : before);
    }
};

TEST_P(PastedValue, IsTakenWholeOrLeavesTheBoxAsItWas) {
    const PasteCase& c = GetParam();
    if (c.where == Where::MixedAir) {
        DesignValues row(kMAFieldDataColumns, "0");
        airhandler::seedMixingColumns(row, UnitSystem::English);
        int cleared = 0;
        airhandler::FrmMixAir dialog(nullptr, row, UnitSystem::English, true, [&cleared] { ++cleared; });
        dialog.show();
        QLineEdit* box = dialog.controls().text(c.box);
        const QString before = box->text();
        pasteOver(box, c.pasted);
        expectPasted(box, before, c);
        EXPECT_EQ(cleared, c.taken ? 1 : 0);
        return;
    }
    if (c.where == Where::Job) {
        startProject(Family::FanCoil, UnitSystem::English);
        QLineEdit* box = job()->findChild<QLineEdit*>(QLatin1String(c.box));
        ASSERT_TRUE(box);
        const QString before = box->text();
        pasteOver(box, c.pasted);
        expectPasted(box, before, c);
        return;
    }
    if (c.where == Where::BatchOverride) {
        startProject(Family::FanCoil, UnitSystem::English);
        reports::FrmBatch batch(ctx, rating);
        batch.show();
        QLineEdit* box = batch.findChild<QLineEdit*>(QLatin1String(c.box));
        ASSERT_TRUE(box);
        box->setText(QStringLiteral("75"));
        pasteOver(box, c.pasted);
        expectPasted(box, QStringLiteral("75"), c);
        return;
    }

    const Family families[] = {Family::FanCoil, Family::Terminal, Family::AirHandler};
    startProject(families[static_cast<int>(c.where)], UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    const QString rated = shown(family().resultBox);
    QLineEdit* box = window()->controls().text(c.box);
    auto* tabs = window()->controls().tabs("SSTMain");
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->widget(tab)->isAncestorOf(box) && tab != tabs->currentIndex()) toTab(tab);
    const QString before = box->text();
    pasteOver(box, c.pasted);
    expectPasted(box, before, c);
    if (!c.taken) {
        EXPECT_EQ(shown(family().resultBox), rated);
        EXPECT_TRUE(window()->resultsCurrent());
        EXPECT_TRUE(window()->controls().button("CmdSaveasNew")->isEnabled());
    }
    const std::string picture = std::string("paste_") + c.name + ".png";
    EXPECT_TRUE(window()->grab().save(vanto::testing::screenshotPath(picture.c_str())));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PastedValue,
    ::testing::Values(
        PasteCase{"FanCoilAltitudeNegative", Where::FanCoil, "TxtAlt", "-5000", nullptr},
        PasteCase{"FanCoilAltitudeFromACell", Where::FanCoil, "TxtAlt", "5000\r\n", "5000"},
        PasteCase{"FanCoilEnteringWaterBelowZero", Where::FanCoil, "TxtCWE", "-2.5", "-2.5"},
        PasteCase{"FanCoilEnteringWaterRange", Where::FanCoil, "TxtCWE", "40-45", nullptr},
        PasteCase{"FanCoilDryBulbWithItsUnit", Where::FanCoil, "TxtCDBE", "78.5 F", nullptr},
        PasteCase{"FanCoilQuantityInWords", Where::FanCoil, "TxtQty", "two", nullptr},
        PasteCase{"FanCoilTagTooLong", Where::FanCoil, "TxtUnitTag", "FC-101-WEST-WING", nullptr},
        PasteCase{"FanCoilAltitudeWithAnExponent", Where::FanCoil, "TxtAlt", "1e5", nullptr},
        PasteCase{"FanCoilAltitudeTwoLines", Where::FanCoil, "TxtAlt", "50\n00", nullptr},
        // A one-line text box keeps one line: a cell's line break goes, one
        // inside stands as a blank, and the text then fits the tag's 10.
        PasteCase{"FanCoilTagFromACell", Where::FanCoil, "TxtUnitTag", "FC-1 2750\n", "FC-1 2750"},
        PasteCase{"FanCoilTagTwoLines", Where::FanCoil, "TxtUnitTag", "\r\nFC-1\r\n2750\r\n", "FC-1 2750"},
        PasteCase{"TerminalTagOldMacLines", Where::Terminal, "TxtUnitTAG", "VAV-3\rLevel 2\r", "VAV-3 Level 2"},
        PasteCase{"TerminalAltitudeNegative", Where::Terminal, "TxtAlt", "-5000", nullptr},
        PasteCase{"TerminalAirFlowThousands", Where::Terminal, "TxtCFM", "1,200", nullptr},
        PasteCase{"TerminalQuantityWithAWord", Where::Terminal, "TxtQty", "2 units", nullptr},
        PasteCase{"TerminalQuantity", Where::Terminal, "TxtQty", " 2 ", "2"},
        PasteCase{"AirHandlerAltitudeNegative", Where::AirHandler, "txtMACTL_5", "-5000", nullptr},
        PasteCase{"AirHandlerAirFlowThousands", Where::AirHandler, "txtMACTL_0", "1,200", nullptr},
        PasteCase{"AirHandlerTagTooLong", Where::AirHandler, "txtMACTL_26", "AHU-1234567890", nullptr},
        PasteCase{"AirHandlerTagFromACell", Where::AirHandler, "txtMACTL_26", "AHU-1\r\n", "AHU-1"},
        PasteCase{"JobNameTwoLines", Where::Job, "TxtJobName", "Tower A\nLevel 2\n", "Tower A Level 2"},
        PasteCase{"JobLocationOnlyALineBreak", Where::Job, "Txtlocation", "\n", nullptr},
        PasteCase{"MixedAirReturnDryBulbNegative", Where::MixedAir, "txtMACTL_0", "-10", nullptr},
        PasteCase{"MixedAirWinterOutsideNegative", Where::MixedAir, "txtMACTL_7", "-10", "-10"},
        PasteCase{"BatchDryBulbWithItsUnit", Where::BatchOverride, "txtOpt_0", "78.5\u00b0F", nullptr},
        PasteCase{"BatchDryBulbFromACell", Where::BatchOverride, "txtOpt_0", "78.5\n", "78.5"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::windows
