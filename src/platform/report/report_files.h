// Produced reports written to files: PDF through QPdfWriter, with the
// report font embedded, and Rich Text through our own small writer. Both
// files are written whole or not at all (QSaveFile): a failing write leaves
// any earlier file of that name as it was and raises the error.
//
// The Rich Text keeps the pages' layout: each text and picture stands in a
// frame placed on its page, each rule is a line shape, and a page break
// separates the pages, so a word processor shows the sheet as printed.
#pragma once

#include "platform/report/report_painter.h"
#include "report/document.h"

#include <QByteArray>
#include <QString>

namespace vanto::platform {

// The document as Rich Text (Windows-1252 with Unicode escapes).
QByteArray richTextOf(const report::Document& doc, const PictureSet& pictures);

// Writes the document to path; raises the application error (source
// "Report Export") naming the file when it cannot be written.
void writeRichText(const report::Document& doc, const QString& path, const PictureSet& pictures);
void writePdf(const report::Document& doc, const QString& path, const PictureSet& pictures);

} // namespace vanto::platform
