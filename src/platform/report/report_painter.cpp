#include "platform/report/report_painter.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

namespace vanto::platform {
namespace {

QRectF boxOf(report::Twips left, report::Twips top, report::Twips width, report::Twips height) {
    return QRectF(left, top, width, height);
}

Qt::Alignment alignmentOf(report::Align align) {
    switch (align) {
    case report::Align::Center: return Qt::AlignHCenter;
    case report::Align::Right: return Qt::AlignRight;
    case report::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// The text as the painter lays it out: a line feed breaks the line, a
// carriage return prints as a blank.
QString laidOutText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    for (QChar& c : text) {
        if (c == QLatin1Char('\r')) c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n')) c = QChar::LineSeparator;
    }
    return text;
}

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    text.truncate(end);
    return text;
}

} // namespace

QString reportFontFamily() {
    static const QString family = [] {
        const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation/");
        int loaded = -1;
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"})
            if (QFile::exists(folder + QLatin1String(file)))
                loaded = QFontDatabase::addApplicationFont(folder + QLatin1String(file));
        if (loaded >= 0) return QStringLiteral("Liberation Sans");
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}

QFont reportFont(const report::Font& font) {
    QFont f(reportFontFamily());
    f.setPixelSize(std::max(1, static_cast<int>(font.points * report::kTwipsPerPoint + 0.5)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setKerning(false);  // the same advance on every device
    // Unhinted, a text is as wide on a page picture, in the preview and in
    // the PDF as when it is measured against its box.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// A long text is laid out a window of this many characters at a time, each
// from the start of a line: QTextLayout takes time that grows with the
// square of a word's length where it breaks a word within itself (a tag of a
// megabyte without a blank would take most of a minute), and the lines of a
// window, all but its last, are the text's own, since where a line breaks
// depends only on what comes before its end.
constexpr qsizetype kLayoutWindow = 2048;

// The lines of a wrapped text in a box of that width, from the box's top,
// as far down as maxHeight allows whole lines.
std::vector<PrintedLine> layOutLines(const std::string& utf8, const report::Font& font, QRectF box, qreal maxHeight,
                                     QPaintDevice* device) {
    const QString text = laidOutText(utf8);
    const QFont qfont = reportFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal leading = QFontMetricsF(qfont, device).leading();

    std::vector<PrintedLine> lines;
    qreal y = 0;
    qsizetype start = 0;
    qsizetype window = kLayoutWindow;
    while (true) {
        const bool toEnd = text.size() - start <= window;
        const QString part = text.mid(start, toEnd ? -1 : window);
        QTextLayout layout(part, qfont, device);
        layout.setTextOption(option);
        struct Laid {
            qsizetype start, length;
            qreal height;
        };
        std::vector<Laid> laid;
        qreal bottom = y;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            laid.push_back({line.textStart(), line.textLength(), line.height()});
            // The lines below the first that would be cut at the foot print
            // nothing: they need no laying out.
            bottom += (lines.empty() && laid.size() == 1 ? 0 : leading) + line.height();
            if (bottom > maxHeight) break;
        }
        layout.endLayout();
        // A line that reaches below maxHeight ends what prints, where the
        // window's text goes on after it: it is then the line the whole text
        // has there (a window's last line may end sooner), and a larger
        // window would only lay it out again to learn that it does not fit.
        const bool full = bottom > maxHeight && !laid.empty() &&
                          laid.back().start + laid.back().length < part.size();
        // A window of a single line tells nothing of where the next begins.
        if (!toEnd && !full && laid.size() < 2) {
            window *= 2;
            continue;
        }
        const std::size_t kept = toEnd || full ? laid.size() : laid.size() - 1;
        for (std::size_t n = 0; n < kept; ++n) {
            if (!lines.empty()) y += leading;
            if (y + laid[n].height > maxHeight) return lines;
            lines.push_back({withoutTrailingBlanks(part.mid(laid[n].start, laid[n].length)),
                             QRectF(box.left(), box.top() + y, box.width(), laid[n].height)});
            y += laid[n].height;
        }
        if (toEnd || full) return lines;
        start += laid[kept].start;
        window = kLayoutWindow;
    }
}

} // namespace

std::vector<PrintedLine> wrappedLines(const report::PlacedText& t, QPaintDevice* device) {
    const qreal pad = report::kTextPadding;
    return layOutLines(t.text, t.font, QRectF(t.left + pad, t.top, t.width - 2 * pad, t.height), t.height, device);
}

const report::TextFlow& reportTextFlow() {
    static const report::TextFlow flow{
        [](const std::string& text, const report::Font& font, report::Twips width) {
            std::vector<std::string> lines;
            for (const PrintedLine& l : layOutLines(text, font, QRectF(0, 0, width - 2 * report::kTextPadding, 0),
                                                    std::numeric_limits<qreal>::max(), nullptr))
                lines.push_back(l.text.toStdString());
            return lines;
        },
        [](const report::Font& font) {
            const QFontMetricsF metrics(reportFont(font));
            return static_cast<report::Twips>(std::ceil(metrics.height() + metrics.leading()));
        },
        [](const std::string& text, const report::Font& font) { return textWidth(text, font); }};
    return flow;
}

double textWidth(const std::string& text, const report::Font& font) {
    // Reports measure many texts, most of them again and again ("(F)",
    // "0.50"), in few fonts: the metrics of each font once, and the width of
    // each text in it once (up to a bound, past which the widths start over).
    struct Measured {
        QFontMetricsF metrics;
        std::unordered_map<std::string, double> widths;
    };
    static std::map<std::tuple<double, bool, bool>, Measured> fonts;
    const auto key = std::tuple(font.points, font.bold, font.italic);
    auto it = fonts.find(key);
    if (it == fonts.end()) it = fonts.emplace(key, Measured{QFontMetricsF(reportFont(font)), {}}).first;
    Measured& m = it->second;
    if (const auto known = m.widths.find(text); known != m.widths.end()) return known->second;
    if (m.widths.size() > 20000) m.widths.clear();
    // On one line, as the painter prints it, a line break is a blank.
    QString line = QString::fromStdString(text);
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return m.widths[text] = m.metrics.horizontalAdvance(line);
}

void paintPage(QPainter& p, const report::Page& page, const PictureSet& pictures) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const report::PlacedPicture& pic : page.pictures) {
        const auto it = pictures.find(pic.key);
        if (it != pictures.end()) p.drawImage(boxOf(pic.left, pic.top, pic.width, pic.height), it->second);
    }
    for (const report::PlacedLine& l : page.lines) {
        QPen pen(Qt::black, l.width);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    p.setPen(Qt::black);
    for (const report::PlacedText& t : page.texts) {
        p.setFont(reportFont(t.font));
        if (t.wrap) {
            const int flags = static_cast<int>(alignmentOf(t.align) | Qt::AlignTop) | Qt::TextSingleLine;
            for (const PrintedLine& l : wrappedLines(t, p.device())) p.drawText(l.box, flags, l.text);
        } else {
            const int flags = static_cast<int>(alignmentOf(t.align) | Qt::AlignVCenter) | Qt::TextSingleLine;
            p.drawText(boxOf(t.left, t.top, t.width, t.height), flags, QString::fromStdString(t.text));
        }
    }
    p.restore();
}

void paintPageScaled(QPainter& p, const report::Document& doc, int pageIndex, double deviceWidth,
                     const PictureSet& pictures) {
    p.save();
    const double scale = deviceWidth / doc.width;
    p.scale(scale, scale);
    paintPage(p, doc.pages.at(static_cast<std::size_t>(pageIndex)), pictures);
    p.restore();
}

QImage renderPage(const report::Document& doc, int pageIndex, int dpi, const PictureSet& pictures) {
    const double perTwip = dpi / double(report::kTwipsPerInch);
    QImage image(static_cast<int>(doc.width * perTwip + 0.5), static_cast<int>(doc.height * perTwip + 0.5),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter p(&image);
    paintPageScaled(p, doc, pageIndex, image.width(), pictures);
    return image;
}

} // namespace vanto::platform
