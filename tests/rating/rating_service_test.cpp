// The rating service from the shell: the job's units and family, the open
// windows' choices and the project's technical data reach the engine, and
// the results come back in DesignValues.
#include "shell_fixture.h"

#include "common/error.h"
#include "common/numtext.h"
#include "engine/design_calculations.h"
#include "rating/rating_service.h"
#include "support/design_values.h"
#include "techdata/sql_tech_data.h"

#include <QRadioButton>

namespace vanto::rating {
namespace {

using shell::FakeDesignWindow;
using shell::ShellContext;

// A design window that offers the calculation its choices.
class RatedFakeWindow : public FakeDesignWindow, public RatedWindow {
public:
    explicit RatedFakeWindow(WindowChoices choices) : choices_(std::move(choices)) {}
    void readChoices(WindowChoices& choices) const override { choices = choices_; }

private:
    WindowChoices choices_;
};

class RatingServiceTest : public shell::ShellTest {
protected:
    RatingServiceTest() {
        messages.setMode(testing::ScriptedMessages::Mode::Strict);
        newProject();
        fireRefresh();
    }

    // Opens the family's design window offering these choices.
    void openWindow(Family family, WindowChoices choices) {
        ctx.designWindows().registerWindow(family, [choices](ShellContext&) { return new RatedFakeWindow(choices); });
        ASSERT_TRUE(ctx.designWindows().show(family));
    }

    static std::string ratedError(RatingService& rating) {
        try {
            rating.DesignCalculations();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kRoutineError);
            return e.description();
        }
        return {};
    }

    RatingService rating{ctx};
};

TEST_F(RatingServiceTest, RatesAnElectricFanCoilInTheJobsUnitsFromTheProjectsData) {
    job()->selectUnits(indexOf(UnitSystem::Metric));
    const DesignValues design = testing::designWith(
        {{fd::Model, "QNT08"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EKW, "2"}, {fd::ESP, "0"},
         {fd::Filter, "STD"}});
    ProjectState& state = ctx.state();
    state.designValues = design;
    state.NewDesign = true;  // a new design: the standard rating conditions

    rating.DesignCalculations();
    const DesignValues& rated = state.designValues;
    EXPECT_FALSE(state.NewDesign);
    EXPECT_EQ(rated[fd::HDBE], "21.11111");  // 70 °F, written in °C
    EXPECT_NEAR(textToNumber(rated[fd::HSL]), 2.0, 0.001);  // kW: the heater's own
    const double litresPerSecond = textToNumber(rated[fd::CFM]);
    EXPECT_GT(litresPerSecond, 100);
    EXPECT_LT(litresPerSecond, 600);
    // Leaving air by the heat balance, in °C: 2 kW into the air flow.
    const double riseC = textToNumber(rated[fd::HDBL]) - 21.11111;
    EXPECT_NEAR(riseC, 2000.0 / (1.2 * litresPerSecond * 1.005), 0.15 * riseC);

    // The same design through the engine directly, with the same data and
    // context, gives the same texts.
    ProjectState direct;
    direct.designValues = design;
    direct.NewDesign = true;
    engine::EngineState engineState;
    engine::CalculationContext context;
    context.units = UnitSystem::Metric;
    engine::DesignCalculations(direct, engineState, context, techdata::SqlTechDataSource(ctx.store().database()));
    EXPECT_EQ(direct.designValues, rated);
}

TEST_F(RatingServiceTest, TheOpenWindowsChoicesReachTheCalculation) {
    // A terminal window: its model, system and rows key the technical data.
    job()->optFamily(indexOf(Family::Terminal))->click();
    WindowChoices terminalChoices;
    terminalChoices.TxtModel = "XKZ04";
    terminalChoices.CmbSystem = 1;
    openWindow(Family::Terminal, terminalChoices);
    const DesignValues terminal = testing::designWith(
        {{fd::Model, "XKZ04"}, {fd::CFM, "300"}, {fd::System2, "ELE"}, {fd::EKW, "1"}, {fd::HDBE, "55"}});
    ctx.state().designValues = terminal;
    EXPECT_EQ(ratedError(rating), "ERROR :Technical data does not exist for this Model");  // no row loaded yet
    ASSERT_TRUE(rating.LoadTechDatafromDB("XKZ0401"));
    ctx.state().designValues = terminal;
    rating.DesignCalculations();
    EXPECT_EQ(ctx.state().designValues[fd::CFM], "300");
    EXPECT_GT(textToNumber(ctx.state().designValues[fd::HSL]), 3000);  // Btu/h of 1 kW

    // A fan-coil window whose cooling flow is given: the engine checks it.
    job()->optFamily(indexOf(Family::FanCoil))->click();
    const DesignValues chilled = testing::designWith(
        {{fd::Model, "QNT08-3-1-A"}, {fd::SPD, "High"}, {fd::System1, "CW"}, {fd::CFluid, "WTR"},
         {fd::CGPM, "0.01"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}});
    ctx.state().NewDesign = false;
    ctx.state().designValues = chilled;
    const std::string unchecked = ratedError(rating);
    EXPECT_NE(unchecked, "ERROR :Fluid Flow Rate for Cooling System too low");
    WindowChoices flowGiven;
    flowGiven.LstCGPMDT = 1;
    openWindow(Family::FanCoil, flowGiven);
    ctx.state().designValues = chilled;
    EXPECT_EQ(ratedError(rating), "ERROR :Fluid Flow Rate for Cooling System too low");
}

TEST_F(RatingServiceTest, RatesAnAirHandlerRowInPlaceInTheJobsUnits) {
    job()->optFamily(indexOf(Family::AirHandler))->click();
    job()->selectUnits(indexOf(UnitSystem::Metric));
    // A new row: 0 in the number columns, as the table starts one.
    DesignValues row(kMAFieldDataColumns);
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == ColumnKind::Single) row[i] = "0";
    row[2] = "QUN08C2400R";  // Model
    row[3] = "226.5";        // CFM: 480 CFM in L/s
    row[40] = "248.8";       // ESP: 1 in. of water in Pa
    row[49] = "2in Flat";    // Filter
    row[39] = "208/3";       // EVolt
    row[38] = "5";           // EKW
    row[15] = "21.11111";    // HDBE: 70 °F in °C
    airhandler::AirHandlerContext choices;
    choices.SupplementalElectricHeat = true;
    choices.bEDefault = true;

    rating.DesignCalculationsMA(row, choices);
    EXPECT_EQ(choices.CmbSIUnit, "Metric");
    EXPECT_FALSE(choices.bEDefault);  // used once, cleared
    EXPECT_NEAR(textToNumber(row[48]), 5.0, 0.05);  // EHSHA in kW
    const double riseC = textToNumber(row[47]) - 21.11111;  // EHAT2 in °C
    EXPECT_NEAR(riseC, 5000.0 / (1.2 * 226.5 * 1.005), 0.15 * riseC);
    EXPECT_FALSE(row[45].empty());  // RPM
    EXPECT_FALSE(row[46].empty());  // MHP
}

TEST(RatingWithoutAProject, IsRefusedClearly) {
    ShellContext ctx;
    RatingService rating(ctx);
    EXPECT_THROW(rating.DesignCalculations(), Error);
    EXPECT_THROW(rating.LoadTechDatafromDB("XKZ0401"), Error);
}

} // namespace
} // namespace vanto::rating
