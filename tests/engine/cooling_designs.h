// Cooling designs for the engine tests: a design as a few positions, rated
// through DesignCalculations on a fixture unit's technical data (or given
// rows), with the error it raised, the positions it wrote and the circuits
// it left; and the air enthalpies the engine takes, to check balances on the
// written results.
#pragma once

#include "common/numtext.h"
#include "common/project_state.h"
#include "common/project_tables.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"
#include "engine/design_calculations.h"
#include "raises.h"
#include "tech_rows.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vanto::engine::test {

using Positions = std::vector<std::pair<std::size_t, std::string>>;

struct Design {
    Positions values;  // in the job's units
    UnitSystem units = UnitSystem::English;
    bool newDesign = false;
};

struct Rated {
    std::optional<Raised> raised;
    DesignValues dv;
    float circuits = 0;  // the engine's cooling-coil circuits afterwards
    double value(std::size_t p) const { return textToNumber(dv[p]); }
};

// The fixture fan coil (fanCoilRow) under a few keys: 3/8 in. QNT06 and the
// low-profile ZND04 (14 FPI), 1/2 in. QQT08, QNT03 and QNT10 whose catalogue
// cooling is 12 and 30 MBH instead of 20, and QNT09 without circuits.
inline const TechTable& coolingRows() {
    static const TechTable tech = [] {
        TechTable t;
        t.add(fanCoilRow("QNT06"));
        t.add(fanCoilRow("QQT08"));
        t.add(fanCoilRow("ZND04", {{td::FPI, "14"}}));
        t.add(fanCoilRow("QNT03", {{td::NominalCoolingMBH, "12"}}));
        t.add(fanCoilRow("QNT10", {{td::NominalCoolingMBH, "30"}}));
        t.add(fanCoilRow("QNT09", {{td::CircuitsStd, "0"}}));
        return t;
    }();
    return tech;
}

inline Rated rateDesign(const Design& d, const TechDataSource& tech = coolingRows()) {
    EngineState state;
    ProjectState project;
    CalculationContext context;
    context.units = d.units;
    project.NewDesign = d.newDesign;
    project.designValues = designOf({});
    for (const auto& [p, text] : d.values) project.designValues[p] = text;
    Rated r;
    r.raised = raisedBy([&] { DesignCalculations(project, state, context, tech); });
    r.dv = project.designValues;
    r.circuits = state.CoilCircuits;
    return r;
}

// The arrangement code of a model number with this many cooling rows: the
// rows' digit, but for the 1/2 in. QQT08, whose 2-pipe list starts at 3
// rows: its 4-pipe "A" (2-row cooling & 1-row heating) then.
inline std::string arrangementOf(const std::string& model, int rows) {
    return model == "QQT08" && rows == 2 ? std::string("A") : std::to_string(rows);
}

// The design with one position changed (or added).
inline Design with(Design d, std::size_t p, const std::string& text) {
    for (auto& [position, value] : d.values)
        if (position == p) {
            value = text;
            return d;
        }
    d.values.emplace_back(p, text);
    return d;
}

inline Design air(Design d, const std::string& tdbF, const std::string& twbF) {
    return with(with(d, fd::CDBE, tdbF), fd::CWBE, twbF);
}

// Standard air flow of a rated design and its site pressure.
inline double sitePsia(const Rated& r) { return BaroPressureAt(r.value(fd::Alt)); }
inline double standardCfm(const Rated& r) { return r.value(fd::CFM) * sitePsia(r) / kSeaLevelPsia; }

// Air enthalpy as the engine takes it: at sea level from the wet bulb by
// its saturation fit, away from it by moist-air relations at the site.
inline double enteringEnthalpy(const Rated& r) {
    return r.value(fd::Alt) == 0 ? SaturatedAirEnthalpy(r.value(fd::CWBE))
                                 : CalcPsychrometrics(r.value(fd::CDBE), r.value(fd::CWBE), sitePsia(r)).h;
}

// The leaving air's: a wet coil's like the entering air's; a dry coil's
// leaving wet bulb is found at its humidity ratio, so its enthalpy is the
// moist-air one at any altitude.
inline double leavingEnthalpy(const Rated& r, bool dry) {
    return r.value(fd::Alt) == 0 && !dry ? SaturatedAirEnthalpy(r.value(fd::CWBL))
                                         : CalcPsychrometrics(r.value(fd::CDBL), r.value(fd::CWBL), sitePsia(r)).h;
}

} // namespace vanto::engine::test
