#include "shell/main_window.h"

#include "platform/command.h"
#include "shell/app_title.h"
#include "shell/design_list_model.h"
#include "shell/job_window.h"
#include "shell/pictures.h"
#include "shell/shell_context.h"
#include "shell/window_helpers.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace vanto::shell {
namespace {

// The work area, with our background picture under the child windows.
class BackgroundArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        if (picture_.size() != viewport()->size()) picture_ = drawBackgroundPicture(viewport()->size());
        p.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

} // namespace

MDIFrmAppVanto::MDIFrmAppVanto(ShellContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MDIFrmAppVanto"));
    ctx_.setMainWindow(this);
    ctx_.openForms().track(this);

    workArea_ = new BackgroundArea(this);
    workArea_->setObjectName(QStringLiteral("MDIBKGND"));
    setCentralWidget(workArea_);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("RefreshTimer"));
    refreshTimer_->setSingleShot(true);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { RefreshTimer_Timer(); });

    buildMenus();

    // Load.
    ctx_.state().StdValuesSet = false;
    setWindowTitle(AppTitle());
}

MDIFrmAppVanto::~MDIFrmAppVanto() {
    disconnect(batchClosed_);
    // The child windows go with this window; none may reach back into it.
    ctx_.setMainWindow(nullptr);
}

void MDIFrmAppVanto::buildMenus() {
    const auto action = [this](QMenu* menu, const QString& text, const char* name, void (MDIFrmAppVanto::*handler)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnuProject_ = menuBar()->addMenu(QStringLiteral("&Project"));
    mnuProject_->setObjectName(QStringLiteral("MnuProject"));
    mnuNewProject_ = action(mnuProject_, QStringLiteral("&New Project"), "mnuNewProject",
                            &MDIFrmAppVanto::mnuNewProject_Click);
    mnuOpenProject_ = action(mnuProject_, QStringLiteral("&Open Project"), "mnuOpenProject",
                             &MDIFrmAppVanto::mnuOpenProject_Click);
    mnuProject_->addSeparator();
    mnuProjectSave_ = action(mnuProject_, QStringLiteral("&Save Project"), "MnuProjectSAve",
                             &MDIFrmAppVanto::MnuProjectSAve_Click);
    mnuProjectSaveAs_ = action(mnuProject_, QStringLiteral("Save Project &as"), "mnuProjectSaveAs",
                               &MDIFrmAppVanto::mnuProjectSaveAs_Click);
    mnuProject_->addSeparator();
    mnuFileExit_ = action(mnuProject_, QStringLiteral("E&xit"), "mnuFileExit", &MDIFrmAppVanto::mnuFileExit_Click);

    mnuTools_ = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools_->setObjectName(QStringLiteral("mnutools"));
    mnuToolsBxOver_ = action(mnuTools_, QStringLiteral("Batch Override"), "mnuToolsBxOver",
                             &MDIFrmAppVanto::mnuToolsBxOver_Click);

    CommandStates& commands = ctx_.commands();
    commands.bind(Command::SaveProject, mnuProjectSave_);
    commands.bind(Command::SaveProjectAs, mnuProjectSaveAs_);
    commands.bind(Command::Tools, mnuTools_);
    commands.bind(Command::Tools, mnuTools_->menuAction());
    commands.bind(Command::BatchOverride, mnuToolsBxOver_);
}

// ---- child windows ----------------------------------------------------------

QMdiSubWindow* MDIFrmAppVanto::showChildWindow(QWidget* window, Qt::WindowFlags flags) {
    QMdiSubWindow* sub = workArea_->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    sub->show();
    return sub;
}

QMdiSubWindow* MDIFrmAppVanto::showFixedChildWindow(QWidget* window) {
    QMdiSubWindow* sub = showChildWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setFixedSize(sub->sizeHint());
    return sub;
}

FrmJob* MDIFrmAppVanto::jobWindow() const { return ctx_.jobWindow(); }

QWidget* MDIFrmAppVanto::batchWindow() const { return batchSub_ ? batchSub_->widget() : nullptr; }

void MDIFrmAppVanto::closeBatchWindow() {
    if (!batchSub_) return;
    QMdiSubWindow* sub = batchSub_;
    batchSub_ = nullptr;
    sub->close();
    sub->deleteLater();
}

FrmJob* MDIFrmAppVanto::createJobWindow() {
    auto* job = new FrmJob(ctx_);
    try {
        job->Form_Load();
    } catch (...) {
        delete job;
        throw;
    }
    jobSub_ = showFixedChildWindow(job);
    CenterInParent(this, jobSub_);
    return job;
}

// ---- deferred refresh -------------------------------------------------------

void MDIFrmAppVanto::startDeferredRefresh() {
    refreshTimer_->setInterval(refreshInterval_);
    setCursor(Qt::WaitCursor);
    refreshTimer_->start();
}

void MDIFrmAppVanto::showNormalCursor() {
    // A refresh that is still due keeps the wait cursor until its tick.
    if (refreshTimer_->isActive()) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void MDIFrmAppVanto::RefreshTimer_Timer() {
    refreshTimer_->stop();
    // Nothing above the tick would catch a failure; the program goes on.
    platform::runCommand(this, QStringLiteral("Error Refreshing Data"), [this] { Refresh_DataGrid(); });
    showNormalCursor();
}

void MDIFrmAppVanto::Refresh_DataGrid(FrmJob::ListPlace place) {
    FrmJob* job = ctx_.jobWindow();
    if (!job) {
        showNormalCursor();
        return;
    }
    setCursor(Qt::WaitCursor);
    const bool listedDesigns = job->isGridHasData();
    try {
        job->requeryDataSources(place);
    } catch (...) {
        showNormalCursor();
        throw;
    }
    const Family family = job->GetFamilyType();
    const bool fileData = designTableOf(family) == ProjectTable::FileData;
    // Save Project, Batch Override and the job window's list commands follow
    // the list with it.
    job->showDesignList(family);
    CommandStates& commands = ctx_.commands();
    if (!job->isGridHasData()) {
        // The project whose last design went (or a work file opened without
        // one) gets English back, once: a later refresh of the list, still
        // empty, leaves the units the user chose since as they are.
        const bool emptiedNow = listedDesigns || !filename_.isEmpty();
        commands.setEnabled(Command::SaveProjectAs, false);
        commands.setEnabled(Command::NewDesign, true);
        job->setProjectCaption(QString());
        setFilename(QString());
        if (emptiedNow) job->selectUnits(indexOf(UnitSystem::English));
        // No design holds the family and units any more: both are free again
        // (the job's fields stay), so a Metric job gets Metric back. Nor does
        // a design fix the project's media and altitude: the next first
        // design fixes them afresh, in the units it is entered in.
        job->lockFamilyAndUnits(false);
        ctx_.state().resetStandardValues();
    }
    // After a Save As New the new design, the last row, becomes current.
    DesignWindows& windows = ctx_.designWindows();
    const bool saveAsNew = fileData ? windows.takeSaveAsNew(Family::FanCoil) | windows.takeSaveAsNew(Family::Terminal)
                                    : windows.takeSaveAsNew(Family::AirHandler);
    if (saveAsNew) job->setCurrentDesignRow(job->visibleDataSource()->rowCount() - 1);
    job->update();
    showNormalCursor();
}

// ---- closing and placement --------------------------------------------------

void MDIFrmAppVanto::mnuFileExit_Click() { close(); }

void MDIFrmAppVanto::closeEvent(QCloseEvent* event) {
    if (saving_) {
        event->ignore();
        return;
    }
    // The job window asks first and may keep the program open.
    if (jobSub_ && ctx_.jobWindow() && !jobSub_->close()) {
        event->ignore();
        return;
    }
    workArea_->closeAllSubWindows();
    refreshTimer_->stop();
    event->accept();
}

void MDIFrmAppVanto::keepAtTopLeft() {
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) && pos() != QPoint(0, 0))
        move(0, 0);
}

void MDIFrmAppVanto::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) keepAtTopLeft();
}

void MDIFrmAppVanto::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepAtTopLeft();
}

} // namespace vanto::shell
