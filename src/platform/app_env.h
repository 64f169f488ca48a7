// Where the program lives and what time it is. Both can be replaced, so tests
// never depend on the install location or the real clock.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace vanto::platform {

// The program's folder (no trailing separator) and its executable name
// without extension; by default those of the running program.
QString programFolder();
QString programName();
void setProgramFolder(const QString& folder);  // empty restores the default
void setProgramName(const QString& name);      // empty restores the default

// The current local date and time.
QDateTime now();
void setClock(std::function<QDateTime()> clock);  // empty restores the real clock

} // namespace vanto::platform
