// The job's units and what the user entered: a Metric flow keeps the digits
// it was typed with through every rating, save and reopening; a switch of
// the job's units converts every entered value into the new units and the
// next rating is the English twin's.
#include "fan_coil_fixture.h"

#include "support/screenshots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

class FanCoilUnits : public FanCoilTest {
protected:
    // A new 4-pipe design in the job's units, rated once on its way to the
    // Performance tab.
    void ratedDesign(UnitSystem units) {
        job()->selectUnits(indexOf(units));
        newDesign();
        choose(kFourPipe);
        toTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(shown("TxtCTL").isEmpty());
    }
    void recalculate() { window->findChild<QPushButton*>(QStringLiteral("CmdRefresh"))->click(); }
    QStringList coilResults() const {
        QStringList r;
        for (const char* name : {"TxtCTL", "TxtCSL", "TxtCDBL", "TxtWBL", "TxtCPD", "TxtCGPMDTO", "TxtHSL",
                                 "TxtHDBL", "TxtPDSTML", "TxtHGPMDTO"})
            r << shown(name);
        return r;
    }
    DesignValues storedDesign() {
        const auto rows = ctx.store().readDesigns(ProjectTable::FileData);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? DesignValues{} : rows.front();
    }
};

// Litres per second are small numbers: a flow rounded to two decimals would
// rate differently every time it is read back.
TEST_F(FanCoilUnits, AMetricFlowKeepsItsDigitsThroughRatingsSaveAndReopening) {
    ratedDesign(UnitSystem::Metric);
    choose("LstCGPMDT", "Water Flow Rate");
    choose("LstHGPMDT", "Water Flow Rate");
    type("TxtCGPMDTSuct", "0.175");
    type("TxtHGPMDT", "0.0947");
    recalculate();
    EXPECT_EQ(shown("TxtCGPMDTSuct"), "0.175");
    EXPECT_EQ(shown("TxtHGPMDT"), "0.0947");
    const QStringList rated = coilResults();
    ASSERT_FALSE(rated.contains(QString()));
    // The computed differences show as every other temperature.
    EXPECT_TRUE(shown("TxtCGPMDTO").contains(QRegularExpression(QStringLiteral("^\\d*\\.\\d\\d$"))));

    recalculate();  // no edit: the same design
    EXPECT_EQ(coilResults(), rated);

    press("CmdSaveasNew");
    fireRefresh();
    const DesignValues stored = storedDesign();
    EXPECT_EQ(stored[fd::CGPM], "0.175");
    EXPECT_EQ(stored[fd::HGPM], "0.0947");

    ASSERT_TRUE(reopenCurrent());
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCGPMDTSuct"), "0.175");
    EXPECT_EQ(shown("TxtHGPMDT"), "0.0947");
    // Rated again at what it shows.
    type("TxtCDBE", "26");
    type("TxtCDBE", "26.67");
    recalculate();
    EXPECT_EQ(coilResults(), rated);
}

struct Entry {
    const char* name;
    std::function<void(FanCoilTest&)> setUp;  // the lists' choices
    const char* box;
    const char* typed;       // English
    const char* metric;      // as the switch shows it
    const char* english;     // back in English
    const char* caption;     // the box's unit caption and its Metric text
    const char* metricCaption;
};

class SwitchedEntry : public FanCoilUnits, public ::testing::WithParamInterface<Entry> {};

// English, Metric and English again: the Metric value in the box's
// decimals under the caption of its unit, and back in English the very text
// that was typed.
TEST_P(SwitchedEntry, ConvertsThereAndBack) {
    const Entry& e = GetParam();
    ratedDesign(UnitSystem::English);
    if (e.setUp) e.setUp(*this);
    type(e.box, QString::fromUtf8(e.typed));

    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(shown(e.box), QString::fromUtf8(e.metric));
    EXPECT_EQ(shown(e.caption), QString::fromUtf8(e.metricCaption));
    EXPECT_EQ(shown("TxtCTL"), "");

    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(shown(e.box), QString::fromUtf8(e.english));
}

const auto kFlowEntered = [](FanCoilTest& t) {
    t.choose("LstCGPMDT", "Water Flow Rate");
    t.choose("LstHGPMDT", "Water Flow Rate");
};

INSTANTIATE_TEST_SUITE_P(
    Boxes, SwitchedEntry,
    ::testing::Values(
        Entry{"EnteringDryBulb", {}, "TxtCDBE", "78", "25.56", "78", "Label3_4", "(\u00B0C)"},
        Entry{"EnteringWetBulb", {}, "TxtCWBE", "64.87", "18.26", "64.87", "Label3_5", "(\u00B0C)"},
        Entry{"EnteringFluid", {}, "TxtCWE", "42", "5.56", "42", "Label3_6", "(\u00B0C)"},
        Entry{"FluidRise", {}, "TxtCGPMDTSuct", "12.25", "6.81", "12.25", "Label3_7", "(\u00B0C)"},
        Entry{"CoolingFlow", kFlowEntered, "TxtCGPMDTSuct", "2.75", "0.174", "2.75", "Label3_7", "(L/Sec)"},
        Entry{"HeatingEnteringAir", {}, "TxtHDBE", "68", "20.00", "68", "Label3_8", "(\u00B0C)"},
        Entry{"HeatingFluid", {}, "TxtHWESTMP", "160", "71.11", "160", "Label3_9", "(\u00B0C)"},
        Entry{"FluidDrop", {}, "TxtHGPMDT", "25", "13.89", "25", "Label3_10", "(\u00B0C)"},
        Entry{"HeatingFlow", kFlowEntered, "TxtHGPMDT", "1.35", "0.085", "1.35", "Label3_10", "(L/Sec)"},
        Entry{"Altitude", {}, "TxtAlt", "1000", "304.80", "1000", "Label3_2", "(m)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The static pressure: a step of the list stays that step, a typed pressure
// is converted.
TEST_F(FanCoilUnits, TheStaticPressureFollowsTheSwitch) {
    ratedDesign(UnitSystem::English);
    const QString step = items("CmbESP").value(2);
    ASSERT_FALSE(step.isEmpty());
    choose("CmbESP", step);
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(list("CmbESP")->currentIndex(), 2);
    EXPECT_EQ(shown("Label3_3"), "(Pa)");
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(shown("CmbESP"), step);

    list("CmbESP")->setEditText(QStringLiteral("0.3"));
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(shown("CmbESP"), "74.64");
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(shown("CmbESP"), ".30");
}

// Conditions typed in English, then the switch: the rating in Metric is the
// English one converted, not the standard conditions'.
TEST_F(FanCoilUnits, TheRatingAfterASwitchIsTheTypedDesignsInTheNewUnits) {
    ratedDesign(UnitSystem::English);
    type("TxtCWE", "42");
    type("TxtHWESTMP", "160");
    recalculate();
    const double coolingBtuh = shown("TxtCTL").toDouble();
    const double heatingBtuh = shown("TxtHSL").toDouble();
    ASSERT_GT(coolingBtuh, 0);

    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCWE"), "5.56");
    EXPECT_EQ(shown("TxtHWESTMP"), "71.11");
    EXPECT_NEAR(shown("TxtCTL").toDouble(), coolingBtuh / 3413, coolingBtuh / 3413 * 0.005);
    EXPECT_NEAR(shown("TxtHSL").toDouble(), heatingBtuh / 3413, heatingBtuh / 3413 * 0.005);

    // A picture for a reviewer: the switched design rated in Metric.
    choose("LstCGPMDT", "Water Flow Rate");
    type("TxtCGPMDTSuct", "0.175");
    recalculate();
    EXPECT_TRUE(window->grab().save(vanto::testing::screenshotPath("fan_coil_switched_to_metric.png")));
}

} // namespace
} // namespace vanto::fancoil
