// Reading exported report files back in tests: the text of a Rich Text file
// (our own small reader: groups of pictures, shapes and tables are passed
// over), and the text and fonts of a PDF file through poppler's pdftotext
// and pdffonts. Also LibreOffice's conversion of a file to PDF, when it is
// installed.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vanto::testing {

// The text a word processor shows: paragraphs and line breaks as "\n".
QString richTextPlainText(const QByteArray& rtf);

// The standard output of a program run with arguments, or nothing when it
// cannot be started or fails.
std::optional<QString> programOutput(const QString& program, const QStringList& arguments);

// pdftotext of the file, every run of white space made one blank.
QString pdfText(const QString& pdfPath);

// The path of LibreOffice, or "" when it is not installed.
QString libreOfficeProgram();

// Converts the file to PDF in outFolder with LibreOffice; the PDF's path, or
// "" when the conversion failed.
QString convertWithLibreOffice(const QString& file, const QString& outFolder);

} // namespace vanto::testing
