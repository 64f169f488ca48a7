#include "shell/app_title.h"
#include "shell/job_rules.h"
#include "shell/usage_log.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>

namespace vanto::shell {
namespace {

struct DateCase {
    const char* text;
    bool accepted;
};
std::ostream& operator<<(std::ostream& os, const DateCase& c) {
    return os << '"' << c.text << "\" " << (c.accepted ? "accepted" : "refused");
}

class JobDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(JobDate, ReadsAsADateOrIsRefused) { EXPECT_EQ(isJobDate(QString::fromUtf8(GetParam().text)), GetParam().accepted); }

INSTANTIATE_TEST_SUITE_P(
    Forms, JobDate,
    ::testing::Values(
        // The form the window offers, and the other accepted forms with and without a time.
        DateCase{"03-05-24  14:07", true}, DateCase{"12-31-99  23:59", true}, DateCase{"3/5/2024", true},
        DateCase{"03/05/2024 9:30", true}, DateCase{"3-5-24", true}, DateCase{"3/5/24 14:07:09", true},
        DateCase{"2024-03-05", true}, DateCase{"2024-03-05 08:00", true}, DateCase{" 03-05-24  14:07 ", true},
        DateCase{"02-29-00", true}, DateCase{"2/29/2024", true},
        // Forms users type: the usage log's, single digits, 12-hour times and month names.
        DateCase{"06-15-2024", true}, DateCase{"06-15-2024 09:30:00", true}, DateCase{"2024-6-15", true},
        DateCase{"6/15/2024 9:30 AM", true}, DateCase{"6/15/2024 12:05pm", true}, DateCase{"6/15/24 11:59:59 PM", true},
        DateCase{"June 15, 2024", true}, DateCase{"june 15 2024 14:30", true}, DateCase{"15-Jun-2024", true},
        DateCase{"15-JUN-24", true}, DateCase{"Jun 15 2024", true}, DateCase{"15 June 2024", true},
        DateCase{"March 5, 2024", true}, DateCase{"Feb 29, 2024 7:15 am", true},
        // Refused: words, empty, impossible days and times, other orders and separators.
        DateCase{"", false}, DateCase{"   ", false}, DateCase{"tomorrow", false}, DateCase{"13-45-24", false},
        DateCase{"13-05-24", false}, DateCase{"02-30-24", false}, DateCase{"02-29-23", false},
        DateCase{"02-29-30", false}, DateCase{"2/29/2023", false}, DateCase{"06/15/24 25:00", false},
        DateCase{"03-05-24  24:00", false}, DateCase{"03-05-24  14:7", false}, DateCase{"03-05-24 2pm", false},
        DateCase{"6/15/2024 13:30 PM", false}, DateCase{"6/15/2024 0:30 AM", false}, DateCase{"Jun 31 2024", false},
        DateCase{"Feb 29, 2023", false}, DateCase{"Juno 15 2024", false}, DateCase{"June 15th, 2024", false},
        DateCase{"2024/03/05", false}, DateCase{"05.03.2024", false}, DateCase{"03-05-24  14:07 x", false},
        DateCase{"03-05-24\t14:07", false}, DateCase{"2024-6-15x", false}));

TEST(JobDate, TheOfferedDateReadsBack) {
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 4, 59));
    EXPECT_EQ(jobDateText(when), "03-05-24  09:04");
    EXPECT_TRUE(isJobDate(jobDateText(when)));
    EXPECT_EQ(jobDateText(QDateTime(QDate(2031, 12, 24), QTime(23, 0))), "12-24-31  23:00");
}

TEST(Notes, LineBreaksTravelAsTokensAndComeBack) {
    // A CR LF pair is the two tokens run together; a line break typed in the
    // box (LF) is stored as CR LF too.
    EXPECT_EQ(notesToStored("a\r\nb"), "a ;13;  ;10; b");
    EXPECT_EQ(notesToStored("a\nb"), "a ;13;  ;10; b");
    EXPECT_EQ(notesToStored("a\rb\n\nc"), "a ;13;  ;10; b ;13;  ;10;  ;13;  ;10; c");
    EXPECT_EQ(notesToStored("no breaks, 12 ft"), "no breaks, 12 ft");
    EXPECT_EQ(storedToNotes("a ;13;  ;10; b"), "a\nb");
    EXPECT_EQ(storedToNotes("a ;10; b ;13; c"), "a\nb\nc");
    for (const char* box : {"", "one", "one\ntwo", "one\n\n three \n"})
        EXPECT_EQ(storedToNotes(notesToStored(box)), box);
}

TEST(Caption, JobWindowCaptionAndAppTitle) {
    EXPECT_EQ(jobCaption(""), "Job Information:");
    EXPECT_EQ(jobCaption("/p/FC Projects/p.vwf"), "Job Information:/p/FC Projects/p.vwf");
    EXPECT_EQ(appTitleFor("Vanto Selection", 3, 5), "Vanto Selection 3.5");
    EXPECT_EQ(appTitleFor("Vanto Selection", 10, 12), "Vanto Selection 10.12");
    EXPECT_EQ(AppTitle(), "Vanto Selection 1.0");  // the project version
}

TEST(TerminalColumns, TheFamilySwitchesExactlyTheFanCoilColumns) {
    QStringList kept;
    const auto columns = columnsOf(ProjectTable::FileData);
    for (std::size_t c = 1; c < columns.size(); ++c)
        if (!isFanCoilOnlyColumn(c)) kept << QString::fromLatin1(columns[c].name.data(), columns[c].name.size());
    EXPECT_EQ(kept, QStringList({"Tag", "Model", "HDBE", "HWE", "HDBL", "HGPM", "HDT", "HPD", "EKW", "EVolt", "Alt",
                                 "HSL", "HDPAJ", "C_G_D", "H_G_D"}));
}

TEST(JobChoices, FamilyAndUnitsOfAnOpenedJobRecord) {
    EXPECT_EQ(jobChoicesOf("2", "1").family, Family::AirHandler);
    EXPECT_EQ(jobChoicesOf("2", "1").units, UnitSystem::Metric);
    EXPECT_EQ(jobChoicesOf(" 1.4", "0").family, Family::Terminal);
    EXPECT_EQ(jobChoicesOf("2.5", "0.5").family, Family::AirHandler);  // halves to even
    EXPECT_EQ(jobChoicesOf("2.5", "0.5").units, UnitSystem::English);
    EXPECT_FALSE(jobChoicesProblem("0", "0"));
    EXPECT_FALSE(jobChoicesProblem("2", "1"));
    EXPECT_TRUE(jobChoicesProblem("3", "0"));
    EXPECT_TRUE(jobChoicesProblem("-1", "0"));
    EXPECT_TRUE(jobChoicesProblem("1e30", "0"));
    // Only a number as a whole: no text the lenient rule would read as 0.
    for (const char* text : {"", " ", "English", "0 English", "1x", "Metric"}) {
        EXPECT_TRUE(jobChoicesProblem("0", text)) << text;
        EXPECT_TRUE(jobChoicesProblem(text, "0")) << text;
    }
    EXPECT_FALSE(jobChoicesProblem(" 2 ", " 1"));
    // The message names the column and its value, also for a number too
    // large for a double.
    EXPECT_EQ(jobChoicesProblem("1e400", "0"),
              "the value \"1e400\" of column Product is not a product family (0 Fan Coil, 1 Terminal, 2 Air Handler).");
    EXPECT_EQ(jobChoicesProblem("0", "2"), "the value \"2\" of column Units is not a unit system (0 English, 1 Metric).");
}

// Delete Design's question names the design by its tag, as typed (a "%2" in
// it stays as it is), and by its row.
TEST(DeleteDesignQuestion, NamesTheTagAndTheRow) {
    EXPECT_EQ(deleteDesignQuestion(QStringLiteral("FC-2"), 2, 3),
              "Do you want to delete this unit (Unit Tag \"FC-2\", row 2 of 3)? Click OK to Proceed .");
    EXPECT_EQ(deleteDesignQuestion(QString(), 1, 1),
              "Do you want to delete this unit (no Unit Tag, row 1 of 1)? Click OK to Proceed .");
    EXPECT_EQ(deleteDesignQuestion(QStringLiteral("A %2, %1"), 250, 500),
              "Do you want to delete this unit (Unit Tag \"A %2, %1\", row 250 of 500)? Click OK to Proceed .");
}

TEST(UsageLog, OneLineOfDateAndTimePerStart) {
    const QByteArray line = usageLine(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    EXPECT_EQ(line, "03-05-2024 07:08:09\r\n");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}\\r\\n$"))
                    .match(QString::fromLatin1(line))
                    .hasMatch());
    EXPECT_EQ(usageLine(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0))), "12-31-2024 23:59:00\r\n");
}

} // namespace
} // namespace vanto::shell
