// The project work file (.vwf): one job line, then one line per design of the
// project's family, values joined by ",", each line ended by CR LF, in the
// Windows-1252 code page. Numbers are written in the one number format and
// yes/no values as True or False. A ",", carriage return or line feed inside a
// text value is written as the token " ;44; ", " ;13; " or " ;10; " and read
// back; the job notes keep their line-break tokens as JobData holds them.
//
// Writing replaces the old file only once the new one is complete. Reading
// runs in one transaction: a file that fails leaves the project tables and
// the project state as they were.
#pragma once

#include "shell/project_store.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vanto::shell {

class WorkFile {
public:
    explicit WorkFile(ProjectStore& store);
    ~WorkFile();

    // Writes the open project (job record and the designs of the family's
    // table, in key order) to path.
    void WriteDatatoTextFromDB(const QString& path, int family);

    // Replaces the project tables' contents with the file's content.
    void ReadData(const QString& path);

    // Stores one line; the first line of a file is the job line. Used by
    // ReadData inside its transaction.
    void LoadDatatoDBFromText(const QString& line, bool isJobLine, int lineNumber = 0);

    // The product family of the last job line read (fan coil until one is read).
    int rememberedFamily() const { return rememberedFamily_; }

private:
    struct Statements;
    ProjectStore& store_;
    int rememberedFamily_ = 0;
    std::unique_ptr<Statements> statements_;
};

// The value tokens of the file format.
QString encodeWorkFileValue(const QString& value);
QString decodeWorkFileValue(const QString& value, bool keepLineBreakTokens);

} // namespace vanto::shell
