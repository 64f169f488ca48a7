// A program killed in the middle of a database write, and the next start: a
// real child process begins a write transaction on the program folder's
// database, lets its changed pages reach the file and is killed with SIGKILL,
// leaving SQLite's journal beside the file.
#include "common/error.h"
#include "shell/project_store.h"
#include "shell/shell_context.h"
#include "shell/start_up.h"
#include "support/scripted_ui.h"
#include "platform/app_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace vanto::shell {
namespace {

constexpr int kDesigns = 1500;

// Runs statements on the database through a connection of its own; the
// first failure's text, or an empty text.
QString run(const QString& database, const QStringList& statements, bool readOnly = false) {
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("interrupted"));
        db.setDatabaseName(database);
        if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) failure = db.lastError().text();
        QSqlQuery q(db);
        for (const QString& sql : statements)
            if (failure.isEmpty() && !q.exec(sql)) failure = q.lastError().databaseText();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("interrupted"));
    return failure;
}

// The tags of the stored fan-coil designs, in key order, joined.
QString storedTags(const QString& database) {
    QString tags;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tags"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("select group_concat(Tag, '|') from (select Tag from FileData order "
                                               "by ID)")) &&
            q.next())
            tags = q.value(0).toString();
        else
            tags = QStringLiteral("(unreadable: %1)").arg(q.lastError().text());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tags"));
    return tags;
}

// The rewrite of every tag that the killed writer below makes: longer tags,
// so that the file grows during the write, or tags of the same length, which
// change pages in place and leave the file's length.
const QString kLongerTags = QStringLiteral("update FileData set Tag = 'Rewritten ' || ID || ' ' || Tag");
const QString kSameLengthTags = QStringLiteral("update FileData set Tag = replace(Tag, 'FC-', 'fc-')");

// Stores many designs, as an opened project does, then lets a child process
// run one statement (by default kLongerTags) inside one transaction, with a page
// cache so small that the changed pages go to the file before the end, and
// kills it there.
void killDuringWrite(const QString& database, const QString& statement = kLongerTags) {
    QStringList stores{QStringLiteral("begin")};
    for (int i = 1; i <= kDesigns; ++i) {
        stores << QStringLiteral("insert into FileData (Tag, Model, CFM) values ('FC-%1', 'VHB-0%2', %3)")
                      .arg(i)
                      .arg(i % 9 + 2)
                      .arg(412.75 + i);
        stores << QStringLiteral("insert into MAFieldData (Tag, Model, CFM) values ('AH-%1', 'MAH-12', %2)")
                      .arg(i)
                      .arg(2150.5 + i);
    }
    stores << QStringLiteral("commit");
    ASSERT_EQ(run(database, stores), QString());

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // The connection stays open: a close would end the transaction.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killed"));
        db.setDatabaseName(database);
        QSqlQuery q(db);
        const bool written = db.open() && q.exec(QStringLiteral("pragma cache_size=2")) &&
                             q.exec(QStringLiteral("begin")) && q.exec(statement);
        const char said = written ? 'w' : 'x';
        if (write(ready[1], &said, 1) != 1) _exit(2);
        // The open transaction waits here for the kill.
        for (;;) pause();
    }
    close(ready[1]);
    char said = 0;
    const bool heard = read(ready[0], &said, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(heard && said == 'w') << "the child's write failed";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GT(QFileInfo(database + QStringLiteral("-journal")).size(), 0);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QString shown(const QString& path) { return QStringLiteral("'%1'").arg(QDir::toNativeSeparators(path)); }

class InterruptedWrite : public ::testing::Test {
protected:
    InterruptedWrite() { platform::setProgramName(QStringLiteral("vanto")); }
    ~InterruptedWrite() override {
        platform::setProgramName({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString database() const { return folder.databasePath(); }
    QString journal() const { return folder.databasePath() + QStringLiteral("-journal"); }

    // The refusal of an open for a project (ConnectDatabase) on the folder.
    QString connectRefusal() {
        ProjectState state;
        ProjectStore store(state);
        try {
            store.ConnectDatabase();
        } catch (const Error& e) {
            return QString::fromStdString(e.description());
        }
        return QStringLiteral("(no refusal)");
    }

    // A start of the program on the folder: whether it went on, and the box
    // it showed instead.
    QString refusedStart() {
        testing::ScriptedMessages messages;
        ShellContext ctx;
        StartUp startUp(ctx);
        const bool started = startUp.start();
        EXPECT_EQ(started, messages.shown().empty());
        return messages.shown().empty() ? QString() : messages.shown()[0].text;
    }

    testing::TempProgramFolder folder;
};

TEST_F(InterruptedWrite, TheNextStartTakesTheWriteBackAndGoesOn) {
    killDuringWrite(database());
    if (HasFatalFailure()) return;
    // What the start used to meet: a read-only open cannot take the write back.
    EXPECT_EQ(run(database(), {QStringLiteral("select count(*) from FileData")}, true),
              "attempt to write a readonly database");

    EXPECT_EQ(refusedStart(), QString());
    EXPECT_FALSE(QFile::exists(journal()));
    // Every design as committed before the killed write, none rewritten.
    const QString tags = storedTags(database());
    EXPECT_TRUE(tags.startsWith("FC-1|FC-2|FC-3|")) << tags.left(80).toStdString();
    EXPECT_TRUE(tags.endsWith(QStringLiteral("|FC-%1").arg(kDesigns)));
    EXPECT_EQ(tags.count('|'), kDesigns - 1);
    EXPECT_FALSE(tags.contains("Rewritten"));
    EXPECT_EQ(run(database(), {QStringLiteral("pragma quick_check")}), QString());
}

TEST_F(InterruptedWrite, OpeningTheProjectDatabaseTakesTheWriteBackToo) {
    killDuringWrite(database());
    if (HasFatalFailure()) return;
    ProjectState state;
    ProjectStore store(state);
    EXPECT_NO_THROW(store.ConnectDatabase());
    EXPECT_TRUE(store.isOpen());
    EXPECT_FALSE(QFile::exists(journal()));
    // The open project is empty, as after any open.
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 0);
}

// A fresh copy of the database put in place of the file the killed program
// wrote, with that program's journal left beside it: taking the journal back
// into the fresh copy would damage it.
TEST_F(InterruptedWrite, AFreshCopyBesideTheOldJournalIsKeptAndTheJournalNamed) {
    killDuringWrite(database());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QFile::remove(database()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), database()));
    const QByteArray fresh = bytesOf(database()), oldJournal = bytesOf(journal());

    const QString text = refusedStart();
    EXPECT_TRUE(text.startsWith("The database file " + shown(database()) +
                                " cannot take back the unfinished write recorded in the journal " + shown(journal()) +
                                " beside it: that journal does not belong to this file (taking it back would "
                                "damage the file: "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("Delete the journal " + shown(journal()) +
                              " (your projects are kept in their work files and lose nothing), then try again."))
        << text.toStdString();
    // Neither file was touched, and an open for a project is refused alike.
    EXPECT_EQ(bytesOf(database()), fresh);
    EXPECT_EQ(bytesOf(journal()), oldJournal);
    EXPECT_EQ(connectRefusal(), text);
    EXPECT_EQ(bytesOf(database()), fresh);

    // Doing what the box says lets the program start on the fresh copy.
    ASSERT_TRUE(QFile::remove(journal()));
    EXPECT_EQ(refusedStart(), QString());
    EXPECT_EQ(bytesOf(database()), fresh);
}

// Overwrites the first page of the technical data, which no write of the
// program touches and so no journal brings back.
void damageTechnicalData(const QString& database) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
    qint64 rootPage = 0;
    {
        // Where the shipped copy keeps it: the killed write changed no table's
        // place, and an open of the file itself would take the journal back.
        db.setDatabaseName(QStringLiteral(VANTO_BUILT_DATABASE));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("select rootpage from sqlite_master where name='TechData'")) && q.next())
            rootPage = q.value(0).toLongLong();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    ASSERT_GT(rootPage, 1);
    QFile f(database);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((rootPage - 1) * 4096));
    ASSERT_EQ(f.write(QByteArray(4096, '\xA5')), 4096);
}

TEST_F(InterruptedWrite, ADamagedFileWithAJournalIsRefusedNamingBoth) {
    killDuringWrite(database());
    if (HasFatalFailure()) return;
    // Between the kill and the next start, the disk spoils another page.
    damageTechnicalData(database());
    if (HasFatalFailure()) return;
    const QByteArray damaged = bytesOf(database());

    const QString text = refusedStart();
    EXPECT_TRUE(text.startsWith("The database file " + shown(database()) + " is damaged or is not a database ("))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("and the journal " + shown(journal()) +
                              " beside it does not mend it. Put a copy of the VantoData.db that came with the program "
                              "there and delete the journal " +
                              shown(journal()) +
                              " (your projects are kept in their work files and lose nothing), then try again."))
        << text.toStdString();
    EXPECT_EQ(bytesOf(database()), damaged);
    EXPECT_TRUE(QFile::exists(journal()));
}

// A database file the user may not write, with a journal beside it: the
// write cannot be taken back, and the box says why and names both files.
TEST_F(InterruptedWrite, AReadOnlyFileWithAJournalNamesBothAndWhatToDo) {
    killDuringWrite(database());
    if (HasFatalFailure()) return;
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), all));
    ASSERT_TRUE(QFile::setPermissions(database(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = bytesOf(database());
    std::string description;
    if (::geteuid() == 0 && ::seteuid(65534) != 0) GTEST_SKIP() << "no ordinary user to test as";
    {
        ProjectState state;
        const ProjectStore store(state);
        try {
            store.checkDatabase();
        } catch (const Error& e) {
            description = e.description();
        }
    }
    if (::getuid() == 0 && ::seteuid(0) != 0) std::abort();
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(description, ("The database file " + shown(database()) +
                            " holds an unfinished write, recorded in the journal " + shown(journal()) +
                            " beside it, that the program cannot take back (attempt to write a readonly database). "
                            "Give the file and its folder write access, then try again.")
                               .toStdString());
    EXPECT_EQ(bytesOf(database()), before);
    EXPECT_TRUE(QFile::exists(journal()));
}

// ---- whether a journal can belong to the file --------------------------------

// Fields of a journal's header, big-endian 32-bit words: the file's page count
// when the write began, the sector size (the first page record follows the
// first sector) and the page size.
constexpr qsizetype kOriginalPages = 16, kSectorSize = 20, kPageSize = 24;

quint32 wordAt(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

void setWordAt(const QString& path, qsizetype at, quint32 value) {
    QByteArray bytes = bytesOf(path);
    qToBigEndian(value, bytes.data() + at);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

quint32 pageSizeOf(const QString& database) { return qFromBigEndian<quint16>(bytesOf(database).constData() + 16); }
qint64 pagesOf(const QString& database) { return QFileInfo(database).size() / pageSizeOf(database); }

struct KilledWrite {
    const char* name;
    QString write;
    bool grows;  // the file has more pages than when the write began
    friend std::ostream& operator<<(std::ostream& os, const KilledWrite& w) { return os << w.name; }
};

class JournalOfThisFile : public InterruptedWrite, public ::testing::WithParamInterface<KilledWrite> {};

// A write that grew the file leaves it longer than the journal says it was:
// that fits, as much as a write that changed pages in place.
TEST_P(JournalOfThisFile, IsTakenBackWhetherTheWriteGrewTheFileOrNot) {
    killDuringWrite(database(), GetParam().write);
    if (HasFatalFailure()) return;
    const qint64 original = wordAt(bytesOf(journal()), kOriginalPages);
    if (GetParam().grows)
        EXPECT_GT(pagesOf(database()), original);
    else
        EXPECT_EQ(pagesOf(database()), original);

    EXPECT_EQ(refusedStart(), QString());
    EXPECT_FALSE(QFile::exists(journal()));
    EXPECT_EQ(pagesOf(database()), original);
    const QString tags = storedTags(database());
    EXPECT_TRUE(tags.startsWith("FC-1|FC-2|FC-3|")) << tags.left(80).toStdString();
    EXPECT_EQ(tags.count('|'), kDesigns - 1);
    EXPECT_EQ(run(database(), {QStringLiteral("pragma quick_check")}), QString());
}

INSTANTIATE_TEST_SUITE_P(Writes, JournalOfThisFile,
                         ::testing::Values(KilledWrite{"LongerTags", kLongerTags, true},
                                           KilledWrite{"SameLengthTags", kSameLengthTags, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForeignJournal {
    const char* name;
    // Leaves a journal beside the program folder's database and returns why
    // it cannot belong to that file.
    std::function<QString(const QString& database, const QString& journal)> craft;
    friend std::ostream& operator<<(std::ostream& os, const ForeignJournal& j) { return os << j.name; }
};

class JournalOfAnotherFile : public InterruptedWrite, public ::testing::WithParamInterface<ForeignJournal> {};

TEST_P(JournalOfAnotherFile, IsRefusedNamingBothFilesAndNeitherChanges) {
    const QString reason = GetParam().craft(database(), journal());
    if (HasFatalFailure()) return;
    const QByteArray file = bytesOf(database()), journalBytes = bytesOf(journal());

    const QString expected = "The database file " + shown(database()) +
                             " cannot take back the unfinished write recorded in the journal " + shown(journal()) +
                             " beside it: that journal does not belong to this file (taking it back would damage "
                             "the file: " +
                             reason + "). Delete the journal " + shown(journal()) +
                             " (your projects are kept in their work files and lose nothing), then try again.";
    // Byte for byte; the sizes first, to say how a file changed.
    const auto expectUnchanged = [&] {
        EXPECT_EQ(QFileInfo(database()).size(), file.size());
        EXPECT_TRUE(bytesOf(database()) == file);
        EXPECT_TRUE(bytesOf(journal()) == journalBytes);
    };
    EXPECT_EQ(refusedStart().toStdString(), expected.toStdString());
    expectUnchanged();
    EXPECT_EQ(connectRefusal().toStdString(), expected.toStdString());
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Journals, JournalOfAnotherFile,
    ::testing::Values(
        // A run on a large project killed, and a fresh copy put in place of
        // its database: the journal holds only pages past the fresh copy's
        // end, so taking it back would leave a sound-looking file stretched
        // to the large one's length.
        ForeignJournal{"OfALargerDatabaseBesideAFreshCopy",
                       [](const QString& database, const QString& journal) {
                           QTemporaryDir other;
                           const QString large = QDir(other.path()).filePath(QStringLiteral("VantoData.db"));
                           EXPECT_TRUE(QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), large));
                           QFile::setPermissions(large, QFile::ReadOwner | QFile::WriteOwner);
                           killDuringWrite(large, kSameLengthTags);
                           EXPECT_TRUE(QFile::copy(large + QStringLiteral("-journal"), journal));
                           return QStringLiteral("it was written for a file of %1 pages, and this file has %2")
                               .arg(wordAt(bytesOf(journal), kOriginalPages))
                               .arg(pagesOf(database));
                       }},
        ForeignJournal{"WithPagesOfAnotherSize",
                       [](const QString& database, const QString& journal) {
                           killDuringWrite(database, kSameLengthTags);
                           setWordAt(journal, kPageSize, 1024);
                           return QStringLiteral("its pages are of 1024 bytes, and this file's of %1")
                               .arg(pageSizeOf(database));
                       }},
        // No write of a file journals a page past the end it had.
        ForeignJournal{"WithAPagePastTheEndItGives",
                       [](const QString& database, const QString& journal) {
                           killDuringWrite(database, kSameLengthTags);
                           const QByteArray bytes = bytesOf(journal);
                           const quint32 firstPage = wordAt(bytes, wordAt(bytes, kSectorSize));
                           EXPECT_GT(firstPage, 1u);
                           setWordAt(journal, kOriginalPages, firstPage - 1);
                           return QStringLiteral("it records page %1 of a file that had %2 pages")
                               .arg(firstPage)
                               .arg(firstPage - 1);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::shell
