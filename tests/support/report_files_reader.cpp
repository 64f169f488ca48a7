/*
 * Reads exported report files back as text for tests. richTextPlainText scans Rich Text one byte
 * at a time, keeping a stack with one skip flag per open group so that destinations such as font
 * tables, pictures and "\*" groups add no text. The other functions start outside programs through
 * QProcess with time limits: pdftotext for a PDF's text, and LibreOffice for converting files to
 * PDF. Conversions take turns on one shared profile through a lock file beside it.
 */
#include "support/report_files_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <cctype>

namespace vanto::testing {
namespace {

// Destinations whose text is not shown.
bool isSkippedDestination(const QByteArray& word) {
    // A destination counts only when its word opens a group; "*" stands here for the "\*" marker,
    // which is handled before this list is consulted.
    static const QByteArray skipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "shp", "*"};
    for (const QByteArray& s : skipped)
        if (word == s) return true;
    return false;
}

} // namespace

QString richTextPlainText(const QByteArray& rtf) {
    QString out;
    QStringDecoder cp1252("windows-1252");
    // Per open group: whether its text is skipped.
    QList<bool> skip{false};
    bool groupStart = false;
    int pendingSkip = 0;  // characters to pass over after a \u escape
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            skip.push_back(skip.back());
            groupStart = true;
            continue;
        }
        if (c == '}') {
            // The base entry is never removed, so a stray "}" cannot leave the stack empty.
            if (skip.size() > 1) skip.pop_back();
            groupStart = false;
            continue;
        }
        if (c == '\\' && i + 1 < rtf.size()) {
            const char n = rtf[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                if (!skip.back() && pendingSkip == 0) out += QLatin1Char(n);
                pendingSkip = std::max(0, pendingSkip - 1);
                ++i;
                groupStart = false;
                continue;
            }
            if (n == '\'') {
                // A hex escape such as \'fc is one Windows-1252 byte; decoding it here gives "ü".
                const QByteArray hex = rtf.mid(i + 2, 2);
                if (!skip.back() && pendingSkip == 0) out += cp1252.decode(QByteArray::fromHex(hex));
                pendingSkip = std::max(0, pendingSkip - 1);
                i += 3;
                groupStart = false;
                continue;
            }
            if (n == '*') {
                skip.back() = true;
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
            const QByteArray param = rtf.mid(j, k - j);
            // A single blank after a control word belongs to the word, so "\par Next" gives
            // "\nNext" and not "\n Next".
            if (k < rtf.size() && rtf[k] == ' ') ++k;
            i = k - 1;
            // Only the first control word of a group names a destination, so "{\fonttbl ...}" is
            // skipped while a \info appearing mid-group is not.
            if (groupStart && isSkippedDestination(word)) skip.back() = true;
            groupStart = false;
            if (skip.back()) continue;
            if (word == "par" || word == "line" || word == "page") out += QLatin1Char('\n');
            else if (word == "tab") out += QLatin1Char('\t');
            else if (word == "u") {
                out += QChar(static_cast<char16_t>(static_cast<short>(param.toInt())));
                pendingSkip = 1;
            }
            continue;
        }
        groupStart = false;
        // Raw line breaks in the source are layout only; paragraphs come from \par and \line.
        if (c == '\r' || c == '\n') continue;
        if (skip.back()) continue;
        if (pendingSkip > 0) {
            --pendingSkip;
            continue;
        }
        out += QLatin1Char(c);
    }
    return out;
}

namespace {

// Allows 10 s to start and timeoutMs to finish; on either timeout the process is killed and waited
// for, so none is left running. A crash or a non-zero exit code also gives nullopt.
std::optional<QString> runProgram(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(10000) || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(10000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

std::optional<QString> programOutput(const QString& program, const QStringList& arguments) {
    return runProgram(program, arguments, 120000);
}

QString pdfText(const QString& pdfPath) {
    // A program that fails or is missing gives "", so a test sees empty text rather than an error.
    return programOutput(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")}).value_or(QString()).simplified();
}

QString libreOfficeProgram() {
    // "libreoffice" is tried before "soffice"; the first one found on the PATH wins.
    for (const char* name : {"libreoffice", "soffice"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

QStringList convertWithLibreOffice(const QStringList& files, const QString& outFolder) {
    const QString profileFolder = QStringLiteral(VANTO_OFFICE_PROFILE);
    QDir().mkpath(QFileInfo(profileFolder).absolutePath());
    QLockFile turn(profileFolder + QStringLiteral(".lock"));
    // A stale time of 0 means the lock is never taken over as stale, however long a conversion
    // holds it.
    turn.setStaleLockTime(0);  // held as long as a conversion runs
    constexpr int kMinutes = 60 * 1000;
    QStringList pdfs;
    // After 20 minutes without the lock, one "" per file keeps the result aligned with files.
    if (!turn.tryLock(20 * kMinutes)) {
        for (qsizetype i = 0; i < files.size(); ++i) pdfs << QString();
        return pdfs;
    }
    // LibreOffice takes the profile as a file URL, not as a plain path.
    const QString profile = QUrl::fromLocalFile(profileFolder).toString();
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                          QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outFolder};
    arguments += files;
    // The exit status is ignored; whether each PDF exists afterwards decides the result.
    runProgram(libreOfficeProgram(), arguments, 10 * kMinutes);
    for (const QString& file : files) {
        // The output takes the input's complete base name: "sheet.v2.rtf" becomes "sheet.v2.pdf".
        const QString pdf = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
        pdfs << (QFileInfo::exists(pdf) ? pdf : QString());
    }
    return pdfs;
}

QString convertWithLibreOffice(const QString& file, const QString& outFolder) {
    return convertWithLibreOffice(QStringList{file}, outFolder).value(0);
}

} // namespace vanto::testing
