// A file written whole or not at all, and what kept it from being written.
// The bytes go to a new file beside it, which is flushed to the disk and only
// then renamed over the file named: a failure at any step leaves that file
// as it was (or absent) and removes the new one. Every step is checked with
// the system's own reason, a write the disk cuts short and a flush or close
// that fails included (QSaveFile reports a full disk at its commit as a
// success, and a write cut short without a reason). The words that tell the
// user what was not saved are the caller's.
#pragma once

#include <QByteArray>
#include <QString>

namespace vanto::platform {

// What kept a file from being written: the system's error number (errno; 0
// when the file was written, -1 where the system gave none) and its text.
struct WriteFault {
    int number = 0;
    QString reason;
    explicit operator bool() const { return number != 0; }
};

// Writes bytes as the whole content of the file at path (a link: of the file
// it links to). A file that was there keeps its permissions; a new one gets
// those the user's file-creation mask allows.
WriteFault writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace vanto::platform
