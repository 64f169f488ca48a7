#include "platform/app_env.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vanto::platform {
namespace {

struct Env {
    QString folder;
    QString name;
    std::function<QDateTime()> clock;
};

Env& env() {
    static Env e;
    return e;
}

} // namespace

QString programFolder() {
    if (!env().folder.isEmpty()) return env().folder;
    return QCoreApplication::applicationDirPath();
}

QString programName() {
    if (!env().name.isEmpty()) return env().name;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void setProgramFolder(const QString& folder) { env().folder = folder; }
void setProgramName(const QString& name) { env().name = name; }

QDateTime now() { return env().clock ? env().clock() : QDateTime::currentDateTime(); }

void setClock(std::function<QDateTime()> clock) { env().clock = std::move(clock); }

} // namespace vanto::platform
