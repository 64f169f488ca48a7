// The job window's rules that need no window: the job date's text and its
// check, the notes' line-break tokens, the window caption, the families and
// unit systems, and the check of an opened job record's family and units.
#pragma once

#include "common/project_kinds.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace vanto::shell {

// The unit list's items: "English", "Metric".
QStringList unitCaptions();

// The date the job window offers: "MM-dd-yy", two blanks, "HH:mm" (24-hour).
QString jobDateText(const QDateTime& when);

// Whether a job date reads as a date. Accepted, with blanks around the whole
// ignored: the offered form "MM-dd-yy  HH:mm"; M/d/yyyy, M/d/yy, M-d-yyyy
// (the usage log's form), M-d-yy and yyyy-M-d; a month by its English name or
// its first three letters in "June 15, 2024", "Jun 15 2024", "15-Jun-2024"
// and "15 June 2024". Each may be followed (after blanks) by a time: H:mm or
// H:mm:ss on the 24-hour clock, or h:mm[:ss] AM/PM. The day must exist in its
// month (two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999). Anything
// else, the empty text included, is refused.
bool isJobDate(const QString& text);
// The day of a job date that isJobDate accepts (its time left out); none for
// any other text.
std::optional<QDate> jobDateOf(const QString& text);

inline constexpr const char* kInvalidJobDate = "Invalid date format. Please enter a valid date for job date";

// The question asked before a project with designs that its work file does
// not hold is thrown away (title "Alert", OK and Cancel).
inline constexpr const char* kUnsavedProjectQuestion = "Please Save Project.Click OK to Proceed and Lose Data";

// Delete Design's question (title "Delete", OK and Cancel), naming the design
// it deletes by its tag and its row of the list (1 the first of rowCount):
// "Do you want to delete this unit (Unit Tag "FC-2", row 2 of 3)? Click OK
// to Proceed ."; a design without a tag: "(no Unit Tag, row 2 of 3)". Tags
// may repeat (Save As New keeps the tag), rows do not.
QString deleteDesignQuestion(const QString& tag, int row, int rowCount);

// Notes as the job record stores them: every line break of the notes box
// (LF, CR LF or a lone CR) becomes CR LF, then every CR the token " ;13; "
// and every LF the token " ;10; ". "a" LF "b" is stored "a ;13;  ;10; b".
QString notesToStored(const QString& boxText);
// The stored notes back in the box: the tokens turned into CR and LF, and
// each line break shown as one line break of the box.
QString storedToNotes(const QString& stored);

// The caption under which the job window shows a JobData column: "Job
// Name", "Job Date", "Rep. Office", "Location", "Quote Number",
// "Contractor", "Engineer", "Units", "Product Family", "Notes".
QString jobFieldCaption(std::size_t jobColumn);

// The job window's caption: "Job Information" when it opens; "Job
// Information:" followed by the work file's path (nothing once the project
// was reset) after the project got or lost a work file.
inline constexpr const char* kJobCaption = "Job Information";
QString jobCaption(const QString& filename);

// The FileData columns whose visibility the family sets: shown for fan
// coils, hidden for terminals (CFM..DXSuct, HRow..REFTYP, ESP, CWBL,
// FAV..Filter). The ID column is always hidden, the others always shown.
bool isFanCoilOnlyColumn(std::size_t fileDataColumn);

// The family and unit system of a job record as an opened file gives them:
// the text as a number (blanks around it allowed), rounded half to even.
// jobChoicesProblem gives an error text naming the column and its value when
// either is not a number or the family is not 0, 1 or 2 or the units are not
// 0 or 1; jobChoicesOf reads texts that passed it (anything else reads as fan
// coil and English).
struct JobChoices {
    Family family = Family::FanCoil;
    UnitSystem units = UnitSystem::English;
};
std::optional<QString> jobChoicesProblem(const QString& productText, const QString& unitsText);
JobChoices jobChoicesOf(const QString& productText, const QString& unitsText);

} // namespace vanto::shell
