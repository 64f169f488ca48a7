// The Model tab's selection cascade: type, series, size, pipe configuration,
// coil arrangement and pipe entry, the model number and the air-flow range;
// the Submittal tab's documents and picture. The type step also sets up the
// options the type offers; every type, series and size choice lets
// CheckInitProperty reset them.
#include "airhandler/model_tab.h"

#include "airhandler/catalog_documents.h"
#include "airhandler/frm_air_handler.h"
#include "catalog/air_handler_selection.h"
#include "catalog/fan_coil_catalog.h"
#include "catalog/size_code.h"
#include "common/error.h"
#include "platform/command.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "techdata/sql_air_handler_selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vanto::airhandler {
namespace {

using shell::ListSelection;
using shell::qs;
using shell::ss;

template <typename Texts>
QStringList itemsOf(const Texts& texts) {
    QStringList items;
    for (const auto& t : texts) items << qs(t);
    return items;
}

QStringList fluidCaptions() {
    QStringList items;
    for (const auto& fluid : catalog::kFluids) items << qs(fluid.caption);
    return items;
}

constexpr int kCoilArrangementPoints = 8;  // the arrangement captions are long

// Counts a running step for its length.
class StepDepth {
public:
    explicit StepDepth(int& depth) : depth_(depth) { ++depth_; }
    ~StepDepth() { --depth_; }
    StepDepth(const StepDepth&) = delete;
    StepDepth& operator=(const StepDepth&) = delete;

private:
    int& depth_;
};

} // namespace

ListSelection* selectionOf(QComboBox* list) {
    for (QObject* child : list->children())
        if (auto* selection = dynamic_cast<ListSelection*>(child)) return selection;
    throw Error(kAppError, "ModelTab", "The list " + ss(list->objectName()) + " has no selection handler.");
}

ModelTab::ModelTab(FrmAirHandler& window) : window_(window) {
    const auto wire = [this](const char* name, void (ModelTab::*handler)()) {
        new ListSelection(list(name), [this, handler](int) { runStep([this, handler] { (this->*handler)(); }); });
    };
    wire("CmbType", &ModelTab::CmbType_Click);
    wire("CmbModel", &ModelTab::CmbModel_Click);
    wire("CmbSize", &ModelTab::CmbSize_Click);
    wire("CmbPipe", &ModelTab::CmbPipe_Click);
    wire("CmbPipeSystem", &ModelTab::CmbPipeSystem_Click);
    wire("CmbPipeEntry", &ModelTab::CmbPipeEntry_Click);
    wire("CmbHVolt", &ModelTab::PopulateHeaterKW);
    const auto clearing = [this](const char* name, bool bSetDefault) {
        new ListSelection(list(name), [this, bSetDefault](int) {
            runStep([this, bSetDefault] { window_.ClearOutput(bSetDefault); });
        });
    };
    clearing("CmbFilter", false);
    // A heater of another size changes the results, not the way the coils'
    // fluid quantities are given: the lists keep their choice.
    clearing("CmbHKW", false);
    // The results stay valid whatever motor voltage is chosen.
    new ListSelection(list("CmbMotorVolt"), {});
    const auto fluids = [this](const char* name, const char* percentBox, const char* percentLabel) {
        new ListSelection(list(name), [=, this](int) {
            runStep([=, this] { fluidChanged(name, percentBox, percentLabel); });
        });
    };
    fluids("CmbCFluid", "txtMACTL_23", "Label10");
    fluids("CmbHFluid", "txtMACTL_24", "Label9");
    // A tick the user changes; the tab's own changes run the step through
    // setOption, outside the signal.
    for (int i = 0; i < 4; ++i)
        QObject::connect(window_.optsys(i), &QCheckBox::toggled, &window_,
                         [this, i](bool) { runStep([this, i] { optsys_Click(i); }); });

    const auto document = [this](const char* button, SeriesDocument which) {
        QObject::connect(window_.controls().button(button), &QAbstractButton::clicked, &window_, [this, which] {
            openSeriesDocument(&window_, which, window_.txtMACTL(27)->text());
        });
    };
    document("CmdPrnInstal", SeriesDocument::Submittal);
    document("CmdPrnSpecs", SeriesDocument::Specifications);
    document("CmdPrnUnitconfig", SeriesDocument::ProductInformation);
}

ModelTab::~ModelTab() = default;

void ModelTab::runStep(const std::function<void()>& body) {
    const StepDepth nested(depth_);
    if (depth_ > 1) {
        body();
        return;
    }
    platform::runCommand(&window_, QStringLiteral("Error Reading Data"), body);
}

techdata::SqlAirHandlerSelection ModelTab::technicalData(const char* source) const {
    shell::ProjectStore& store = window_.shellContext().store();
    if (!store.isOpen()) throw Error(kAppError, source, "The project database is not open.");
    return techdata::SqlAirHandlerSelection(store.database());
}

// ---- what the window calls ----------------------------------------------------------

void ModelTab::prepare() {
    PopulateComboBox();
    DisablePropertyFrame(false);
    EnableElectricFrame(false);
    SetHeatingInVisible(false);
}

// Counted as a step, so that a failure inside reaches the caller.
void ModelTab::select(QComboBox* list, int index) {
    if (list->currentIndex() == index) return;
    const StepDepth nested(depth_);
    selectionOf(list)->select(index);
}

void ModelTab::runHandler(QComboBox* list) {
    const StepDepth nested(depth_);
    selectionOf(list)->select(list->currentIndex());
}

void ModelTab::setOption(int index, bool checked) {
    QCheckBox* box = window_.optsys(index);
    if (box->isChecked() == checked) return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    const StepDepth nested(depth_);
    optsys_Click(index);
}

std::string ModelTab::GetCModel(const QVariant& id) const {
    try {
        return technicalData("qry_ModelSize")
            .coilCodeOf(ss(textOf("CmbModel")), id.toInt(), catalog::SizeCode(ss(textOf("CmbSize"))));
    } catch (const Error& e) {
        throw e.rethrownAs(kRoutineError, "GETCMODEL");
    }
}

std::string ModelTab::chosenCoilCode() const {
    QComboBox* arrangements = list("CmbPipeSystem");
    const int index = arrangements->currentIndex();
    return index < 0 ? std::string() : GetCModel(arrangements->itemData(index));
}

void ModelTab::showSubmittal() { showSeriesPicture(window_, window_.txtMACTL(27)->text()); }

void ModelTab::PopulateComboBox() {
    QStringList types;
    for (const catalog::AirHandlerType& t : catalog::kAirHandlerTypes) types << qs(t.caption);
    selectionOf(list("CmbType"))->fill(types);
    selectionOf(list("CmbPipe"))->fill(itemsOf(catalog::kAirHandlerPipes));
    selectionOf(list("CmbMotorVolt"))->fill(itemsOf(catalog::kAirHandlerVoltages));
    select(list("CmbMotorVolt"), 0);
    selectionOf(list("CmbHVolt"))->fill(itemsOf(catalog::kAirHandlerVoltages));
    selectionOf(list("CmbCFluid"))->fill(fluidCaptions());
    selectionOf(list("CmbHFluid"))->fill(fluidCaptions());
    // The filter as the list starts: chosen, not a change of the design.
    selectionOf(list("CmbFilter"))->fill(itemsOf(catalog::kAirHandlerFilters));
    selectionOf(list("CmbFilter"))->preset(0);
}

// ---- the cascade ---------------------------------------------------------------------

void ModelTab::CmbType_Click() {
    const catalog::AirHandlerType* type = catalog::FindAirHandlerType(ss(textOf("CmbType")));
    if (!type) return;
    const bool mixing = !type->mixingCaption.empty();
    show("optsys_2", mixing);
    if (mixing) window_.optsys(2)->setText(qs(type->mixingCaption));
    show("cmdMixingAir_0", mixing);
    show("optsys_3", type->faceBypassShown);
    if (type->faceBypassUnticked) setOption(3, false);
    window_.optsys(1)->setEnabled(type->electricHeat);

    selectionOf(list("CmbPipeEntry"))->fill(itemsOf(catalog::kAirHandlerPipeEntries));
    selectionOf(list("CmbModel"))->fill({qs(type->series)});
    select(list("CmbModel"), 0);
    select(list("CmbPipeEntry"), -1);
    select(list("CmbPipeSystem"), -1);
    CheckInitProperty();
    window_.ClearOutput(true);
    ResetSizeDependentInputs();
}

void ModelTab::CmbModel_Click() {
    QStringList sizes;
    for (const std::string& size : technicalData("qry_ModelSize").sizesOf(ss(textOf("CmbModel")))) sizes << qs(size);
    selectionOf(list("CmbSize"))->fill(sizes);
    window_.ClearOutput(true);
    ResetSizeDependentInputs();
    for (const char* name : {"CmbSize", "CmbPipeEntry", "CmbPipeSystem"}) select(list(name), -1);
    CheckInitProperty();
    BuildModelNumber();
}

void ModelTab::CmbSize_Click() {
    select(list("CmbPipe"), -1);
    select(list("CmbPipeSystem"), -1);
    window_.ClearOutput(false);
    ResetSizeDependentInputs();
    select(list("CmbHVolt"), -1);
    CheckInitProperty();
    BuildModelNumber();
    showAirFlowRange();
}

void ModelTab::showAirFlowRange() {
    if (!chosen("CmbSize")) return;
    const std::string key = ss(window_.txtMACTL(27)->text().left(5));
    const auto range = technicalData("MATechData").airFlowsOf(key);
    const QString caption =
        qs(range ? catalog::AirFlowRangeCaption(range->CFM1, range->CFM2, window_.shellContext().units())
                 : std::string(catalog::kRangeNotAvailable));
    setCaption("lblCFMRangeA_0", caption);
    setCaption("lblCFMRangeA_1", caption);
}

void ModelTab::CmbPipe_Click() {
    const std::string pipe = ss(textOf("CmbPipe"));
    const auto rows =
        technicalData("qry_ModelSize").arrangementsOf(ss(textOf("CmbModel")), catalog::SizeCode(ss(textOf("CmbSize"))));
    QStringList captions;
    QList<int> ids;
    for (const techdata::CoilArrangementRow& row : rows) {
        if (!catalog::CoilCodeFitsPipe(row.code, pipe)) continue;
        captions << qs(catalog::DescribeCoilModel(row.code));
        ids << row.id;
    }
    QComboBox* arrangements = list("CmbPipeSystem");
    selectionOf(arrangements)->fill(captions);
    for (int i = 0; i < ids.size(); ++i) arrangements->setItemData(i, ids[i]);
    QFont font = arrangements->font();
    font.setPointSize(kCoilArrangementPoints);
    arrangements->setFont(font);

    // Four pipes always heat with their own coil; on two the user decides.
    if (pipe.starts_with('4') || pipe.starts_with('2')) {
        const bool fourPipe = pipe.starts_with('4');
        setOption(0, fourPipe);
        window_.optsys(0)->setEnabled(!fourPipe);
    }
    BuildModelNumber();
    window_.ClearOutput(false);
}

void ModelTab::CmbPipeSystem_Click() {
    if (!chosen("CmbPipeSystem")) return;
    const std::string code = chosenCoilCode();
    window_.txtMACTL(28)->setText(qs(catalog::CoolingRowsOf(code)));
    showHeatingRows(code);
    window_.ClearOutput(false);
    BuildModelNumber();
}

void ModelTab::showHeatingRows(const std::string& coilCode) {
    window_.txtMACTL(29)->setText(qs(catalog::HeatingRowsOf(coilCode, ticked(0))));
}

void ModelTab::CmbPipeEntry_Click() {
    window_.ClearOutput(false);
    BuildModelNumber();
}

void ModelTab::BuildModelNumber() {
    if (window_.isLoading()) return;
    const std::string model = catalog::AirHandlerModelNumber(ss(textOf("CmbModel")), ss(textOf("CmbSize")),
                                                             chosenCoilCode(), ss(textOf("CmbPipeEntry")));
    window_.txtMACTL(27)->setText(qs(model));
}

// ---- small helpers -------------------------------------------------------------------

QComboBox* ModelTab::list(const char* name) const { return window_.controls().list(name); }

QString ModelTab::textOf(const char* name) const {
    QComboBox* box = list(name);
    return box->currentIndex() < 0 ? QString() : box->currentText();
}

bool ModelTab::chosen(const char* name) const { return list(name)->currentIndex() >= 0; }

std::string ModelTab::seriesCode() const { return ss(textOf("CmbModel").left(3)); }

bool ModelTab::ticked(int option) const { return window_.optsys(option)->isChecked(); }

void ModelTab::show(const char* name, bool visible) const { window_.controls().widget(name)->setVisible(visible); }

void ModelTab::enable(const char* name, bool enabled) const { window_.controls().widget(name)->setEnabled(enabled); }

void ModelTab::setCaption(const char* name, const QString& caption) const {
    QWidget* w = window_.controls().widget(name);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(caption);
    else throw Error(kAppError, "ModelTab", "The control " + std::string(name) + " has no caption.");
}

} // namespace vanto::airhandler
