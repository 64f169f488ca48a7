// The report preview: the toolbar a report asks for, "Save" and "Edit" held
// back until the pages are produced, "Edit" closing, "Save" writing the
// produced pages in the report's format or nothing when cancelled.
#include "platform/report/report_viewer.h"
#include "support/report_files_reader.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>

namespace vanto::platform {
namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

report::Report twoPageReport() {
    report::Report r;
    r.title = "Job Summary ";
    report::Band detail;
    detail.kind = report::BandKind::Detail;
    detail.name = "Detail";
    detail.height = 9000;
    detail.items.push_back(report::field("txtTag", 0, 0, 3000, 270, "Tag"));
    r.bands.push_back(detail);
    for (const char* tag : {"FC-101", "FC-102"}) {
        report::Record row;
        row.add("Tag", std::string(tag));
        r.rows.push_back(row);
    }
    return r;
}

class ReportViewerTest : public ::testing::Test {
protected:
    // A viewer that records, while its report is produced, whether "Save"
    // and "Edit" can be pressed.
    QPointer<ReportViewer> runViewer(ViewerSetup setup) {
        auto* viewer = new ReportViewer(std::move(setup), {});
        report::Report r = twoPageReport();
        r.start = [this, viewer](report::Report&) {
            enabledWhileProducing = {viewer->tool(kSaveTool)->isEnabled(), viewer->tool(kEditTool)->isEnabled()};
        };
        viewer->run(r);
        viewer->show();
        return viewer;
    }
    void TearDown() override { settle(); }

    std::vector<bool> enabledWhileProducing;
    testing::ScriptedMessages messages;
    testing::ScriptedFileDialog dialogs;
    QTemporaryDir dir;
};

TEST_F(ReportViewerTest, DataSheetToolbarAndSaveAndEditOnlyOnceProduced) {
    QPointer<ReportViewer> viewer = runViewer(ViewerSetup::unitDataSheet());
    EXPECT_EQ(enabledWhileProducing, (std::vector<bool>{false, false}));
    ASSERT_EQ(viewer->toolCount(), 17);
    EXPECT_EQ(viewer->tool(kSaveTool)->text(), "Save");
    EXPECT_EQ(viewer->tool(kEditTool)->text(), "Edit");
    EXPECT_TRUE(viewer->tool(kSaveTool)->isEnabled());
    EXPECT_TRUE(viewer->tool(kEditTool)->isEnabled());
    std::vector<int> shown;
    for (int i = 0; i < viewer->toolCount(); ++i)
        if (viewer->tool(i)->isVisible()) shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 6, 14, 15}));
    EXPECT_EQ(viewer->toolbar()->font().pointSize(), 14);
    EXPECT_EQ(viewer->windowTitle(), "Job Summary ");
    EXPECT_EQ(viewer->preview()->pageCount(), 2);
    EXPECT_TRUE(viewer->isWindow());

    viewer->tool(kEditTool)->trigger();
    settle();
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(ReportViewerTest, SaveCancelledWritesAndShowsNothing) {
    QPointer<ReportViewer> viewer = runViewer(ViewerSetup::unitDataSheet());
    dialogs.answer(std::nullopt);
    viewer->tool(kSaveTool)->trigger();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(dialogs.requests()[0].filter, "Rich Text (*.rtf)");
    EXPECT_EQ(dialogs.requests()[0].defaultSuffix, "rtf");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(viewer.isNull());
    viewer->close();
}

// Whichever own tools a report hides, one "Print" shows and can be pressed
// once the pages are produced.
TEST_F(ReportViewerTest, EveryToolbarCanPrint) {
    ViewerSetup withoutOwnPrint;
    withoutOwnPrint.toolVisibility = {{0, false}, {3, true}};
    for (const ViewerSetup& setup : {ViewerSetup::unitDataSheet(), withoutOwnPrint}) {
        QPointer<ReportViewer> viewer = runViewer(setup);
        std::vector<int> prints;
        for (int i = 0; i < viewer->toolCount(); ++i)
            if (viewer->tool(i)->text() == "Print" && viewer->tool(i)->isVisible() && viewer->tool(i)->isEnabled())
                prints.push_back(i);
        EXPECT_EQ(prints.size(), 1u);
        EXPECT_EQ(viewer->tool(kAddedPrintTool)->text(), "Print");
        viewer->close();
    }
}

// A summary's setup: the added tools usable from the start, "Save" writing PDF.
TEST_F(ReportViewerTest, PdfSaveWritesTheProducedPagesUnderTheGivenName) {
    ViewerSetup setup;
    setup.saveAs = ViewerSetup::SaveAs::Pdf;
    setup.addedToolsEnabledAtStart = true;
    setup.toolVisibility = {{0, false}, {3, true}};
    QPointer<ReportViewer> viewer = runViewer(setup);
    EXPECT_EQ(enabledWhileProducing, (std::vector<bool>{true, true}));
    EXPECT_FALSE(viewer->tool(0)->isVisible());
    EXPECT_TRUE(viewer->tool(8)->isVisible());

    const QString path = QDir(dir.path()).filePath("summary.pdf");
    dialogs.answer(path);
    viewer->tool(kSaveTool)->trigger();
    EXPECT_EQ(dialogs.requests().at(0).filter, "Adobe Writer (*.pdf)");
    EXPECT_EQ(dialogs.requests().at(0).defaultSuffix, "pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    const QString text = testing::pdfText(path);
    EXPECT_TRUE(text.contains("FC-101")) << text.toStdString();
    EXPECT_TRUE(text.contains("FC-102")) << text.toStdString();
    EXPECT_TRUE(messages.shown().empty());
    viewer->close();
}

struct TypedName {
    const char* name;
    ViewerSetup::SaveAs saveAs;
    const char* typed;
    const char* written;  // the one file written (the folder may hold the typed name's own)
};

class SavedName : public ReportViewerTest, public ::testing::WithParamInterface<TypedName> {};

// A file is what its name says: a name that does not end in the report's
// extension (in any letter case) gets it, and the file of the name as typed,
// if there is one, is left as it was.
TEST_P(SavedName, EndsInTheFormatsExtension) {
    const TypedName& c = GetParam();
    const QString typed = QDir(dir.path()).filePath(QLatin1String(c.typed));
    const QString written = QDir(dir.path()).filePath(QLatin1String(c.written));
    if (typed != written) {
        QFile other(typed);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
    }
    ViewerSetup setup = ViewerSetup::unitDataSheet();
    setup.saveAs = c.saveAs;
    QPointer<ReportViewer> viewer = runViewer(setup);
    dialogs.answer(typed);
    viewer->tool(kSaveTool)->trigger();
    EXPECT_TRUE(messages.shown().empty());
    viewer->close();

    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
    const QByteArray bytes = file.readAll();
    if (c.saveAs == ViewerSetup::SaveAs::RichText) {
        EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << bytes.left(16).toStdString();
        EXPECT_TRUE(testing::richTextPlainText(bytes).contains("FC-101"));
    } else {
        EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(16).toStdString();
    }
    if (typed != written) {
        QFile other(typed);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_EQ(other.readAll(), "other");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), typed == written ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavedName,
    ::testing::Values(TypedName{"RichTextWithout", ViewerSetup::SaveAs::RichText, "tds1", "tds1.rtf"},
                      TypedName{"RichTextAsPdf", ViewerSetup::SaveAs::RichText, "sheet.pdf", "sheet.pdf.rtf"},
                      TypedName{"RichTextOwn", ViewerSetup::SaveAs::RichText, "Sheet.RTF", "Sheet.RTF"},
                      TypedName{"RichTextOther", ViewerSetup::SaveAs::RichText, "tds1.txt", "tds1.txt.rtf"},
                      TypedName{"RichTextEndsInRtf", ViewerSetup::SaveAs::RichText, "notes.rtf.bak",
                                "notes.rtf.bak.rtf"},
                      TypedName{"TrailingDot", ViewerSetup::SaveAs::RichText, "tds1.", "tds1.rtf"},
                      TypedName{"PdfWithout", ViewerSetup::SaveAs::Pdf, "summary", "summary.pdf"},
                      TypedName{"PdfAsRichText", ViewerSetup::SaveAs::Pdf, "summary.rtf", "summary.rtf.pdf"},
                      TypedName{"PdfOwn", ViewerSetup::SaveAs::Pdf, "Summary.PDF", "Summary.PDF"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file a typed name becomes may exist already: the question names that
// file; "No" asks for another name, "Yes" replaces it.
TEST_F(ReportViewerTest, ReplacingTheFileTheNameBecomesIsAskedFirst) {
    messages.setMode(testing::ScriptedMessages::Mode::Strict);
    const QString typed = QDir(dir.path()).filePath("tds1");
    QFile existing(typed + ".rtf");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
    existing.close();
    QPointer<ReportViewer> viewer = runViewer(ViewerSetup::unitDataSheet());

    const QString question = QStringLiteral("tds1.rtf already exists.\nDo you want to replace it?");
    messages.expect("Save As", question, Answer::No);
    dialogs.answer(typed);
    dialogs.answer(std::nullopt);
    viewer->tool(kSaveTool)->trigger();
    EXPECT_EQ(dialogs.requests().size(), 2u);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "old");
    existing.close();

    messages.expect("Save As", question, Answer::Yes);
    dialogs.answer(typed);
    viewer->tool(kSaveTool)->trigger();
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(testing::richTextPlainText(existing.readAll()).contains("FC-101"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tds1.rtf")});
    viewer->close();
}

TEST_F(ReportViewerTest, AFailedSaveSaysWhichFile) {
    QPointer<ReportViewer> viewer = runViewer(ViewerSetup::unitDataSheet());
    const QString path = QDir(dir.path()).filePath("missing/sheet.rtf");
    dialogs.answer(path);
    viewer->tool(kSaveTool)->trigger();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error in Saving Report");
    EXPECT_EQ(messages.shown()[0].icon, Icon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.contains(path)) << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    viewer->close();
}

} // namespace
} // namespace vanto::platform
