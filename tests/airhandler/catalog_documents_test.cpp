// The Submittal tab's series documents and picture from the catalog folder
// beside the program's folder: the three documents opened by the series
// code, a missing one named with its full path, the picture framed under the
// model number, a missing picture hidden without a word and a file that is
// no picture reported with the Model tab current again.
#include "air_handler_fixture.h"

#include "platform/app_env.h"
#include "support/scripted_ui.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

class CatalogDocuments : public AirHandlerTest {
protected:
    // QUN has its documents and picture; WUN's picture is no picture.
    CatalogDocuments() {
        for (const char* path : {"bin", "Catalog/Submittals", "Catalog/Images"}) root.mkpath(QLatin1String(path));
        platform::setProgramFolder(root.filePath(QStringLiteral("bin")));
        for (const char* name : {"Catalog/Submittals/QUN.pdf", "Catalog/QUN_Spec.pdf", "Catalog/QUN_Desc.pdf"}) {
            QFile document(root.filePath(QLatin1String(name)));
            EXPECT_TRUE(document.open(QIODevice::WriteOnly) && document.write("%PDF-1.4\n") > 0) << name;
        }
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_TRUE(picture.save(root.filePath(QStringLiteral("Catalog/Images/QUN.jpg"))));
        QFile notAPicture(root.filePath(QStringLiteral("Catalog/Images/WUN.jpg")));
        EXPECT_TRUE(notAPicture.open(QIODevice::WriteOnly) && notAPicture.write("text") == 4);
    }

    QString catalog(const QString& name) const { return root.filePath(QStringLiteral("Catalog/") + name); }
    void pressAll() {
        for (const char* button : {"CmdPrnInstal", "CmdPrnSpecs", "CmdPrnUnitconfig"}) click(button);
    }
    void expectMissing(const QString& name) {
        messages.expect("Error Loading Document", QStringLiteral("Document not found in path \"%1\"").arg(catalog(name)));
    }
    // A complete unit of a type, so the Submittal tab can be reached.
    void chooseComplete(const char* type) {
        choose("CmbType", type);
        choose("CmbSize", "12");
        choose("CmbPipe", "2-Pipe");
        choose("CmbPipeSystem", "4-Row");
        choose("CmbPipeEntry", "Left");
        AirHandlerTest::type(0, QStringLiteral("1200"));
        AirHandlerTest::type(1, QStringLiteral("0.5"));
    }
    QGroupBox* frame() const { return window->controls().groupBox("FrmPicModel"); }

    QDir root{folder.path()};
    vanto::testing::RecordedDocuments desktop;
};

TEST_F(CatalogDocuments, OpenTheSeriesDocumentsOrNameTheMissingOne) {
    newDesign();
    // No series chosen: the names have none in them.
    for (const char* name : {"Submittals/.pdf", "_Spec.pdf", "_Desc.pdf"}) expectMissing(QLatin1String(name));
    pressAll();
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::None);

    chooseComplete("Horizontal");
    ASSERT_EQ(box(27), "QUN12C2400L");
    pressAll();
    EXPECT_EQ(desktop.opened(),
              (QStringList{catalog("Submittals/QUN.pdf"), catalog("QUN_Spec.pdf"), catalog("QUN_Desc.pdf")}));

    ASSERT_TRUE(QFile::remove(catalog("QUN_Spec.pdf")));
    expectMissing(QStringLiteral("QUN_Spec.pdf"));
    click("CmdPrnSpecs");

    // No catalog installed: each button names the file it looked for.
    ASSERT_TRUE(QDir(catalog(QString())).removeRecursively());
    for (const char* name : {"Submittals/QUN.pdf", "QUN_Spec.pdf", "QUN_Desc.pdf"}) expectMissing(QLatin1String(name));
    pressAll();
    EXPECT_EQ(desktop.opened().size(), 3);
}

TEST_F(CatalogDocuments, TheSeriesPictureFollowsTheSeries) {
    newDesign();
    chooseComplete("Horizontal");
    clickTab(DesignForm::kSubmittalTab);
    ASSERT_EQ(window->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_FALSE(frame()->isHidden());
    EXPECT_EQ(frame()->title(), "QUN12C2400L");
    const QLabel* picture = window->controls().label("picmodel");
    EXPECT_FALSE(picture->isHidden());
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(window->controls().widget("Shape1")->isHidden());

    // A series without a picture: the frame goes, no word said.
    clickTab(DesignForm::kModelTab);
    chooseComplete("Vertical");
    clickTab(DesignForm::kSubmittalTab);
    EXPECT_TRUE(frame()->isHidden());

    // A file that is no picture is said, and the Model tab is current again.
    clickTab(DesignForm::kModelTab);
    chooseComplete("Modular");
    messages.expect("Error in Calculation", "Invalid picture");
    clickTab(DesignForm::kSubmittalTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
}

} // namespace
} // namespace vanto::airhandler
