// Text boxes and the design record, by the boxes' Tags.
#include "airhandler/text_box_binding.h"
#include "common/project_tables.h"
#include "common/text_pieces.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vanto::airhandler {
namespace {

// Finds a column's position in MAFieldData by comparing names with sameCodeIgnoringCase, so
// at("Model") reaches the column the Tag "MODEL" names; an unknown name throws out_of_range
// carrying the name, so a mistyped column fails the test instead of reading another column.
std::size_t columnIndex(std::string_view name) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (sameCodeIgnoringCase(columns[i].name, name)) return i;
    throw std::out_of_range(std::string(name));
}

// A window with the boxes box_0.. tagged as given, plus a box of another
// array and a check box that both name a column.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every column starts as "7", so a column a call did not write still reads "7" afterwards.
        row.assign(kMAFieldDataColumns, "7");
        for (std::size_t i = 0; i < std::size(kTags); ++i) {
            auto* box = new QLineEdit(&form);
            box->setObjectName(QStringLiteral("box_%1").arg(i));
        }
        // The boxes must exist before setTags, which tags box_0..box_5 by index from kTags.
        setTags(&form, QStringLiteral("box"), kTags);
        other = new QLineEdit(&form);
        other->setObjectName(QStringLiteral("other_0"));
        other->setProperty("Tag", QStringLiteral("CTL"));
        check = new QCheckBox(&form);
        // The check box joins the "box" array as box_9, past the tagged line edits.
        check->setObjectName(QStringLiteral("box_9"));
        check->setProperty("Tag", QStringLiteral("CSL"));
    }
    // Returns null for an index with no line edit, such as 9, the check box.
    QLineEdit* box(int i) { return form.findChild<QLineEdit*>(QStringLiteral("box_%1").arg(i)); }
    std::string& at(std::string_view name) { return row[columnIndex(name)]; }

    // Boxes 0 and 4 both name CFM and box 3 has an empty Tag.
    static constexpr const char* kTags[] = {"CFM", "MODEL", "WBL", "", "CFM", "QTY"};
    QWidget form;
    QLineEdit* other = nullptr;
    QCheckBox* check = nullptr;
    DesignValues row;
};

// One text put into both the CFM box and the QTY box, with what each column then holds.
struct NumberCase {
    const char* text;
    const char* stored;
    const char* quantity;  // as the quantity of units stores it
};

class NumberBinding : public BindingTest, public ::testing::WithParamInterface<NumberCase> {};

// The quantity of units alone may be left out: empty, it stays without a value.
TEST_P(NumberBinding, StoresTheLeadingNumberOfTheText) {
    box(4)->setText(QString::fromUtf8(GetParam().text));
    box(5)->setText(QString::fromUtf8(GetParam().text));
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("CFM"), GetParam().stored);
    EXPECT_EQ(at("QTY"), GetParam().quantity);
}

// The leading number is taken: "12,5" stores 12 and "abc" stores 0; only the quantity keeps an
// empty or blank text empty.
INSTANTIATE_TEST_SUITE_P(Texts, NumberBinding,
                         ::testing::Values(NumberCase{"", "0", ""}, NumberCase{" \t ", "0", ""},
                                           NumberCase{"  12.5  ", "12.5", "12.5"}, NumberCase{"12,5", "12", "12"},
                                           NumberCase{"1e3", "1000", "1000"}, NumberCase{"abc", "0", "0"},
                                           NumberCase{"-3", "-3", "-3"}, NumberCase{"0", "0", "0"}));

// Typed text loses its blanks at either end; a stored text the program
// showed and the user left alone goes back as it stands.
TEST_F(BindingTest, TextColumnsTakeTypedTextTrimmedAndShownTextWholeAndEmptyStaysEmpty) {
    // keyClicks marks the box as edited, unlike setText.
    QTest::keyClicks(box(1), QStringLiteral("  QUN12C441PR "));
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("Model"), "QUN12C441PR");

    at("Model") = " AHU-1\t ";
    RecordsetToForm(&form, row, QStringLiteral("box"), UnitSystem::English);
    // Cleared so that whatever the next read stores must come from the box.
    at("Model") = "";
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("Model"), " AHU-1\t ");

    box(1)->clear();
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("Model"), "");
}

TEST_F(BindingTest, OnlyTaggedTextBoxesOfTheArrayWhoseTagNamesAColumnAreBound) {
    // Box 2 names WBL and box 3 names nothing.
    for (int i : {2, 3}) box(i)->setText(QStringLiteral("99"));
    other->setText(QStringLiteral("99"));
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("CTL"), "7");  // another array's box
    EXPECT_EQ(at("CSL"), "7");  // not a text box
    // None of the four boxes wrote anything: box 2 names WBL, which is not a column here, box 3
    // has no Tag, and other belongs to another array.
    EXPECT_EQ(std::count(row.begin(), row.end(), "99"), 0);

    // An empty CFM column leaves boxes 0 and 4 as they were, so only CTL carries a value, and
    // other must ignore it.
    row.assign(kMAFieldDataColumns, "");
    at("CTL") = "5";
    RecordsetToForm(&form, row, QStringLiteral("box"), UnitSystem::English);
    EXPECT_EQ(other->text(), "99");
    EXPECT_EQ(box(2)->text(), "99");
}

TEST_F(BindingTest, TheLaterOfTwoBoxesNamingOneColumnDecides) {
    box(0)->setText(QStringLiteral("1000"));
    // Box 4 is read after box 0, so its 2000 is what CFM keeps; going back, both boxes show the
    // one value.
    box(4)->setText(QStringLiteral("2000"));
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("CFM"), "2000");
    at("CFM") = "1500";
    RecordsetToForm(&form, row, QStringLiteral("box"), UnitSystem::English);
    EXPECT_EQ(box(0)->text(), "1500");
    EXPECT_EQ(box(4)->text(), "1500");
}

TEST_F(BindingTest, ANumberTheColumnCannotHoldLeavesItAndTheRestIsStillWritten) {
    // 1e300 does not fit QTY, which keeps its "7", and CFM from box 4 is still written.
    box(5)->setText(QStringLiteral("1e300"));
    box(4)->setText(QStringLiteral("3"));
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("QTY"), "7");
    EXPECT_EQ(at("CFM"), "3");
}

TEST_F(BindingTest, ANullColumnLeavesItsBoxAndAValueReplacesIt) {
    box(1)->setText(QStringLiteral("before"));
    box(5)->setText(QStringLiteral("before"));
    // An empty text is a null column.
    row.assign(kMAFieldDataColumns, "");
    at("QTY") = "2";
    RecordsetToForm(&form, row, QStringLiteral("box"), UnitSystem::English);
    EXPECT_EQ(box(1)->text(), "before");
    EXPECT_EQ(box(5)->text(), "2");
}

// A number shown in its pattern goes back whole while its box shows it; an
// edit goes back as typed.
TEST_F(BindingTest, ANumberShownInItsPatternGoesBackWhole) {
    at("CFM") = "566.3371";
    RecordsetToForm(&form, row, QStringLiteral("box"), UnitSystem::Metric,
                    [](std::string_view column) { return column == "CFM" ? std::string("#0.00") : std::string(); });
    EXPECT_EQ(box(0)->text(), "566.34");
    EXPECT_EQ(box(4)->text(), "566.34");
    // Set to 0 so that the next read can only bring back the full stored number the unedited boxes
    // stand for.
    at("CFM") = "0";
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("CFM"), "566.3371");
    box(4)->setText(QStringLiteral("566.34"));
    // setText alone does not mark the box as edited; with the flag set, 566.34 is what gets saved.
    box(4)->setModified(true);
    FormToRecordset(&form, row, QStringLiteral("box"));
    EXPECT_EQ(at("CFM"), "566.34");
}

TEST_F(BindingTest, WithoutARowNothingMoves) {
    // An empty row: neither call writes into it or changes any box.
    DesignValues none;
    box(5)->setText(QStringLiteral("4"));
    FormToRecordset(&form, none, QStringLiteral("box"));
    RecordsetToForm(&form, none, QStringLiteral("box"), UnitSystem::English);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(box(5)->text(), "4");
}

} // namespace
} // namespace vanto::airhandler
