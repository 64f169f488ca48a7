// The batch run over a project's fan-coil designs: the overrides each design
// receives, the checks of the choices, the write-back of the designs the
// calculation rated, and the project's flags and standard values around it.
#include "batch_fixture.h"

#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "reports/batch_override.h"
#include "support/design_values.h"

#include <QRadioButton>
#include <QSqlQuery>

namespace vanto::reports {
namespace {

using testing::designWith;

// ---- the overrides, without a project ----------------------------------------

DesignValues baseDesign() {
    return designWith({{fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CFluid, "EG"}, {fd::CFluidP, "30"},
                       {fd::HDBE, "70"}, {fd::HWE, "180"}, {fd::HFluid, "WTR"}, {fd::REFTYP, "R-22"}});
}

struct ApplyCase {
    const char* name;
    std::vector<Override> overrides;
    std::vector<std::pair<std::size_t, const char*>> changed;  // every other position keeps its text
};

class ApplyOverridesTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyOverridesTest, OnlyTheTickedOnesReachTheirPositions) {
    DesignValues design = baseDesign();
    DesignValues expected = baseDesign();
    for (auto [position, text] : GetParam().changed) expected[position] = text;
    ApplyOverrides(GetParam().overrides, design);
    EXPECT_EQ(design, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Overrides, ApplyOverridesTest,
    ::testing::Values(
        ApplyCase{"EnteringConditionsAsTyped",
                  {{0, true, "78.5", ""}, {1, true, ".", ""}, {2, true, "44", ""}, {5, true, "65", ""},
                   {6, true, "160", ""}, {3, false, "Water", ""}},
                  {{fd::CDBE, "78.5"}, {fd::CWBE, "."}, {fd::CWE, "44"}, {fd::HDBE, "65"}, {fd::HWE, "160"}}},
        ApplyCase{"HeatingPropyleneGlycol", {{7, true, "Propylene Glycol", "40"}},
                  {{fd::HFluid, "PG"}, {fd::HFluidP, "40"}}},
        ApplyCase{"CoolingWaterEmptiesTheConcentration", {{3, true, "Water", ""}},
                  {{fd::CFluid, "WTR"}, {fd::CFluidP, ""}}},
        ApplyCase{"AnUnknownFluidKeepsTheCode", {{3, true, "Brine", "20"}}, {{fd::CFluidP, "20"}}},
        ApplyCase{"NothingTicked", {{0, false, "78", ""}, {7, false, "Ethylene Glycol", "30"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    std::vector<Override> overrides;
    int firstIncomplete;
    bool anyTicked;
};

class CheckChoicesTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckChoicesTest, FindsTheFirstIncompleteOverride) {
    EXPECT_EQ(firstIncomplete(GetParam().overrides), GetParam().firstIncomplete);
    EXPECT_EQ(anyTicked(GetParam().overrides), GetParam().anyTicked);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CheckChoicesTest,
    ::testing::Values(CheckCase{"NothingTicked", {{0, false, "", ""}, {3, false, "", ""}}, -1, false},
                      CheckCase{"WetBulbEmpty", {{0, true, "78", ""}, {1, true, "", ""}}, 1, true},
                      CheckCase{"GlycolWithoutConcentration", {{3, true, "Ethylene Glycol", ""}}, 3, true},
                      CheckCase{"GlycolAtNoPercent", {{7, true, "Propylene Glycol", "0"}}, 7, true},
                      CheckCase{"NoFluidChosen", {{7, true, "", ""}}, 7, true},
                      CheckCase{"WaterNeedsNoConcentration", {{3, true, "Water", ""}}, -1, true},
                      CheckCase{"ALonePointPasses", {{6, true, ".", ""}}, -1, true},
                      CheckCase{"TheFirstInIndexOrderDecides", {{7, true, "", ""}, {2, true, "", ""}}, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the run over a project --------------------------------------------------

class BatchRunTest : public BatchTest {
protected:
    // Tag and result of each design, in key order.
    std::vector<std::pair<std::string, std::string>> run(const std::vector<Override>& overrides) {
        std::vector<std::pair<std::string, std::string>> results;
        RunBatchOverride(ctx, rating, overrides, [&](const BatchResult& r) { results.emplace_back(r.tag, r.result); });
        return results;
    }
    void execSql(const QString& sql) {
        QSqlQuery q(ctx.store().database());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
};

using Results = std::vector<std::pair<std::string, std::string>>;

TEST_F(BatchRunTest, RewritesTheRatedDesignsAndKeepsTheFailingOneAsStored) {
    const qint64 first = storeRated("FC-1");
    const qint64 second = storeUnrated("FC-2");
    const qint64 third = storeRated("FC-3");
    const DesignValues firstBefore = stored(first);
    const DesignValues secondBefore = stored(second);
    ProjectState& state = ctx.state();
    state.ProjectUnsaved = false;

    const Results results = run({{0, true, "75", ""}, {1, true, "62", ""}});
    EXPECT_EQ(results, (Results{{"FC-1", kSuccessful},
                                {"FC-2", "ERROR :Technical data does not exist for this Model"},
                                {"FC-3", kSuccessful}}));
    EXPECT_EQ(stored(second), secondBefore);
    for (const qint64 key : {first, third}) {
        const DesignValues after = stored(key);
        EXPECT_EQ(after[fd::CDBE], "75");
        EXPECT_EQ(after[fd::CWBE], "62");
        // Rated at the new conditions: drier, cooler air takes less heat.
        EXPECT_LT(textToNumber(after[fd::CTL]), textToNumber(firstBefore[fd::CTL]));
        // Columns the run leaves alone: a Null stays Null, a text its text.
        EXPECT_EQ(after[fd::EKW], "");
        EXPECT_EQ(after[fd::Filter], "STD");
        EXPECT_EQ(after[fd::MVolt], "115");
    }
    EXPECT_TRUE(state.ProjectUnsaved);
}

TEST_F(BatchRunTest, ARunThatChangesNoRowLeavesTheProjectSaved) {
    const qint64 key = storeUnrated("FC-9");
    const DesignValues before = stored(key);
    ctx.state().ProjectUnsaved = false;
    const Results results = run({{2, true, "42", ""}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].second, kSuccessful);
    EXPECT_EQ(stored(key), before);
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
}

TEST_F(BatchRunTest, ADesignTheStoreRefusesIsListedWithTheStoresErrorAndKeepsItsRow) {
    const qint64 first = storeRated("FC-1");
    const qint64 second = storeRated("FC-2");
    const DesignValues secondBefore = stored(second);
    execSql("create trigger refuse before update on FileData when old.Tag = 'FC-2' "
            "begin select raise(abort, 'design locked'); end");

    const Results results = run({{5, true, "65", ""}});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].second, kSuccessful);
    EXPECT_EQ(results[1].first, "FC-2");
    EXPECT_NE(results[1].second.find("design locked"), std::string::npos) << results[1].second;
    EXPECT_EQ(stored(first)[fd::HDBE], "65");
    EXPECT_EQ(stored(second), secondBefore);
}

TEST_F(BatchRunTest, FluidOverridesReachEveryDesignAndTheProjectStandardValues) {
    const qint64 first = storeRated("FC-1", "EG", "30");
    const qint64 second = storeRated("FC-2", "EG", "30");
    ProjectState& state = ctx.state();
    state.fixStandardValues(stored(first), false);
    ASSERT_EQ(state.StdCoolingFluid, "EG");

    EXPECT_EQ(run({{3, true, "Water", ""}, {7, true, "Propylene Glycol", "40"}}),
              (Results{{"FC-1", kSuccessful}, {"FC-2", kSuccessful}}));
    for (const qint64 key : {first, second}) {
        const DesignValues after = stored(key);
        EXPECT_EQ(after[fd::CFluid], "WTR");
        EXPECT_EQ(after[fd::CFluidP], "");  // stored as Null
        EXPECT_EQ(after[fd::HFluid], "PG");
        EXPECT_EQ(after[fd::HFluidP], "40");
    }
    // A design window opening any of them now shows the fluids it has.
    EXPECT_TRUE(state.StdValuesSet);
    EXPECT_EQ(state.StdCoolingFluid, "WTR");
    EXPECT_EQ(state.StdCoolingFluidPct, 0);
    EXPECT_EQ(state.StdHeatingFluid, "PG");
    EXPECT_EQ(state.StdHeatingFluidPct, 40);
}

// The fluid overrides of a trial, and the model number each kind of design
// then carries: its fluid letter as the design window composes it for the
// design's pipes and systems, everything else as stored.
struct ModelCase {
    const char* name;
    std::vector<std::pair<std::size_t, const char*>> stored;
    const char* model;
};

class ModelNumberAfterRun : public BatchRunTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelNumberAfterRun, CarriesTheLetterOfTheNewFluids) {
    const qint64 key = storeRatedWith(GetParam().stored);
    EXPECT_EQ(run({{3, true, "Ethylene Glycol", "20"}, {7, true, "Propylene Glycol", "25"}}),
              (Results{{"", kSuccessful}}));
    const DesignValues after = stored(key);
    EXPECT_EQ(after[fd::Model], GetParam().model);
    EXPECT_EQ(after[fd::CFluid], "EG");
    EXPECT_EQ(after[fd::HFluid], "PG");
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ModelNumberAfterRun,
    ::testing::Values(
        ModelCase{"TwoPipeWater", {{fd::Model, "QNT08-3-1-A"}, {fd::CRow, "3"}}, "QNT08-3-1-E"},
        ModelCase{"FourPipeWater", {{fd::Model, "QNT08-B-1-B"}}, "QNT08-B-1-G"},
        // The refrigerant coil keeps its K..M row; only the heating fluid counts.
        ModelCase{"FourPipeDX", {{fd::Model, "QNT08-B-1-K"}, {fd::System1, "DX"}, {fd::REFTYP, "R-410A"}},
                  "QNT08-B-1-L"},
        ModelCase{"HighStaticMotor", {{fd::Model, "ZKY10-4-3-A-HI"}, {fd::CRow, "4"}}, "ZKY10-4-3-E-HI"},
        ModelCase{"ElectricOnly",
                  {{fd::Model, "QNT08"}, {fd::System1, ""}, {fd::CFluid, ""}, {fd::System2, "ELE"}, {fd::EKW, "2"},
                   {fd::EVolt, "115"}},
                  "QNT08"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored row: neither the project's standard altitude nor an open fan-coil
// window's flow check applies to it, and the flags come back as they were.
class FlowGivenWindow : public shell::FakeDesignWindow, public rating::RatedWindow {
public:
    void readChoices(rating::WindowChoices& choices) const override { choices.LstCGPMDT = 1; }
};

TEST_F(BatchRunTest, EachDesignAtItsOwnAltitudeWhateverTheOpenWindowChose) {
    const qint64 key = storeRated("FC-1");
    execSql("update FileData set CGPM = 0.01, Alt = 0");
    ctx.designWindows().registerWindow(Family::FanCoil, [](shell::ShellContext&) { return new FlowGivenWindow; });
    ASSERT_TRUE(ctx.designWindows().show(Family::FanCoil));
    ProjectState& state = ctx.state();
    state.StdValuesSet = true;
    state.StdAltitude = 5000;
    state.NewDesign = true;

    EXPECT_EQ(run({{0, true, "80", ""}}), (Results{{"FC-1", kSuccessful}}));
    EXPECT_EQ(stored(key)[fd::Alt], "0");
    EXPECT_TRUE(state.StdValuesSet);
    EXPECT_TRUE(state.NewDesign);
    state.NewDesign = false;
    state.StdValuesSet = false;
    run({{0, true, "80", ""}});
    EXPECT_FALSE(state.NewDesign);
    EXPECT_FALSE(state.StdValuesSet);
}

// A project the run cannot work on: nothing is rated or listed.
class RefusedRunTest : public BatchRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedRunTest, RatesNothing) {
    // A terminal design, its family chosen after Clear Project; or no database.
    if (GetParam()) job()->optFamily(indexOf(Family::Terminal))->click();
    const qint64 key = storeUnrated("T-1");
    const DesignValues before = stored(key);
    if (!GetParam()) ctx.store().close();
    ctx.state().NewDesign = true;
    bool listed = false;
    try {
        RunBatchOverride(ctx, rating, std::vector<Override>{{0, true, "78", ""}},
                         [&](const BatchResult&) { listed = true; });
        ADD_FAILURE() << "the run went on";
    } catch (const Error& e) {
        if (GetParam()) {
            EXPECT_EQ(e.description(), kFanCoilsOnly);
        }
    }
    EXPECT_FALSE(listed);
    EXPECT_TRUE(ctx.state().NewDesign);
    if (GetParam()) {
        EXPECT_EQ(stored(key), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, RefusedRunTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NotAFanCoilProject" : "NoOpenProject"; });

} // namespace
} // namespace vanto::reports
