// The program's own pictures, drawn at run time: the splash logo and the
// main window's background. No image files are shipped.
#pragma once

#include <QImage>
#include <QSize>

namespace vanto::shell {

// The splash logo: product name and version over a fan on dark blue.
QImage drawLogoPicture(const QSize& size);

// The main window's background: a light workspace with a faint fan and the
// product name, drawn for the work area's size.
QImage drawBackgroundPicture(const QSize& size);

} // namespace vanto::shell
