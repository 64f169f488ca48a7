// Leaving the Model tab rates the design in place and shows it; the record
// carries the window's inputs, options and choices.
#include "air_handler_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vanto::airhandler {
namespace {

class CalculationTest : public AirHandlerTest {
protected:
    // A new design rated on its way to the Performance tab, at the default
    // conditions whatever its boxes hold (a value the user did not type: a
    // typed one is rated).
    void calculateNew(bool fourPipe = true) {
        newDesign();
        chooseUnit(fourPipe);
        window->txtMACTL(6)->setText(QStringLiteral("95"));
        clickTab(shell::DesignForm::kPerformanceTab);
    }
    std::string at(std::string_view name) { return window->column(name); }
};

TEST_F(CalculationTest, TheFirstCalculationOfANewDesignShowsTheDefaultConditionsThenTheUsers) {
    calculateNew();
    EXPECT_EQ(window->currentTab(), shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(box(6), "80.0");
    EXPECT_EQ(box(7), "67.0");
    EXPECT_EQ(box(8), "45.0");
    EXPECT_EQ(box(5), "0.0");
    EXPECT_FALSE(box(13).isEmpty());
    EXPECT_FALSE(window->bCDefault);
    EXPECT_TRUE(window->controls().button("CmdSaveasNew")->isEnabled());

    const QString totalAtDefaults = box(13);
    type(6, QStringLiteral("85"));
    EXPECT_EQ(box(13), "");  // stale results are cleared
    click("CmdRefresh");
    EXPECT_EQ(box(6), "85.0");
    EXPECT_NE(box(13), totalAtDefaults);
}

TEST_F(CalculationTest, EnglishAirFlowAndFaceVelocityShowWholeNumbersMetricTwoDecimals) {
    calculateNew();
    EXPECT_EQ(box(0), "1200");
    EXPECT_EQ(box(2), "1200");
    EXPECT_FALSE(box(4).contains('.'));
    ctx.designWindows().discard(Family::AirHandler);

    job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    chooseUnit();
    type(0, QStringLiteral("500"));
    type(1, QStringLiteral("100"));
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(box(0), "500.00");
    EXPECT_EQ(box(6), "26.67");
}

TEST_F(CalculationTest, TheGivenFluidQuantityFollowsTheListAndTravelsWithTheRecord) {
    calculateNew();
    EXPECT_EQ(at("C_G_D"), "CDT");
    EXPECT_EQ(box(9), "10.0");
    const QString flow = box(18);
    EXPECT_TRUE(flow.contains(QRegularExpression(QStringLiteral("^\\d*\\.\\d\\d$")))) << flow.toStdString();

    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown("Label7"), "Water Temp Diff.");
    EXPECT_EQ(shown("Label3_7"), "(GPM)");
    type(9, flow);
    click("CmdRefresh");
    EXPECT_EQ(at("C_G_D"), "GPM");
    EXPECT_EQ(box(9), flow);
    EXPECT_NEAR(std::stod(at("CGPM")), flow.toDouble(), 1e-6);
    // The computed difference is stored as rated, not as its box rounds it.
    const std::string rated = at("CDT");
    window->InitializeOutputs();
    EXPECT_EQ(at("CDT"), rated);
    EXPECT_NEAR(std::stod(rated), box(18).toDouble(), 0.05);
}

TEST_F(CalculationTest, ADesignWithoutHeatingKeepsNoHeatingValues) {
    calculateNew(false);
    EXPECT_EQ(at("HFluid"), "");
    EXPECT_EQ(at("H_G_D"), "");
    EXPECT_EQ(at("HDT"), "");
    EXPECT_EQ(at("HGPM"), "");
    EXPECT_EQ(at("HDBE"), "");
    EXPECT_EQ(at("FaceBypass"), "False");
    EXPECT_EQ(at("MVolt"), "208/3");
    EXPECT_EQ(at("Filter"), "2in Flat");
    EXPECT_EQ(at("CFluid"), "WTR");
    EXPECT_EQ(box(12), "");
    EXPECT_EQ(box(22), "");
}

// The first rating failed: the next is again at the default conditions,
// which the Performance tab then shows.
TEST_F(CalculationTest, AFailedCalculationIsShownAndAnEditAllowsAnother) {
    newDesign();
    chooseUnit();
    window->txtMACTL(27)->setText(QStringLiteral("QUN99C441PR"));
    messages.expect(QStringLiteral("Design Calculation"));
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_TRUE(messages.shown().back().text.contains(QStringLiteral("Technical data does not exist for this Model")));
    EXPECT_EQ(window->currentTab(), shell::DesignForm::kPerformanceTab);
    EXPECT_FALSE(window->isCalculating());
    EXPECT_TRUE(window->bCDefault);
    EXPECT_TRUE(window->bHDefault);

    window->txtMACTL(27)->setText(QStringLiteral("QUN12C441PR"));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    EXPECT_EQ(box(8), "45.0");
    EXPECT_EQ(box(11), "180.0");
}

TEST_F(CalculationTest, TheMixingBoxLocksTheEnteringAirBoxes) {
    calculateNew();
    EXPECT_FALSE(window->txtMACTL(6)->isReadOnly());
    window->bMixingAir = true;
    type(5, QStringLiteral("100"));  // a change: the "0.0" rated typed as "0" is none
    click("CmdRefresh");
    for (int i : {6, 7, 10}) EXPECT_TRUE(window->txtMACTL(i)->isReadOnly()) << i;
}

// A heater of another size leaves the coils' quantity lists as they are: a
// typed 10 GPM stays the given flow and is rated, never turned into the
// rise the last rating computed.
TEST_F(CalculationTest, ChoosingTheHeaterKeepsTheTypedCoolingFlow) {
    newDesign();
    chooseUnit(false);
    tick(1);
    choose("CmbHVolt", "208/3");
    QComboBox* kw = window->controls().list("CmbHKW");
    ASSERT_GT(kw->count(), 1);
    choose("CmbHKW", kw->itemText(0));
    clickTab(shell::DesignForm::kPerformanceTab);
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    type(9, QStringLiteral("10"));
    click("CmdRefresh");
    const QString total = box(13);
    ASSERT_FALSE(total.isEmpty());

    clickTab(shell::DesignForm::kModelTab);
    choose("CmbHKW", kw->itemText(1));
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("LstCGPMDT"), "Water Flow Rate");
    EXPECT_EQ(box(9), "10.00");
    EXPECT_EQ(at("C_G_D"), "GPM");
    EXPECT_EQ(at("CGPM"), "10");
    EXPECT_EQ(box(13), total);  // the heater does not change the cooling coil
}

// A flow beside its list that a rating at the default conditions computed
// (the heating coil ticked again asks for them) shows with the decimals of a
// result, not every digit of the computation.
TEST_F(CalculationTest, AFlowTheDefaultRatingComputedShowsAsAResult) {
    for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
        const bool metric = units == UnitSystem::Metric;
        job()->selectUnits(indexOf(units));
        newDesign();
        chooseUnit(false);
        if (metric) {
            type(0, QStringLiteral("566.28"));
            type(1, QStringLiteral("124.4"));
        }
        tick(0);
        clickTab(shell::DesignForm::kPerformanceTab);
        choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
        type(12, metric ? QStringLiteral("0.3155") : QStringLiteral("5.75"));
        click("CmdRefresh");
        clickTab(shell::DesignForm::kModelTab);
        // Unticked and ticked again around a change (ticked back alone, the
        // inputs are as rated and the rating shown is theirs).
        tick(0, false);
        type(0, metric ? QStringLiteral("590") : QStringLiteral("1250"));
        tick(0);
        clickTab(shell::DesignForm::kPerformanceTab);
        ASSERT_FALSE(box(13).isEmpty());
        const QRegularExpression result(metric ? QStringLiteral("^\\d+\\.\\d{3}$") : QStringLiteral("^\\d+\\.\\d{2}$"));
        EXPECT_TRUE(box(12).contains(result)) << box(12).toStdString();
        EXPECT_EQ(shown("LstHGPMDT"), "Water Flow Rate");
        ctx.designWindows().discard(Family::AirHandler);
        settle();
    }
}

TEST_F(CalculationTest, TheBlowerSpeedShowsWholeRevolutions) {
    calculateNew();
    EXPECT_TRUE(box(30).contains(QRegularExpression(QStringLiteral("^[1-9]\\d*$")))) << box(30).toStdString();
}

} // namespace
} // namespace vanto::airhandler
