// Pictures for a reviewer: where the test programs write them (the build
// folder's "screenshots", named by the program's VANTO_SCREENSHOT_DIR), and
// how a test sees text in a picture.
#pragma once

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

namespace vanto::testing {

// The path of a picture in the screenshot folder, which is made when missing.
inline QString screenshotPath(const char* name) {
    QDir().mkpath(QStringLiteral(VANTO_SCREENSHOT_DIR));
    return QDir(QStringLiteral(VANTO_SCREENSHOT_DIR)).filePath(QLatin1String(name));
}

// The number of pixels of a region that are darker than mid-grey: text.
inline int darkPixels(const QImage& picture, const QRect& region) {
    int dark = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

} // namespace vanto::testing
