// The terminal window's life: its handlers wired to the tables' controls,
// the opening sequence, the unit captions, the calculation and the closing.
#include "terminal/frm_terminal.h"

#include "common/project_tables.h"
#include "engine/standard_conditions.h"
#include "platform/command.h"
#include "shell/list_selection.h"
#include "shell/held_values.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/window_helpers.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace vanto::terminal {

using shell::ListSelection;
using shell::qs;
using shell::ss;

FrmTerminal::FrmTerminal(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent)
    : DesignForm(ctx, terminalLayout(), parent), rating_(rating) {
    wireHandlers();
}

FrmTerminal::~FrmTerminal() = default;

void FrmTerminal::wireHandlers() {
    const shell::Controls& c = controls();
    // A selection runs its handler at the command boundary: a failure (the
    // range not readable) is shown and the window goes on.
    const auto handler = [this](void (FrmTerminal::*click)()) {
        return [this, click](int) { platform::runCommand(this, windowTitle(), [this, click] { (this->*click)(); }); };
    };
    type_ = new ListSelection(c.list("CmbType"), handler(&FrmTerminal::CmbType_Click));
    model_ = new ListSelection(c.list("CmbModel"), handler(&FrmTerminal::CmbModel_Click));
    size_ = new ListSelection(c.list("CmbSize"), handler(&FrmTerminal::CmbSize_Click));
    rows_ = new ListSelection(c.list("CmbRows"), handler(&FrmTerminal::CmbRows_Click));
    system_ = new ListSelection(c.list("CmbSystem"), handler(&FrmTerminal::CmbSystem_Click));
    voltage_ = new ListSelection(c.list("CmbHVolt"), handler(&FrmTerminal::markChanged));
    heaterKw_ = new ListSelection(c.list("CmbEKW"), handler(&FrmTerminal::markChanged));
    quantity_ = new ListSelection(c.list("LstHGPMDT"), handler(&FrmTerminal::LstHGPMDT_Click));
    // Leaving the voltage list refills the heater ratings of its voltage.
    c.list("CmbHVolt")->installEventFilter(this);

    // The air flow and the altitude belong to the unit, as the lists do; the
    // other entries and the results only mark the design changed.
    for (const char* name : {"TxtCFM", "TxtAlt"})
        connect(box(name), &QLineEdit::textChanged, this, [this] { markChanged(); });
    for (const char* name : {"TxtHDBE", "TxtHWE", "TxtHGPMDT", "TxtHSL", "TxtHDBL"})
        connect(box(name), &QLineEdit::textChanged, this, [this] { ClearOutput(false); });
    // A condition the user types is rated: a new design still waiting for
    // the standard conditions leaves them for those its boxes hold (an
    // empty one is named by the checks).
    for (const char* name : {"TxtHDBE", "TxtHWE", "TxtHGPMDT"})
        connect(box(name), &QLineEdit::textEdited, this, [this] { ctx().state().NewDesign = false; });

    connect(c.button("CmdReport"), &QPushButton::clicked, this, [this] { CmdReport_Click(); });
}

bool FrmTerminal::eventFilter(QObject* watched, QEvent* event) {
    // Not when the list opens its own popup: that is no leaving.
    if (watched == voltage_->box() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        platform::runCommand(this, windowTitle(), [this] { PopulateHeaterKW(); });
    return DesignForm::eventFilter(watched, event);
}

QLineEdit* FrmTerminal::box(const char* name) const { return controls().text(name); }

QString FrmTerminal::chosen(const ListSelection* list) const { return list->box()->currentText(); }

int FrmTerminal::position(const ListSelection* list) const { return list->box()->currentIndex(); }

// ---- opening and closing ------------------------------------------------------

void FrmTerminal::prepareControls() {
    DesignForm::SetUnitsForForm();
    ClearOutput(true);
    PopulateComboBox();
}

void FrmTerminal::presetControls() { PropertySelectControls(false); }

void FrmTerminal::finishOpening() {
    // A reopened design is rated at its own conditions, not the standard ones.
    ProjectState& state = ctx().state();
    if (state.EditDesign) state.NewDesign = false;
}

void FrmTerminal::Form_Unload() { dataSheet_.close(); }

void FrmTerminal::mousePressEvent(QMouseEvent* event) {
    shell::CenterInParent(ctx().mainWindow(), this);
    DesignForm::mousePressEvent(event);
}

// ---- units ------------------------------------------------------------------

void FrmTerminal::SetUnitsForForm() {
    // The entries converted, the results emptied.
    DesignForm::SetUnitsForForm();
    // The range in the new units.
    if (selectionComplete()) readAirFlowRange();
    if (currentTab() != kModelTab) selectTab(kPerformanceTab);
}

// The box beside the list shows the design's value of the quantity chosen,
// never the other quantity's number under the new caption; a value typed
// there before comes back as typed.
void FrmTerminal::LstHGPMDT_Click() {
    controls().label("Label8")->setText(flowGiven() ? QStringLiteral("Water Temp Diff.")
                                                    : QStringLiteral("Water Flow Rate"));
    DesignForm::SetUnitsForForm();
    if (position(quantity_) != quantityShown_) {
        const int left = std::exchange(quantityShown_, position(quantity_));
        if (waterHeat()) switchHeatingQuantity(left, quantityShown_);
    }
}

bool FrmTerminal::holds(int when) const {
    switch (when) {
    case Water: return waterHeat();
    case Electric: return !waterHeat();
    case WaterFlowGiven: return waterHeat() && flowGiven();
    case WaterDiffGiven: return waterHeat() && !flowGiven();
    case FlowGiven: return flowGiven();
    case DiffGiven: return !flowGiven();
    default: return when == Always;
    }
}

bool FrmTerminal::conditionsEntered() const {
    std::vector<const char*> read{"TxtHDBE"};
    if (waterHeat()) read.insert(read.end(), {"TxtHWE", "TxtHGPMDT"});
    return std::ranges::any_of(read, [this](const char* name) { return !box(name)->text().trimmed().isEmpty(); });
}

void FrmTerminal::restoreStandardChoices() {
    if (quantity_->box()->count() > 0) quantity_->select(0);
}

void FrmTerminal::showStandardConditions() {
    if (!ctx().state().NewDesign) return;
    const UnitSystem units = ctx().units();
    const std::string pattern = shell::displayPattern(shell::Display::Fmt, units);
    const auto show = [&](const char* name, const engine::StdValue& standard) {
        shell::showHeld(box(name), standard.in(units), units, pattern);
    };
    show("TxtHDBE", engine::TerminalStandardHDBE(ss(box("TxtModel")->text().left(3))));
    showStandardAltitude();
    if (!waterHeat()) return;
    show("TxtHWE", engine::kStdHWE);
    // A flow has no standard: the box keeps what it holds.
    if (!flowGiven()) show("TxtHGPMDT", engine::kTerminalHDT);
}

// ---- calculation ------------------------------------------------------------

bool FrmTerminal::readyToRate() const { return box("TxtModel")->text().size() >= 5; }

void FrmTerminal::calculate() {
    const std::string enteredAirFlow = record()[fd::CFM];
    // A unit without technical data finds none: the engine then refuses to
    // rate it rather than rate the unit loaded before.
    rating_.LoadTechDatafromDB(technicalDataKey());
    rating_.DesignCalculations();
    // The engine writes back the air flow it rated (through the coil's fin
    // factor and the unit conversions); the design keeps the one entered.
    record()[fd::CFM] = enteredAirFlow;
}

void FrmTerminal::readChoices(rating::WindowChoices& choices) const {
    choices.TxtModel = ss(box("TxtModel")->text());
    choices.CmbSystem = position(system_);
    choices.CmbRows = ss(chosen(rows_));
}

} // namespace vanto::terminal
