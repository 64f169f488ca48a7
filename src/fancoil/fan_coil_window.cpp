// The fan-coil window: its handlers wired to the built controls, the steps
// of its opening and closing, the unit switch, the calculation through the
// rating service, and the static-pressure check when the focus leaves it.
// (The keyboard's way through the tabs is the design-window base's.)
#include "fancoil/fan_coil_window.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/stored_values.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/text_pieces.h"
#include "platform/message.h"
#include "shell/job_session.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/unit_labels.h"
#include "shell/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

namespace vanto::fancoil {
namespace {

// The boxes whose edits mark the design as changed.
constexpr const char* kConditionBoxes[] = {"TxtQty",  "TxtAlt",        "TxtCDBE",   "TxtCWBE",
                                           "TxtCWE",  "TxtCGPMDTSuct", "TxtCFPerc", "TxtHDBE",
                                           "TxtHWESTMP", "TxtHGPMDT",  "TxtHFPerc"};
// The boxes of the entering conditions a rating at the standard ones replaces.
constexpr const char* kEnteringConditions[] = {"TxtCDBE", "TxtCWBE",    "TxtCWE",   "TxtCGPMDTSuct",
                                               "TxtHDBE", "TxtHWESTMP", "TxtHGPMDT"};

// A focus move the window reacts to: one to another control of the window,
// not the window losing the focus to another window or to a list's popup.
bool isMoveWithinWindow(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

FrmFanCoil::FrmFanCoil(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent)
    : DesignForm(ctx, fanCoilLayout(), parent), rating_(rating) {
    using shell::ListSelection;
    const auto on = [this](const char* name, void (FrmFanCoil::*handler)()) {
        return new ListSelection(list(name), [this, handler](int) { (this->*handler)(); });
    };
    type_ = on("CmbType", &FrmFanCoil::CmbType_Click);
    model_ = on("CmbModel", &FrmFanCoil::CmbModel_Click);
    size_ = on("CmbSize", &FrmFanCoil::CmbSize_Click);
    pipe_ = on("CmbPipe", &FrmFanCoil::CmbPipe_Click);
    pipeSystem_ = on("CmbPipeSystem", &FrmFanCoil::CmbPipeSystem_Click);
    pipeEntry_ = on("CmbPipeEntry", &FrmFanCoil::CmbPipeEntry_Click);
    highStatic_ = on("CmbHighStat", &FrmFanCoil::CmbHighStat_Click);
    const auto fluids = [this](const char* name, const char* percentBox, const char* percentLabel) {
        return new ListSelection(list(name), [=, this](int) { Fluid_Click(name, percentBox, percentLabel); });
    };
    coolingFluid_ = fluids("CmbCFluid", "TxtCFPerc", "Label10");
    heatingFluid_ = fluids("CmbHFluid", "TxtHFPerc", "Label9");
    motorVolts_ = on("CmbMotorVolt", &FrmFanCoil::CmbMotorVolt_Click);
    heaterVolts_ = on("CmbHVolt", &FrmFanCoil::PopulateHeaterKW);
    coolingQuantity_ = on("LstCGPMDT", &FrmFanCoil::LstCGPMDT_Click);
    heatingQuantity_ = on("LstHGPMDT", &FrmFanCoil::LstHGPMDT_Click);
    filter_ = new ListSelection(list("CmbFilter"), [this](int) { ClearOutput(false); });
    refrigerant_ = new ListSelection(list("CmbRefTyp"), [this](int) { unitChoiceChanged(); });
    heaterKw_ = new ListSelection(list("CmbHKW"), [this](int) { unitChoiceChanged(); });
    // The air flow of the speed before goes with the results (and comes
    // back with them when the speed rated is chosen again).
    speed_ = new ListSelection(list("CmbCFM"), [this](int) {
        text("TxtCFM")->clear();
        text("TxtFV")->clear();
        ClearOutput(false);
    });
    staticPressure_ = new ListSelection(list("CmbESP"), [this](int) { ClearOutput(false); });
    connect(list("CmbESP"), &QComboBox::editTextChanged, this, [this] { ClearOutput(false); });

    const auto options = [this](const char* prefix, int count) {
        QList<QAbstractButton*> buttons;
        for (int i = 0; i < count; ++i)
            buttons << controls().option(qPrintable(QStringLiteral("%1_%2").arg(prefix).arg(i)));
        return buttons;
    };
    cooling_ = new shell::OptionGroup(this, options("OptSysCool", 2), [this](int i) { OptSysCool_Click(i); });
    heating_ = new shell::OptionGroup(this, options("OptSysHeat", 3), [this](int i) { OptSysHeat_Click(i); });

    for (const char* box : kConditionBoxes)
        connect(text(box), &QLineEdit::textChanged, this, [this] { ClearOutput(false); });
    for (const char* box : kEnteringConditions)
        connect(text(box), &QLineEdit::textEdited, this, [this, box] { conditionTyped(box); });
    connect(text("TxtModel"), &QLineEdit::textChanged, this, [this] { TxtModel_Change(); });

    list("CmbESP")->installEventFilter(this);

    const auto command = [this](const char* button, void (FrmFanCoil::*handler)()) {
        connect(controls().button(button), &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    command("CmdReport", &FrmFanCoil::CmdReport_Click);
    command("CmdPrnInstal", &FrmFanCoil::CmdPrnInstal_Click);
    command("CmdPrnSpecs", &FrmFanCoil::CmdPrnSpecs_Click);
    command("CmdPrnUnitconfig", &FrmFanCoil::CmdPrnUnitconfig_Click);
}

FrmFanCoil::~FrmFanCoil() = default;

// ---- opening and closing --------------------------------------------------------

void FrmFanCoil::prepareControls() {
    PopulateComboBox();
    DisablePropertyFrame();
}

// The cooling and heating systems preset from the design list's current
// row, for a new design too.
void FrmFanCoil::presetControls() {
    shell::JobSession& session = job();
    if (!session.hasDesigns()) return;
    DesignValues row = session.currentDesignValues();
    row.resize(kFileDataColumns);
    record() = row;
    selectCooling(row);
    selectHeating(row);
}

void FrmFanCoil::finishOpening() {
    refreshCaptions();
    selectTab(kModelTab);
}

void FrmFanCoil::Form_Unload() { text("TxtAlt")->setReadOnly(false); }

// ---- units and calculation --------------------------------------------------------

void FrmFanCoil::SetUnitsForForm() {
    const UnitSystem from = valueUnits();
    const std::string staticPressure = shell::ss(list("CmbESP")->currentText().trimmed());
    // A rating's value a quantity switch showed stays no entry of the user's
    // in the new units.
    const auto showsComputed = [this](const QuantityBox& q) {
        return !q.computed.isEmpty() && text(q.box)->text() == q.computed;
    };
    const bool coolingComputed = showsComputed(coolingQuantityBox_);
    const bool heatingComputed = showsComputed(heatingQuantityBox_);
    convertEntriesToJobUnits();
    if (coolingComputed) coolingQuantityBox_.computed = text(coolingQuantityBox_.box)->text();
    if (heatingComputed) heatingQuantityBox_.computed = text(heatingQuantityBox_.box)->text();
    ClearOutput(false);
    if (list("CmbModel")->currentIndex() >= 0) {
        PopulateComboModel();
        if (const auto pressure = numberValue(staticPressure); from != valueUnits() && pressure)
            selectStaticPressure(convertQuantity(*pressure, Quantity::StaticPressure, from, valueUnits()));
    }
    refreshCaptions();
    showTab(kModelTab);
}

// The list's step of the pressure as it shows it (two decimals), else the
// pressure typed into the list's box.
void FrmFanCoil::selectStaticPressure(double pressure) {
    const std::string shown = formatPattern(pressure, "##.00");
    const double value = textToNumber(shown);
    QComboBox* esp = list("CmbESP");
    for (int i = 0; i < esp->count(); ++i)
        if (textToNumber(shell::ss(esp->itemText(i))) == value) {
            staticPressure_->select(i);
            return;
        }
    esp->setEditText(shell::qs(shown));
}

bool FrmFanCoil::readyToRate() const {
    const std::string model = shell::ss(text("TxtModel")->text());
    const std::string first = xg_GetSubString(model, 1, "-");
    const std::string second = xg_GetSubString(model, 2, "-");
    const bool electricOnly = pipeChoice() == static_cast<int>(catalog::PipeConfiguration::ElectricOnly);
    return (first.size() == 3 || first.size() == 5) && (second.size() == 4 || second.size() == 1 || electricOnly);
}

// A rating that fails shows no conditions: a new design stays at the
// standard conditions for its next rating (DesignForm::ExecuteDesign).
void FrmFanCoil::calculate() { rating_.DesignCalculations(); }

// The standard rating conditions fill a new design's boxes once, with its
// first rating. Until then a unit choice keeps the design at them (and the
// quantity lists on the temperature difference they give); from then on
// the boxes hold the conditions the user works with, and a choice of
// series, model, refrigerant or heater only marks the results stale: the
// next rating reads the conditions the boxes hold, whether the design is
// new or was opened from the list.
void FrmFanCoil::unitChoiceChanged() { ClearOutput(ctx().state().NewDesign); }

void FrmFanCoil::readChoices(rating::WindowChoices& choices) const {
    choices.LstCGPMDT = list("LstCGPMDT")->currentIndex();
}

void FrmFanCoil::afterTabCalculation() {
    // No calculation took up the new design: its static pressure is the first step.
    if (ctx().state().NewDesign) staticPressure_->select(0);
}

// ---- the static-pressure check --------------------------------------------------------------------

bool FrmFanCoil::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == list("CmbESP")) {
        if (QLineEdit* edit = list("CmbESP")->lineEdit()) shell::SelectAllText(edit);
        return false;
    }
    if (event->type() != QEvent::FocusOut) return false;
    const auto* focus = static_cast<QFocusEvent*>(event);
    if (!isMoveWithinWindow(focus)) return false;
    // Left by a change of tab (the tab bar is on the new tab already): the
    // tab change checks it and gives the only message.
    const bool tabChange = controls().tabs("SSTMain")->tabBar()->currentIndex() != kPerformanceTab;
    if (watched == list("CmbESP") && !tabChange && !clickOnACheckingCommand(focus) && !CmbESP_Validate())
        list("CmbESP")->setFocus();
    return false;
}

// Recalculate, Save and Save As New check the static pressure themselves and
// put the focus back in its box: clicked, they give the only message.
// A click that gives the focus to no control of the window (a tab, a
// caption) leaves the check to what the click does: a change of tab checks
// the static pressure itself.
bool FrmFanCoil::clickOnACheckingCommand(const QFocusEvent* event) const {
    if (event->reason() != Qt::MouseFocusReason) return false;
    // During the focus-out the application's focus is already where it goes.
    QWidget* next = QApplication::focusWidget();
    if (next && !isAncestorOf(next)) return true;
    return next && (next == widget("CmdRefresh") || next == widget("CmdSave") || next == widget("CmdSaveasNew"));
}

// A typed static pressure must lie between 0 and the list's last step,
// both included; a text that is no number passes here.
bool FrmFanCoil::CmbESP_Validate() {
    const std::optional<double> typed = numberValue(shell::ss(list("CmbESP")->currentText()));
    if (!typed) return true;
    const QString refused = staticPressureRefusal(*typed);
    if (refused.isEmpty()) return true;
    platform::showMessage(this, QStringLiteral("Data input Error"), refused, platform::Icon::None);
    return false;
}

int FrmFanCoil::unitSize() const {
    const QString sizeText = list("CmbSize")->currentText();
    return sizeText.isEmpty() ? 0 : static_cast<int>(roundHalfEven(textToNumber(shell::ss(sizeText))));
}

QString FrmFanCoil::staticPressureRefusal(double value) const {
    const bool highStatic = list("CmbHighStat")->currentText() == QLatin1String("Yes");
    return shell::qs(catalog::FanCoilStaticPressureRefusal(seriesCode(), unitSize(), highStatic, value, ctx().units()));
}

void FrmFanCoil::keepStaticPressure(const QString& chosen) {
    const std::string text = shell::ss(chosen.trimmed());
    if (text.empty()) return;
    const std::optional<double> pressure = numberValue(text);
    const QString refused = pressure ? staticPressureRefusal(*pressure) : QString();
    if (pressure && refused.isEmpty()) {
        selectStaticPressure(*pressure);
        return;
    }
    // Never silently another pressure: the user's stays until it is corrected.
    list("CmbESP")->setEditText(chosen);
    if (pressure && !isLoading())
        platform::showMessage(this, QStringLiteral("Data input Error"), refused, platform::Icon::None);
}

// ---- small readers ----------------------------------------------------------------

QLineEdit* FrmFanCoil::text(const char* name) const { return controls().text(name); }
QComboBox* FrmFanCoil::list(const char* name) const { return controls().list(name); }
QWidget* FrmFanCoil::widget(const char* name) const { return controls().widget(name); }
void FrmFanCoil::show(const char* name, bool visible) const { widget(name)->setVisible(visible); }
bool FrmFanCoil::standardValuesSet() const { return ctx().state().StdValuesSet; }
int FrmFanCoil::pipeChoice() const { return list("CmbPipe")->currentIndex(); }
int FrmFanCoil::coolingOption() const { return cooling_->selected(); }
int FrmFanCoil::heatingOption() const { return heating_->selected(); }

std::string FrmFanCoil::seriesCode() const {
    return shell::ss(list("CmbModel")->currentText().left(3));
}

} // namespace vanto::fancoil
