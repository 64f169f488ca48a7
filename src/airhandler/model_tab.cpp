// Until the selection cascade is built the Model tab offers its fixed lists
// only: the series, sizes and coil arrangements stay empty, so a design
// cannot be completed, and the input check says so.
#include "airhandler/model_tab.h"

#include "airhandler/frm_air_handler.h"
#include "catalog/air_handler_catalog.h"
#include "common/error.h"

#include <QCheckBox>
#include <QComboBox>

namespace vanto::airhandler {

ModelTab::ModelTab(FrmAirHandler& window) : window_(window) {}

ModelTab::~ModelTab() = default;

void ModelTab::prepare() {
    const shell::Controls& c = window_.controls();
    for (const auto& type : catalog::kAirHandlerTypes)
        c.list("CmbType")->addItem(QString::fromLatin1(type.caption.data(), qsizetype(type.caption.size())));
    c.list("CmbPipe")->addItems({QStringLiteral("2-Pipe"), QStringLiteral("4-Pipe")});
    c.list("CmbPipeEntry")->addItems({QStringLiteral("Right"), QStringLiteral("Left")});
    c.list("CmbFilter")->addItems({QStringLiteral("2in Flat"), QStringLiteral("2in Pleated")});
    const QStringList fluids{QStringLiteral("Water"), QStringLiteral("Ethylene Glycol"),
                             QStringLiteral("Propylene Glycol")};
    c.list("CmbCFluid")->addItems(fluids);
    c.list("CmbHFluid")->addItems(fluids);
    for (std::string_view volt : catalog::kAirHandlerVoltages) {
        const QString v = QString::fromLatin1(volt.data(), qsizetype(volt.size()));
        c.list("CmbMotorVolt")->addItem(v);
        c.list("CmbHVolt")->addItem(v);
    }
    for (const char* name :
         {"CmbType", "CmbPipe", "CmbPipeEntry", "CmbFilter", "CmbCFluid", "CmbHFluid", "CmbMotorVolt", "CmbHVolt"})
        c.list(name)->setCurrentIndex(-1);
}

void ModelTab::select(QComboBox* list, int index) { list->setCurrentIndex(index); }

void ModelTab::runHandler(QComboBox*) {}

void ModelTab::setOption(int index, bool checked) { window_.optsys(index)->setChecked(checked); }

std::string ModelTab::GetCModel(const QVariant&) const {
    throw Error(kAppError, "GetCModel", "The air-handler coil arrangements are not available.");
}

void ModelTab::showSubmittal() {}

} // namespace vanto::airhandler
