// Whether a rollback journal can have been written for the database file
// beside it, told from the two files' headers and the journal's page records
// alone: it reads both files and changes neither. It does not roll anything
// back and does not judge the file's tables; the trial on a copy
// (database_recovery.h) does that for a journal that passes here.
#pragma once

#include <QString>

namespace vanto::shell {

// Why the journal at journalPath cannot hold an unfinished write of the
// database file at databasePath, as the reason's own words ("it was written
// for a file of 4025 pages, and this file has 30"); empty when it can, and
// when one of the files is not what SQLite would take back (no journal
// header, no database header), which the trial judges instead.
QString journalMismatch(const QString& databasePath, const QString& journalPath);

} // namespace vanto::shell
