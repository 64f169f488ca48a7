// A project stored before a glycol needed its concentration: its first
// design holds a glycol at 0 % (or none), which fixes the project's
// standard media when the work file is opened. The glycol stays locked, its
// concentration box stays open until a design added with a real one fixes
// it, and a stored design at 0 % can be corrected and saved.
#include "fan_coil_fixture.h"

#include "support/design_values.h"
#include "support/screenshots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTest>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;
using vanto::testing::designWith;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

struct OldGlycol {
    const char* name;
    bool heating;          // the glycol heats; else it cools
    const char* code;      // "PG" or "EG"
    const char* caption;   // the fluid list's item
    const char* percent;   // as the old work file holds it
    const char* model;     // the stored model number (its fluid letter)
    friend std::ostream& operator<<(std::ostream& os, const OldGlycol& c) { return os << c.name; }

    const char* fluidList() const { return heating ? "CmbHFluid" : "CmbCFluid"; }
    const char* percentBox() const { return heating ? "TxtHFPerc" : "TxtCFPerc"; }
    const char* frame() const { return heating ? "FrmSysHeating" : "FrmSysCooling"; }
    const char* otherFrame() const { return heating ? "FrmSysCooling" : "FrmSysHeating"; }
    QString message() const {
        return heating ? QStringLiteral("Glycol Conc. for Heating System  not entered")
                       : QStringLiteral("Glycol Conc. for Cooling System  not entered");
    }
};

class OldGlycolProject : public FanCoilTest, public ::testing::WithParamInterface<OldGlycol> {
protected:
    // Opens a work file whose only design is a rated 4-pipe unit with the
    // case's glycol as the older version stored it.
    void openOldProject() {
        const OldGlycol& c = GetParam();
        DesignValues d = designWith(
            {{fd::Tag, "FC-OLD"}, {fd::Model, c.model},  {fd::CFM, "400"},   {fd::SPD, "High"},   {fd::CDBE, "80"},
             {fd::CWBE, "67"},    {fd::CWE, "45"},       {fd::CDT, "10"},    {fd::CRow, "3"},     {fd::HDBE, "70"},
             {fd::HWE, "180"},    {fd::HDT, "20"},       {fd::HRow, "1"},    {fd::QTY, "1"},      {fd::System1, "CW"},
             {fd::System2, "HW"}, {fd::MVolt, "115"},    {fd::HFluid, "WTR"}, {fd::CFluid, "WTR"}, {fd::ESP, "0"},
             {fd::Alt, "0"},      {fd::Filter, "STD"},   {fd::C_G_D, "CDT"}, {fd::H_G_D, "HDT"}});
        d[c.heating ? fd::HFluid : fd::CFluid] = c.code;
        d[c.heating ? fd::HFluidP : fd::CFluidP] = c.percent;
        QStringList line;
        for (const std::string& v : d) line << QString::fromStdString(v);
        dialogs.answer(writeFile("old.vwf", {"Old Plant,03-01-24  10:00,,,,,,0,0,", line.join(',')}));
        main->mnuOpenProject_Click();
        fireRefresh();
        ASSERT_TRUE(ctx.state().StdValuesSet);
        ASSERT_EQ(c.heating ? ctx.state().StdHeatingFluid : ctx.state().StdCoolingFluid, c.code);
    }

    // The glycol shown and locked, its concentration box empty and open.
    void expectConcentrationOpen() {
        const OldGlycol& c = GetParam();
        EXPECT_EQ(shown(c.fluidList()), c.caption);
        EXPECT_EQ(shown(c.percentBox()), "");
        EXPECT_TRUE(box(c.percentBox())->isVisible());
        EXPECT_TRUE(box(c.percentBox())->isEnabled());
        EXPECT_FALSE(list(c.fluidList())->isEnabled());
        for (const char* option : {"OptSysCool_0", "OptSysCool_1", "OptSysHeat_0", "OptSysHeat_1", "OptSysHeat_2"})
            EXPECT_FALSE(control(option)->isEnabled()) << option;
        EXPECT_FALSE(control(c.otherFrame())->isEnabled());
        EXPECT_TRUE(box("TxtAlt")->isReadOnly());
    }
};

// A new design is refused until its concentration is entered; added, it
// fixes the concentration, which the next design then takes locked.
TEST_P(OldGlycolProject, ANewDesignTakesAConcentrationWhichThenBecomesTheStandard) {
    const OldGlycol& c = GetParam();
    main->showMaximized();
    openOldProject();
    newDesign();
    choose(kFourPipe);
    expectConcentrationOpen();
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->grab().toImage().save(
        vanto::testing::screenshotPath(c.heating ? "fan_coil_old_glycol_heating.png" : "fan_coil_old_glycol.png")));

    messages.expect("Error in Calculation", c.message());
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);

    QTest::keyClicks(box(c.percentBox()), "25");  // as the user types: only into an open box
    toTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    press("CmdSaveasNew");
    fireRefresh();
    EXPECT_EQ(c.heating ? ctx.state().StdHeatingFluidPct : ctx.state().StdCoolingFluidPct, 25);
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey())[c.heating ? fd::HFluidP : fd::CFluidP],
              "25");
    EXPECT_FALSE(box(c.percentBox())->isEnabled());  // locked at once

    ctx.designWindows().close(Family::FanCoil);
    settle();
    newDesign();
    choose(kFourPipe);
    EXPECT_EQ(shown(c.fluidList()), c.caption);
    EXPECT_EQ(shown(c.percentBox()), "25");
    EXPECT_FALSE(control(c.frame())->isEnabled());
    toTab(DesignForm::kPerformanceTab);
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
}

// The stored design itself opens with the box open and, corrected, is
// rated and saved with its concentration.
TEST_P(OldGlycolProject, TheStoredDesignCanBeCorrectedAndSaved) {
    const OldGlycol& c = GetParam();
    openOldProject();
    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    EXPECT_EQ(shown("TxtUnitTag"), "FC-OLD");
    expectConcentrationOpen();

    messages.expect("Error in Calculation", c.message());
    toTab(DesignForm::kPerformanceTab);
    QTest::keyClicks(box(c.percentBox()), "40");
    toTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    press("CmdSave");
    const DesignValues saved = ctx.store().readDesign(ProjectTable::FileData, window->designKey());
    EXPECT_EQ(saved[fd::Tag], "FC-OLD");
    EXPECT_EQ(saved[c.heating ? fd::HFluid : fd::CFluid], c.code);
    EXPECT_EQ(saved[c.heating ? fd::HFluidP : fd::CFluidP], "40");
}

INSTANTIATE_TEST_SUITE_P(
    StoredGlycols, OldGlycolProject,
    ::testing::Values(OldGlycol{"CoolingAtZero", false, "PG", "Propylene Glycol", "0", "QNT08-B-1-F"},
                      OldGlycol{"CoolingWithoutConcentration", false, "EG", "Ethylene Glycol", "", "QNT08-B-1-F"},
                      OldGlycol{"HeatingAtZero", true, "PG", "Propylene Glycol", "0", "QNT08-B-1-C"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::fancoil
