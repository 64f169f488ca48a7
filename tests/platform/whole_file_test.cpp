// A file written whole or not at all. Where the system refuses it (a full
// disk, a disk that fills while the bytes go in, a file-size limit, a folder
// the user may not write in, a read-only disk) the fault is the system's own
// error number, the file that was there keeps its bytes and nothing else is
// left beside it. Each place is made in a child process, which takes a disk
// of its own (a memory disk in a mount namespace of its own) or a user
// without root's rights; where that cannot be done here the case is skipped.
#include "platform/whole_file.h"

#include "common/error.h"
#include "platform/report/report_files.h"
#include "support/child_process.h"
#include "support/sample_documents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vanto::platform {
namespace {

constexpr const char* kSkip = "skip: ";
const QByteArray kOldBytes = "Tower,03-05-24  14:07\r\n1,FC-1\r\n";

using testing::saidByChild;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// The write of size bytes over the folder's "p.vwf", which holds kOldBytes,
// and what it left: the fault's number, the names in the folder, and
// whether "p.vwf" kept its bytes.
std::string writeOver(const QString& folder, qsizetype size) {
    const QString path = QDir(folder).filePath(QStringLiteral("p.vwf"));
    const WriteFault fault = writeWholeFile(path, QByteArray(size, 'x'));
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return std::to_string(fault.number) + " " + names.join(',').toStdString() + " " +
           (bytesOf(path) == kOldBytes ? "kept" : "changed");
}

// A memory disk of its own over the folder, holding kOldBytes in "p.vwf".
std::string ownDisk(const QString& folder, const char* size) {
    const QByteArray path = QFile::encodeName(folder);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", path.constData(), "tmpfs", 0, size) != 0)
        return std::string(kSkip) + "no disk of its own can be mounted here (" + std::strerror(errno) + ")";
    if (!writeFile(QDir(folder).filePath(QStringLiteral("p.vwf")), kOldBytes)) return "(no old file)";
    return {};
}

// The disk's free space, but for `room` bytes, taken by "filler".
bool fill(const QString& folder, qsizetype room) {
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {}
    if (room > 0) filler.resize(filler.size() - room);
    return true;
}

using Place = std::function<std::string(const QString& folder)>;

struct RefusedCase {
    const char* name;
    Place place;
    std::string left;  // what writeOver says
    friend std::ostream& operator<<(std::ostream& os, const RefusedCase& c) { return os << c.name; }
};

class RefusedWrite : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWrite, NamesTheSystemsReasonAndLeavesTheOldFileAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("p.vwf")), kOldBytes));
    const std::string said = GetParam().place(dir.path());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (said.starts_with(kSkip)) GTEST_SKIP() << said;
    EXPECT_EQ(said, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RefusedWrite,
    ::testing::Values(
        // A small file, as a work file of one design is: a full disk refuses
        // it when it reaches the disk, not when it is handed over.
        RefusedCase{"OnAFullDisk",
                    [](const QString& folder) {
                        return saidByChild([&] {
                            if (std::string skip = ownDisk(folder, "size=64k"); !skip.empty()) return skip;
                            return fill(folder, 0) ? writeOver(folder, 371) : std::string("(not filled)");
                        });
                    },
                    std::to_string(ENOSPC) + " filler,p.vwf kept"},
        // Part of the bytes go in, then the disk is full.
        RefusedCase{"OnADiskThatFillsWhileWriting",
                    [](const QString& folder) {
                        return saidByChild([&] {
                            if (std::string skip = ownDisk(folder, "size=64k"); !skip.empty()) return skip;
                            return fill(folder, 8192) ? writeOver(folder, 30'000) : std::string("(not filled)");
                        });
                    },
                    std::to_string(ENOSPC) + " filler,p.vwf kept"},
        RefusedCase{"OnAReadOnlyDisk",
                    [](const QString& folder) {
                        return saidByChild([&] {
                            if (std::string skip = ownDisk(folder, "size=64k"); !skip.empty()) return skip;
                            const QByteArray path = QFile::encodeName(folder);
                            if (mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                                return std::string("(not read-only)");
                            return writeOver(folder, 371);
                        });
                    },
                    std::to_string(EROFS) + " p.vwf kept"},
        RefusedCase{"WhereNoFileGrows",
                    [](const QString& folder) {
                        return saidByChild([&] {
                            std::signal(SIGXFSZ, SIG_IGN);
                            const rlimit none{0, 0};
                            if (setrlimit(RLIMIT_FSIZE, &none) != 0)
                                return std::string(kSkip) + "no file-size limit can be set";
                            return writeOver(folder, 371);
                        });
                    },
                    std::to_string(EFBIG) + " p.vwf kept"},
        // A folder the user may read but not write in; root may write
        // anywhere, so the child gives its rights up first.
        RefusedCase{"InAFolderNotWritable",
                    [](const QString& folder) {
                        return saidByChild([&] {
                            if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                                   QFile::ExeOther))
                                return std::string("(permissions not set)");
                            if (::geteuid() == 0 &&
                                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                                return std::string(kSkip) + "no ordinary user to test as";
                            return writeOver(folder, 371);
                        });
                    },
                    std::to_string(EACCES) + " p.vwf kept"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pages of a report saved on a full disk: the save says so, naming the
// file and the system's reason, and leaves no file, whole or cut, behind
// (a full disk used to be taken for a saved file).
TEST(WholeFile, APageFileOnAFullDiskIsNamedAndNotLeft) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"sheet.rtf", "summary.pdf"}) {
        const std::string said = saidByChild([&] {
            if (std::string skip = ownDisk(dir.path(), "size=64k"); !skip.empty()) return skip;
            if (!fill(dir.path(), 0)) return std::string("(not filled)");
            const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
            std::string left;
            try {
                if (QString::fromLatin1(name).endsWith(QLatin1String(".pdf")))
                    writePdf(testing::twoPages(), path, {});
                else
                    writeRichText(testing::twoPages(), path, {});
                left = "saved";
            } catch (const Error& e) {
                left = e.description();
            }
            return left + " | " +
                   QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                       .join(',')
                       .toStdString();
        });
        if (said.starts_with(kSkip)) GTEST_SKIP() << said;
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
        EXPECT_EQ(said, "Cannot write " + path + ": " + std::strerror(ENOSPC) + " | filler,p.vwf") << name;
    }
}

// Written: the file holds the bytes and nothing else is left beside it; a
// file that was there keeps its permissions, a new one gets the user's.
TEST(WholeFile, ReplacesTheFileKeepingItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath(QStringLiteral("p.vwf"));
    ASSERT_TRUE(writeFile(kept, kOldBytes));
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(kept, ownerOnly | QFile::ReadGroup));
    const QByteArray bytes = "Tower B,03-05-24  14:07\r\n1,FC-1\r\n2,FC-2\r\n";
    EXPECT_FALSE(writeWholeFile(kept, bytes));
    EXPECT_EQ(bytesOf(kept), bytes);
    EXPECT_EQ(QFile::permissions(kept), ownerOnly | QFile::ReadGroup);

    const QString made = dir.filePath(QStringLiteral("q.vwf"));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_FALSE(writeWholeFile(made, bytes));
    struct stat madeStat {};
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &madeStat), 0);
    EXPECT_EQ(madeStat.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"p.vwf", "q.vwf"}));

    // A folder that is not there is named as such.
    EXPECT_EQ(writeWholeFile(dir.filePath(QStringLiteral("gone/p.vwf")), bytes).number, ENOENT);
}

} // namespace
} // namespace vanto::platform
