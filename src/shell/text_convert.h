// Moving text between the plain C++ records (UTF-8) and Qt, and the
// Windows-1252 code page that work files are written in.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace vanto::shell {

// Never a null QString: an empty text binds as the empty text, not as Null.
inline QString qs(std::string_view s) {
    QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return t.isNull() ? QString(QLatin1String("")) : t;
}

inline std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

// Windows-1252: a character the code page lacks becomes "?"; callers that
// must not change a text check it with windows1252Missing first.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

// The characters of text that Windows-1252 cannot hold, each once, in order
// of appearance (a character outside the basic plane is one entry).
QStringList windows1252Missing(const QString& text);

// A character for a message: itself in quotes and its code, "Ω" (U+03A9);
// a control character by its code alone, U+0000 (a control character).
QString describeCharacter(const QString& character);

// A control character other than the tab: no text of a project holds one.
bool isControlCharacter(QChar c);

// A value as a message quotes it: its first kQuotedCharacters characters,
// then "…" when it is longer, so that a value of any length makes a message
// of a few lines.
inline constexpr qsizetype kQuotedCharacters = 40;
QString quotedValue(const QString& value);

} // namespace vanto::shell
