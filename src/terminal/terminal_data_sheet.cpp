// "Technical Data" on the Submittal tab: the terminal data sheet of the
// design as the window shows it at the click, saved or not, with the job's
// fields; a design not rated is refused with a message, and one whose
// inputs the checks refuse as every gesture refuses them. The window holds
// one sheet: the next click replaces it and closing the window closes it.
#include "terminal/frm_terminal.h"

#include "report/data_sheet_record.h"
#include "shell/data_sheet.h"
#include "shell/job_session.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "terminal/rpt_terminal.h"

namespace vanto::terminal {

void FrmTerminal::CmdReport_Click() {
    if (!acceptsInputsForDataSheet()) return;
    shell::showUnitDataSheet(
        ctx().mainWindow(), this, dataSheet_, resultsCurrent(),
        [this] {
            InitializeInputs();
            InitializeOutputs();
            job().InitializeJobInfo();
            const ProjectState& state = ctx().state();
            return RptTerminal(report::dataSheetRecord(state.jobValues, state.designValues),
                               shell::unitCaptionsOf(ctx().units()));
        });
}

} // namespace vanto::terminal
