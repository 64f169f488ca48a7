// The job window: the one open project. The user enters the job information,
// chooses the product family and the unit system, sees the project's designs
// of that family and starts Clear Project, New Design, Delete Design and View
// Summary Report; opening a listed row opens that design in its window.
//
// The window is built from its control table (jobWindowForm()) and moves the
// job fields through its field-binding table. It owns the project's state
// that other windows read, and offers it to the design windows as their
// JobSession: the unit system, the family, the current row of the visible
// design list and, through InitializeJobInfo, the job information. Its
// buttons follow the shell's command states. Its load opens the store's
// connection (emptying the project tables); closing it, once the user agreed,
// closes the design and batch windows and then the connection.
//
// Controls carry their given names as object names; the option buttons of a
// group are "optFamily_0" to "optFamily_2" in the button group "optFamily".
#pragma once

#include "common/project_kinds.h"
#include "common/project_state.h"
#include "shell/control_table.h"
#include "shell/field_binding.h"
#include "shell/job_session.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace vanto::shell {

class DesignListModel;
class ListSelection;
class OptionGroup;
class ShellContext;
struct JobLine;

// The job window's controls and its job-field bindings (JobValues positions).
FormSpec jobWindowForm();
std::span<const FieldBinding> jobFieldBindings();

class FrmJob : public QWidget, public JobSession {
    Q_OBJECT
public:
    explicit FrmJob(ShellContext& ctx, QWidget* parent = nullptr);
    ~FrmJob() override;

    // Load: opens the connection and empties the project tables, then starts
    // the window in English, "Fan Coil" and today's date. Raises when the
    // database cannot be opened; the creating command reports it.
    void Form_Load();

    // Clear Project, as the button does (used by New Project).
    void Form_Reset();
    // Empties the job fields; the date becomes now, the units English.
    void ClearFields();
    // Column visibility of the fan-coil and terminal list: fan coil all,
    // terminal the terminal's columns only. Kept over refreshes.
    void ShowGridColumns(Family family);
    // Whether the family's list held rows at its last refresh.
    bool isGridHasData() const;
    // Whether the project holds designs (listed, or stored and not listed
    // yet) with changes that its work file does not hold.
    bool holdsUnsavedDesigns() const;
    // The family of the selected option.
    Family GetFamilyType() const;

    // JobSession.
    UnitSystem units() const override;
    Family family() const override { return GetFamilyType(); }
    // The job fields into the job values; raises error 3000 (source "Save
    // job") with the date message when the job date is not a date.
    void InitializeJobInfo() override;
    bool hasDesigns() const override { return isGridHasData(); }
    qint64 currentDesignKey() const override;
    DesignValues currentDesignValues() const override;
    void lockFamilyAndUnits() override { lockFamilyAndUnits(true); }

    // Set by Open Project while it fills the window: a family switch then
    // keeps the project tables.
    bool bProjLoading = false;

    // Event handlers; each runs through the command boundary.
    void CmbSIUnit_Click();
    void optFamily_Click(int index);
    void CmdClear_Click();
    void CmdDesign_Click();
    void CmdDelUnit_Click();
    void CmdPrtSummary_Click();
    void DGFileData_DblClick();
    void DGFileDataMA_DblClick();
    // The user changed a job field or the notes: the project is unsaved.
    void jobFieldEdited();

    // Selections by code; the handler runs once.
    void selectUnits(int index);
    void selectFamily(int index);

    // Family and unit lock: the family options and the unit list are off
    // while locked.
    void lockFamilyAndUnits(bool locked);

    // The caption for a project with a work file ("Job Information:" + path).
    void setProjectCaption(const QString& filename);

    // Re-reads both design lists. Keep: each list keeps the user's place:
    // the design that was current stays current, and where the list no
    // longer holds it, the row that took its place (the one before when it
    // was the last), the view scrolled as it was. First: a list of another
    // project, from its first row. Raises when the database cannot be read.
    // After it, as after showDesignList, "View Summary Report", "Delete
    // Design", "Save Project" and (fan coils and terminals) "Batch Override"
    // are on while the family's list shows a design, off otherwise.
    enum class ListPlace { Keep, First };
    void requeryDataSources(ListPlace place = ListPlace::Keep);
    // Shows the list of the family (the other hidden).
    void showDesignList(Family family);
    // The list on show and its data source.
    QTableView* visibleDesignList() const;
    DesignListModel* visibleDataSource() const;
    // Makes a row of the list on show current.
    void setCurrentDesignRow(int row);
    // Makes the row of a stored design current in its table's list; a key
    // the list does not hold changes nothing.
    void setCurrentDesignKey(ProjectTable table, qint64 key);
    // The current row of the given table's list: its values (column 0 the
    // key) and its key. Raise error 6160 when the list has no current row.
    DesignValues currentDesignValues(ProjectTable table) const;
    qint64 currentDesignKey(ProjectTable table) const;
    // An opened file's job line into the fields, selecting its units and
    // family (with bProjLoading set, the tables stay).
    void fillJobFields(const JobLine& job);

    // Controls.
    const Controls& controls() const { return controls_; }
    QLineEdit* TxtJobName() const { return controls_.text("TxtJobName"); }
    QLineEdit* TxtJobDate() const { return controls_.text("TxtJobDate"); }
    QLineEdit* txtREp() const { return controls_.text("txtREp"); }
    QLineEdit* Txtlocation() const { return controls_.text("Txtlocation"); }
    QLineEdit* TxtQuote() const { return controls_.text("TxtQuote"); }
    QLineEdit* TxtContractor() const { return controls_.text("TxtContractor"); }
    QLineEdit* TxtEngr() const { return controls_.text("TxtEngr"); }
    QComboBox* CmbSIUnit() const { return controls_.list("CmbSIUnit"); }
    QGroupBox* FmProduct() const { return controls_.groupBox("FmProduct"); }
    QRadioButton* optFamily(int index) const;
    QPlainTextEdit* txtNotes() const { return controls_.textArea("txtNotes"); }
    QPushButton* CmdClear() const { return controls_.button("CmdClear"); }
    QPushButton* CmdDesign() const { return controls_.button("CmdDesign"); }
    QPushButton* CmdDelUnit() const { return controls_.button("CmdDelUnit"); }
    QPushButton* CmdPrtSummary() const { return controls_.button("CmdPrtSummary"); }
    QTableView* DGFileData() const { return controls_.grid("DGFileData"); }
    QTableView* DGFileDataMA() const { return controls_.grid("DGFileDataMA"); }
    DesignListModel* AdodcFileData() const { return adodcFileData_; }
    DesignListModel* AdodcFileDataMA() const { return adodcFileDataMA_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Unload();
    // The list and every command that follows it (the main window's refresh)
    // brought up to the tables now, after a command changed them.
    void refreshNow();
    void applyColumnVisibility();
    void followDesignList();
    // The lists' numbers in the decimals of the family's window and the job's units.
    void showListedNumbers();
    DesignListModel* dataSourceOf(ProjectTable table) const;
    QTableView* listOf(ProjectTable table) const;
    void openListedDesign(ProjectTable table);
    // The question before unsaved designs are lost; true on OK.
    bool agreesToLoseTheProject();
    // Stored notes (line breaks as tokens) into the notes box, and the
    // notes to store: while the box shows them, as they were stored (the box
    // shows every line break alike); notes changed since, as the box holds
    // them.
    void showNotes(const QString& stored);
    QString notesToStore() const;
    // The box's text, every character as it holds it, lines ended by "\n".
    QString notesInTheBox() const;

    ShellContext& ctx_;
    Controls controls_;
    std::unique_ptr<FieldBinder> jobFields_;
    bool loaded_ = false;
    QString shownNotes_;      // as stored
    QString shownNotesText_;  // as the box gave them back when shown
    bool terminalColumns_ = false;
    DesignListModel* adodcFileData_ = nullptr;
    DesignListModel* adodcFileDataMA_ = nullptr;
    ListSelection* units_ = nullptr;
    OptionGroup* family_ = nullptr;
};

} // namespace vanto::shell
