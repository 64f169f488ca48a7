#include "airhandler/air_handler_data_sheet.h"

#include "airhandler/frm_air_handler.h"
#include "airhandler/mixed_air_dialog.h"
#include "airhandler/rpt_air_handler.h"
#include "common/error.h"
#include "platform/command.h"
#include "report/data_sheet_record.h"
#include "shell/data_sheet.h"
#include "shell/job_session.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"

#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

namespace vanto::airhandler {
namespace {

// The window's last sheet, kept by a child of the window.
class SheetHolder : public QObject {
public:
    explicit SheetHolder(QObject* parent) : QObject(parent) {}
    platform::DataSheetSlot slot;
};

SheetHolder* holderOf(const FrmAirHandler& window) {
    for (QObject* child : window.children())
        if (auto* holder = dynamic_cast<SheetHolder*>(child)) return holder;
    return nullptr;
}

// The row as the sheet's record takes it: an empty text is a Null column.
std::vector<std::optional<std::string>> withNulls(const DesignValues& row) {
    std::vector<std::optional<std::string>> values;
    values.reserve(row.size());
    for (const std::string& v : row) values.push_back(v.empty() ? std::nullopt : std::optional<std::string>(v));
    return values;
}

} // namespace

void connectMixedAirAndDataSheet(FrmAirHandler& window) {
    new SheetHolder(&window);
    for (const char* button : {"cmdMixingAir_0", "cmdMixingAir_1"})
        QObject::connect(window.controls().button(button), &QPushButton::clicked, &window, [&window] {
            platform::runCommand(&window, QStringLiteral("Mixed Air"), [&window] { showMixedAirDialog(window); });
        });
    QObject::connect(window.controls().button("CmdReport"), &QPushButton::clicked, &window,
                     [&window] { showAirHandlerDataSheet(window); });
}

platform::ReportViewer* showAirHandlerDataSheet(FrmAirHandler& window) {
    if (!window.acceptsInputsForDataSheet()) return nullptr;
    SheetHolder* holder = holderOf(window);
    if (!holder) holder = new SheetHolder(&window);
    shell::ShellContext& ctx = window.shellContext();
    return shell::showUnitDataSheet(
        ctx.mainWindow(), &window, holder->slot, window.resultsCurrent(),
        [&window, &ctx] {
            window.InitializeInputs();
            window.InitializeOutputs();
            shell::JobSession* job = ctx.session();
            if (!job) throw Error(kAppError, "DataSheet", "No project is open.");
            job->InitializeJobInfo();
            return RptAirHandler(report::airHandlerDataSheetRecord(ctx.state().jobValues, withNulls(window.mAHrs())),
                                 shell::unitCaptionsOf(ctx.units()), window.bMixingAir);
        });
}

platform::ReportViewer* airHandlerDataSheet(const FrmAirHandler& window) {
    const SheetHolder* holder = holderOf(window);
    return holder ? holder->slot.current() : nullptr;
}

} // namespace vanto::airhandler
