// Reading exported report files back in tests: the text of a Rich Text file
// (our own small reader: groups of pictures, shapes and tables are passed
// over), and the text and fonts of a PDF file through poppler's pdftotext
// and pdffonts. Also LibreOffice's conversion of files to PDF.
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

// Converts the files to PDF in outFolder with one start of LibreOffice; the
// PDFs' paths in the files' order, "" for each that was not converted. All
// conversions of a test run share one profile (VANTO_OFFICE_PROFILE, made
// fresh by the run's "office_profile" fixture) and take turns on it through
// a lock beside it, as two starts on one profile do not both convert. The
// first start on a fresh profile takes long on a loaded machine: the time
// allowed is generous.
QStringList convertWithLibreOffice(const QStringList& files, const QString& outFolder);
QString convertWithLibreOffice(const QString& file, const QString& outFolder);

} // namespace vanto::testing
