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

#include <algorithm>
#include <cmath>

namespace vanto::reports {
namespace {

using testing::designWith;

// ---- the overrides, without a project ----------------------------------------

// Chilled and hot fluids unless a case gives other systems.
DesignValues baseDesign(const char* cooling = "CW", const char* heating = "HW") {
    return designWith({{fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CFluid, "EG"}, {fd::CFluidP, "30"},
                       {fd::HDBE, "70"}, {fd::HWE, "180"}, {fd::HFluid, "WTR"}, {fd::REFTYP, "R-22"},
                       {fd::SSMTP, "5"}, {fd::EKW, "2"}, {fd::System1, cooling}, {fd::System2, heating}});
}

struct ApplyCase {
    const char* name;
    std::vector<Override> overrides;
    std::vector<std::pair<std::size_t, const char*>> changed;  // every other position keeps its text
    const char* cooling = "CW";
    const char* heating = "HW";
};

// ---- the quantity each fluid coil is rated with ------------------------------------

// The quantity its designer's list gave stays, the other is the rating's: a
// flow typed ("GPM") or worked out and kept as the input ("GPM*") is kept,
// a temperature difference likewise.
struct GivenCase {
    const char* code;
    bool flowKept;
};

class EnteredQuantity : public ::testing::TestWithParam<GivenCase> {};

TEST_P(EnteredQuantity, IsTheOneTheDesignGives) {
    DesignValues design = baseDesign();
    design[fd::C_G_D] = GetParam().code;
    design[fd::H_G_D] = std::string(GetParam().code) == "CDT" ? "HDT" : GetParam().code;
    for (const auto& [position, value] : {std::pair{fd::CGPM, "2.417351"}, std::pair{fd::CDT, "10.5"},
                                          std::pair{fd::HGPM, "5.401579"}, std::pair{fd::HDT, "30"}})
        design[position] = value;
    RateWithEnteredQuantities(design);
    EXPECT_EQ(design[fd::CGPM], GetParam().flowKept ? "2.417351" : "");
    EXPECT_EQ(design[fd::CDT], GetParam().flowKept ? "" : "10.5");
    EXPECT_EQ(design[fd::HGPM], GetParam().flowKept ? "5.401579" : "");
    EXPECT_EQ(design[fd::HDT], GetParam().flowKept ? "" : "30");
}

INSTANTIATE_TEST_SUITE_P(Codes, EnteredQuantity,
                         ::testing::Values(GivenCase{"GPM", true}, GivenCase{"GPM*", true}, GivenCase{"CDT", false}),
                         [](const auto& info) {
                             return std::string(info.param.flowKept ? "Flow" : "Difference") +
                                    (std::string(info.param.code) == "GPM*" ? "WorkedOut" : "");
                         });

class ApplyOverridesTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyOverridesTest, OnlyTheTickedOnesReachTheirPositions) {
    DesignValues design = baseDesign(GetParam().cooling, GetParam().heating);
    DesignValues expected = design;
    for (auto [position, text] : GetParam().changed) expected[position] = text;
    ApplyOverrides(GetParam().overrides, design);
    EXPECT_EQ(design, expected);
}

// Every override ticked.
const std::vector<Override> kEveryOverride{{0, true, "78", ""},  {1, true, "64", ""},
                                           {2, true, "44", ""},  {3, true, "Ethylene Glycol", "20"},
                                           {5, true, "68", ""},  {6, true, "160", ""},
                                           {7, true, "Propylene Glycol", "30"}};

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
        ApplyCase{"NothingTicked", {{0, false, "78", ""}, {7, false, "Ethylene Glycol", "30"}}, {}},
        // A design takes only what it has: the entering air always, a
        // fluid's overrides only for its chilled-fluid or hot-water coil.
        ApplyCase{"ChilledAndHotWaterTakeEverything", kEveryOverride,
                  {{fd::CDBE, "78"}, {fd::CWBE, "64"}, {fd::CWE, "44"}, {fd::CFluid, "EG"}, {fd::CFluidP, "20"},
                   {fd::HDBE, "68"}, {fd::HWE, "160"}, {fd::HFluid, "PG"}, {fd::HFluidP, "30"}}},
        ApplyCase{"RefrigerantAndElectricTakeTheAirOnly", kEveryOverride,
                  {{fd::CDBE, "78"}, {fd::CWBE, "64"}, {fd::HDBE, "68"}}, "DX", "ELE"},
        ApplyCase{"SteamKeepsItsHeating", kEveryOverride,
                  {{fd::CDBE, "78"}, {fd::CWBE, "64"}, {fd::CWE, "44"}, {fd::CFluid, "EG"}, {fd::CFluidP, "20"},
                   {fd::HDBE, "68"}},
                  "CW", "STM"},
        ApplyCase{"HeatingOnlyTakesTheAirAndItsFluid", kEveryOverride,
                  {{fd::CDBE, "78"}, {fd::CWBE, "64"}, {fd::HDBE, "68"}, {fd::HWE, "160"}, {fd::HFluid, "PG"},
                   {fd::HFluidP, "30"}},
                  "", "HW"}),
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

// The overrides that take a fluid below its freezing point: every design is
// listed with the refusal naming the fluid, and keeps its row; at the
// freezing point each is rated and stored.
TEST_F(BatchRunTest, AFluidBelowItsFreezingPointIsListedWithItsRefusalAndKeepsItsRow) {
    const qint64 water = storeRated("FC-1");
    const qint64 glycol = storeRated("FC-2", "EG", "30");
    const DesignValues waterBefore = stored(water);
    const DesignValues glycolBefore = stored(glycol);
    const std::string refusal = "ERROR :Entering Fluid Temp for Cooling System has to be at least 19.2 °F: "
                                "Propylene Glycol 20 % freezes below it";

    EXPECT_EQ(run({{2, true, "12", ""}, {3, true, "Propylene Glycol", "20"}}),
              (Results{{"FC-1", refusal}, {"FC-2", refusal}}));
    EXPECT_EQ(stored(water), waterBefore);
    EXPECT_EQ(stored(glycol), glycolBefore);

    EXPECT_EQ(run({{2, true, "19.2", ""}, {3, true, "Propylene Glycol", "20"}}),
              (Results{{"FC-1", kSuccessful}, {"FC-2", kSuccessful}}));
    for (const qint64 key : {water, glycol}) {
        EXPECT_EQ(stored(key)[fd::CWE], "19.2");
        EXPECT_EQ(stored(key)[fd::CFluid], "PG");
    }
}

// The fluid overrides of a trial, and the model number each kind of design
// then carries: its fluid letter as the design window composes it for the
// design's pipes and systems, everything else as stored. A design's fluid
// changes only with its chilled-fluid or hot-water coil.
struct ModelCase {
    const char* name;
    std::vector<std::pair<std::size_t, const char*>> stored;
    const char* model;
    const char* coolingFluid = "EG";
    const char* heatingFluid = "PG";
};

class ModelNumberAfterRun : public BatchRunTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelNumberAfterRun, CarriesTheLetterOfTheNewFluids) {
    const qint64 key = storeRatedWith(GetParam().stored);
    EXPECT_EQ(run({{3, true, "Ethylene Glycol", "20"}, {7, true, "Propylene Glycol", "25"}}),
              (Results{{"", kSuccessful}}));
    const DesignValues after = stored(key);
    EXPECT_EQ(after[fd::Model], GetParam().model);
    EXPECT_EQ(after[fd::CFluid], GetParam().coolingFluid);
    EXPECT_EQ(after[fd::HFluid], GetParam().heatingFluid);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ModelNumberAfterRun,
    ::testing::Values(
        ModelCase{"TwoPipeWater", {{fd::Model, "QNT08-3-1-A"}, {fd::CRow, "3"}}, "QNT08-3-1-E"},
        ModelCase{"FourPipeWater", {{fd::Model, "QNT08-B-1-B"}}, "QNT08-B-1-G"},
        // The refrigerant coil keeps its K..M row; only the heating fluid counts.
        ModelCase{"FourPipeDX",
                  {{fd::Model, "QNT08-B-1-K"}, {fd::System1, "DX"}, {fd::CFluid, ""}, {fd::REFTYP, "R-410A"}},
                  "QNT08-B-1-L", ""},
        ModelCase{"HighStaticMotor", {{fd::Model, "ZKY10-4-3-A-HI"}, {fd::CRow, "4"}}, "ZKY10-4-3-E-HI"},
        ModelCase{"ElectricOnly",
                  {{fd::Model, "QNT08"}, {fd::System1, ""}, {fd::CFluid, ""}, {fd::System2, "ELE"}, {fd::HFluid, ""},
                   {fd::EKW, "2"}, {fd::EVolt, "115"}},
                  "QNT08", "", ""}),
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

// ---- what applies to which design ----------------------------------------------

// The kinds of design of a four-pipe unit, with the model number the design
// window composes for each: chilled and hot water as the window stores them
// (the temperature differences entered), refrigerant with an electric
// heater, chilled water with steam.
using Changes = std::vector<std::pair<std::size_t, const char*>>;
const Changes kChilledHotWater{{fd::Tag, "CW-HW"}, {fd::C_G_D, "CDT"}, {fd::H_G_D, "HDT"}};
const Changes kRefrigerantElectric{{fd::Tag, "DX-ELE"}, {fd::Model, "QNT08-B-1-"}, {fd::System1, "DX"},
                                   {fd::CFluid, ""},     {fd::REFTYP, "R-410A"},    {fd::System2, "ELE"},
                                   {fd::HFluid, ""},     {fd::EKW, "2"},            {fd::EVolt, "115"}};
const Changes kChilledWaterSteam{
    {fd::Tag, "CW-STM"}, {fd::Model, "QNT08-B-1-D"}, {fd::C_G_D, "CDT"}, {fd::System2, "STM"}, {fd::HFluid, ""}};

struct ScopeCase {
    const char* name;
    std::vector<Override> overrides;
};

class OverrideScopeTest : public BatchRunTest, public ::testing::WithParamInterface<ScopeCase> {};

// Each design takes the entering air, and a fluid's overrides only for its
// chilled-fluid or hot-water coil; a refrigerant's liquid and suction, a
// steam pressure and an electric heater stay as stored, and the design
// still rates.
TEST_P(OverrideScopeTest, EachDesignTakesOnlyWhatItHas) {
    std::vector<qint64> keys;
    for (const Changes* kind : {&kChilledHotWater, &kRefrigerantElectric, &kChilledWaterSteam})
        keys.push_back(storeRatedWith(*kind));
    std::vector<DesignValues> before;
    for (const qint64 key : keys) before.push_back(stored(key));

    EXPECT_EQ(run(GetParam().overrides),
              (Results{{"CW-HW", kSuccessful}, {"DX-ELE", kSuccessful}, {"CW-STM", kSuccessful}}));
    // The check boxes each kind of design takes.
    const std::vector<std::vector<int>> taken{{0, 1, 2, 3, 5, 6, 7}, {0, 1, 5}, {0, 1, 2, 3, 5}};
    for (std::size_t d = 0; d < keys.size(); ++d) {
        const DesignValues after = stored(keys[d]);
        DesignValues expected = before[d];
        for (const Override& o : GetParam().overrides) {
            if (std::find(taken[d].begin(), taken[d].end(), o.index) == taken[d].end()) continue;
            const OverrideTarget* t = overrideTarget(o.index);
            if (!t->isFluid()) {
                expected[t->position] = o.value;
                continue;
            }
            expected[t->position] = o.value == "Ethylene Glycol" ? "EG" : "PG";
            expected[t->concentrationPosition] = o.concentration;
        }
        SCOPED_TRACE(before[d][fd::Tag]);
        for (const OverrideTarget& t : overrideTargets()) {
            EXPECT_EQ(after[t.position], expected[t.position]) << columnsOf(ProjectTable::FileData)[t.position].name;
            if (t.isFluid()) {
                EXPECT_EQ(after[t.concentrationPosition], expected[t.concentrationPosition]);
            }
        }
        for (const std::size_t p : {fd::DXSuct, fd::REFTYP, fd::SSMTP, fd::EKW, fd::EVolt, fd::System1, fd::System2})
            EXPECT_EQ(after[p], before[d][p]) << columnsOf(ProjectTable::FileData)[p].name;
    }
    // The refrigerant's liquid temperature (100 °F, as rated) and the model
    // numbers of designs whose fluids stayed.
    EXPECT_EQ(stored(keys[1])[fd::CWE], "100");
    EXPECT_EQ(stored(keys[1])[fd::Model], "QNT08-B-1-");
}

INSTANTIATE_TEST_SUITE_P(
    Overrides, OverrideScopeTest,
    ::testing::Values(ScopeCase{"CoolingDryBulb", {{0, true, "78", ""}}},
                      ScopeCase{"CoolingWetBulb", {{1, true, "64", ""}}},
                      ScopeCase{"CoolingFluidTemperature", {{2, true, "44", ""}}},
                      ScopeCase{"CoolingFluid", {{3, true, "Ethylene Glycol", "20"}}},
                      ScopeCase{"HeatingDryBulb", {{5, true, "68", ""}}},
                      ScopeCase{"HeatingFluidTemperature", {{6, true, "160", ""}}},
                      ScopeCase{"HeatingFluid", {{7, true, "Propylene Glycol", "30"}}},
                      ScopeCase{"Every", kEveryOverride}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- re-rating ---------------------------------------------------------------------

class StableRerating : public BatchRunTest, public ::testing::WithParamInterface<UnitSystem> {
protected:
    // The results of the stored rows rounded as the design window shows and
    // stores them: one decimal in English, two in Metric.
    void roundResultsAsTheWindowStores(bool metric) {
        for (const char* column : {"CFM", "CPD", "CDBL", "CTL", "CSL", "CWBL", "HDBL", "HPD", "HSL", "SSTML", "TSS",
                                   "FAV"})
            execSql(QStringLiteral("update FileData set %1 = round(%1, %2)")
                        .arg(QLatin1String(column))
                        .arg(metric ? 2 : 1));
    }
};

// Whether a value agrees with a stored text to the digits the text has.
bool agreesToTheStoredDigits(const std::string& value, const std::string& stored) {
    if (stored.empty() || value.empty() || !isNumber(stored)) return value == stored;
    const std::size_t point = stored.find('.');
    const int decimals = point == std::string::npos ? 0 : int(stored.size() - point - 1);
    return std::fabs(textToNumber(value) - textToNumber(stored)) <= 0.5000001 * std::pow(10.0, -decimals);
}

// Designs rated at the conditions typed for them and stored with their
// results rounded as the window shows them: a run whose override changes
// nothing a design uses (the dry bulb the designs have) gives every result
// again to the digits stored, and a second run leaves every row as the
// first stored it, to the last digit, and the project saved. Chilled and hot
// water with the differences or the flows entered, or stored without saying
// which; refrigerant and electric; steam.
TEST_P(StableRerating, ARunThatChangesNothingUsedGivesEveryResultAgain) {
    const bool metric = GetParam() == UnitSystem::Metric;
    if (metric) job()->selectUnits(indexOf(UnitSystem::Metric));
    const Changes typed = metric ? Changes{{fd::CDBE, "26.7"}, {fd::CWBE, "19.4"}, {fd::CWE, "7.2"},
                                           {fd::CDT, "5.6"},   {fd::DXSuct, "7.2"}, {fd::HDBE, "21.1"},
                                           {fd::HWE, "82.2"},  {fd::HDT, "16.7"},  {fd::SSMTP, "34.5"},
                                           {fd::Alt, "300"}}
                                 : Changes{{fd::CDBE, "80"},  {fd::CWBE, "66.5"}, {fd::CWE, "44"},
                                           {fd::CDT, "10"},   {fd::DXSuct, "45"}, {fd::HDBE, "70"},
                                           {fd::HWE, "180"},  {fd::HDT, "30"},   {fd::SSMTP, "5"},
                                           {fd::Alt, "1000"}};
    const auto at = [&](const Changes& kind, const Changes& more = {}) {
        Changes all = typed;
        all.insert(all.end(), kind.begin(), kind.end());
        all.insert(all.end(), more.begin(), more.end());
        return storeRatedWith(all, false);
    };
    std::vector<qint64> keys{
        at(kChilledHotWater),
        at(kRefrigerantElectric, {{fd::CWE, metric ? "37.8" : "100"}}),  // the refrigerant's liquid
        at(kChilledWaterSteam),
        at({{fd::Tag, "FLOWS"}, {fd::C_G_D, "GPM"}, {fd::H_G_D, "GPM"}, {fd::CDT, ""}, {fd::HDT, ""},
            {fd::CGPM, metric ? "0.19" : "3"}, {fd::HGPM, metric ? "0.09" : "1.5"}}),
        at({{fd::Tag, "UNSAID"}}),
    };
    roundResultsAsTheWindowStores(metric);
    std::vector<DesignValues> before;
    for (const qint64 key : keys) before.push_back(stored(key));
    const std::vector<Override> sameDryBulb{{0, true, before[0][fd::CDBE], ""}};

    const Results results = run(sameDryBulb);
    ASSERT_EQ(results.size(), keys.size());
    const auto columns = columnsOf(ProjectTable::FileData);
    std::vector<DesignValues> rerated;
    for (std::size_t d = 0; d < keys.size(); ++d) {
        SCOPED_TRACE(before[d][fd::Tag]);
        EXPECT_EQ(results[d].second, kSuccessful);
        rerated.push_back(stored(keys[d]));
        for (std::size_t i = 1; i < columns.size(); ++i)
            EXPECT_TRUE(agreesToTheStoredDigits(rerated[d][i], before[d][i]))
                << columns[i].name << ": " << rerated[d][i] << " stored " << before[d][i];
    }

    ctx.state().ProjectUnsaved = false;
    run(sameDryBulb);
    for (std::size_t d = 0; d < keys.size(); ++d) EXPECT_EQ(stored(keys[d]), rerated[d]) << before[d][fd::Tag];
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
}

INSTANTIATE_TEST_SUITE_P(Units, StableRerating, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) { return info.param == UnitSystem::Metric ? "Metric" : "English"; });

// ---- many designs ---------------------------------------------------------------

// Forty designs of one unit, each stored with its own set of stale cooling
// results, so that a run writes forty different sets of columns, more than
// the run keeps prepared: each design is written with its own columns alone
// and afterwards all forty rows are the same design, their tags apart. (A
// run once wrote every column of the sets beyond those it kept, emptying
// each design's tag, model and systems.)
TEST_F(BatchRunTest, EachDesignKeepsTheColumnsItsRunDoesNotChangeHoweverManySetsOfColumnsTheRunWrites) {
    const char* stale[] = {"CTL", "CSL", "CDBL", "CWBL", "CPD", "FAV"};
    std::vector<qint64> keys;
    for (int i = 1; i <= 40; ++i) {
        keys.push_back(storeRated(("FC-" + std::to_string(i)).c_str()));
        for (std::size_t c = 0; c < std::size(stale); ++c)
            if (i >> c & 1)
                execSql(QStringLiteral("update FileData set %1 = 0.0947 where ID = %2")
                            .arg(QLatin1String(stale[c]))
                            .arg(keys.back()));
    }

    const Results results = run({{5, true, "68.5", ""}});
    ASSERT_EQ(results.size(), keys.size());
    const DesignValues first = stored(keys.front());
    EXPECT_EQ(first[fd::HDBE], "68.5");
    EXPECT_EQ(first[fd::Model], "QNT08-B-1-B");
    for (std::size_t d = 0; d < keys.size(); ++d) {
        EXPECT_EQ(results[d].second, kSuccessful);
        DesignValues row = stored(keys[d]);
        EXPECT_EQ(row[fd::Tag], "FC-" + std::to_string(d + 1));
        row[fd::ID] = first[fd::ID];
        row[fd::Tag] = first[fd::Tag];
        EXPECT_EQ(row, first) << "FC-" << d + 1;
    }
}

// Designs are read a few at a time as the run goes: one that cannot be
// read (a value no single holds) after others were rated stops the run
// there, and nothing of it is stored.
TEST_F(BatchRunTest, ADesignThatCannotBeReadStopsTheRunWithEveryRowAsItWas) {
    {
        shell::ProjectStore::Transaction stores(ctx.store(), "test");
        for (int i = 1; i <= 600; ++i) storeRated(("FC-" + std::to_string(i)).c_str());
        stores.commit();
    }
    execSql("update FileData set CTL = 1e300 where ID = (select max(ID) from FileData)");
    QSqlQuery rows(ctx.store().database());
    const auto allRows = [&] {
        std::vector<std::vector<QVariant>> all;
        EXPECT_TRUE(rows.exec("select * from FileData order by ID"));
        while (rows.next()) {
            std::vector<QVariant> row;
            for (int c = 0; c < int(kFileDataColumns); ++c) row.push_back(rows.value(c));
            all.push_back(row);
        }
        return all;
    };
    const auto rowsBefore = allRows();
    ctx.state().ProjectUnsaved = false;

    const Results results = run({{0, true, "77.5", ""}});
    ASSERT_GE(results.size(), 2u);
    EXPECT_LT(results.size(), 600u);
    EXPECT_EQ(results.front().second, kSuccessful);
    EXPECT_EQ(results.back().first, "");
    EXPECT_EQ(results.back().second, std::string(kNothingStored) + " (Overflow).");
    EXPECT_EQ(allRows(), rowsBefore);
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
}

// ---- one transaction ------------------------------------------------------------

// The second of three designs is refused by the database after a trigger
// wrote elsewhere: its savepoint undoes both, the others are stored.
TEST_F(BatchRunTest, AFailingWriteIsUndoneToItsSavepointAndTheOthersAreStored) {
    const qint64 first = storeRated("FC-1");
    const qint64 second = storeRated("FC-2");
    const qint64 third = storeRated("FC-3");
    const DesignValues secondBefore = stored(second);
    execSql("create table Audit (Tag text)");
    execSql("create trigger refuse before update on FileData when old.Tag = 'FC-2' "
            "begin insert into Audit values (old.Tag); select raise(fail, 'design locked'); end");
    ctx.state().ProjectUnsaved = false;

    const Results results = run({{0, true, "76", ""}});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], (std::pair<std::string, std::string>{"FC-1", kSuccessful}));
    EXPECT_NE(results[1].second.find("design locked"), std::string::npos) << results[1].second;
    EXPECT_EQ(results[2], (std::pair<std::string, std::string>{"FC-3", kSuccessful}));
    EXPECT_EQ(stored(first)[fd::CDBE], "76");
    EXPECT_EQ(stored(second), secondBefore);
    EXPECT_EQ(stored(third)[fd::CDBE], "76");
    QSqlQuery audit(ctx.store().database());
    ASSERT_TRUE(audit.exec("select count(*) from Audit") && audit.next());
    EXPECT_EQ(audit.value(0).toInt(), 0);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
}

// The end of a run the database refuses: every row as it was, the project
// and its standard values as they were, and the list says so.
class UnstoredRunTest : public BatchRunTest {
protected:
    void expectNothingChanged(const Results& results, const std::vector<std::pair<qint64, DesignValues>>& rows) {
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back().first, "");
        EXPECT_EQ(results.back().second.rfind(kNothingStored, 0), 0u) << results.back().second;
        for (const auto& [key, before] : rows) EXPECT_EQ(stored(key), before);
        EXPECT_FALSE(ctx.state().ProjectUnsaved);
        EXPECT_EQ(ctx.state().StdCoolingFluid, "EG");
    }
    std::vector<std::pair<qint64, DesignValues>> storeThree() {
        std::vector<std::pair<qint64, DesignValues>> rows;
        for (const char* tag : {"FC-1", "FC-2", "FC-3"}) {
            const qint64 key = storeRated(tag, "EG", "30");
            rows.emplace_back(key, stored(key));
        }
        ctx.state().fixStandardValues(rows.front().second, false);
        ctx.state().ProjectUnsaved = false;
        return rows;
    }
};

TEST_F(UnstoredRunTest, ARefusedCommitLeavesEveryRowAsItWas) {
    const auto rows = storeThree();
    // Every write leaves a reference that the commit finds dangling.
    execSql("pragma foreign_keys = on");
    execSql("create table Locks (ID integer primary key)");
    execSql("create table Pending (Lock integer references Locks(ID) deferrable initially deferred)");
    execSql("create trigger pending after update on FileData begin insert into Pending values (1); end");

    const Results results = run({{3, true, "Water", ""}});
    ASSERT_EQ(results.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(results[i].second, kSuccessful);
    EXPECT_NE(results.back().second.find("FOREIGN KEY"), std::string::npos) << results.back().second;
    expectNothingChanged(results, rows);
}

TEST_F(UnstoredRunTest, ATransactionTheDatabaseEndsStopsTheRun) {
    const auto rows = storeThree();
    execSql("create trigger refuse before update on FileData when old.Tag = 'FC-2' "
            "begin select raise(rollback, 'disk gone'); end");

    const Results results = run({{3, true, "Water", ""}});
    ASSERT_EQ(results.size(), 3u);  // FC-3 is not rated
    EXPECT_EQ(results[0].second, kSuccessful);
    EXPECT_EQ(results[1].first, "FC-2");
    EXPECT_NE(results[1].second.find("disk gone"), std::string::npos) << results[1].second;
    expectNothingChanged(results, rows);
}

// A disk that fills in the middle of the run (the database may grow no
// further, and rows that take their results need room): the run stops at
// the first design there is no room for, and every row stays as it was,
// whether or not the table has triggers that give each write a savepoint.
class FullDiskRunTest : public UnstoredRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullDiskRunTest, StopsTheRunAndLeavesEveryRowAsItWas) {
    {
        shell::ProjectStore::Transaction stores(ctx.store(), "test");
        for (int i = 1; i <= 120; ++i) storeRated(("FC-" + std::to_string(i)).c_str());
        stores.commit();
    }
    execSql("update FileData set CTL = null, CSL = null, CDBL = null, CWBL = null, CPD = null, HSL = null, "
            "HDBL = null, HPD = null, FAV = null");
    execSql("vacuum");
    std::vector<std::pair<qint64, DesignValues>> rows;
    QSqlQuery keys(ctx.store().database());
    ASSERT_TRUE(keys.exec("select ID from FileData order by ID"));
    while (keys.next()) rows.emplace_back(keys.value(0).toLongLong(), stored(keys.value(0).toLongLong()));
    ctx.state().ProjectUnsaved = false;
    if (GetParam()) execSql("create trigger audit before update on FileData begin select 1; end");
    fillTheDatabaseDisk();

    const Results results = run({{3, true, "Ethylene Glycol", "37.5"}});
    ASSERT_GE(results.size(), 2u);
    EXPECT_LT(results.size(), rows.size() + 1) << "the run went on past the full disk";
    // The design the disk had no room for, and the closing line, name the
    // database and its full disk.
    const std::string fullDisk = fullDiskText().toStdString();
    EXPECT_EQ(results[results.size() - 2].second, fullDisk);
    EXPECT_EQ(results.back().first, "");
    EXPECT_EQ(results.back().second, std::string(kNothingStored) + " (" + fullDisk + ").");
    for (const auto& [key, before] : rows) EXPECT_EQ(stored(key), before);
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
}

INSTANTIATE_TEST_SUITE_P(Triggers, FullDiskRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithATrigger" : "WithoutTriggers"; });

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
