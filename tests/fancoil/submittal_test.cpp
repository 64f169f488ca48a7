// The Submittal tab's buttons: the series' catalog documents through the
// document opener, with the message for a document that is not there.
#include "fan_coil_fixture.h"

#include "platform/app_env.h"
#include "platform/report/report_viewer.h"
#include "report/document.h"
#include "support/report_files_reader.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

// ---- catalog documents ---------------------------------------------------------------

class CatalogDocuments : public FanCoilTest {
protected:
    // The catalog folder beside the program's folder holds the QNT series'
    // documents and the QN family's specification.
    CatalogDocuments() {
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("Catalog/Submittals"));
        platform::setProgramFolder(root.filePath(QStringLiteral("bin")));
        for (const char* name : {"Catalog/Submittals/QNT.pdf", "Catalog/QN_Spec.pdf", "Catalog/QNT_Desc.pdf"}) {
            QFile document(root.filePath(QLatin1String(name)));
            EXPECT_TRUE(document.open(QIODevice::WriteOnly) && document.write("%PDF-1.4\n") > 0) << name;
        }
    }
    QString catalog(const char* name) const { return root.filePath(QStringLiteral("Catalog/") + name); }
    void pressAll() {
        for (const char* button : {"CmdPrnInstal", "CmdPrnSpecs", "CmdPrnUnitconfig"}) press(button);
    }
    void expectMissing(const QString& path) {
        messages.expect("Error Loading Document", QStringLiteral("Document not found in path \"%1\"").arg(path));
    }

    QDir root{folder.path()};
    vanto::testing::RecordedDocuments desktop;
};

TEST_F(CatalogDocuments, OpenTheSeriesDocumentsThroughTheOpener) {
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kSubmittalTab);
    ASSERT_TRUE(shown("TxtModel").startsWith("QNT08"));
    pressAll();
    EXPECT_EQ(desktop.opened(),
              (QStringList{catalog("Submittals/QNT.pdf"), catalog("QN_Spec.pdf"), catalog("QNT_Desc.pdf")}));
}

TEST_F(CatalogDocuments, AMissingDocumentNamesItsFullPath) {
    newDesign();
    // No series chosen: the names have no series in them.
    for (const char* name : {"Submittals/.pdf", "_Spec.pdf", "_Desc.pdf"}) expectMissing(catalog(name));
    pressAll();
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::None);

    // Another family of the same maker: its documents are not in the folder.
    choose({"Horizontal High Output Series", "QQT", "6", "Electric Only"});
    for (const char* name : {"Submittals/QQT.pdf", "QQ_Spec.pdf", "QQT_Desc.pdf"}) expectMissing(catalog(name));
    pressAll();

    // Without the folder the opener's own description is said.
    ASSERT_TRUE(QDir(catalog("Submittals")).removeRecursively());
    messages.expect("Error Loading Document", "Path not found");
    press("CmdPrnInstal");
    EXPECT_TRUE(desktop.opened().isEmpty());
}

} // namespace
} // namespace vanto::fancoil
