// The condition boxes of the Performance tab as the systems chosen on the
// Model tab use them. A new design's first rating puts the standard rating
// conditions into every box of its systems; from then on the boxes hold the
// conditions the design is rated at, and a unit choice keeps them.
//
// A system chosen later may find a box without a value of its own: one its
// systems never used (the cooling of a unit that was "Electric Only"), or
// one that held another quantity (the chilled fluid's temperature
// difference where the refrigerant's suction goes, the hot water's
// temperature where the steam's pressure goes, a leftover of a system that
// does not use it). Such a box starts at the standard condition of the
// system now chosen, in its decimals with the condition held unrounded (a
// fluid flow, which has none, starts empty for the user's), so the unit is
// rated at conditions a new one would be. What the box holds for the
// system chosen stays: an emptied box is the user's and is named by the
// rating's checks. A condition the user types is rated: a new design still
// waiting for the standard conditions leaves them then.
//
// A new design whose first rating is refused shows the standard conditions
// that rating was to take in every box of its systems: the user sees what
// the next rating reads, and a box he types into changes that box alone.
#include "fancoil/fan_coil_window.h"

#include "engine/standard_conditions.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <optional>
#include <string_view>

namespace vanto::fancoil {
namespace {

constexpr int kDiffEntered = 0;  // "Water Temp Diff" in a quantity list

// A box, the side whose option uses it, and what it holds under each of
// that side's options (0: not used; boxes with the same number hold the
// same quantity).
struct ConditionBox {
    std::string_view box;
    bool heating;
    std::array<int, 3> meaning;
};

// Cooling options: 0 fluid, 1 DX; heating: 0 fluid, 1 steam, 2 electric.
constexpr std::array<ConditionBox, 7> kBoxes{{
    {"TxtCDBE", false, {1, 1, 0}},
    {"TxtCWBE", false, {1, 1, 0}},
    {"TxtCWE", false, {1, 0, 0}},         // under DX the refrigerant's liquid, set with the option
    {"TxtCGPMDTSuct", false, {1, 2, 0}},  // the fluid's quantity, or the suction
    {"TxtHDBE", true, {1, 1, 1}},
    {"TxtHWESTMP", true, {1, 2, 0}},      // the hot fluid's temperature, or the steam's pressure
    {"TxtHGPMDT", true, {1, 0, 0}},
}};

int meaningOf(const ConditionBox& b, int option) {
    return option >= 0 && option < static_cast<int>(b.meaning.size()) ? b.meaning[static_cast<std::size_t>(option)] : 0;
}

} // namespace

// The standard condition of a box under an option; none for a fluid flow.
std::optional<float> FrmFanCoil::standardCondition(std::string_view box, int option) const {
    const UnitSystem units = ctx().units();
    const bool diffEntered = [&] {
        const char* quantities = box == "TxtHGPMDT" ? "LstHGPMDT" : "LstCGPMDT";
        return list(quantities)->currentIndex() == kDiffEntered;
    }();
    if (box == "TxtCDBE") return engine::kStdCDBE.in(units);
    if (box == "TxtCWBE") return engine::kStdCWBE.in(units);
    if (box == "TxtCWE") return engine::kStdCWEChilled.in(units);
    if (box == "TxtCGPMDTSuct") {
        if (option == 1) return engine::kStdDXSuct.in(units);
        return diffEntered ? std::optional<float>(engine::kStdCDT.in(units)) : std::nullopt;
    }
    if (box == "TxtHDBE") return engine::kStdHDBE.in(units);
    if (box == "TxtHWESTMP") return (option == 1 ? engine::kStdSSMTP : engine::kStdHWE).in(units);
    if (box == "TxtHGPMDT") return diffEntered ? std::optional<float>(engine::kStdHDT.in(units)) : std::nullopt;
    return std::nullopt;
}

void FrmFanCoil::systemConditions(bool heating, int option) {
    // A stored design loading gets its stored values, a new one waiting for
    // its first rating the standard ones with it (its boxes show them once a
    // first rating was refused: those of a system chosen then too).
    if (isLoading() || isCalculating() || (ctx().state().NewDesign && !standardConditionsShown_)) return;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const ConditionBox& b = kBoxes[i];
        const int meaning = meaningOf(b, option);
        if (b.heating != heating || meaning == 0 || heldConditions_[i] == meaning) continue;
        heldConditions_[i] = meaning;
        QLineEdit* edit = text(b.box.data());
        const std::optional<float> standard = standardCondition(b.box, option);
        const UnitSystem units = ctx().units();
        if (standard) shell::showHeld(edit, *standard, units, shell::displayPattern(shell::Display::Fmt, units));
        else edit->clear();
    }
}

void FrmFanCoil::showStandardConditions() {
    if (!ctx().state().NewDesign) return;
    const UnitSystem units = ctx().units();
    const std::string pattern = shell::displayPattern(shell::Display::Fmt, units);
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const ConditionBox& b = kBoxes[i];
        const int option = b.heating ? heatingOption() : coolingOption();
        const int meaning = meaningOf(b, option);
        if (meaning == 0) continue;
        heldConditions_[i] = meaning;
        // A fluid flow has no standard: the box keeps what it holds.
        if (const std::optional<float> standard = standardCondition(b.box, option))
            shell::showHeld(text(b.box.data()), *standard, units, pattern);
    }
    standardConditionsShown_ = true;
    if (list("CmbCFM")->count() > 0) speed_->select(0);
    standardStaticPressureWhereEmpty();
    showStandardAltitude();
}

void FrmFanCoil::standardStaticPressureWhereEmpty() {
    if (list("CmbESP")->currentText().trimmed().isEmpty() && list("CmbESP")->count() > 0) staticPressure_->select(0);
}

void FrmFanCoil::rememberConditions() {
    static_assert(kBoxes.size() == kConditionBoxCount);
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        heldConditions_[i] = meaningOf(kBoxes[i], kBoxes[i].heating ? heatingOption() : coolingOption());
}

void FrmFanCoil::conditionTyped(std::string_view box) {
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (kBoxes[i].box == box)
            heldConditions_[i] = meaningOf(kBoxes[i], kBoxes[i].heating ? heatingOption() : coolingOption());
    ProjectState& state = ctx().state();
    if (!state.NewDesign) return;
    state.NewDesign = false;
    // The speed and static pressure a rating at the standard conditions takes.
    if (list("CmbCFM")->currentIndex() < 0 && list("CmbCFM")->count() > 0) speed_->select(0);
    standardStaticPressureWhereEmpty();
}

void FrmFanCoil::forgetCondition(std::string_view box) {
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (kBoxes[i].box == box) heldConditions_[i] = 0;
}

} // namespace vanto::fancoil
