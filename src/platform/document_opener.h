// Opening a document with the desktop's handler for its type. Tests replace
// the desktop with a handler that records the request.
#pragma once

#include <QString>

#include <functional>

namespace vanto::platform {

// True when the desktop accepted the document.
bool openDocument(const QString& path);

// Replaces the desktop; an empty handler restores it.
void setDocumentOpener(std::function<bool(const QString& path)> opener);

} // namespace vanto::platform
