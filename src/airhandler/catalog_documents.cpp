// Series documents and picture of the air-handler Submittal tab.
#include "airhandler/catalog_documents.h"

#include "common/error.h"
#include "shell/design_form.h"
#include "shell/document.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace vanto::airhandler {
namespace {

// A picture file that cannot be read as a picture.
constexpr long kErrInvalidPicture = 481;

} // namespace

QString seriesDocumentName(SeriesDocument document, const QString& model) {
    const QString series = model.left(3);
    switch (document) {
    case SeriesDocument::Submittal: return QStringLiteral("Submittals/") + series + QStringLiteral(".pdf");
    case SeriesDocument::Specifications: return series + QStringLiteral("_Spec.pdf");
    case SeriesDocument::ProductInformation: return series + QStringLiteral("_Desc.pdf");
    }
    return {};
}

void openSeriesDocument(QWidget* parent, SeriesDocument document, const QString& model) {
    shell::openCatalogDocument(parent, seriesDocumentName(document, model));
}

void showSeriesPicture(shell::DesignForm& form, const QString& model) {
    const shell::Controls& controls = form.controls();
    QGroupBox* frame = controls.groupBox("FrmPicModel");
    frame->setVisible(true);
    frame->setTitle(model);
    const QFileInfo file(QDir(shell::GetCatalogPath()).filePath(QStringLiteral("Images/") + model.left(3) + ".jpg"));
    if (!file.isFile()) {
        frame->setVisible(false);
        return;
    }
    const QImage picture(file.absoluteFilePath());
    if (picture.isNull()) {
        form.selectTab(shell::DesignForm::kModelTab);
        throw Error(kErrInvalidPicture, "SSTMain", "Invalid picture");
    }
    QLabel* box = controls.label("picmodel");
    box->setScaledContents(true);
    box->setPixmap(QPixmap::fromImage(picture));
    box->setVisible(true);
    controls.widget("Shape1")->setVisible(false);
}

} // namespace vanto::airhandler
