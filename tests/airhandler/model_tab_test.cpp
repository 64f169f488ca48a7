// The Model tab as the user drives it: the cascade from type to pipe entry
// on the built technical data, the model number and rows, the air-flow
// range in both unit systems, the options each type and size offers, what
// ticking them shows and resets, the heater kilowatts from Ewatts, and a
// technical-data failure reported once.
#include "air_handler_fixture.h"

#include "airhandler/model_tab.h"
#include "common/error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace vanto::airhandler {
namespace {

class ModelTabTest : public AirHandlerTest {
protected:
    QStringList entries(const char* list) const {
        QStringList items;
        const QComboBox* box = window->controls().list(list);
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    bool visible(const char* name) const { return !window->controls().widget(name)->isHidden(); }
    bool enabled(const char* name) const { return window->controls().widget(name)->isEnabled(); }
    QCheckBox* option(int index) const { return window->optsys(index); }
    void sql(const QString& statement) {
        QSqlQuery q(ctx.store().database());
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
    }
    // Series QUN, size 12, pipes, arrangement and entry as given.
    void chooseQun12(const QString& pipe, const QString& arrangement, const QString& entry) {
        choose("CmbType", "Horizontal");
        choose("CmbSize", "12");
        choose("CmbPipe", pipe);
        choose("CmbPipeSystem", arrangement);
        choose("CmbPipeEntry", entry);
    }
};

TEST_F(ModelTabTest, ATypeChoosesItsSeriesAndListsItsSizes) {
    newDesign();
    EXPECT_EQ(entries("CmbType"), (QStringList{"Horizontal", "Vertical", "Modular", "Rooftop"}));
    EXPECT_EQ(shown("CmbMotorVolt"), "115/1");
    EXPECT_EQ(shown("CmbFilter"), "2in Flat");
    EXPECT_TRUE(entries("CmbModel").isEmpty());
    EXPECT_FALSE(enabled("optsys_0"));

    choose("CmbType", "Rooftop");
    EXPECT_EQ(entries("CmbModel"), QStringList{"YUN"});
    EXPECT_EQ(shown("CmbModel"), "YUN");
    EXPECT_EQ(entries("CmbSize"), (QStringList{"08", "12", "16", "20", "30", "40", "60", "80"}));
    EXPECT_EQ(entries("CmbPipeEntry"), (QStringList{"Right", "Left"}));
    EXPECT_EQ(box(27), "YUN");
    EXPECT_TRUE(enabled("optsys_0"));
    EXPECT_EQ(shown("CmbCFluid"), "Water");
}

TEST_F(ModelTabTest, TheModelNumberFollowsEveryChoice) {
    newDesign();
    choose("CmbType", "Horizontal");
    choose("CmbSize", "12");
    EXPECT_EQ(box(27), "QUN12");
    choose("CmbPipe", "4-Pipe");
    EXPECT_EQ(entries("CmbPipeSystem"),
              (QStringList{"4-Row Cool, 1-Row Heat, Preheat", "4-Row Cool, 1-Row Heat, Reheat",
                           "4-Row Cool, 2-Row Heat, Preheat", "4-Row Cool, 2-Row Heat, Reheat",
                           "6-Row Cool, 1-Row Heat, Preheat", "6-Row Cool, 1-Row Heat, Reheat",
                           "6-Row Cool, 2-Row Heat, Preheat", "6-Row Cool, 2-Row Heat, Reheat"}));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_FALSE(option(0)->isEnabled());
    choose("CmbPipeSystem", "6-Row Cool, 2-Row Heat, Reheat");
    EXPECT_EQ(box(27), "QUN12C462R");
    EXPECT_EQ(box(28), "6");
    EXPECT_EQ(box(29), "2");
    choose("CmbPipeEntry", "Left");
    EXPECT_EQ(box(27), "QUN12C462RL");
    choose("CmbPipeEntry", "Right");
    EXPECT_EQ(box(27), "QUN12C462RR");

    // Another size clears the pipes and the arrangements below it.
    type(5, QStringLiteral("1000"));
    choose("CmbSize", "16");
    EXPECT_EQ(box(27), "QUN16R");
    EXPECT_EQ(box(5), "");
    EXPECT_EQ(shown("CmbPipe"), "");
    EXPECT_TRUE(entries("CmbPipeSystem").isEmpty());
    // The heating fluid is free again until 4 pipes are chosen again.
    EXPECT_FALSE(option(0)->isChecked());
    EXPECT_TRUE(option(0)->isEnabled());
}

TEST_F(ModelTabTest, TwoPipeCoilsHeatWithTheCoolingRowsWhenTheHeatingFluidIsTicked) {
    newDesign();
    chooseQun12(QStringLiteral("2-Pipe"), QStringLiteral("4-Row"), QStringLiteral("Right"));
    EXPECT_EQ(entries("CmbPipeSystem"), (QStringList{"4-Row", "6-Row", "3-Row"}));
    EXPECT_EQ(box(27), "QUN12C2400R");
    EXPECT_EQ(box(28), "4");
    EXPECT_EQ(box(29), "0");
    EXPECT_TRUE(option(0)->isEnabled());
    tick(0);
    EXPECT_EQ(box(29), "4");
    tick(0, false);
    EXPECT_EQ(box(29), "0");
}

TEST_F(ModelTabTest, TheRangeOfTheSizeInEitherUnitSystem) {
    sql(QStringLiteral("update MATechData set CFM1 = 1000, CFM2 = 2000 where model = 'QUN12'"));
    sql(QStringLiteral("update MATechData set CFM1 = 0, CFM2 = 1500 where model = 'QUN16'"));
    sql(QStringLiteral("delete from MATechData where model = 'QUN20'"));
    newDesign();
    choose("CmbType", "Horizontal");
    EXPECT_EQ(shown("lblCFMRangeA_0"), "");
    choose("CmbSize", "12");
    EXPECT_EQ(shown("lblCFMRangeA_0"), "(1000-2000)");
    EXPECT_EQ(shown("lblCFMRangeA_1"), "(1000-2000)");
    choose("CmbSize", "16");
    EXPECT_EQ(shown("lblCFMRangeA_0"), "(-1500)");
    choose("CmbSize", "20");
    EXPECT_EQ(shown("lblCFMRangeA_1"), "(Range N\\A)");

    ctx.designWindows().discard(Family::AirHandler);
    job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    choose("CmbType", "Horizontal");
    choose("CmbSize", "12");
    EXPECT_EQ(shown("lblCFMRangeA_0"), "(472-943)");
}

struct TypeCase {
    const char* type;
    bool mixingShown;
    const char* mixingCaption;
    bool faceBypassShown;
    bool electricHeat;
};

class OptionsByType : public ModelTabTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(OptionsByType, OfferTheirOptions) {
    const TypeCase& c = GetParam();
    newDesign();
    choose("CmbType", c.type);
    choose("CmbSize", "12");
    EXPECT_TRUE(visible("optsys_0"));
    EXPECT_TRUE(visible("optsys_1"));
    EXPECT_EQ(visible("optsys_2"), c.mixingShown);
    EXPECT_EQ(visible("cmdMixingAir_0"), c.mixingShown);
    if (c.mixingShown) {
        EXPECT_EQ(option(2)->text(), c.mixingCaption);
    }
    EXPECT_EQ(visible("optsys_3"), c.faceBypassShown);
    EXPECT_EQ(option(1)->isEnabled(), c.electricHeat);
    // No electric heat on the two largest sizes, whatever the type.
    choose("CmbSize", "60");
    EXPECT_FALSE(option(1)->isEnabled());
    choose("CmbSize", "80");
    EXPECT_FALSE(option(1)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Types, OptionsByType, ::testing::Values(
    TypeCase{"Horizontal", true, "Mixing Box", true, true},
    TypeCase{"Vertical", false, "", false, true},
    TypeCase{"Modular", true, "Mixing Box", false, true},
    TypeCase{"Rooftop", true, "Outside Air Damper", false, false}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(ModelTabTest, ElectricHeatListsTheKilowattsOfItsVoltage) {
    sql(QStringLiteral("update Ewatts set R1 = 3, R2 = 6 where unit = 'QUN' and size = 12"));
    newDesign();
    choose("CmbType", "Horizontal");
    choose("CmbSize", "12");
    EXPECT_FALSE(enabled("CmbHVolt"));
    tick(1);
    EXPECT_TRUE(enabled("CmbHVolt"));
    EXPECT_TRUE(enabled("CmbMotorVolt"));
    EXPECT_TRUE(visible("FrmElectric"));
    EXPECT_TRUE(window->bEDefault);
    choose("CmbHVolt", "208/3");
    EXPECT_EQ(entries("CmbHKW"), (QStringList{"3", "3.75", "4.5", "5.25", "6"}));
    EXPECT_EQ(shown("CmbHKW"), "");
    choose("CmbHVolt", "460/3");
    EXPECT_EQ(entries("CmbHKW"), (QStringList{"3", "4", "5", "6"}));
    choose("CmbHKW", "5");

    // Electric heat alone: the heating inputs show the entering dry bulb only.
    EXPECT_TRUE(visible("FrmHtgIn"));
    EXPECT_TRUE(visible("txtMACTL_10"));
    EXPECT_TRUE(visible("lblHDBE"));
    EXPECT_FALSE(visible("txtMACTL_11"));
    EXPECT_FALSE(visible("LstHGPMDT"));
    EXPECT_FALSE(visible("FrmHtgOut"));

    tick(1, false);
    EXPECT_EQ(shown("CmbHVolt"), "");
    EXPECT_EQ(shown("CmbHKW"), "");
    EXPECT_EQ(entries("CmbHKW").size(), 4);
    EXPECT_FALSE(visible("FrmElectric"));
    EXPECT_FALSE(visible("FrmHtgIn"));
}

TEST_F(ModelTabTest, TheHeatingFluidShowsItsInputsAndStartsOnWater) {
    newDesign();
    chooseQun12(QStringLiteral("2-Pipe"), QStringLiteral("6-Row"), QStringLiteral("Left"));
    tick(0);
    EXPECT_TRUE(window->bHDefault);
    EXPECT_TRUE(visible("FrmHtgOut"));
    EXPECT_TRUE(visible("txtMACTL_11"));
    EXPECT_EQ(window->controls().groupBox("FrmHtgIn")->title(), "Fluid Heating");
    EXPECT_EQ(shown("CmbHFluid"), "Water");
    choose("CmbHFluid", "Propylene Glycol");
    EXPECT_TRUE(visible("txtMACTL_24"));
    tick(0, false);
    EXPECT_EQ(shown("CmbHFluid"), "Water");
    EXPECT_FALSE(visible("txtMACTL_24"));
    EXPECT_FALSE(visible("FrmHtgIn"));
    EXPECT_EQ(window->controls().groupBox("FrmHtgIn")->title(), "Heating");  // no fluid heats any more
}

TEST_F(ModelTabTest, TheMixingBoxRenamesTheEnteringAirAndResetsTheMixingColumns) {
    newDesign();
    chooseQun12(QStringLiteral("4-Pipe"), QStringLiteral("4-Row Cool, 1-Row Heat, Reheat"), QStringLiteral("Right"));
    window->bCDefault = window->bHDefault = window->bEDefault = false;
    tick(2);
    EXPECT_EQ(shown("lblCDBE"), "Mix Ent Dry Bulb Temp");
    EXPECT_EQ(shown("lblCWBE"), "Mix Ent Wet Bulb Temp");
    EXPECT_EQ(shown("lblHDBE"), "Mix Ent Dry Bulb Temp");
    EXPECT_TRUE(enabled("cmdMixingAir_0"));
    EXPECT_TRUE(enabled("cmdMixingAir_1"));
    EXPECT_TRUE(window->bMixingAir);
    // The entering air changes, nothing else: no coil goes back to its defaults.
    EXPECT_FALSE(window->bCDefault || window->bHDefault || window->bEDefault);

    // As the mixed-air dialog leaves them.
    const char* mixing[] = {"CFMR", "HCFMR", "RDBE", "RWBE", "ODBE", "OWBE", "HODBE", "HRDBE"};
    for (const char* column : mixing) window->column(column) = "25";
    window->bMASet = true;
    tick(2, false);
    for (const char* column : mixing) EXPECT_EQ(window->column(column), "0") << column;
    EXPECT_FALSE(window->bMASet);
    EXPECT_EQ(shown("lblCDBE"), "Entering Dry Bulb Temp");
    EXPECT_FALSE(enabled("cmdMixingAir_1"));

    // Mixing values already set while the unit heats: winter air at 70,
    // no outside air; the summer columns stay.
    for (const char* column : mixing) window->column(column) = "25";
    window->bMASet = true;
    tick(2);
    EXPECT_EQ(window->column("HODBE"), "70");
    EXPECT_EQ(window->column("HRDBE"), "70");
    EXPECT_EQ(window->column("HCFMR"), "0");
    EXPECT_EQ(window->column("CFMR"), "25");
}

// A Metric row holds Celsius: the winter air starts at 70 °F converted, not at 70.
TEST_F(ModelTabTest, TheWinterMixingOfAMetricJobIsInCelsius) {
    job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    chooseQun12(QStringLiteral("4-Pipe"), QStringLiteral("4-Row Cool, 1-Row Heat, Reheat"), QStringLiteral("Right"));
    window->bMASet = true;
    tick(2);
    EXPECT_EQ(window->column("HODBE"), "21.11");
    EXPECT_EQ(window->column("HRDBE"), "21.11");
}

TEST_F(ModelTabTest, ASizeChangeRestoresTheTemperatureDifferencesUnlessDefaultsAreAsked) {
    job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    choose("CmbType", "Horizontal");
    window->txtMACTL(9)->setText(QStringLiteral("7"));  // not typed: that would ask for no defaults
    window->txtMACTL(12)->setText(QStringLiteral("8"));
    choose("CmbSize", "12");
    EXPECT_EQ(box(9), "7");  // a new design asks for the default conditions
    window->bCDefault = false;
    choose("CmbSize", "16");
    EXPECT_EQ(box(9), "5.56");  // 10 F in the window's decimals, held whole:
    window->InitializeInputs();
    EXPECT_EQ(window->column("CDT"), "5.555555");
    EXPECT_EQ(box(12), "8");  // the heating defaults are still asked for
}

TEST_F(ModelTabTest, TheFilterMarksTheResultsStaleTheMotorVoltageDoesNot) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(window->needsRecalc());
    clickTab(shell::DesignForm::kModelTab);
    choose("CmbMotorVolt", "460/3");
    EXPECT_FALSE(window->needsRecalc());
    choose("CmbFilter", "2in Pleated");
    EXPECT_TRUE(window->needsRecalc());
}

TEST_F(ModelTabTest, ATechnicalDataFailureIsReportedOnceAndTheListsStay) {
    newDesign();
    choose("CmbType", "Horizontal");
    choose("CmbSize", "12");
    choose("CmbPipe", "4-Pipe");
    sql(QStringLiteral("drop table qry_ModelSize"));
    messages.expect("Error Reading Data", QString());
    choose("CmbPipeSystem", "4-Row Cool, 2-Row Heat, Reheat");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().back().text.contains("qry_ModelSize")) << messages.shown().back().text.toStdString();
    EXPECT_EQ(box(27), "QUN12");

    // What the window selects itself (restoring a design) raises to it.
    EXPECT_THROW(window->modelTab().select(window->controls().list("CmbType"), 1), Error);
}

} // namespace
} // namespace vanto::airhandler
