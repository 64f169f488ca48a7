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
    void calculateNew(bool fourPipe = true) {
        newDesign();
        chooseUnit(fourPipe);
        type(6, QStringLiteral("95"));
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
    window->InitializeOutputs();
    EXPECT_NEAR(std::stod(at("CDT")), box(18).toDouble(), 1e-6);  // stored as shown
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

TEST_F(CalculationTest, AFailedCalculationIsShownAndAnEditAllowsAnother) {
    newDesign();
    chooseUnit();
    window->txtMACTL(27)->setText(QStringLiteral("QUN99C441PR"));
    messages.expect(QStringLiteral("Design Calculation"));
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_TRUE(messages.shown().back().text.contains(QStringLiteral("Technical data does not exist for this Model")));
    EXPECT_EQ(window->currentTab(), shell::DesignForm::kPerformanceTab);
    EXPECT_FALSE(window->isCalculating());

    window->txtMACTL(27)->setText(QStringLiteral("QUN12C441PR"));
    type(6, QStringLiteral("80"));
    type(7, QStringLiteral("67"));
    type(8, QStringLiteral("45"));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
}

TEST_F(CalculationTest, TheMixingBoxLocksTheEnteringAirBoxes) {
    calculateNew();
    EXPECT_FALSE(window->txtMACTL(6)->isReadOnly());
    window->bMixingAir = true;
    type(5, QStringLiteral("0"));
    click("CmdRefresh");
    for (int i : {6, 7, 10}) EXPECT_TRUE(window->txtMACTL(i)->isReadOnly()) << i;
}

} // namespace
} // namespace vanto::airhandler
