// The rating service: the one road from the windows and the batch override
// to the engines, the fan-coil and terminal engine and the air-handler
// engine. The program's main creates one and hands it to the design windows
// and the batch override through the shell's registries; none of them builds
// an engine of its own.
//
// It owns the engines' state between calculations (the technical-data row
// last loaded, the coil circuits, the air handler's inputs), reads technical
// data through the open project's connection, and fills the calculation
// context from the shell as it stands at the call: the job's unit system and
// family, and the choices of the open fan-coil or terminal window that the
// calculation reads (a window implements RatedWindow to offer them).
#pragma once

#include "airhandler_engine/airhandler_context.h"
#include "airhandler_engine/airhandler_inputs.h"
#include "common/project_state.h"
#include "engine/engine_state.h"
#include "techdata/sql_tech_data.h"

#include <memory>
#include <string>
#include <string_view>

namespace vanto::shell {
class ShellContext;
}

namespace vanto::rating {

// The choices of an open design window that a calculation reads: the fan
// coil's choice between cooling flow and temperature difference
// (LstCGPMDT: 0 "Water Temp Diff", 1 "Water Flow Rate", -1 none), the
// terminal's model text (TxtModel), heating system (CmbSystem: 0 water,
// 1 electric, -1 none) and rows (CmbRows).
struct WindowChoices {
    int LstCGPMDT = -1;
    std::string TxtModel;
    int CmbSystem = -1;
    std::string CmbRows;
};

// A fan-coil or terminal window whose choices the calculation reads.
class RatedWindow {
public:
    virtual ~RatedWindow() = default;
    virtual void readChoices(WindowChoices& choices) const = 0;
};

// Whose choices a fan-coil or terminal calculation reads: the open design
// windows' (a window rating its own design), or none (the batch override
// rating stored designs, to which no open window's choices belong).
enum class WindowChoicesUse { OpenWindows, None };

class RatingService {
public:
    explicit RatingService(shell::ShellContext& ctx);

    // Rates the design in the project's DesignValues and writes its results
    // there, in the job's units (DesignCalculations). Failures are the
    // engine's: error 3000 with the source "Design Calculations".
    void DesignCalculations(WindowChoicesUse use = WindowChoicesUse::OpenWindows);

    // Loads the TechData row of a key into the engine state (a terminal's
    // window does so before each calculation); false when there is none.
    // Failures are raised with the source "LoadTechDatafromDB".
    bool LoadTechDatafromDB(std::string_view key);

    // The air-flow columns of a terminal's TechData row (the window's range),
    // nothing when the key has no row. Failures are raised with the source
    // "TechData".
    std::optional<techdata::TerminalAirFlows> terminalAirFlows(std::string_view key);

    // Rates an air-handler design, the 53 texts of an MAFieldData row ("" a
    // Null column), in place (DesignCalculationsMA) in the job's units. The
    // window gives its heating options and one-shot default flags in
    // choices; the calculation clears each flag it used. Failures are the
    // engine's: the application error with the source "Design Calculations".
    void DesignCalculationsMA(DesignValues& row, airhandler::AirHandlerContext& choices);

    // The summer air an air handler's mixing box would mix (the return and
    // outside air's temperatures and the site's altitude in the job's
    // units, the outside-air share in percent), as the rating mixes it: the
    // mixed dry bulb and wet bulb in the job's units, whether the mix fogs,
    // and, for a mix that does not, the cooling coil's refusal of it as its
    // entering air when it is drier than dry air ("" when it is not), both
    // of which the rating refuses. Failures are the mixing box's (a share
    // outside 0-100 %, an air whose wet bulb lies above its dry bulb).
    struct SummerMix {
        double dryBulb = 0;
        double wetBulb = 0;
        bool fogs = false;
        std::string noSuchAir;
    };
    SummerMix summerMix(double rdbe, double rwbe, double odbe, double owbe, double outsidePct,
                        double altitude) const;
    // The winter air the mixing box would mix (the return and outside dry
    // bulbs in the job's units, the outside-air share in percent), as the
    // rating mixes it, in the job's units. Failures as summerMix's.
    double winterMix(double hrdbe, double hodbe, double outsidePct) const;

    // The engine's state between calculations.
    const engine::EngineState& engineState() const { return engineState_; }

    // While one lives, the fan-coil and terminal calculations read each
    // technical-data row once and keep it: for the batch override, which
    // rates a whole project while nothing changes the technical data. The
    // project database must stay open meanwhile.
    class KeptTechData {
    public:
        explicit KeptTechData(RatingService& service);
        ~KeptTechData();
        KeptTechData(const KeptTechData&) = delete;
        KeptTechData& operator=(const KeptTechData&) = delete;

    private:
        RatingService& service_;
    };

private:
    shell::ShellContext& ctx_;
    engine::EngineState engineState_;
    airhandler::AirHandlerState airHandlerState_;
    std::unique_ptr<engine::TechDataSource> kept_;  // while a KeptTechData lives
};

} // namespace vanto::rating
