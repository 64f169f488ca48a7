// The job window: the one open project. The user enters the job information,
// chooses the product family and the unit system, sees the project's designs
// of that family and starts Clear Project, New Design, Delete Design and View
// Summary Report; opening a listed row opens that design in its window.
//
// The window owns the project's state that other windows read: the unit list
// (CmbSIUnit), the family (optFamily), the current row of the visible design
// list and, through InitializeJobInfo, the job information. Its load opens the
// store's connection (emptying the project tables); closing it, once the user
// agreed, closes the design and batch windows and then the connection.
//
// Controls carry their given names as object names; the option buttons of a
// group are "optFamily_0" to "optFamily_2" in the button group "optFamily".
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;

namespace vanto::shell {

class DesignListModel;
class ListSelection;
class OptionGroup;
class ShellContext;

class FrmJob : public QWidget {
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
    // Column visibility of the fan-coil and terminal list: 0 all, 1 the
    // terminal's columns only, other values no change. Kept over refreshes.
    void ShowGridColumns(int iFamilyType);
    // The job fields into the job values; raises error 3000 (source "Save
    // job") with the date message when the job date is not a date.
    void InitializeJobInfo();
    // Whether the family's list held rows at its last refresh.
    bool isGridHasData() const;
    // The family of the selected option: 0, 1 or 2.
    int GetFamilyType() const;

    // Set by Open Project while it fills the window: a family switch then
    // keeps the project tables.
    bool bProjLoading = false;

    // Event handlers.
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
    bool isMetric() const;

    // Family and unit lock: FmProduct and CmbSIUnit disabled while locked.
    void lockFamilyAndUnits(bool locked);

    // The caption for a project with a work file ("Job Information:" + path).
    void setProjectCaption(const QString& filename);

    // Re-runs the three data sources; each design list then has its first
    // row current. Raises when the database cannot be read.
    void requeryDataSources();
    void requeryJobRecord();
    // Shows the list of the family (the other hidden).
    void showDesignList(int family);
    // The list on show and its data source.
    QTableView* visibleDesignList() const;
    DesignListModel* visibleDataSource() const;
    // Makes a row of the list on show current.
    void setCurrentDesignRow(int row);
    // The current row of the list on show or of the given table's list:
    // its values (column 0 the key) and its key. Raise error 6160 when the
    // list has no current row.
    DesignValues currentDesignValues(ProjectTable table) const;
    qint64 currentDesignKey(ProjectTable table) const;
    // The first job record into the fields, by column name, selecting its
    // units and family; false when there is none.
    bool fillFromJobRecord();

    // Controls.
    QLineEdit* TxtJobName() const { return txtJobName_; }
    QLineEdit* TxtJobDate() const { return txtJobDate_; }
    QLineEdit* txtREp() const { return txtRep_; }
    QLineEdit* Txtlocation() const { return txtLocation_; }
    QLineEdit* TxtQuote() const { return txtQuote_; }
    QLineEdit* TxtContractor() const { return txtContractor_; }
    QLineEdit* TxtEngr() const { return txtEngr_; }
    QComboBox* CmbSIUnit() const { return cmbSIUnit_; }
    QGroupBox* FmProduct() const { return fmProduct_; }
    QRadioButton* optFamily(int index) const;
    QPlainTextEdit* txtNotes() const { return txtNotes_; }
    QPushButton* CmdClear() const { return cmdClear_; }
    QPushButton* CmdDesign() const { return cmdDesign_; }
    QPushButton* CmdDelUnit() const { return cmdDelUnit_; }
    QPushButton* CmdPrtSummary() const { return cmdPrtSummary_; }
    QTableView* DGFileData() const { return dgFileData_; }
    QTableView* DGFileDataMA() const { return dgFileDataMA_; }
    DesignListModel* AdodcFileData() const { return adodcFileData_; }
    DesignListModel* AdodcFileDataMA() const { return adodcFileDataMA_; }
    QSqlQueryModel* AdodcJobData() const { return adodcJobData_; }

    // Error number of a list that has no current row.
    static constexpr long kNoDataInGrid = 6160;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Unload();
    void applyColumnVisibility();
    DesignListModel* dataSourceOf(ProjectTable table) const;
    QTableView* listOf(ProjectTable table) const;
    void startDeferredRefresh();

    ShellContext& ctx_;
    bool loaded_ = false;
    bool terminalColumns_ = false;

    QFrame* fraJob_ = nullptr;
    QLineEdit* txtJobName_ = nullptr;
    QLineEdit* txtJobDate_ = nullptr;
    QLineEdit* txtRep_ = nullptr;
    QLineEdit* txtLocation_ = nullptr;
    QLineEdit* txtQuote_ = nullptr;
    QLineEdit* txtContractor_ = nullptr;
    QLineEdit* txtEngr_ = nullptr;
    QComboBox* cmbSIUnit_ = nullptr;
    QGroupBox* fmProduct_ = nullptr;
    QRadioButton* optFamily_[3] = {};
    QGroupBox* fraNotes_ = nullptr;
    QPlainTextEdit* txtNotes_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdDesign_ = nullptr;
    QPushButton* cmdDelUnit_ = nullptr;
    QPushButton* cmdPrtSummary_ = nullptr;
    QLabel* lblProjectData_ = nullptr;
    QTableView* dgFileData_ = nullptr;
    QTableView* dgFileDataMA_ = nullptr;
    QLabel* lblFooter_ = nullptr;
    DesignListModel* adodcFileData_ = nullptr;
    DesignListModel* adodcFileDataMA_ = nullptr;
    QSqlQueryModel* adodcJobData_ = nullptr;
    ListSelection* units_ = nullptr;
    OptionGroup* family_ = nullptr;
};

} // namespace vanto::shell
