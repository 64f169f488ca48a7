// The usage log beside the program: one line per agreed start, the local
// date and time "MM-dd-yyyy HH:mm:ss" ended by CR LF. Nothing reads it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vanto::shell {

// "<program folder>/<program name>.log".
QString usageLogPath();

// The line for a start at the given time, CR LF included.
QByteArray usageLine(const QDateTime& when);

// Appends the line to the log, creating it when missing. False when the log
// cannot be written; a log is never worth more than the start it records.
bool appendUsageLine(const QString& path, const QDateTime& when);

} // namespace vanto::shell
