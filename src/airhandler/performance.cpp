// The air-handler window's record and its results: the window's inputs into
// its MAFieldData row (InitializeInputs), the computed quantities the user
// did not give (InitializeOutputs), the calculation in place (a refusal of
// the air a mixing box mixed pointing to the mixed-air dialog), and the row
// back into the Performance tab with its display patterns (LoadPerformance),
// each number held unrounded behind its box (shell/held_values.h): the row
// takes back the numbers the boxes stand for.
#include "airhandler/frm_air_handler.h"

#include "airhandler/fluid_flow_limit.h"
#include "airhandler/text_box_binding.h"
#include "catalog/fan_coil_catalog.h"
#include "common/error.h"
#include "common/given_quantity.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/shown_decimals.h"
#include "engine/standard_conditions.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>
#include <utility>

namespace vanto::airhandler {

using shell::qs;
using shell::ss;

namespace {
// The boxes of the air entering the coils, which the mixing box computes.
constexpr int kEnteringAirBoxes[] = {6, 7, 10};
} // namespace

// ---- window into record ------------------------------------------------------------

// The code of the quantity a coil's list gives: the difference, or the flow
// as the user typed it or as a rating worked it out (common/given_quantity.h).
std::string FrmAirHandler::givenCode(bool heating) const {
    if (!(heating ? heatingFlowGiven() : coolingFlowGiven())) return heating ? "HDT" : "CDT";
    return std::string(givenFlowCode(shell::typedByUser(txtMACTL(heating ? 12 : 9))));
}

void FrmAirHandler::InitializeInputs() {
    moveValues([this] {
        FormToRecordset(this, row_, QStringLiteral("txtMACTL"));
        const shell::Controls& c = controls();
        column("MVolt") = ss(c.list("CmbMotorVolt")->currentText());
        column("Filter") = ss(c.list("CmbFilter")->currentText());
        if (const auto code = catalog::FluidCodeAt(c.list("CmbCFluid")->currentIndex()); !code.empty())
            column("CFluid") = code;

        const std::string cooling = shell::boxNumber(txtMACTL(9));
        column("CGPM") = coolingFlowGiven() ? cooling : "0";
        column("CDT") = coolingFlowGiven() ? "0" : cooling;
        column("C_G_D") = givenCode(false);

        if (heatingFluid()) {
            if (const auto code = catalog::FluidCodeAt(c.list("CmbHFluid")->currentIndex()); !code.empty())
                column("HFluid") = code;
            const std::string heating = shell::boxNumber(txtMACTL(12));
            column("HGPM") = heatingFlowGiven() ? heating : "0";
            column("HDT") = heatingFlowGiven() ? "0" : heating;
            column("H_G_D") = givenCode(true);
        } else {
            column("HFluid").clear();
            column("HDT").clear();
            column("HGPM").clear();
            column("H_G_D").clear();
        }
        if (electricHeat()) {
            column("EKW") = formatNumber(textToNumber(ss(c.list("CmbHKW")->currentText())));
            column("EVolt") = ss(c.list("CmbHVolt")->currentText());
        } else {
            column("EKW").clear();
            column("EVolt").clear();
        }
        // Box 33 (electric heat's entering air) names HDBE too: box 10 decides.
        column("HDBE") = heatingFluid() || electricHeat() ? shell::boxNumber(txtMACTL(10)) : std::string();
        column("FaceBypass") = optsys(3)->isChecked() ? "True" : "False";
    });
}

void FrmAirHandler::InitializeOutputs() {
    moveValues([this] {
        column("Alt") = shell::boxNumber(txtMACTL(5));
        const std::string cooling = shell::boxNumber(txtMACTL(18));
        column(coolingFlowGiven() ? "CDT" : "CGPM") = cooling;
        column("C_G_D") = givenCode(false);
        if (heatingFluid()) {
            column(heatingFlowGiven() ? "HDT" : "HGPM") = shell::boxNumber(txtMACTL(22));
            column("H_G_D") = givenCode(true);
        }
    });
}

// ---- calculation ----------------------------------------------------------------------

void FrmAirHandler::calculate() {
    AirHandlerContext choices;
    choices.HeatingFluid = heatingFluid();
    choices.SupplementalElectricHeat = electricHeat();
    choices.bCDefault = bCDefault;
    choices.bHDefault = bHDefault;
    choices.bEDefault = bEDefault;
    // The calculation reads the results of the rating before, which a new
    // row holds as 0; a stored design without results (a work file may hold
    // its inputs alone) has none: it is rated as a new row is.
    for (const char* earlier : {"CPD", "CWL", "CDBL", "CTL", "CSL", "HDBL", "HPD"})
        if (std::string& value = column(earlier); value.empty()) value = "0";
    solvedFlowRefused_.reset();
    try {
        rating_.DesignCalculationsMA(row_, choices);
    } catch (const Error& e) {
        // The coil's entering air came from the mixing box: a refusal of it
        // sends the user to the dialog, not to the locked entering-air boxes,
        // and puts the focus on the button that opens it.
        if (!(bMixingAir && bMASet)) throw;
        const std::string refusal = mixedAirRatingRefusal(e.description(), textToNumber(column("CFMR")));
        if (refusal != e.description()) {
            QWidget* editMixedAir = controls().button("cmdMixingAir_1");
            showTab(kPerformanceTab);
            editMixedAir->setFocus(Qt::OtherFocusReason);
        }
        throw Error(e.number(), e.source(), refusal);
    }
    // A flow the rating solved below the lowest the window takes is refused
    // as that flow typed would be (ratingRefusal), and the rating with it.
    solvedFlowRefused_ = solvedFlowRefusal();
    if (solvedFlowRefused_) return;
    // Only a rating that succeeded used up the default conditions it was
    // asked for: after a refusal (of the mixed air, say) the next rating is
    // again at them, and the Performance tab then shows them.
    coolingAtDefaults_ = bCDefault;
    heatingAtDefaults_ = choices.HeatingFluid && bHDefault;
    bCDefault = choices.bCDefault;
    bHDefault = choices.bHDefault;
    bEDefault = choices.bEDefault;
}

QString FrmAirHandler::ratingRefusal() {
    const auto refused = std::exchange(solvedFlowRefused_, std::nullopt);
    return refused ? refuseAt(txtMACTL(refused->box), refused->message) : QString();
}

std::optional<FrmAirHandler::BoxRefusal> FrmAirHandler::solvedFlowRefusal() {
    const UnitSystem units = ctx().units();
    const double airFlow = textToNumber(column("CFM"));
    for (const bool heating : {false, true}) {
        if (heating ? !heatingFluid() || heatingFlowGiven() : coolingFlowGiven()) continue;
        const Coil coil = heating ? Coil::Heating : Coil::Cooling;
        const double flow = textToNumber(column(heating ? "HGPM" : "CGPM"));
        if (!belowLowestFlow(coil, flow, airFlow, units)) continue;
        const double difference = textToNumber(column(heating ? "HDT" : "CDT"));
        // The largest difference: the one the coil leaves at the lowest flow.
        const std::optional<double> largest = differenceAtFlow(heating, lowestFlowShown(coil, airFlow, units));
        return BoxRefusal{heating ? 12 : 9, qs(differenceFlowTooLowMessage(coil, flowNames(heating), difference, flow,
                                                                            airFlow, largest, units))};
    }
    return std::nullopt;
}

std::optional<double> FrmAirHandler::differenceAtFlow(bool heating, double flow) {
    DesignValues trial = row_;
    const auto at = [&](std::string_view name) -> std::string& { return columnIn(trial, name); };
    // The flow given, the difference solved.
    at(heating ? "HGPM" : "CGPM") = formatNumber(flow);
    at(heating ? "HDT" : "CDT") = "0";
    at(heating ? "H_G_D" : "C_G_D") = std::string(givenFlowCode(true));
    // The row holds the conditions just rated: no default conditions now.
    AirHandlerContext choices;
    choices.HeatingFluid = heatingFluid();
    choices.SupplementalElectricHeat = electricHeat();
    try {
        rating_.DesignCalculationsMA(trial, choices);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return textToNumber(at(heating ? "HDT" : "CDT"));
}

// A refused rating leaves the coils that were to take the default conditions
// at them: their boxes show what the next rating takes.
void FrmAirHandler::showStandardConditions() {
    const UnitSystem units = ctx().units();
    const std::string pattern = shell::displayPattern(shell::Display::Fmt, units);
    const auto show = [&](int box, const engine::StdValue& standard) {
        shell::showHeld(txtMACTL(box), standard.in(units), units, pattern);
    };
    // Boxes 6, 7 and 10 hold the entering air (computed with the mixing box),
    // 8 and 11 the fluids, 9 and 12 the quantity each list gives.
    if (bCDefault) {
        if (!bMixingAir) {
            show(6, engine::kStdCDBE);
            show(7, engine::kStdCWBE);
        }
        show(8, engine::kStdCWEChilled);
        if (!coolingFlowGiven()) show(9, engine::kStdCDT);
        // The altitude a first rating reads: 0 where the box is empty.
        showStandardAltitude();
    }
    const bool heatingAir = (heatingFluid() && bHDefault) || (!heatingFluid() && electricHeat() && bEDefault);
    if (heatingAir && !bMixingAir) show(10, engine::kAirHandlerHDBE);
    if (heatingFluid() && bHDefault) {
        show(11, engine::kStdHWE);
        if (!heatingFlowGiven()) show(12, engine::kStdHDT);
    }
}

// ---- record into window ------------------------------------------------------------------

void FrmAirHandler::LoadPerformance() {
    try {
        const std::string& coolingGiven = column("C_G_D");
        if (givesFlow(coolingGiven)) coolingGiven_->select(1);
        else if (coolingGiven == "CDT") coolingGiven_->select(0);
        const std::string& heatingGiven = column("H_G_D");
        if (givesFlow(heatingGiven)) heatingGiven_->select(1);
        else if (heatingGiven == "HDT") heatingGiven_->select(0);

        const UnitSystem units = ctx().units();
        const bool isMetric = units == UnitSystem::Metric;
        // A fluid flow shows two decimals in English, three in Metric, and a
        // typed one every decimal the user typed: the next rating reads that
        // flow. A flow a rating worked out shows in those decimals, whether
        // it is a result, the input a list switch left there or a stored
        // design's (its code says which), held unrounded: the next rating
        // reads that number. A flow beside its list that a rating at the
        // default conditions computed is a result and shows as one.
        // Two decimals in Metric, one in English; a value below 1 keeps its
        // leading zero (an altitude of 0 shows "0.0", not ".0").
        const std::string p = shell::displayPattern(shell::Display::Fmt, units);
        const std::string flowPattern = shell::fluidFlowPattern(units, false, 2, true);
        const bool coolingComputed = std::exchange(coolingAtDefaults_, false);
        const bool heatingComputed = std::exchange(heatingAtDefaults_, false);
        // Each box in its decimals, the row's number held behind it; what the
        // user typed, which the rating read, as typed.
        const auto show = [this, units](int box, std::string_view name, std::string_view pattern, bool typed = false) {
            shell::showNumber(txtMACTL(box), column(name), units, std::string(pattern), typed);
        };
        const auto showGiven = [&](bool flowGiven, bool atDefaults, int given, int computed, const char* diff,
                                   const char* flowColumn, const char* code) {
            if (flowGiven) {
                show(computed, diff, p);
                // Computed, even where it equals what the box held.
                const std::string& flow = column(flowColumn);
                if (atDefaults && !flow.empty())
                    shell::showHeld(txtMACTL(given), textToNumber(flow), units, flowPattern);
                else
                    show(given, flowColumn, flowPattern, flowTyped(column(code)));
            } else {
                show(given, diff, p);
                show(computed, flowColumn, flowPattern);
            }
        };
        showGiven(heatingFlowGiven(), heatingComputed, 12, 22, "HDT", "HGPM", "H_G_D");
        showGiven(coolingFlowGiven(), coolingComputed, 9, 18, "CDT", "CGPM", "C_G_D");
        if (heatingFluid()) {
            show(11, "HWE", p);
            show(21, "HPD", p);
        }
        const std::string_view air = isMetric ? std::string_view(p) : std::string_view("##0");
        show(0, "CFM", air);
        show(4, "FAV", air);
        static constexpr std::pair<int, const char*> kShownWithP[] = {
            {14, "CSL"},  {13, "CTL"},  {7, "CWBE"}, {8, "CWE"},  {15, "CDBL"},   {6, "CDBE"},   {10, "HDBE"},
            {33, "HDBE"}, {20, "HDBL"}, {19, "HSL"}, {16, "CWBL"}, {17, "CPD"}, {5, "Alt"}, {34, "EHSHA"},
            {32, "EHAT2"}};
        for (const auto& [box, name] : kShownWithP) show(box, name, p);
        show(30, "RPM", "#0");  // the blower's speed: whole revolutions
        const std::string& motor = column("MHP");
        txtMACTL(31)->setText(motor.empty() ? QStringLiteral("0") : qs(motor));
    } catch (const Error& e) {
        throw Error(kAppError, "Load Performance",
                    e.number() == kErrTypeMismatch ? "Make sure all values are entered." : e.description());
    }
    SetMixingAirPerf();
}

// A read-only box is out of the tab order (control_table.h).
void FrmAirHandler::SetMixingAirPerf() {
    for (int box : kEnteringAirBoxes) txtMACTL(box)->setReadOnly(bMixingAir);
}

void FrmAirHandler::showMixedAir() {
    if (!(bMixingAir && bMASet)) return;
    const UnitSystem units = ctx().units();
    const std::string pattern = shell::displayPattern(shell::Display::Fmt, units);
    const auto show = [&](int box, std::optional<double> value) {
        QLineEdit* shown = txtMACTL(box);
        if (!value) shown->clear();
        else if (shown->text() != qs(formatPattern(*value, pattern))) shell::showHeld(shown, *value, units, pattern);
    };
    const auto number = [this](const char* name) { return textToNumber(column(name)); };
    std::optional<double> dryBulb, wetBulb;
    try {
        const SummerAirs airs = summerAirsOfRow();
        if (const auto mix = summerMixShown(airs)) {
            dryBulb = mix->dryBulb;
            wetBulb = mix->wetBulb;
        } else {
            dryBulb = rating_.summerMix(airs.rdbe, airs.rwbe, airs.odbe, airs.owbe, airs.outsidePct, 0).dryBulb;
        }
    } catch (const Error&) {
        // Airs the mixing box refuses mix into nothing.
    }
    show(6, dryBulb);
    show(7, wetBulb);
    if (!(heatingFluid() || electricHeat())) return;
    std::optional<double> winter;
    try {
        winter = rating_.winterMix(number("HRDBE"), number("HODBE"), number("HCFMR"));
    } catch (const Error&) {
    }
    show(10, winter);
}

void FrmAirHandler::keepEnteringAir() {
    const UnitSystem units = ctx().units();
    for (std::size_t i = 0; i < airBeforeMixing_.size(); ++i) {
        const QLineEdit* box = txtMACTL(kEnteringAirBoxes[i]);
        airBeforeMixing_[i] =
            box->text().trimmed().isEmpty() ? std::nullopt : std::optional(shell::boxEntry(box, units));
    }
}

void FrmAirHandler::giveBackEnteringAir() {
    const UnitSystem units = ctx().units();
    const std::string pattern = shell::displayPattern(shell::Display::Fmt, units);
    for (std::size_t i = 0; i < airBeforeMixing_.size(); ++i)
        if (const auto entry = std::exchange(airBeforeMixing_[i], std::nullopt))
            shell::showEntry(txtMACTL(kEnteringAirBoxes[i]), *entry, Quantity::Temperature, units, pattern);
}

QStringList FrmAirHandler::inputsBesideControls() {
    // A request counts where the next rating takes it up (load_variables.h).
    const bool asked[] = {bCDefault, heatingFluid() && bHDefault, !heatingFluid() && electricHeat() && bEDefault};
    QStringList inputs;
    for (const bool a : asked) inputs << (a ? QStringLiteral("1") : QStringLiteral("0"));
    if (row_.size() != columnsOf(ProjectTable::MAFieldData).size()) return inputs;
    for (const MixingSeed& seed : kMixingSeeds) inputs << qs(column(seed.column));
    return inputs;
}

void FrmAirHandler::showGivenQuantity(bool heating) {
    QLineEdit* given = txtMACTL(heating ? 12 : 9);
    if (!recordHoldsDesign() || (heating && !heatingFluid())) {
        given->clear();
        return;
    }
    const bool flow = heating ? heatingFlowGiven() : coolingFlowGiven();
    const char* name = heating ? (flow ? "HGPM" : "HDT") : (flow ? "CGPM" : "CDT");
    // A flow the last rating computed shows as its result box showed it,
    // held unrounded; one the user typed, which that rating read, whole.
    const UnitSystem units = ctx().units();
    const std::string pattern =
        flow ? shell::fluidFlowPattern(units, false, 2, true) : shell::displayPattern(shell::Display::Fmt, units);
    const std::string& value = column(name);
    const bool typed = flow && flowTyped(column(heating ? "H_G_D" : "C_G_D"));
    if (value.empty()) given->clear();
    else if (typed) shell::showTyped(given, textToNumber(value), units, pattern);
    else shell::showHeld(given, textToNumber(value), units, pattern);
}

} // namespace vanto::airhandler
