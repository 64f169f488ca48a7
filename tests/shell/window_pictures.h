// Pictures of a window's tabs for a reviewer, and what a test can check in
// one: every visible control inside its frame, no two overlapping, no
// caption, button text or list item cut short.
#pragma once

#include "support/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace vanto::testing {

// Whether two controls may share their place (a picture and its frame line).
using SharedPlace = std::function<bool(const QString& a, const QString& b)>;

inline void expectTabFits(QWidget* window, QWidget* tab, const SharedPlace& shared = {}) {
    for (QWidget* c : tab->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || !c->isVisibleTo(window)) continue;
        const QString name = c->objectName();
        const std::string n = name.toStdString();
        EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << n << " reaches out of its frame";
        if (auto* label = qobject_cast<QLabel*>(c); label && label->pixmap().isNull()) {
            EXPECT_LE(label->sizeHint().width(), label->width() + 2) << n << " cuts its caption short";
        }
        if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << n;
        }
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->currentText()) + 24, combo->width()) << n;
        }
        if (auto* frame = qobject_cast<QGroupBox*>(c); frame && !frame->title().isEmpty()) {
            // The caption reads whole, and the first row inside stays below it.
            EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width()) << n;
            for (QWidget* inner : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (inner->objectName().isEmpty() || !inner->isVisibleTo(window)) continue;
                EXPECT_GE(inner->y(), frame->contentsRect().top())
                    << inner->objectName().toStdString() << " runs into the caption of " << n;
            }
        }
        for (QWidget* other : c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == c || other->objectName().isEmpty() || !other->isVisibleTo(window)) continue;
            if (shared && shared(name, other->objectName())) continue;
            EXPECT_FALSE(c->geometry().intersects(other->geometry()))
                << n << " overlaps " << other->objectName().toStdString();
        }
    }
}

// Saves a picture of every tab of the window's tab control as
// "<prefix>_<tab>.png" (tab by its caption, in lower case) and checks each.
inline void picturesOfEveryTab(QWidget* window, QTabWidget* tabs, const QString& prefix,
                               const SharedPlace& shared = {}) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QString file = QStringLiteral("%1_%2.png").arg(prefix, tabs->tabText(tab).toLower());
        EXPECT_TRUE(window->grab().save(screenshotPath(qPrintable(file)))) << file.toStdString();
        expectTabFits(window, tabs->widget(tab), shared);
    }
}

} // namespace vanto::testing
