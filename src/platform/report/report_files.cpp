#include "platform/report/report_files.h"

#include "common/error.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

namespace vanto::platform {
namespace {

constexpr const char* kExportSource = "Report Export";

[[noreturn]] void raiseWriteError(const QString& path, const QString& reason) {
    throw Error(kAppError, kExportSource, QStringLiteral("Cannot write %1: %2").arg(path, reason).toStdString());
}

// Text as Rich Text: the reserved characters escaped, line breaks as
// \line in text of several lines and as blanks in one-line text (as the
// painter shows it), anything beyond ASCII as a Unicode escape with "?" for
// readers that do not know it.
QByteArray escaped(const std::string& utf8, bool multiLine = false) {
    QByteArray out;
    const QString text = QString::fromStdString(utf8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r' || c == '\n') {
            const bool crlf = c == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
            if (!crlf) out += multiLine ? "\\line " : " ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else if (c >= 0x20) {
            out += "\\u" + QByteArray::number(static_cast<short>(c)) + '?';
        }
    }
    return out;
}

QByteArray num(long long v) { return QByteArray::number(v); }

// A frame placed on the page at (left, top), width x height; single-line
// text is centred in the frame's height as the painter centres it.
QByteArray frameStart(report::Twips left, report::Twips top, report::Twips width, report::Twips height,
                      bool exactHeight) {
    return "{\\pard\\plain\\pvpg\\phpg\\posx" + num(left) + "\\posy" + num(top) + "\\absw" + num(width) +
           "\\absh" + num(exactHeight ? -height : height) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\nowrap";
}

QByteArray textFrame(const report::PlacedText& t) {
    const int lineHeight = static_cast<int>(t.font.points * 23);
    QByteArray rtf = frameStart(t.left, t.top, t.width, t.height, !t.wrap);
    if (!t.wrap) rtf += "\\sb" + num(std::max(0, (t.height - lineHeight) / 2));
    rtf += t.align == report::Align::Center ? "\\qc" : t.align == report::Align::Right ? "\\qr" : "\\ql";
    rtf += "\\f0\\fs" + num(static_cast<long long>(t.font.points * 2 + 0.5));
    if (t.font.bold) rtf += "\\b";
    if (t.font.italic) rtf += "\\i";
    rtf += ' ' + escaped(t.text, t.wrap) + "\\par}\n";
    return rtf;
}

QByteArray pictureFrame(const report::PlacedPicture& pic, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray rtf = frameStart(pic.left, pic.top, pic.width, pic.height, true);
    rtf += " {\\pict\\pngblip\\picw" + num(image.width()) + "\\pich" + num(image.height()) + "\\picwgoal" +
           num(pic.width) + "\\pichgoal" + num(pic.height) + "\n";
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) rtf += hex.mid(i, 128) + '\n';
    rtf += "}\\par}\n";
    return rtf;
}

// A line shape in page coordinates; a rule drawn right to left or bottom
// to top is flipped, as the shape's box always runs left to right. The
// shape carries no stacking number: readers then stack it in file order,
// over the page's text frames, so a frame whose box ends on a rule does not
// hide half of the rule's width.
QByteArray lineShape(const report::PlacedLine& l, int id) {
    const int emuPerTwip = 635;
    QByteArray rtf = "{\\shp{\\*\\shpinst\\shpleft" + num(std::min(l.x1, l.x2)) + "\\shptop" +
                     num(std::min(l.y1, l.y2)) + "\\shpright" + num(std::max(l.x1, l.x2)) + "\\shpbottom" +
                     num(std::max(l.y1, l.y2)) +
                     "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0"
                     "\\shplid" + num(1025 + id);
    rtf += "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineWidth}{\\sv " + num(l.width * emuPerTwip) + "}}";
    if ((l.x2 < l.x1) != (l.y2 < l.y1)) rtf += "{\\sp{\\sn fFlipH}{\\sv 1}}";
    rtf += "}}";
    return rtf;
}

// The pages go to memory first and then to the disk whole: a file is written
// entirely or not at all, and a full disk or a folder that cannot be written
// is named with the system's reason (QSaveFile reports a full disk at its
// commit as a success).
void saveWhole(const QString& path, const std::function<void(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    buffer.close();
    if (const WriteFault fault = writeWholeFile(path, bytes)) raiseWriteError(path, fault.reason);
}

} // namespace

QByteArray richTextOf(const report::Document& doc, const PictureSet& pictures) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 " +
                     reportFontFamily().toLatin1() + ";}}\n{\\colortbl;\\red0\\green0\\blue0;}\n";
    rtf += "{\\info{\\title " + escaped(doc.title) + "}}\n";
    rtf += "\\paperw" + num(doc.width) + "\\paperh" + num(doc.height) + "\\margl0\\margr0\\margt0\\margb0";
    if (doc.landscape) rtf += "\\landscape";
    rtf += "\n\\sectd\\pgwsxn" + num(doc.width) + "\\pghsxn" + num(doc.height) +
           "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
    if (doc.landscape) rtf += "\\lndscpsxn";
    rtf += '\n';
    int shapeId = 0;
    for (std::size_t n = 0; n < doc.pages.size(); ++n) {
        const report::Page& page = doc.pages[n];
        for (const report::PlacedPicture& pic : page.pictures) {
            const auto it = pictures.find(pic.key);
            if (it != pictures.end()) rtf += pictureFrame(pic, it->second);
        }
        for (const report::PlacedText& t : page.texts) rtf += textFrame(t);
        // The page's own paragraph, after its frames: readers anchor frames to
        // the paragraph that follows them, so it holds them on this page. It
        // carries the rules and, but on the first page, the page break.
        rtf += "\\pard\\plain\\fs2";
        if (n > 0) rtf += "\\pagebb";
        rtf += ' ';
        for (const report::PlacedLine& l : page.lines) rtf += lineShape(l, ++shapeId);
        rtf += "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

void writeRichText(const report::Document& doc, const QString& path, const PictureSet& pictures) {
    const QByteArray rtf = richTextOf(doc, pictures);
    saveWhole(path, [&](QIODevice& file) { file.write(rtf); });
}

void writePdf(const report::Document& doc, const QString& path, const PictureSet& pictures) {
    saveWhole(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setTitle(QString::fromStdString(doc.title));
        const QSizeF upright(std::min(doc.width, doc.height) / double(report::kTwipsPerInch),
                             std::max(doc.width, doc.height) / double(report::kTwipsPerInch));
        writer.setPageLayout(QPageLayout(QPageSize(upright, QPageSize::Inch),
                                         doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) raiseWriteError(path, QStringLiteral("the PDF writer did not start"));
        for (std::size_t n = 0; n < doc.pages.size(); ++n) {
            if (n > 0) writer.newPage();
            paintPageScaled(painter, doc, static_cast<int>(n), writer.width(), pictures);
        }
        painter.end();
    });
}

} // namespace vanto::platform
