// The program's title: product name, a blank and "major.minor". The product
// name is one constant; the version numbers come from the build (the CMake
// project version), each written as a plain integer, so 3.5 never reads 3.05.
#pragma once

#include <QString>

namespace vanto::shell {

inline constexpr const char* kProductName = "Vanto Selection";

// The title for a given name and version: appTitleFor("X", 3, 5) is "X 3.5".
QString appTitleFor(const QString& productName, int major, int minor);

// The running program's title, such as "Vanto Selection 1.0": the caption of
// the main window and the disclaimer, and a line of the summary reports.
QString AppTitle();

// The product name alone, as the disclaimer text begins with it.
QString productName();

} // namespace vanto::shell
