#include "shell/usage_log.h"

#include "platform/app_env.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace vanto::shell {

QString usageLogPath() {
    return QDir(platform::programFolder()).filePath(platform::programName() + QStringLiteral(".log"));
}

QByteArray usageLine(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("MM-dd-yyyy HH:mm:ss")).toLatin1() + "\r\n";
}

bool appendUsageLine(const QString& path, const QDateTime& when) {
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray line = usageLine(when);
    return log.write(line) == line.size() && log.flush();
}

} // namespace vanto::shell
