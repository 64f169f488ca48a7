// The job window's design list shows each design's tag whole, in the
// fan-coil and the air-handler list alike: its Tag column as wide as the
// widest tag it lists, none cut to "…", and no two designs alike. A picture
// of each list for a reviewer.
#include "shell_fixture.h"

#include "shell/window_helpers.h"
#include "support/screenshots.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>

#include <set>

namespace vanto::shell {
namespace {

struct ListedTags {
    const char* name;
    QStringList tags;
};

std::vector<ListedTags> listedTags() {
    QStringList six;
    for (int n = 1; n <= 6; ++n) six << QStringLiteral("FC-LONG-TAG-NUMBER-0%1").arg(n);
    QString longTag;
    while (longTag.size() < 300) longTag += QStringLiteral("AHU-ROOF-LEVEL-12-EAST-");
    longTag.truncate(299);
    return {{"WidestLetters", {"WWWWWWWWWW", "MMMMMMMMMM", "WWWWWWWWW1", "MMMMMMMMM2"}},
            {"WorkFileTags", {"FCU-L2-EAST-R15", "FCU-L2-EAST-RM16"}},
            {"SixLongTags", six},
            {"ThreeHundredCharacters", {longTag + "1", longTag + "2", "FC-1"}}};
}

class TagColumn : public ShellTest, public ::testing::WithParamInterface<std::tuple<bool, ListedTags>> {};

TEST_P(TagColumn, ShowsEveryTagWhole) {
    const auto& [airHandlers, set] = GetParam();
    main->showMaximized();
    FrmJob* w = newProject();
    fireRefresh();
    if (airHandlers) w->optFamily(2)->click();
    for (const QString& tag : set.tags) airHandlers ? addAirHandler(tag) : addDesign(tag);
    main->Refresh_DataGrid();
    settle();

    QTableView* list = airHandlers ? w->DGFileDataMA() : w->DGFileData();
    const QAbstractItemModel* model = list->model();
    ASSERT_EQ(model->rowCount(), set.tags.size());
    const int column = 1;
    ASSERT_EQ(model->headerData(column, Qt::Horizontal).toString(), "Tag");
    std::set<QString> shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, column);
        const QString text = cell.data().toString();
        EXPECT_EQ(text, set.tags[row]);
        shown.insert(text);
        // The list's own delegate draws the text whole in the column less
        // the grid line's pixel.
        EXPECT_GE(list->columnWidth(column) - 1, list->sizeHintForIndex(cell).width()) << text.toStdString();
        EXPECT_GE(list->columnWidth(column), list->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_EQ(shown.size(), std::size_t(set.tags.size()));
    // The next column keeps its width.
    EXPECT_EQ(list->columnWidth(column + 1), twips(1500));

    const QImage picture = main->grab().toImage();
    const std::string name = std::string("design_list_") + (airHandlers ? "air_handlers_" : "fan_coils_") + set.name + ".png";
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(name.c_str())));
}

INSTANTIATE_TEST_SUITE_P(Lists, TagColumn, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(listedTags())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "AirHandlers_" : "FanCoils_") +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace vanto::shell
