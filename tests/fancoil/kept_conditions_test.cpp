// A design keeps the conditions its boxes hold through every choice of its
// Model tab: only a new design's first rating is at the standard rating
// conditions. After that a change of series, model, size, coil, heater or
// any other unit choice empties the results, and the next rating reads the
// conditions the boxes hold, on a new design and on one reopened from the
// list alike; Save then stores those conditions, never the standard ones.
#include "fan_coil_fixture.h"

#include <QComboBox>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

// A 2-pipe chilled-water unit with electric heat (QNT06-3-1-...).
constexpr UnitChoice kUnit{"Horizontal Basic Series", "QNT", "6", "2-Pipe", "3-Row Coil", "Right"};

// The user's conditions, the cooling flow given: none is a standard value.
struct Condition {
    const char* box;
    const char* text;      // typed
    const char* reopened;  // as a reopened design shows it: the window's decimals (a given flow whole)
};
constexpr Condition kOwnConditions[] = {{"TxtCDBE", "78.25", "78.3"},
                                        {"TxtCWBE", "63.5", "63.5"},
                                        {"TxtCWE", "44.75", "44.8"},
                                        {"TxtCGPMDTSuct", "2.75", "2.75"},
                                        {"TxtHDBE", "63.5", "63.5"}};

enum class Design { New, Reopened };

class KeptConditions : public FanCoilTest {
protected:
    // The unit with 2.5 kW of electric heat, rated at the user's conditions;
    // a reopened one was added to the project and opened from the list. The
    // window ends on the Model tab.
    void ratedAtOwnConditions(Design design) {
        newDesign();
        choose(kUnit);
        click("OptSysHeat_2");
        choose("CmbMotorVolt", "115");
        choose("CmbHVolt", "115");
        choose("CmbHKW", "2.5");
        toTab(DesignForm::kPerformanceTab);
        ASSERT_EQ(shown("TxtCDBE"), "80.0");  // the first rating: the standard conditions
        choose("LstCGPMDT", "Water Flow Rate");
        for (const Condition& c : kOwnConditions) type(c.box, QString::fromLatin1(c.text));
        press("CmdRefresh");
        ASSERT_FALSE(shown("TxtCTL").isEmpty());
        if (design == Design::Reopened) {
            press("CmdSaveasNew");
            fireRefresh();
            ASSERT_TRUE(reopenCurrent());
            ASSERT_EQ(shown("TxtModel"), storedRow()[fd::Model].c_str());
        }
        toTab(DesignForm::kModelTab);
    }

    // Every list the change left without its item chosen again, as the user
    // completes the unit; electric heat as it was.
    void completeUnit() {
        const std::pair<const char*, const char*> steps[] = {{"CmbModel", kUnit.model}, {"CmbSize", kUnit.size},
                                                             {"CmbPipe", kUnit.pipe},   {"CmbPipeSystem", kUnit.arrangement},
                                                             {"CmbPipeEntry", kUnit.entry}};
        for (const auto& [name, item] : steps)
            if (list(name)->currentIndex() < 0) choose(name, QString::fromLatin1(item));
        if (!checked("OptSysHeat_2")) click("OptSysHeat_2");
        if (list("CmbHVolt")->currentIndex() < 0) choose("CmbHVolt", "115");
        if (list("CmbHKW")->currentIndex() < 0) choose("CmbHKW", "2.5");
    }

    QStringList results() const {
        QStringList r;
        for (const char* name : {"TxtCFM", "TxtCTL", "TxtCSL", "TxtCDBL", "TxtWBL", "TxtCPD", "TxtCGPMDTO", "TxtHSL",
                                 "TxtHDBL"})
            if (!control(name)->isHidden()) r << shown(name);  // DX: no fluid quantity
        return r;
    }

    // Rated at the conditions the boxes hold (but those of the boxes the
    // change gave another quantity), and rated so again.
    void expectRatedAtOwnConditions(Design design, const std::vector<std::string>& changedBoxes = {}) {
        EXPECT_FALSE(ctx.state().NewDesign);
        for (const Condition& c : kOwnConditions)
            if (std::ranges::find(changedBoxes, c.box) == changedBoxes.end()) {
                EXPECT_EQ(shown(c.box), design == Design::New ? c.text : c.reopened) << c.box;
            }
        const QStringList rated = results();
        EXPECT_FALSE(rated.contains(QString())) << rated.join(' ').toStdString();
        EXPECT_TRUE(window->resultsCurrent());
        // A rating is a function of the inputs: the same inputs again, the same results.
        type("TxtCDBE", "0");
        type("TxtCDBE", QString::fromLatin1(kOwnConditions[0].text));
        press("CmdRefresh");
        EXPECT_EQ(results(), rated);
    }
};

// ---- every Model-tab choice that empties the results ---------------------------

struct UnitChange {
    const char* name;
    std::function<void(KeptConditions&)> change;
    std::vector<std::string> changedBoxes;  // boxes the change gives another quantity
};

class EveryUnitChoice : public KeptConditions,
                        public ::testing::WithParamInterface<std::tuple<UnitChange, Design>> {};

TEST_P(EveryUnitChoice, EmptiesTheResultsAndKeepsTheConditions) {
    const auto& [c, design] = GetParam();
    ratedAtOwnConditions(design);
    c.change(*this);
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_FALSE(window->resultsCurrent());
    EXPECT_FALSE(control("CmdSaveasNew")->isEnabled());
    completeUnit();
    toTab(DesignForm::kPerformanceTab);
    ASSERT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    if (c.changedBoxes.empty()) {
        EXPECT_EQ(shown("LstCGPMDT"), "Water Flow Rate");
    }
    expectRatedAtOwnConditions(design, c.changedBoxes);
}

const auto kChoiceName = [](const auto& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Design::New ? "OnANewDesign" : "OnAReopenedDesign");
};

INSTANTIATE_TEST_SUITE_P(
    Choices, EveryUnitChoice,
    ::testing::Combine(
        ::testing::Values(
            UnitChange{"Series", [](KeptConditions& t) { t.choose("CmbType", "Horizontal Basic Series"); }, {}},
            UnitChange{"Model", [](KeptConditions& t) { t.choose("CmbModel", "QNG"); }, {}},
            UnitChange{"Size", [](KeptConditions& t) { t.choose("CmbSize", "8"); }, {}},
            UnitChange{"PipeConfiguration", [](KeptConditions& t) { t.choose("CmbPipe", "2-Pipe"); }, {}},
            UnitChange{"PipeSystem", [](KeptConditions& t) { t.choose("CmbPipeSystem", "4-Row Coil"); }, {}},
            UnitChange{"PipeEntry", [](KeptConditions& t) { t.choose("CmbPipeEntry", "Left"); }, {}},
            UnitChange{"Filter", [](KeptConditions& t) { t.choose("CmbFilter", "Washable"); }, {}},
            UnitChange{"HeaterKw", [](KeptConditions& t) { t.choose("CmbHKW", "3"); }, {}},
            UnitChange{"Quantity", [](KeptConditions& t) { t.type("TxtQty", "2"); }, {}}),
        ::testing::Values(Design::New, Design::Reopened)),
    kChoiceName);

// The media a reopened design fixed as the project's are locked there: a
// new design's only.
INSTANTIATE_TEST_SUITE_P(
    Media, EveryUnitChoice,
    ::testing::Combine(
        ::testing::Values(
            UnitChange{"CoolingFluid",
                       [](KeptConditions& t) {
                           t.choose("CmbCFluid", "Propylene Glycol");
                           t.type("TxtCFPerc", "25");
                       },
                       {}},
            // The box held the cooling flow; under DX it holds the suction,
            // which starts at its standard value, and the fluid temperature
            // box the refrigerant's liquid.
            UnitChange{"Refrigerant",
                       [](KeptConditions& t) {
                           t.click("OptSysCool_1");
                           t.choose("CmbRefTyp", "R-410A");
                           EXPECT_EQ(t.shown("TxtCGPMDTSuct"), "45.0");
                       },
                       {"TxtCGPMDTSuct", "TxtCWE"}}),
        ::testing::Values(Design::New)),
    kChoiceName);

// The heater of a design reopened from the list changed from 2.5 to 3 kW:
// rated at its own conditions, and Save stores them with the new heater.
TEST_F(KeptConditions, AReopenedDesignsNewHeaterIsSavedWithItsConditions) {
    ratedAtOwnConditions(Design::Reopened);
    choose("CmbHKW", "3");
    toTab(DesignForm::kPerformanceTab);
    expectRatedAtOwnConditions(Design::Reopened);
    press("CmdSave");
    const DesignValues saved = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    EXPECT_EQ(saved[fd::EKW], "3");
    EXPECT_EQ(saved[fd::CDBE], "78.25");
    EXPECT_EQ(saved[fd::CWBE], "63.5");
    EXPECT_EQ(saved[fd::CWE], "44.75");
    EXPECT_EQ(saved[fd::CGPM], "2.75");
    EXPECT_EQ(saved[fd::C_G_D], "GPM");
    EXPECT_EQ(saved[fd::HDBE], "63.5");
    EXPECT_FALSE(saved[fd::HSL].empty());
}

// ---- what the standard conditions still fill ---------------------------------------

// An "Electric Only" unit turned into a unit with water coils: its heating
// air stays, the cooling and the hot water it never had start at the
// standard conditions.
TEST_F(KeptConditions, ASystemChosenLaterStartsAtTheStandardConditions) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "6", "Electric Only"});
    choose("CmbHVolt", "115");
    choose("CmbHKW", "2.5");
    toTab(DesignForm::kPerformanceTab);
    type("TxtHDBE", "63.5");
    press("CmdRefresh");
    ASSERT_FALSE(shown("TxtHSL").isEmpty());

    toTab(DesignForm::kModelTab);
    choose({"", "", "", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    ASSERT_TRUE(checked("OptSysCool_0"));
    ASSERT_TRUE(checked("OptSysHeat_0"));
    toTab(DesignForm::kPerformanceTab);
    EXPECT_FALSE(ctx.state().NewDesign);
    EXPECT_EQ(shown("TxtHDBE"), "63.5");
    for (const auto& [name, standard] : {std::pair{"TxtCDBE", "80.0"}, std::pair{"TxtCWBE", "67.0"},
                                          std::pair{"TxtCWE", "45.0"}, std::pair{"TxtCGPMDTSuct", "10.0"},
                                          std::pair{"TxtHWESTMP", "180.0"}, std::pair{"TxtHGPMDT", "30.0"}})
        EXPECT_EQ(shown(name), standard) << name;
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
}

// A first rating that fails shows no conditions: the design stays new, the
// user may leave the Performance tab, and the next rating is at the
// standard conditions.
TEST_F(KeptConditions, AFirstRatingThatFailsLeavesTheDesignNew) {
    QSqlQuery remove(ctx.store().database());
    ASSERT_TRUE(remove.exec(QStringLiteral("delete from TechData where model = 'QNT08'")));
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil", "Right"});
    messages.expect("Design Calculation", "ERROR :Technical data does not exist for this Model");
    toTab(DesignForm::kPerformanceTab);
    EXPECT_TRUE(ctx.state().NewDesign);
    toTab(DesignForm::kModelTab);
    ASSERT_EQ(window->currentTab(), DesignForm::kModelTab);
    choose("CmbSize", "6");
    choose({"", "", "", "", "3-Row Coil", "Right"});
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCDBE"), "80.0");
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_FALSE(ctx.state().NewDesign);
}

} // namespace
} // namespace vanto::fancoil
