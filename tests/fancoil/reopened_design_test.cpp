// A design opened from the design list comes back with its own values in
// every input, rates as stored, and Save stores what the window shows.
#include "fan_coil_fixture.h"

#include "support/design_values.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;
using vanto::testing::designWith;

struct Reopened {
    const char* name;
    UnitSystem units;
    // Builds the design in the window (a rated Save As New) or stores it
    // straight; the stored row is then given the inputs below.
    void (*make)(FanCoilTest&);
    std::vector<std::pair<std::size_t, const char*>> inputs;
};

void saveFromWindow(FanCoilTest& t) {
    t.toTab(DesignForm::kPerformanceTab);
    t.press("CmdSaveasNew");
}

void chilledAndHotWater(FanCoilTest& t) {
    t.newDesign();
    t.choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    t.choose("CmbMotorVolt", "208");
    saveFromWindow(t);
}

void refrigerantAndElectric(FanCoilTest& t) {
    t.newDesign();
    t.choose({"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil", "Right"});
    t.click("OptSysCool_1");
    t.choose("CmbRefTyp", "R-410A");
    t.chooseElectricHeat();
    saveFromWindow(t);
}

void stackWithHighStaticMotor(FanCoilTest& t) {
    t.newDesign();
    t.choose({"Vertical Stack Series", "ZKY", "10", "2-Pipe", "3-Row Coil", "Right"});
    t.choose("CmbHighStat", "Yes");
    t.choose("CmbMotorVolt", "208");
    saveFromWindow(t);
}

// Stored straight, with a rating of its own.
void chilledWaterAndSteam(FanCoilTest& t) {
    t.storeDesign(designWith({{fd::Model, "QNT08-B-1-D"}, {fd::CFM, "380"}, {fd::System1, "CW"}, {fd::CFluid, "WTR"},
                              {fd::System2, "STM"}, {fd::CRow, "3"}, {fd::HRow, "1"}, {fd::C_G_D, "CDT"},
                              {fd::CTL, "8510.5"}, {fd::CSL, "6230.25"}, {fd::HSL, "9120.75"}}));
}

// The inputs every case stores besides its systems: none the standard value.
constexpr std::pair<std::size_t, const char*> kTag{fd::Tag, "FC-2.75"};
constexpr std::pair<std::size_t, const char*> kQty{fd::QTY, "3"};
constexpr std::pair<std::size_t, const char*> kSpeed{fd::SPD, "Medium"};
constexpr std::pair<std::size_t, const char*> kFilter{fd::Filter, "Washable"};

class ReopenedDesign : public FanCoilTest, public ::testing::WithParamInterface<Reopened> {
protected:
    // The case's inputs and the unit (model, rows, ESP, voltages) as the row held them.
    void expectInputsAsStored(const DesignValues& row, const char* when) {
        SCOPED_TRACE(when);
        const DesignValues saved = storedRow();
        for (std::size_t position : {fd::Model, fd::CRow, fd::HRow, fd::ESP, fd::MVolt, fd::EKW, fd::EVolt,
                                     fd::REFTYP, fd::System1, fd::System2})
            EXPECT_EQ(saved[position], row[position]) << "position " << position;
        for (const auto& [position, value] : GetParam().inputs)
            EXPECT_EQ(saved[position], value) << "position " << position;
    }
};

TEST_P(ReopenedDesign, RatesAndSavesItsStoredInputs) {
    const Reopened& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    c.make(*this);
    DesignValues row = storedRow();
    for (const auto& [position, value] : c.inputs) row[position] = value;
    ctx.designWindows().discard(Family::FanCoil);
    settle();
    ctx.store().DeleteAllfromDB();
    ctx.state().resetStandardValues();
    storeDesign(row);

    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    // Opened with its stored rating: nothing to rate before it may be saved.
    EXPECT_TRUE(window->resultsCurrent());
    EXPECT_FALSE(ctx.state().NewDesign);
    EXPECT_EQ(shown("TxtModel").toStdString(), row[fd::Model]);
    EXPECT_FALSE(shown("TxtCFM").isEmpty());  // its stored air flow
    toTab(DesignForm::kPerformanceTab);
    ASSERT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    press("CmdSave");
    expectInputsAsStored(row, "saved as opened");

    // Rated again at the inputs shown, then saved.
    const QString entering = shown("TxtHDBE");
    type("TxtHDBE", "0");
    type("TxtHDBE", entering);
    press("CmdRefresh");
    EXPECT_FALSE(shown("TxtCFM").isEmpty());
    press("CmdSave");
    expectInputsAsStored(row, "rated and saved");
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ReopenedDesign,
    ::testing::Values(
        Reopened{"ChilledAndHotWaterEnglish", UnitSystem::English, chilledAndHotWater,
                 {kTag, kQty, kSpeed, kFilter, {fd::MVolt, "208"},
                  {fd::Alt, "2750"}, {fd::CDBE, "78.25"}, {fd::CWBE, "63.5"}, {fd::CWE, "44.75"}, {fd::CDT, "9.25"},
                  {fd::C_G_D, "CDT"}, {fd::HDBE, "63.5"}, {fd::HWE, "172.5"}, {fd::HGPM, "2.75"}, {fd::H_G_D, "GPM"},
                  {fd::System1, "CW"}, {fd::System2, "HW"}, {fd::CFluid, "EG"}, {fd::CFluidP, "35"},
                  {fd::HFluid, "PG"}, {fd::HFluidP, "25"}, {fd::CRow, "3"}, {fd::HRow, "1"}}},
        Reopened{"RefrigerantAndElectricEnglish", UnitSystem::English, refrigerantAndElectric,
                 {kTag, kQty, kSpeed, kFilter, {fd::Alt, "1250"}, {fd::CDBE, "81.5"}, {fd::CWBE, "66.25"},
                  {fd::DXSuct, "42.5"}, {fd::REFTYP, "R-410A"}, {fd::HDBE, "63.5"}, {fd::System1, "DX"},
                  {fd::System2, "ELE"}}},
        Reopened{"RefrigerantAndElectricMetric", UnitSystem::Metric, refrigerantAndElectric,
                 {kTag, kQty, kSpeed, kFilter, {fd::Alt, "380"}, {fd::CDBE, "27.5"}, {fd::CWBE, "19.25"},
                  {fd::DXSuct, "5.75"}, {fd::REFTYP, "R-410A"}, {fd::HDBE, "17.5"}, {fd::System1, "DX"},
                  {fd::System2, "ELE"}}},
        Reopened{"ChilledAndHotWaterMetric", UnitSystem::Metric, chilledAndHotWater,
                 {kTag, kQty, kSpeed, kFilter, {fd::Alt, "610"}, {fd::CDBE, "26.25"}, {fd::CWBE, "18.5"},
                  {fd::CWE, "7.25"}, {fd::CGPM, "0.1947"}, {fd::C_G_D, "GPM"}, {fd::HDBE, "17.5"}, {fd::HWE, "77.5"},
                  {fd::HDT, "11.25"}, {fd::H_G_D, "HDT"}, {fd::System1, "CW"}, {fd::System2, "HW"},
                  {fd::CFluid, "WTR"}, {fd::HFluid, "WTR"}}},
        Reopened{"StackWithHighStaticMotorMetric", UnitSystem::Metric, stackWithHighStaticMotor,
                 {kTag, kQty, kSpeed, kFilter, {fd::MVolt, "208"}, {fd::Alt, "610"}, {fd::CDBE, "26.25"},
                  {fd::CWBE, "18.5"}, {fd::CWE, "7.25"}, {fd::CDT, "5.75"}, {fd::C_G_D, "CDT"}, {fd::HDBE, "17.5"},
                  {fd::HWE, "60.5"}, {fd::HDT, "11.25"}, {fd::H_G_D, "HDT"}, {fd::System1, "CW"},
                  {fd::System2, "HW"}, {fd::CFluid, "EG"}, {fd::CFluidP, "35"}, {fd::HFluid, "EG"},
                  {fd::HFluidP, "35"}}},
        Reopened{"ChilledWaterAndSteamEnglish", UnitSystem::English, chilledWaterAndSteam,
                 {kTag, kQty, kSpeed, kFilter, {fd::Model, "QNT08-B-1-D"}, {fd::MVolt, "115"}, {fd::ESP, "0"},
                  {fd::Alt, "2750"}, {fd::CDBE, "78.25"}, {fd::CWBE, "63.5"}, {fd::CWE, "44.75"}, {fd::CDT, "9.25"},
                  {fd::HDBE, "63.5"}, {fd::SSMTP, "7.5"}, {fd::System1, "CW"}, {fd::System2, "STM"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::fancoil
