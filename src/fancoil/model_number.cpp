// The model number: BuildModelNumber composes it from the selection after
// every choice that enters it, and LoadModel sets the selection back from a
// stored model number and its design record, in the order of the cascade
// (series, model, size, pipe configuration, entry, arrangement, systems,
// voltages, filter, speed, static pressure, high-static motor).
#include "fancoil/fan_coil_window.h"
#include "fancoil/list_items.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/fan_coil_model_number.h"
#include "catalog/stored_values.h"
#include "common/error.h"
#include "common/numtext.h"
#include "shell/field_binding.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace vanto::fancoil {
namespace {

using catalog::PipeConfiguration;

// A stored value the list does not offer: the design cannot be shown as stored.
[[noreturn]] void notOffered(const char* what, const std::string& value) {
    throw Error(kAppError, "LoadModel",
                std::string("The design's ") + what + " " + (value.empty() ? "(none)" : value) +
                    " is not one of the values offered.");
}

// The system codes a design record may hold: the empty cooling system is an
// "Electric Only" unit's; an empty heating system is a unit without heating
// (electric heat when the design holds a heater).
constexpr std::string_view kCoolingSystems[] = {"CW", "DX", ""};
constexpr std::string_view kHeatingSystems[] = {"HW", "STM", "ELE", ""};

// A stored design whose systems or fluids the window does not know would
// show other systems than the stored ones: it is refused before anything is
// chosen. (Its fluids fix the project's, which lock the fluid lists: the
// window could not offer another.) A fluid is named as the window's checks
// name it (catalog/stored_values.h).
void refuseUnknownSystems(const DesignValues& design) {
    const std::string& cooling = design[fd::System1];
    const std::string& heating = design[fd::System2];
    if (std::ranges::find(kCoolingSystems, cooling) == std::end(kCoolingSystems)) notOffered("cooling system", cooling);
    if (std::ranges::find(kHeatingSystems, heating) == std::end(kHeatingSystems)) notOffered("heating system", heating);
    const auto refuseFluid = [](std::string_view caption, const std::string& code) {
        if (std::string refused = catalog::FluidCodeRefusal(caption, code); !refused.empty())
            throw Error(kAppError, "LoadModel", refused);
    };
    if (cooling == "CW") refuseFluid("Fluid for Cooling System", design[fd::CFluid]);
    if (heating == "HW") refuseFluid("Fluid for Heating System", design[fd::HFluid]);
}

// The entry of a catalogue's list (the list shows the catalogue's entries in
// its order) that a stored text is, chosen; else none chosen.
std::optional<std::string_view> selectOffered(shell::ListSelection* list, std::span<const std::string_view> entries,
                                              std::string_view stored) {
    const auto found = std::ranges::find(entries, stored);
    if (found == entries.end()) {
        list->clearSelection();
        return std::nullopt;
    }
    list->select(static_cast<int>(found - entries.begin()));
    return *found;
}

char characterAt(const std::string& text, std::size_t position) {
    return position < text.size() ? text[position] : '\0';
}

} // namespace

void FrmFanCoil::BuildModelNumber() {
    if (isLoading()) return;
    const std::string model = shell::ss(list("CmbModel")->currentText());
    const std::string size = shell::ss(list("CmbSize")->currentText());
    catalog::FanCoilSelection s;
    s.modelCaption = model;
    s.sizeText = size;
    s.pipe = pipeChoice();
    s.pipeSystem = list("CmbPipeSystem")->currentIndex();
    s.pipeEntry = list("CmbPipeEntry")->currentIndex();
    s.coolingOption = coolingOption();
    s.coolingFluid = list("CmbCFluid")->currentIndex();
    s.heatingOption = heatingOption();
    s.heatingFluid = list("CmbHFluid")->currentIndex();
    s.highStaticMotor = list("CmbHighStat")->currentText() == QLatin1String("Yes");
    text("TxtModel")->setText(shell::qs(catalog::FanCoilModelNumber(s)));
}

void FrmFanCoil::LoadModel(const std::string& model) {
    ProjectState& state = ctx().state();
    const DesignValues design = [&] {
        DesignValues v = record();
        v.resize(kFileDataColumns);
        return v;
    }();
    // A design that cannot be loaded leaves the project's standard values as they were.
    struct KeepStandardValues {
        bool& flag;
        bool before;
        bool loaded = false;
        ~KeepStandardValues() {
            if (!loaded) flag = before;
        }
    } keep{state.StdValuesSet, state.StdValuesSet};

    refuseUnknownSystems(design);
    // The series code must be a model of the lists: the series and the
    // model lists then both select it.
    if (!catalog::FindFanCoilModel(model.substr(0, 3)).model) notOffered("model", model);

    text("TxtQty")->setText(shell::qs(design[fd::QTY]));
    state.StdValuesSet = true;  // the series and model keep the pipe configuration

    const std::string prefix = model.substr(0, 2);
    const auto seriesList = catalog::FanCoilSeriesList();
    for (std::size_t i = 0; i < seriesList.size(); ++i)
        if (seriesList[i].models.front().familyPrefix() == prefix) {
            type_->select(static_cast<int>(i));
            break;
        }
    QComboBox* models = list("CmbModel");
    for (int i = 0; i < models->count(); ++i)
        if (shell::ss(models->itemText(i).left(3)) == model.substr(0, 3)) {
            model_->select(i);
            break;
        }
    const std::string sizeDigits = model.size() > 3 ? model.substr(3, 2) : std::string();
    const std::int32_t size = strictInteger(sizeDigits);
    QComboBox* sizes = list("CmbSize");
    for (int i = 0; i < sizes->count(); ++i)
        if (strictInteger(shell::ss(sizes->itemText(i))) == size) {
            size_->select(i);
            break;
        }
    if (sizes->currentIndex() < 0) notOffered("unit size", sizeDigits);

    if (model.size() > 5) {
        const bool rowsDigit = std::isdigit(static_cast<unsigned char>(characterAt(model, 6))) != 0;
        pipe_->select(static_cast<int>(rowsDigit ? PipeConfiguration::TwoPipe : PipeConfiguration::FourPipe));
    }
    if (design[fd::System1].empty()) {
        pipe_->select(static_cast<int>(PipeConfiguration::ElectricOnly));
    } else {
        const char entry = static_cast<char>(std::toupper(static_cast<unsigned char>(characterAt(model, 8))));
        if (entry == 'X') pipeEntry_->select(2);
        else if (entry == 'U') pipeEntry_->clearSelection();
        else pipeEntry_->select(strictInteger(entry ? std::string(1, entry) : std::string()) - 1);
        selectPipeSystemOfRows(model, design);
        selectCooling(design);
    }
    // Steam is offered only to the stored design that has it.
    steamDesign_ = design[fd::System2] == "STM";
    show("OptSysHeat_1", steamDesign_);
    selectHeating(design);
    heatlessDesign_ = heatingOption() < 0;

    if (!selectFirstEqual(motorVolts_, design[fd::MVolt]) && !design[fd::MVolt].empty())
        notOffered("motor voltage", design[fd::MVolt]);
    if (heatingOption() == 2) {
        if (!selectFirstEqual(heaterVolts_, design[fd::EVolt]) && !design[fd::EVolt].empty())
            notOffered("heater voltage", design[fd::EVolt]);
        selectFirstEqual(heaterKw_, design[fd::EKW]);
    }
    // A filter and a speed the lists offer, else none (the window then names it).
    selectOffered(filter_, catalog::kFilters, design[fd::Filter]);
    const std::optional<std::string_view> speed = selectOffered(speed_, catalog::kFanSpeeds, design[fd::SPD]);
    SPD = speed ? std::string(speed->substr(0, 1)) : std::string();
    shell::setListText(list("CmbESP"), shell::qs(design[fd::ESP]));
    highStatic_->select(model.find("-HI") != std::string::npos ? 0 : 1);
    text("TxtUnitTag")->setText(shell::qs(design[fd::Tag]));
    text("TxtModel")->setText(shell::qs(model));

    SaveProjectStandardValues();
    keep.loaded = true;
    state.NewDesign = false;
    state.EditDesign = true;
}

// "CW" is fluid cooling, "DX" refrigerant; any other code leaves the cooling
// options as they are (an "Electric Only" design has none).
void FrmFanCoil::selectCooling(const DesignValues& design) {
    const std::string& system = design[fd::System1];
    if (system == "CW") {
        cooling_->select(0);
        selectFluid(coolingFluid_, design[fd::CFluid], "TxtCFPerc", design[fd::CFluidP]);
    } else if (system == "DX") {
        cooling_->select(1);
        selectFirstEqual(refrigerant_, design[fd::REFTYP]);
    }
}

void FrmFanCoil::selectHeating(const DesignValues& design) {
    const std::string& system = design[fd::System2];
    if (system == "HW") {
        heating_->select(0);
        selectFluid(heatingFluid_, design[fd::HFluid], "TxtHFPerc", design[fd::HFluidP]);
    } else if (system.empty() && design[fd::EVolt].empty() && textToNumber(design[fd::EKW]) <= 0) {
        // A design without heating (a cooling-only 2-pipe unit) has no
        // heater to choose: no heating option, as it was stored.
        selectNoHeating();
    } else {
        heating_->select(system == "STM" ? 1 : 2);
    }
}

void FrmFanCoil::selectNoHeating() {
    heating_->clearSelection();
    OptSysHeat_Click(-1);
}

void FrmFanCoil::selectFluid(shell::ListSelection* fluids, const std::string& code, const char* percentBox,
                             const std::string& percent) {
    for (std::size_t i = 0; i < catalog::kFluids.size(); ++i) {
        if (catalog::kFluids[i].code != code) continue;
        fluids->select(static_cast<int>(i));
        // A glycol's concentration; one of 0 (as older projects stored it)
        // is none: the box stays empty for the user's.
        if (i > 0 && textToNumber(percent) > 0) text(percentBox)->setText(shell::qs(percent));
        return;
    }
}

// The arrangement of the model number's rows digit (2-pipe) or arrangement
// letter (4-pipe), when the stored rows are its own: its cooling rows, and
// of a 4-pipe coil that heats with water or steam its heating rows (a
// design stored without them, as steam designs once were, is found by the
// letter alone). Rows of another arrangement, or one the model's list does not
// hold, leave the arrangement unchosen: the window names them
// (catalog/stored_values.h) rather than rate other rows than the stored.
void FrmFanCoil::selectPipeSystemOfRows(const std::string& model, const DesignValues& design) {
    const int pipe = pipeChoice();
    if (pipe != static_cast<int>(PipeConfiguration::TwoPipe) && pipe != static_cast<int>(PipeConfiguration::FourPipe))
        return;
    const double coolingRows = textToNumber(design[fd::CRow]);
    const double heatingRows = textToNumber(design[fd::HRow]);
    const char letter = characterAt(model, 6);
    const bool heatingCoil = design[fd::System2] == "HW" || design[fd::System2] == "STM";
    const bool fourPipe = pipe == static_cast<int>(PipeConfiguration::FourPipe);
    const bool heatingRowsStored = fourPipe && heatingCoil && !design[fd::HRow].empty();
    const auto arrangements = catalog::CoilArrangements(seriesCode(), static_cast<PipeConfiguration>(pipe));
    for (std::size_t i = 0; i < arrangements.size(); ++i) {
        const catalog::CoilArrangement& a = arrangements[i];
        if (a.code != letter) continue;
        if (a.coolingRows == coolingRows && (!heatingRowsStored || a.heatingRows == heatingRows))
            pipeSystem_->select(static_cast<int>(i));
        return;
    }
}

} // namespace vanto::fancoil
