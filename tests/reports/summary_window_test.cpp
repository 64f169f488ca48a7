// "View Summary Report" from the job window: the project saved, the family's
// summary read from the store and shown in its landscape preview, its
// toolbar, "Save" to PDF read back with pdftotext, "Edit", and one preview
// of a summary at a time.
#include "reports/summary_window.h"

#include "common/project_tables.h"
#include "platform/report/report_painter.h"
#include "report/unit_data_sheet.h"
#include "reports/summary_frame.h"
#include "shell_fixture.h"
#include "support/report_files_reader.h"
#include "support/screenshots.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vanto::reports {
namespace {

using platform::ReportViewer;

// One "Print" tool shows and can be pressed.
bool canPrint(const ReportViewer& viewer) {
    int prints = 0;
    for (int i = 0; i < viewer.toolCount(); ++i) {
        const QAction* t = viewer.tool(i);
        if (t->text() == "Print" && t->isVisible() && t->isEnabled()) ++prints;
    }
    return prints == 1;
}

class SummaryWindow : public shell::ShellTest {
protected:
    SummaryWindow() { registerSummaryReports(ctx.reports()); }

    // A job with its fields and notes; the refresh after New Project run.
    shell::FrmJob* project(int family) {
        shell::FrmJob* w = newProject();
        fireRefresh();
        w->optFamily(family)->click();
        w->TxtJobName()->setText("Harbor Tower");
        w->TxtQuote()->setText("Q-77");
        w->txtNotes()->setPlainText("Roof units\nLevel 9");
        return w;
    }

    // A rated fan coil as the window would store it.
    void storeFanCoil(const char* tag, const char* model) {
        DesignValues v(kFileDataColumns);
        v[fd::Tag] = tag;
        v[fd::Model] = model;
        v[fd::QTY] = "2";
        v[fd::CFM] = "400";
        v[fd::SPD] = "High";
        v[fd::CDBE] = "80";
        v[fd::CWBE] = "67";
        v[fd::CWE] = "45";
        v[fd::CDT] = "10";
        v[fd::CGPM] = "2.4";
        v[fd::CPD] = "3.1";
        v[fd::CTL] = "12000";
        v[fd::CSL] = "9000";
        v[fd::CRow] = "3";
        v[fd::System1] = "CW";
        v[fd::System2] = "HW";
        v[fd::CFluid] = "WTR";
        v[fd::HFluid] = "WTR";
        v[fd::HWE] = "180";
        v[fd::HDT] = "20";
        v[fd::HSL] = "15000";
        v[fd::Alt] = "0";
        v[fd::MVolt] = "115";
        ctx.store().saveDesign(ProjectTable::FileData, v, 0);
    }

    // Presses "View Summary Report", the project saved under name; the preview.
    ReportViewer* viewSummary(shell::FrmJob* w, const char* name) {
        main->Refresh_DataGrid();
        dialogs.answer(projectsPath(QString::fromLatin1(name)));
        w->CmdPrtSummary_Click();
        settle();
        ReportViewer* shown = nullptr;
        for (ReportViewer* v : main->findChildren<ReportViewer*>())
            if (v->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "more than one summary shown";
                shown = v;
            }
        return shown;
    }

    static QString printed(const ReportViewer* viewer, const char* item) {
        const report::PlacedText* t = viewer->document().pages.at(0).named(item);
        return t ? QString::fromStdString(t->text) : QString();
    }
    // The lines a growing text of the first page prints.
    static QStringList printedLines(const ReportViewer* viewer, const char* item) {
        QStringList lines;
        for (const report::PlacedText& t : viewer->document().pages.at(0).texts)
            if (t.name == item) lines << QString::fromStdString(t.text);
        return lines;
    }

    QTemporaryDir out;
};

TEST_F(SummaryWindow, FanCoilProjectShowsItsSummaryAndSavesItAsPdf) {
    shell::FrmJob* w = project(0);
    storeFanCoil("FC-1", "QNT08-2-1-A");
    storeFanCoil("FC-2", "QNT08-A-1-B");
    w->TxtJobDate()->setText("3/5/2024 9:15 AM");
    QPointer<ReportViewer> viewer = viewSummary(w, "tower");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(shownTitles(), QStringList{"Status: Project has been saved"});

    EXPECT_EQ(viewer->windowTitle(), "Job Summary ");
    EXPECT_TRUE(viewer->document().landscape);
    EXPECT_EQ(printed(viewer, "txtName"), "Harbor Tower");
    EXPECT_EQ(printed(viewer, "Field9"), "03/05/2024");  // month first, two digits each, four for the year
    EXPECT_EQ(printedLines(viewer, "txtNotes"), (QStringList{"Roof units", "Level 9"}));
    EXPECT_EQ(printed(viewer, "lblCooling"), "Water Cooling");
    EXPECT_EQ(printed(viewer, "txtCTL"), "12.00");
    EXPECT_EQ(printed(viewer, "unittxtCTL"), "(Mbtuh)");
    for (int shown : {1, 2, 3, 6}) EXPECT_TRUE(viewer->tool(shown)->isVisible()) << shown;
    for (int hidden : {0, 4, 5, 7, 11, 12, 13}) EXPECT_FALSE(viewer->tool(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(viewer->tool(platform::kSaveTool)->isEnabled());
    EXPECT_TRUE(viewer->tool(platform::kEditTool)->isEnabled());
    // Its own "Print" hidden, the summary prints from the one beside "Save" and "Edit".
    EXPECT_TRUE(canPrint(*viewer));

    // A cancelled dialog writes nothing; a name writes the PDF.
    dialogs.answer(std::nullopt);
    viewer->tool(platform::kSaveTool)->trigger();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    const QString pdf = out.filePath("summary.pdf");
    dialogs.answer(pdf);
    viewer->tool(platform::kSaveTool)->trigger();
    EXPECT_EQ(dialogs.requests().back().filter, "Adobe Writer (*.pdf)");
    const QString text = vanto::testing::pdfText(pdf);
    for (const char* expected : {"Harbor Tower", "Job Name:", "Q-77", "FC-1", "FC-2", "QNT08", "Water Cooling",
                                 "Roof units", "Level 9", "Vanto Selection", "Page 1", "(Mbtuh)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(kSummaryFooter).simplified()));

    // A picture of the page for a reviewer.
    const QImage page = platform::renderPage(
        viewer->document(), 0, 100, {{report::kLogoPicture, QImage(10, 3, QImage::Format_RGB32)}});
    EXPECT_TRUE(page.save(vanto::testing::screenshotPath("project_summary.png")));

    // A new request shows the project as it now stands, in place of the first.
    storeFanCoil("FC-3", "QNT08");
    QPointer<ReportViewer> again = viewSummary(w, "tower");
    ASSERT_TRUE(again);
    EXPECT_FALSE(viewer);
    int rows = 0;
    for (const report::PlacedText& t : again->document().pages.at(0).texts) rows += t.name == "txtTag";
    EXPECT_EQ(rows, 3);

    again->tool(platform::kEditTool)->trigger();
    settle();
    EXPECT_FALSE(again);
}

TEST_F(SummaryWindow, AirHandlerProjectShowsBothTables) {
    shell::FrmJob* w = project(2);
    w->CmbSIUnit()->setCurrentIndex(1);
    addAirHandler("AHU-1");
    addAirHandler("AHU-2");
    QPointer<ReportViewer> viewer = viewSummary(w, "ahu");
    ASSERT_TRUE(viewer);

    EXPECT_EQ(viewer->windowTitle(), "Mixing Air Summary Report");
    const report::Document& doc = viewer->document();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(printed(viewer, "txtName"), "Harbor Tower");
    EXPECT_EQ(printed(viewer, "unittxtCDBE"), "(C)");
    EXPECT_EQ(printedLines(viewer, "txtNotes"), (QStringList{"Roof units", "Level 9"}));
    EXPECT_EQ(printed(viewer, "txtCFM"), "2,000.00");  // litres per second as the window shows them
    EXPECT_EQ(doc.pages[1].named("fldRCFM"), nullptr);  // no mixing box: no mixed air
    EXPECT_EQ(doc.pages[1].named("txtFldBPass")->text, "No");
    for (int tool = 0; tool < platform::kOwnToolCount; ++tool)
        EXPECT_EQ(viewer->tool(tool)->isVisible(), tool <= 2 || tool == 6) << tool;
    EXPECT_EQ(airHandlerSummaryViewerSetup().addedToolsEnabledAtStart, false);
    EXPECT_TRUE(canPrint(*viewer));
    EXPECT_TRUE(viewer->tool(platform::kSaveTool)->isEnabled());

    const QString pdf = out.filePath("ahu.pdf");
    dialogs.answer(pdf);
    viewer->tool(platform::kSaveTool)->trigger();
    const QString text = vanto::testing::pdfText(pdf);
    for (const char* expected : {"AHU-1", "AHU-2", "MIXING BOX - SUMMER CONDITIONS", "Bypass", "(L/S)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();

    // Pictures of both tables for a reviewer.
    for (int n : {0, 1})
        EXPECT_TRUE(platform::renderPage(doc, n, 100, {})
                        .save(vanto::testing::screenshotPath(n == 0 ? "air_handler_summary_1.png"
                                                                    : "air_handler_summary_2.png")));
}

} // namespace
} // namespace vanto::reports
