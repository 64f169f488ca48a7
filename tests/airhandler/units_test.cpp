// The job's units and what the user entered: the window shows its numbers
// with the decimals the printed pages print them with; an entered fluid flow
// keeps the digits it was typed with, so editing the fan alone leaves the
// coil as it was; a switch of the job's units converts every entered value,
// the mixing temperatures included, into the new units and back; a Metric
// design at the default mixing conditions rates as its English twin.
#include "air_handler_fixture.h"

#include "airhandler/mixed_air_dialog.h"
#include "common/number_pattern.h"
#include "common/shown_decimals.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

class AirHandlerUnits : public AirHandlerTest {
protected:
    // The cooling coil's results: total, sensible, leaving air, pressure
    // drop and the computed quantity.
    QStringList coolingResults() const {
        QStringList r;
        for (int i : {13, 14, 15, 16, 17, 18}) r << box(i);
        return r;
    }
    // "Edit Mixed Air" with the mixing box ticked: the starting values,
    // what `inside` types, OK.
    void acceptMixedAir(const std::function<void(FrmMixAir&)>& inside = {}) {
        tick(2);
        window->controls().button("cmdMixingAir_0")->setEnabled(true);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            if (inside) inside(*dialog);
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
    closeAndReopen();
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
    ratedDesign(UnitSystem::English);
    EXPECT_TRUE(box(18).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{2}$")))) << box(18).toStdString();
}

// Every number the window shows by its Tags reads as the printed pages'
// table writes it (common/shown_decimals.h), in both unit systems: the
// summaries print a design as this window shows it.
class ShownDecimals : public AirHandlerUnits, public ::testing::WithParamInterface<UnitSystem> {};

TEST_P(ShownDecimals, EveryBoxReadsAsThePagesTableWritesIt) {
    const UnitSystem units = GetParam();
    ratedDesign(units);
    const auto tags = FrmAirHandler::tags();
    int compared = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!vanto::shownDecimals(Family::AirHandler, tags[i]) || box(index).isEmpty()) continue;
        EXPECT_EQ(box(index), QString::fromStdString(formatTextPattern(
                                  window->column(tags[i]), vanto::shownPattern(Family::AirHandler, tags[i], units))))
            << "box " << i << " " << tags[i];
        ++compared;
    }
    EXPECT_GE(compared, 20);
}

INSTANTIATE_TEST_SUITE_P(Units, ShownDecimals, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) {
                             return std::string(info.param == UnitSystem::Metric ? "Metric" : "English");
                         });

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
    ratedDesign(UnitSystem::English);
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
    ratedDesign(UnitSystem::English);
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

// A mixing temperature the user typed comes back as typed from a switch of
// the units and back; in the other units it is the converted one in the
// dialog's decimals.
TEST_F(AirHandlerUnits, ATypedMixingTemperatureComesBackAsTypedFromASwitch) {
    ratedDesign(UnitSystem::English);
    acceptMixedAir([](FrmMixAir& dialog) { dialog.controls().text("txtMACTL_0")->setText(QStringLiteral("80.55")); });
    EXPECT_EQ(window->column("RDBE"), "80.55");
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(window->column("RDBE"), "26.97");
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(window->column("RDBE"), "80.55");
}

// The mixing box's starting conditions are the English ones converted: the
// Metric twin mixes 80 / 67 °F and rates as the English design does.
TEST_F(AirHandlerUnits, AMetricDesignAtTheDefaultMixingConditionsRatesAsItsEnglishTwin) {
    ratedDesign(UnitSystem::English);
    acceptMixedAir();
    click("CmdRefresh");
    EXPECT_EQ(box(6), "80.0");
    EXPECT_EQ(box(7), "67.0");
    const double btuh = box(13).toDouble();
    ASSERT_GT(btuh, 0);
    ctx.designWindows().discard(Family::AirHandler);
    settle();

    ratedDesign(UnitSystem::Metric);
    acceptMixedAir();
    click("CmdRefresh");
    // The mixed air within the English twin's shown digits.
    const auto fahrenheit = [this](int i) { return box(i).toDouble() * 9 / 5 + 32; };
    EXPECT_NEAR(fahrenheit(6), 80.0, 0.05);
    EXPECT_NEAR(fahrenheit(7), 67.0, 0.05);
    EXPECT_NEAR(box(13).toDouble(), btuh / 3413, btuh / 3413 * 0.002);
}

// ---- a switch keeps the design as it is -------------------------------------------

enum class Mixing { None, Mixed, TickedOnly, TickedThenUnticked };

struct SwitchCase {
    const char* name;
    Mixing mixing;
    UnitSystem from;
};

class SwitchedDesign : public AirHandlerUnits, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // The results that do not depend on the unit of the air (capacities in
    // Btu/h, the leaving air in F), from the boxes in the job's units.
    std::vector<double> englishResults(UnitSystem units) const {
        const bool metric = units == UnitSystem::Metric;
        const auto btuh = [&](int i) { return box(i).toDouble() * (metric ? 3412.14 : 1.0); };
        const auto fahrenheit = [&](int i) { return metric ? box(i).toDouble() * 9 / 5 + 32 : box(i).toDouble(); };
        return {btuh(13), btuh(14), fahrenheit(15), btuh(19), fahrenheit(20)};
    }
};

// Rated, switched, rated again: the same design in the other units, a
// design without a mixing box still without one (its 0s are no mixing
// temperatures), one with its mixing temperatures converted.
TEST_P(SwitchedDesign, RatesAsBeforeTheSwitch) {
    const SwitchCase& c = GetParam();
    const bool metric = c.from == UnitSystem::Metric;
    ratedDesign(c.from);
    if (c.mixing == Mixing::Mixed) acceptMixedAir();
    if (c.mixing == Mixing::TickedOnly) tick(2);  // the mixed air never edited
    if (c.mixing == Mixing::TickedThenUnticked) {
        tick(2);
        tick(2, false);
    }
    click("CmdRefresh");
    ASSERT_FALSE(box(13).isEmpty());
    const std::vector<double> before = englishResults(c.from);

    const UnitSystem to = metric ? UnitSystem::English : UnitSystem::Metric;
    job()->selectUnits(indexOf(to));
    // A box ticked mixes its starting air at once: converted like edited air.
    const bool mixes = c.mixing == Mixing::Mixed || c.mixing == Mixing::TickedOnly;
    EXPECT_EQ(window->bMixingAir, mixes);
    if (!mixes) {
        for (const char* column : {"RDBE", "RWBE", "ODBE", "OWBE", "HRDBE", "HODBE"})
            EXPECT_EQ(window->column(column), "0") << column;
    } else {
        EXPECT_EQ(window->column("RDBE"), metric ? "80" : "26.67");
    }
    clickTab(DesignForm::kPerformanceTab);
    click("CmdRefresh");
    ASSERT_FALSE(box(13).isEmpty());
    EXPECT_TRUE(window->controls().button("CmdSaveasNew")->isEnabled());
    const std::vector<double> after = englishResults(to);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i], before[i], std::abs(before[i]) * 0.003) << "result " << i;
    EXPECT_GT(after[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SwitchedDesign,
    ::testing::Values(SwitchCase{"NoMixingBoxToMetric", Mixing::None, UnitSystem::English},
                      SwitchCase{"NoMixingBoxToEnglish", Mixing::None, UnitSystem::Metric},
                      SwitchCase{"MixingBoxToMetric", Mixing::Mixed, UnitSystem::English},
                      SwitchCase{"MixingBoxToEnglish", Mixing::Mixed, UnitSystem::Metric},
                      SwitchCase{"TickedNeverEditedToMetric", Mixing::TickedOnly, UnitSystem::English},
                      SwitchCase{"TickedNeverEditedToEnglish", Mixing::TickedOnly, UnitSystem::Metric},
                      SwitchCase{"TickedThenUntickedToMetric", Mixing::TickedThenUnticked, UnitSystem::English},
                      SwitchCase{"TickedThenUntickedToEnglish", Mixing::TickedThenUnticked, UnitSystem::Metric}),
    [](const auto& info) { return std::string(info.param.name); });

// The range under the air-flow boxes is the size's in the job's units, and
// each end it shows is accepted.
TEST_F(AirHandlerUnits, TheAirFlowRangeFollowsTheUnitsAndEachEndShownIsAccepted) {
    newDesign();
    chooseUnit();
    const auto ends = [this] {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^\\((\\d+)-(\\d+)\\)$")).match(shown("lblCFMRangeA_0"));
        EXPECT_TRUE(m.hasMatch()) << shown("lblCFMRangeA_0").toStdString();
        return QStringList{m.captured(1), m.captured(2)};
    };
    EXPECT_EQ(ends(), (QStringList{"720", "1440"}));
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(shown("lblCFMRangeA_0"), "(340-679)");
    EXPECT_EQ(shown("lblCFMRangeA_1"), "(340-679)");
    for (const QString& end : ends()) {
        type(0, end);
        EXPECT_EQ(window->CheckModelInput(), "") << end.toStdString();
    }
    type(0, QStringLiteral("680"));
    EXPECT_EQ(window->CheckModelInput(), "Air Flow rate is beyond expected limits");
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(shown("lblCFMRangeA_1"), "(720-1440)");
}

} // namespace
} // namespace vanto::airhandler
