// The Rich Text writer: texts escaped so that they read back the same, each
// page's frames after a page break, rules as line shapes, pictures embedded;
// files written whole or not at all.
#include "common/error.h"
#include "platform/report/report_files.h"
#include "support/report_files_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace vanto::platform {
namespace {

report::Document twoPages() {
    report::Document doc;
    doc.title = "Fan Coil Data Sheet";
    doc.width = 12240;
    doc.height = 15840;
    doc.pages.resize(2);
    report::Twips top = 2000;
    auto text = [&top](const char* t) {
        report::PlacedText p;
        p.left = 1440;
        p.top = top;
        top += 400;
        p.width = 4000;
        p.height = 270;
        p.text = t;
        return p;
    };
    doc.pages[0].texts = {text("Entering Dry Bulb Temp:"), text("(\xC2\xB0" "F)"), text("a{b}c\\d"),
                          text("Levels 2 to 9\r\nChilled water"), text("One\nline")};
    doc.pages[0].texts[3].wrap = true;
    doc.pages[0].texts[3].height = 540;
    doc.pages[0].lines = {{1440, 3000, 10530, 3000, 15}};
    doc.pages[0].pictures = {{1530, 1530, 3780, 1260, "logo"}, {0, 0, 100, 100, "unknown"}};
    doc.pages[1].texts = {text("Page 2")};
    return doc;
}

PictureSet logo() {
    QImage image(52, 17, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return {{"logo", image}};
}

TEST(RichText, TextsReadBackAsWrittenPageByPage) {
    const QByteArray rtf = richTextOf(twoPages(), logo());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.contains("\\u176?"));  // the degree sign as a Unicode escape
    EXPECT_EQ(std::count_if(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) != 0; }), 0) << "7-bit text only";
    const QString text = testing::richTextPlainText(rtf);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"Entering Dry Bulb Temp:", QString::fromUtf8("(\xC2\xB0" "F)"), "a{b}c\\d",
                                  "Levels 2 to 9", "Chilled water", "One line", "Page 2"}));
    EXPECT_EQ(rtf.count("\\pagebb"), 1);   // one break, before the second page
    EXPECT_EQ(rtf.count("{\\shp{"), 1);    // the rule
    EXPECT_EQ(rtf.count("\\pngblip"), 1);  // the logo; an unknown picture is left out
    EXPECT_TRUE(rtf.contains("\\posx1440\\posy2000\\absw4000"));
    EXPECT_TRUE(rtf.contains("\\posx1440\\posy2400\\absw4000"));
}

// Frames stay on their own page when a word processor lays the file out.
TEST(RichText, LibreOfficeKeepsEachPagesFramesOnThatPage) {
    if (testing::libreOfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QString rtf = QDir(dir.path()).filePath("pages.rtf");
    writeRichText(twoPages(), rtf, logo());
    const QString pdf = testing::convertWithLibreOffice(rtf, dir.path());
    ASSERT_FALSE(pdf.isEmpty());
    auto pageText = [&pdf](int n) {
        const QString number = QString::number(n);
        return testing::programOutput("pdftotext", {"-f", number, "-l", number, pdf, "-"}).value_or(QString()).simplified();
    };
    EXPECT_EQ(pageText(1), "Entering Dry Bulb Temp: (\u00B0F) a{b}c\\d Levels 2 to 9 Chilled water One line");
    EXPECT_EQ(pageText(2), "Page 2");
}

TEST(RichText, AFileThatCannotBeWrittenRaisesAndLeavesTheOldOne) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("sheet.rtf");
    writeRichText(twoPages(), path, {});
    EXPECT_TRUE(testing::richTextPlainText([&] {
                    QFile f(path);
                    f.open(QIODevice::ReadOnly);
                    return f.readAll();
                }()).contains("Page 2"));
    try {
        writeRichText(twoPages(), QDir(dir.path()).filePath("no/such/folder.rtf"), {});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "Report Export");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sheet.rtf"});
}

} // namespace
} // namespace vanto::platform
