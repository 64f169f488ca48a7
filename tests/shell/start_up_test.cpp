#include "shell/disclaimer.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "shell/shell_context.h"
#include "shell/splash.h"
#include "shell/start_up.h"
#include "shell/usage_log.h"
#include "support/scripted_ui.h"
#include "platform/app_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vanto::shell {
namespace {

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        platform::setProgramName(QStringLiteral("vanto"));
        startUp.start();
    }
    ~StartUpTest() override {
        platform::setProgramName({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString logPath() const { return QDir(folder.path()).filePath(QStringLiteral("vanto.log")); }
    QByteArray log() const {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The splash's time is up.
    FrmDisclaimer* reachDisclaimer() {
        startUp.splash()->Timer1_Timer();
        return startUp.disclaimer();
    }
    static int visibleWindows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
        return n;
    }

    vanto::testing::TempProgramFolder folder;
    vanto::testing::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
    ShellContext ctx;
    StartUp startUp{ctx};
};

TEST_F(StartUpTest, SplashShowsForTwoSecondsThenTheDisclaimer) {
    frmSplash* splash = startUp.splash();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->Timer1()->isActive());
    EXPECT_TRUE(splash->Timer1()->isSingleShot());
    EXPECT_EQ(splash->Timer1()->interval(), 2000);
    EXPECT_FALSE(startUp.disclaimer());

    QMetaObject::invokeMethod(splash->Timer1(), "timeout");  // the tick, without the wait
    ASSERT_TRUE(startUp.disclaimer());
    EXPECT_TRUE(startUp.disclaimer()->isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(startUp.mainWindow());
}

TEST_F(StartUpTest, AKeyOrAClickOnTheFrameGoesOnAtOnce) {
    QTest::keyClick(startUp.splash(), Qt::Key_Space);
    ASSERT_TRUE(startUp.disclaimer());
    EXPECT_TRUE(startUp.disclaimer()->isVisible());

    // A second start, ended by a click on the frame.
    StartUp second(ctx);
    second.start();
    QTest::mouseClick(second.splash()->Frame1(), Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_TRUE(second.disclaimer());
    EXPECT_TRUE(second.disclaimer()->isVisible());
    EXPECT_FALSE(second.splash()->Timer1()->isActive());
}

TEST_F(StartUpTest, DisclaimerTextsAndControls) {
    FrmDisclaimer* d = reachDisclaimer();
    EXPECT_EQ(d->windowTitle(), "Vanto Selection 1.0");
    EXPECT_EQ(d->TxtDisclaimer()->toPlainText(),
              "Vanto Selection software is designed to select and estimate performance within the ranges specified in "
              "the Vanto fan coil catalog and by the ARI-410 Standard and Operation Manual. Vanto and its affiliates "
              "are not responsible for any design specification generated using inputs outside of the range cataloged "
              "by Vanto and/or the range allowed by the ARI-410 Standard and Operation Manual. This includes any "
              "changes made to the database, input and/or output files. Output or summary files are not automatically "
              "updated.  It is the responsibility of the user to manage output files to avoid discrepancies between "
              "the project file and the output created.  The results of this program are only an aid to the "
              "designer, and are not a substitute for professional design services.  Vanto accepts no liability for "
              "the adequacy of any resulting design or installation.  All data subject to change without notice.");
    EXPECT_TRUE(d->TxtDisclaimer()->isReadOnly());
    EXPECT_EQ(d->OptDisclaim(0)->text(), "Agree to Continue");
    EXPECT_EQ(d->OptDisclaim(1)->text(), "Decline to Cancel");
    EXPECT_TRUE(d->OptDisclaim(0)->isChecked());
    EXPECT_EQ(d->cmdOK()->text(), "OK");
    for (const char* name : {"TxtDisclaimer", "OptDisclaim_0", "OptDisclaim_1", "cmdOK"})
        EXPECT_TRUE(d->findChild<QWidget*>(QLatin1String(name))) << name;
}

TEST_F(StartUpTest, AgreeingShowsTheMainWindowAndLogsOneLinePerStart) {
    reachDisclaimer()->cmdOK()->click();
    ASSERT_TRUE(startUp.mainWindow());
    EXPECT_TRUE(startUp.mainWindow()->isVisible());
    EXPECT_TRUE(startUp.mainWindow()->isMaximized());
    EXPECT_EQ(startUp.mainWindow()->windowTitle(), "Vanto Selection 1.0");
    EXPECT_FALSE(startUp.disclaimer() && startUp.disclaimer()->isVisible());
    EXPECT_EQ(log(), "03-05-2024 14:07:09\r\n");  // the first start creates the log

    StartUp again(ctx);
    again.start();
    again.splash()->Timer1_Timer();
    again.disclaimer()->cmdOK()->click();
    const QString text = QString::fromLatin1(log());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(\\d{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}\\r\\n){2}$"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
}

TEST_F(StartUpTest, DecliningOrTheCloseBoxEndsTheProgramWithoutALogLine) {
    FrmDisclaimer* d = reachDisclaimer();
    d->OptDisclaim(1)->click();
    d->cmdOK()->click();
    EXPECT_FALSE(startUp.mainWindow());
    EXPECT_EQ(visibleWindows(), 0);
    EXPECT_FALSE(QFile::exists(logPath()));

    StartUp closed(ctx);
    closed.start();
    closed.splash()->Timer1_Timer();
    closed.disclaimer()->close();
    EXPECT_FALSE(closed.mainWindow());
    EXPECT_EQ(visibleWindows(), 0);
    EXPECT_FALSE(QFile::exists(logPath()));
}

TEST_F(StartUpTest, ALogThatCannotBeWrittenDoesNotBlock) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("vanto.log")));  // unwritable even for root
    EXPECT_FALSE(appendUsageLine(logPath(), platform::now()));
    reachDisclaimer()->cmdOK()->click();
    ASSERT_TRUE(startUp.mainWindow());
    EXPECT_TRUE(startUp.mainWindow()->isVisible());
}

TEST_F(StartUpTest, TheDisclaimersOkHasTheFocusAndEnterAnswers) {
    FrmDisclaimer* d = reachDisclaimer();
    EXPECT_EQ(d->focusWidget(), d->cmdOK());
    EXPECT_TRUE(d->cmdOK()->isDefault());
    // Enter on an option, which does not take it, still presses OK.
    QTest::keyClick(d->OptDisclaim(0), Qt::Key_Return);
    ASSERT_TRUE(startUp.mainWindow());
    EXPECT_TRUE(startUp.mainWindow()->isVisible());

    StartUp declined(ctx);
    declined.start();
    declined.splash()->Timer1_Timer();
    declined.disclaimer()->OptDisclaim(1)->click();
    QTest::keyClick(declined.disclaimer()->cmdOK(), Qt::Key_Enter);
    EXPECT_FALSE(declined.mainWindow());
    EXPECT_FALSE(declined.disclaimer() && declined.disclaimer()->isVisible());
}

TEST_F(StartUpTest, TheWindowsCarryTheProgramsOwnIcon) {
    const QImage own = drawProgramIcon().pixmap(32).toImage();
    EXPECT_EQ(startUp.splash()->windowIcon().pixmap(32).toImage(), own);
    EXPECT_EQ(reachDisclaimer()->windowIcon().pixmap(32).toImage(), own);
}

TEST_F(StartUpTest, ASecondProgramOnTheSameDatabaseIsRefusedWithABox) {
    vanto::testing::ScriptedMessages messages;
    ShellContext other;
    StartUp second(other);
    EXPECT_FALSE(second.start());
    EXPECT_FALSE(second.splash());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Vanto Selection 1.0");
    EXPECT_EQ(messages.shown()[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("Another copy of the program"));
    EXPECT_TRUE(messages.shown()[0].text.contains("'" + QDir::toNativeSeparators(folder.path()) + "'"));
}

TEST(StartUpDatabase, ADamagedOrMissingDatabaseRefusesTheStartWithABox) {
    const auto refusedStart = [](const QString& database, const char* expected) {
        vanto::testing::ScriptedMessages messages;
        ShellContext ctx;
        StartUp startUp(ctx);
        EXPECT_FALSE(startUp.start());
        EXPECT_FALSE(startUp.splash());
        ASSERT_EQ(messages.shown().size(), 1u);
        const QString text = messages.shown()[0].text;
        EXPECT_EQ(messages.shown()[0].title, "Vanto Selection 1.0");
        EXPECT_EQ(messages.shown()[0].icon, platform::Icon::Critical);
        EXPECT_TRUE(text.contains("'" + QDir::toNativeSeparators(database) + "'" + QLatin1String(expected)))
            << text.toStdString();
        EXPECT_TRUE(text.contains("Put a copy of the VantoData.db that came with the program there")) << text.toStdString();
    };
    {
        vanto::testing::TempProgramFolder folder;
        // Garbage in the middle of the file, far from what a start reads.
        QFile f(folder.databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(f.size() / 2 / 4096 * 4096));
        f.write(QByteArray(4096, '\xA5'));
        f.close();
        refusedStart(folder.databasePath(), " is damaged");
    }
    {
        vanto::testing::TempProgramFolder folder(false);
        refusedStart(folder.databasePath(), ". Put a copy");
    }
}

TEST(DesktopSession, WithoutADisplayTheProgramSaysItNeedsOne) {
    const char* const names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) saved[i] = qgetenv(names[i]);
    struct Case {
        const char* values[3];
        bool missing;
    };
    const Case cases[] = {{{"", "", ""}, true},
                          {{"offscreen", "", ""}, false},
                          {{"", ":0", ""}, false},
                          {{"", "", "wayland-0"}, false}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) *c.values[i] ? qputenv(names[i], c.values[i]) : qunsetenv(names[i]);
        const QString message = missingDesktopSession();
        EXPECT_EQ(!message.isEmpty(), c.missing) << c.values[0] << "|" << c.values[1] << "|" << c.values[2];
        if (c.missing) {
            EXPECT_TRUE(message.contains("needs a desktop session") && message.endsWith("xvfb-run make run"));
        }
    }
    for (int i = 0; i < 3; ++i) saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

} // namespace
} // namespace vanto::shell
