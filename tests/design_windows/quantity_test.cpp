// The "Quantity" of units is the user's to give or leave out. A quantity left
// empty stays empty wherever the design goes: the project's row (Null), the
// data sheet, the summary, the work file and back, the batch override; it is
// never given as 0. A quantity given is kept as given.
#include "windows_fixture.h"

#include "report/produce.h"
#include "reports/batch_window.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "reports/summary_window.h"
#include "support/kept_texts.h"
#include "support/screenshots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vanto::windows {
namespace {

using shell::DesignForm;

// How the design comes to hold its quantity.
enum class Gesture {
    Typed,         // typed into a new design, which is rated and added
    LeftEmpty,     // never typed: the new design rated and added
    Emptied,       // a design added with a quantity, the box emptied, rated and saved
    FromWorkFile,  // a work file's design holds none, opened from the list
    BatchOverride, // left empty, then the project rated again by the batch override
};

struct QuantityCase {
    const char* name;
    Family family;
    Gesture gesture;
    const char* kept;  // the quantity everywhere after the gesture
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

const char* quantityBox(Family family) { return family == Family::AirHandler ? "txtMACTL_25" : "TxtQty"; }

class KeptQuantity : public DesignWindowsTest, public ::testing::WithParamInterface<QuantityCase> {
protected:
    // The quantity typed on the Model tab, then the design rated on the way
    // to the Performance tab.
    void typeQuantityAndRate(const QString& quantity) {
        type(quantityBox(GetParam().family), quantity);
        toTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(shown(family().resultBox).isEmpty()) << "not rated";
    }
    // The box emptied as the user empties it: all of it selected, then Backspace.
    void emptyQuantity() {
        toTab(DesignForm::kModelTab);
        QLineEdit* box = window()->controls().text(quantityBox(GetParam().family));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    std::string sheetQuantity() {
        toTab(DesignForm::kSubmittalTab);
        press("CmdReport");
        if (!dataSheet()) return "no data sheet";
        const std::string shown = printedText(dataSheet()->document(), "QTY");
        const std::string picture = std::string("quantity_sheet_") + GetParam().name + ".png";
        EXPECT_TRUE(dataSheet()->grab().save(vanto::testing::screenshotPath(picture.c_str())));
        dataSheet()->close();
        return shown;
    }
    std::string summaryQuantity() {
        const reports::SummaryData data = reports::readSummaryData(ctx, family().table);
        const report::Report summary = GetParam().family == Family::AirHandler ? reports::rptSummaryMA2(data)
                                                                                : reports::rptSummary(data);
        return printedText(report::produce(summary), "txtQTY");
    }
    // Save Project into a new work file: its design line's quantity.
    QString workFileQuantity() {
        main->Refresh_DataGrid();
        const QString path = projectsPath(QStringLiteral("quantity.vwf"));
        dialogs.answer(path);
        messages.expect(QStringLiteral("Status"), QStringLiteral("Project has been saved"));
        main->mnuProjectSaveAs()->isEnabled() ? main->mnuProjectSaveAs_Click() : main->MnuProjectSAve_Click();
        const QStringList lines = vanto::testing::workFileLines(path);
        if (lines.size() != 2) return QStringLiteral("no design line");
        const auto columns = columnsOf(family().table);
        const auto at = std::ranges::find(columns, std::string_view("QTY"), &Column::name);
        return vanto::testing::valueAt(lines[1], at - columns.begin());
    }
    // Tools > Batch Override with the entering dry bulb overridden.
    void runBatchOverride() {
        main->Refresh_DataGrid();
        main->mnuToolsBxOver()->trigger();
        auto* batch = dynamic_cast<reports::FrmBatch*>(main->batchWindow());
        ASSERT_TRUE(batch);
        batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_0"))->click();
        QTest::keyClicks(batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_0")), QStringLiteral("78.5"));
        batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();
    }

    // What a page prints from the item: nothing for an empty value (the
    // rows of a typed quantity show that the item prints).
    static std::string printedText(const report::Document& doc, const std::string& name) {
        for (const report::Page& page : doc.pages)
            for (const report::PlacedText& t : page.texts)
                if (t.name == name) return t.text;
        return "";
    }
};

TEST_P(KeptQuantity, StaysAsGivenOnTheSheetInTheSummaryAndTheWorkFile) {
    const QuantityCase& c = GetParam();
    startProject(c.family, UnitSystem::English);
    ASSERT_TRUE(newChosenDesign());
    switch (c.gesture) {
    case Gesture::Typed: typeQuantityAndRate(QStringLiteral("3")); break;
    case Gesture::LeftEmpty:
    case Gesture::BatchOverride: typeQuantityAndRate(QString()); break;
    case Gesture::Emptied:
        typeQuantityAndRate(QStringLiteral("2"));
        press("CmdSaveasNew");
        main->Refresh_DataGrid();
        ASSERT_EQ(storedColumn("QTY"), "2");
        emptyQuantity();
        rateAgain();
        break;
    case Gesture::FromWorkFile:
        typeQuantityAndRate(QStringLiteral("4"));
        reopenWorkFileWith([this](QStringList& values) { setColumn(values, "QTY", QString()); });
        ASSERT_TRUE(openListed());
        break;
    }
    EXPECT_EQ(shown(quantityBox(c.family)), QString::fromLatin1(c.kept));
    EXPECT_EQ(sheetQuantity(), c.kept);
    press(c.gesture == Gesture::Emptied || c.gesture == Gesture::FromWorkFile ? "CmdSave" : "CmdSaveasNew");
    if (c.gesture == Gesture::BatchOverride) {
        ctx.designWindows().close(c.family);
        settle();
        runBatchOverride();
    }
    EXPECT_EQ(storedColumn("QTY"), c.kept);
    EXPECT_EQ(summaryQuantity(), c.kept);
    EXPECT_EQ(workFileQuantity(), QString::fromLatin1(c.kept));
}

constexpr auto kFanCoil = Family::FanCoil;
constexpr auto kTerminal = Family::Terminal;
constexpr auto kAirHandler = Family::AirHandler;

INSTANTIATE_TEST_SUITE_P(
    Windows, KeptQuantity,
    ::testing::Values(QuantityCase{"FanCoilTyped", kFanCoil, Gesture::Typed, "3"},
                      QuantityCase{"FanCoilLeftEmpty", kFanCoil, Gesture::LeftEmpty, ""},
                      QuantityCase{"FanCoilEmptied", kFanCoil, Gesture::Emptied, ""},
                      QuantityCase{"FanCoilFromWorkFile", kFanCoil, Gesture::FromWorkFile, ""},
                      QuantityCase{"FanCoilBatchOverride", kFanCoil, Gesture::BatchOverride, ""},
                      QuantityCase{"TerminalTyped", kTerminal, Gesture::Typed, "3"},
                      QuantityCase{"TerminalLeftEmpty", kTerminal, Gesture::LeftEmpty, ""},
                      QuantityCase{"TerminalEmptied", kTerminal, Gesture::Emptied, ""},
                      QuantityCase{"TerminalFromWorkFile", kTerminal, Gesture::FromWorkFile, ""},
                      QuantityCase{"AirHandlerTyped", kAirHandler, Gesture::Typed, "3"},
                      QuantityCase{"AirHandlerLeftEmpty", kAirHandler, Gesture::LeftEmpty, ""},
                      QuantityCase{"AirHandlerEmptied", kAirHandler, Gesture::Emptied, ""},
                      QuantityCase{"AirHandlerFromWorkFile", kAirHandler, Gesture::FromWorkFile, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::windows
