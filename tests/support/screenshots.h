// Pictures for a reviewer: where the test programs write them (the build
// folder's "screenshots", named by the program's VANTO_SCREENSHOT_DIR), and
// how a test sees text in a picture.
#pragma once

#include "platform/message.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vanto::testing {

// The path of a picture in the screenshot folder, which is made when missing.
inline QString screenshotPath(const char* name) {
    QDir().mkpath(QStringLiteral(VANTO_SCREENSHOT_DIR));
    return QDir(QStringLiteral(VANTO_SCREENSHOT_DIR)).filePath(QLatin1String(name));
}

// The number of pixels of a region that are darker than mid-grey: text.
inline int darkPixels(const QImage& picture, const QRect& region) {
    int dark = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

// A gesture run with the program's real message boxes: the first box it
// shows, pictured over the window it belongs to where it opens (or centred,
// where the platform places no windows), under a title strip with its
// caption, and answered with its default button; its text in boxText.
// Boxes are the program's own afterwards: a test that scripts them takes
// them over again (ScriptedMessages::install).
inline QImage pictureWithBox(QWidget* window, const std::function<void()>& gesture, QString* boxText) {
    platform::setMessageHandler({});
    QImage picture;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        picture = window->grab().toImage();
        const QImage shownBox = box->grab().toImage();
        constexpr int kTitleHeight = 24;
        const QRect inside(QPoint(kTitleHeight, kTitleHeight), picture.size() - QSize(2, 2) * kTitleHeight);
        QRect frame(box->mapToGlobal(QPoint(0, -kTitleHeight)) - window->mapToGlobal(QPoint(0, 0)),
                    shownBox.size() + QSize(0, kTitleHeight));
        if (!inside.contains(frame)) frame.moveCenter(picture.rect().center());
        QPainter painter(&picture);
        painter.fillRect(frame.left(), frame.top(), frame.width(), kTitleHeight, QColor(0x3b, 0x5f, 0x9f));
        painter.setPen(Qt::white);
        painter.drawText(QRect(frame.left(), frame.top(), frame.width(), kTitleHeight), Qt::AlignCenter,
                         box->windowTitle());
        painter.drawImage(frame.left(), frame.top() + kTitleHeight, shownBox);
        painter.setPen(Qt::black);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        if (boxText) *boxText = box->text();
        box->accept();
    });
    gesture();
    return picture;
}

} // namespace vanto::testing
