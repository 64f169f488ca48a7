// The Submittal tab. The series picture: "Images/<series>.jpg" in the
// catalog folder, in a frame captioned with the model number; the stack
// series' pictures show unscaled in the picture box, the others stretched
// inside the frame line; a missing picture hides the frame without a word.
// The data sheet of the design as the window shows it, and the series'
// catalog documents, named after the model number's first characters.
#include "fancoil/fan_coil_window.h"

#include "common/error.h"
#include "fancoil/fan_coil_data_sheet.h"
#include "shell/data_sheet.h"
#include "report/data_sheet_record.h"
#include "shell/document.h"
#include "shell/job_session.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace vanto::fancoil {
namespace {

// A picture file that cannot be read as a picture.
constexpr long kErrInvalidPicture = 481;

} // namespace

void FrmFanCoil::showSubmittal() {
    QGroupBox* frame = controls().groupBox("FrmPicModel");
    const QString model = text("TxtModel")->text();
    frame->setTitle(model);
    frame->setVisible(true);
    const QFileInfo file(QDir(shell::GetCatalogPath()).filePath(QStringLiteral("Images/") + model.left(3) + ".jpg"));
    if (!file.exists() || !file.isFile()) {
        frame->setVisible(false);
        return;
    }
    const QImage picture(file.absoluteFilePath());
    if (picture.isNull()) throw Error(kErrInvalidPicture, "SSTMain", "Invalid picture");

    const bool unscaled = model.startsWith(QLatin1String("ZK"));
    QLabel* stretched = controls().label("picmodel");
    QLabel* box = controls().label("Picture1");
    stretched->setVisible(!unscaled);
    show("Shape1", !unscaled);
    box->setVisible(unscaled);
    stretched->setScaledContents(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (unscaled ? box : stretched)->setPixmap(QPixmap::fromImage(picture));
}

// A rated design only, whose inputs the checks accept; the window's values
// (inputs and shown results), then the job's fields: an invalid job date
// stops here, before the sheet shown before is closed.
// The sheet stays above the main window, so it outlives this one.
void FrmFanCoil::CmdReport_Click() {
    if (!acceptsInputsForDataSheet()) return;
    showFanCoilDataSheet(ctx().mainWindow(), this, dataSheet_, resultsCurrent(), [this] {
        InitializeInputs();
        InitializeOutputs();
        job().InitializeJobInfo();
        const ProjectState& state = ctx().state();
        return DataSheetInput{report::dataSheetRecord(state.jobValues, state.designValues),
                              shell::unitCaptionsOf(ctx().units())};
    });
}

void FrmFanCoil::CmdPrnInstal_Click() {
    shell::openCatalogDocument(this, QStringLiteral("Submittals/") + text("TxtModel")->text().left(3) + ".pdf");
}

void FrmFanCoil::CmdPrnSpecs_Click() {
    shell::openCatalogDocument(this, text("TxtModel")->text().left(2) + "_Spec.pdf");
}

void FrmFanCoil::CmdPrnUnitconfig_Click() {
    shell::openCatalogDocument(this, text("TxtModel")->text().left(3) + "_Desc.pdf");
}

} // namespace vanto::fancoil
