// The values each design window takes, held against a design as the project
// or a work file stores it. A window offers a value from a list (a speed, a
// coil arrangement, a filter, a heater rating, a fluid) or takes it within a range (a
// static pressure, an air flow, a quantity, a fluid temperature difference,
// a steam pressure, a refrigerant temperature); a work file may bring any
// text. A design holding a value its window would not take is not rated:
// its window refuses it when it opens the design and on every rating, and
// the batch override lists it on the design's line. One function per
// family holds the rules, in the order the window shows its boxes; each
// refusal names the box as the window calls it and says what it takes. The
// engines hold every design they rate to the same rules, so a design that
// reaches them any other way is refused in the same words.
// Values the windows check elsewhere (the altitude, the entering air, a
// fluid's freezing point, a glycol's concentration) are not judged here, nor
// is a condition, flow or air flow left empty: the windows name it as not
// entered, and an older work file's design without conditions takes the
// standard ones. A list's value left empty is not chosen and is named.
// Plain C++: the record's texts in, the first refusal out.
#pragma once

#include "common/project_state.h"
#include "common/unit_system.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::catalog {

// A value the window would not take: its position in the design record
// (FileData, or MAFieldData for an air handler) and the refusal.
struct StoredValueRefusal {
    std::size_t position;
    std::string message;
};

// A fan-coil design (FileData positions, the job's units). With
// standardConditions (a new design's first rating, which takes the standard
// conditions and High speed) the speed and the coils' conditions are not
// judged: the rating does not read them.
std::optional<StoredValueRefusal> FanCoilStoredValueRefusal(const DesignValues& design, UnitSystem units,
                                                            bool standardConditions);

// The air flows a terminal unit takes, in the job's units, as the window
// shows them beside its "CFM" box.
struct AirFlowLimits {
    double lowest = 0;
    double highest = 0;
};

// A terminal design (FileData positions, the job's units); its air flow
// within the unit's limits when they are known. standardConditions as for
// the fan coil: the heating conditions are not judged.
std::optional<StoredValueRefusal> TerminalStoredValueRefusal(const DesignValues& design, UnitSystem units,
                                                             bool standardConditions,
                                                             const std::optional<AirFlowLimits>& airFlow);

// What an air handler's unit offers that only its technical data know: the
// air-flow range (MATechData CFM1, CFM2, in CFM; a missing bound is not
// held) and the heater kW list of its size and heater voltage (Ewatts), as
// the window's list offers it (none known: the heater's kW is not held; the
// engine knows no Ewatts).
struct AirHandlerOffer {
    std::optional<double> lowestCfm;
    std::optional<double> highestCfm;
    std::optional<std::vector<std::string>> heaterKw;
};

// Which conditions an air handler's next rating reads: a coil at its
// default conditions is not judged.
struct AirHandlerConditions {
    bool cooling = true;
    bool heating = true;
};

// An air-handler design (its MAFieldData row, the job's units).
std::optional<StoredValueRefusal> AirHandlerStoredValueRefusal(const DesignValues& row, UnitSystem units,
                                                               AirHandlerConditions read,
                                                               const AirHandlerOffer& offer);
// The same read column by column (an MAFieldData name in, its text out; ""
// for a column the record does not hold), as the air handler's engine holds
// its design record.
using ColumnText = std::function<std::string(std::string_view column)>;
std::optional<StoredValueRefusal> AirHandlerStoredValueRefusal(const ColumnText& text, UnitSystem units,
                                                               AirHandlerConditions read,
                                                               const AirHandlerOffer& offer);

// ---- rules the windows also apply to what is typed ------------------------

// The fan-coil static-pressure list of a unit as it shows it, in the job's
// units: "0", then each step ("##.00": ".05" in. of water, "12.44" Pa).
std::vector<std::string> FanCoilStaticPressureList(std::string_view seriesCode, int unitSize, bool highStaticMotor,
                                                   UnitSystem units);
// A fan-coil static pressure (the job's units) beyond the unit's list:
// "Ext Static Pres. of 1.00 in. of water is not one the list offers: choose
// one from 0 to .20" (between the list's first and last item, both taken);
// "" for one within. A model whose list is not offered (an exposed cabinet)
// takes any.
std::string FanCoilStaticPressureRefusal(std::string_view seriesCode, int unitSize, bool highStaticMotor,
                                         double pressure, UnitSystem units);

// A fluid code of the fluid lists ("WTR", "EG", "PG"), or the refusal
// naming the list by its caption: "Fluid for Cooling System is not chosen:
// choose Water, Ethylene Glycol or Propylene Glycol" for none, "Heating
// Fluid \"XYZ\" is not one the list offers: choose …" for another; "" for a
// listed code.
std::string FluidCodeRefusal(std::string_view caption, std::string_view code);

// The air handler's air flow (the job's units) against MATechData's range,
// and its static pressure against the window's 0 to 1.5 in. of water: the
// window's own words ("Air Flow rate is beyond expected limits", "External
// Static Pressure is beyond expected limits"), "" within.
std::string AirHandlerAirFlowRefusal(double airFlow, const std::optional<double>& lowestCfm,
                                     const std::optional<double>& highestCfm, UnitSystem units);
std::string AirHandlerStaticPressureRefusal(double pressure, UnitSystem units);

} // namespace vanto::catalog
