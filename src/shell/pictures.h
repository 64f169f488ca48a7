// The program's own pictures, drawn at run time: the splash logo, the main
// window's background and the windows' icon. No image files are shipped.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

namespace vanto::shell {

// The splash logo: product name and version over a fan on dark blue.
QImage drawLogoPicture(const QSize& size);

// The main window's background: a light workspace with a faint fan and the
// product name, drawn for the work area's size.
QImage drawBackgroundPicture(const QSize& size);

// The icon of every window of the program: the fan on dark blue, drawn for
// the sizes that title bars and task bars use.
QIcon drawProgramIcon();

} // namespace vanto::shell
