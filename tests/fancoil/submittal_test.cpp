// The Submittal tab's buttons: the series' catalog documents through the
// document opener, with the message for a document that is not there; and
// "Selected Design Data", the data sheet of the design as the window shows
// it with the job's fields, one sheet at a time, left open when the window
// goes, saved as Rich Text or closed from its toolbar.
#include "fan_coil_fixture.h"

#include "platform/app_env.h"
#include "platform/report/report_viewer.h"
#include "report/document.h"
#include "support/report_files_reader.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

// ---- catalog documents ---------------------------------------------------------------

class CatalogDocuments : public FanCoilTest {
protected:
    // The catalog folder beside the program's folder holds the QNT series'
    // three documents; the one named after the prefix QN serves the family.
    CatalogDocuments() {
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("Catalog/Submittals"));
        platform::setProgramFolder(root.filePath(QStringLiteral("bin")));
        for (const char* name : {"Catalog/Submittals/QNT.pdf", "Catalog/QN_Spec.pdf", "Catalog/QNT_Desc.pdf"}) {
            QFile document(root.filePath(QLatin1String(name)));
            EXPECT_TRUE(document.open(QIODevice::WriteOnly) && document.write("%PDF-1.4\n") > 0) << name;
        }
    }
    QString catalog(const char* name) const { return root.filePath(QStringLiteral("Catalog/") + name); }
    void pressAll() {
        for (const char* button : {"CmdPrnInstal", "CmdPrnSpecs", "CmdPrnUnitconfig"}) press(button);
    }
    void expectMissing(const QString& path) {
        messages.expect("Error Loading Document", QStringLiteral("Document not found in path \"%1\"").arg(path));
    }

    QDir root{folder.path()};
    vanto::testing::RecordedDocuments desktop;
};

TEST_F(CatalogDocuments, OpenTheSeriesDocumentsThroughTheOpener) {
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kSubmittalTab);
    ASSERT_TRUE(shown("TxtModel").startsWith("QNT08"));
    pressAll();
    EXPECT_EQ(desktop.opened(),
              (QStringList{catalog("Submittals/QNT.pdf"), catalog("QN_Spec.pdf"), catalog("QNT_Desc.pdf")}));
}

TEST_F(CatalogDocuments, AMissingDocumentNamesItsFullPath) {
    newDesign();
    // No series chosen: the names have no series in them.
    for (const char* name : {"Submittals/.pdf", "_Spec.pdf", "_Desc.pdf"}) expectMissing(catalog(name));
    pressAll();
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::None);

    // Another family of the same maker: its documents are not in the folder.
    choose({"Horizontal High Output Series", "QQT", "6", "Electric Only"});
    for (const char* name : {"Submittals/QQT.pdf", "QQ_Spec.pdf", "QQT_Desc.pdf"}) expectMissing(catalog(name));
    pressAll();

    // Without the folder, or without any catalog, the file looked for is named too.
    ASSERT_TRUE(QDir(catalog("Submittals")).removeRecursively());
    expectMissing(catalog("Submittals/QQT.pdf"));
    press("CmdPrnInstal");
    ASSERT_TRUE(QDir(catalog("")).removeRecursively());
    for (const char* name : {"Submittals/QQT.pdf", "QQ_Spec.pdf", "QQT_Desc.pdf"}) expectMissing(catalog(name));
    pressAll();
    EXPECT_TRUE(desktop.opened().isEmpty());
}

// ---- the data sheet ------------------------------------------------------------------

class WindowDataSheet : public FanCoilTest {
protected:
    // A 4-pipe unit in a named job, rated on its way straight from the
    // Model tab to the Submittal tab; not saved.
    void ratedDesign() {
        job()->TxtJobName()->setText("Riverside Tower");
        newDesign();
        choose(kFourPipe);
        type("TxtUnitTag", "FC-101");
        toTab(DesignForm::kSubmittalTab);
        ASSERT_FALSE(shown("TxtCTL").isEmpty());
    }
    platform::ReportViewer* sheet() const { return window ? window->dataSheet() : nullptr; }
    static QString printed(const platform::ReportViewer* viewer, const char* item) {
        const report::PlacedText* t = viewer->document().pages.at(0).named(item);
        return t ? QString::fromStdString(t->text) : QString();
    }
};

TEST_F(WindowDataSheet, ShowsTheDesignAsTheWindowShowsItOneSheetAtATime) {
    // Changed since its rating: no sheet of empty results, the user is told
    // to rate it.
    ratedDesign();
    toTab(DesignForm::kPerformanceTab);
    type("TxtCWBE", "66.25");
    toTab(DesignForm::kSubmittalTab);
    messages.expect("Error in Generating Report",
                    "The design has not been rated: press Recalculate on the Performance tab before viewing its "
                    "data sheet.");
    press("CmdReport");
    EXPECT_FALSE(sheet());

    toTab(DesignForm::kPerformanceTab);
    press("CmdRefresh");
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    toTab(DesignForm::kSubmittalTab);
    press("CmdReport");
    QPointer<platform::ReportViewer> first = sheet();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->preview()->pageCount(), 1);
    EXPECT_TRUE(first->tool(platform::kSaveTool)->isEnabled());
    EXPECT_TRUE(first->tool(platform::kEditTool)->isEnabled());
    EXPECT_EQ(printed(first, "Name"), "Riverside Tower");
    EXPECT_EQ(printed(first, "Tag"), "FC-101");
    EXPECT_EQ(printed(first, "Model"), shown("TxtModel"));
    EXPECT_EQ(printed(first, "unitCFM"), "(CFM)");
    EXPECT_EQ(printed(first, "CFluid"), "Water");

    // Rated again under other conditions, the next click replaces the sheet
    // with the values of that moment, in the sheet's own formats; nothing
    // was saved.
    toTab(DesignForm::kPerformanceTab);
    type("TxtCWBE", "65.75");
    press("CmdRefresh");
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    toTab(DesignForm::kSubmittalTab);
    press("CmdReport");
    settle();
    EXPECT_FALSE(first);
    QPointer<platform::ReportViewer> second = sheet();
    ASSERT_TRUE(second);
    const auto number = [](QString text) { return text.remove(QLatin1Char(',')).toDouble(); };
    EXPECT_NEAR(number(printed(second, "CTL")), shown("TxtCTL").toDouble(), 0.05);
    EXPECT_NEAR(number(printed(second, "HSL")), shown("TxtHSL").toDouble(), 0.05);
    EXPECT_EQ(printed(second, "CWBE"), "65.75");
    EXPECT_TRUE(ctx.store().readDesigns(ProjectTable::FileData).empty());

    // Closing the window leaves its sheet open.
    ctx.designWindows().close(Family::FanCoil);
    settle();
    EXPECT_FALSE(window);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    second->close();
}

TEST_F(WindowDataSheet, AnInvalidJobDateShowsTheMessageAndNoNewSheet) {
    ratedDesign();
    press("CmdReport");
    QPointer<platform::ReportViewer> shownBefore = sheet();
    job()->TxtJobDate()->setText("next week");
    type("TxtUnitTag", "FC-102");
    messages.expect("Error in Generating Report", "Invalid date format. Please enter a valid date for job date");
    press("CmdReport");
    settle();
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    ASSERT_TRUE(shownBefore);
    EXPECT_EQ(sheet(), shownBefore.data());
    EXPECT_EQ(printed(shownBefore, "Tag"), "FC-101");
    shownBefore->close();
}

TEST_F(WindowDataSheet, SaveWritesRichTextAndEditCloses) {
    job()->selectUnits(indexOf(UnitSystem::Metric));
    ratedDesign();
    press("CmdReport");
    QPointer<platform::ReportViewer> viewer = sheet();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(printed(viewer, "unitCFM"), "(L/Sec)");

    QTemporaryDir dir;
    const QString rtf = QDir(dir.path()).filePath("FC-101.rtf");
    dialogs.answer(std::nullopt);
    viewer->tool(platform::kSaveTool)->trigger();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    dialogs.answer(rtf);
    viewer->tool(platform::kSaveTool)->trigger();
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = vanto::testing::richTextPlainText(file.readAll());
    for (const QString& expected : {QStringLiteral("Riverside Tower"), shown("TxtModel"), QStringLiteral("Total Cooling:"),
                                    printed(viewer, "CTL"), QStringLiteral("(L/Sec)")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    viewer->tool(platform::kEditTool)->trigger();
    settle();
    EXPECT_FALSE(viewer);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(window);
}

} // namespace
} // namespace vanto::fancoil
