#include "shell/job_window.h"

#include "common/error.h"
#include "platform/app_env.h"
#include "platform/command.h"
#include "platform/message.h"
#include "shell/design_list_model.h"
#include "shell/design_window.h"
#include "shell/job_rules.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "shell/tag_column.h"
#include "shell/text_convert.h"
#include "shell/window_helpers.h"
#include "shell/work_file.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace vanto::shell {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::runCommand;
using platform::showMessage;

void setUpDesignList(QTableView* list, DesignListModel* model) {
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setDefaultSectionSize(twips(1500));
    list->horizontalHeader()->setStretchLastSection(false);
    list->verticalHeader()->setDefaultSectionSize(twips(255));
    list->setAccessibleName(QStringLiteral("Project Data"));
    // Every tag shows whole, whatever the rows now listed.
    QObject::connect(model, &QAbstractItemModel::modelReset, list, [list] { fitTagColumn(list); });
}

// The box of a failure while opening a listed design.
const platform::CommandBox kGridBox{QStringLiteral("Error in Data Grid"), Icon::None, [](const Error& e) {
                                        return e.number() == kErrNoDataInGrid
                                                   ? QStringLiteral("Data Access Error: No Data in Grid")
                                                   : QString::fromStdString(e.description());
                                    }};

} // namespace

FrmJob::FrmJob(ShellContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    controls_ = buildForm(this, jobWindowForm());
    jobFields_ = std::make_unique<FieldBinder>(controls_, jobFieldBindings());

    for (const char* name : {"TxtJobName", "TxtJobDate", "txtREp", "Txtlocation", "TxtQuote", "TxtContractor",
                             "TxtEngr"})
        connect(controls_.text(name), &QLineEdit::textEdited, this, [this] { jobFieldEdited(); });
    units_ = new ListSelection(CmbSIUnit(), [this](int) { CmbSIUnit_Click(); });

    QList<QAbstractButton*> options;
    for (int i = 0; i < kFamilyCount; ++i) options << optFamily(i);
    optFamily(indexOf(Family::FanCoil))->setChecked(true);
    family_ = new OptionGroup(this, options, [this](int index) { optFamily_Click(index); });
    family_->group()->setObjectName(QStringLiteral("optFamily"));

    // Filled by code under a signal blocker, so this is the user's edit.
    connect(txtNotes(), &QPlainTextEdit::textChanged, this, [this] { jobFieldEdited(); });

    connect(CmdClear(), &QPushButton::clicked, this, [this] { CmdClear_Click(); });
    connect(CmdDesign(), &QPushButton::clicked, this, [this] { CmdDesign_Click(); });
    connect(CmdDelUnit(), &QPushButton::clicked, this, [this] { CmdDelUnit_Click(); });
    connect(CmdPrtSummary(), &QPushButton::clicked, this, [this] { CmdPrtSummary_Click(); });

    CommandStates& commands = ctx_.commands();
    commands.bind(Command::NewDesign, CmdDesign());
    commands.bind(Command::ViewSummaryReport, CmdPrtSummary());
    commands.bind(Command::DeleteDesign, CmdDelUnit());
    commands.bind(Command::FamilyAndUnits, FmProduct());
    commands.bind(Command::FamilyAndUnits, CmbSIUnit());

    adodcFileData_ = new DesignListModel(ProjectTable::FileData, this);
    adodcFileData_->setObjectName(QStringLiteral("AdodcFileData"));
    adodcFileDataMA_ = new DesignListModel(ProjectTable::MAFieldData, this);
    adodcFileDataMA_->setObjectName(QStringLiteral("AdodcFileDataMA"));
    setUpDesignList(DGFileData(), adodcFileData_);
    setUpDesignList(DGFileDataMA(), adodcFileDataMA_);
    for (QTableView* list : {DGFileData(), DGFileDataMA()}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    ctx_.openForms().track(this);
}

FrmJob::~FrmJob() {
    if (loaded_) Form_Unload();
}

// ---- load and unload --------------------------------------------------------

void FrmJob::Form_Load() {
    ctx_.store().ConnectDatabase();
    loaded_ = true;
    ctx_.setJobWindow(this);
    CommandStates& commands = ctx_.commands();
    commands.setEnabled(Command::NewDesign, true);
    commands.setEnabled(Command::ViewSummaryReport, false);
    commands.setEnabled(Command::DeleteDesign, false);
    commands.setEnabled(Command::FamilyAndUnits, true);
    ctx_.state().ProjectUnsaved = false;
    bProjLoading = false;
    units_->fill(unitCaptions());
    units_->select(indexOf(UnitSystem::English));
    TxtJobDate()->setText(jobDateText(platform::now()));
    requeryDataSources();
    ShowGridColumns(GetFamilyType());
    // The main window centres the window once it placed it (CenterInParent).
    if (MDIFrmAppVanto* main = ctx_.mainWindow(); main && !main->Filename().isEmpty())
        setProjectCaption(main->Filename());
    family_->select(indexOf(Family::FanCoil));
}

void FrmJob::Form_Unload() {
    loaded_ = false;
    // Nothing may keep working on the connection that closes here.
    ctx_.designWindows().closeAll();
    MDIFrmAppVanto* main = ctx_.mainWindow();
    if (main) main->closeBatchWindow();
    adodcFileData_->release();
    adodcFileDataMA_->release();
    ctx_.store().close();
    ctx_.state().resetStandardValues();
    ctx_.commands().setEnabled(Command::SaveProject, false);
    ctx_.commands().setEnabled(Command::SaveProjectAs, false);
    // A later project starts without designs to override.
    ctx_.commands().setEnabled(Command::BatchOverride, false);
    // The project is gone with the window: a later project must not be
    // saved over this one's work file without a question.
    if (main) main->setFilename(QString());
    if (ctx_.jobWindow() == this) ctx_.setJobWindow(nullptr);
}

void FrmJob::closeEvent(QCloseEvent* event) {
    if (!loaded_) {
        event->accept();
        return;
    }
    bool proceed = true;
    // A failure while checking lets the window close.
    runCommand(this, QStringLiteral("Error in Exiting"), [&] {
        if (holdsUnsavedDesigns()) proceed = agreesToLoseTheProject();
    });
    if (!proceed) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// ---- public operations ------------------------------------------------------

void FrmJob::Form_Reset() {
    ProjectState& state = ctx_.state();
    ClearFields();
    ctx_.store().DeleteAllfromDB();
    state.designValues.clear();
    state.jobValues.clear();
    state.resetStandardValues();
    lockFamilyAndUnits(false);
    ctx_.commands().setEnabled(Command::NewDesign, true);
    family_->select(indexOf(Family::FanCoil));
    setWindowTitle(jobCaption(QString()));
    if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->setFilename(QString());
    units_->select(indexOf(UnitSystem::English));
    // Every command follows the emptied project now; the deferred refresh
    // that follows finds nothing left to change.
    refreshNow();
    ctx_.startDeferredRefresh();
}

void FrmJob::ClearFields() {
    jobFields_->show(JobValues(kJobColumns), units(), FieldBinder::always);
    showNotes(QString());
    units_->clearSelection();
    ctx_.state().ProjectUnsaved = false;
    TxtJobDate()->setText(jobDateText(platform::now()));
    units_->select(indexOf(UnitSystem::English));
}

void FrmJob::ShowGridColumns(Family family) {
    terminalColumns_ = family == Family::Terminal;
    applyColumnVisibility();
}

void FrmJob::applyColumnVisibility() {
    showListedNumbers();
    for (std::size_t c = 0; c < kFileDataColumns; ++c)
        DGFileData()->setColumnHidden(int(c), c == fd::ID || (terminalColumns_ && isFanCoilOnlyColumn(c)));
    DGFileDataMA()->setColumnHidden(0, true);
}

void FrmJob::showListedNumbers() {
    const Family family = GetFamilyType();
    adodcFileData_->showAs(family == Family::Terminal ? Family::Terminal : Family::FanCoil, units());
    adodcFileDataMA_->showAs(Family::AirHandler, units());
}

void FrmJob::InitializeJobInfo() {
    JobValues& job = ctx_.state().jobValues;
    job.assign(kJobColumns, std::string());
    try {
        if (!isJobDate(TxtJobDate()->text())) throw Error(kRoutineError, "Save job", kInvalidJobDate);
        jobFields_->write(bind::In, job, FieldBinder::always);
        job[jd::Units] = ss(QString::number(indexOf(units())));
        job[jd::Product] = ss(QString::number(indexOf(GetFamilyType())));
        job[jd::Notes] = ss(notesToStore());
    } catch (const Error& e) {
        throw e.rethrownAs(kRoutineError, "Save job");
    } catch (const std::exception& e) {
        throw Error(kRoutineError, "Save job", e.what());
    }
}

bool FrmJob::holdsUnsavedDesigns() const {
    if (!ctx_.state().ProjectUnsaved) return false;
    // The list may not show a design saved a moment ago yet: the table has it.
    return isGridHasData() || ctx_.store().rowCount(designTableOf(GetFamilyType())) > 0;
}

bool FrmJob::agreesToLoseTheProject() {
    return showMessage(this, QStringLiteral("Alert"), QString::fromLatin1(kUnsavedProjectQuestion), Icon::None,
                       Buttons::OkCancel) == Answer::Ok;
}

bool FrmJob::isGridHasData() const {
    return GetFamilyType() == Family::AirHandler ? adodcFileDataMA_->hasRows() : adodcFileData_->hasRows();
}

Family FrmJob::GetFamilyType() const {
    if (optFamily(indexOf(Family::FanCoil))->isChecked()) return Family::FanCoil;
    if (optFamily(indexOf(Family::AirHandler))->isChecked()) return Family::AirHandler;
    if (optFamily(indexOf(Family::Terminal))->isChecked()) return Family::Terminal;
    return Family::FanCoil;
}

UnitSystem FrmJob::units() const {
    return unitSystemAt(CmbSIUnit()->currentIndex()).value_or(UnitSystem::English);
}

QRadioButton* FrmJob::optFamily(int index) const {
    return familyAt(index) ? controls_.option(qPrintable(QStringLiteral("optFamily_%1").arg(index))) : nullptr;
}

void FrmJob::selectUnits(int index) { units_->select(index); }
void FrmJob::selectFamily(int index) { family_->select(index); }

void FrmJob::lockFamilyAndUnits(bool locked) { ctx_.commands().setEnabled(Command::FamilyAndUnits, !locked); }

void FrmJob::setProjectCaption(const QString& filename) { setWindowTitle(jobCaption(filename)); }

void FrmJob::fillJobFields(const JobLine& job) {
    jobFields_->show(job.values, job.units, FieldBinder::always);
    units_->select(indexOf(job.units));
    showNotes(qs(job.values.at(jd::Notes)));
    family_->select(indexOf(job.family));
}

void FrmJob::showNotes(const QString& stored) {
    shownNotes_ = stored;
    {
        const QSignalBlocker byCode(txtNotes());
        txtNotes()->setPlainText(storedToNotes(stored));
    }
    shownNotesText_ = notesInTheBox();
}

QString FrmJob::notesInTheBox() const {
    // The raw text keeps every character (the plain text would turn a
    // no-break space into a blank); paragraphs and lines end in line breaks.
    QString text = txtNotes()->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString FrmJob::notesToStore() const {
    const QString inTheBox = notesInTheBox();
    return inTheBox == shownNotesText_ ? shownNotes_ : notesToStored(inTheBox);
}

// ---- data sources -----------------------------------------------------------

void FrmJob::requeryDataSources(ListPlace place) {
    const ProjectStore& store = ctx_.store();
    // A refresh never moves the list off the design it points at: Delete
    // Design and a design window act on the current row. Where that design
    // went, the user stays where they were in the list, never sent back to
    // its top.
    struct Place {
        QTableView* list;
        DesignListModel* model;
        qint64 key = 0;
        int row = -1;
        int scrolledTo = 0;
    };
    std::array<Place, 2> places{Place{DGFileData(), adodcFileData_}, Place{DGFileDataMA(), adodcFileDataMA_}};
    for (Place& p : places) {
        const QModelIndex current = p.list->currentIndex();
        if (place == ListPlace::Keep && current.isValid() && current.row() < p.model->rowCount()) {
            p.key = p.model->rowKey(current.row());
            p.row = current.row();
            p.scrolledTo = p.list->verticalScrollBar()->value();
        }
    }
    adodcFileData_->requery(store, "Refresh_DataGrid");
    adodcFileDataMA_->requery(store, "Refresh_DataGrid");
    applyColumnVisibility();
    for (const Place& p : places) {
        const int rows = p.model->rowCount();
        if (rows == 0) continue;
        int row = p.model->rowOf(p.key);
        if (row < 0) row = std::clamp(p.row, 0, rows - 1);
        p.list->verticalScrollBar()->setValue(p.scrolledTo);
        p.list->setCurrentIndex(p.model->index(row, fd::Tag));
        p.list->scrollTo(p.list->currentIndex());
    }
    followDesignList();
}

void FrmJob::refreshNow() {
    if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->Refresh_DataGrid();
    else requeryDataSources();
}

void FrmJob::showDesignList(Family family) {
    DGFileData()->setVisible(family != Family::AirHandler);
    DGFileDataMA()->setVisible(family == Family::AirHandler);
    followDesignList();
}

// A summary of no design, a delete of none, a save or a batch run of an empty
// project would do nothing: the commands that act on the listed designs
// follow what the list shows, at once, whatever emptied or filled it.
void FrmJob::followDesignList() {
    const bool rows = isGridHasData();
    CommandStates& commands = ctx_.commands();
    commands.setEnabled(Command::ViewSummaryReport, rows);
    commands.setEnabled(Command::DeleteDesign, rows);
    commands.setEnabled(Command::SaveProject, rows);
    if (designTableOf(GetFamilyType()) == ProjectTable::FileData) commands.setEnabled(Command::BatchOverride, rows);
}

QTableView* FrmJob::visibleDesignList() const {
    return DGFileData()->isVisibleTo(this) ? DGFileData() : DGFileDataMA();
}

DesignListModel* FrmJob::visibleDataSource() const {
    return visibleDesignList() == DGFileData() ? adodcFileData_ : adodcFileDataMA_;
}

DesignListModel* FrmJob::dataSourceOf(ProjectTable table) const {
    return table == ProjectTable::MAFieldData ? adodcFileDataMA_ : adodcFileData_;
}

QTableView* FrmJob::listOf(ProjectTable table) const {
    return table == ProjectTable::MAFieldData ? DGFileDataMA() : DGFileData();
}

void FrmJob::setCurrentDesignRow(int row) {
    QTableView* list = visibleDesignList();
    if (row >= 0 && row < list->model()->rowCount()) list->setCurrentIndex(list->model()->index(row, fd::Tag));
}

void FrmJob::setCurrentDesignKey(ProjectTable table, qint64 key) {
    const DesignListModel* model = dataSourceOf(table);
    if (const int row = model->rowOf(key); row >= 0) listOf(table)->setCurrentIndex(model->index(row, fd::Tag));
}

DesignValues FrmJob::currentDesignValues(ProjectTable table) const {
    const QModelIndex current = listOf(table)->currentIndex();
    const DesignListModel* model = dataSourceOf(table);
    if (!current.isValid() || current.row() >= model->rowCount())
        throw Error(kErrNoDataInGrid, "DGFileData", "No data to read");
    return model->rowValues(current.row());
}

qint64 FrmJob::currentDesignKey(ProjectTable table) const {
    const QModelIndex current = listOf(table)->currentIndex();
    const DesignListModel* model = dataSourceOf(table);
    if (!current.isValid() || current.row() >= model->rowCount())
        throw Error(kErrNoDataInGrid, "DGFileData", "No data to read");
    return model->rowKey(current.row());
}

qint64 FrmJob::currentDesignKey() const { return currentDesignKey(visibleDataSource()->table()); }

DesignValues FrmJob::currentDesignValues() const { return currentDesignValues(visibleDataSource()->table()); }

// ---- event handlers ---------------------------------------------------------

void FrmJob::jobFieldEdited() {
    // The work file holds the job as it was: closing now would lose the edit.
    ctx_.state().ProjectUnsaved = true;
}

void FrmJob::CmbSIUnit_Click() {
    runCommand(this, QStringLiteral("Error in Units"), [this] {
        showListedNumbers();
        for (Family family : kFamilies)
            if (DesignWindow* w = ctx_.designWindows().window(family)) w->SetUnitsForForm();
    });
}

void FrmJob::optFamily_Click(int index) {
    runCommand(this, QStringLiteral("Error in Product Family"), [this, index] {
        const Family family = familyAt(index).value_or(Family::FanCoil);
        ctx_.designWindows().closeAll();
        if (!bProjLoading) {
            ctx_.store().DeleteAllfromDB();
            // The lists show what the tables now hold.
            requeryDataSources();
        }
        showDesignList(family);
        ctx_.commands().setEnabled(Command::Tools, family == Family::FanCoil);
        ShowGridColumns(GetFamilyType());
    });
}

void FrmJob::CmdClear_Click() {
    runCommand(this, QStringLiteral("Error in Clearing Project"), [this] {
        // Designs the work file does not hold would be lost without a word.
        if (holdsUnsavedDesigns() && !agreesToLoseTheProject()) return;
        Form_Reset();
    });
}

void FrmJob::CmdDesign_Click() {
    runCommand(this, QStringLiteral("Error in New Design"), [this] {
        ProjectState& state = ctx_.state();
        state.NewDesign = true;
        state.EditDesign = false;
        DesignWindows& windows = ctx_.designWindows();
        windows.discard(Family::FanCoil);
        windows.discard(Family::Terminal);
        const Family family = GetFamilyType();
        if (DesignWindow* w = windows.show(family); w && family == Family::FanCoil) w->LoadProjectStandardValues();
    });
}

// Delete Design deletes the design the list shows current when the command
// is given, and the question names it: its key is taken before the question,
// so nothing that moves the list while the question is open (a refresh) can
// change which design goes. The list then follows at once, its place kept:
// the design that took the deleted one's row becomes current.
void FrmJob::CmdDelUnit_Click() {
    if (!isGridHasData()) return;
    runCommand(this, QStringLiteral("Error in Deleting"), [this] {
        const ProjectTable table = visibleDataSource()->table();
        const qint64 key = currentDesignKey(table);
        const int row = listOf(table)->currentIndex().row();
        if (showMessage(this, QStringLiteral("Delete"),
                        deleteDesignQuestion(qs(currentDesignValues(table).at(fd::Tag)), row + 1,
                                             dataSourceOf(table)->rowCount()),
                        Icon::None, Buttons::OkCancel) != Answer::Ok)
            return;
        ctx_.store().DeleteDesignfromDB(key, table);
        // The work file still holds the design until the project is saved.
        ctx_.state().ProjectUnsaved = true;
        refreshNow();
        ctx_.startDeferredRefresh();
    });
}

// The summary shows the project on screen, which it reads from the database.
// A save the user declined (the file dialog cancelled, or a work file changed
// on disk left as it is) still shows it: the user asked to see the summary,
// and the work file stays as the user chose.
void FrmJob::CmdPrtSummary_Click() {
    // A project without designs has nothing to save or show.
    if (!isGridHasData()) return;
    DGFileData()->setEnabled(false);
    runCommand(
        this, QStringLiteral("Error in Viewing Data"),
        [this] {
            if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->SaveJob();
            ctx_.reports().showSummary(ctx_, GetFamilyType());
        },
        Icon::None);
    DGFileData()->setEnabled(true);
}

void FrmJob::openListedDesign(ProjectTable table) {
    runCommand(this, kGridBox, [this, table] {
        ProjectState& state = ctx_.state();
        DesignWindows& windows = ctx_.designWindows();
        if (table == ProjectTable::FileData) {
            DesignValues row = currentDesignValues(table);
            row.resize(kFileDataColumns);
            state.designValues = std::move(row);
            windows.close(Family::FanCoil);
            windows.close(Family::Terminal);
        } else {
            currentDesignKey(table);  // the window loads the current row itself
            windows.closeAll();
        }
        state.EditDesign = true;
        state.NewDesign = false;
        const Family family = table == ProjectTable::MAFieldData ? Family::AirHandler : GetFamilyType();
        if (DesignWindow* w = windows.show(family); w && family == Family::FanCoil) w->LoadProjectStandardValues();
    });
}

void FrmJob::DGFileData_DblClick() { openListedDesign(ProjectTable::FileData); }

void FrmJob::DGFileDataMA_DblClick() { openListedDesign(ProjectTable::MAFieldData); }

// A double click anywhere on a list, or Enter on it, opens its current row;
// on an empty list that is the "No Data in Grid" case.
bool FrmJob::eventFilter(QObject* watched, QEvent* event) {
    QTableView* fileData = DGFileData();
    QTableView* fileDataMA = DGFileDataMA();
    const bool onFileData = watched == fileData || watched == fileData->viewport();
    const bool onFileDataMA = watched == fileDataMA || watched == fileDataMA->viewport();
    if (!onFileData && !onFileDataMA) return QWidget::eventFilter(watched, event);
    bool open = false;
    if (event->type() == QEvent::MouseButtonDblClick && watched != fileData && watched != fileDataMA) {
        open = true;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        open = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (!open) return QWidget::eventFilter(watched, event);
    // After Qt has made the clicked row current.
    QMetaObject::invokeMethod(
        this, [this, onFileData] { onFileData ? DGFileData_DblClick() : DGFileDataMA_DblClick(); }, Qt::QueuedConnection);
    return event->type() == QEvent::KeyPress;
}

} // namespace vanto::shell
