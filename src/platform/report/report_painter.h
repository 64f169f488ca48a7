// Painting produced report pages with QPainter, for the preview, the printer,
// the PDF file and page pictures. The reports' one font family is chosen
// here: Liberation Sans, whose widths match the Arial-width text the layouts
// were drawn for; DejaVu Sans when it is missing.
#pragma once

#include "report/document.h"
#include "report/produce.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <map>
#include <string>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vanto::platform {

// The pictures a report shows, by the key its picture items carry.
using PictureSet = std::map<std::string, QImage>;

// The family the reports print in (loaded once from the font files).
QString reportFontFamily();

// A report font sized in twips, for a painter whose unit is the twip.
QFont reportFont(const report::Font& font);

// One line of a wrapped text as it prints: its text and its box, in twips
// from the paper's top left corner.
struct PrintedLine {
    QString text;
    QRectF box;
};

// The lines a wrapped text prints: broken at word boundaries to its box's
// width less report::kTextPadding at either side, from the box's top, a line feed starting a new line and a carriage
// return printing as a blank. Only lines that fit whole in the box's height
// print; the first one that would be cut at its foot ends the text, so a long
// text ends cleanly inside its place and never spills onto what lies below.
// Measured on `device` (null: the default one) as it prints there.
std::vector<PrintedLine> wrappedLines(const report::PlacedText& text, QPaintDevice* device = nullptr);

// How the reports' texts measure as they print, for report::produce: the
// lines of a wrapped text as wrappedLines breaks them, and a text's width
// on one line (textWidth).
const report::TextFlow& reportTextFlow();

// The width of a text on one line in the report font, in twips.
double textWidth(const std::string& text, const report::Font& font);

// Paints one page; the painter's coordinates must be twips from the paper's
// top left corner. A picture whose key the set lacks is left out.
void paintPage(QPainter& painter, const report::Page& page, const PictureSet& pictures);

// Paints one page on a device whose paper is `deviceWidth` units wide.
void paintPageScaled(QPainter& painter, const report::Document& doc, int pageIndex, double deviceWidth,
                     const PictureSet& pictures);

// One page as a picture at `dpi` dots per inch, on white.
QImage renderPage(const report::Document& doc, int pageIndex, int dpi, const PictureSet& pictures);

} // namespace vanto::platform
