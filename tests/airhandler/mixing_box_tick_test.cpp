// "Mixing Box" ticked or unticked changes the air entering the coils and
// nothing else: the coils' fluid temperatures, differences and flows stay as
// typed or stored, through the tick, the rating that follows and the save;
// unticked, the entering-air boxes hold again the air they held before the
// tick, open for typing.
#include "air_handler_fixture.h"

#include "support/screenshots.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;
using Typed = std::vector<std::pair<int, const char*>>;           // box, text
using Columns = std::vector<std::pair<const char*, const char*>>;  // column, text

// Boxes 6 and 7 hold the cooling coil's entering air, 8 and 9 its fluid and
// the quantity its list gives, 11 and 12 the heating coil's; 13 to 22 the
// results.
struct TickCase {
    const char* name;
    UnitSystem units;
    bool coolingFlowGiven;  // "Water Flow Rate" chosen for the cooling coil
    Typed typed;            // on the Performance tab, then rated and stored
    Columns stored;         // the row Save stores once the ticked design is rated
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class MixingBoxTick : public AirHandlerTest, public ::testing::WithParamInterface<TickCase> {
protected:
    std::vector<QString> shownIn(std::initializer_list<int> boxes) const {
        std::vector<QString> texts;
        for (int b : boxes) texts.push_back(box(b));
        return texts;
    }
};

TEST_P(MixingBoxTick, KeepsTheFluidsOfAStoredDesign) {
    const TickCase& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    ratedDesign(c.units);
    if (c.coolingFlowGiven) choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    for (const auto& [index, text] : c.typed) type(index, QString::fromLatin1(text));
    click("CmdRefresh");
    ASSERT_TRUE(window->resultsCurrent());
    click("CmdSaveasNew");
    closeAndReopen();
    ASSERT_TRUE(window);
    const std::vector<QString> fluids = shownIn({8, 9, 11, 12});
    const std::vector<QString> air = shownIn({6, 7});
    const std::vector<QString> results = shownIn({13, 14, 15, 16, 17, 18, 19, 20, 21, 22});

    tick(2);
    EXPECT_EQ(shownIn({8, 9, 11, 12}), fluids);
    EXPECT_TRUE(window->txtMACTL(6)->isReadOnly());
    clickTab(DesignForm::kPerformanceTab);  // rated with the mixing box
    ASSERT_TRUE(window->resultsCurrent());
    EXPECT_EQ(shownIn({8, 9, 11, 12}), fluids);
    EXPECT_EQ(shown("LstCGPMDT"), c.coolingFlowGiven ? "Water Flow Rate" : "Water Temp Diff");
    const std::string picture = std::string("mixing_box_ticked_") + c.name + ".png";
    EXPECT_TRUE(window->grab().save(testing::screenshotPath(picture.c_str())));
    click("CmdSave");
    const DesignValues row = storedDesigns().at(0);
    for (const auto& [column, text] : c.stored) EXPECT_EQ(columnOf(row, column), text) << column;

    // Unticked: the air typed before the tick, and with it the rating then.
    clickTab(DesignForm::kModelTab);
    tick(2, false);
    EXPECT_EQ(shownIn({6, 7}), air);
    EXPECT_FALSE(window->txtMACTL(6)->isReadOnly());
    EXPECT_EQ(shownIn({8, 9, 11, 12}), fluids);
    clickTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shownIn({13, 14, 15, 16, 17, 18, 19, 20, 21, 22}), results);
}

// 44 F chilled water and 170 F hot water, the design; a typed
// cooling flow of 21 GPM; a Metric twin with its differences given.
INSTANTIATE_TEST_SUITE_P(
    Designs, MixingBoxTick,
    ::testing::Values(
        TickCase{"EnglishDifferences", UnitSystem::English, false,
                 {{6, "78"}, {7, "65"}, {8, "44"}, {9, "12.5"}, {11, "170"}, {12, "25"}},
                 {{"CWE", "44"}, {"CDT", "12.5"}, {"C_G_D", "CDT"}, {"HWE", "170"}, {"HDT", "25"}}},
        TickCase{"EnglishCoolingFlowTyped", UnitSystem::English, true,
                 {{8, "44"}, {9, "21"}, {11, "170"}},
                 {{"CWE", "44"}, {"CGPM", "21"}, {"C_G_D", "GPM"}, {"HWE", "170"}, {"HDT", "30"}}},
        TickCase{"MetricDifferences", UnitSystem::Metric, false,
                 {{6, "25.5"}, {7, "18.5"}, {8, "6.5"}, {9, "6.25"}, {11, "76.5"}, {12, "15"}},
                 {{"CWE", "6.5"}, {"CDT", "6.25"}, {"HWE", "76.5"}, {"HDT", "15"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A new design: ticked before its first rating, the rating still takes the
// default conditions; ticked after it, the conditions typed stay.
TEST_F(AirHandlerTest, TheMixingBoxTickedAfterTheFirstRatingKeepsWhatWasTyped) {
    ratedDesign(UnitSystem::English);
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    type(9, QStringLiteral("21"));
    type(8, QStringLiteral("44"));
    click("CmdRefresh");
    EXPECT_EQ(box(9), "21.00");
    clickTab(DesignForm::kModelTab);
    tick(2);
    EXPECT_EQ(box(9), "21.00");
    clickTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(box(9), "21.00");  // the rating read it: no flow computed from a default difference
    EXPECT_EQ(box(8), "44.0");
    EXPECT_EQ(box(6), "80.0");
    EXPECT_EQ(box(7), "67.0");
}

} // namespace
} // namespace vanto::airhandler
