// The Model tab's selection handlers: a choice refills or resets the lists
// below it, shows the rows of the chosen coil, hides what it rules out,
// rebuilds the model number, lets the window re-derive its system options
// and marks the results as stale. A series, model or refrigerant choice
// keeps a new design, not rated yet, at the standard rating conditions;
// once the boxes hold a rating's conditions, every choice re-rates those
// (unitChoiceChanged).
//
// While the project's standard values keep the pipe configuration over a
// series or model choice, the arrangement list is rebuilt for the new model
// at once, so its rows and codes always belong to the chosen model.
#include "fancoil/fan_coil_window.h"
#include "fancoil/list_items.h"

#include "catalog/fan_coil_catalog.h"
#include "common/numtext.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <string>

namespace vanto::fancoil {
namespace {

using catalog::PipeConfiguration;

constexpr int kNoHighStatic = 1;  // "No" in the high-static list
constexpr int kBothSidesEntry = 4;  // "Right and Left" of the horizontal families

bool isHorizontal(const std::string& series) {
    const std::string family = series.substr(0, 2);
    return family == "QN" || family == "QQ";
}

void setPointSize(QWidget* w, double points) {
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

} // namespace

void FrmFanCoil::CmbType_Click() {
    clearStaticPressure();  // another series: no pressure of the last one is kept
    show("lblHighStat", false);
    show("CmbHighStat", false);
    highStatic_->select(kNoHighStatic);
    const auto seriesList = catalog::FanCoilSeriesList();
    const int chosen = list("CmbType")->currentIndex();
    if (chosen >= 0 && chosen < static_cast<int>(seriesList.size())) {
        const catalog::FanCoilSeries& series = seriesList[static_cast<std::size_t>(chosen)];
        model_->fill(captionsOf(series.models));
        size_->fill(listTexts(series.sizes));
        pipeEntry_->fill(listTexts(series.pipeEntries));
        show("lblHighStat", series.highStaticMotor);
        show("CmbHighStat", series.highStaticMotor);
    }
    if (!standardValuesSet()) pipe_->clearSelection();
    pipeEntry_->clearSelection();
    pipeSystem_->clearSelection();
    if (standardValuesSet()) fillPipeLists();
    CheckInitProperty();
    unitChoiceChanged();
}

void FrmFanCoil::CmbModel_Click() {
    PopulateComboModel();
    const catalog::FanCoilChoice choice = catalog::FindFanCoilModel(seriesCode());
    widget("CmbESP")->setEnabled(!choice.model || choice.model->staticPressureOffered);
    if (choice.model) size_->fill(listTexts(catalog::SizesOf(*choice.series, *choice.model)));
    unitChoiceChanged();
    size_->clearSelection();
    if (!standardValuesSet()) pipe_->clearSelection();
    pipeEntry_->clearSelection();
    pipeSystem_->clearSelection();
    if (standardValuesSet()) fillPipeLists();
    CheckInitProperty();
    BuildModelNumber();
}

void FrmFanCoil::CmbSize_Click() {
    ClearOutput(false);
    PopulateComboModel();
    heaterVolts_->clearSelection();  // the heater ratings depend on the size
    BuildModelNumber();
}

void FrmFanCoil::CmbPipe_Click() {
    const int pipe = pipeChoice();
    const bool electricOnly = pipe == static_cast<int>(PipeConfiguration::ElectricOnly);
    if (electricOnly) {
        pipeSystem_->clearSelection();
        pipeEntry_->clearSelection();
        slideHeatingColumns(true);
    } else if (pipe >= 0) {
        fillPipeLists();
        slideHeatingColumns(false);
    }
    widget("CmbPipeSystem")->setEnabled(!electricOnly);
    widget("CmbPipeEntry")->setEnabled(!electricOnly);
    CheckInitProperty();
    BuildModelNumber();
    ClearOutput(false);
}

void FrmFanCoil::fillPipeLists() {
    const int pipe = pipeChoice();
    if (pipe != static_cast<int>(PipeConfiguration::TwoPipe) && pipe != static_cast<int>(PipeConfiguration::FourPipe))
        return;
    const std::string series = seriesCode();
    const bool fourPipe = pipe == static_cast<int>(PipeConfiguration::FourPipe);
    pipeSystem_->fill(captionsOf(catalog::CoilArrangements(series, static_cast<PipeConfiguration>(pipe))));
    setPointSize(list("CmbPipeSystem"), fourPipe ? 8 : 10);  // the 4-pipe captions are long

    // "Right and Left" is offered with 4 pipes only.
    if (!isHorizontal(series)) return;
    const int entries = list("CmbPipeEntry")->count();
    const auto choice = catalog::FindFanCoilModel(series);
    if (fourPipe && entries == kBothSidesEntry && choice.series) {
        pipeEntry_->addItem(shell::qs(choice.series->pipeEntries[kBothSidesEntry]));
    } else if (!fourPipe && entries == kBothSidesEntry + 1) {
        pipeEntry_->removeItem(kBothSidesEntry);
    }
}

void FrmFanCoil::slideHeatingColumns(bool electricOnly) {
    show("Frame2", !electricOnly);
    show("Frame7", !electricOnly);
    QWidget* results = widget("Frame3");
    QWidget* inputs = widget("Frame8");
    results->move(widget(electricOnly ? "Frame2" : "Frame9")->x(), results->y());
    inputs->move(widget(electricOnly ? "Frame7" : "Frame5")->x(), inputs->y());
}

void FrmFanCoil::CmbPipeSystem_Click() {
    const int pipe = pipeChoice();
    if (pipe == static_cast<int>(PipeConfiguration::TwoPipe) || pipe == static_cast<int>(PipeConfiguration::FourPipe)) {
        const auto arrangements = catalog::CoilArrangements(seriesCode(), static_cast<PipeConfiguration>(pipe));
        const int chosen = list("CmbPipeSystem")->currentIndex();
        if (chosen >= 0 && chosen < static_cast<int>(arrangements.size())) {
            const catalog::CoilArrangement& a = arrangements[static_cast<std::size_t>(chosen)];
            text("TxtCRow")->setText(QString::number(a.coolingRows));
            text("TxtHRow")->setText(QString::number(a.heatingRows));
        }
    }
    ClearOutput(false);
    CheckInitProperty();
}

void FrmFanCoil::CmbPipeEntry_Click() {
    ClearOutput(false);
    BuildModelNumber();
}

// The motor offers other static pressures: the one the user chose stays
// when the new list holds it, and is named when it does not.
void FrmFanCoil::CmbHighStat_Click() {
    const QString chosen = list("CmbESP")->currentText();
    PopulateComboModel();
    BuildModelNumber();  // a new model number empties the static pressure
    keepStaticPressure(chosen);
    // Another motor moves another air flow: the one shown goes with the
    // results the switch emptied (a stored design loading keeps both).
    if (!isLoading() && !isCalculating()) text("TxtCFM")->clear();
}

// A cooling or heating fluid: a glycol asks for its concentration.
void FrmFanCoil::Fluid_Click(const char* fluids, const char* percentBox, const char* percentLabel) {
    const bool glycol = list(fluids)->currentText() != QLatin1String("Water");
    show(percentBox, glycol);
    show(percentLabel, glycol);
    // A glycol asks for its concentration: a box that holds none (or 0)
    // is left empty for the user, never read as 0 %; a text that is no
    // number stays for the checks to name.
    const std::string percent = shell::ss(text(percentBox)->text().trimmed());
    const std::optional<double> pct = numberValue(percent);
    if (glycol && (percent.empty() || (pct && *pct <= 0))) text(percentBox)->clear();
    BuildModelNumber();
    ClearOutput(false);
}

void FrmFanCoil::CmbMotorVolt_Click() {
    const int chosen = list("CmbMotorVolt")->currentIndex();
    if (chosen >= 0) heaterVolts_->fill(listTexts(catalog::HeaterVoltages(chosen)));
}

// A new model number: the static pressure and the altitude are chosen
// again, except a standard altitude: it is locked and stays.
void FrmFanCoil::TxtModel_Change() {
    clearStaticPressure();
    const ProjectState& state = ctx().state();
    text("TxtAlt")->setText(state.StdValuesSet ? shell::qs(formatNumber(state.StdAltitude)) : QString());
}

void FrmFanCoil::clearStaticPressure() {
    staticPressure_->clearSelection();
    QComboBox* esp = list("CmbESP");
    const QSignalBlocker quiet(esp);
    esp->setEditText(QString());
}

} // namespace vanto::fancoil
