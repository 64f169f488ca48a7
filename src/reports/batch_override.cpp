#include "reports/batch_override.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/fan_coil_model_number.h"
#include "common/error.h"
#include "common/entering_air_range.h"
#include "common/given_quantity.h"
#include "common/glycol_range.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/vector_state.h"
#include "rating/rating_service.h"
#include "shell/project_store.h"
#include "shell/shell_context.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

namespace vanto::reports {
namespace {

using Scope = OverrideScope;

// Check box, value position, concentration position, designs.
constexpr std::array<OverrideTarget, 7> kTargets{{
    {0, fd::CDBE, 0, Scope::EveryDesign},
    {1, fd::CWBE, 0, Scope::EveryDesign},
    {2, fd::CWE, 0, Scope::ChilledFluid},
    {3, fd::CFluid, fd::CFluidP, Scope::ChilledFluid},
    {5, fd::HDBE, 0, Scope::EveryDesign},
    {6, fd::HWE, 0, Scope::HotWater},
    {7, fd::HFluid, fd::HFluidP, Scope::HotWater},
}};

constexpr std::string_view kWater = "Water";
constexpr const char* kRunSource = "Batch Override";

// Which quantity of a fluid coil its designer entered: the flow when the
// design gives it (typed or as a rating worked it out), else the temperature
// difference when one is stored.
bool flowEntered(const DesignValues& design, std::size_t given, std::size_t difference) {
    return givesFlow(design[given]) || textToNumber(design[difference]) == 0;
}

void keepEnteredQuantity(DesignValues& design, std::size_t given, std::size_t flow, std::size_t difference) {
    design[flowEntered(design, given, difference) ? difference : flow].clear();
}

std::optional<std::string_view> fluidCode(const std::string& caption) {
    for (const catalog::FluidChoice& f : catalog::kFluids)
        if (f.caption == caption) return f.code;
    return std::nullopt;
}

// A glycol needs its concentration, and 0 % is none.
bool complete(const Override& o, const OverrideTarget& target) {
    if (!target.isFluid()) return !o.value.empty();
    return !o.value.empty() && (o.value == kWater || numberValue(o.concentration).value_or(0.0) > 0);
}

// A stored value and the one that would replace it hold the same.
bool sameValue(const QVariant& stored, const QVariant& next, ColumnKind kind) {
    if (stored.isNull() || next.isNull()) return stored.isNull() == next.isNull();
    if (kind == ColumnKind::Single) return stored.toDouble() == next.toDouble();
    return stored.toString() == next.toString();
}

// Which designs keep a column: those whose systems use it.
enum class Uses {
    Always,
    Cooling,            // chilled fluid or refrigerant
    ChilledFluid,
    ChilledGlycol,
    Refrigerant,
    Heating,            // hot water, steam or electric
    HotWater,
    HotGlycol,
    Steam,
    Electric,
};

// The columns a design keeps, as the fan-coil window stores a design: each
// as the rating gave it (the window's boxes round a number for the eye and
// store the number itself). A column no row names here (the leaving fluid,
// the air pressure drop), or one the design's systems do not use, keeps what
// went into the rating (the stored value, or an override's): a refrigerant
// design has no water flow, an electric heater no hot-water inlet, and the
// calculation's 0 there is no value of the design's.
struct KeptColumn {
    std::size_t position;
    Uses uses;
};

constexpr KeptColumn kKeptColumns[] = {
    {fd::Tag, Uses::Always},
    {fd::Model, Uses::Always},
    {fd::SPD, Uses::Always},
    {fd::Alt, Uses::Always},
    {fd::MVolt, Uses::Always},
    {fd::ESP, Uses::Always},
    {fd::QTY, Uses::Always},
    {fd::CRow, Uses::Always},
    {fd::Filter, Uses::Always},
    {fd::System1, Uses::Always},
    {fd::System2, Uses::Always},
    {fd::CFM, Uses::Always},
    {fd::FAV, Uses::Always},

    {fd::CFluid, Uses::ChilledFluid},
    {fd::C_G_D, Uses::ChilledFluid},
    {fd::CFluidP, Uses::ChilledGlycol},
    {fd::CGPM, Uses::ChilledFluid},
    {fd::CDT, Uses::ChilledFluid},
    {fd::REFTYP, Uses::Refrigerant},
    {fd::DXSuct, Uses::Refrigerant},
    {fd::CWE, Uses::Cooling},  // of a refrigerant, its liquid temperature
    {fd::CDBE, Uses::Cooling},
    {fd::CWBE, Uses::Cooling},
    {fd::CTL, Uses::Cooling},
    {fd::CSL, Uses::Cooling},
    {fd::CDBL, Uses::Cooling},
    {fd::CWBL, Uses::Cooling},
    {fd::CPD, Uses::Cooling},

    {fd::HFluid, Uses::HotWater},
    {fd::H_G_D, Uses::HotWater},
    {fd::HRow, Uses::HotWater},
    {fd::HWE, Uses::HotWater},
    {fd::HPD, Uses::HotWater},
    {fd::HFluidP, Uses::HotGlycol},
    {fd::HGPM, Uses::HotWater},
    {fd::HDT, Uses::HotWater},
    {fd::SSMTP, Uses::Steam},
    {fd::SSTML, Uses::Steam},
    {fd::TSS, Uses::Steam},
    {fd::EKW, Uses::Electric},
    {fd::EVolt, Uses::Electric},
    {fd::HDBE, Uses::Heating},
    {fd::HDBL, Uses::Heating},
    {fd::HSL, Uses::Heating},
};

bool isGlycol(const std::string& fluid) { return fluid == "EG" || fluid == "PG"; }

bool uses(const DesignValues& entered, Uses what) {
    const std::string& cooling = entered[fd::System1];
    const std::string& heating = entered[fd::System2];
    switch (what) {
    case Uses::Always: return true;
    case Uses::Cooling: return cooling == "CW" || cooling == "DX";
    case Uses::ChilledFluid: return cooling == "CW";
    case Uses::ChilledGlycol: return cooling == "CW" && isGlycol(entered[fd::CFluid]);
    case Uses::Refrigerant: return cooling == "DX";
    case Uses::Heating: return heating == "HW" || heating == "STM" || heating == "ELE";
    case Uses::HotWater: return heating == "HW";
    case Uses::HotGlycol: return heating == "HW" && isGlycol(entered[fd::HFluid]);
    case Uses::Steam: return heating == "STM";
    case Uses::Electric: return heating == "ELE";
    }
    return false;
}

// The columns a design keeps from its rating (bit p for position p): those
// of kKeptColumns that its systems use.
quint64 keptColumns(const DesignValues& entered) {
    quint64 kept = 0;
    for (const KeptColumn& c : kKeptColumns)
        if (uses(entered, c.uses)) kept |= quint64(1) << c.position;
    return kept;
}

// A column of the row to store for a rated design: of a column the design
// keeps, its value after the rating (the entered ones as the rating read
// them, a result the rating left empty empty, never 0); of every other
// column, its value as it went into the rating: as stored, or as an
// override left it. `entered` is the design before the quantity that the
// rating computes was emptied.
const std::string& toStore(std::size_t position, quint64 kept, const DesignValues& rated,
                           const DesignValues& entered) {
    return (kept >> position & 1) ? rated[position] : entered[position];
}

// The whole row to store.
DesignValues rowToStore(const DesignValues& rated, const DesignValues& entered) {
    const quint64 kept = keptColumns(entered);
    DesignValues row(entered.size());
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = toStore(i, kept, rated, entered);
    return row;
}

// What storing a design changes in its row: the values (positions 1 on)
// of the columns whose value changes, and those columns (bit p for position
// p); they alone are written. A column whose text is the text of its stored
// value keeps that value as it is. The list of values is the run's, kept
// from one design to the next: only the changed columns' values are set.
struct RowChanges {
    QVariantList values;
    quint64 columns = 0;
};

void changesToStore(const DesignValues& rated, const DesignValues& entered, std::span<const std::string> asStored,
                    RowChanges& changes) {
    const auto columns = columnsOf(ProjectTable::FileData);
    const quint64 kept = keptColumns(entered);
    changes.values.resize(qsizetype(columns.size()) - 1);
    changes.columns = 0;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const std::string& text = toStore(i, kept, rated, entered);
        if (text == asStored[i]) continue;
        QVariant next = shell::storedValue(std::string_view(text), columns[i].kind);
        if (sameValue(shell::storedValue(std::string_view(asStored[i]), columns[i].kind), next, columns[i].kind))
            continue;
        changes.values[qsizetype(i) - 1] = std::move(next);
        changes.columns |= quint64(1) << i;
    }
}

// The key of a stored design, from its record's text.
qint64 designKey(std::span<const std::string> asStored) {
    qint64 key = 0;
    const std::string& text = asStored[0];
    std::from_chars(text.data(), text.data() + text.size(), key);
    return key;
}

// Whether the overrides changed what a design is rated with: a number
// typed as it was stored ("80.0" for 80) changes nothing.
bool changedByOverrides(std::span<const std::string> asStored, const DesignValues& entered) {
    const auto columns = columnsOf(ProjectTable::FileData);
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (asStored[i] == entered[i]) continue;
        const bool numbers = columns[i].kind == ColumnKind::Single && isNumber(asStored[i]) && isNumber(entered[i]);
        if (!numbers || textToNumber(asStored[i]) != textToNumber(entered[i])) return true;
    }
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

bool OverrideTarget::appliesTo(const DesignValues& design) const {
    switch (scope) {
    case Scope::EveryDesign: return true;
    case Scope::ChilledFluid: return design.at(fd::System1) == "CW";
    case Scope::HotWater: return design.at(fd::System2) == "HW";
    }
    return false;
}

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

std::string overrideValueRefusal(int box, std::string_view caption, std::string_view text, UnitSystem units) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) return {};
    const std::optional<double> value = numberValue(text);
    if (!value) return std::string(caption) + " has to be a number";
    switch (box) {
    case 0:
    case 1:
    case 5: return enteringAirRefusal(caption, *value, units);
    case 4:
    case 8: return glycolConcentrationRefusal(caption, *value);
    default: return largestNumberRefusal(caption, *value);
    }
}

bool anyTicked(std::span<const Override> overrides) {
    return std::any_of(overrides.begin(), overrides.end(),
                       [](const Override& o) { return o.ticked && overrideTarget(o.index); });
}

void ApplyOverrides(std::span<const Override> overrides, DesignValues& design) {
    for (const OverrideTarget& t : kTargets) {
        if (!t.appliesTo(design)) continue;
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

void RateWithEnteredQuantities(DesignValues& design) {
    if (design.at(fd::System1) == "CW") keepEnteredQuantity(design, fd::C_G_D, fd::CGPM, fd::CDT);
    if (design.at(fd::System2) == "HW") keepEnteredQuantity(design, fd::H_G_D, fd::HGPM, fd::HDT);
}

void RequireFanCoilProject(const shell::ShellContext& ctx) {
    // Other families' designs take no fan-coil overrides.
    if (ctx.family() != Family::FanCoil) throw Error(kRoutineError, "Batch Override", std::string(kFanCoilsOnly));
}

void RunBatchOverride(shell::ShellContext& ctx, rating::RatingService& rating,
                      std::span<const Override> overrides, const ResultSink& sink) {
    RequireFanCoilProject(ctx);
    shell::ProjectStore& store = ctx.store();
    const auto designs = std::size_t(store.rowCount(ProjectTable::FileData));

    ProjectState& state = ctx.state();
    RunFlags flags(state);
    // One transaction for the run, each design's write all or nothing: a
    // design that cannot be written holds up none of the others.
    shell::ProjectStore::Transaction transaction(store, kRunSource);
    shell::ProjectStore::DesignUpdater updater(store, ProjectTable::FileData, kRunSource);
    // The designs as they are now, read a few at a time as the run goes, as
    // the texts of their records; each is then written by its key. Designs
    // that cannot be read at all fail the run before anything is rated.
    shell::ProjectStore::DesignRecords records(store, ProjectTable::FileData, kRunSource);
    std::span<const std::string> asStored = records.next();
    // The designs of a project share a few models: each model's technical data is read once.
    rating::RatingService::KeptTechData keptTechData(rating);
    const auto nothingStored = [&](const Error& e) {
        sink({"", std::string(kNothingStored) + " (" + e.description() + ").", 0, designs});
    };
    bool changed = false;
    DesignValues first;    // the first design as it is stored after the run
    DesignValues entered;  // the design as it goes into the rating
    RowChanges changes;
    for (std::size_t n = 0; !asStored.empty(); ++n) {
        DesignValues& design = state.designValues;
        design.assign(asStored.begin(), asStored.end());
        ApplyOverrides(overrides, design);
        // A design whose fluids changed gets the model number the design
        // window would compose for them; any other keeps its own.
        if (design[fd::CFluid] != asStored[fd::CFluid] || design[fd::HFluid] != asStored[fd::HFluid])
            design[fd::Model] = catalog::WithFluidLetter(
                design[fd::Model], {design[fd::System1], design[fd::CFluid], design[fd::System2], design[fd::HFluid]});
        entered = design;
        // A design the overrides leave as it is keeps its row: its results
        // are those its window stored for it. It is rated all the same, so
        // that one the calculation refuses is listed.
        const bool overridden = changedByOverrides(asStored, entered);
        RateWithEnteredQuantities(design);
        BatchResult result{design[fd::Tag], kSuccessful, n + 1, designs};
        bool written = false;
        std::optional<Error> diskFull;
        try {
            // The rating refuses a value the design window would not take
            // before it writes anything: the line says what the window would say.
            rating.DesignCalculations(rating::WindowChoicesUse::None);
            changesToStore(design, entered, asStored, changes);
            if (overridden && changes.columns != 0) {
                updater.update(changes.values, designKey(asStored), changes.columns);
                written = changed = true;
            }
        } catch (const Error& e) {
            result.result = e.description();
            if (e.number() == kErrDiskFull) diskFull = e;
        }
        if (n == 0) first = written ? rowToStore(design, entered) : DesignValues(asStored.begin(), asStored.end());
        sink(result);
        // The list's text measures ran on Qt: the next design's reading and
        // arithmetic run at their own speed.
        clearUpperVectorState();
        if (diskFull) {
            // No design can be stored now: the run stops and its writes are
            // undone, every row as it was.
            nothingStored(*diskFull);
            return;
        }
        if (updater.transactionLost()) {
            // The database undid every write of the run: nothing more is rated.
            nothingStored(Error(kAppError, kRunSource, "it ended the run's transaction"));
            return;
        }
        try {
            asStored = records.next();
        } catch (const Error& e) {
            // The rest of the designs cannot be read: nothing of the run is stored.
            nothingStored(e);
            return;
        }
    }
    if (!changed) return;
    try {
        transaction.commit();
    } catch (const Error& e) {
        nothingStored(e);
        return;
    }
    state.ProjectUnsaved = true;
    if (flags.standardValuesWereSet()) {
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
