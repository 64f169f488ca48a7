#include "reports/batch_override.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/fan_coil_model_number.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "rating/rating_service.h"
#include "shell/project_store.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vanto::reports {
namespace {

// Check box, value position, concentration position.
constexpr std::array<OverrideTarget, 7> kTargets{{
    {0, fd::CDBE, 0},
    {1, fd::CWBE, 0},
    {2, fd::CWE, 0},
    {3, fd::CFluid, fd::CFluidP},
    {5, fd::HDBE, 0},
    {6, fd::HWE, 0},
    {7, fd::HFluid, fd::HFluidP},
}};

constexpr std::string_view kWater = "Water";

std::optional<std::string_view> fluidCode(const std::string& caption) {
    for (const catalog::FluidChoice& f : catalog::kFluids)
        if (f.caption == caption) return f.code;
    return std::nullopt;
}

// A glycol needs its concentration, and 0 % is none.
bool complete(const Override& o, const OverrideTarget& target) {
    if (!target.isFluid()) return !o.value.empty();
    return !o.value.empty() && (o.value == kWater || textToNumber(o.concentration) > 0);
}

// A stored value and the one that would replace it hold the same.
bool sameValue(const QVariant& stored, const QVariant& next, ColumnKind kind) {
    if (stored.isNull() || next.isNull()) return stored.isNull() == next.isNull();
    if (kind == ColumnKind::Single) return stored.toDouble() == next.toDouble();
    return stored.toString() == next.toString();
}

bool differsFromStored(const shell::ProjectStore::StoredRow& stored, const DesignValues& design) {
    const auto columns = columnsOf(ProjectTable::FileData);
    for (std::size_t i = 1; i < columns.size(); ++i)
        if (!sameValue(stored[qsizetype(i)], shell::storedValue(shell::qs(design[i]), columns[i].kind),
                       columns[i].kind))
            return true;
    return false;
}

// The run's own flags: each design at its own entering conditions (no
// NewDesign) and its own altitude (no standard values); put back as they
// were when the run ends, however it ends.
class RunFlags {
public:
    explicit RunFlags(ProjectState& state)
        : state_(state), newDesign_(state.NewDesign), stdValuesSet_(state.StdValuesSet) {
        state_.NewDesign = false;
        state_.StdValuesSet = false;
    }
    ~RunFlags() {
        state_.StdValuesSet = stdValuesSet_;
        state_.NewDesign = newDesign_;
    }
    RunFlags(const RunFlags&) = delete;
    RunFlags& operator=(const RunFlags&) = delete;

    bool standardValuesWereSet() const { return stdValuesSet_; }

private:
    ProjectState& state_;
    bool newDesign_;
    bool stdValuesSet_;
};

} // namespace

std::span<const OverrideTarget> overrideTargets() { return kTargets; }

const OverrideTarget* overrideTarget(int index) {
    for (const OverrideTarget& t : kTargets)
        if (t.index == index) return &t;
    return nullptr;
}

int firstIncomplete(std::span<const Override> overrides) {
    for (const OverrideTarget& t : kTargets)
        for (const Override& o : overrides)
            if (o.index == t.index && o.ticked && !complete(o, t)) return t.index;
    return -1;
}

bool anyTicked(std::span<const Override> overrides) {
    return std::any_of(overrides.begin(), overrides.end(),
                       [](const Override& o) { return o.ticked && overrideTarget(o.index); });
}

void ApplyOverrides(std::span<const Override> overrides, DesignValues& design) {
    for (const OverrideTarget& t : kTargets) {
        for (const Override& o : overrides) {
            if (o.index != t.index || !o.ticked) continue;
            if (!t.isFluid()) {
                design.at(t.position) = o.value;
                continue;
            }
            if (const auto code = fluidCode(o.value)) design.at(t.position) = std::string(*code);
            design.at(t.concentrationPosition) = o.concentration;
        }
    }
}

void RunBatchOverride(shell::ShellContext& ctx, rating::RatingService& rating,
                      std::span<const Override> overrides, const ResultSink& sink) {
    // The window may outlive the family it was opened for (Clear Project
    // unlocks the family); other families' designs take no fan-coil overrides.
    if (ctx.family() != Family::FanCoil) throw Error(kRoutineError, "Batch Override", std::string(kFanCoilsOnly));
    shell::ProjectStore& store = ctx.store();
    // The designs as they are now; each is then written by its key, so one
    // that cannot be written holds up none of the others.
    std::vector<shell::ProjectStore::StoredRow> rows;
    store.forEachStoredDesign(ProjectTable::FileData,
                              [&rows](const shell::ProjectStore::StoredRow& row) { rows.push_back(row); });
    const auto columns = columnsOf(ProjectTable::FileData);

    ProjectState& state = ctx.state();
    RunFlags flags(state);
    bool changed = false;
    DesignValues first;  // the first design as it is stored after the run
    for (const shell::ProjectStore::StoredRow& row : rows) {
        DesignValues& design = state.designValues;
        design.assign(columns.size(), std::string());
        for (std::size_t i = 0; i < columns.size(); ++i)
            design[i] = shell::ss(shell::columnText(row[qsizetype(i)], columns[i].kind));
        const DesignValues asStored = design;
        ApplyOverrides(overrides, design);
        // The model number names the fluids the design now has, as the
        // design window would compose it for them.
        design[fd::Model] = catalog::WithFluidLetter(
            design[fd::Model], {design[fd::System1], design[fd::CFluid], design[fd::System2], design[fd::HFluid]});
        BatchResult result;
        bool written = false;
        try {
            rating.DesignCalculations(rating::WindowChoicesUse::None);
            if (differsFromStored(row, design)) {
                store.saveDesign(ProjectTable::FileData, design, row[0].toLongLong());
                written = true;
                changed = true;
                state.ProjectUnsaved = true;
            }
            result.result = kSuccessful;
        } catch (const Error& e) {
            result.result = e.description();
        }
        result.tag = design[fd::Tag];
        if (&row == &rows.front()) first = written ? design : asStored;
        sink(result);
    }
    if (changed && flags.standardValuesWereSet()) {
        // The first design fixes them, as when the saved project is opened
        // again; a window that opens a design then shows the fluids the run
        // gave it.
        try {
            state.fixStandardValues(first, false);
        } catch (const Error&) {
            // An altitude out of range: the standard values stay as they were.
        }
    }
}

} // namespace vanto::reports
