// Pictures of the air-handler window for a reviewer, with every option
// shown: on every tab no visible control reaches out of its frame, overlaps
// another or cuts its caption short.
#include "air_handler_fixture.h"
#include "support/screenshots.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace vanto::airhandler {
namespace {

class WindowPictures : public AirHandlerTest {};

TEST_F(WindowPictures, EveryTabOfARatedDesignFitsItsFrames) {
    main->showMaximized();
    FrmAirHandler* w = newDesign();
    chooseUnit();
    type(25, QStringLiteral("2"));
    type(26, QStringLiteral("AHU-101"));
    choose("CmbCFluid", "Propylene Glycol");
    type(23, QStringLiteral("30"));
    choose("CmbHFluid", "Ethylene Glycol");
    type(24, QStringLiteral("40"));
    tick(1);
    choose("CmbHVolt", "208/3");
    choose("CmbHKW", w->controls().list("CmbHKW")->itemText(0));
    tick(2);
    tick(3);
    messages.setMode(testing::ScriptedMessages::Mode::Lenient);  // the mixed-air dialog may ask
    clickTab(shell::DesignForm::kPerformanceTab);
    ASSERT_EQ(w->currentTab(), shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());

    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTMain"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        const QImage picture = w->grab().toImage();
        EXPECT_TRUE(picture.save(testing::screenshotPath(qPrintable(QStringLiteral("air_handler_window_%1.png").arg(tab)))));
        EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
        for (QWidget* c : tabs->widget(tab)->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || !c->isVisibleTo(w)) continue;
            const std::string name = c->objectName().toStdString();
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name;
            if (auto* label = qobject_cast<QLabel*>(c); label && label->pixmap().isNull()) {
                EXPECT_LE(label->sizeHint().width(), label->width() + 2) << name;
            }
            if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << name;
            }
            if (auto* combo = qobject_cast<QComboBox*>(c)) {
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->currentText()) + 24, combo->width()) << name;
            }
            for (QWidget* other : c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == c || other->objectName().isEmpty() || !other->isVisibleTo(w)) continue;
                if (name == "Shape1" || other->objectName() == "Shape1" || name == "picmodel" ||
                    other->objectName() == "picmodel")
                    continue;  // the picture and its frame line share their place
                EXPECT_FALSE(c->geometry().intersects(other->geometry()))
                    << name << " overlaps " << other->objectName().toStdString();
            }
        }
    }
}

} // namespace
} // namespace vanto::airhandler
