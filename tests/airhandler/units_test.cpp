// The job's units and what the user entered: an entered fluid flow keeps the
// digits it was typed with, so editing the fan alone leaves the coil as it
// was; a switch of the job's units converts every entered value, the mixing
// temperatures included, into the new units and back; a Metric design at
// the default mixing conditions rates as its English twin.
#include "air_handler_fixture.h"

#include "airhandler/mixed_air_dialog.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

class AirHandlerUnits : public AirHandlerTest {
protected:
    // A new design of the standard unit rated once, at the air flow and
    // static pressure given in the job's units.
    void ratedDesign(UnitSystem units, const char* airFlow, const char* staticPressure) {
        job()->selectUnits(indexOf(units));
        newDesign();
        chooseUnit();
        type(0, QString::fromLatin1(airFlow));
        type(1, QString::fromLatin1(staticPressure));
        clickTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(box(13).isEmpty());
    }
    // The cooling coil's results: total, sensible, leaving air, pressure
    // drop and the computed quantity.
    QStringList coolingResults() const {
        QStringList r;
        for (int i : {13, 14, 15, 16, 17, 18}) r << box(i);
        return r;
    }
    // "Edit Mixed Air" with the mixing box ticked: the starting values, OK.
    void acceptMixedAir() {
        tick(2);
        window->controls().button("cmdMixingAir_0")->setEnabled(true);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            dialog->controls().button("cmdOK")->click();
        });
        click("cmdMixingAir_0");
        EXPECT_TRUE(shown);
    }
};

// A given flow of 0.5047 L/s is rated as 0.5047 every time: after an edit
// of the static pressure alone, after Save and after reopening.
TEST_F(AirHandlerUnits, AnEnteredMetricFlowKeepsItsDigitsAndTheFanLeavesTheCoilAlone) {
    ratedDesign(UnitSystem::Metric, "500", "100");
    choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
    type(9, QStringLiteral("0.5047"));
    click("CmdRefresh");
    EXPECT_EQ(box(9), "0.5047");
    const QStringList rated = coolingResults();
    ASSERT_FALSE(rated.contains(QString()));

    type(1, QStringLiteral("120"));
    click("CmdRefresh");
    EXPECT_EQ(box(9), "0.5047");
    EXPECT_EQ(coolingResults(), rated);

    click("CmdSaveasNew");
    EXPECT_EQ(columnOf(storedDesigns().at(0), "CGPM"), "0.5047");
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    reopen(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(box(9), "0.5047");
    type(1, QStringLiteral("100"));
    click("CmdRefresh");
    EXPECT_EQ(coolingResults(), rated);
    clickTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(coolingResults(), rated);
    EXPECT_TRUE(window->grab().save(vanto::testing::screenshotPath("air_handler_metric_flow.png")));
}

// A computed Metric flow shows three decimals, an English one two.
TEST_F(AirHandlerUnits, AComputedFlowShowsTheDecimalsItsUnitNeeds) {
    ratedDesign(UnitSystem::Metric, "500", "100");
    EXPECT_TRUE(box(18).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$")))) << box(18).toStdString();
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    ratedDesign(UnitSystem::English, "1200", "0.5");
    EXPECT_TRUE(box(18).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{2}$")))) << box(18).toStdString();
}

struct Entry {
    const char* name;
    bool flowEntered;
    int box;
    const char* typed;    // English
    const char* metric;   // as the switch shows it
    const char* english;  // back in English
};

class SwitchedEntry : public AirHandlerUnits, public ::testing::WithParamInterface<Entry> {};

TEST_P(SwitchedEntry, ConvertsThereAndBack) {
    const Entry& e = GetParam();
    ratedDesign(UnitSystem::English, "1200", "0.5");
    if (e.flowEntered) {
        choose("LstCGPMDT", QStringLiteral("Water Flow Rate"));
        choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
    }
    type(e.box, QString::fromLatin1(e.typed));

    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(box(e.box), QString::fromLatin1(e.metric));
    EXPECT_EQ(box(13), "");

    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(box(e.box), QString::fromLatin1(e.english));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SwitchedEntry,
    ::testing::Values(Entry{"AirFlow", false, 0, "1250", "589.88", "1250"},
                      Entry{"StaticPressure", false, 1, "0.75", "186.6", "0.75"},
                      Entry{"Altitude", false, 5, "1000", "304.80", "1000"},
                      Entry{"EnteringDryBulb", false, 6, "85", "29.44", "85"},
                      Entry{"EnteringWetBulb", false, 7, "68", "20.00", "68"},
                      Entry{"EnteringFluid", false, 8, "42", "5.56", "42"},
                      Entry{"FluidRise", false, 9, "12", "6.67", "12"},
                      Entry{"CoolingFlow", true, 9, "24.5", "1.546", "24.5"},
                      Entry{"HeatingEnteringAir", false, 10, "60", "15.56", "60"},
                      Entry{"HeatingFluid", false, 11, "160", "71.11", "160"},
                      Entry{"FluidDrop", false, 12, "25", "13.89", "25"},
                      Entry{"HeatingFlow", true, 12, "6", "0.379", "6"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mixing temperatures the dialog edits are entered values too.
TEST_F(AirHandlerUnits, TheMixingTemperaturesFollowTheSwitch) {
    ratedDesign(UnitSystem::English, "1200", "0.5");
    acceptMixedAir();
    window->column("ODBE") = "95";
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(window->column("RDBE"), "26.67");
    EXPECT_EQ(window->column("RWBE"), "19.44");
    EXPECT_EQ(window->column("ODBE"), "35");
    EXPECT_EQ(window->column("CFMR"), "0");
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(window->column("RDBE"), "80");
    EXPECT_EQ(window->column("RWBE"), "67");
    EXPECT_EQ(window->column("ODBE"), "95");
}

// The mixing box's starting conditions are the English ones converted: the
// Metric twin mixes 80 / 67 °F and rates as the English design does.
TEST_F(AirHandlerUnits, AMetricDesignAtTheDefaultMixingConditionsRatesAsItsEnglishTwin) {
    ratedDesign(UnitSystem::English, "1200", "0.5");
    acceptMixedAir();
    click("CmdRefresh");
    EXPECT_EQ(box(6), "80.0");
    EXPECT_EQ(box(7), "67.0");
    const double btuh = box(13).toDouble();
    ASSERT_GT(btuh, 0);
    ctx.designWindows().discard(Family::AirHandler);
    settle();

    ratedDesign(UnitSystem::Metric, "566.28", "124.4");
    acceptMixedAir();
    click("CmdRefresh");
    // The mixed air within the English twin's shown digits.
    const auto fahrenheit = [this](int i) { return box(i).toDouble() * 9 / 5 + 32; };
    EXPECT_NEAR(fahrenheit(6), 80.0, 0.05);
    EXPECT_NEAR(fahrenheit(7), 67.0, 0.05);
    EXPECT_NEAR(box(13).toDouble(), btuh / 3413, btuh / 3413 * 0.002);
}

} // namespace
} // namespace vanto::airhandler
