#include "shell/database_lock.h"

#include "common/error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vanto::shell {
namespace {

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

// Who holds a lock file, as QLockFile writes it: the process number, the
// program's file name, the host's name, the host's and the boot's ids, a line
// each.
struct LockOwner {
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray hostId;
    QByteArray bootId;
};

LockOwner lockOwner(const QString& lockPath) {
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = file.read(4096).split('\n');
    LockOwner owner;
    bool number = false;
    owner.pid = lines.value(0).toLongLong(&number);
    if (!number || owner.pid <= 0) return {};
    owner.program = QString::fromUtf8(lines.value(1));
    owner.host = QString::fromUtf8(lines.value(2));
    owner.hostId = lines.value(3);
    owner.bootId = lines.value(4);
    return owner;
}

// Whether the process that wrote the lock is gone, judged as QLockFile
// judges a lock stale: on this host, since a boot other than this one, or
// no process of that number running that program. A lock of another host
// is never judged gone.
bool ownerGone(const LockOwner& owner) {
    if (owner.pid <= 0) return false;
    bool sameHost = owner.host.isEmpty() || owner.host == QSysInfo::machineHostName();
    if (!owner.hostId.isEmpty() && !QSysInfo::machineUniqueId().isEmpty())
        sameHost = owner.hostId == QSysInfo::machineUniqueId();
    if (!sameHost) return false;
    if (!owner.bootId.isEmpty() && owner.bootId != QSysInfo::bootUniqueId()) return true;
#if defined(Q_OS_UNIX)
    if (::kill(pid_t(owner.pid), 0) == -1 && errno == ESRCH) return true;
#if defined(Q_OS_LINUX)
    // The number taken by another program since.
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(owner.pid)).symLinkTarget();
    if (running.endsWith(QLatin1String(" (deleted)"))) running.chop(10);
    if (!owner.program.isEmpty() && QFileInfo(running).fileName() != QFileInfo(owner.program).fileName()) return true;
#endif
    return false;
#else
    return false;
#endif
}

// The file QLockFile makes beside a lock while it replaces the lock of a
// process that is gone.
QString removalLockOf(const QString& lockPath) { return lockPath + QStringLiteral(".rmlock"); }

// How long a lock file may stay without its owner's lines before it counts
// as abandoned: QLockFile writes them at once after making the file.
constexpr int kUnwrittenLockSeconds = 2;

// Removes a lock file that no copy of the program holds or is writing: one
// without a process number in it (a copy ended between making it and
// writing it, by a signal or a power cut), that no process holds a file
// lock on, made more than a moment ago. QLockFile never takes such a file
// for stale, so it would stand in the way of every start. Removed as
// QLockFile removes a stale lock, under a file lock of its own and only
// while the name still names that file.
void removeIfAbandoned(const QString& path) {
#if defined(Q_OS_UNIX)
    if (lockOwner(path).pid > 0) return;  // QLockFile judges a lock it can read
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {}, named {};
    const bool old = ::fstat(fd, &opened) == 0 && std::abs(std::time(nullptr) - opened.st_mtime) > kUnwrittenLockSeconds;
    if (old && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::stat(name.constData(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino && lockOwner(path).pid <= 0)
        ::unlink(name.constData());
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

// Why no lock can be written in folder: the system's error number of making
// and writing a file of a lock's size there, 0 when that works. The trial
// file is removed again.
int writeFault(const QString& folder) {
#if defined(Q_OS_UNIX)
    QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("VantoData.db.lock.XXXXXX")));
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return errno;
    // A lock holds a few lines; a page of them is written as one.
    const QByteArray content(512, '\n');
    int fault = 0;
    for (qsizetype written = 0; written < content.size() && fault == 0;) {
        const ssize_t n = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (n < 0 && errno != EINTR) fault = errno;
        if (n > 0) written += n;
    }
    if (::close(fd) != 0 && fault == 0) fault = errno;
    ::unlink(path.constData());
    return fault;
#else
    Q_UNUSED(folder);
    return 0;
#endif
}

// A lock that cannot be written, lead, with what keeps it from being written
// (the system's error number of writing in its folder) and what to do; when
// nothing does, the file that stands in the way is inTheWay.
QString withCause(const QString& lead, int fault, const QString& inTheWay) {
    const QString reason = qt_error_string(fault);
    switch (fault) {
#if defined(Q_OS_UNIX)
    case ENOSPC:
    case EDQUOT:
        return lead + QStringLiteral(": the disk is full (%1). Free some space on the disk, then try again.").arg(reason);
    case EFBIG:
        return lead + QStringLiteral(": a limit on the size of the files the program may write is set (%1). Start "
                                     "the program without that limit (in a shell: ulimit -f unlimited), then try "
                                     "again.")
                          .arg(reason);
    case EACCES:
    case EPERM:
    case EROFS:
        return lead + QStringLiteral(": the folder is not writable (%1). Give the folder write access, or copy the "
                                     "program to a folder where you may write.")
                          .arg(reason);
#endif
    case 0:
        return lead + QStringLiteral(": the file '%1' stands in the way. Close every copy of the program, delete that "
                                     "file if it is still there, then try again.")
                          .arg(shownPath(inTheWay));
    default:
        return lead + QStringLiteral(": no file can be written in the folder (%1). Make sure the folder can be "
                                     "written, then try again.")
                          .arg(reason);
    }
}

} // namespace

std::unique_ptr<QLockFile> takeDatabaseLock(const QString& folder, const QString& lockPath,
                                            const QString& databasePath, const char* source) {
    // What a copy ended while making its lock left behind.
    removeIfAbandoned(lockPath);
    removeIfAbandoned(removalLockOf(lockPath));
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    QString text;
    // QLockFile takes over the lock of a process that is gone; when it could
    // not, that lock stands in the way only as a file that cannot be
    // replaced, and the copy that wrote it is not to blame.
    const LockOwner owner = lockOwner(lockPath);
    if (owner.pid > 0 && ownerGone(owner)) {
        const int fault = writeFault(folder);
        // What stood in the way may have gone meanwhile.
        if (fault == 0 && lock->tryLock(0)) return lock;
        // Nothing keeps a file from being written: what stands in the way
        // is the file QLockFile makes to replace a lock, when a copy left it.
        const QString removal = removalLockOf(lockPath);
        text = withCause(QStringLiteral("The copy of the program that last worked with the project database in the "
                                        "folder '%1' (process %2) has ended, but the lock file '%3' it left there "
                                        "cannot be replaced")
                             .arg(shownPath(folder))
                             .arg(owner.pid)
                             .arg(shownPath(lockPath)),
                         fault, QFileInfo::exists(removal) ? removal : lockPath);
    } else if (owner.pid > 0) {
        text = QStringLiteral("Another copy of the program (process %1) is already working with the project database "
                              "in the folder '%2'. Only one copy at a time may use it: switch to that copy, or close "
                              "it and try again.")
                   .arg(owner.pid)
                   .arg(shownPath(folder));
    } else if (lock->error() == QLockFile::LockFailedError) {
        // A lock without its owner's lines that was made a moment ago, or
        // that a process holds: a copy is taking it.
        text = QStringLiteral("Another copy of the program is taking the lock of the project database in the folder "
                              "'%1': its lock file '%2' is not written yet. Try again in a moment; should this stay, "
                              "close every copy of the program, delete that file, then try again.")
                   .arg(shownPath(folder), shownPath(lockPath));
    } else if (lock->error() == QLockFile::PermissionError) {
        text = QStringLiteral("The program folder '%1' is read-only, so the project database '%2' cannot be used: "
                              "the program keeps the open project there. Give the folder write access, or copy the "
                              "program to a folder where you may write.")
                   .arg(shownPath(folder), shownPath(databasePath));
    } else {
        // Made, but not written: QLockFile keeps no reason.
        text = withCause(QStringLiteral("The lock file '%1' beside the project database cannot be made")
                             .arg(shownPath(lockPath)),
                         writeFault(folder), lockPath);
    }
    throw Error(kAppError, source, text.toStdString());
}

} // namespace vanto::shell
