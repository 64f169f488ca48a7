#include "shell/list_selection.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vanto::shell {
namespace {

TEST(ListSelection, StartsEmptyAndRunsOncePerSelection) {
    QComboBox box;
    std::vector<int> runs;
    ListSelection list(&box, [&](int i) { runs.push_back(i); });

    list.fill({"English", "Metric"});
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(runs.empty());

    list.select(1);
    list.select(1);  // a second selection of the same item is a selection too
    EXPECT_EQ(runs, (std::vector<int>{1, 1}));

    list.clearSelection();
    list.fill({"a", "b", "c"});
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(box.currentIndex(), -1);

    // The user's keyboard selection runs it once as well.
    list.select(0);
    runs.clear();
    box.show();
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(runs, std::vector<int>{1});
}

TEST(ListSelection, ChangesItsItemsQuietlyAndKeepsTheSelectionOnItsItem) {
    QComboBox box;
    std::vector<int> runs;
    ListSelection list(&box, [&](int i) { runs.push_back(i); });
    list.fill({"a", "b", "c", "d"});
    list.preset(2);
    EXPECT_EQ(box.currentText(), "c");
    list.removeItem(0);
    EXPECT_EQ(box.currentText(), "c");
    list.removeItem(1);  // the selected item goes: nothing is selected in its place
    EXPECT_EQ(box.currentIndex(), -1);
    list.addItem("e");
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(runs.empty());
}

TEST(OptionGroup, ChangesByClickOrCodeRunOnce) {
    QWidget form;
    auto* a = new QRadioButton("a", &form);
    auto* b = new QRadioButton("b", &form);
    a->setChecked(true);
    std::vector<int> runs;
    OptionGroup group(&form, {a, b}, [&](int i) { runs.push_back(i); });
    form.show();

    b->click();
    b->click();  // already selected: no change
    EXPECT_EQ(runs, std::vector<int>{1});
    group.select(0);
    group.select(0);
    EXPECT_EQ(runs, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(group.selected(), 0);
    EXPECT_TRUE(a->isChecked());

    // Cleared by code: no option stays selected, and a click selects again.
    group.clearSelection();
    EXPECT_EQ(group.selected(), -1);
    EXPECT_FALSE(a->isChecked());
    a->click();
    EXPECT_EQ(group.selected(), 0);
    EXPECT_EQ(runs, (std::vector<int>{1, 0, 0, 0}));
}

} // namespace
} // namespace vanto::shell
