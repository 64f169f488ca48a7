#include "rating/rating_service.h"

#include "common/error.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "shell/design_window.h"
#include "shell/shell_context.h"
#include "techdata/sql_tech_data.h"

namespace vanto::rating {
namespace {

// The project's connection: the technical data lie in the same database.
techdata::SqlTechDataSource techDataOf(shell::ShellContext& ctx, const char* source) {
    if (!ctx.store().isOpen()) throw Error(kAppError, source, "The project database is not open.");
    return techdata::SqlTechDataSource(ctx.store().database());
}

// The context as the shell stands: the job's units and family, and the open
// fan-coil and terminal windows with their choices.
engine::CalculationContext contextOf(shell::ShellContext& ctx) {
    engine::CalculationContext context;
    context.units = ctx.units();
    context.family = ctx.family();
    shell::DesignWindows& windows = ctx.designWindows();
    if (const shell::DesignWindow* fanCoil = windows.window(Family::FanCoil)) {
        context.fanCoilWindowLoaded = true;
        WindowChoices choices;
        if (const auto* rated = dynamic_cast<const RatedWindow*>(fanCoil)) rated->readChoices(choices);
        context.LstCGPMDT = choices.LstCGPMDT;
    }
    if (const shell::DesignWindow* terminal = windows.window(Family::Terminal)) {
        context.terminalWindowLoaded = true;
        WindowChoices choices;
        if (const auto* rated = dynamic_cast<const RatedWindow*>(terminal)) rated->readChoices(choices);
        context.TxtModel = std::move(choices.TxtModel);
        context.CmbSystem = choices.CmbSystem;
        context.CmbRows = std::move(choices.CmbRows);
    }
    return context;
}

} // namespace

RatingService::RatingService(shell::ShellContext& ctx) : ctx_(ctx) {}

void RatingService::DesignCalculations() {
    const techdata::SqlTechDataSource techData = techDataOf(ctx_, "Design Calculations");
    engine::DesignCalculations(ctx_.state(), engineState_, contextOf(ctx_), techData);
}

bool RatingService::LoadTechDatafromDB(std::string_view key) {
    const techdata::SqlTechDataSource techData = techDataOf(ctx_, "LoadTechDatafromDB");
    return engine::LoadTechDatafromDB(key, engineState_, techData);
}

} // namespace vanto::rating
