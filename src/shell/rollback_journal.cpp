#include "shell/rollback_journal.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <cstring>

namespace vanto::shell {
namespace {

// SQLite's rollback journal, as its file-format description gives it: one or
// more segments, each a header padded to the sector size and followed by
// page records. A header holds, big-endian: 8 magic bytes, the number of
// records of its segment (all of them to the end of the file when 0xFFFFFFFF),
// the nonce of the records' checksums, the page count of the database when
// the write began, the sector size and the page size (the last two read from
// the first header only). A record holds the page number, the page as it was
// before the write and its checksum: the nonce plus every 200th byte of the
// page counted back from its end.
constexpr std::array<unsigned char, 8> kJournalMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr qint64 kJournalHeaderBytes = 28;
constexpr quint32 kRecordsToTheEnd = 0xffffffffu;
// The page that holds SQLite's lock bytes is never journalled; a record
// naming it, or page 0, ends the journal.
constexpr qint64 kPendingByte = 0x40000000;

// The database file's header: its first 100 bytes, the page size at 16.
constexpr char kDatabaseMagic[] = "SQLite format 3";
constexpr qint64 kDatabaseHeaderBytes = 100;

quint32 be32(const char* p) {
    const auto b = [p](int i) { return quint32(static_cast<unsigned char>(p[i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

bool validSize(quint32 bytes, quint32 smallest, quint32 largest) {
    return bytes >= smallest && bytes <= largest && (bytes & (bytes - 1)) == 0;
}

// The page size of a database file, 0 when the file does not begin with
// SQLite's header.
quint32 databasePageSize(const QString& databasePath) {
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray header = file.read(kDatabaseHeaderBytes);
    if (header.size() < kDatabaseHeaderBytes || std::memcmp(header.constData(), kDatabaseMagic, sizeof kDatabaseMagic) != 0)
        return 0;
    const quint32 stored = quint32(static_cast<unsigned char>(header[16])) << 8 | static_cast<unsigned char>(header[17]);
    const quint32 pageSize = stored == 1 ? 65536 : stored;
    return validSize(pageSize, 512, 65536) ? pageSize : 0;
}

quint32 checksum(quint32 nonce, const char* page, quint32 pageSize) {
    quint32 sum = nonce;
    for (qint64 i = qint64(pageSize) - 200; i > 0; i -= 200) sum += static_cast<unsigned char>(page[i]);
    return sum;
}

} // namespace

// What fits. A write transaction begins with the file at its page count N,
// which the journal's first header records before any page of the file
// changes. While the write goes on, the file only grows: a page is journalled
// before it is first changed, and only when it lies within the first N pages
// (one beyond them held nothing to put back), and new pages are added past the
// end. A program ended in the middle of the write therefore leaves a file of
// at least N pages, whose page size is the journal's, and a journal whose page
// records all lie within 1..N. Rolling back cuts the file to N pages and puts
// the records back. So a journal of this file never says the file had more
// pages than it has: one that does was written for another file, and taking
// it back would stretch this file to the other's length and write the other's
// pages into it. A file grown during the write (more pages than N) fits.
//
// Only a commit that shrinks the file (VACUUM, auto-vacuum) cuts it below N
// before the journal goes, and at that moment the file already holds the
// whole committed database. The program never vacuums its database, and the
// database is made without auto-vacuum; such a pair is refused all the same
// and, the journal deleted as the refusal says, opens as the committed file.
//
// The records are walked as SQLite's rollback walks them (segment counts, the
// end at page 0, at a bad checksum or a short record), so that what is judged
// is what a rollback would put back.
QString journalMismatch(const QString& databasePath, const QString& journalPath) {
    const quint32 pageSize = databasePageSize(databasePath);
    QFile journal(journalPath);
    if (pageSize == 0 || !journal.open(QIODevice::ReadOnly)) return {};
    const qint64 journalBytes = journal.size();
    const QByteArray first = journal.read(kJournalHeaderBytes);
    if (first.size() < kJournalHeaderBytes || std::memcmp(first.constData(), kJournalMagic.data(), kJournalMagic.size()) != 0)
        return {};
    const quint32 originalPages = be32(first.constData() + 16);
    const quint32 sectorSize = be32(first.constData() + 20);
    // A journal of SQLite before 3.5.8 has no page size: the file's holds.
    const quint32 journalPageSize = be32(first.constData() + 24) == 0 ? pageSize : be32(first.constData() + 24);
    // A header written only in part: SQLite takes nothing back from it.
    if (!validSize(sectorSize, 32, 65536) || !validSize(journalPageSize, 512, 65536)) return {};

    if (journalPageSize != pageSize)
        return QStringLiteral("its pages are of %1 bytes, and this file's of %2").arg(journalPageSize).arg(pageSize);
    const qint64 filePages = (QFile(databasePath).size() + pageSize - 1) / pageSize;
    if (originalPages > filePages)
        return QStringLiteral("it was written for a file of %1 pages, and this file has %2").arg(originalPages).arg(filePages);

    const qint64 recordBytes = qint64(pageSize) + 8;
    const quint32 pendingPage = quint32(kPendingByte / pageSize + 1);
    QByteArray record;
    qint64 offset = 0;
    for (;;) {
        // Each segment's header starts on a sector boundary.
        offset = (offset + sectorSize - 1) / sectorSize * sectorSize;
        if (offset + sectorSize > journalBytes || !journal.seek(offset)) return {};
        const QByteArray header = journal.read(kJournalHeaderBytes);
        if (header.size() < kJournalHeaderBytes || std::memcmp(header.constData(), kJournalMagic.data(), kJournalMagic.size()) != 0)
            return {};
        offset += sectorSize;
        quint32 records = be32(header.constData() + 8);
        const quint32 nonce = be32(header.constData() + 12);
        if (records == kRecordsToTheEnd) records = quint32((journalBytes - offset) / recordBytes);
        if (!journal.seek(offset)) return {};
        for (quint32 r = 0; r < records; ++r) {
            record = journal.read(recordBytes);
            if (record.size() < recordBytes) return {};
            offset += recordBytes;
            const quint32 page = be32(record.constData());
            if (page == 0 || page == pendingPage) return {};
            const bool intact = checksum(nonce, record.constData() + 4, pageSize) == be32(record.constData() + 4 + pageSize);
            // SQLite passes over a record beyond the original end unread; no
            // write of this file can have made one.
            if (page > originalPages) {
                if (intact)
                    return QStringLiteral("it records page %1 of a file that had %2 pages").arg(page).arg(originalPages);
                continue;
            }
            if (!intact) return {};
        }
    }
}

} // namespace vanto::shell
