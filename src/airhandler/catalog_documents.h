// The air-handler window's Submittal tab: the series' catalog documents and
// its picture, named after the series code, the model number's first three
// characters (empty while no model is chosen). The documents lie in the
// catalog folder beside the program's folder: "Submittals/<series>.pdf",
// "<series>_Spec.pdf" and "<series>_Desc.pdf"; the picture is
// "Images/<series>.jpg". A missing document is reported by name; a missing
// picture only hides its frame.
#pragma once

#include <QString>

class QWidget;

namespace vanto::shell {
class DesignForm;
}

namespace vanto::airhandler {

enum class SeriesDocument {
    Submittal,           // CmdPrnInstal "Submittal"
    Specifications,      // CmdPrnSpecs "Specifications"
    ProductInformation,  // CmdPrnUnitconfig "Product Information"
};

// The document's name in the catalog folder for a model number.
QString seriesDocumentName(SeriesDocument document, const QString& model);

// A document button: opens the document with the desktop; a failure shows
// in "Error Loading Document" ("Document not found in path " and the full
// name in double quotes for a missing file).
void openSeriesDocument(QWidget* parent, SeriesDocument document, const QString& model);

// The Submittal tab became current: the frame FrmPicModel, captioned with
// the model number, shows the series picture in picmodel over Shape1's place.
// A missing picture or folder hides the frame without a word. A picture that
// cannot be read makes the Model tab current and raises "Invalid picture".
void showSeriesPicture(shell::DesignForm& form, const QString& model);

} // namespace vanto::airhandler
