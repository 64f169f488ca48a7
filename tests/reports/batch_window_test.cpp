// The batch-override window as the user meets it: opened from Tools > Batch
// Override, its overrides ticked, typed and chosen, its choices refused with
// their message and the focus on what is missing, and the run's results
// listed in columns.
#include "batch_fixture.h"

#include "common/project_tables.h"
#include "reports/batch_window.h"
#include "support/screenshots.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vanto::reports {
namespace {

using testing::ScriptedMessages;

class BatchWindowTest : public BatchTest {
protected:
    BatchWindowTest() {
        messages.setMode(ScriptedMessages::Mode::Strict);
        ctx.reports().registerBatchWindow([this](shell::ShellContext& c) { return new FrmBatch(c, rating); });
    }

    // Tools > Batch Override.
    FrmBatch* open() {
        main->Refresh_DataGrid();
        EXPECT_TRUE(main->mnuToolsBxOver()->isEnabled());
        main->mnuToolsBxOver()->trigger();
        window = dynamic_cast<FrmBatch*>(main->batchWindow());
        return window;
    }

    void tick(const char* name) { check(name)->click(); }
    void choose(const char* listName, const QString& item) {
        QComboBox* l = list(listName);
        const int index = l->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        l->setCurrentIndex(index);
        emit l->activated(index);  // as the user's choice
    }
    void type(const char* boxName, const char* keys) { QTest::keyClicks(box(boxName), QString::fromLatin1(keys)); }

    QCheckBox* check(const char* name) const { return window->findChild<QCheckBox*>(QLatin1String(name)); }
    QComboBox* list(const char* name) const { return window->findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(QLatin1String(name)); }
    QWidget* control(const char* name) const { return window->findChild<QWidget*>(QLatin1String(name)); }
    QListView* results() const { return window->findChild<QListView*>(QStringLiteral("lstResult")); }
    QStringList lines() const {
        QStringList all;
        const QAbstractItemModel* listed = results()->model();
        for (int i = 0; i < listed->rowCount(); ++i) all << listed->index(i, 0).data().toString();
        return all;
    }
    QString toolTip(int line) const { return results()->model()->index(line, 0).data(Qt::ToolTipRole).toString(); }

    FrmBatch* window = nullptr;
};

TEST_F(BatchWindowTest, OpensWithNothingChosenAndUnloadsTheFanCoilWindow) {
    storeRated("FC-1");
    registerFakeWindows();
    ASSERT_TRUE(ctx.designWindows().show(Family::FanCoil));
    ctx.state().NewDesign = false;

    ASSERT_TRUE(open());
    EXPECT_EQ(window->windowTitle(), "Process Batch");
    EXPECT_FALSE(ctx.designWindows().isLoaded(Family::FanCoil));
    EXPECT_TRUE(ctx.state().NewDesign);  // as the released window leaves it
    for (const char* name : {"chkOpt_0", "chkOpt_1", "chkOpt_2", "chkOpt_3", "chkOpt_5", "chkOpt_6", "chkOpt_7"})
        EXPECT_FALSE(check(name)->isChecked()) << name;
    EXPECT_FALSE(control("chkOpt_4"));
    for (const char* name : {"CmbOpt_3", "CmbOpt_7"}) {
        EXPECT_EQ(list(name)->currentIndex(), -1) << name;
        QStringList items;
        for (int i = 0; i < list(name)->count(); ++i) items << list(name)->itemText(i);
        EXPECT_EQ(items, (QStringList{"Water", "Ethylene Glycol", "Propylene Glycol"}));
    }
    for (const char* name : {"txtOpt_0", "txtOpt_1", "txtOpt_2", "txtOpt_4", "txtOpt_5", "txtOpt_6", "txtOpt_8"}) {
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
        EXPECT_FALSE(box(name)->isHidden()) << name;
    }
}

TEST_F(BatchWindowTest, UntickingEmptiesTheValueAndAFluidIsChosenOnlyWhileTicked) {
    storeRated("FC-1");
    ASSERT_TRUE(open());
    tick("chkOpt_0");
    type("txtOpt_0", "7a8.5");  // only digits and the point pass
    EXPECT_EQ(box("txtOpt_0")->text(), "78.5");
    tick("chkOpt_0");
    EXPECT_TRUE(box("txtOpt_0")->text().isEmpty());

    choose("CmbOpt_7", "Ethylene Glycol");
    EXPECT_EQ(list("CmbOpt_7")->currentIndex(), -1);

    tick("chkOpt_3");
    choose("CmbOpt_3", "Ethylene Glycol");
    type("txtOpt_4", "30");
    tick("chkOpt_3");  // the fluid goes, its concentration stays
    EXPECT_EQ(list("CmbOpt_3")->currentIndex(), -1);
    EXPECT_EQ(box("txtOpt_4")->text(), "30");

    tick("chkOpt_3");
    choose("CmbOpt_3", "Water");
    EXPECT_TRUE(box("txtOpt_4")->isHidden());
    EXPECT_TRUE(control("lblCFLConc")->isHidden());
    EXPECT_TRUE(box("txtOpt_4")->text().isEmpty());
    choose("CmbOpt_3", "Propylene Glycol");
    EXPECT_FALSE(box("txtOpt_4")->isHidden());
    EXPECT_FALSE(control("lblCFLConc")->isHidden());
}

struct RefusedCase {
    const char* name;
    std::vector<const char*> ticked;
    std::vector<std::pair<const char*, const char*>> chosen;  // list, item
    const char* message;
    const char* focused;  // "" for none
    std::vector<std::pair<const char*, const char*>> typed = {};  // box, keys
};

class RefusedChoicesTest : public BatchWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedChoicesTest, SaysWhatIsMissingAndRatesNothing) {
    const qint64 key = storeRated("FC-1");
    const DesignValues before = stored(key);
    ASSERT_TRUE(open());
    for (const char* name : GetParam().ticked) tick(name);
    for (auto [listName, item] : GetParam().chosen) choose(listName, QString::fromLatin1(item));
    for (auto [boxName, keys] : GetParam().typed) type(boxName, keys);

    messages.expect("Batch Override", QString::fromUtf8(GetParam().message));
    control("cmdBut_0")->setFocus();
    qobject_cast<QPushButton*>(control("cmdBut_0"))->click();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(stored(key), before);
    if (*GetParam().focused) EXPECT_EQ(window->focusWidget(), control(GetParam().focused));
    else EXPECT_EQ(window->focusWidget(), control("cmdBut_0"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RefusedChoicesTest,
    ::testing::Values(RefusedCase{"NothingTicked", {}, {}, "No parameter is selected", ""},
                      RefusedCase{"WetBulbEmpty", {"chkOpt_1"}, {}, "Selected Parameter is not entered", "txtOpt_1"},
                      RefusedCase{"GlycolWithoutConcentration",
                                  {"chkOpt_3"},
                                  {{"CmbOpt_3", "Ethylene Glycol"}},
                                  "Selected Parameter is not entered",
                                  "CmbOpt_3"},
                      RefusedCase{"HeatingFluidNotChosen", {"chkOpt_7"}, {}, "Selected Parameter is not entered",
                                  "CmbOpt_7"},
                      // A value its box does not take: the box named with its frame's system.
                      RefusedCase{"HeatingAirTooHot",
                                  {"chkOpt_5"},
                                  {},
                                  "Ent. Dry Bulb for Heating System has to be at most 150.0 °F: hotter air is beyond "
                                  "the moist-air relations the coils are rated with",
                                  "txtOpt_5",
                                  {{"txtOpt_5", "150.1"}}},
                      RefusedCase{"GlycolAboveTheTables",
                                  {"chkOpt_3"},
                                  {{"CmbOpt_3", "Ethylene Glycol"}},
                                  "Conc % for Cooling System has to be between 0 and 60 %",
                                  "txtOpt_4",
                                  {{"txtOpt_4", "60.5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchWindowTest, ListsEveryDesignWithItsResultInColumnsAndStartsAfreshEachRun) {
    const qint64 rated = storeRated("FC-1");
    storeUnrated("FC-22");
    ASSERT_TRUE(open());
    tick("chkOpt_7");
    choose("CmbOpt_7", "Propylene Glycol");
    type("txtOpt_8", "40");

    for (int run = 0; run < 2; ++run) {
        qobject_cast<QPushButton*>(control("cmdBut_0"))->click();
        EXPECT_EQ(lines(), (QStringList{"FC-1\t\tSuccessful",
                                        "FC-22\t\tERROR :Technical data does not exist for this Model"}));
    }
    EXPECT_EQ(stored(rated)[fd::HFluid], "PG");
    EXPECT_EQ(stored(rated)[fd::HFluidP], "40");
    // Both stops at the widest tag, in points of the window's font.
    const QFontMetricsF metrics(window->font());
    const int tagPoints = int(std::lround(metrics.horizontalAdvance("FC-22") * 72.0 / window->logicalDpiX()));
    EXPECT_EQ(window->tabStops(), (std::vector<int>{tagPoints, tagPoints}));
    EXPECT_TRUE(qobject_cast<QWidget*>(window->parent())->grab().save(testing::screenshotPath("batch_window.png")));

    qobject_cast<QPushButton*>(control("cmdBut_1"))->click();
    settle();
    EXPECT_FALSE(main->batchWindow());
}

// Records how many lines the result list held each time it was painted.
class PaintedLines : public QObject {
public:
    explicit PaintedLines(QListView* list) : list_(list) { list->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) counts.push_back(list_->model()->rowCount());
        return false;
    }
    std::vector<int> counts;

private:
    QListView* list_;
};

TEST_F(BatchWindowTest, ShowsTheRunAsItGoesAndHowItEnded) {
    storeRated("FC-1");
    storeUnrated("FC-22");
    ASSERT_TRUE(open());
    tick("chkOpt_0");
    type("txtOpt_0", "78");
    QListView* results = this->results();
    auto* button = qobject_cast<QPushButton*>(control("cmdBut_0"));
    button->click();
    ASSERT_EQ(lines().size(), 2);
    QTest::qWait(50);

    // Pressed again: the window is painted with the list empty before any
    // design is rated, and the button is unavailable while the run goes on.
    PaintedLines painted(results);
    bool enabledDuringRun = true;
    QObject::connect(results->model(), &QAbstractItemModel::rowsInserted, window,
                     [&] { enabledDuringRun = enabledDuringRun && button->isEnabled(); });
    button->click();
    ASSERT_FALSE(painted.counts.empty());
    EXPECT_EQ(painted.counts.front(), 0);
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(button->isEnabled());

    auto* progress = window->findChild<QLabel*>(QStringLiteral("lblProgress"));
    EXPECT_EQ(progress->text(), "1 of 2 designs successful");
    // The failed design's whole line as a tooltip; none on a successful one.
    EXPECT_TRUE(toolTip(0).isEmpty());
    EXPECT_EQ(toolTip(1), "FC-22: ERROR :Technical data does not exist for this Model");
}

// ---- input while a run goes on ------------------------------------------------

class InputDuringARun;

// What a user does while the run goes on, and the same once it has ended,
// where it is taken: the box it brings announced, or its effect checked.
struct InputCase {
    const char* name;
    void (InputDuringARun::*act)();
    void (InputDuringARun::*actAndExpectTaken)();
};

class InputDuringARun : public BatchWindowTest, public ::testing::WithParamInterface<InputCase> {
public:
    void clickDeleteDesign() {
        QTest::mouseClick(job()->findChild<QPushButton*>(QStringLiteral("CmdDelUnit")), Qt::LeftButton);
    }
    void deleteDesignAsks() {
        messages.expect("Delete",
                        "Do you want to delete this unit (Unit Tag \"FC-1\", row 1 of 2)? Click OK to Proceed .",
                        platform::Answer::Cancel);
        clickDeleteDesign();
    }

    // A mouse click on the close box in the job window's title bar.
    void clickJobCloseBox() {
        auto* sub = qobject_cast<QMdiSubWindow*>(job()->parentWidget());
        ASSERT_TRUE(sub);
        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = sub->windowFlags();
        bar.titleBarState = uint(sub->windowState());
        bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
        const QRect close = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, sub);
        ASSERT_TRUE(close.isValid());
        // The title bar takes the control the pointer is over.
        QMouseEvent move(QEvent::MouseMove, close.center(), sub->mapToGlobal(close.center()), Qt::NoButton,
                         Qt::NoButton, {});
        QApplication::sendEvent(sub, &move);
        QTest::mouseClick(sub, Qt::LeftButton, {}, close.center());
    }
    void jobCloseBoxAsksToSave() {
        messages.expect("Alert", "Please Save Project.Click OK to Proceed and Lose Data", platform::Answer::Cancel);
        clickJobCloseBox();
    }

    void clickProjectMenu() {
        QMenuBar* bar = main->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(main->MnuProject()->menuAction()).center());
    }
    void projectMenuOpens() {
        clickProjectMenu();
        EXPECT_EQ(QApplication::activePopupWidget(), main->MnuProject());
        main->MnuProject()->close();
    }

    // The space bar on the batch window's own "Exit".
    void pressExitKey() { QTest::keyClick(control("cmdBut_1"), Qt::Key_Space); }
    void exitKeyCloses() {
        pressExitKey();
        settle();
        EXPECT_FALSE(main->batchWindow());
    }
};

// The user's clicks and keys reach the windows while the run goes on (a
// timer fires each time the run lets the windows repaint) and are carried
// out neither then nor afterwards; the same input once the run has ended is.
TEST_P(InputDuringARun, IsDroppedNotCarriedOutLater) {
    const qint64 key = storeRated("FC-1");
    storeRated("FC-2");
    ASSERT_TRUE(open());
    tick("chkOpt_5");
    type("txtOpt_5", "65");
    ctx.state().ProjectUnsaved = true;  // closing the job asks to save

    int injected = 0;
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, window, [&] {
        ++injected;
        (this->*GetParam().act)();
    });
    during.start();
    qobject_cast<QPushButton*>(control("cmdBut_0"))->click();
    during.stop();
    ASSERT_GT(injected, 0);
    for (int i = 0; i < 5; ++i) QTest::qWait(10);

    // Nothing happened: no box (the strict recorder fails on any), every
    // window and the design still there.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(main->batchWindow(), window);
    EXPECT_EQ(lines(), (QStringList{"FC-1\t\tSuccessful", "FC-2\t\tSuccessful"}));
    EXPECT_TRUE(job());
    EXPECT_EQ(stored(key)[fd::HDBE], "65");
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(control("cmdBut_0")->isEnabled());

    (this->*GetParam().actAndExpectTaken)();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputDuringARun,
    ::testing::Values(InputCase{"DeleteDesign", &InputDuringARun::clickDeleteDesign, &InputDuringARun::deleteDesignAsks},
                      InputCase{"JobCloseBox", &InputDuringARun::clickJobCloseBox,
                                &InputDuringARun::jobCloseBoxAsksToSave},
                      InputCase{"ProjectMenu", &InputDuringARun::clickProjectMenu,
                                &InputDuringARun::projectMenuOpens},
                      InputCase{"ExitKey", &InputDuringARun::pressExitKey, &InputDuringARun::exitKeyCloses}),
    [](const auto& info) { return std::string(info.param.name); });

// Records what a label showed, and whether a button was available, each
// time the label was painted, and how many lines a list then held.
class PaintedProgress : public QObject {
public:
    PaintedProgress(QLabel* label, QWidget* button, QListView* list) : label_(label), button_(button), list_(list) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen.push_back({label_->text(), button_->isEnabled(), list_->model()->rowCount()});
        return false;
    }
    struct Seen {
        QString text;
        bool buttonEnabled;
        int lines;
    };
    std::vector<Seen> seen;

private:
    QLabel* label_;
    QWidget* button_;
    QListView* list_;
};

// From the click on the window shows that the run has begun: before any
// design is read it says so, with the button unavailable.
TEST_F(BatchWindowTest, SaysTheRunHasBegunBeforeTheDesignsAreRead) {
    storeRated("FC-1");
    ASSERT_TRUE(open());
    tick("chkOpt_0");
    type("txtOpt_0", "78");
    auto* progress = window->findChild<QLabel*>(QStringLiteral("lblProgress"));
    PaintedProgress painted(progress, control("cmdBut_0"), results());
    // A picture of the window as the run begins, for a reviewer.
    bool pictured = false;
    QTimer picture;
    picture.setInterval(0);
    QObject::connect(&picture, &QTimer::timeout, window, [&] {
        if (pictured || progress->text().isEmpty()) return;
        pictured = qobject_cast<QWidget*>(window->parent())->grab().save(testing::screenshotPath("batch_reading.png"));
    });
    picture.start();
    qobject_cast<QPushButton*>(control("cmdBut_0"))->click();
    picture.stop();
    EXPECT_TRUE(pictured);

    const auto reading = std::find_if(painted.seen.begin(), painted.seen.end(),
                                      [](const auto& s) { return !s.text.isEmpty(); });
    ASSERT_NE(reading, painted.seen.end());
    EXPECT_EQ(reading->text, QString::fromUtf8("Reading designs\u2026"));
    EXPECT_FALSE(reading->buttonEnabled);
    EXPECT_EQ(reading->lines, 0);
    EXPECT_EQ(progress->text(), "1 of 1 design successful");
}

// Clear Project with the window open, then Batch Override: a run over no
// design says so, and with another family chosen the refusal comes before
// the window says that a run begins. The label never says that designs are
// read when no run goes.
TEST_F(BatchWindowTest, AfterClearProjectTheLabelSaysWhatHappened) {
    storeRated("FC-1");
    ASSERT_TRUE(open());
    tick("chkOpt_0");
    type("txtOpt_0", "78.25");
    auto* run = qobject_cast<QPushButton*>(control("cmdBut_0"));
    auto* progress = window->findChild<QLabel*>(QStringLiteral("lblProgress"));
    run->click();
    ASSERT_EQ(progress->text(), "1 of 1 design successful");

    messages.expect("Alert", "Please Save Project.Click OK to Proceed and Lose Data");
    job()->CmdClear()->click();
    ASSERT_EQ(main->batchWindow(), window);
    PaintedProgress painted(progress, run, results());
    run->click();
    EXPECT_EQ(progress->text(), "No design to recalculate");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(run->isEnabled());

    job()->optFamily(1)->click();  // Terminal
    painted.seen.clear();
    messages.expect("Batch Override", QString::fromLatin1(kFanCoilsOnly));
    run->click();
    EXPECT_EQ(progress->text(), "");
    EXPECT_TRUE(lines().isEmpty());
    for (const auto& s : painted.seen) EXPECT_NE(s.text, QString::fromUtf8("Reading designs\u2026"));
    EXPECT_TRUE(run->isEnabled());
}

TEST_F(BatchWindowTest, ALongErrorCanBeReadWhole) {
    storeRated("FC-1");
    const std::string reason = "the design is locked by the reviewer of the project until the revised drawings "
                               "of the third floor have been issued to the mechanical contractor";
    QSqlQuery refuse(ctx.store().database());
    ASSERT_TRUE(refuse.exec(QString::fromStdString("create trigger refuse before update on FileData "
                                                   "begin select raise(abort, '" + reason + "'); end")));
    ASSERT_TRUE(open());
    tick("chkOpt_5");
    type("txtOpt_5", "65");
    qobject_cast<QPushButton*>(control("cmdBut_0"))->click();

    QListView* results = this->results();
    ASSERT_EQ(results->model()->rowCount(), 1);
    EXPECT_NE(toolTip(0).indexOf(QString::fromStdString(reason)), -1);
    // The list scrolls sideways to the end of the line.
    QScrollBar* sideways = results->horizontalScrollBar();
    QApplication::processEvents();
    ASSERT_GT(sideways->maximum(), 0);
    const QFontMetrics metrics(results->font());
    EXPECT_GE(sideways->maximum() + results->viewport()->width(),
              metrics.horizontalAdvance(QString::fromStdString(reason)));
    sideways->setValue(sideways->maximum());
    EXPECT_TRUE(qobject_cast<QWidget*>(window->parent())->grab().save(testing::screenshotPath("batch_long_error.png")));
}

// Every line is as high and as wide as the others: the widest decides how
// far the list scrolls sideways, wherever it stands, and the tag column is
// as wide as the widest tag.
TEST_F(BatchWindowTest, ListsEveryDesignOfALargeProjectAndScrollsToTheWidestLineWhereverItStands) {
    constexpr int kDesigns = 1500;
    const QString longTag = QStringLiteral("AHU-12 serving the east wing of the third floor, after the revised "
                                           "drawings of the mechanical contractor");
    storeRated("FC-1");
    {
        shell::ProjectStore::Transaction stored(ctx.store(), "test");
        for (int i = 2; i <= kDesigns; ++i)
            storeUnrated(i == 900 ? qPrintable(longTag) : qPrintable(QStringLiteral("FC-%1").arg(i)));
        stored.commit();
    }
    ASSERT_TRUE(open());
    tick("chkOpt_5");
    type("txtOpt_5", "65");
    qobject_cast<QPushButton*>(control("cmdBut_0"))->click();

    const QStringList listed = lines();
    ASSERT_EQ(listed.size(), kDesigns);
    const QString refusal = QStringLiteral("ERROR :Technical data does not exist for this Model");
    EXPECT_EQ(listed[0], "FC-1\t\tSuccessful");
    EXPECT_EQ(listed[1], "FC-2\t\t" + refusal);
    EXPECT_EQ(listed[899], longTag + "\t\t" + refusal);
    EXPECT_EQ(listed[kDesigns - 1], QStringLiteral("FC-%1\t\t").arg(kDesigns) + refusal);
    EXPECT_EQ(toolTip(899), longTag + ": " + refusal);
    EXPECT_TRUE(toolTip(0).isEmpty());

    const QFontMetricsF metrics(window->font());
    const int tagPoints = int(std::lround(metrics.horizontalAdvance(longTag) * 72.0 / window->logicalDpiX()));
    EXPECT_EQ(window->tabStops(), (std::vector<int>{tagPoints, tagPoints}));
    // The long line shows whole at the end of the sideways scroll.
    QListView* list = results();
    list->scrollTo(list->model()->index(899, 0));
    QScrollBar* sideways = list->horizontalScrollBar();
    QApplication::processEvents();
    const QFontMetrics shown(list->font());
    const int lineWidth = int(std::lround(tagPoints * window->logicalDpiX() / 72.0)) +
                          shown.horizontalAdvance(QLatin1Char(' ')) + shown.horizontalAdvance(refusal);
    EXPECT_GE(sideways->maximum() + list->viewport()->width(), lineWidth);
    EXPECT_LE(sideways->maximum() + list->viewport()->width(), lineWidth + shown.averageCharWidth() * 3);
    sideways->setValue(sideways->maximum());
    EXPECT_TRUE(
        qobject_cast<QWidget*>(window->parent())->grab().save(testing::screenshotPath("batch_large_project.png")));
}

TEST(BatchTabStops, EachColumnAsWideAsItsWidestPiece) {
    const auto width = [](const QString& piece) { return 2.4 * double(piece.size()); };
    EXPECT_EQ(tabStopsOf({"FC-1\t\tSuccessful"}, width), (std::vector<int>{10, 10}));
    EXPECT_EQ(tabStopsOf({"A\tBB", "CCC\tD\tEEEE"}, width), (std::vector<int>{7, 12}));
    EXPECT_TRUE(tabStopsOf({}, width).empty());
}

} // namespace
} // namespace vanto::reports
