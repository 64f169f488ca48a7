// Pictures of the air-handler window and its mixed-air dialog for a
// reviewer, in either unit system, with every option shown: on every tab no
// visible control reaches out of its frame, overlaps another or cuts its
// caption short, and no frame's first row runs into its caption.
#include "air_handler_fixture.h"
#include "airhandler/mixed_air_dialog.h"
#include "window_pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

namespace vanto::airhandler {
namespace {

class WindowPictures : public AirHandlerTest, public ::testing::WithParamInterface<UnitSystem> {};

TEST_P(WindowPictures, EveryTabOfARatedDesignFitsItsFrames) {
    const bool metric = GetParam() == UnitSystem::Metric;
    if (metric) job()->CmbSIUnit()->setCurrentIndex(1);
    main->showMaximized();
    FrmAirHandler* w = newDesign();
    chooseUnit();
    if (metric) {
        type(0, QStringLiteral("560"));
        type(1, QStringLiteral("125"));
    }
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

    const QString prefix = metric ? QStringLiteral("air_handler_metric") : QStringLiteral("air_handler_english");
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTMain"));
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
    testing::picturesOfEveryTab(w, tabs, prefix, [](const QString& a, const QString& b) {
        // The picture and its frame line share their place.
        const QStringList picture{"Shape1", "picmodel"};
        return picture.contains(a) || picture.contains(b);
    });

    // The mixed-air dialog over the window, as the button opens it.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_TRUE(dialog->grab().save(testing::screenshotPath(qPrintable(prefix + "_mixed_air.png"))));
        testing::expectTabFits(dialog, dialog);
        dialog->controls().button("cmdCancel")->click();
    });
    showMixedAirDialog(*w);
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Units, WindowPictures, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) {
                             return std::string(info.param == UnitSystem::Metric ? "Metric" : "English");
                         });

} // namespace
} // namespace vanto::airhandler
