// The report preview: a window with the produced pages and a toolbar. The
// toolbar has the viewer's own tools 0 to 13 (print, zoom, fit, page
// moves) and the tools a report adds after them, "Save" (14) and "Edit"
// (15). Which of the own tools show, whether the added ones can be pressed
// while the pages are produced, and what "Save" writes are the report's
// choice (ViewerSetup). Every preview can print: where a report hides the
// own "Print" (0), a "Print" of its own (16) shows beside "Save" and "Edit",
// usable when they are. "Edit" closes the preview; "Save" asks for a file
// name and exports the produced pages there (a name that does not end in
// the format's extension, ".rtf" or ".pdf", gets it: a file is what its
// name says), a cancelled dialog writing nothing and showing nothing.
//
// Running a report: report start (the toolbar is set up, the added tools
// disabled unless the setup says otherwise), the pages are produced, report
// end (the added tools enabled), then the pages show.
#pragma once

#include "platform/report/report_painter.h"
#include "report/document.h"
#include "report/report.h"

#include <QWidget>

#include <utility>
#include <vector>

class QAction;
class QPrintPreviewWidget;
class QPrinter;
class QToolBar;

namespace vanto::platform {

struct ViewerSetup {
    enum class SaveAs { RichText, Pdf };
    SaveAs saveAs = SaveAs::RichText;
    // Visibility given to the viewer's own tools at report start, in order.
    std::vector<std::pair<int, bool>> toolVisibility;
    // Whether "Save" and "Edit" can be pressed before the report has ended.
    bool addedToolsEnabledAtStart = false;

    // The unit data sheets: Rich Text; of the own tools only 0, 1, 2 and 6
    // show; "Save" and "Edit" wait for the report's end.
    static ViewerSetup unitDataSheet();
};

// The viewer's own tools, by position.
enum ViewerTool : int {
    ToolPrint, ToolZoomIn, ToolZoomOut, ToolFitWidth, ToolActualSize, ToolFacingPages, ToolFitPage,
    ToolSinglePage, ToolFirstPage, ToolPreviousPage, ToolNextPage, ToolLastPage, ToolAllPages, ToolRefresh,
    kOwnToolCount
};
inline constexpr int kSaveTool = kOwnToolCount;
inline constexpr int kEditTool = kOwnToolCount + 1;
inline constexpr int kAddedPrintTool = kOwnToolCount + 2;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    // A top-level window that deletes itself when closed.
    ReportViewer(ViewerSetup setup, PictureSet pictures, QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Runs the report (start, pages, end) and shows its pages in the window.
    // A failure while producing raises, with the added tools still disabled.
    void run(report::Report report);

    const report::Document& document() const { return document_; }
    QAction* tool(int index) const;
    int toolCount() const;
    QToolBar* toolbar() const { return toolbar_; }
    QPrintPreviewWidget* preview() const { return preview_; }

private:
    void addOwnTools();
    void toolClicked(QAction* tool);
    void save();
    void print();
    void paintPages(QPrinter* printer);

    ViewerSetup setup_;
    PictureSet pictures_;
    report::Document document_;
    QToolBar* toolbar_ = nullptr;
    QPrinter* printer_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    std::vector<QAction*> tools_;
};

} // namespace vanto::platform
