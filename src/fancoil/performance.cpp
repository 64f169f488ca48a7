// The design between the window and its record: what the binding table
// cannot say (the system and fluid codes, the fan-speed letter, which
// quantity each quantity list says is entered), the conditions the table's
// rows depend on, the two quantity lists, and the captions that follow the
// chosen systems and the job's units.
#include "fancoil/fan_coil_conditions.h"
#include "fancoil/fan_coil_window.h"

#include "catalog/fan_coil_catalog.h"
#include "common/given_quantity.h"
#include "common/metric_units.h"
#include "common/project_tables.h"
#include "common/refrigerant_range.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace vanto::fancoil {
namespace {

constexpr int kFlowEntered = 1;  // "Water Flow Rate" in a quantity list

std::string& at(DesignValues& v, std::size_t position) {
    if (v.size() <= position) v.resize(kFileDataColumns);
    return v[position];
}

// The caption of the computed quantity: the one the list does not enter.
QString computedQuantity(int entered) {
    return entered == kFlowEntered ? QStringLiteral("Water Temp Diff.") : QStringLiteral("Water Flow Rate");
}

} // namespace

bool FrmFanCoil::holds(int when) const {
    const int cooling = coolingOption();
    const int heating = heatingOption();
    const bool coolingFlow = list("LstCGPMDT")->currentIndex() == kFlowEntered;
    const bool heatingFlow = list("LstHGPMDT")->currentIndex() == kFlowEntered;
    const auto glycol = [this](const char* fluids) {
        const int fluid = list(fluids)->currentIndex();
        return fluid == 1 || fluid == 2;
    };
    switch (static_cast<When>(when)) {
    case Always: return true;
    case AnyCooling: return cooling == 0 || cooling == 1;
    case FluidCooling: return cooling == 0;
    case CoolingGlycol: return cooling == 0 && glycol("CmbCFluid");
    case DXCooling: return cooling == 1;
    case NotFluidCooling: return cooling != 0;
    case CoolingDiffGiven: return cooling == 0 && !coolingFlow;
    case CoolingFlowGiven: return cooling == 0 && coolingFlow;
    case FluidHeating: return heating == 0;
    case HeatingGlycol: return heating == 0 && glycol("CmbHFluid");
    case SteamHeating: return heating == 1;
    case ElectricHeating: return heating == 2;
    case AnyHeating: return heating == 0 || heating == 1 || heating == 2;
    case HeatingDiffGiven: return heating == 0 && !heatingFlow;
    case HeatingFlowGiven: return heating == 0 && heatingFlow;
    case HeatingListDiff: return !heatingFlow;
    case HeatingListFlow: return heatingFlow;
    case CoilHeating: return heating == 0 || heating == 1;
    }
    return false;
}

void FrmFanCoil::InitializeInputs() {
    DesignForm::InitializeInputs();
    moveValues([this] {
        DesignValues& v = record();
        const int speed = list("CmbCFM")->currentIndex();
        if (speed >= 0) SPD = std::string(catalog::kFanSpeeds[static_cast<std::size_t>(speed)].substr(0, 1));
        const auto fluidCode = [this](const char* fluids) {
            return std::string(catalog::FluidCodeAt(list(fluids)->currentIndex()));
        };
        if (coolingOption() == 0) {
            at(v, fd::System1) = "CW";
            at(v, fd::CFluid) = fluidCode("CmbCFluid");
        } else if (coolingOption() == 1) {
            at(v, fd::System1) = "DX";
        }
        const int heating = heatingOption();
        if (heating == 0) {
            at(v, fd::System2) = "HW";
            at(v, fd::HFluid) = fluidCode("CmbHFluid");
        } else if (heating == 1) {
            at(v, fd::System2) = "STM";
        } else if (heating == 2) {
            at(v, fd::System2) = "ELE";
        }
    });
}

void FrmFanCoil::InitializeOutputs() {
    DesignForm::InitializeOutputs();
    moveValues([this] {
        DesignValues& v = record();
        // A given flow: the user's, or the one a rating worked out and the
        // list kept (common/given_quantity.h).
        const auto flowCode = [this](const char* box) {
            return std::string(givenFlowCode(shell::typedByUser(text(box))));
        };
        if (coolingOption() == 0) at(v, fd::C_G_D) = holds(CoolingFlowGiven) ? flowCode("TxtCGPMDTSuct") : "CDT";
        if (heatingOption() == 0) at(v, fd::H_G_D) = holds(HeatingFlowGiven) ? flowCode("TxtHGPMDT") : "HDT";
    });
}

void FrmFanCoil::LoadPerformance() {
    moveValues([this] {
        DesignValues& v = record();
        // The quantity lists first: which box shows which quantity follows them.
        const std::string& cooling = at(v, fd::C_G_D);
        if (cooling == "CDT" || givesFlow(cooling)) coolingQuantity_->select(givesFlow(cooling) ? kFlowEntered : 0);
        const std::string& heating = at(v, fd::H_G_D);
        if (heating == "HDT" || givesFlow(heating)) heatingQuantity_->select(givesFlow(heating) ? kFlowEntered : 0);
        // The speed before the air flow: choosing a speed empties it.
        const int speed = list("CmbCFM")->findText(QString::fromStdString(at(v, fd::SPD)));
        if (speed >= 0) speed_->select(speed);
        binder().show(v, ctx().units(), conditions(), enteredValues());
        // The boxes now hold the rated inputs, no value a switch showed; a
        // value typed in the quantity not rated is the user's no more: the
        // design's value of it is now the rating's.
        for (QuantityBox* q : {&coolingQuantityBox_, &heatingQuantityBox_}) {
            q->computed.clear();
            q->entered[static_cast<std::size_t>(1 - q->shown)].reset();
            q->rated = {};
        }
        // The rating's values are the design's from here on.
        ratingKeptAt_ = changeCount();
        rememberConditions();
        standardConditionsShown_ = false;
        // The static-pressure list stands on the step it shows: leaving it
        // (which makes an editable list take the step its text names) is
        // then no new choice that would mark the rated design changed.
        QComboBox* esp = list("CmbESP");
        if (const int step = esp->findText(esp->currentText()); step >= 0) staticPressure_->preset(step);
    });
}

// A list switched to its other quantity: the box beside it shows the
// value of that quantity the user entered, never the number of the one
// before under the new caption, nor a result of inputs changed since.
void FrmFanCoil::LstCGPMDT_Click() {
    quantityListClicked(coolingQuantityBox_, "LstCGPMDT", coolingOption() == 0);  // DX: the suction
}

void FrmFanCoil::LstHGPMDT_Click() { quantityListClicked(heatingQuantityBox_, "LstHGPMDT", heatingOption() == 0); }

void FrmFanCoil::quantityListClicked(QuantityBox& q, const char* quantities, bool fluid) {
    // The switch empties the results (the texts it puts into the box
    // count as changes too), but changes no input a rating reads: the box
    // shows the rating's value of the quantity now entered, and the
    // rating's values of both coils stay the design's.
    const bool kept = ratingKept();
    refreshCaptions();
    switchQuantity(q, list(quantities)->currentIndex(), fluid, kept);
    ClearOutput(false);
    if (kept) ratingKeptAt_ = changeCount();
}

bool FrmFanCoil::ratingKept() const {
    // While a rating's results are shown nothing has emptied them since:
    // the counts are equal then too.
    return changeCount() == ratingKeptAt_ && recordHoldsDesign();
}

void FrmFanCoil::switchQuantity(QuantityBox& q, int chosen, bool fluid, bool kept) {
    if (chosen < 0 || chosen == q.shown) return;
    const int left = std::exchange(q.shown, chosen);
    if (!fluid) return;
    QLineEdit* box = text(q.box);
    // What the box held for the quantity it leaves: the user's entry, or
    // the rating's value a switch showed there while it is the design's.
    const UnitSystem units = ctx().units();
    const auto l = static_cast<std::size_t>(left);
    if (box->text().trimmed().isEmpty()) {
        q.entered[l].reset();
    } else if (box->text() != q.computed) {
        q.entered[l] = shell::boxEntry(box, units);
        q.rated[l] = false;
    } else if (kept) {
        q.entered[l] = shell::boxEntry(box, units);
        q.rated[l] = true;
    }
    q.computed.clear();
    const auto c = static_cast<std::size_t>(chosen);
    std::optional<shell::BoxEntry>& entry = q.entered[c];
    // A rating's value kept before a change is a result older than the change.
    if (q.rated[c] && !kept) entry.reset();
    if (kept && !entry) {
        // The rating's value of this quantity is the design's. (An entry
        // kept while the rating is kept is that value too: the one the
        // rating read, or the one a switch showed.)
        showSwitchedQuantity(q.box);
        q.computed = box->text();
        return;
    }
    if (!entry) {
        box->clear();
        return;
    }
    // Typed in the other units: its value in these, in the box's decimals.
    const bool flow = chosen == kFlowEntered;
    shell::showEntry(box, *entry, flow ? Quantity::FluidFlow : Quantity::TemperatureDifference, units,
                     shell::displayPattern(flow ? shell::Display::WaterFlow : shell::Display::Fmt, units));
    // A rating's value shown again stays the rating's.
    if (q.rated[c]) q.computed = box->text();
}

void FrmFanCoil::forgetQuantityEntries() {
    for (QuantityBox* q : {&coolingQuantityBox_, &heatingQuantityBox_}) {
        q->entered = {};
        q->rated = {};
        q->computed.clear();
    }
}

void FrmFanCoil::restoreStandardChoices() {
    if (list("LstCGPMDT")->count() > 0) coolingQuantity_->select(0);
    if (list("LstHGPMDT")->count() > 0) heatingQuantity_->select(0);
    // The design returns to the standard conditions: nothing typed for it stays.
    forgetQuantityEntries();
}

// Every caption that depends on the job's units, the chosen systems or the
// quantity lists, from their state now.
void FrmFanCoil::refreshCaptions() {
    binder().setUnitCaptions(ctx().units(), conditions());
    controls().label("Label7")->setText(computedQuantity(list("LstCGPMDT")->currentIndex()));
    controls().label("Label8")->setText(computedQuantity(list("LstHGPMDT")->currentIndex()));
    // The frames' captions name the system chosen, or none.
    if (coolingOption() != 1) controls().label("Label41")->setText(QStringLiteral("Entering Fluid Temp"));
    if (coolingOption() == 0) {
        controls().label("Label35")->setText(QStringLiteral("Fl. Pressure Drop"));
        controls().groupBox("Frame7")->setTitle(QStringLiteral("Fluid Cooling"));
    } else if (coolingOption() == 1) {
        controls().label("Label41")->setText(QString::fromLatin1(kLiquidCaption.data(), kLiquidCaption.size()));
        controls().label("Label35")->setText(QStringLiteral("Ref. Pressure Drop"));
        controls().groupBox("Frame7")->setTitle(QStringLiteral("DX Cooling"));
    } else {
        controls().groupBox("Frame7")->setTitle(QStringLiteral("Cooling"));
    }
    if (heatingOption() == 0) {
        controls().label("Label32")->setText(QStringLiteral("Entering Fluid Temp"));
        controls().label("Label37")->setText(QStringLiteral("Fl. Pressure Drop"));
        controls().groupBox("Frame8")->setTitle(QStringLiteral("Fluid Heating"));
    } else if (heatingOption() == 1) {
        controls().label("Label32")->setText(QStringLiteral("Steam Pressure"));
        controls().label("Label37")->setText(QStringLiteral("Steam Load"));
        controls().groupBox("Frame8")->setTitle(QStringLiteral("Steam Heating"));
    } else if (heatingOption() == 2) {
        controls().groupBox("Frame8")->setTitle(QStringLiteral("Electric Heating"));
    } else {
        controls().groupBox("Frame8")->setTitle(QStringLiteral("Heating"));
    }
}

} // namespace vanto::fancoil
