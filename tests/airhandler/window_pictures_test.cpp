// Pictures of the air-handler window and its mixed-air dialog for a
// reviewer, in either unit system, with every option shown: on every tab no
// visible control reaches out of its frame, overlaps another or cuts its
// caption short, and no frame's first row runs into its caption.
#include "air_handler_fixture.h"
#include "airhandler/mixed_air_dialog.h"
#include "window_pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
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
        // Each temperature with its unit beside it.
        for (int i : {0, 1, 2, 3, 6, 7})
            EXPECT_EQ(dialog->controls().label(qPrintable(QStringLiteral("lblUnit_%1").arg(i)))->text(),
                      metric ? QStringLiteral("(\u00b0C)") : QStringLiteral("(\u00b0F)"));
        dialog->controls().button("cmdCancel")->click();
    });
    showMixedAirDialog(*w);
    EXPECT_TRUE(shown);
}

// A Metric design with a mixing box saved and opened again from the design
// list: the list, the window's Performance tab and the mixed-air dialog,
// each number in the window's decimals.
TEST_F(AirHandlerTest, AReopenedMetricDesignBesideTheDesignList) {
    job()->selectUnits(indexOf(UnitSystem::Metric));
    main->showMaximized();
    newDesign();
    chooseUnit();
    type(0, QStringLiteral("566.28"));
    type(1, QStringLiteral("124.4"));
    type(26, QStringLiteral("AHU-101"));
    tick(2);
    clickTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());
    click("CmdSaveasNew");
    ASSERT_TRUE(closeAndReopen());
    clickTab(shell::DesignForm::kPerformanceTab);
    settle();
    EXPECT_EQ(box(6), "26.67");
    EXPECT_TRUE(window->grab().toImage().save(testing::screenshotPath("air_handler_reopened_metric.png")));
    EXPECT_TRUE(job()->grab().toImage().save(testing::screenshotPath("air_handler_metric_design_list.png")));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->controls().text("txtMACTL_1")->text(), "19.44");
        EXPECT_TRUE(dialog->grab().save(testing::screenshotPath("air_handler_reopened_metric_mixed_air.png")));
        dialog->controls().button("cmdCancel")->click();
    });
    showMixedAirDialog(*window);
    EXPECT_TRUE(shown);
}

// The room a line edit gives its text: its contents less the frame and the
// margins it keeps on either side.
int textRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    constexpr int kLineEditMargin = 2;  // the toolkit's own, each side
    return contents.width() - 2 * kLineEditMargin - box->textMargins().left() - box->textMargins().right();
}

// Every result box shows the largest result a unit gives whole: 7 digits of
// Btu/h and a decimal (the largest unit moves 9600 CFM, so no load reaches
// 10 million Btu/h); the SI captions read "kW" and "kPa".
TEST_P(WindowPictures, TheResultBoxesHoldTheLargestResults) {
    const bool metric = GetParam() == UnitSystem::Metric;
    if (metric) job()->CmbSIUnit()->setCurrentIndex(1);
    main->showMaximized();
    FrmAirHandler* w = newDesign();
    chooseUnit();
    tick(1);
    for (int result : {4, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31, 32, 34}) {
        QLineEdit* b = w->txtMACTL(result);
        // The face velocity stays below 10 000 FPM.
        const QString largest = result == 4 ? QStringLiteral("99999") : QStringLiteral("-9999999.9");
        EXPECT_LE(b->fontMetrics().horizontalAdvance(largest), textRoom(b)) << result;
    }
    if (metric) {
        EXPECT_EQ(shown("Label3_11"), "(kW)");
        EXPECT_EQ(shown("Label3_15"), "(kPa)");
        EXPECT_EQ(shown("Label3_18"), "(kPa)");
    }
    EXPECT_EQ(shown("Label20"), "Electric Heat kW");
}

// The Unit Tag holds 10 characters and says so beside it; a key typed
// beyond them is dropped and a paste that does not fit is refused whole,
// each with the hint emphasised.
class UnitTag : public AirHandlerTest {};

TEST_F(UnitTag, SaysHowLongItMayBe) {
    newDesign();
    QLabel* hint = window->controls().label("lblTagHint");
    EXPECT_EQ(hint->text(), "(max. 10 characters)");
    EXPECT_TRUE(hint->isVisibleTo(window));
    EXPECT_TRUE(hint->styleSheet().isEmpty());

    type(26, QStringLiteral("AHU-1234567890"));
    EXPECT_EQ(box(26), "AHU-123456");
    EXPECT_FALSE(hint->styleSheet().isEmpty());
    QTest::keyClick(window->txtMACTL(26), Qt::Key_Backspace);
    EXPECT_EQ(box(26), "AHU-12345");
    EXPECT_TRUE(hint->styleSheet().isEmpty());

    // A paste into the middle is taken when it fits, and else refused.
    window->txtMACTL(26)->setCursorPosition(4);
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    window->txtMACTL(26)->paste();
    EXPECT_EQ(box(26), "AHU-12345");
    EXPECT_FALSE(hint->styleSheet().isEmpty());
    QApplication::clipboard()->setText(QStringLiteral("X"));
    window->txtMACTL(26)->paste();
    EXPECT_EQ(box(26), "AHU-X12345");
}

INSTANTIATE_TEST_SUITE_P(Units, WindowPictures, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) {
                             return std::string(info.param == UnitSystem::Metric ? "Metric" : "English");
                         });

} // namespace
} // namespace vanto::airhandler
