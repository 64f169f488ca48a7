// The lock beside the project database that keeps every other copy of the
// program away from it: taking it, taking over the lock of a copy that has
// ended, and the whole message when neither can be done. It knows nothing of
// the database itself.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace vanto::shell {

// Takes the lock file lockPath in folder for as long as the returned lock
// lives. Age never makes it stale, since a copy holds it for its whole run:
// only the lock of a process that is gone is taken over, and a lock file (or
// the file QLockFile makes beside it to replace one) that a copy ended while
// making it left without its lines is removed. A start that cannot write its
// lock leaves no file behind. Fails (the application error under source)
// with a message that names what stands in the way: another copy of the
// program that is running; the lock of a copy that has ended, which cannot
// be replaced because the disk is full, the folder is not writable or a
// limit on the size of files is set (with the system's reason), or because
// of a file named in the message; a folder where no lock can be made.
std::unique_ptr<QLockFile> takeDatabaseLock(const QString& folder, const QString& lockPath,
                                            const QString& databasePath, const char* source);

} // namespace vanto::shell
