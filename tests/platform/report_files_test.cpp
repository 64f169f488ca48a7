// The Rich Text writer: texts escaped so that they read back the same, each
// page's frames after a page break, rules as line shapes, pictures embedded;
// files written whole or not at all.
#include "common/error.h"
#include "platform/report/report_files.h"
#include "support/report_files_reader.h"
#include "support/sample_documents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace vanto::platform {
namespace {

using testing::logo;
using testing::twoPages;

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
