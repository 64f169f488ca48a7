#include "shell/job_window.h"

#include "common/error.h"
#include "shell/design_list_model.h"
#include "shell/design_window.h"
#include "shell/form_font.h"
#include "shell/job_rules.h"
#include "shell/list_selection.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/window_helpers.h"
#include "platform/app_env.h"
#include "platform/message.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace vanto::shell {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::showMessage;

const QColor kDarkBlue(0, 0, 192);

// Places a control in twips, left and top inside its container.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QFont captionFont() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// A dark-blue container whose captions and option texts are white.
void paintDarkBlue(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kDarkBlue);
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

template <typename T>
T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QTableView* makeDesignList(QWidget* parent, const char* name, DesignListModel* model) {
    auto* list = named(new QTableView(parent), name);
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setDefaultSectionSize(twips(1500));
    list->horizontalHeader()->setStretchLastSection(false);
    list->verticalHeader()->setDefaultSectionSize(twips(255));
    list->setAccessibleName(QStringLiteral("Project Data"));
    place(list, 120, 4950, 8175, 2385);
    return list;
}

} // namespace

FrmJob::FrmJob(ShellContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmJob"));
    setWindowTitle(QString::fromLatin1(kJobCaption));
    buildControls();
    trackForm(this);
}

FrmJob::~FrmJob() {
    if (loaded_) Form_Unload();
}

void FrmJob::buildControls() {
    setFixedSize(twips(8415), twips(7695));
    setFont(formFont());

    // Job fields, in two columns on dark blue.
    fraJob_ = named(new QFrame(this), "FraJob");
    paintDarkBlue(fraJob_);
    place(fraJob_, 120, 240, 8175, 2175);
    struct Field {
        QLineEdit** box;
        const char* name;
        std::size_t column;  // labelled with the column's caption
        int left, top;
    };
    const Field fields[] = {
        {&txtJobName_, "TxtJobName", jd::Name, 1680, 240},
        {&txtJobDate_, "TxtJobDate", jd::Date, 5880, 240},
        {&txtRep_, "txtREp", jd::Representative, 1680, 720},
        {&txtLocation_, "Txtlocation", jd::Location, 5880, 720},
        {&txtQuote_, "TxtQuote", jd::Quote, 1680, 1200},
        {&txtContractor_, "TxtContractor", jd::Contractor, 5880, 1200},
        {&txtEngr_, "TxtEngr", jd::Engineer, 1680, 1680},
    };
    const auto addLabel = [this](std::size_t column, int boxLeft, int top) {
        const QString text = jobFieldCaption(column);
        auto* label = new QLabel(text, fraJob_);
        label->setObjectName(QStringLiteral("lbl") + QString(text).remove(' ').remove('.'));
        label->setFont(captionFont());
        place(label, boxLeft - 1560, top, 1500, 285);
        return label;
    };
    for (const Field& f : fields) {
        addLabel(f.column, f.left, f.top);
        *f.box = named(new QLineEdit(fraJob_), f.name);
        place(*f.box, f.left, f.top, 2055, 285);
        connect(*f.box, &QLineEdit::textEdited, this, [this] { jobFieldEdited(); });
    }
    addLabel(jd::Units, 5880, 1680);
    cmbSIUnit_ = named(new QComboBox(fraJob_), "CmbSIUnit");
    place(cmbSIUnit_, 5880, 1680, 2055, 315);
    units_ = new ListSelection(cmbSIUnit_, [this](int) { CmbSIUnit_Click(); });

    // Product family.
    fmProduct_ = named(new QGroupBox(QStringLiteral("Product Family"), this), "FmProduct");
    paintDarkBlue(fmProduct_);
    fmProduct_->setFont(captionFont());
    place(fmProduct_, 120, 2520, 3975, 1575);
    const QStringList families = familyCaptions();
    QList<QAbstractButton*> options;
    for (int i = 0; i < kFamilyCount; ++i) {
        optFamily_[i] = new QRadioButton(families[i], fmProduct_);
        optFamily_[i]->setObjectName(QStringLiteral("optFamily_%1").arg(i));
        optFamily_[i]->setFont(captionFont());
        place(optFamily_[i], 240, 360 + 360 * i, 3495, 315);
        options << optFamily_[i];
    }
    optFamily_[FanCoil]->setChecked(true);
    family_ = new OptionGroup(this, options, [this](int index) { optFamily_Click(index); });
    family_->group()->setObjectName(QStringLiteral("optFamily"));

    // Notes.
    fraNotes_ = named(new QGroupBox(QStringLiteral("Notes"), this), "FraNotes");
    paintDarkBlue(fraNotes_);
    fraNotes_->setFont(captionFont());
    place(fraNotes_, 4200, 2520, 3975, 1575);
    txtNotes_ = named(new QPlainTextEdit(fraNotes_), "txtNotes");
    QFont plain = formFont();  // the notes themselves are not captions
    plain.setBold(false);
    txtNotes_->setFont(plain);
    txtNotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on, as in every other box: the notes hold no tab characters.
    txtNotes_->setTabChangesFocus(true);
    place(txtNotes_, 120, 420, 3735, 975);
    // Filled by code under a signal blocker, so this is the user's edit.
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, [this] { jobFieldEdited(); });

    // Project buttons.
    cmdClear_ = named(new QPushButton(QStringLiteral("Clear Project"), this), "CmdClear");
    place(cmdClear_, 120, 4200, 1455, 375);
    cmdDesign_ = named(new QPushButton(QStringLiteral("New Design"), this), "CmdDesign");
    place(cmdDesign_, 1680, 4200, 1455, 375);
    cmdDelUnit_ = named(new QPushButton(QStringLiteral("Delete Design"), this), "CmdDelUnit");
    place(cmdDelUnit_, 3360, 4200, 1455, 375);
    cmdPrtSummary_ = named(new QPushButton(QStringLiteral("View Summary Report"), this), "CmdPrtSummary");
    place(cmdPrtSummary_, 5040, 4200, 3135, 375);
    cmdPrtSummary_->setEnabled(false);
    connect(cmdClear_, &QPushButton::clicked, this, [this] { CmdClear_Click(); });
    connect(cmdDesign_, &QPushButton::clicked, this, [this] { CmdDesign_Click(); });
    connect(cmdDelUnit_, &QPushButton::clicked, this, [this] { CmdDelUnit_Click(); });
    connect(cmdPrtSummary_, &QPushButton::clicked, this, [this] { CmdPrtSummary_Click(); });

    // The two design lists share one place; one shows at a time.
    lblProjectData_ = named(new QLabel(QStringLiteral("Project Data"), this), "lblProjectData");
    lblProjectData_->setAlignment(Qt::AlignCenter);
    lblProjectData_->setFrameShape(QFrame::Box);
    place(lblProjectData_, 120, 4680, 8175, 270);
    adodcFileData_ = new DesignListModel(ProjectTable::FileData, this);
    adodcFileData_->setObjectName(QStringLiteral("AdodcFileData"));
    adodcFileDataMA_ = new DesignListModel(ProjectTable::MAFieldData, this);
    adodcFileDataMA_->setObjectName(QStringLiteral("AdodcFileDataMA"));
    adodcJobData_ = new QSqlQueryModel(this);
    adodcJobData_->setObjectName(QStringLiteral("AdodcJobData"));
    dgFileData_ = makeDesignList(this, "DGFileData", adodcFileData_);
    dgFileDataMA_ = makeDesignList(this, "DGFileDataMA", adodcFileDataMA_);
    dgFileDataMA_->hide();
    for (QTableView* list : {dgFileData_, dgFileDataMA_}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    lblFooter_ = named(new QLabel(QStringLiteral(" "), this), "lblFooter");
    QFont footer(QStringLiteral("Arial"));
    footer.setPointSize(9);
    footer.setBold(true);
    footer.setItalic(true);
    lblFooter_->setFont(footer);
    place(lblFooter_, 840, 7440, 6735, 225);
}

// ---- load and unload --------------------------------------------------------

void FrmJob::Form_Load() {
    ctx_.store().ConnectDatabase();
    loaded_ = true;
    ctx_.setJobWindow(this);
    ctx_.state().ProjectUnsaved = false;
    bProjLoading = false;
    units_->fill(unitCaptions());
    units_->select(English);
    txtJobDate_->setText(jobDateText(platform::now()));
    requeryDataSources();
    ShowGridColumns(GetFamilyType());
    // The main window centres the window once it placed it (CenterInParent).
    if (MDIFrmAppVanto* main = ctx_.mainWindow(); main && !main->Filename().isEmpty())
        setProjectCaption(main->Filename());
    family_->select(FanCoil);
}

void FrmJob::Form_Unload() {
    loaded_ = false;
    // Nothing may keep working on the connection that closes here.
    ctx_.designWindows().closeAll();
    MDIFrmAppVanto* main = ctx_.mainWindow();
    if (main) main->closeBatchWindow();
    adodcFileData_->release();
    adodcFileDataMA_->release();
    adodcJobData_->clear();
    ctx_.store().close();
    ctx_.state().resetStandardValues();
    if (main) {
        main->MnuProjectSAve()->setEnabled(false);
        main->mnuProjectSaveAs()->setEnabled(false);
        // The project is gone with the window: a later project must not be
        // saved over this one's work file without a question.
        main->setFilename(QString());
    }
    if (ctx_.jobWindow() == this) ctx_.setJobWindow(nullptr);
}

void FrmJob::closeEvent(QCloseEvent* event) {
    if (!loaded_) {
        event->accept();
        return;
    }
    bool proceed = true;
    try {
        if (isGridHasData() && ctx_.state().ProjectUnsaved)
            proceed = showMessage(this, QStringLiteral("Alert"),
                                  QStringLiteral("Please Save Project.Click OK to Proceed and Lose Data"), Icon::None,
                                  Buttons::OkCancel) == Answer::Ok;
    } catch (const std::exception& e) {
        showMessage(this, QStringLiteral("Error in Exiting"), QString::fromStdString(e.what()), Icon::Critical);
    }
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
    cmdDesign_->setEnabled(true);
    family_->select(FanCoil);
    setWindowTitle(jobCaption(QString()));
    if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->setFilename(QString());
    units_->select(English);
    startDeferredRefresh();
}

void FrmJob::ClearFields() {
    for (QLineEdit* box : {txtJobName_, txtJobDate_, txtRep_, txtLocation_, txtQuote_, txtContractor_, txtEngr_})
        box->clear();
    {
        const QSignalBlocker byCode(txtNotes_);
        txtNotes_->clear();
    }
    units_->clearSelection();
    ctx_.state().ProjectUnsaved = false;
    txtJobDate_->setText(jobDateText(platform::now()));
    units_->select(English);
}

void FrmJob::ShowGridColumns(int iFamilyType) {
    if (iFamilyType == FanCoil) terminalColumns_ = false;
    else if (iFamilyType == Terminal) terminalColumns_ = true;
    applyColumnVisibility();
}

void FrmJob::applyColumnVisibility() {
    for (std::size_t c = 0; c < kFileDataColumns; ++c)
        dgFileData_->setColumnHidden(int(c), c == fd::ID || (terminalColumns_ && isFanCoilOnlyColumn(c)));
    dgFileDataMA_->setColumnHidden(0, true);
}

void FrmJob::InitializeJobInfo() {
    JobValues& job = ctx_.state().jobValues;
    job.assign(kJobColumns, std::string());
    try {
        if (!isJobDate(txtJobDate_->text())) throw Error(kEngineError, "Save job", kInvalidJobDate);
        const QLineEdit* boxes[] = {txtJobName_, txtJobDate_, txtRep_, txtLocation_, txtQuote_, txtContractor_, txtEngr_};
        for (std::size_t i = 0; i < std::size(boxes); ++i) job[i] = ss(boxes[i]->text());
        job[jd::Units] = ss(QString::number(cmbSIUnit_->currentIndex()));
        job[jd::Product] = ss(QString::number(GetFamilyType()));
        job[jd::Notes] = ss(notesToStored(txtNotes_->toPlainText()));
    } catch (const Error& e) {
        throw e.rethrownAs(kEngineError, "Save job");
    } catch (const std::exception& e) {
        throw Error(kEngineError, "Save job", e.what());
    }
}

bool FrmJob::isGridHasData() const {
    return GetFamilyType() == AirHandler ? adodcFileDataMA_->hasRows() : adodcFileData_->hasRows();
}

int FrmJob::GetFamilyType() const {
    if (optFamily_[FanCoil]->isChecked()) return FanCoil;
    if (optFamily_[AirHandler]->isChecked()) return AirHandler;
    if (optFamily_[Terminal]->isChecked()) return Terminal;
    return FanCoil;
}

QRadioButton* FrmJob::optFamily(int index) const {
    return index >= 0 && index < kFamilyCount ? optFamily_[index] : nullptr;
}

void FrmJob::selectUnits(int index) { units_->select(index); }
void FrmJob::selectFamily(int index) { family_->select(index); }
bool FrmJob::isMetric() const { return cmbSIUnit_->currentIndex() == Metric; }

void FrmJob::lockFamilyAndUnits(bool locked) {
    fmProduct_->setEnabled(!locked);
    cmbSIUnit_->setEnabled(!locked);
}

void FrmJob::setProjectCaption(const QString& filename) { setWindowTitle(jobCaption(filename)); }

void FrmJob::startDeferredRefresh() { ctx_.startDeferredRefresh(); }

// ---- data sources -----------------------------------------------------------

void FrmJob::requeryDataSources() {
    const QSqlDatabase db = ctx_.store().database();
    adodcFileData_->requery(db, "Refresh_DataGrid");
    adodcFileDataMA_->requery(db, "Refresh_DataGrid");
    requeryJobRecord();
    applyColumnVisibility();
    for (QTableView* list : {dgFileData_, dgFileDataMA_})
        if (list->model()->rowCount() > 0) list->setCurrentIndex(list->model()->index(0, fd::Tag));
}

void FrmJob::requeryJobRecord() {
    adodcJobData_->setQuery(QStringLiteral("select * from JobData"), ctx_.store().database());
    if (adodcJobData_->lastError().isValid())
        throw Error(kAppError, "Refresh_DataGrid", ss(adodcJobData_->lastError().text()));
    while (adodcJobData_->canFetchMore()) adodcJobData_->fetchMore();
}

void FrmJob::showDesignList(int family) {
    dgFileData_->setVisible(family != AirHandler);
    dgFileDataMA_->setVisible(family == AirHandler);
}

QTableView* FrmJob::visibleDesignList() const { return dgFileData_->isVisibleTo(this) ? dgFileData_ : dgFileDataMA_; }

DesignListModel* FrmJob::visibleDataSource() const {
    return visibleDesignList() == dgFileData_ ? adodcFileData_ : adodcFileDataMA_;
}

DesignListModel* FrmJob::dataSourceOf(ProjectTable table) const {
    return table == ProjectTable::MAFieldData ? adodcFileDataMA_ : adodcFileData_;
}

QTableView* FrmJob::listOf(ProjectTable table) const {
    return table == ProjectTable::MAFieldData ? dgFileDataMA_ : dgFileData_;
}

void FrmJob::setCurrentDesignRow(int row) {
    QTableView* list = visibleDesignList();
    if (row >= 0 && row < list->model()->rowCount()) list->setCurrentIndex(list->model()->index(row, fd::Tag));
}

DesignValues FrmJob::currentDesignValues(ProjectTable table) const {
    const QModelIndex current = listOf(table)->currentIndex();
    const DesignListModel* model = dataSourceOf(table);
    if (!current.isValid() || current.row() >= model->rowCount())
        throw Error(kNoDataInGrid, "DGFileData", "No data to read");
    return model->rowValues(current.row());
}

qint64 FrmJob::currentDesignKey(ProjectTable table) const {
    const QModelIndex current = listOf(table)->currentIndex();
    const DesignListModel* model = dataSourceOf(table);
    if (!current.isValid() || current.row() >= model->rowCount())
        throw Error(kNoDataInGrid, "DGFileData", "No data to read");
    return model->rowKey(current.row());
}

bool FrmJob::fillFromJobRecord() {
    if (adodcJobData_->rowCount() == 0) return false;
    const QSqlRecord job = adodcJobData_->record(0);
    const auto text = [&job](const char* column) { return job.value(QLatin1String(column)).toString(); };
    txtContractor_->setText(text("Contractor"));
    txtEngr_->setText(text("Engineer"));
    txtJobDate_->setText(text("Date"));
    txtRep_->setText(text("Representative"));
    txtJobName_->setText(text("Name"));
    txtQuote_->setText(text("Quote"));
    txtLocation_->setText(text("Location"));
    const JobChoices choices = jobChoicesOf(text("Product"), text("Units"));
    units_->select(choices.units);
    {
        const QSignalBlocker byCode(txtNotes_);
        txtNotes_->setPlainText(storedToNotes(text("Notes")));
    }
    family_->select(choices.family);
    return true;
}

// ---- event handlers ---------------------------------------------------------

void FrmJob::jobFieldEdited() {
    // The work file holds the job as it was: closing now would lose the edit.
    ctx_.state().ProjectUnsaved = true;
}

void FrmJob::CmbSIUnit_Click() {
    try {
        for (int family = 0; family < kFamilyCount; ++family)
            if (DesignWindow* w = ctx_.designWindows().window(family)) w->SetUnitsForForm();
    } catch (const std::exception& e) {
        showMessage(this, QStringLiteral("Error in Units"), QString::fromStdString(e.what()), Icon::Critical);
    }
}

void FrmJob::optFamily_Click(int index) {
    try {
        ctx_.designWindows().closeAll();
        if (!bProjLoading) {
            ctx_.store().DeleteAllfromDB();
            // The lists show what the tables now hold.
            requeryDataSources();
        }
        showDesignList(index);
        if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->setToolsEnabled(index == FanCoil);
        ShowGridColumns(GetFamilyType());
    } catch (const Error& e) {
        showMessage(this, QStringLiteral("Error in Product Family"), QString::fromStdString(e.description()),
                    Icon::Critical);
    }
}

void FrmJob::CmdClear_Click() {
    try {
        Form_Reset();
    } catch (const Error& e) {
        showMessage(this, QStringLiteral("Error in Clearing Project"), QString::fromStdString(e.description()),
                    Icon::Critical);
    }
}

void FrmJob::CmdDesign_Click() {
    try {
        ProjectState& state = ctx_.state();
        state.NewDesign = true;
        state.EditDesign = false;
        DesignWindows& windows = ctx_.designWindows();
        windows.discard(FanCoil);
        windows.discard(Terminal);
        const int family = GetFamilyType();
        if (DesignWindow* w = windows.show(family); w && family == FanCoil) w->LoadProjectStandardValues();
    } catch (const std::exception& e) {
        showMessage(this, QStringLiteral("Error in New Design"), QString::fromStdString(e.what()), Icon::Critical);
    }
}

void FrmJob::CmdDelUnit_Click() {
    if (!isGridHasData()) return;
    if (showMessage(this, QStringLiteral("Delete"), QStringLiteral("Do you want to delete this unit? Click OK to Proceed ."),
                    Icon::None, Buttons::OkCancel) != Answer::Ok)
        return;
    try {
        const ProjectTable table = visibleDesignList() == dgFileData_ ? ProjectTable::FileData : ProjectTable::MAFieldData;
        ctx_.store().DeleteDesignfromDB(currentDesignKey(table), table);
        // The work file still holds the design until the project is saved.
        ctx_.state().ProjectUnsaved = true;
        startDeferredRefresh();
    } catch (const Error& e) {
        showMessage(this, QStringLiteral("Error in Deleting"), QString::fromStdString(e.description()), Icon::Critical);
    }
}

void FrmJob::CmdPrtSummary_Click() {
    dgFileData_->setEnabled(false);
    try {
        if (MDIFrmAppVanto* main = ctx_.mainWindow()) main->SaveJob();
        ctx_.reports().showSummary(ctx_, GetFamilyType());
    } catch (const Error& e) {
        showMessage(this, QStringLiteral("Error in Viewing Data"), QString::fromStdString(e.description()));
    } catch (const std::exception& e) {
        showMessage(this, QStringLiteral("Error in Viewing Data"), QString::fromStdString(e.what()));
    }
    dgFileData_->setEnabled(true);
}

namespace {

void showGridError(QWidget* parent, const Error& e) {
    showMessage(parent, QStringLiteral("Error in Data Grid"),
                e.number() == FrmJob::kNoDataInGrid ? QStringLiteral("Data Access Error: No Data in Grid")
                                                    : QString::fromStdString(e.description()));
}

} // namespace

void FrmJob::DGFileData_DblClick() {
    try {
        ProjectState& state = ctx_.state();
        DesignValues row = currentDesignValues(ProjectTable::FileData);
        row.resize(kFileDataColumns);
        state.designValues = std::move(row);
        DesignWindows& windows = ctx_.designWindows();
        windows.close(FanCoil);
        windows.close(Terminal);
        state.EditDesign = true;
        state.NewDesign = false;
        const int family = GetFamilyType();
        if (DesignWindow* w = windows.show(family); w && family == FanCoil) w->LoadProjectStandardValues();
    } catch (const Error& e) {
        showGridError(this, e);
    } catch (const std::exception& e) {
        showGridError(this, Error(0, "DGFileData", e.what()));
    }
}

void FrmJob::DGFileDataMA_DblClick() {
    try {
        currentDesignKey(ProjectTable::MAFieldData);  // the window loads the current row itself
        ProjectState& state = ctx_.state();
        ctx_.designWindows().closeAll();
        state.EditDesign = true;
        state.NewDesign = false;
        ctx_.designWindows().show(AirHandler);
    } catch (const Error& e) {
        showGridError(this, e);
    } catch (const std::exception& e) {
        showGridError(this, Error(0, "DGFileDataMA", e.what()));
    }
}

// A double click anywhere on a list, or Enter on it, opens its current row;
// on an empty list that is the "No Data in Grid" case.
bool FrmJob::eventFilter(QObject* watched, QEvent* event) {
    const bool onFileData = watched == dgFileData_ || watched == dgFileData_->viewport();
    const bool onFileDataMA = watched == dgFileDataMA_ || watched == dgFileDataMA_->viewport();
    if (!onFileData && !onFileDataMA) return QWidget::eventFilter(watched, event);
    bool open = false;
    if (event->type() == QEvent::MouseButtonDblClick && watched != dgFileData_ && watched != dgFileDataMA_) {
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
