// The rows a batch run stores, against the rows the fan-coil window stores:
// a design saved through the window's own Save As New (or, for steam, which
// the window does not offer for a new design, a row as the window stores
// one) keeps every column under a run that changes nothing, and a run that
// changes its entering air leaves empty every column its systems do not use.
#include "fan_coil_fixture.h"

#include "common/project_tables.h"
#include "reports/batch_override.h"
#include "support/design_values.h"

#include <QSqlQuery>

#include <functional>

namespace vanto::reports {
namespace {

using shell::DesignForm;

constexpr fancoil::UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe",
                                        "3-Row Cooling & 1-Row Heating", "Right"};
constexpr fancoil::UnitChoice kTwoPipe{"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil", "Right"};

class SavedRows;

struct SavedCase {
    const char* name;
    UnitSystem units;
    std::function<void(SavedRows&)> save;  // stores the project's one design
    const char* newHeatingDryBulb;         // in the job's units
    // The window opens the design and saves it as it is. Not so a
    // refrigerant design with electric heat, which the window rates again at
    // the standard entering air, nor the steam row, whose model the window
    // does not offer.
    bool reopens = true;
};

class SavedRows : public fancoil::FanCoilTest, public ::testing::WithParamInterface<SavedCase> {
public:
    // The window's Save As New of the design it rated, the window then closed.
    void saveFromWindow() {
        type("TxtUnitTag", QStringLiteral("FC-2.75"));
        press("CmdSaveasNew");
        ctx.designWindows().close(Family::FanCoil);
        settle();
    }

    // A chilled-water design with steam heat rated at the conditions given
    // and stored as the window stores a design: the columns of the systems
    // it lacks empty, the results as rated.
    void storeSteamDesign(const std::vector<std::pair<std::size_t, const char*>>& typed) {
        ProjectState& state = ctx.state();
        state.designValues = vanto::testing::designWith(
            {{fd::Tag, "FC-S"}, {fd::Model, "QNT08-B-1-D"}, {fd::QTY, "1"}, {fd::SPD, "High"}, {fd::CRow, "3"},
             {fd::System1, "CW"}, {fd::CFluid, "WTR"}, {fd::C_G_D, "CDT"}, {fd::System2, "STM"}, {fd::ESP, "0"},
             {fd::MVolt, "115"}, {fd::Filter, "STD"}});
        for (auto [position, text] : typed) state.designValues[position] = text;
        state.NewDesign = false;
        rating.DesignCalculations();
        ctx.store().saveDesign(ProjectTable::FileData, state.designValues, 0);
        QSqlQuery q(ctx.store().database());
        ASSERT_TRUE(q.exec("update FileData set HWE = null, HGPM = null, HDT = null, HPD = null, HRow = null, "
                           "HFluid = null, HFluidP = null, H_G_D = null, DXSuct = null, REFTYP = null, EKW = null, "
                           "EVolt = null, CWL = null, HDPAJ = null, CFluidP = null"));
    }

    DesignValues onlyRow() {
        const std::vector<DesignValues> rows = ctx.store().readDesigns(ProjectTable::FileData);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? DesignValues{} : rows.front();
    }

    std::vector<std::string> run(const std::vector<Override>& overrides) {
        std::vector<std::string> results;
        RunBatchOverride(ctx, rating, overrides, [&](const BatchResult& r) { results.push_back(r.result); });
        return results;
    }
};

TEST_P(SavedRows, ARunKeepsWhatTheWindowStoredAndWritesNothingTheSystemsLack) {
    const SavedCase& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    c.save(*this);
    if (HasFatalFailure()) return;
    const DesignValues saved = onlyRow();
    ASSERT_FALSE(saved[fd::CTL].empty());
    const auto columns = columnsOf(ProjectTable::FileData);

    // The cooling dry bulb the design has: nothing changes, to the last digit.
    ctx.state().ProjectUnsaved = false;
    EXPECT_EQ(run({{0, true, saved[fd::CDBE], ""}}), std::vector<std::string>{kSuccessful});
    const DesignValues again = onlyRow();
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(again[i], saved[i]) << columns[i].name;
    EXPECT_FALSE(ctx.state().ProjectUnsaved);

    // A new heating dry bulb: the design is rated again, and what its
    // systems do not use stays empty.
    EXPECT_EQ(run({{5, true, c.newHeatingDryBulb, ""}}), std::vector<std::string>{kSuccessful});
    const DesignValues rerated = onlyRow();
    EXPECT_EQ(rerated[fd::HDBE], c.newHeatingDryBulb);
    EXPECT_NE(rerated[fd::HDBL], saved[fd::HDBL]);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (saved[i].empty()) {
            EXPECT_EQ(rerated[i], "") << columns[i].name;
        }
    }
    EXPECT_TRUE(ctx.state().ProjectUnsaved);

    // The row is the one the window stores for the design: opened there,
    // rated again and saved unchanged, it stays as the run left it.
    if (!c.reopens) return;
    main->Refresh_DataGrid();
    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    toTab(DesignForm::kPerformanceTab);
    press("CmdSave");
    ctx.designWindows().close(Family::FanCoil);
    settle();
    const DesignValues resaved = onlyRow();
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(resaved[i], rerated[i]) << columns[i].name;
}

void chilledHotWater(SavedRows& t) {
    t.newDesign();
    t.choose(kFourPipe);
    t.toTab(DesignForm::kPerformanceTab);
    t.saveFromWindow();
}

// Both flows typed, a glycol each side.
void glycolFlowsEntered(SavedRows& t, const char* coolingFlow, const char* heatingFlow) {
    t.newDesign();
    t.choose(kFourPipe);
    t.choose("CmbCFluid", "Ethylene Glycol");
    t.type("TxtCFPerc", "35");
    t.choose("CmbHFluid", "Propylene Glycol");
    t.type("TxtHFPerc", "25");
    t.toTab(DesignForm::kPerformanceTab);
    t.choose("LstCGPMDT", "Water Flow Rate");
    t.type("TxtCGPMDTSuct", QString::fromLatin1(coolingFlow));
    t.choose("LstHGPMDT", "Water Flow Rate");
    t.type("TxtHGPMDT", QString::fromLatin1(heatingFlow));
    t.press("CmdRefresh");
    t.saveFromWindow();
}

void refrigerantElectric(SavedRows& t) {
    t.newDesign();
    t.choose(kTwoPipe);
    t.click("OptSysCool_1");
    t.choose("CmbRefTyp", "R-410A");
    t.click("OptSysHeat_2");
    t.chooseElectricHeat();
    t.toTab(DesignForm::kPerformanceTab);
    t.saveFromWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SavedRows,
    ::testing::Values(
        SavedCase{"ChilledHotWaterEnglish", UnitSystem::English, chilledHotWater, "63.5"},
        SavedCase{"ChilledHotWaterMetric", UnitSystem::Metric, chilledHotWater, "17.35"},
        SavedCase{"GlycolFlowsEnteredEnglish", UnitSystem::English,
                  [](SavedRows& t) { glycolFlowsEntered(t, "2.75", "1.35"); }, "63.5"},
        SavedCase{"GlycolFlowsEnteredMetric", UnitSystem::Metric,
                  [](SavedRows& t) { glycolFlowsEntered(t, "0.174", "0.0947"); }, "17.35"},
        SavedCase{"RefrigerantElectricEnglish", UnitSystem::English, refrigerantElectric, "63.5", false},
        SavedCase{"RefrigerantElectricMetric", UnitSystem::Metric, refrigerantElectric, "17.35", false},
        SavedCase{"SteamEnglish", UnitSystem::English,
                  [](SavedRows& t) {
                      t.storeSteamDesign({{fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"},
                                          {fd::HDBE, "70"}, {fd::SSMTP, "5"}, {fd::Alt, "0"}});
                  },
                  "63.5", false},
        SavedCase{"SteamMetric", UnitSystem::Metric,
                  [](SavedRows& t) {
                      t.storeSteamDesign({{fd::CDBE, "26.67"}, {fd::CWBE, "19.44"}, {fd::CWE, "7.22"},
                                          {fd::CDT, "5.56"}, {fd::HDBE, "21.11"}, {fd::SSMTP, "34.47"},
                                          {fd::Alt, "0"}});
                  },
                  "17.35", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::reports
