// FrmBatch ("Process Batch"): the batch-override window of a fan-coil
// project, opened from Tools > Batch Override as a modeless child of the main
// window. The user ticks the entering conditions and fluids to override,
// enters their values (in the job's units, as the design windows store them)
// and presses "Batch Override": every design of the project is rated under
// them and listed with "Successful" or its error (batch_override.h). The main
// window refreshes the design list once this window closes.
//
// Opening it unloads an open fan-coil design window, whose unsaved input is
// dropped without a question.
//
// Controls carry their given names; an override's check box, value box and
// fluid list share its index: chkOpt_0..chkOpt_7 without chkOpt_4, the value
// boxes txtOpt_0, 1, 2, 5 and 6, the fluid lists CmbOpt_3 and CmbOpt_7 with
// their concentrations txtOpt_4 and txtOpt_8; cmdBut_0 "Batch Override" and
// cmdBut_1 "Exit".
#pragma once

#include "reports/batch_override.h"
#include "reports/result_lines.h"
#include "shell/control_table.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QLabel;
class QListView;

namespace vanto::shell {
class ListSelection;
class ShellContext;
} // namespace vanto::shell
namespace vanto::rating {
class RatingService;
}

namespace vanto::reports {

class FrmBatch : public QWidget {
public:
    FrmBatch(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent = nullptr);
    ~FrmBatch() override;

    // "Batch Override": empties the result list, checks the choices and runs.
    // From the click until the run has ended the program takes no input in
    // any window: what the user clicks or types meanwhile is dropped, never
    // carried out afterwards.
    void cmdBatchOverride_Click();
    // "Exit": closes the window.
    void cmdExit_Click();

    // Raises the refusal of the first ticked value box (or glycol
    // concentration) whose text the box does not take, naming it
    // ("Ent. Dry Bulb for Cooling System has to be a number",
    // batch_override.h: overrideValueRefusal) with the focus in it; then
    // "Selected Parameter is not entered" (the first incomplete override
    // gets the focus) or "No parameter is selected".
    void ValidateForm();
    // Rates every design under the ticked overrides and lists the results
    // as they come: "Reading designs…" with the button unavailable before
    // the designs are read, then how far the run has come ("Design n of N") and, at
    // the end, how many designs succeeded ("No design to recalculate" for a
    // project without designs, "No design was changed" for a run that stored
    // nothing or failed). A project that is no fan-coil project is refused
    // before the window says a run begins. A failed design's line shows its
    // whole text as a tooltip; the list scrolls sideways to long lines.
    // The list takes the lines in groups, a few times a second, and the
    // window repaints only then.
    void RunBatchOverride();
    // Sets the result list's tab stops to the widths of its columns, in
    // points of the window's font. Each line is measured once: the lines
    // measured before (a run measures each group as it is listed) keep
    // their widths.
    void AutoSetListBoxColumns(QListView* list);

    // The result list's tab stops, in points.
    const std::vector<int>& tabStops() const { return tabStops_; }

private:
    // A value box's name in a refusal: its check box's caption (a
    // concentration's: its label's) and the system of its frame,
    // "Ent. Dry Bulb for Cooling System", "Conc % for Heating System".
    std::string boxCaption(int box) const;
    void chkOpt_Click(int index);
    void CmbOpt_Click(int index);
    // The overrides as the controls hold them.
    std::vector<Override> overrides() const;
    QCheckBox* tickBox(int index) const;    // chkOpt_<index>
    QLineEdit* valueBox(int index) const;   // txtOpt_<index>
    shell::ListSelection* fluids(int index) const;  // CmbOpt_<index>
    // Lists the lines that wait, sets the columns, follows the last line
    // when the list showed it, and lets the window repaint.
    void showPending();

    shell::ShellContext& ctx_;
    rating::RatingService& rating_;
    shell::Controls controls_;
    shell::ListSelection* coolingFluids_ = nullptr;
    shell::ListSelection* heatingFluids_ = nullptr;
    QListView* results_ = nullptr;
    ResultLines* lines_ = nullptr;  // results_'s lines
    QLabel* progress_ = nullptr;
    std::vector<int> tabStops_;
    LineColumns columns_;  // of the lines measured
    int linesMeasured_ = 0;     // lines of results_ measured
};

} // namespace vanto::reports
