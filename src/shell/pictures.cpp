/*
 * Draws the program's pictures with QPainter at run time, all built on one helper, drawFan, which
 * paints a seven-bladed fan wheel inside a ring around a given centre. drawLogoPicture sizes every
 * element as a fraction of the requested height and drawBackgroundPicture as a fraction of the
 * smaller side, so each picture scales to any size it is asked for. drawProgramIcon paints the
 * rounded-square icon at six pixel sizes and collects them in one QIcon. The functions share no
 * state; each paints into its own new image.
 */
#include "shell/pictures.h"

#include "shell/app_title.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vanto::shell {
namespace {

// A fan wheel of curved blades in a housing ring, centred at c.
void drawFan(QPainter& p, QPointF c, double radius, const QColor& color) {
    // save and restore keep the translation and the seven rotations local, so the caller's painter
    // returns to its own coordinates afterwards.
    p.save();
    p.translate(c);
    // The ring pen is 6% of the radius but at least one pixel: a 16-pixel icon has a fan radius of
    // 6.4, whose 0.38 is raised to 1.0.
    QPen ring(color, std::max(1.0, radius * 0.06));
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    constexpr int kBlades = 7;
    // Each pass draws one blade pointing up from the hub, then turns the frame by 360/7 degrees
    // (about 51.4), so the seventh turn brings it back to the start.
    for (int i = 0; i < kBlades; ++i) {
        QPainterPath blade;
        blade.moveTo(0, -radius * 0.18);
        blade.cubicTo(radius * 0.35, -radius * 0.35, radius * 0.55, -radius * 0.62, radius * 0.12, -radius * 0.86);
        blade.cubicTo(radius * 0.22, -radius * 0.55, radius * 0.08, -radius * 0.35, 0, -radius * 0.18);
        p.drawPath(blade);
        p.rotate(360.0 / kBlades);
    }
    p.drawEllipse(QPointF(0, 0), radius * 0.2, radius * 0.2);
    p.restore();
}

} // namespace

QImage drawLogoPicture(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0, 0, 128));
    sky.setColorAt(1, QColor(0, 40, 110));
    p.fillRect(image.rect(), sky);

    const double h = size.height();
    drawFan(p, QPointF(size.width() * 0.8, h * 0.42), h * 0.28, QColor(120, 170, 230));

    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(std::max(10, int(h * 0.11)));
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(size.width() * 0.06, h * 0.22, size.width() * 0.6, h * 0.2), Qt::AlignLeft | Qt::AlignVCenter,
               productName());

    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(std::max(8, int(h * 0.05)));
    p.setFont(line);
    p.setPen(QColor(200, 220, 255));
    p.drawText(QRectF(size.width() * 0.06, h * 0.42, size.width() * 0.6, h * 0.1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Fan coils, terminal units and air handlers"));
    p.drawText(QRectF(size.width() * 0.06, h * 0.78, size.width() * 0.88, h * 0.1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version ") + AppTitle().section(QLatin1Char(' '), -1));
    p.setPen(QPen(QColor(120, 170, 230), std::max(1.0, h * 0.008)));
    p.drawLine(QPointF(size.width() * 0.06, h * 0.55), QPointF(size.width() * 0.55, h * 0.55));
    return image;
}

QImage drawBackgroundPicture(const QSize& size) {
    // A zero-sized viewport still gets a 1x1 image, so the painter always has a valid device.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() / 2.0), std::max(size.width(), size.height()) * 0.7);
    glow.setColorAt(0, QColor(236, 241, 248));
    glow.setColorAt(1, QColor(176, 190, 212));
    p.fillRect(image.rect(), glow);

    // Example: an 800x600 area gives unit 600, a fan of radius 168 centred at (400, 270), and the
    // name in a 60-pixel band from y 468, below the fan's bottom edge at 438.
    const double unit = std::min(size.width(), size.height());
    drawFan(p, QPointF(size.width() / 2.0, size.height() / 2.0 - unit * 0.05), unit * 0.28, QColor(150, 168, 196));

    QFont name(QStringLiteral("DejaVu Serif"));
    name.setPixelSize(std::max(10, int(unit * 0.07)));
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(90, 108, 140));
    p.drawText(QRectF(0, size.height() / 2.0 + unit * 0.28, size.width(), unit * 0.1), Qt::AlignCenter, productName());
    return image;
}

QIcon drawProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
        drawFan(p, QPointF(size / 2.0, size / 2.0), size * 0.4, QColor(170, 205, 245));
        // The painter must end before the image is converted, so every stroke is in the pixmap.
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace vanto::shell
