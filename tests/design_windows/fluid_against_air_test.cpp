// A fluid typed on the wrong side of its coil's air, in every design window,
// English and Metric, with the flow given and with the difference given: at
// the air's dry bulb and past it the window refuses it before any rating,
// naming the fluid's box and the air's by their captions, the focus in the
// fluid's box, the results emptied; on the right side, by the box's last
// digit, that rule says nothing (the design rates, or another rule of the
// window speaks). The batch override lists such a design with the engine's
// refusal in the same words, and keeps its row.
#include "windows_fixture.h"

#include "common/project_tables.h"
#include "reports/batch_override.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace vanto::windows {
namespace {

using shell::DesignForm;

// A coil of a window: its boxes and captions, the air it is typed with, and
// the flow (or difference) typed into its list's box, English then Metric.
struct Coil {
    const char* name;
    Family family;
    bool heating;
    const char* fluidBox;
    const char* fluidCaption;
    const char* airBox;
    const char* wetBulbBox;  // cooling: its air's wet bulb
    const char* list;        // "Water Temp Diff" or "Water Flow Rate"
    const char* givenBox;
    const char* air[2];
    const char* wetBulb[2];
    const char* flow[2];
    const char* difference[2];
    double step[2];          // the box's last digit
};

const Coil kCoils[] = {
    {"FanCoilCooling", Family::FanCoil, false, "TxtCWE", "Entering Fluid Temp", "TxtCDBE", "TxtCWBE", "LstCGPMDT",
     "TxtCGPMDTSuct", {"80", "26.67"}, {"67", "19.44"}, {"2", "0.126"}, {"10", "5.56"}, {0.1, 0.01}},
    {"FanCoilHeating", Family::FanCoil, true, "TxtHWESTMP", "Entering Fluid Temp", "TxtHDBE", nullptr, "LstHGPMDT",
     "TxtHGPMDT", {"70", "21.11"}, {}, {"2", "0.126"}, {"30", "16.67"}, {0.1, 0.01}},
    {"TerminalHeating", Family::Terminal, true, "TxtHWE", "Entering Water Temp", "TxtHDBE", nullptr, "LstHGPMDT",
     "TxtHGPMDT", {"70", "21.11"}, {}, {"2", "0.126"}, {"30", "16.67"}, {0.1, 0.01}},
    {"AirHandlerCooling", Family::AirHandler, false, "txtMACTL_8", "Entering Fluid Temp", "txtMACTL_6", "txtMACTL_7",
     "LstCGPMDT", "txtMACTL_9", {"80", "26.67"}, {"67", "19.44"}, {"8", "0.505"}, {"10", "5.56"}, {0.1, 0.01}},
    {"AirHandlerHeating", Family::AirHandler, true, "txtMACTL_11", "Entering Fluid Temp", "txtMACTL_10", nullptr,
     "LstHGPMDT", "txtMACTL_12", {"70", "21.11"}, {}, {"4", "0.252"}, {"30", "16.67"}, {0.1, 0.01}},
};

void PrintTo(const Coil& c, std::ostream* os) { *os << c.name; }

class FluidAgainstAir : public DesignWindowsTest,
                        public ::testing::WithParamInterface<std::tuple<Coil, UnitSystem, bool>> {
protected:
    void chooseEntry(const char* list, const QString& entry) {
        QComboBox* box = window()->controls().list(list);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << list;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

// The refusal's words, the temperatures as the boxes show them.
QString refusal(const Coil& c, bool metric, double fluid) {
    const QString system = c.heating ? QStringLiteral("Heating") : QStringLiteral("Cooling");
    const QString unit = metric ? QStringLiteral(" °C") : QStringLiteral(" °F");
    const auto shown = [&](double t) { return QString::number(t, 'f', metric ? 2 : 1) + unit; };
    const QString fluidBox = QStringLiteral("%1 for %2 System").arg(QLatin1String(c.fluidCaption), system);
    return QStringLiteral("%1 has to be %2 the Entering Dry Bulb Temp for %3 System (%4): water at %5 cannot %6 the "
                          "air. Enter a %7 %1")
        .arg(fluidBox, c.heating ? QStringLiteral("above") : QStringLiteral("below"), system,
             shown(QString::fromLatin1(c.air[metric]).toDouble()), shown(fluid),
             c.heating ? QStringLiteral("heat") : QStringLiteral("cool"),
             c.heating ? QStringLiteral("higher") : QStringLiteral("lower"));
}

TEST_P(FluidAgainstAir, IsRefusedAtAndPastTheAirNamingTheFluidsTemperature) {
    const auto& [c, units, flowGiven] = GetParam();
    const bool metric = units == UnitSystem::Metric;
    messages.setMode(vanto::testing::ScriptedMessages::Mode::Lenient);
    startProject(c.family, units);
    ASSERT_TRUE(newRatedDesign());
    type(c.airBox, QString::fromLatin1(c.air[metric]));
    if (c.wetBulbBox) type(c.wetBulbBox, QString::fromLatin1(c.wetBulb[metric]));
    chooseEntry(c.list, flowGiven ? QStringLiteral("Water Flow Rate") : QStringLiteral("Water Temp Diff"));
    type(c.givenBox, QString::fromLatin1(flowGiven ? c.flow[metric] : c.difference[metric]));
    const double air = QString::fromLatin1(c.air[metric]).toDouble();
    const int past = c.heating ? -1 : +1;  // toward the wrong side
    for (int digits = -2; digits <= 2; ++digits) {
        const double fluid = air + past * digits * c.step[metric];
        const QString typed = QString::number(fluid, 'f', metric ? 2 : 1);
        type(c.fluidBox, typed);
        messages.clear();
        press("CmdRefresh");
        const QString at = QStringLiteral(" with the fluid at ") + typed;
        const QString theRule = c.heating ? QStringLiteral("cannot heat the air") : QStringLiteral("cannot cool the air");
        if (digits >= 0) {
            ASSERT_EQ(messages.shown().size(), 1u) << at.toStdString();
            EXPECT_EQ(messages.shown()[0].title, "Error in Calculation") << at.toStdString();
            EXPECT_EQ(messages.shown()[0].text, refusal(c, metric, fluid)) << at.toStdString();
            EXPECT_EQ(window()->focusWidget(), window()->controls().widget(c.fluidBox)) << at.toStdString();
            EXPECT_TRUE(shown(family().resultBox).isEmpty()) << at.toStdString();
            continue;
        }
        for (const auto& m : messages.shown()) EXPECT_FALSE(m.text.contains(theRule)) << m.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FluidAgainstAir,
                         ::testing::Combine(::testing::ValuesIn(kCoils),
                                            ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == UnitSystem::Metric ? "Metric" : "English") +
                                    (std::get<2>(info.param) ? "FlowGiven" : "DifferenceGiven");
                         });

// Tools > Batch Override with heating water below the designs' air, and
// cooling water at it: each design is listed with the engine's refusal,
// naming the temperature, and keeps its row.
TEST_F(DesignWindowsTest, BatchOverrideListsAFluidOnTheWrongSideOfTheAir) {
    startProject(Family::FanCoil, UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    press("CmdSaveasNew");
    const std::vector<DesignValues> before = ctx.store().readDesigns(ProjectTable::FileData);
    ASSERT_EQ(before.size(), 1u);
    std::vector<std::string> lines;
    const auto run = [&](const std::vector<reports::Override>& overrides) {
        lines.clear();
        reports::RunBatchOverride(ctx, rating, overrides,
                                  [&](const reports::BatchResult& r) { lines.push_back(r.tag + " " + r.result); });
    };
    run({{6, true, "33", ""}});  // the heating water; the design's air is 70 °F
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "FC-1 ERROR :Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb "
                         "Temp for Heating System (70.0 °F): water at 33.0 °F cannot heat the air. Enter a higher "
                         "Entering Fluid Temp for Heating System"}));
    run({{2, true, "80", ""}});  // the cooling water, at the 80 °F air
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "FC-1 ERROR :Entering Fluid Temp for Cooling System has to be below the Entering Dry Bulb "
                         "Temp for Cooling System (80.0 °F): water at 80.0 °F cannot cool the air. Enter a lower "
                         "Entering Fluid Temp for Cooling System"}));
    EXPECT_EQ(ctx.store().readDesigns(ProjectTable::FileData), before);
}

} // namespace
} // namespace vanto::windows
