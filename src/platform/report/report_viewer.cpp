/*
 * The preview window's working parts: the constructor lays a toolbar over a QPrintPreviewWidget
 * bound to a full-page, high-resolution printer, and the preview's paintRequested signal calls
 * paintPages whenever it needs pages. run finishes the toolbar, produces document_ with
 * reportTextFlow, sizes the printer's paper from the document and asks the preview to repaint.
 * Printing and saving both read the document_ that the last run produced, so they are meaningful
 * only after run; print copies the preview printer's page layout onto a printer chosen in a
 * dialog.
 */
#include "platform/report/report_viewer.h"

#include "common/error.h"
#include "platform/file_dialog.h"
#include "platform/message.h"
#include "platform/report/report_files.h"
#include "report/produce.h"

#include <QAction>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace vanto::platform {

ViewerSetup ViewerSetup::unitDataSheet() {
    ViewerSetup s;
    s.saveAs = SaveAs::RichText;
    // Tools 3 to 13 are hidden, then 6 is shown again; run applies the pairs in order, so the
    // later pair for 6 wins and tools 0, 1, 2 and 6 stay visible.
    for (int i = 3; i <= 13; ++i) s.toolVisibility.emplace_back(i, false);
    s.toolVisibility.emplace_back(6, true);
    s.addedToolsEnabledAtStart = false;
    return s;
}

ReportViewer::ReportViewer(ViewerSetup setup, PictureSet pictures, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(std::move(setup)), pictures_(std::move(pictures)) {
    // Closing the window, including through "Edit", deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ReportViewer"));
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Full page puts the painter's origin at the paper's corner, which paintPageScaled expects;
    // the printer has no Qt parent, so the destructor deletes it.
    printer_ = new QPrinter(QPrinter::HighResolution);
    printer_->setFullPage(true);
    preview_ = new QPrintPreviewWidget(printer_, this);
    preview_->setObjectName(QStringLiteral("Preview"));
    // Every updatePreview, and each repaint the preview wants, runs paintPages on the preview's
    // printer.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paintPages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(preview_, 1);
    addOwnTools();
    connect(toolbar_, &QToolBar::actionTriggered, this, &ReportViewer::toolClicked);
    resize(900, 1000);
}

ReportViewer::~ReportViewer() {
    delete preview_;  // before the printer it paints on
    delete printer_;
}

void ReportViewer::addOwnTools() {
    // The order must match the ViewerTool enum, because tools_ is indexed by those values.
    const char* captions[kOwnToolCount] = {"Print",     "Zoom In",       "Zoom Out",  "Fit Width",
                                           "Actual Size", "Facing Pages", "Fit Page",  "Single Page",
                                           "First Page", "Previous Page", "Next Page", "Last Page",
                                           "All Pages",  "Refresh"};
    for (const char* caption : captions) tools_.push_back(toolbar_->addAction(QString::fromLatin1(caption)));
    QPrintPreviewWidget* pv = preview_;
    connect(tools_[ToolPrint], &QAction::triggered, this, &ReportViewer::print);
    // Lambdas keep the action's checked flag from being passed as the zoom factor or page number.
    connect(tools_[ToolZoomIn], &QAction::triggered, pv, [pv] { pv->zoomIn(); });
    connect(tools_[ToolZoomOut], &QAction::triggered, pv, [pv] { pv->zoomOut(); });
    connect(tools_[ToolFitWidth], &QAction::triggered, pv, &QPrintPreviewWidget::fitToWidth);
    connect(tools_[ToolActualSize], &QAction::triggered, pv, [pv] {
        pv->setZoomMode(QPrintPreviewWidget::CustomZoom);
        pv->setZoomFactor(1.0);
    });
    connect(tools_[ToolFacingPages], &QAction::triggered, pv, &QPrintPreviewWidget::setFacingPagesViewMode);
    connect(tools_[ToolFitPage], &QAction::triggered, pv, &QPrintPreviewWidget::fitInView);
    connect(tools_[ToolSinglePage], &QAction::triggered, pv, &QPrintPreviewWidget::setSinglePageViewMode);
    // Preview pages count from 1, so "First Page" is 1 and "Last Page" is pageCount().
    connect(tools_[ToolFirstPage], &QAction::triggered, pv, [pv] { pv->setCurrentPage(1); });
    connect(tools_[ToolPreviousPage], &QAction::triggered, pv, [pv] { pv->setCurrentPage(pv->currentPage() - 1); });
    connect(tools_[ToolNextPage], &QAction::triggered, pv, [pv] { pv->setCurrentPage(pv->currentPage() + 1); });
    connect(tools_[ToolLastPage], &QAction::triggered, pv, [pv] { pv->setCurrentPage(pv->pageCount()); });
    connect(tools_[ToolAllPages], &QAction::triggered, pv, &QPrintPreviewWidget::setAllPagesViewMode);
    connect(tools_[ToolRefresh], &QAction::triggered, pv, &QPrintPreviewWidget::updatePreview);
}

QAction* ReportViewer::tool(int index) const {
    // Before the first run only the 14 own tools exist, so 14 to 16 give nullptr here.
    return index >= 0 && index < toolCount() ? tools_[static_cast<std::size_t>(index)] : nullptr;
}

int ReportViewer::toolCount() const { return static_cast<int>(tools_.size()); }

void ReportViewer::run(report::Report report) {
    // Report start: the toolbar as the report wants it.
    QFont font = toolbar_->font();
    font.setPointSize(14);
    toolbar_->setFont(font);
    // The added tools are appended on the first run only; a later run finds 17 tools and reuses
    // them, so "Print" is not connected twice.
    if (tools_.size() == kOwnToolCount) {
        tools_.push_back(toolbar_->addAction(QStringLiteral("Save")));
        tools_.push_back(toolbar_->addAction(QStringLiteral("Edit")));
        tools_.push_back(toolbar_->addAction(QStringLiteral("Print")));
        connect(tools_[kAddedPrintTool], &QAction::triggered, this, &ReportViewer::print);
    }
    for (int added : {kSaveTool, kEditTool, kAddedPrintTool}) tool(added)->setEnabled(setup_.addedToolsEnabledAtStart);
    // Indices of the added tools are ignored, so a setup can only show or hide own tools.
    for (const auto& [index, visible] : setup_.toolVisibility)
        if (index < kOwnToolCount)
            if (QAction* t = tool(index)) t->setVisible(visible);
    // The added "Print" shows exactly when the own one is hidden, so some print tool is always
    // visible.
    tool(kAddedPrintTool)->setVisible(!tool(ToolPrint)->isVisible());
    setWindowTitle(QString::fromStdString(report.title));

    // If produce throws, the added tools keep the enabled state set above and the old pages stay
    // in the preview.
    document_ = report::produce(std::move(report), reportTextFlow());

    // The paper is given short side first and turned by the orientation; at 1440 twips to the
    // inch, a 15840 by 12240 twip landscape page becomes 8.5 by 11 inch paper laid landscape.
    QPageSize paper(QSizeF(std::min(document_.width, document_.height) / double(report::kTwipsPerInch),
                           std::max(document_.width, document_.height) / double(report::kTwipsPerInch)),
                    QPageSize::Inch);
    printer_->setPageLayout(QPageLayout(paper, document_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
    preview_->updatePreview();

    // Report end.
    for (int added : {kSaveTool, kEditTool, kAddedPrintTool}) tool(added)->setEnabled(true);
}

void ReportViewer::paintPages(QPrinter* printer) {
    QPainter painter(printer);
    // The whole paper's width in device pixels, which paintPageScaled uses to scale twips onto
    // this printer.
    const double deviceWidth = printer->pageLayout().fullRectPixels(printer->resolution()).width();
    for (std::size_t n = 0; n < document_.pages.size(); ++n) {
        // A new sheet precedes every page but the first; a document with no pages paints nothing.
        if (n > 0) printer->newPage();
        paintPageScaled(painter, document_, static_cast<int>(n), deviceWidth, pictures_);
    }
}

// Own tools and the added "Print" act through their own connections; only "Edit" and "Save" are
// handled here.
void ReportViewer::toolClicked(QAction* t) {
    if (t == tool(kEditTool)) {
        close();
    } else if (t == tool(kSaveTool)) {
        save();
    }
}

void ReportViewer::save() {
    const bool pdf = setup_.saveAs == ViewerSetup::SaveAs::Pdf;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Save As");
    request.filter = pdf ? QStringLiteral("Adobe Writer (*.pdf)") : QStringLiteral("Rich Text (*.rtf)");
    request.defaultSuffix = pdf ? QStringLiteral("pdf") : QStringLiteral("rtf");
    // The file is of the format its name says: "sheet.pdf" of Rich Text is
    // saved as "sheet.pdf.rtf".
    request.suffixRequired = true;
    const std::optional<QString> path = FileDialog::ask(this, request);
    // A cancelled dialog or an empty name writes nothing and shows no message.
    if (!path || path->isEmpty()) return;
    try {
        if (pdf)
            writePdf(document_, *path, pictures_);
        else
            writeRichText(document_, *path, pictures_);
    } catch (const std::exception& e) {
        // A failed write is reported and the window stays open with its pages.
        showMessage(this, QStringLiteral("Error in Saving Report"), QString::fromUtf8(e.what()), Icon::Critical);
    }
}

void ReportViewer::print() {
    // A separate printer keeps the dialog's choices off the preview's printer, while the copied
    // layout keeps the paper and orientation of the preview.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(printer_->pageLayout());
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) paintPages(&printer);
}

} // namespace vanto::platform
