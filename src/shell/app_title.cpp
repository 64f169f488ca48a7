#include "shell/app_title.h"

#ifndef VANTO_VERSION_MAJOR_TEXT
#error "the build defines the version texts from the project version"
#endif

namespace vanto::shell {

QString appTitleFor(const QString& productName, int major, int minor) {
    return productName + QLatin1Char(' ') + QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

QString productName() { return QString::fromLatin1(kProductName); }

QString AppTitle() {
    // The build passes the numbers as written ("05" stays text until here).
    return appTitleFor(productName(), QStringLiteral(VANTO_VERSION_MAJOR_TEXT).toInt(),
                       QStringLiteral(VANTO_VERSION_MINOR_TEXT).toInt());
}

} // namespace vanto::shell
