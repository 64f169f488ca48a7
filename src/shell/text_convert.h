// Moving text between the plain C++ records (UTF-8) and Qt, and the
// Windows-1252 code page that work files are written in.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace vanto::shell {

// Never a null QString: an empty text binds as the empty text, not as Null.
inline QString qs(const std::string& s) {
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

// A character for a message: itself in quotes and its code, "Ω" (U+03A9).
QString describeCharacter(const QString& character);

} // namespace vanto::shell
