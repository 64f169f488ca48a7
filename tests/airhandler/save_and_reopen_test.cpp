// Save and Save As New store the row the window holds; a stored design
// opened from the list comes back as it was stored.
#include "air_handler_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vanto::airhandler {
namespace {

class SaveAndReopenTest : public AirHandlerTest {
protected:
    // A calculated new design with the user's wet bulb and tag, stored.
    void storeDesign(const QString& tag = QStringLiteral("AHU-1")) {
        // Builds the design that reopen(0) later loads; chooseUnit(false) leaves the heating coil
        // off.
        newDesign();
        chooseUnit(false);
        type(26, tag);
        clickTab(shell::DesignForm::kPerformanceTab);
        type(7, QStringLiteral("66"));
        click("CmdRefresh");
        click("CmdSaveasNew");
        // Drops the window and lets pending events run, so that the next reopen builds a new
        // window from the stored row alone.
        ctx.designWindows().discard(Family::AirHandler);
        settle();
    }
    // Reads one named column of a stored row; the row index follows storedDesigns().
    std::string stored(int row, std::string_view name) { return columnOf(storedDesigns().at(row), name); }
};

TEST_F(SaveAndReopenTest, SaveAsNewStoresANewDesignOnceThenCopies) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    click("CmdSaveasNew");
    // The first Save As New inserts a row, shows the Save button and marks the project unsaved. It
    // also locks the job's unit-system list.
    EXPECT_EQ(rows(ProjectTable::MAFieldData), 1);
    EXPECT_FALSE(window->controls().button("CmdSave")->isHidden());
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_FALSE(job()->CmbSIUnit()->isEnabled());

    click("CmdSaveasNew");
    const auto designs = storedDesigns();
    ASSERT_EQ(designs.size(), 2u);
    // The second press adds a copy with a larger key, and the window then edits that copy.
    EXPECT_LT(std::stoll(designs[0][0]), std::stoll(designs[1][0]));
    EXPECT_EQ(window->designKey(), std::stoll(designs[1][0]));
    // Column 0 holds the key; every other column of the copy matches the first row.
    for (std::size_t i = 1; i < kMAFieldDataColumns; ++i) EXPECT_EQ(designs[0][i], designs[1][i]) << i;
}

TEST_F(SaveAndReopenTest, SaveAsNewOnAReopenedDesignLeavesItAndSaveThenUpdatesTheCopy) {
    storeDesign(QStringLiteral("FIRST"));
    reopen(0);
    type(26, QStringLiteral("COPY"));
    click("CmdSaveasNew");
    type(26, QStringLiteral("COPY-2"));
    job()->setCurrentDesignRow(0);
    // Save writes to the row the window edits, which is the copy, even with grid row 0 selected,
    // so "FIRST" stays as it was.
    click("CmdSave");
    ASSERT_EQ(rows(ProjectTable::MAFieldData), 2);
    EXPECT_EQ(stored(0, "Tag"), "FIRST");
    EXPECT_EQ(stored(1, "Tag"), "COPY-2");
}

// An edit empties the results and turns saving off until the design is
// rated again: a stored design never gets results of 0.
TEST_F(SaveAndReopenTest, AnEditIsStoredOnlyWithItsRating) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    click("CmdSaveasNew");
    const std::string load = stored(0, "CTL");
    EXPECT_NE(load, "0");
    // Typing a new dry bulb empties the results and disables both save buttons.
    type(6, QStringLiteral("85"));
    EXPECT_FALSE(window->controls().button("CmdSave")->isEnabled());
    EXPECT_FALSE(window->controls().button("CmdSaveasNew")->isEnabled());
    // Save, even when reached with its button disabled, stores nothing, so CDBE keeps 80 until a
    // recalculation rates 85.
    click("CmdSave");
    EXPECT_EQ(stored(0, "CDBE"), "80");
    click("CmdRefresh");
    click("CmdSave");
    EXPECT_EQ(stored(0, "CDBE"), "85");
    EXPECT_NE(stored(0, "CTL"), "0");
    EXPECT_NE(stored(0, "CTL"), load);
    // Save updates the one row in place; it never inserts another.
    EXPECT_EQ(rows(ProjectTable::MAFieldData), 1);
}

TEST_F(SaveAndReopenTest, SavingADesignDeletedMeanwhileFails) {
    storeDesign();
    reopen(0);
    // The row is deleted under the open window, so Save shows the database error and does not
    // re-create the row.
    ctx.store().DeleteDesignfromDB(window->designKey(), ProjectTable::MAFieldData);
    messages.expect(QStringLiteral("Error in Saving to Database"));
    click("CmdSave");
    EXPECT_EQ(rows(ProjectTable::MAFieldData), 0);
}

TEST_F(SaveAndReopenTest, AReopenedDesignComesBackAsStoredAndKeepsItsConditions) {
    storeDesign();
    FrmAirHandler* w = reopen(0);
    ASSERT_NE(w, nullptr);
    // Boxes come back in their stored text, and the wet bulb comes back as "66.0".
    EXPECT_EQ(box(27), "QUN12C2400R");
    EXPECT_EQ(box(26), "AHU-1");
    EXPECT_EQ(box(0), "1200");
    EXPECT_EQ(box(1), "0.5");
    EXPECT_EQ(box(3), "0.5");
    EXPECT_EQ(box(7), "66.0");
    EXPECT_FALSE(box(13).isEmpty());
    for (const auto& [list, entry] : {std::pair{"CmbType", "Horizontal"}, {"CmbModel", "QUN"}, {"CmbSize", "12"}, {"CmbPipe", "2-Pipe"}, {"CmbPipeSystem", "4-Row"},
                                      {"CmbPipeEntry", "Right"}, {"CmbFilter", "2in Flat"},
                                      {"CmbCFluid", "Water"}, {"CmbMotorVolt", "208/3"}})
        EXPECT_EQ(shown(list), entry) << list;
    // The design was built without a heating coil, so the heating box stays unticked.
    EXPECT_FALSE(w->optsys(0)->isChecked());
    EXPECT_FALSE(w->controls().button("CmdSave")->isHidden());
    // A reopened design is in edit mode, not new-design mode.
    EXPECT_FALSE(ctx.state().NewDesign);
    EXPECT_TRUE(ctx.state().EditDesign);

    // Loading marked nothing stale: the Performance tab keeps the stored
    // results without a calculation.
    EXPECT_FALSE(w->needsRecalc());
    const QString storedTotal = box(13);
    // Writes a marker into CTL: if switching tabs ran a calculation, the marker would be
    // overwritten.
    w->column("CTL") = "1";  // a calculation would write it again
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(w->column("CTL"), "1");
    EXPECT_EQ(box(13), storedTotal);

    // The first recalculation rates the stored conditions, not the defaults.
    type(6, QStringLiteral("85"));
    EXPECT_FALSE(w->controls().button("CmdSave")->isEnabled());
    click("CmdRefresh");
    EXPECT_EQ(box(6), "85.0");
    EXPECT_EQ(box(7), "66.0");
    EXPECT_TRUE(w->controls().button("CmdSave")->isEnabled());
}

TEST_F(SaveAndReopenTest, AHeatingCoilComesBackWithItsFluidAndConcentration) {
    newDesign();
    chooseUnit();
    // Ticks the hot-water heating box; the glycol is stored as the code "EG".
    tick(0);
    choose("CmbHFluid", "Ethylene Glycol");
    type(24, QStringLiteral("30"));
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(box(10), "70.0");
    click("CmdSaveasNew");
    ctx.designWindows().discard(Family::AirHandler);
    EXPECT_EQ(stored(0, "HFluid"), "EG");
    EXPECT_EQ(stored(0, "H_G_D"), "HDT");

    FrmAirHandler* w = reopen(0);
    EXPECT_TRUE(w->optsys(0)->isChecked());
    EXPECT_EQ(shown("CmbHFluid"), "Ethylene Glycol");
    // A glycol shows its concentration box on reopening, with the stored 30.
    EXPECT_FALSE(w->txtMACTL(24)->isHidden());
    EXPECT_EQ(box(24), "30");
    EXPECT_EQ(box(10), "70.0");
}

TEST_F(SaveAndReopenTest, ElectricHeatAndTheDamperComeBackAsStored) {
    newDesign();
    chooseUnit(false);
    // Ticks electric heat and the face bypass damper; the damper is stored as "True".
    tick(1);
    tick(3);
    choose("CmbHVolt", "208/3");
    // The heater rating is taken from the list as it stands after the voltage is chosen, and it
    // must come back as the same text.
    const QString kw = window->controls().list("CmbHKW")->itemText(1);
    choose("CmbHKW", kw);
    clickTab(shell::DesignForm::kPerformanceTab);
    click("CmdSaveasNew");
    ctx.designWindows().discard(Family::AirHandler);
    EXPECT_EQ(stored(0, "EVolt"), "208/3");
    EXPECT_EQ(stored(0, "FaceBypass"), "True");

    FrmAirHandler* w = reopen(0);
    EXPECT_TRUE(w->optsys(1)->isChecked());
    EXPECT_TRUE(w->optsys(3)->isChecked());
    EXPECT_EQ(shown("CmbHVolt"), "208/3");
    EXPECT_EQ(shown("CmbHKW"), kw);
}

struct MixingCase {
    const char* rdbe;
    bool mixing;
};

class MixingReopen : public SaveAndReopenTest, public ::testing::WithParamInterface<MixingCase> {};

// The mixing box is ticked on reopening only when all four temperatures are set: RDBE "75" ticks
// it, while "0" or "" leave it off.
TEST_P(MixingReopen, TheMixingBoxIsTickedOnlyWhenAllFourTemperaturesAreSet) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    // The mixing temperatures are written straight into the window's row, without the dialog.
    for (const char* name : {"ODBE", "RWBE", "OWBE"}) window->column(name) = "60";
    window->column("RDBE") = GetParam().rdbe;
    click("CmdSaveasNew");
    ctx.designWindows().discard(Family::AirHandler);

    FrmAirHandler* w = reopen(0);
    EXPECT_EQ(w->bMixingAir, GetParam().mixing);
    EXPECT_EQ(w->bMASet, GetParam().mixing);
    EXPECT_EQ(w->optsys(2)->isChecked(), GetParam().mixing);
    // RDBE reads back exactly as stored, even when the mixing box stays off.
    EXPECT_EQ(w->column("RDBE"), stored(0, "RDBE"));
    EXPECT_EQ(w->column("ODBE"), "60");
}

INSTANTIATE_TEST_SUITE_P(Temperatures, MixingReopen,
                         ::testing::Values(MixingCase{"75", true}, MixingCase{"0", false}, MixingCase{"", false}));

TEST_F(SaveAndReopenTest, ADesignThatCannotBeLoadedShowsItsErrorAndTheWindowCloses) {
    storeDesign();
    main->Refresh_DataGrid();
    job()->setCurrentDesignRow(0);
    // The row is deleted behind the grid, so double-clicking it shows the grid error. No window
    // stays loaded, and the design command is enabled again.
    ctx.store().DeleteDesignfromDB(std::stoll(storedDesigns().at(0)[0]), ProjectTable::MAFieldData);
    messages.expect(QStringLiteral("Error in Data Grid"));
    job()->DGFileDataMA_DblClick();
    settle();
    EXPECT_FALSE(ctx.designWindows().isLoaded(Family::AirHandler));
    EXPECT_TRUE(job()->CmdDesign()->isEnabled());

    // A motor voltage the list does not offer stops the loading too.
    storeDesign();
    ctx.store().saveDesign(ProjectTable::MAFieldData, [&] {
        DesignValues row = storedDesigns().at(0);
        // Column 32 is overwritten with a motor voltage the list does not offer, which also stops
        // the loading with the grid error.
        row[32] = "600/3";
        return row;
    }(), std::stoll(storedDesigns().at(0)[0]));
    messages.expect(QStringLiteral("Error in Data Grid"));
    reopen(0);
    settle();
    EXPECT_FALSE(ctx.designWindows().isLoaded(Family::AirHandler));
}

} // namespace
} // namespace vanto::airhandler
