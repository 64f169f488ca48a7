// The batch override run: every fan-coil design of the open project is
// loaded into DesignValues, receives the overrides the user ticked and the
// fluid letter in its model number that its fluids then give, is rated at its
// own entering conditions and altitude, and is written back to its FileData
// row when the calculation succeeds. One result per design: its tag
// and "Successful", or its tag and the error that kept it unchanged.
//
// Plain rules and the run; the window (batch_window.h) reads its controls
// into Override values and shows the results.
#pragma once

#include "common/project_state.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>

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

// Where an override goes: the check box's index, the FileData position of
// its value and, for a fluid, of its concentration (0: none).
struct OverrideTarget {
    int index;
    std::size_t position;
    std::size_t concentrationPosition;
    bool isFluid() const { return concentrationPosition != 0; }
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

// Copies the ticked overrides into a design: the texts as typed, a fluid as
// its code ("WTR", "EG", "PG"; another caption leaves the code alone) and
// its concentration as typed, empty for water.
void ApplyOverrides(std::span<const Override> overrides, DesignValues& design);

// The result of one design, in FileData key order.
struct BatchResult {
    std::string tag;
    std::string result;  // kSuccessful, or the description of the error
};
inline constexpr const char* kSuccessful = "Successful";
inline constexpr const char* kFanCoilsOnly = "Batch Override recalculates the designs of a fan-coil project only.";
using ResultSink = std::function<void(const BatchResult&)>;

// Rates every FileData design of the open project under the overrides and
// hands each result to sink as it comes. A design whose calculation or whose
// write-back fails keeps its stored row. During the run no project standard
// value and no open window's choice applies (each design at its own
// altitude; no window's cooling-flow check); NewDesign and StdValuesSet are
// as before afterwards. When a stored row changed, the project is marked
// unsaved and the standard values follow the first design as stored, as
// opening the saved work file would fix them. Fails, with nothing rated,
// when the project is not a fan-coil project or its designs cannot be read.
void RunBatchOverride(shell::ShellContext& ctx, rating::RatingService& rating,
                      std::span<const Override> overrides, const ResultSink& sink);

} // namespace vanto::reports
