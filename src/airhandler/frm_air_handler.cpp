// The air-handler window's life: its handlers wired to the tables' controls,
// the opening sequence, the text boxes' change handling, the unit captions,
// the input checks that Recalculate, the tab change, Save and Save As New
// all run, and the Unit Tag's length.
#include "airhandler/frm_air_handler.h"

#include "airhandler/air_handler_data_sheet.h"
#include "airhandler/mixed_air.h"
#include "airhandler/model_tab.h"
#include "airhandler/text_box_binding.h"
#include "catalog/fan_coil_catalog.h"
#include "catalog/stored_values.h"
#include "common/altitude_range.h"
#include "common/checked_math.h"
#include "common/error.h"
#include "common/glycol_range.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/text_pieces.h"
#include "engine/core/calculation_error.h"
#include "engine/standard_conditions.h"
#include "platform/command.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/job_session.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/typed_edits.h"
#include "shell/unit_labels.h"
#include "techdata/sql_ma_tech_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <vector>

namespace vanto::airhandler {

using shell::ListSelection;
using shell::qs;
using shell::ss;

namespace {

const QString kArray = QStringLiteral("txtMACTL");

// Box indexes the rules address.
enum Box {
    CfmModel = 0, EspModel = 1, CfmPerformance = 2, EspPerformance = 3, Altitude = 5, CoolingDryBulb = 6,
    CoolingWetBulb = 7, CoolingFluidTemp = 8, CoolingGiven = 9, HeatingDryBulb = 10, HeatingFluidTemp = 11,
    HeatingGiven = 12, CoolingConcentration = 23, HeatingConcentration = 24, UnitTag = 26, ModelNumber = 27,
    ElectricDryBulb = 33,
};

// Limits held in English units, and the factors that turn an entry in the
// job's units into them (single precision, as the checks always held them).
constexpr double kMinWetBulbOverFluidF = 6;
double temperatureDifferenceFactor(bool metric) { return metric ? 5.0 / 9.0 : 1.0; }

// The unit's air-flow range, CFM: MATechData's CFM1 and CFM2, a missing one unbounded.
struct AirFlowBounds {
    std::optional<double> lowest;
    std::optional<double> highest;
};
AirFlowBounds airFlowBounds(const MATechDataRow& row) {
    AirFlowBounds bounds;
    if (const auto& low = row[mt::CFM1]) bounds.lowest = textToNumber(*low);
    if (const auto& high = row[mt::CFM2]) bounds.highest = textToNumber(*high);
    return bounds;
}

// The number a box's text is; 0 when none (the number boxes' rule has
// named a text that is no number before a check reads it).
double valueOf(const QLineEdit* box) { return numberValue(ss(box->text())).value_or(0.0); }

bool hasSelection(const QComboBox* list) { return list->currentIndex() >= 0; }

} // namespace

FrmAirHandler::FrmAirHandler(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent)
    : DesignForm(ctx, airHandlerLayout(), parent), rating_(rating), modelTab_(std::make_unique<ModelTab>(*this)) {
    setTags(this, kArray, tags());
    const shell::Controls& c = controls();
    for (int i = 0; i < kBoxCount; ++i)
        connect(txtMACTL(i), &QLineEdit::textChanged, this, [this, i] {
            platform::runCommand(this, windowTitle(), [this, i] { txtMACTL_Change(i); });
        });
    for (int i = CoolingDryBulb; i <= HeatingGiven; ++i)
        connect(txtMACTL(i), &QLineEdit::textEdited, this, [this, i] { conditionTyped(i); });
    const auto handler = [this](void (FrmAirHandler::*click)()) {
        return [this, click](int) { platform::runCommand(this, windowTitle(), [this, click] { (this->*click)(); }); };
    };
    // After the shared flow's own handling of a tab change (which may send
    // the window back to Model): the tab shown is the one the user acts on.
    connect(c.tabs("SSTMain"), &QTabWidget::currentChanged, this, [this] { gestureTab_ = currentTab(); });
    // Typing holds the tag to its length, and the hint beside it says so
    // when an edit did not fit; a stored tag shows whole, as it was stored.
    shell::limitTypedLength(txtMACTL(UnitTag), kTagLength, [this] { showTagHint(true); });
    connect(txtMACTL(UnitTag), &QLineEdit::textEdited, this,
            [this] { platform::runCommand(this, windowTitle(), [this] { unitTagEdited(); }); });
    showTagHint(false);
    coolingGiven_ = new ListSelection(c.list("LstCGPMDT"), handler(&FrmAirHandler::LstCGPMDT_Click));
    heatingGiven_ = new ListSelection(c.list("LstHGPMDT"), handler(&FrmAirHandler::LstHGPMDT_Click));
    connectMixedAirAndDataSheet(*this);
}

FrmAirHandler::~FrmAirHandler() = default;

QLineEdit* FrmAirHandler::txtMACTL(int index) const {
    return controls().text(qPrintable(kArray + QLatin1Char('_') + QString::number(index)));
}

QCheckBox* FrmAirHandler::optsys(int index) const {
    return controls().check(qPrintable(QStringLiteral("optsys_%1").arg(index)));
}

std::string& FrmAirHandler::columnIn(DesignValues& row, std::string_view name) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    if (row.size() == columns.size())
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameCodeIgnoringCase(columns[i].name, name)) return row[i];
    throw Error(kAppError, "FrmAirHandler", "The design record has no column " + std::string(name) + ".");
}

std::optional<MATechDataRow> FrmAirHandler::techDataRow(const std::string& key) const {
    const techdata::SqlMATechDataSource source(ctx().store().database());
    MATechDataRow row;
    if (!source.findMATechData(key, row)) return std::nullopt;
    return row;
}

FlowNames FrmAirHandler::flowNames(bool heating) const {
    const QComboBox* list = (heating ? heatingGiven_ : coolingGiven_)->box();
    return {heating ? "Heating" : "Cooling", ss(list->itemText(1)), ss(list->itemText(0))};
}

bool FrmAirHandler::heatingFluid() const { return optsys(0)->isChecked(); }
bool FrmAirHandler::electricHeat() const { return optsys(1)->isChecked(); }
bool FrmAirHandler::coolingFlowGiven() const { return coolingGiven_->box()->currentIndex() == 1; }
bool FrmAirHandler::heatingFlowGiven() const { return heatingGiven_->box()->currentIndex() == 1; }
bool FrmAirHandler::metric() const { return ctx().units() == UnitSystem::Metric; }

// ---- opening ------------------------------------------------------------------

void FrmAirHandler::prepareControls() {
    bMASet = false;
    showStaticPressureRange();
    const QStringList given{QStringLiteral("Water Temp Diff"), QStringLiteral("Water Flow Rate")};
    for (ListSelection* list : {coolingGiven_, heatingGiven_}) {
        list->fill(given);
        list->preset(0);
    }
    modelTab_->prepare();
}

void FrmAirHandler::presetControls() {
    bMixingAir = false;
    if (ctx().state().EditDesign) return;
    // A new design: one pending row, 0 in its number columns, and its first
    // calculation at the default entering conditions.
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    row_.assign(columns.size(), std::string());
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == ColumnKind::Single) row_[i] = "0";
    bCDefault = bHDefault = bEDefault = true;
}

qint64 FrmAirHandler::openedDesignKey() {
    const qint64 key = job().currentDesignKey();
    // A design deleted meanwhile fails here: the window does not open.
    row_ = ctx().store().readDesign(ProjectTable::MAFieldData, key);
    return key;
}

void FrmAirHandler::finishOpening() {
    // Restoring the heating and electric options asked for default
    // conditions; a reopened design is rated at the conditions it shows.
    if (ctx().state().EditDesign) bCDefault = bHDefault = bEDefault = false;
    SetUnitsForForm();
}

// ---- text boxes -----------------------------------------------------------------

void FrmAirHandler::txtMACTL_Change(int index) {
    const QString tag = QString::fromLatin1(tags()[std::size_t(index)]).toUpper();
    static const QStringList inputs{"CDBE", "QTY", "CGPMDT", "HGPMDT", "CWBE",    "CWE",
                                    "HWE",  "HDBE", "CFLUIDP", "HFLUIDP", "ALT"};
    if (tag == QLatin1String("CFM") || tag == QLatin1String("ESP")) {
        // The twin's own change is the echo of this copy.
        if (mirroring_) return;
        static constexpr int kTwin[] = {CfmPerformance, EspPerformance, CfmModel, EspModel};
        {
            const QScopedValueRollback mirroring(mirroring_, true);
            shell::copyEntry(txtMACTL(index), txtMACTL(kTwin[index]));
        }
        // Both copies changed: whether the inputs are still as rated.
        ClearOutput(false);
    } else if (tag == QLatin1String("MODEL")) {
        txtMACTL(Altitude)->clear();
        ClearOutput(false);
    } else if (inputs.contains(tag)) {
        ClearOutput(false);
        // The mixed air's wet bulb is the mix at the site's pressure.
        if (tag == QLatin1String("ALT") && !isLoading() && !isCalculating()) showMixedAir();
    }
}

void FrmAirHandler::conditionTyped(int index) {
    if (index <= CoolingGiven) {
        bCDefault = false;
        return;
    }
    bHDefault = false;
    // The entering air of the electric heat shares the heating coil's box.
    if (index == HeatingDryBulb) bEDefault = false;
}

// ---- units ------------------------------------------------------------------------

bool FrmAirHandler::holds(int when) const {
    switch (when) {
    case HeatingFluid: return heatingFluid();
    case CoolingDiffGiven: return !coolingFlowGiven();
    case CoolingFlowGiven: return coolingFlowGiven();
    case HeatingDiffGiven: return heatingFluid() && !heatingFlowGiven();
    case HeatingFlowGiven: return heatingFluid() && heatingFlowGiven();
    default: return when == Always;
    }
}

QString FrmAirHandler::unitCaption(shell::UnitCaption kind) const {
    return shell::unitCaption(kind, ctx().units());
}

void FrmAirHandler::SetUnitsForForm() {
    DesignForm::SetUnitsForForm();
    showStaticPressureRange();
    modelTab_->showAirFlowRange();
    // The window's own step: the values just converted are not the user's
    // leaving of a tab.
    showTab(kModelTab);
}

void FrmAirHandler::showStaticPressureRange() {
    controls().label("lblESPRng")->setText(metric() ? QStringLiteral("(0-373.2)") : QStringLiteral("(0-1.5)"));
}

// The boxes the user enters into (the twins of air flow and static pressure
// follow their box), in the patterns the Performance tab shows them with,
// and the mixing temperatures of the row that the design uses, which the
// mixed-air dialog edits: the summer ones with the mixing box, the winter
// ones while the unit heats too. A column the design does not use keeps its
// 0, which says "no mixing box" to the rating: converted, it would read as
// a mixing box at -17.78 C. A mixing temperature shows in the dialog's
// decimals, and a conversion holds it so; one the user typed in the new
// units (at the dialog's last OK) is that typed number again, every digit.
void FrmAirHandler::convertEntries(UnitSystem from, UnitSystem to) {
    const bool toMetric = to == UnitSystem::Metric;
    const std::string temperature = toMetric ? "#0.00" : "#0.0";
    const std::string flow = shell::fluidFlowPattern(to, false, 2, true);
    struct Entry {
        int box;
        Quantity quantity;
        std::string pattern;
    };
    const Entry entries[] = {
        {CfmModel, Quantity::AirFlow, toMetric ? "#0.00" : "##0"},
        {EspModel, Quantity::StaticPressure, "#0.0#"},
        {Altitude, Quantity::Length, temperature},
        {CoolingDryBulb, Quantity::Temperature, temperature},
        {CoolingWetBulb, Quantity::Temperature, temperature},
        {CoolingFluidTemp, Quantity::Temperature, temperature},
        {CoolingGiven, coolingFlowGiven() ? Quantity::FluidFlow : Quantity::TemperatureDifference,
         coolingFlowGiven() ? flow : temperature},
        {HeatingDryBulb, Quantity::Temperature, temperature},
        {HeatingFluidTemp, Quantity::Temperature, temperature},
        {HeatingGiven, heatingFlowGiven() ? Quantity::FluidFlow : Quantity::TemperatureDifference,
         heatingFlowGiven() ? flow : temperature},
        {ElectricDryBulb, Quantity::Temperature, temperature},
    };
    for (const Entry& e : entries) shell::convertEntry(txtMACTL(e.box), e.quantity, from, to, e.pattern);
    // The airs the mixing box mixes: its temperatures in the row, while it is
    // ticked and its columns hold them.
    if (row_.size() != columnsOf(ProjectTable::MAFieldData).size() || !bMixingAir || !bMASet) return;
    std::vector<const char*> used{"RDBE", "RWBE", "ODBE", "OWBE"};
    if (heatingFluid() || electricHeat()) used.insert(used.end(), {"HRDBE", "HODBE"});
    for (const char* name : used) {
        std::string& value = column(name);
        if (!isNumber(value)) continue;
        if (const auto typed = mixedAirTyped.find(name); typed != mixedAirTyped.end() && typed->second.units == to) {
            const std::string text = ss(typed->second.text.trimmed());
            if (isNumber(text)) {
                value = formatNumber(strictNumber(text));
                continue;
            }
        }
        const double converted = convertQuantity(strictNumber(value), Quantity::Temperature, from, to);
        value = formatNumber(textToNumber(formatPattern(converted, temperature)));
    }
    showMixedAir();
}

// The captions of a list's given and computed quantities, by its choice.
void FrmAirHandler::setFlowCaptions(bool heating) {
    const bool flow = heating ? heatingFlowGiven() : coolingFlowGiven();
    const QString temp = unitCaption(shell::UnitCaption::UnitTemp);
    const QString waterFlow = unitCaption(shell::UnitCaption::UnitWaterFlow);
    const shell::Controls& c = controls();
    c.label(heating ? "Label3_10" : "Label3_7")->setText(flow ? waterFlow : temp);
    c.label(heating ? "Label8" : "Label7")->setText(flow ? QStringLiteral("Water Temp Diff.")
                                                         : QStringLiteral("Water Flow Rate"));
    c.label(heating ? "Label3_21" : "Label3_20")->setText(flow ? temp : waterFlow);
}

// A list switched to its other quantity: the box beside it shows the
// design's value of that quantity, never the number of the one before
// under the new caption.
void FrmAirHandler::LstCGPMDT_Click() {
    setFlowCaptions(false);
    if (coolingFlowGiven() != coolingFlowShown_) {
        coolingFlowShown_ = coolingFlowGiven();
        showGivenQuantity(false);
    }
    ClearOutput(false);
}

void FrmAirHandler::LstHGPMDT_Click() {
    setFlowCaptions(true);
    if (heatingFlowGiven() != heatingFlowShown_) {
        heatingFlowShown_ = heatingFlowGiven();
        showGivenQuantity(true);
    }
    ClearOutput(false);
}

void FrmAirHandler::restoreStandardChoices() {
    for (ListSelection* list : {coolingGiven_, heatingGiven_})
        if (list->box()->count() > 0) list->select(0);
}

// ---- checks -----------------------------------------------------------------------

QLineEdit* FrmAirHandler::namedBox(int modelBox) const {
    if (gestureTab_ != kPerformanceTab) return txtMACTL(modelBox);
    return txtMACTL(modelBox == CfmModel ? CfmPerformance : EspPerformance);
}

QString FrmAirHandler::CheckModelInput() {
    try {
        const shell::Controls& c = controls();
        // The message names the box: the focus goes there, its text selected,
        // so that the next key corrects it.
        const auto refuse = [this](int modelBox, const QString& message) {
            QLineEdit* box = namedBox(modelBox);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return refuseAt(box, message);
        };
        for (const char* list : {"CmbType", "CmbModel", "CmbSize", "CmbPipe", "CmbPipeSystem"})
            if (!hasSelection(c.list(list))) return refuseAt(c.list(list), QStringLiteral("Unit model not selected"));
        // Each coil's fluid: one of the list (a work file may bring another).
        const auto fluidRefused = [&](const char* list, std::string_view caption) {
            return qs(catalog::FluidCodeRefusal(caption, catalog::FluidCodeAt(c.list(list)->currentIndex())));
        };
        if (const QString refused = fluidRefused("CmbCFluid", "Cooling Fluid"); !refused.isEmpty())
            return refuseAt(c.list("CmbCFluid"), refused);
        if (const QString refused = fluidRefused("CmbHFluid", "Heating Fluid"); heatingFluid() && !refused.isEmpty())
            return refuseAt(c.list("CmbHFluid"), refused);
        // A glycol of 0 % is no glycol: its concentration is not entered.
        const auto concentrationMissing = [&](const char* list, int box) {
            return c.list(list)->currentIndex() != 0 && valueOf(txtMACTL(box)) <= 0;
        };
        if (concentrationMissing("CmbCFluid", CoolingConcentration))
            return QStringLiteral("Glycol Conc. for Cooling System  not entered");
        if (heatingFluid() && concentrationMissing("CmbHFluid", HeatingConcentration))
            return QStringLiteral("Glycol Conc. for Heating System  not entered");
        // A glycol the fluid tables do not cover is refused here, naming its box.
        const auto outsideTables = [&](const char* list, int box) {
            return c.list(list)->currentIndex() != 0 && !glycolConcentrationCovered(valueOf(txtMACTL(box)));
        };
        const auto refuseConcentration = [this](int box, const char* system) {
            return refuseAt(txtMACTL(box), QString::fromStdString(glycolConcentrationRangeMessage(system)));
        };
        if (outsideTables("CmbCFluid", CoolingConcentration)) return refuseConcentration(CoolingConcentration, "Cooling");
        if (heatingFluid() && outsideTables("CmbHFluid", HeatingConcentration))
            return refuseConcentration(HeatingConcentration, "Heating");
        if (electricHeat()) {
            if (!hasSelection(c.list("CmbHVolt"))) return QStringLiteral("Electric Heat volts not selected");
            if (!hasSelection(c.list("CmbHKW"))) return QStringLiteral("Electric Heat watts not selected");
        }
        QLineEdit* airFlow = txtMACTL(CfmModel);
        if (airFlow->text().isEmpty()) return refuse(CfmModel, QStringLiteral("Air Flow Rate is not entered"));
        if (const auto techData = techDataRow(ss(txtMACTL(ModelNumber)->text().left(5)))) {
            const AirFlowBounds bounds = airFlowBounds(*techData);
            const std::string refused =
                catalog::AirHandlerAirFlowRefusal(valueOf(airFlow), bounds.lowest, bounds.highest, ctx().units());
            if (!refused.empty()) return refuse(CfmModel, qs(refused));
        }
        QLineEdit* staticPressure = txtMACTL(EspModel);
        if (staticPressure->text().isEmpty())
            return refuse(EspModel, QStringLiteral("External Static Pressure is not entered"));
        if (const std::string refused = catalog::AirHandlerStaticPressureRefusal(valueOf(staticPressure), ctx().units());
            !refused.empty())
            return refuse(EspModel, qs(refused));
        return {};
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, "CheckModelInput");
    }
}

std::vector<shell::DesignForm::NumberBox> FrmAirHandler::numberBoxes() const {
    using R = NumberRange;
    const bool performance = gestureTab_ == kPerformanceTab;
    const shell::Controls& c = controls();
    const bool heats = heatingFluid() || electricHeat();
    return {
        {"txtMACTL_25", "lblQty"},
        {performance ? "txtMACTL_2" : "txtMACTL_0", performance ? "lblCFM" : "lblCFMA", true, R::Window},
        {performance ? "txtMACTL_3" : "txtMACTL_1", performance ? "lblESP" : "lblESPA", true, R::Window},
        {"txtMACTL_23", "Label10", c.list("CmbCFluid")->currentIndex() > 0, R::Window, "Cooling"},
        {"txtMACTL_24", "Label9", heatingFluid() && c.list("CmbHFluid")->currentIndex() > 0, R::Window, "Heating"},
        {"txtMACTL_5", "lblAlt", true, R::Altitude},
        {"txtMACTL_6", "lblCDBE", !bMixingAir, R::EnteringAir, "Cooling"},
        {"txtMACTL_7", "lblCWBE", !bMixingAir, R::EnteringAir, "Cooling"},
        {"txtMACTL_8", "lblCWE", true, R::AboveFreezing, "Cooling"},
        {"txtMACTL_9", "LstCGPMDT", true, R::Largest, "Cooling"},
        {"txtMACTL_10", "lblHDBE", heats && !bMixingAir, R::EnteringAir, "Heating"},
        // The fluid check names both ends of a heating fluid's temperature.
        {"txtMACTL_11", "Label32", heatingFluid(), R::Window, "Heating"},
        {"txtMACTL_12", "LstHGPMDT", heatingFluid(), R::Largest, "Heating"},
    };
}

QString FrmAirHandler::storedValueRefusal() {
    catalog::AirHandlerOffer offer;
    if (const auto techData = techDataRow(column("Model").substr(0, 5))) {
        const AirFlowBounds bounds = airFlowBounds(*techData);
        offer.lowestCfm = bounds.lowest;
        offer.highestCfm = bounds.highest;
    }
    const QComboBox* heaterKw = controls().list("CmbHKW");
    offer.heaterKw.emplace();
    for (int i = 0; i < heaterKw->count(); ++i) offer.heaterKw->push_back(ss(heaterKw->itemText(i)));
    const catalog::AirHandlerConditions read{!bCDefault, !(heatingFluid() && bHDefault)};
    const auto refused = catalog::AirHandlerStoredValueRefusal(row_, ctx().units(), read, offer);
    if (!refused) return {};
    const std::string_view name = columnsOf(ProjectTable::MAFieldData)[refused->position].name;
    QWidget* box = txtMACTL(25);  // "Quantity"
    if (name == "CRow" || name == "HRow") box = controls().list("CmbPipeSystem");
    else if (name == "Filter") box = controls().list("CmbFilter");
    else if (name == "CFluid") box = controls().list("CmbCFluid");
    else if (name == "HFluid") box = controls().list("CmbHFluid");
    else if (name == "EVolt") box = controls().list("CmbHVolt");
    else if (name == "EKW") box = controls().list("CmbHKW");
    else if (name == "CFM") box = namedBox(CfmModel);
    else if (name == "ESP") box = namedBox(EspModel);
    else if (name == "CGPM" || name == "CDT") box = txtMACTL(CoolingGiven);
    else if (name == "HGPM" || name == "HDT") box = txtMACTL(HeatingGiven);
    return refuseAt(box, qs(refused->message));
}

QString FrmAirHandler::checkEnteredValues(bool forSave) {
    const bool cooling = forSave || !bCDefault;
    const bool heating = heatingFluid() && (forSave || !bHDefault);
    const bool electric = !heatingFluid() && electricHeat() && (forSave || !bEDefault);
    // Each box named as its frame names it: the coil's system.
    const RequiredValue values[] = {
        {"txtMACTL_6", "lblCDBE", cooling && !bMixingAir, false, "Cooling"},
        {"txtMACTL_7", "lblCWBE", cooling && !bMixingAir, false, "Cooling"},
        {"txtMACTL_8", "lblCWE", cooling, false, "Cooling"},
        {"txtMACTL_9", "LstCGPMDT", cooling, false, "Cooling"},
        {"txtMACTL_10", "lblHDBE", (heating || electric) && !bMixingAir, false, "Heating"},
        {"txtMACTL_11", "Label32", heating, false, "Heating"},
        {"txtMACTL_12", "LstHGPMDT", heating, false, "Heating"},
    };
    if (const QString missing = firstMissing(values); !missing.isEmpty()) return missing;
    // Entering air the ratings take (the mixing box's airs: the rating names them).
    const RequiredValue air[] = {values[0], values[1], values[4]};
    if (const QString refused = firstEnteringAirRefused(air); !refused.isEmpty()) return refused;
    // The mixing box's values and airs are read by every rating, its default
    // conditions included; the boxes' entering air only when they are.
    if (const QString refused = refusedMixingValue(); !refused.isEmpty()) return refused;
    if (cooling || (bMixingAir && bMASet)) {
        if (const QString m = impossibleCoolingAir(); !m.isEmpty()) return m;
    }
    if (const QString frozen = fluidFreezingCheck(cooling, heating); !frozen.isEmpty()) return frozen;
    // A fluid on the wrong side of its coil's air (with a mixing box the mix
    // the rating takes) is named as the temperature it is, before its flow
    // or the wet bulb the cooling fluid needs.
    if (const QString m = fluidAgainstAirCheck(cooling, heating); !m.isEmpty()) return m;

    const bool isMetric = metric();
    const UnitSystem units = ctx().units();
    const double airFlow = valueOf(txtMACTL(CfmModel));
    // A given fluid flow: more than 0, and enough for the air it cools or
    // heats (CFM per GPM within the coil's limit), which the refusal names.
    const auto flowRefused = [&](bool applies, Coil coil) -> QString {
        if (!applies) return {};
        const bool heats = coil == Coil::Heating;
        QLineEdit* flowBox = txtMACTL(heats ? HeatingGiven : CoolingGiven);
        const std::string_view system = heats ? "Heating" : "Cooling";
        const double flow = valueOf(flowBox);
        if (flow <= 0)
            return refuseAt(flowBox, QStringLiteral("%1 for %2 System has to be greater than 0")
                                         .arg(controls().list(heats ? "LstHGPMDT" : "LstCGPMDT")->currentText(),
                                              qs(std::string(system))));
        if (belowLowestFlow(coil, flow, airFlow, units))
            return refuseAt(flowBox, qs(flowTooLowMessage(coil, flowNames(heats), airFlow, units)));
        return {};
    };
    if (const QString m = flowRefused(cooling && coolingFlowGiven(), Coil::Cooling); !m.isEmpty()) return m;
    if (const QString m = flowRefused(heating && heatingFlowGiven(), Coil::Heating); !m.isEmpty()) return m;
    // A given temperature difference whose flow the rating shown solved
    // below the lowest (a stored design may hold one): refused alike.
    if (resultsCurrent() && recordHoldsDesign()) {
        if (const auto refused = solvedFlowRefusal()) return refuseAt(txtMACTL(refused->box), refused->message);
    }

    // The cooling coil's air: its wet bulb more than 6 F above the fluid.
    // With the mixing box that air is the mix of return and outside air at
    // the site (the air the share leaves unused plays no part): a mix too
    // dry is refused naming the air that enters and the button that opens
    // the dialog where it is changed (the window's wet bulb is locked then),
    // on a design's first rating too, against the standard fluid it rates.
    const bool mixed = bMixingAir && bMASet;
    if (!cooling && !mixed) return {};
    const double minDifference = kMinWetBulbOverFluidF * temperatureDifferenceFactor(isMetric);
    const double fluidTemperature =
        cooling ? valueOf(txtMACTL(CoolingFluidTemp)) : engine::kStdCWEChilled.in(ctx().units());
    if (!mixed) {
        if (!mixedWetBulbTooLow(valueOf(txtMACTL(CoolingWetBulb)), fluidTemperature, minDifference)) return {};
        return refuseAt(txtMACTL(CoolingWetBulb), QStringLiteral("Entering Wet Bulb Temperature Too Low"));
    }
    SummerAirs airs = summerAirsOfRow();
    // An altitude the coils are not rated at is refused by its own box.
    const auto mix = summerMixShown(airs);
    if (!mix) return {};
    airs.mixedDryBulb = mix->dryBulb;
    airs.mixedWetBulb = mix->wetBulb;
    if (!mixedWetBulbTooLow(airs.mixedWetBulb, fluidTemperature, minDifference)) return {};
    const std::string fluid = ss(controls().label("lblCWE")->text().trimmed()) + " for Cooling System";
    return refuseAt(controls().button("cmdMixingAir_1"),
                    qs(mixedWetBulbTooLowMessage(airs, fluid, fluidTemperature, minDifference, ctx().units())));
}

QString FrmAirHandler::refusedMixingValue() {
    if (!(bMixingAir && bMASet)) return {};
    const bool heats = heatingFluid() || electricHeat();
    for (const MixedAirBox& box : kMixedAirBoxes) {
        if (box.winter && !heats) continue;
        if (const std::string refusal = mixedAirValueRefusal(box, column(box.column), true, ctx().units()); !refusal.empty())
            return refuseAt(controls().button("cmdMixingAir_1"), qs(refusal));
    }
    return {};
}

SummerAirs FrmAirHandler::summerAirsOfRow() {
    return {textToNumber(column("CFMR")), textToNumber(column("RDBE")), textToNumber(column("RWBE")),
            textToNumber(column("ODBE")), textToNumber(column("OWBE")), 0, 0};
}

std::optional<rating::RatingService::SummerMix> FrmAirHandler::summerMixShown(const SummerAirs& airs) {
    // At an altitude the coils are not rated at no mix is judged: the
    // window refuses that altitude, naming its box.
    const double altitude = valueOf(txtMACTL(Altitude));
    if (!altitudeRated(altitude, ctx().units())) return std::nullopt;
    return rating_.summerMix(airs.rdbe, airs.rwbe, airs.odbe, airs.owbe, airs.outsidePct, altitude);
}

std::string FrmAirHandler::mixedAirFog(SummerAirs airs, bool fromWindow) {
    if (impossibleSummerAir(airs.rdbe, airs.rwbe, airs.odbe, airs.owbe)) return {};
    const auto mix = summerMixShown(airs);
    if (!mix || !mix->fogs) return {};
    airs.mixedDryBulb = mix->dryBulb;
    airs.mixedWetBulb = mix->wetBulb;
    return mixedAirFogsMessage(airs, ctx().units(), fromWindow);
}

QString FrmAirHandler::impossibleCoolingAir() {
    if (bMixingAir && bMASet) {
        const SummerAirs airs = summerAirsOfRow();
        QPushButton* editMixedAir = controls().button("cmdMixingAir_1");
        if (const auto air = impossibleSummerAir(airs.rdbe, airs.rwbe, airs.odbe, airs.owbe))
            return refuseAt(editMixedAir, qs(wetBulbAboveDryBulbMessage(*air)));
        if (const std::string fog = mixedAirFog(airs, true); !fog.empty()) return refuseAt(editMixedAir, qs(fog));
        // A mix drier than dry air: the coil's refusal of it, in the words
        // that send the user to the dialog's wet bulbs.
        if (const auto mix = summerMixShown(airs); mix && !mix->noSuchAir.empty())
            return refuseAt(editMixedAir, qs(mixedAirRatingRefusal(mix->noSuchAir, airs.outsidePct)));
        return {};
    }
    if (valueOf(txtMACTL(CoolingWetBulb)) <= valueOf(txtMACTL(CoolingDryBulb))) return {};
    return refuseAt(txtMACTL(CoolingWetBulb), qs(engine::kWetBulbAboveDryBulbMessage));
}

QString FrmAirHandler::fluidAgainstAirCheck(bool cooling, bool heating) {
    const bool mixed = bMixingAir && bMASet;
    const auto number = [this](const char* name) { return textToNumber(column(name)); };
    // The mix the rating takes, where the mixing box gives one (airs it
    // refuses are refused by name before).
    std::optional<double> summer, winter;
    try {
        if (mixed && cooling) {
            if (const auto mix = summerMixShown(summerAirsOfRow())) summer = mix->dryBulb;
        }
        if (mixed && heating) winter = rating_.winterMix(number("HRDBE"), number("HODBE"), number("HCFMR"));
    } catch (const Error&) {
        return {};
    }
    QString refused;
    if (cooling)
        refused = refuseListedFluidAgainstAir(CoilDuty::Cooling, "txtMACTL_8", "lblCWE", "txtMACTL_6", "lblCDBE",
                                              "CmbCFluid", summer);
    if (refused.isEmpty() && heating)
        refused = refuseListedFluidAgainstAir(CoilDuty::Heating, "txtMACTL_11", "Label32", "txtMACTL_10", "lblHDBE",
                                              "CmbHFluid", winter);
    return refused;
}

// A glycol outside the tables is CheckModelInput's to refuse.
QString FrmAirHandler::fluidFreezingCheck(bool cooling, bool heating) {
    QString refused;
    if (cooling) refused = refuseFrozenListedFluid("txtMACTL_8", "lblCWE", "CmbCFluid", "txtMACTL_23", "Cooling");
    if (refused.isEmpty() && heating)
        refused = refuseFrozenListedFluid("txtMACTL_11", "Label32", "CmbHFluid", "txtMACTL_24", "Heating");
    return refused;
}

void FrmAirHandler::unitTagEdited() {
    if (txtMACTL(UnitTag)->text().size() < kTagLength) showTagHint(false);
}

void FrmAirHandler::showTagHint(bool refused) {
    QLabel* hint = controls().label("lblTagHint");
    hint->setText(QStringLiteral("(max. %1 characters)").arg(kTagLength));
    hint->setStyleSheet(refused ? QStringLiteral("color: #c00000; font-weight: bold;") : QString());
}

// ---- Submittal -----------------------------------------------------------------------

void FrmAirHandler::showSubmittal() { modelTab_->showSubmittal(); }

} // namespace vanto::airhandler
