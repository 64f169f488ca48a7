// The one command boundary: whatever a handler throws ends the command with
// a box titled after it, and the program goes on.
#include "shell_fixture.h"

#include "common/error.h"
#include "platform/command.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <new>
#include <stdexcept>

namespace vanto::shell {
namespace {

using platform::Icon;

// One way a command can fail: raise throws it, and text is what the box must then say. The
// operator<< below names each parameterised case after name.
struct Failure {
    const char* name;
    std::function<void()> raise;
    const char* text;  // what the box says
};
std::ostream& operator<<(std::ostream& os, const Failure& f) { return os << f.name; }

// One case per kind of thrown value. The program's Error shows its own words and
// std::runtime_error its what() text. bad_alloc and a thrown non-exception (42) fall back to the
// fixed texts kOutOfMemory and kUnknownFailure.
const Failure kFailures[] = {
    {"Error", [] { throw Error(kAppError, "Inner", "The inner routine's own words"); },
     "The inner routine's own words"},
    {"runtime_error", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
    {"bad_alloc", [] { throw std::bad_alloc(); }, platform::kOutOfMemory},
    {"anything_else", [] { throw 42; }, platform::kUnknownFailure},
};

class Boundary : public ::testing::TestWithParam<Failure> {
protected:
    // Records every box shown, so each test can read back its title, text and icon.
    testing::ScriptedMessages messages;
};

TEST_P(Boundary, ShowsTheFailureInTheCommandsBox) {
    // runCommand returns false when the handler throws, and the box takes the title given to the
    // command.
    EXPECT_FALSE(platform::runCommand(nullptr, QStringLiteral("Error in Deleting"), GetParam().raise));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error in Deleting");
    EXPECT_EQ(messages.shown()[0].text, QString::fromLatin1(GetParam().text));
    EXPECT_EQ(messages.shown()[0].icon, Icon::Critical);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Boundary, ::testing::ValuesIn(kFailures));

TEST(BoundaryWording, ACompletedCommandIsSilentAndACommandMayWordErrorsItsOwnWay) {
    // Strict mode: a box is only expected where expect() names it first, so the completed command
    // below must show nothing.
    testing::ScriptedMessages messages(testing::ScriptedMessages::Mode::Strict);
    int ran = 0;
    EXPECT_TRUE(platform::runCommand(nullptr, QStringLiteral("T"), [&] { ++ran; }));
    EXPECT_EQ(ran, 1);

    // The wording function maps an Error's number to text. Here kErrNoDataInGrid becomes "No Data
    // in Grid", while a std::runtime_error keeps its own text.
    const platform::CommandBox box{QStringLiteral("Error in Data Grid"), Icon::None, [](const Error& e) {
                                       return e.number() == kErrNoDataInGrid ? QStringLiteral("No Data in Grid")
                                                                             : QStringLiteral("other");
                                   }};
    messages.expect("Error in Data Grid", "No Data in Grid");
    platform::runCommand(nullptr, box, [] { throw Error(kErrNoDataInGrid, "DGFileData", "No data to read"); });
    messages.expect("Error in Data Grid", "disk on fire");  // not an Error: its own text
    platform::runCommand(nullptr, box, [] { throw std::runtime_error("disk on fire"); });
}

// Through the program's handlers: a registered window, summary or batch
// window that fails in any way leaves the program running and usable.
class HandlerFailure : public ShellTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(HandlerFailure, ShowsABoxAndTheProgramGoesOn) {
    messages.setMode(testing::ScriptedMessages::Mode::Strict);
    const Failure& f = GetParam();
    bool failing = true;
    // failing lets one registered factory throw on the first New Design and succeed on the last,
    // showing the failure left nothing half-loaded.
    ctx.designWindows().registerWindow(Family::FanCoil, [&](ShellContext&) -> DesignWindow* {
        if (failing) f.raise();
        return new FakeDesignWindow;
    });
    ctx.reports().registerSummary(SummaryKind::FanCoilTerminal, [&](ShellContext&) { f.raise(); });
    ctx.reports().registerBatchWindow([&](ShellContext&) -> QWidget* { f.raise(); return nullptr; });
    // A project with one fan-coil design in a refreshed grid gives the summary command a row to
    // work on.
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    const QString text = QString::fromLatin1(f.text);

    messages.expect("Error in New Design", text);
    w->CmdDesign_Click();
    EXPECT_TRUE(w->CmdDesign()->isEnabled());

    // The summary first saves the project. The dialog answers the save path, so the "Status" box
    // comes before the failure box, in that order.
    dialogs.answer(projectsPath("p"));
    messages.expect("Status", "Project has been saved");
    messages.expect("Error in Viewing Data", text);
    w->CmdPrtSummary_Click();
    EXPECT_TRUE(w->DGFileData()->isEnabled());

    messages.expect("Batch Override", text);
    main->mnuToolsBxOver_Click();
    // A batch window that failed to build is not kept.
    EXPECT_FALSE(main->batchWindow());

    // Still working: the next New Design opens its window.
    failing = false;
    // The same handlers, now not throwing, must still open the design window, with the job window
    // still current and the main window visible.
    w->CmdDesign_Click();
    EXPECT_TRUE(ctx.designWindows().isLoaded(Family::FanCoil));
    EXPECT_EQ(ctx.jobWindow(), w);
    EXPECT_TRUE(main->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandlerFailure, ::testing::ValuesIn(kFailures));

} // namespace
} // namespace vanto::shell
