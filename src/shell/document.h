// The catalog folder and the document opener. ShellEx hands an existing
// document to the desktop's handler for its type; it never starts a program.
// Failures are raised with the numbers and texts of the shell's result codes.
#pragma once

#include "common/error.h"

#include <QString>

class QWidget;

namespace vanto::shell {

// The program folder up to and including its last separator, then "Catalog"
// and a separator: the catalog folder beside the program's folder.
QString GetCatalogPath();
QString catalogPathFor(const QString& programFolder);

// Shell result codes that ShellEx produces.
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShellAccessDenied = 5;
inline constexpr int kShellNoAssociation = 31;

// The error for a failing shell result (0 to 32).
Error shellError(int result);

// Opens file (relative to workingFolder when that is given) with the desktop.
// A name in double quotes, as the shell takes one, is the name inside them.
// True on success; otherwise raises shellError. The show command, parameters,
// operation and owner are kept for the callers' sake: a document always opens
// in a normal window of its own handler.
bool ShellEx(const QString& file, int showCommand, const QString& parameters, const QString& workingFolder,
             const QString& operation, long ownerWindow);

// A design window's catalog button: opens `name` (such as "Submittals/QNT.pdf")
// in the catalog folder. A failure shows in "Error Loading Document" (OK, no
// icon): "Document not found in path " and the full name in double quotes for
// a missing file or folder, the opener's description otherwise.
void openCatalogDocument(QWidget* parent, const QString& name);

} // namespace vanto::shell
