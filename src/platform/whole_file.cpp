#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace vanto::platform {

#if defined(Q_OS_UNIX)

namespace {

WriteFault faultOf(int number) { return {number, qt_error_string(number)}; }

// A name beside path that no file has yet: path and six random letters.
QByteArray newNameBeside(const QByteArray& path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i) name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// Writes every byte to fd: 0, or the error number of the write that failed.
int writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;  // a regular file takes at least one byte, or says why not
        written += n;
    }
    return 0;
}

} // namespace

WriteFault writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo named(path);
    const QByteArray target = QFile::encodeName(named.isSymLink() ? named.symLinkTarget() : path);
    QByteArray temporary;
    int fd = -1;
    // A name taken meanwhile is tried again with another.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = newNameBeside(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return faultOf(errno);
    }
    if (fd < 0) return faultOf(EEXIST);

    struct stat before {};
    if (::stat(target.constData(), &before) == 0) ::fchmod(fd, before.st_mode & 07777);
    int fault = writeAll(fd, bytes);
    // A disk that fills as the bytes reach it says so here at the latest.
    if (fault == 0 && ::fsync(fd) != 0 && errno != EINVAL) fault = errno;
    if (::close(fd) != 0 && fault == 0 && errno != EINTR) fault = errno;
    if (fault == 0 && ::rename(temporary.constData(), target.constData()) != 0) fault = errno;
    if (fault != 0) {
        ::unlink(temporary.constData());
        return faultOf(fault);
    }
    return {};
}

#else

// Without the system's error numbers: the file's own words. The bytes are
// flushed before the commit, whose failure to flush would replace the file.
WriteFault writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {-1, file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {-1, reason};
    }
    if (!file.commit()) return {-1, file.errorString()};
    return {};
}

#endif

} // namespace vanto::platform
