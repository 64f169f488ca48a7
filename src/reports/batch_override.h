// The batch override run: every fan-coil design of the open project is
// loaded into DesignValues, receives the overrides the user ticked that
// apply to it and, when its fluids changed, the fluid letter in its model
// number that they then give, is rated at its own entering conditions and
// altitude with the quantities its designer entered, and is written back to
// its FileData row when the calculation succeeds. One result per design:
// its tag and "Successful", or its tag and the error that kept it unchanged.
//
// The run writes in one transaction, each design's write all or nothing (in
// a savepoint of its own where triggers could leave it half done), and only
// the columns whose value changes, so that a large project is written at the
// database's speed and a run whose changes the database refuses at the end
// leaves every row as it was.
//
// Plain rules and the run; the window (batch_window.h) reads its controls
// into Override values and shows the results.
#pragma once

#include "common/project_state.h"
#include "common/unit_system.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vanto::shell {
class ShellContext;
}
namespace vanto::rating {
class RatingService;
}

namespace vanto::reports {

// One override as the window holds it: the index of its check box, whether
// it is ticked, its value (the text as typed, or for a fluid the list's
// caption) and, for a fluid, the concentration as typed.
struct Override {
    int index = 0;
    bool ticked = false;
    std::string value;
    std::string concentration;
};

// The designs an override applies to: every one, those with chilled-fluid
// cooling ("CW"), those with hot-water heating ("HW").
enum class OverrideScope { EveryDesign, ChilledFluid, HotWater };

// Where an override goes: the check box's index, the FileData position of
// its value and, for a fluid, of its concentration (0: none), and the
// designs it applies to.
struct OverrideTarget {
    int index;
    std::size_t position;
    std::size_t concentrationPosition;
    OverrideScope scope;
    bool isFluid() const { return concentrationPosition != 0; }
    bool appliesTo(const DesignValues& design) const;
};

// The overrides in check-box order; index 4 is the cooling concentration's
// box, which has no check box of its own.
std::span<const OverrideTarget> overrideTargets();
// The target of a check box's index; null when there is none.
const OverrideTarget* overrideTarget(int index);

// The check-box index of the first ticked override whose value is missing
// (for a fluid: no fluid chosen, or a glycol without its concentration), -1
// when every ticked one is complete. Values are not checked further.
int firstIncomplete(std::span<const Override> overrides);
bool anyTicked(std::span<const Override> overrides);

// The refusal of the text of an override's value box by the rule of a
// number box ("" when the box takes it, an empty text included, which
// firstIncomplete names): "<caption> has to be a number" for a text that
// is no number, else the box's range: the entering air rated
// (common/entering_air_range.h) for a dry or wet bulb, the tables' 0 to
// 60 % for a concentration ("<caption> has to be between 0 and 60 %"), and
// kLargestBoxNumber for a fluid temperature, whose freezing point each
// design's line names. `box` is the box's index (4 and 8: a concentration).
std::string overrideValueRefusal(int box, std::string_view caption, std::string_view text, UnitSystem units);

// Copies the ticked overrides that apply to a design into it: the texts as
// typed, a fluid as its code ("WTR", "EG", "PG"; another caption leaves the
// code alone) and its concentration as typed, empty for water. The entering
// air (cooling dry and wet bulb, heating dry bulb) applies to every design;
// the cooling fluid, its temperature and concentration only to chilled-fluid
// cooling ("CW"), the heating fluid, its temperature and concentration only
// to hot-water heating ("HW"). A refrigerant's liquid temperature, a steam
// pressure and an electric heater stay as they are.
void ApplyOverrides(std::span<const Override> overrides, DesignValues& design);

// Prepares a stored design to be rated with the quantities its designer
// entered, as its design window would: of a chilled-fluid cooling coil and
// a hot-water coil, the flow when C_G_D / H_G_D give it ("GPM", "GPM*"), else the
// temperature difference when one is stored; the other quantity, which the
// rating computes, is emptied.
void RateWithEnteredQuantities(DesignValues& design);

// One line of the run. A design's line carries its place in the run (from
// 1) and the number of designs; the closing line of a run whose changes the
// database did not store carries number 0 and an empty tag.
struct BatchResult {
    std::string tag;
    std::string result;  // kSuccessful, or the description of the error
    std::size_t number = 0;
    std::size_t count = 0;
};
inline constexpr const char* kSuccessful = "Successful";
inline constexpr const char* kFanCoilsOnly = "Batch Override recalculates the designs of a fan-coil project only.";
// The start of the closing line of a run whose changes were not stored; the
// database's reason follows.
inline constexpr const char* kNothingStored = "No design was changed: the project database did not store the run's results";
using ResultSink = std::function<void(const BatchResult&)>;

// Rates every FileData design of the open project under the overrides and
// hands each result to sink as it comes. A design holding a value its
// window would not take (catalog/stored_values.h: a speed, coil
// arrangement or heater no list offers, a static pressure beyond the list,
// a quantity below 0, a rise, drop, flow, steam pressure or refrigerant
// temperature the coils are not rated with) is not rated: its line says
// "ERROR :" and the window's refusal, and its row stays. A design that an
// override changed is stored as its design window would store it: the
// columns its systems use (and, of a fluid coil, the quantity entered and
// the one computed) with
// the rating's own values, as the window stores them; every other column
// as it went into the rating, so that no 0 of the calculation stands for a
// coil the design does not have. A design the overrides leave as it is is
// rated (a refusal is listed) but keeps its row, whose results its window
// stored: a run that changes nothing changes no row. A design whose
// calculation or whose write-back fails keeps its stored row; the others are
// stored together at the end. When the database refuses that (or ends the transaction itself
// during the run, or its disk is full, and the run then stops), every row
// stays as it was and a closing line says so. During the run no project standard value and no open
// window's choice applies (each design at its own altitude; no window's
// cooling-flow check); NewDesign and StdValuesSet are as before afterwards.
// When a stored row changed, the project is marked unsaved and the standard
// values follow the first design as stored, as opening the saved work file
// would fix them. Fails, with nothing rated, when the project is not a
// fan-coil project or its designs cannot be read; designs are read a few at
// a time as the run goes, and when the later ones cannot be read the run
// stops there, every row as it was, with the closing line.
void RunBatchOverride(shell::ShellContext& ctx, rating::RatingService& rating,
                      std::span<const Override> overrides, const ResultSink& sink);

// Fails with kFanCoilsOnly when the open project is not a fan-coil project:
// the batch window may outlive the family it was opened for (Clear Project
// unlocks the family). RunBatchOverride checks it first; the window checks
// it before it says that a run begins.
void RequireFanCoilProject(const shell::ShellContext& ctx);

} // namespace vanto::reports
