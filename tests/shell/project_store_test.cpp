#include "store_fixture.h"

#include "common/error.h"
#include "support/child_process.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlRecord>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vanto::shell {
namespace {

TEST_F(StoreFixture, TablesHaveTheColumnsAndKindsOfTheProjectRecords) {
    for (auto table : {ProjectTable::JobData, ProjectTable::FileData, ProjectTable::MAFieldData}) {
        QSqlQuery q(store.database());
        ASSERT_TRUE(q.exec(QStringLiteral("pragma table_info(%1)").arg(tableName(table).data())));
        const auto columns = columnsOf(table);
        std::size_t i = 0;
        for (; q.next(); ++i) {
            ASSERT_LT(i, columns.size());
            EXPECT_EQ(q.value("name").toString().toStdString(), columns[i].name);
            const QString type = q.value("type").toString();
            switch (columns[i].kind) {
            case ColumnKind::Auto: EXPECT_EQ(type, "INTEGER"); EXPECT_EQ(q.value("pk").toInt(), 1); break;
            case ColumnKind::Text: EXPECT_EQ(type, "TEXT"); break;
            case ColumnKind::Single: EXPECT_EQ(type, "REAL"); break;
            case ColumnKind::YesNo: EXPECT_EQ(type, "BOOLEAN"); break;
            }
        }
        EXPECT_EQ(i, columns.size()) << tableName(table);
    }
    EXPECT_EQ(columnsOf(ProjectTable::JobData).size(), 10u);
    EXPECT_EQ(columnsOf(ProjectTable::FileData).size(), 47u);
    EXPECT_EQ(columnsOf(ProjectTable::MAFieldData).size(), 53u);
}

TEST_F(StoreFixture, NewAirHandlerRowsHoldZeroInNumberColumns) {
    exec("insert into MAFieldData (Tag) values ('AH-1')");
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select CFM, FaceBypass, HRDBE, EHSHA, MVolt from MAFieldData"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 0);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_FALSE(q.value(2).isNull());
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_TRUE(q.value(4).isNull());  // text stays Null
}

TEST_F(StoreFixture, SavingADesignAppliesTheTextToNumberRule) {
    const qint64 key = addDesign(design({{fd::Tag, "FC-1"}, {fd::CFM, "12.5 kW"}, {fd::CDBE, "abc"},
                                         {fd::CWBE, ""}, {fd::QTY, "  7"}, {fd::System1, "CW"},
                                         {fd::CFluidP, "80"}, {fd::HFluidP, "26.666666"}}));
    EXPECT_GT(key, 0);
    EXPECT_DOUBLE_EQ(cell("FileData", key, "CFM").toDouble(), 12.5);
    EXPECT_EQ(cell("FileData", key, "CDBE").toDouble(), 0);
    EXPECT_FALSE(cell("FileData", key, "CDBE").isNull());
    EXPECT_TRUE(cell("FileData", key, "CWBE").isNull());
    EXPECT_TRUE(cell("FileData", key, "SPD").isNull());
    EXPECT_EQ(cell("FileData", key, "QTY").toDouble(), 7);
    EXPECT_EQ(cell("FileData", key, "System1").toString(), "CW");
    // Single precision, as the column holds it.
    EXPECT_EQ(cell("FileData", key, "HFluidP").toDouble(), double(26.666666f));
    EXPECT_EQ(columnText(cell("FileData", key, "HFluidP"), ColumnKind::Single), "26.66667");
}

TEST_F(StoreFixture, QuotesAndCommentMarksInTextsAreStoredVerbatim) {
    const char* tricky[] = {"O'Brien", "A'; delete from FileData; --", "x -- y", "1=1' or '1'='1"};
    std::vector<qint64> keys;
    for (const char* tag : tricky) keys.push_back(addDesign(design({{fd::Tag, tag}, {fd::Model, tag}})));
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 4);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(cell("FileData", keys[i], "Tag").toString(), tricky[i]);

    store.SaveJobRecord(JobValues{"Job's; --", "", "", "", "", "", "", "0", "0", ""});
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select Name, Date from JobData"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Job's; --");
    EXPECT_FALSE(q.value(1).isNull());  // empty job fields are empty texts
    EXPECT_EQ(q.value(1).toString(), "");
}

// The rows a batch run reads through SQLite itself, a few hundred at a time,
// are the texts of the store's reads through Qt, whatever a column holds:
// numbers of every size, a text or bytes in a number column, text beyond
// ASCII, an empty text, Null; in key order, keys with gaps.
TEST_F(StoreFixture, DesignRecordsAreTheTextsOfTheReadsThroughQt) {
    {
        ProjectStore::Transaction adding(store, "test");
        for (int i = 1; i <= 700; ++i)
            addDesign(design({{fd::Tag, "FC"}, {fd::CFM, "400"}, {fd::CDBE, "80"}, {fd::CTL, "21635.88"}}));
        adding.commit();
    }
    exec("update FileData set Tag = 'FC-' || ID, CFM = ID * 2.75, CTL = -ID / 0.0947");
    exec("delete from FileData where ID between 100 and 400");
    exec("update FileData set CDBE = 'abc', CWBE = x'00ff', Tag = 'Δ Ω ü' where ID = 5");
    exec("update FileData set Tag = '', Model = x'4142', CTL = 1e-30, CDBE = -0.0, CWE = 3.4e38 where ID = 6");
    exec("update FileData set CTL = 123456789.125, CDBE = 0.00001234, CWE = 1e-45 where ID = 7");

    const std::vector<DesignValues> throughQt = store.readDesigns(ProjectTable::FileData);
    ProjectStore::DesignRecords records(store, ProjectTable::FileData, "test");
    std::size_t n = 0;
    for (std::span<const std::string> texts = records.next(); !texts.empty(); texts = records.next(), ++n) {
        ASSERT_LT(n, throughQt.size());
        EXPECT_EQ(DesignValues(texts.begin(), texts.end()), throughQt[n]) << "row " << n;
    }
    EXPECT_EQ(n, throughQt.size());
    EXPECT_EQ(n, 399u);
}

TEST_F(StoreFixture, SaveUpdatesTheDesignByItsKeyNotByListPosition) {
    const qint64 first = addDesign(design({{fd::Tag, "A"}}));
    const qint64 second = addDesign(design({{fd::Tag, "B"}}));
    // The window holding design B saves twice; a list refresh in between
    // would make row A current, which must not matter.
    state.designValues = design({{fd::Tag, "B2"}});
    EXPECT_EQ(store.SaveDataDBFromInput(false, second), second);
    state.designValues = design({{fd::Tag, "B3"}});
    store.SaveDataDBFromInput(false, second);
    EXPECT_EQ(cell("FileData", first, "Tag").toString(), "A");
    EXPECT_EQ(cell("FileData", second, "Tag").toString(), "B3");
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 2);
}

TEST_F(StoreFixture, UpdatingAMissingDesignFailsAndChangesNothing) {
    const qint64 key = addDesign(design({{fd::Tag, "A"}}));
    store.DeleteDesignfromDB(key, ProjectTable::FileData);
    state.designValues = design({{fd::Tag, "ghost"}});
    try {
        store.SaveDataDBFromInput(false, key);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "SaveDataDBFromInput");
        EXPECT_FALSE(e.description().empty());
    }
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 0);
}

TEST_F(StoreFixture, DesignsOfBothTablesAreSavedByKeyAndReadBackAsTexts) {
    // An air-handler row: yes/no and number columns by the store's rules.
    // MHP (46) is a text column.
    DesignValues ah =
        testing::designWith({{1, "AH-1"}, {3, "4000.5 cfm"}, {23, "True"}, {46, "7.5"}}, kMAFieldDataColumns);
    const qint64 key = store.saveDesign(ProjectTable::MAFieldData, ah, 0);
    DesignValues read = store.readDesign(ProjectTable::MAFieldData, key);
    ASSERT_EQ(read.size(), kMAFieldDataColumns);
    EXPECT_EQ(read[0], std::to_string(key));
    EXPECT_EQ(read[3], "4000.5");
    EXPECT_EQ(read[23], "True");
    EXPECT_EQ(read[46], "7.5");
    EXPECT_EQ(read[4], "");  // Null

    ah[23] = "False";
    ah[3] = "";
    EXPECT_EQ(store.saveDesign(ProjectTable::MAFieldData, ah, key), key);
    read = store.readDesign(ProjectTable::MAFieldData, key);
    EXPECT_EQ(read[23], "False");
    EXPECT_EQ(read[3], "");

    // The designs of a table come in key order; the other table keeps its own.
    const qint64 a = addDesign(design({{fd::Tag, "A"}, {fd::CFM, "26.666666667"}}));
    const qint64 b = addDesign(design({{fd::Tag, "B"}}));
    const std::vector<DesignValues> designs = store.readDesigns(ProjectTable::FileData);
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_EQ(designs[0][fd::ID], std::to_string(a));
    EXPECT_EQ(designs[0][fd::CFM], "26.66667");
    EXPECT_EQ(designs[1][fd::ID], std::to_string(b));
    EXPECT_EQ(store.readDesigns(ProjectTable::MAFieldData).size(), 1u);

    // A record shorter than its table, and a key that is gone, are refused.
    EXPECT_THROW(store.saveDesign(ProjectTable::MAFieldData, DesignValues(kFileDataColumns), key), Error);
    store.DeleteDesignfromDB(b, ProjectTable::FileData);
    EXPECT_THROW(store.readDesign(ProjectTable::FileData, b), Error);

    EXPECT_FALSE(store.readJobRecord());
    store.SaveJobRecord(JobValues{"Tower", "", "", "", "", "", "", "1", "0", ""});
    EXPECT_EQ(store.readJobRecord()->at(jd::Name), "Tower");
}

TEST_F(StoreFixture, ATransactionThatIsNotCommittedLeavesTheTablesAsTheyWere) {
    addDesign(design({{fd::Tag, "kept"}}));
    try {
        ProjectStore::Transaction transaction(store, "Test");
        store.DeleteAllfromDB();
        addDesign(design({{fd::Tag, "new"}}));
        throw std::runtime_error("stopped");  // not one of the program's errors
    } catch (const std::runtime_error&) {
    }
    const std::vector<DesignValues> designs = store.readDesigns(ProjectTable::FileData);
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0][fd::Tag], "kept");

    {
        ProjectStore::Transaction transaction(store, "Test");
        addDesign(design({{fd::Tag, "committed"}}));
        transaction.commit();
    }
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 2);
}

TEST_F(StoreFixture, DeleteAllEmptiesEveryTableAndKeysAreNeverReused) {
    store.SaveJobRecord(JobValues(10, "x"));
    const qint64 before = addDesign(design({{fd::Tag, "A"}}));
    exec("insert into MAFieldData (Tag) values ('AH')");
    store.DeleteAllfromDB();
    for (auto t : {ProjectTable::JobData, ProjectTable::FileData, ProjectTable::MAFieldData})
        EXPECT_EQ(store.rowCount(t), 0);
    EXPECT_GT(addDesign(design({{fd::Tag, "B"}})), before);
}

TEST_F(StoreFixture, DeleteDesignUsesTheGivenTableAndWideKeys) {
    exec("insert into FileData (ID, Tag) values (40000, 'fc')");
    exec("insert into MAFieldData (ID, Tag) values (40000, 'ah')");
    store.DeleteDesignfromDB(40000, ProjectTable::MAFieldData);
    EXPECT_EQ(store.rowCount(ProjectTable::MAFieldData), 0);
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 1);
    store.DeleteDesignfromDB(40000, ProjectTable::FileData);
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 0);
}

TEST_F(StoreFixture, ConnectingAgainEmptiesTheTables) {
    addDesign(design({{fd::Tag, "A"}}));
    store.SaveJobRecord(JobValues(10, "x"));
    store.ConnectDatabase();
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 0);
    EXPECT_EQ(store.rowCount(ProjectTable::JobData), 0);
}

TEST_F(StoreFixture, JobRecordIsUpdatedInPlace) {
    store.SaveJobRecord(JobValues{"One", "", "", "", "", "", "", "0", "0", ""});
    store.SaveJobRecord(JobValues{"Two", "", "", "", "", "", "", "1", "0", ""});
    EXPECT_EQ(store.rowCount(ProjectTable::JobData), 1);
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select Name, Units from JobData") && q.next());
    EXPECT_EQ(q.value(0).toString(), "Two");
    EXPECT_EQ(q.value(1).toString(), "1");
}

TEST(StoreConnection, MissingOrForeignDatabaseFailsWithoutCreatingOne) {
    ProjectState state;
    {
        testing::TempProgramFolder folder(false);
        ProjectStore store(state);
        try {
            store.ConnectDatabase();
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.source(), "ConnectDatabase");
            EXPECT_NE(e.description().find("VantoData.db"), std::string::npos) << e.description();
        }
        EXPECT_FALSE(QFileInfo::exists(folder.databasePath()));
        EXPECT_FALSE(store.isOpen());
    }
    {
        testing::TempProgramFolder folder(false);
        QFile f(folder.databasePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database, only some text that is long enough to look like a header");
        f.close();
        ProjectStore store(state);
        EXPECT_THROW(store.ConnectDatabase(), Error);
        EXPECT_FALSE(store.isOpen());
    }
}

// ---- one program per database ----------------------------------------------

std::string connectFailure(ProjectStore& store) {
    try {
        store.ConnectDatabase();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "ConnectDatabase");
        return e.description();
    }
    ADD_FAILURE() << "no error";
    return {};
}

std::string shown(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

TEST(StoreLock, ASecondStoreIsRefusedAndTheFirstOnesProjectIsUntouched) {
    testing::TempProgramFolder folder;
    ProjectState first, second;
    auto a = std::make_unique<ProjectStore>(first);
    a->ConnectDatabase();
    a->SaveJobRecord(JobValues{"Tower A", "", "", "", "", "", "", "0", "0", ""});
    first.designValues = DesignValues(kFileDataColumns);
    first.designValues[fd::Tag] = "FC-1";
    a->SaveDataDBFromInput(true);

    ProjectStore b(second);
    const std::string refused = connectFailure(b);
    EXPECT_NE(refused.find("Another copy of the program"), std::string::npos) << refused;
    EXPECT_NE(refused.find("'" + shown(folder.path()) + "'"), std::string::npos) << refused;
    EXPECT_FALSE(b.isOpen());
    EXPECT_EQ(a->rowCount(ProjectTable::FileData), 1);
    EXPECT_EQ(a->rowCount(ProjectTable::JobData), 1);

    // The lock is the program's, not the open project's: closing the job
    // window's connection keeps it, and a program that runs for hours keeps
    // it as well.
    a->close();
    QFile lock(QDir(folder.path()).filePath(QStringLiteral("VantoData.db.lock")));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_EQ(connectFailure(b), refused);
    a.reset();
    b.ConnectDatabase();
    EXPECT_TRUE(b.isOpen());
}

// Waits until ready() holds, up to ten seconds.
bool waitFor(const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(10000);
    while (!ready()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

TEST(StoreLock, ARunningProgramRefusesTheNextAndTheLockOfAKilledOneIsTakenOver) {
    // The program in a folder of its own, beside its database; each start
    // below is one more copy of it running.
    testing::TempProgramFolder folder;
    const QString program = QDir(folder.path()).filePath(QStringLiteral("vanto"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTO_PROGRAM), program));
    const QString lockFile = QDir(folder.path()).filePath(QStringLiteral("VantoData.db.lock"));

    QProcess first;
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(lockFile); })) << "the first copy took no lock";

    QProcess second;
    second.start(program, {});
    QByteArray said;
    const bool refused = waitFor([&] {
        second.waitForReadyRead(20);
        said += second.readAllStandardError();
        return said.contains("Another copy of the program");
    });
    EXPECT_TRUE(refused) << said.toStdString();
    EXPECT_TRUE(said.contains(QByteArray::fromStdString(shown(folder.path())))) << said.toStdString();
    second.kill();
    second.waitForFinished();

    // Killed, the first copy leaves its lock file behind; the next start
    // takes it over.
    first.kill();
    first.waitForFinished();
    EXPECT_TRUE(QFileInfo::exists(lockFile));
    ProjectState state;
    ProjectStore next(state);
    next.ConnectDatabase();
    EXPECT_TRUE(next.isOpen());
}

// ---- the lock of a copy that has ended, where no lock can be written --------

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

using testing::saidByChild;

// The number of a process that has ended: a child, waited for.
qint64 endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A lock file as the program writes it, of process pid running program, on
// this host since this boot.
QByteArray lockContents(qint64 pid, const QString& program) {
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The start's taking of the lock: empty when it was taken, else the refusal.
std::string lockRefusal() {
    ProjectState state;
    ProjectStore store(state);
    try {
        store.lockDatabase();
        return {};
    } catch (const Error& e) {
        return e.description();
    }
}

constexpr const char* kSkip = "skip: ";

// Where no lock can be written, for any user root included: each runs the
// lock's taking in a child process and returns its refusal, or kSkip and why
// the place cannot be made here.
using LockPlace = std::function<std::string(const QString& folder, const QByteArray& lock)>;

// The folder on a disk that is full: a small memory disk, filled, mounted
// over the folder in a mount namespace of the child's own.
std::string onAFullDisk(const QString& folder, const QByteArray& lock) {
    return saidByChild([&]() -> std::string {
        const QByteArray path = QFile::encodeName(folder);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k") != 0)
            return std::string(kSkip) + "no disk of its own can be mounted here (" + std::strerror(errno) + ")";
        QFile stale(QDir(folder).filePath(QStringLiteral("VantoData.db.lock")));
        if (!stale.open(QIODevice::WriteOnly) || stale.write(lock) != lock.size()) return "(no lock written)";
        stale.close();
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return "(no filler)";
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {}
        return lockRefusal();
    });
}

// Every write of a file refused by the system: a file-size limit of 0.
std::string whereNoFileGrows(const QString&, const QByteArray&) {
    return saidByChild([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) return std::string(kSkip) + "no file-size limit can be set";
        return lockRefusal();
    });
}

// A folder that is not writable, as an ordinary user.
std::string inAReadOnlyFolder(const QString& folder, const QByteArray&) {
    return saidByChild([&] {
        // The lock stays readable: its owner, a user of this folder, wrote it.
        if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther) ||
            !QFile::setPermissions(QDir(folder).filePath(QStringLiteral("VantoData.db.lock")),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther))
            return std::string("(permissions not set)");
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string(kSkip) + "no ordinary user to test as";
        return lockRefusal();
    });
}

struct StaleLockCase {
    const char* name;
    LockPlace place;
    bool ownerRunning;  // the lock names a copy that is running, not one that has ended
    std::string cause;  // what follows "cannot be replaced" in the refusal
    friend std::ostream& operator<<(std::ostream& os, const StaleLockCase& c) { return os << c.name; }
};

class LockThatCannotBeReplaced : public ::testing::TestWithParam<StaleLockCase> {};

// A copy ended by a signal leaves its lock; where no lock can be written the
// next start cannot replace it, and says so and why, instead of blaming a
// copy that is gone. A copy still running is named as before.
TEST_P(LockThatCannotBeReplaced, SaysWhatStandsInTheWay) {
    const StaleLockCase& c = GetParam();
    testing::TempProgramFolder folder;
    const QString lockFile = QDir(folder.path()).filePath(QStringLiteral("VantoData.db.lock"));
    const qint64 owner = c.ownerRunning ? qint64(getpid()) : endedProcess();
    const QString program = c.ownerRunning ? QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName()
                                           : QStringLiteral("vanto");
    const QByteArray lock = lockContents(owner, program);
    {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(lock), lock.size());
    }

    const std::string said = c.place(folder.path(), lock);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (said.starts_with(kSkip)) GTEST_SKIP() << said;
    const std::string expected =
        c.ownerRunning
            ? "Another copy of the program (process " + std::to_string(owner) +
                  ") is already working with the project database in the folder '" + shown(folder.path()) +
                  "'. Only one copy at a time may use it: switch to that copy, or close it and try again."
            : "The copy of the program that last worked with the project database in the folder '" +
                  shown(folder.path()) + "' (process " + std::to_string(owner) + ") has ended, but the lock file '" +
                  shown(lockFile) + "' it left there cannot be replaced" + c.cause;
    EXPECT_EQ(said, expected);
    // The lock was left as it was, and, where the disk takes writes again, the
    // lock of an ended copy is taken over.
    EXPECT_EQ(bytesOf(lockFile), lock);
    if (!c.ownerRunning) {
        EXPECT_EQ(lockRefusal(), std::string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, LockThatCannotBeReplaced,
    ::testing::Values(
        StaleLockCase{"OnAFullDisk", onAFullDisk, false,
                      ": the disk is full (No space left on device). Free some space on the disk, then try again."},
        StaleLockCase{"WhereNoFileGrows", whereNoFileGrows, false,
                      ": a limit on the size of the files the program may write is set (File too large). Start "
                      "the program without that limit (in a shell: ulimit -f unlimited), then try again."},
        StaleLockCase{"InAReadOnlyFolder", inAReadOnlyFolder, false,
                      ": the folder is not writable (Permission denied). Give the folder write access, or copy the "
                      "program to a folder where you may write."},
        StaleLockCase{"OfARunningCopyWhereNoFileGrows", whereNoFileGrows, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a start that cannot write its lock, and what a stopped one left ---------

// The names in the program's folder.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class StartUnderAFileSizeLimit : public ::testing::TestWithParam<bool> {};

// The program started under a file-size limit of 0 (ulimit -f 0), with no
// lock or with the lock of a copy that has ended: it says that the lock
// cannot be written, naming it and the limit, and leaves nothing behind
// (the lock it found stays as it was), so the next start takes the lock.
TEST_P(StartUnderAFileSizeLimit, SaysSoAndLeavesNothingThatBlocksTheNextStart) {
    testing::TempProgramFolder folder;
    const QString program = QDir(folder.path()).filePath(QStringLiteral("vanto"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTO_PROGRAM), program));
    const QString lockFile = QDir(folder.path()).filePath(QStringLiteral("VantoData.db.lock"));
    const bool staleLock = GetParam();
    const QByteArray lock = lockContents(endedProcess(), QStringLiteral("vanto"));
    if (staleLock) {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(lock), lock.size());
    }
    const QStringList before = folderEntries(folder.path());

    QProcess start;
    start.setChildProcessModifier([] {
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(99);
    });
    start.start(program, {});
    ASSERT_TRUE(start.waitForStarted());
    QByteArray said;
    const bool refused = waitFor([&] {
        start.waitForReadyRead(20);
        said += start.readAllStandardError();
        return said.contains("ulimit -f unlimited") || start.state() == QProcess::NotRunning;
    });
    start.kill();
    start.waitForFinished();
    ASSERT_NE(start.exitCode(), 99) << "no file-size limit can be set";
    EXPECT_TRUE(refused) << said.toStdString();
    EXPECT_TRUE(said.contains(QByteArray::fromStdString("'" + shown(lockFile) + "'"))) << said.toStdString();
    EXPECT_TRUE(said.contains("a limit on the size of the files the program may write is set")) << said.toStdString();

    EXPECT_EQ(folderEntries(folder.path()), before);
    if (staleLock) {
        EXPECT_EQ(bytesOf(lockFile), lock);
    }
    EXPECT_EQ(lockRefusal(), std::string());
}

INSTANTIATE_TEST_SUITE_P(Locks, StartUnderAFileSizeLimit, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BesideTheLockOfAnEndedCopy" : "WithNoLock"; });

// A file a stopped start may have left: the lock, or the file that QLockFile
// makes beside the lock of an ended copy to replace it.
struct LeftFile {
    const char* name;
    const char* file;         // its name beside the database
    bool endedCopysLock;      // the lock of a copy that has ended is there too
    qint64 ageSeconds;        // how long ago it was made
    bool held;                // a process holds a file lock on it
    const char* refusal;      // empty: the lock is taken; else the start is refused, naming this file
    friend std::ostream& operator<<(std::ostream& os, const LeftFile& c) { return os << c.name; }
};

class LeftBehind : public ::testing::TestWithParam<LeftFile> {};

// An empty file, left by a copy ended between making it and writing its
// lines, is removed and the lock taken; one made a moment ago or held by a
// process is another copy's at work, and the refusal names the file.
TEST_P(LeftBehind, AnEmptyFileNoCopyHoldsIsRemovedAndTheOthersAreNamed) {
    const LeftFile& c = GetParam();
    testing::TempProgramFolder folder;
    const QString lockFile = QDir(folder.path()).filePath(QStringLiteral("VantoData.db.lock"));
    const QString left = QDir(folder.path()).filePath(QLatin1String(c.file));
    if (c.endedCopysLock) {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lockContents(endedProcess(), QStringLiteral("vanto")));
    }
    QFile file(left);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
    if (c.held) {
        ASSERT_EQ(flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    }

    const std::string said = lockRefusal();
    if (*c.refusal) {
        EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
        EXPECT_NE(said.find("'" + shown(left) + "'"), std::string::npos) << said;
        EXPECT_TRUE(QFileInfo::exists(left));
    } else {
        EXPECT_EQ(said, std::string());
        EXPECT_FALSE(QFileInfo::exists(left + QStringLiteral(".rmlock")));
        if (left != lockFile) {
            EXPECT_FALSE(QFileInfo::exists(left));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LeftBehind,
    ::testing::Values(
        LeftFile{"AnEmptyLock", "VantoData.db.lock", false, 60, false, ""},
        LeftFile{"AnEmptyRemovalLock", "VantoData.db.lock.rmlock", true, 60, false, ""},
        LeftFile{"AnEmptyLockJustMade", "VantoData.db.lock", false, 0, false, "' is not written yet. Try again"},
        LeftFile{"AnEmptyLockThatIsHeld", "VantoData.db.lock", false, 60, true, "' is not written yet. Try again"},
        LeftFile{"ARemovalLockJustMade", "VantoData.db.lock.rmlock", true, 0, false,
                 "' it left there cannot be replaced: the file '"},
        LeftFile{"ARemovalLockThatIsHeld", "VantoData.db.lock.rmlock", true, 60, true,
                 "' it left there cannot be replaced: the file '"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- databases the program cannot use ---------------------------------------

// The rest of a test as an ordinary user when it runs as root, for whom no
// file is read-only.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(bool wanted) {
        if (wanted && ::geteuid() == 0) switched_ = ::seteuid(65534) == 0;  // nobody
    }
    ~AsOrdinaryUser() {
        if (switched_ && ::seteuid(0) != 0) std::abort();
    }
    bool ordinary() const { return ::geteuid() != 0; }

private:
    bool switched_ = false;
};

struct DatabaseCase {
    const char* name;
    // Makes the program folder's database (or folder) as the case needs it.
    std::function<void(const QString& folder, const QString& database)> prepare;
    std::vector<std::string> expected;  // each in the description
    bool readOnly = false;              // needs an ordinary user
    bool refusedAtStart = true;         // the start's check, which only reads, refuses it too
    friend std::ostream& operator<<(std::ostream& os, const DatabaseCase& c) { return os << c.name; }
};

class UnusableDatabase : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(UnusableDatabase, IsRefusedAtConnectNamingTheFileAndWhatIsWrong) {
    const DatabaseCase& c = GetParam();
    testing::TempProgramFolder folder;
    const QString database = folder.databasePath();
    c.prepare(folder.path(), database);
    const QByteArray before = bytesOf(database);
    {
        AsOrdinaryUser user(c.readOnly);
        if (c.readOnly && !user.ordinary()) GTEST_SKIP() << "no ordinary user to test as";
        ProjectState state;
        ProjectStore store(state);
        const std::string description = connectFailure(store);
        EXPECT_NE(description.find("'" + shown(database) + "'"), std::string::npos) << description;
        for (const std::string& part : c.expected)
            EXPECT_NE(description.find(part), std::string::npos) << description;
        EXPECT_FALSE(store.isOpen());
    }
    if (c.refusedAtStart) {
        ProjectState state;
        const ProjectStore store(state);
        try {
            store.checkDatabase();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.source(), "CheckDatabase");
            const std::string& description = e.description();
            EXPECT_NE(description.find("'" + shown(database) + "'"), std::string::npos) << description;
            for (const std::string& part : c.expected)
                EXPECT_NE(description.find(part), std::string::npos) << description;
            // What to do, and that no project is lost by it.
            EXPECT_NE(description.find("Put a copy of the VantoData.db that came with the program there (your projects "
                                       "are kept in their work files and lose nothing), then try again."),
                      std::string::npos)
                << description;
        }
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(bytesOf(database), before);
}

// Runs statements on the database through a connection of its own.
void alter(const QString& database, std::initializer_list<const char*> statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alter"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql : statements) ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alter"));
}

// Overwrites the first page of a table's tree with garbage, as a failing disk
// or an interrupted copy might: nothing but a read of that table meets it.
void damageTable(const QString& database, const char* table) {
    qint64 rootPage = 0, pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("pragma page_size")) && q.next());
        pageSize = q.value(0).toLongLong();
        q.prepare(QStringLiteral("select rootpage from sqlite_master where type='table' and name=?"));
        q.addBindValue(QString::fromLatin1(table));
        ASSERT_TRUE(q.exec() && q.next());
        rootPage = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    ASSERT_GT(rootPage, 1);
    QFile f(database);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((rootPage - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(pageSize, '\xA5')), pageSize);
}

constexpr auto kEveryone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDatabase,
    ::testing::Values(
        DatabaseCase{"zeroBytes",
                     [](const QString&, const QString& db) {
                         QFile::remove(db);
                         QFile f(db);
                         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                     },
                     {"has no tables JobData, FileData, MAFieldData, TechData, polyFactors, MATechData, "
                      "qry_ModelSize and Ewatts."}},
        DatabaseCase{"missingFile", [](const QString&, const QString& db) { QFile::remove(db); },
                     {"Could not find the database file"}},
        DatabaseCase{"noProjectTables",
                     [](const QString&, const QString& db) {
                         alter(db, {"drop table JobData", "drop table FileData", "drop table MAFieldData"});
                     },
                     {"' has no tables JobData, FileData and MAFieldData."}},
        DatabaseCase{"missingColumns",
                     [](const QString&, const QString& db) {
                         alter(db, {"alter table JobData drop column Notes", "alter table FileData drop column HDPAJ",
                                    "alter table FileData drop column C_G_D"});
                     },
                     {"' has no column Notes in its table JobData; no columns HDPAJ and C_G_D in its table "
                      "FileData."}},
        // The technical data, which only a rating reads, is checked as well.
        DatabaseCase{"noAirHandlerTechnicalData",
                     [](const QString&, const QString& db) { alter(db, {"drop table MATechData"}); },
                     {"' has no table MATechData."}},
        DatabaseCase{"damagedTechnicalData",
                     [](const QString&, const QString& db) { damageTable(db, "TechData"); },
                     {"' is damaged or is not a database ("}},
        DatabaseCase{"damagedHeaterTable", [](const QString&, const QString& db) { damageTable(db, "Ewatts"); },
                     {"' is damaged or is not a database ("}},
        DatabaseCase{"notADatabase",
                     [](const QString&, const QString& db) {
                         QFile f(db);
                         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                         f.write(QByteArray(8192, 'x'));
                     },
                     {"' is damaged or is not a database (file is not a database)"}},
        DatabaseCase{"readOnlyDatabase",
                     [](const QString& folder, const QString& db) {
                         QFile::setPermissions(folder, kEveryone | QFile::WriteGroup | QFile::WriteOther);
                         QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                     },
                     {"is read-only"},
                     true,
                     false},
        DatabaseCase{"readOnlyFolder",
                     [](const QString& folder, const QString& db) {
                         QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                       QFile::ReadOther);
                         QFile::setPermissions(folder, kEveryone & ~QFile::WriteOwner);
                     },
                     {"The program folder", "is read-only"},
                     true,
                     false}));

TEST(StoreConnection, OperationsWithoutAConnectionFailWithTheirSource) {
    ProjectState state;
    ProjectStore store(state);
    state.designValues = DesignValues(kFileDataColumns);
    try {
        store.DeleteAllfromDB();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "DeleteAllfromDB");
    }
    try {
        store.SaveDataDBFromInput(true);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "SaveDataDBFromInput");
    }
}

} // namespace
} // namespace vanto::shell
