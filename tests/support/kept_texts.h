// Texts a project must keep exactly as they were given, for the tests that
// carry them through the program's gestures, and the work-file lines that
// hold them. One text is 1 MiB long and repeats no short pattern, with
// non-ASCII characters of the work file's code page among its letters;
// others have blanks and a tab at either end, line breaks of every kind, or
// commas. A cut, a trim, a re-encoding or a changed line break shows in one
// of them. One holds characters that Windows-1252 lacks: the project keeps
// it, and a work file, which cannot, refuses it by name.
#pragma once

#include "shell/text_convert.h"
#include "shell/work_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vanto::testing {

inline constexpr qsizetype kMiB = qsizetype(1) << 20;

// n characters drawn by a fixed pseudo-random sequence from letters,
// digits, blanks, punctuation and Windows-1252's non-ASCII letters and
// signs (the no-break space among them); no "," or ";".
inline QString patternedText(qsizetype n) {
    static const QString alphabet = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -./()'\"&#"
        "\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00E9\u00E8\u00E7\u00F1\u20AC\u201C\u201D\u2018\u2019"
        "\u2026\u2013\u00B5\u00B0\u00B1\u00BD\u00A0");
    QString text(n, Qt::Uninitialized);
    quint32 x = 20240305u;
    for (qsizetype i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        text[i] = alphabet[qsizetype((x >> 8) % quint32(alphabet.size()))];
    }
    return text;
}

struct KeptText {
    const char* name;
    QString text;
    bool codePage = true;  // a work file can hold it (Windows-1252)
};

// A failing test names the text, never prints it.
inline void PrintTo(const KeptText& t, std::ostream* os) { *os << t.name; }

inline std::vector<KeptText> keptTexts() {
    return {
        {"OneMiB", patternedText(kMiB)},
        {"BlanksAround", QStringLiteral("  AHU 1\t ")},
        {"LineBreaks", QStringLiteral("first\r\nsecond\nthird\rlast")},
        {"Commas", QStringLiteral("Zone 3, Level 2, \u201CLab\u201D \u2013 \u00FC\u20AC")},
        {"OutsideTheCodePage", QStringLiteral("\u03A9 \u00FC \u4E2D"), false},
    };
}

inline std::string keptTextName(const ::testing::TestParamInfo<KeptText>& info) { return info.param.name; }

// Whether got is exactly expected; if not, where they part, in a line
// whatever their length.
inline ::testing::AssertionResult sameText(const QString& got, const QString& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << got.size() << " characters instead of " << expected.size()
                                         << ", the first difference at " << at << ": \""
                                         << got.mid(at, 12).toStdString() << "\" for \""
                                         << expected.mid(at, 12).toStdString() << "\"";
}
inline ::testing::AssertionResult sameText(const std::string& got, const QString& expected) {
    return sameText(QString::fromStdString(got), expected);
}

// A work file's lines, read as the program reads them (Windows-1252).
inline QStringList workFileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = shell::fromWindows1252(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The lines as a work file that an editor saved as UTF-8 (the program reads
// it so, and writes Windows-1252).
inline bool writeUtf8WorkFile(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return file.write(bytes) == bytes.size();
}

// A line's value at a position, and the line with another value there: a
// text as the file holds it (its commas and line breaks as tokens).
inline QString valueAt(const QString& line, qsizetype position) { return line.split(u',').value(position); }
inline QString withValue(const QString& line, qsizetype position, const QString& text) {
    QStringList values = line.split(u',');
    values[position] = shell::encodeWorkFileValue(text);
    return values.join(u',');
}

} // namespace vanto::testing
