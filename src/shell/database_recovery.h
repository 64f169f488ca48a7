// What a write cut short leaves beside the project database, and taking it
// back before the database is judged. A program ended in the middle of a
// write (killed, a power cut) leaves SQLite's rollback journal
// ("VantoData.db-journal") beside the file; the next read-write open rolls the
// unfinished write back from it, a read-only open cannot. A journal that
// does not belong to the file (one left beside a fresh copy put in place of
// the file it was written for) never reaches the real file: its header and
// records are first held against the file (rollback_journal.h), then the
// rollback is tried on a private copy of the pair. Does not judge tables or
// columns: the store's check does that afterwards.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace vanto::shell {

// The journal SQLite keeps beside a database while a write is under way.
QString journalPath(const QString& databasePath);

// The first fault SQLite's integrity check reports for an open database, or
// an empty text when it finds none. A file damaged where the check itself
// must read fails the check's statement; that failure is the fault then.
QString integrityFault(const QSqlDatabase& db);

// Takes back a write that a program cut short left in the journal beside the
// database, as a normal open does, once a trial on a copy shows that the
// result is a whole database. Returns an empty text when there was nothing to
// take back or it was taken back; otherwise the whole refusal, naming the file
// and the journal and saying what to do, and neither file is changed: the
// journal does not belong to the file, the file is damaged with or without
// it, or the file cannot be written. The caller holds the database's lock.
QString takeBackInterruptedWrite(const QString& databasePath);

} // namespace vanto::shell
