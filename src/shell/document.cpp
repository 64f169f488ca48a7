#include "shell/document.h"

#include "platform/app_env.h"
#include "platform/command.h"
#include "platform/document_opener.h"

#include <QDir>
#include <QFileInfo>

namespace vanto::shell {

QString catalogPathFor(const QString& programFolder) {
    const qsizetype slash = programFolder.lastIndexOf('/');
    const qsizetype backslash = programFolder.lastIndexOf('\\');
    const qsizetype last = std::max(slash, backslash);
    if (last < 0) return QStringLiteral("Catalog") + QDir::separator();
    return programFolder.left(last + 1) + QStringLiteral("Catalog") + programFolder.at(last);
}

QString GetCatalogPath() { return catalogPathFor(platform::programFolder()); }

Error shellError(int result) {
    struct Row {
        int result;
        long number;
        const char* text;
    };
    static constexpr Row kTable[] = {
        {0, 7, "Out of memory"},
        {2, 53, "File not found"},
        {3, 76, "Path not found"},
        {5, 75, "Path/file access error"},
        {8, 7, "Out of memory"},
        {11, kUserErrorBase + 1048 + 11, "The executable file is invalid or corrupt"},
        {26, 75, "A sharing violation occurred."},
        {27, kUserErrorBase + 1048 + 27, "This file type does not have a valid file association."},
        {28, 286, "The file could not be opened due to time out. Please try again in a moment."},
        {29, 285, "The file could not be opened because the DDE transaction failed. Please try again in a moment."},
        {30, 285, "The file could not be opened because the target application is busy. Please try again in a moment."},
        {31, kUserErrorBase + 1048 + 31, "No application is associated with this file type."},
        {32, 48, "The specified dynamic-link library was not found."},
    };
    const std::string source = platform::programName().toStdString() + "ShellEx";
    for (const Row& row : kTable)
        if (row.result == result) return Error(row.number, source, row.text);
    return Error(kUserErrorBase + 1048 + result, source,
                 "An error occurred occurred whilst trying to open or print the selected file.");
}

bool ShellEx(const QString& file, int showCommand, const QString& parameters, const QString& workingFolder,
             const QString& operation, long ownerWindow) {
    (void)showCommand;
    (void)parameters;
    (void)operation;
    (void)ownerWindow;
    QString path = file;
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (!workingFolder.isEmpty() && QFileInfo(path).isRelative()) path = QDir(workingFolder).filePath(path);
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) throw shellError(kShellPathNotFound);
    if (!info.exists()) throw shellError(kShellFileNotFound);
    // Documents only: a folder or a program is never started from here.
    if (info.isDir() || file.toUpper().contains(QLatin1String(".EXE")) || info.isExecutable())
        throw shellError(kShellAccessDenied);
    if (!platform::openDocument(info.absoluteFilePath())) throw shellError(kShellNoAssociation);
    return true;
}

void openCatalogDocument(QWidget* parent, const QString& name) {
    // The quotes are part of the name the shell gets and of the message.
    const QString fullName = QLatin1Char('"') + GetCatalogPath() + name + QLatin1Char('"');
    // A missing folder (no catalog installed) is a missing document too: the
    // user learns which file was looked for, and where.
    constexpr long kErrFileNotFound = 53;
    constexpr long kErrPathNotFound = 76;
    const platform::CommandBox box{QStringLiteral("Error Loading Document"), platform::Icon::None,
                                   [&](const Error& e) {
                                       return e.number() == kErrFileNotFound || e.number() == kErrPathNotFound
                                                  ? QStringLiteral("Document not found in path ") + fullName
                                                  : QString::fromStdString(e.description());
                                   }};
    platform::runCommand(parent, box, [&] { ShellEx(fullName, 10, QString(), QString(), QStringLiteral("open"), 0); });
}

} // namespace vanto::shell
