// A batch run keeps a design's tag exactly as it was stored, however long:
// run from Tools > Batch Override, it rewrites the ratings it changed, lists
// the design by its whole tag and leaves the tag alone, and the work file
// then holds it whole.
#include "batch_fixture.h"

#include "common/project_tables.h"
#include "reports/batch_window.h"
#include "shell/text_convert.h"
#include "shell/work_file.h"
#include "support/kept_texts.h"

#include <QCheckBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace vanto::reports {
namespace {

using vanto::testing::KeptText;
using vanto::testing::sameText;

class KeptTagInABatch : public BatchTest, public ::testing::WithParamInterface<KeptText> {};

TEST_P(KeptTagInABatch, ARunRatesTheDesignAndKeepsItsTagWhole) {
    const KeptText& kept = GetParam();
    const std::string tag = shell::ss(kept.text);
    const qint64 key = storeRatedWith({{fd::Tag, tag.c_str()}});
    ctx.reports().registerBatchWindow([this](shell::ShellContext& c) { return new FrmBatch(c, rating); });
    main->Refresh_DataGrid();
    main->mnuToolsBxOver()->trigger();
    auto* batch = dynamic_cast<FrmBatch*>(main->batchWindow());
    ASSERT_TRUE(batch);
    batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_0"))->click();
    QTest::keyClicks(batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_0")), QStringLiteral("78.5"));
    batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();

    const QAbstractItemModel* lines = batch->findChild<QListView*>(QStringLiteral("lstResult"))->model();
    ASSERT_EQ(lines->rowCount(), 1);
    EXPECT_TRUE(sameText(lines->index(0, 0).data().toString(), kept.text + QStringLiteral("\t\tSuccessful")));
    const DesignValues row = stored(key);
    EXPECT_EQ(row[fd::CDBE], "78.5");
    EXPECT_TRUE(sameText(row[fd::Tag], kept.text));

    if (!kept.codePage) return;  // the work file refuses it (ShellTest::expectTagKept)
    const QString path = projectsPath(QStringLiteral("batch.vwf"));
    dialogs.answer(path);
    main->MnuProjectSAve_Click();
    EXPECT_TRUE(sameText(vanto::testing::valueAt(vanto::testing::workFileLines(path).value(1), fd::Tag),
                         shell::encodeWorkFileValue(kept.text)));
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptTagInABatch, ::testing::ValuesIn(vanto::testing::keptTexts()),
                         vanto::testing::keptTextName);

} // namespace
} // namespace vanto::reports
