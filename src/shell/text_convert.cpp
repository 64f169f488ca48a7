#include "shell/text_convert.h"

#include <QSet>

#include <array>
#include <optional>

namespace vanto::shell {
namespace {

// Characters of the bytes 0x80..0x9F; the five unassigned bytes map to the
// control characters of the same value, as the platform's converter does.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of c, or nothing when the code page lacks it.
std::optional<char> encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// The length of the character at i: 2 for a surrogate pair, else 1.
qsizetype characterLength(const QString& text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); i += characterLength(text, i)) {
        // A character outside the basic plane is one "?", not two.
        const std::optional<char> byte =
            characterLength(text, i) == 1 ? encodeOne(text.at(i).unicode()) : std::nullopt;
        out.append(byte.value_or('?'));
    }
    return out;
}

QStringList windows1252Missing(const QString& text) {
    QStringList missing;
    QSet<QString> seen;  // a long text of many characters stays linear
    for (qsizetype i = 0; i < text.size(); i += characterLength(text, i)) {
        const qsizetype n = characterLength(text, i);
        if (n == 1 && encodeOne(text.at(i).unicode())) continue;
        const QString character = text.mid(i, n);
        if (!seen.contains(character)) {
            seen.insert(character);
            missing << character;
        }
    }
    return missing;
}

QString describeCharacter(const QString& character) {
    const QList<uint> codes = character.toUcs4();
    const uint code = codes.isEmpty() ? 0 : codes.first();
    const QString hex = QString::number(code, 16).toUpper().rightJustified(4, '0');
    // Shown as itself, a control character would upset the message's lines.
    if (character.size() == 1 && isControlCharacter(character.at(0)))
        return QStringLiteral("U+%1 (a control character)").arg(hex);
    return QStringLiteral("\"%1\" (U+%2)").arg(character, hex);
}

bool isControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F) return false;  // the printable ASCII of nearly every text, at once
    return u != u'\t' && c.category() == QChar::Other_Control;
}

QString quotedValue(const QString& value) {
    if (value.size() <= kQuotedCharacters) return value;
    qsizetype n = kQuotedCharacters;
    if (value.at(n - 1).isHighSurrogate()) --n;  // never half a character
    return value.left(n) + QChar(0x2026);
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *to++ = QChar(u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char16_t(u));
    }
    return out;
}

} // namespace vanto::shell
