// A main window over a temporary program folder, with scripted boxes and
// dialogs and a fixed clock, for the tests of the shell's windows. Designs
// are put into the project tables through the store, as a design window's
// save would.
#pragma once

#include "common/project_tables.h"
#include "shell/design_form.h"
#include "shell/design_window.h"
#include "shell/job_rules.h"
#include "shell/job_window.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "support/scripted_ui.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vanto::shell {

// A design window that records what the shell asks of it.
class FakeDesignWindow : public DesignWindow {
public:
    explicit FakeDesignWindow(qint64 key = 0) : key_(key) { resize(200, 100); }
    void SetUnitsForForm() override { ++unitSwitches; }
    void LoadProjectStandardValues() override { ++standardValuesApplied; }
    qint64 designKey() const override { return key_; }

    int unitSwitches = 0;
    int standardValuesApplied = 0;

private:
    qint64 key_;
};

// Neither save button of a design window can be pressed, and either
// command, reached all the same, is refused with the box that asks for a
// rating first.
void expectSavingRefused(DesignForm& window, vanto::testing::ScriptedMessages& messages);

// How a design window's test reaches its window for the tag's gestures.
struct TagGestures {
    ProjectTable table;
    // A rated design added through the window (Save As New).
    std::function<void()> addRatedDesign;
    // The list's first design opened in its window.
    std::function<DesignForm*()> openFirstDesign;
    const char* tagBox;
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    // New Project; the job window as it then is (its refresh still due).
    FrmJob* newProject();
    FrmJob* job() const { return ctx.jobWindow(); }
    // Runs the due refresh at once.
    void fireRefresh();
    // Lets closed windows go.
    static void settle();

    // A fan-coil or terminal design stored as a new FileData row; its key.
    qint64 addDesign(const QString& tag, const QString& cfm = QStringLiteral("400"));
    // An air-handler design stored as a new MAFieldData row; its key.
    qint64 addAirHandler(const QString& tag);
    qint64 rows(ProjectTable table) { return ctx.store().rowCount(table); }

    // Registers fake design windows for every family; created windows are kept here.
    void registerFakeWindows();
    std::vector<QPointer<FakeDesignWindow>> created;

    // A file in the program folder (lines joined by CR LF); its path.
    QString writeFile(const QString& name, const QStringList& lines) const;
    QString projectsPath(const QString& name) const;

    // The titles and texts of the boxes shown so far.
    QStringList shownTitles() const;

    // A tag of the text kept exactly through Open Project (a work file that
    // an editor saved as UTF-8 gave it), the design opened from the list and
    // saved without a change, Save As New and Save Project; a text the work
    // file cannot hold stays in the project, and the save says why it writes
    // nothing.
    void expectTagKept(const QString& text, bool codePage, const TagGestures& window);

    // Leaves the project database no room to grow, as a full disk does: its
    // free pages taken by a table of their own, and its size the most this
    // connection lets it have.
    void fillTheDatabaseDisk();
    // What a write the database's disk has no room for says.
    QString fullDiskText() const;

    vanto::testing::TempProgramFolder folder;
    vanto::testing::ScriptedMessages messages;
    vanto::testing::ScriptedFileDialog dialogs;
    vanto::testing::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
    ShellContext ctx;
    std::unique_ptr<MDIFrmAppVanto> main;
};

} // namespace vanto::shell
