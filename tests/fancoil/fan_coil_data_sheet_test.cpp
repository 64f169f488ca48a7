// "Selected Design Data": the sheet in its preview, replaced by the next
// request and left open when the window goes; the error box instead of a
// sheet; the sheet saved as Rich Text, written as PDF with its font embedded,
// and pictured for a reviewer (tests/office opens it with LibreOffice).
#include "sheet_fixture.h"

#include "common/error.h"
#include "fancoil/fan_coil_data_sheet.h"
#include "shell/data_sheet.h"
#include "platform/report/report_files.h"
#include "report/unit_data_sheet.h"
#include "shell/job_rules.h"
#include "support/report_files_reader.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vanto::fancoil {
namespace {

using platform::ReportViewer;

// Handles pending events, then delivers the deferred deletes that processEvents leaves queued, so
// a viewer closed with deleteLater is really destroyed and its QPointer reads null before the next
// check.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An unreadable or missing file yields an empty array, so a failed save shows up as failed text
// checks rather than an exception.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FanCoilDataSheet : public ::testing::Test {
protected:
    // Opens a sheet through the same entry point the window uses, with a builder that makes the
    // record from the sample job and the given design; the design is captured by reference.
    QPointer<ReportViewer> show(const DesignValues& design) {
        return showFanCoilDataSheet(nullptr, window.get(), slot, true, [&] {
            return DataSheetInput{report::dataSheetRecord(testing::sampleJob(), design), testing::captions(false)};
        });
    }
    // Closes whatever sheet the slot still holds and destroys it here, before the window, slot and
    // temporary folder members are torn down.
    void TearDown() override {
        slot.close();
        settle();
    }
    QString file(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }

    // Stands in for the fan-coil window.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Holds the sheet on show; the tests compare its current() against the viewer they expect.
    platform::DataSheetSlot slot;
    vanto::testing::ScriptedMessages messages;
    vanto::testing::ScriptedFileDialog dialogs;
    QTemporaryDir dir;
};

TEST_F(FanCoilDataSheet, ShowsTheSheetAndASecondRequestReplacesIt) {
    QPointer<ReportViewer> first = show(testing::sampleDesign());
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(slot.current(), first.data());
    EXPECT_EQ(first->preview()->pageCount(), 1);
    EXPECT_TRUE(first->tool(platform::kSaveTool)->isEnabled());
    EXPECT_TRUE(first->tool(platform::kEditTool)->isEnabled());

    DesignValues second = testing::sampleDesign();
    second[fd::Tag] = "FC-102";
    QPointer<ReportViewer> replacement = show(second);
    // The first viewer is only scheduled for deletion when replaced; without settling, first would
    // not yet be null.
    settle();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(replacement.isNull());
    EXPECT_EQ(slot.current(), replacement.data());
    EXPECT_EQ(testing::printed(replacement->document().pages.at(0), "Tag"), "FC-102");

    // The sheet outlives the window that asked for it.
    window.reset();
    // Destroying the requesting window and draining deferred deletes must leave the sheet alive,
    // so the viewer is not owned by that window.
    settle();
    EXPECT_FALSE(replacement.isNull());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FanCoilDataSheet, AnInvalidJobDateShowsTheErrorAndNoSheet) {
    QPointer<ReportViewer> shown = show(testing::sampleDesign());
    // The builder throws before any input exists, so no viewer is made; the error is reported
    // through the message box.
    QPointer<ReportViewer> failed = showFanCoilDataSheet(nullptr, window.get(), slot, true, []() -> DataSheetInput {
        throw Error(kRoutineError, "Save job", shell::kInvalidJobDate);
    });
    settle();
    EXPECT_TRUE(failed.isNull());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error in Generating Report");
    EXPECT_EQ(messages.shown()[0].text, "Invalid date format. Please enter a valid date for job date");
    EXPECT_EQ(messages.shown()[0].icon, platform::Icon::Critical);
    // The failure came before the sheet shown before was closed.
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(slot.current(), shown.data());
}

TEST_F(FanCoilDataSheet, EditClosesTheSheet) {
    QPointer<ReportViewer> sheet = show(testing::sampleDesign());
    // Triggering Edit alone must close the sheet and empty the slot; settle lets the deferred
    // delete run.
    sheet->tool(platform::kEditTool)->trigger();
    settle();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(slot.current(), nullptr);
}

TEST_F(FanCoilDataSheet, SaveWritesRichTextWithTheJobTheModelAndTheCapacity) {
    QPointer<ReportViewer> sheet = show(testing::sampleDesign());
    // Scripts the next file dialog to answer with this path, so Save writes into the temporary
    // folder without a prompt.
    dialogs.answer(file("FC-101.rtf"));
    sheet->tool(platform::kSaveTool)->trigger();
    EXPECT_TRUE(messages.shown().empty());
    const QString text = vanto::testing::richTextPlainText(readAll(file("FC-101.rtf")));
    for (const char* expected : {"Summary Output", "Job Name:", "Riverside Tower", "Model:", "QNT08-2-1-A",
                                 "Total Cooling:", "24,000.00", "Cooling Performance:", "Heating Performance:"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(text.contains(QString::fromLatin1(report::kDataSheetDisclaimer)));
}

TEST_F(FanCoilDataSheet, PdfEmbedsItsFontAndHoldsTheSheetsTexts) {
    QPointer<ReportViewer> sheet = show(testing::sampleDesign());
    const QString pdf = file("sheet.pdf");
    platform::writePdf(sheet->document(), pdf, shell::dataSheetPictures());

    const QString fonts = vanto::testing::programOutput("pdffonts", {pdf}).value_or(QString());
    const QStringList lines = fonts.split('\n', Qt::SkipEmptyParts).mid(2);  // below the two heading lines
    ASSERT_FALSE(lines.isEmpty()) << fonts.toStdString();
    for (const QString& line : lines) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        // Counting from the end skips font names and types that contain spaces: a line ending "yes
        // no yes 12 0" has its emb column five from the end, before sub, uni and the two-part
        // object ID.
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line.toStdString();
    }

    const QString text = vanto::testing::pdfText(pdf);
    for (const char* expected : {"Summary Output", "Riverside Tower", "QNT08-2-1-A", "24,000.00",
                                 "Entering Liquid Temp:", "(Ft of Water)", "Water"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();
    // Text extracted from a PDF breaks lines where the layout wraps, so the disclaimer is compared
    // with its whitespace collapsed.
    EXPECT_TRUE(text.contains(QString::fromLatin1(report::kDataSheetDisclaimer).simplified()));
}

TEST_F(FanCoilDataSheet, FirstPagePictureForAReviewer) {
    DesignValues design = testing::sampleDesign();
    design[fd::CFluid] = "EG";
    design[fd::CFluidP] = "30";
    QPointer<ReportViewer> sheet = show(design);
    // At 150 dpi a letter page of 8.5 by 11 inches renders as 1275 by 1650 pixels.
    const QImage page = platform::renderPage(sheet->document(), 0, 150, shell::dataSheetPictures());
    EXPECT_EQ(page.size(), QSize(1275, 1650));
    // The header picture is there, the paper below the footer is blank.
    EXPECT_NE(page.pixelColor(int((1440 + 600) * 150 / 1440), int((1440 + 600) * 150 / 1440)), QColor(Qt::white));
    // Row 1640 is ten pixels above the bottom edge, below any footer.
    EXPECT_EQ(page.pixelColor(600, 1640), QColor(Qt::white));
    // mkpath creates the screenshot folder if it is missing, so the save below does not fail on a
    // fresh checkout.
    QDir().mkpath(QStringLiteral(VANTO_SCREENSHOT_DIR));
    EXPECT_TRUE(page.save(QDir(QStringLiteral(VANTO_SCREENSHOT_DIR)).filePath("fan_coil_data_sheet.png")));
}

} // namespace
} // namespace vanto::fancoil
