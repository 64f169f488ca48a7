// The project work file (.vwf): one job line, then one line per design of the
// project's family, values joined by ",", each line ended by CR LF, in the
// Windows-1252 code page. Numbers are written in the one number format and
// yes/no values as True or False. A ",", carriage return or line feed inside a
// text value is written as the token " ;44; ", " ;13; " or " ;10; " and read
// back; the job notes keep their line-break tokens as JobData holds them.
//
// The work file owns every read of its format: Open Project takes the job
// line's family and units from ReadData, never parses the line again.
// Writing replaces the old file only once the new one is complete and on the
// disk; a file that cannot be written (a full disk, a folder that is not
// writable, a file-size limit) is refused naming the file and the cause, and
// the old file stays as it was. Reading runs in one transaction: a file that
// fails, whatever the failure, leaves the project tables and the project
// state as they were. A file that ends inside its last design line (no line
// end, fewer values than a design has) was cut off and is refused; the job
// line's Units and Product must each be the number of one of the window's
// choices.
#pragma once

#include "common/project_kinds.h"
#include "shell/project_store.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace vanto::shell {

// The job line of a file as read: its values (JobData order, notes
// token-encoded) and the family and unit system they name.
struct JobLine {
    JobValues values;
    Family family = Family::FanCoil;
    UnitSystem units = UnitSystem::English;
};

// What a work file held when this copy of the program last read or wrote
// it: its size and the SHA-256 of its bytes. Another copy of the program
// (each folder runs its own) may write the same file meanwhile; the content
// alone tells whether it did: a file rewritten with the same bytes, or only
// touched, has not changed. Its time stamp decides nothing: two writes within
// the file system's clock step keep it, a touch moves it.
struct WorkFileStamp {
    qint64 size = 0;
    QByteArray sha256;

    static WorkFileStamp of(const QByteArray& bytes);
};

// How the file at a path stands against the stamp taken when it was last
// read or written here.
enum class WorkFileOnDisk {
    AsStamped,  // the same bytes
    Changed,    // other bytes, or a file that cannot be read now
    Gone,       // no file there: nothing to lose by writing it
};
WorkFileOnDisk workFileOnDisk(const QString& path, const WorkFileStamp& stamp);

// Whether two paths name one file (a link and its target, "a/../b" and "b").
bool sameWorkFile(const QString& a, const QString& b);

class WorkFile {
public:
    explicit WorkFile(ProjectStore& store);

    // Writes the open project (job record and the designs of the family's
    // table, in key order) to path; returns the stamp of the bytes written.
    WorkFileStamp WriteDatatoTextFromDB(const QString& path, Family family);

    // Replaces the project tables' contents with the file's content and
    // returns its job line. Every failure is raised as the application error
    // with the source "ReadData".
    JobLine ReadData(const QString& path);
    // The stamp of the bytes the last successful ReadData read (taken from
    // those bytes, so a write by another copy just after the read shows as a
    // change); none before the first.
    std::optional<WorkFileStamp> lastReadStamp() const { return lastReadStamp_; }

    // The product family of the last job line read (fan coil until one is read).
    Family rememberedFamily() const { return rememberedFamily_; }

    // Called with the line number before each line is stored; tests use it
    // to make a read fail part-way.
    void setLineObserver(std::function<void(int lineNumber)> observer) { lineObserver_ = std::move(observer); }

private:
    struct Inserters;
    // Refuses a last design line that the file ends inside: no line end and
    // fewer values than a design of the family has.
    void requireWholeLastLine(QStringView line, int lineNumber) const;
    // Stores one line; the first line of a file is the job line.
    void LoadDatatoDBFromText(QStringView line, bool isJobLine, int lineNumber, Inserters& inserters,
                              JobLine& job);

    ProjectStore& store_;
    Family rememberedFamily_ = Family::FanCoil;
    std::optional<WorkFileStamp> lastReadStamp_;
    std::function<void(int)> lineObserver_;
};

// The value tokens of the file format.
QString encodeWorkFileValue(const QString& value);
QString decodeWorkFileValue(const QString& value, bool keepLineBreakTokens);

} // namespace vanto::shell
