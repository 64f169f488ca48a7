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
#include <QSqlQuery>

#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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
        {{fd::Model, "QNT08"}, {fd::SPD, "High"}, {fd::System2, "ELE"}, {fd::EVolt, "208"}, {fd::EKW, "2"},
         {fd::ESP, "0"}, {fd::Filter, "STD"}});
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
        {{fd::Model, "XKZ04"}, {fd::CFM, "300"}, {fd::System2, "ELE"}, {fd::EVolt, "208/240 1Ph"}, {fd::EKW, "1"},
         {fd::HDBE, "55"}});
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
        {{fd::Model, "QNT08-3-1-A"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"}, {fd::CFluid, "WTR"},
         {fd::CGPM, "0.01"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::Filter, "STD"}});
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
    row[34] = "WTR";         // CFluid: the cooling coil, at the standard conditions
    row[14] = "4";           // CRow
    row[3] = "226.6";        // CFM: 480.2 CFM in L/s, the range's lowest as the window takes it
    row[40] = "248.8";       // ESP: 1 in. of water in Pa
    row[49] = "2in Flat";    // Filter
    row[39] = "208/3";       // EVolt
    row[38] = "5";           // EKW
    row[15] = "21.11111";    // HDBE: 70 °F in °C
    airhandler::AirHandlerContext choices;
    choices.SupplementalElectricHeat = true;
    choices.bEDefault = true;
    choices.bCDefault = true;

    rating.DesignCalculationsMA(row, choices);
    EXPECT_EQ(choices.CmbSIUnit, "Metric");
    EXPECT_FALSE(choices.bEDefault);  // used once, cleared
    EXPECT_NEAR(textToNumber(row[48]), 5.0, 0.05);  // EHSHA in kW
    const double riseC = textToNumber(row[47]) - 21.11111;  // EHAT2 in °C
    EXPECT_NEAR(riseC, 5000.0 / (1.2 * 226.6 * 1.005), 0.15 * riseC);
    EXPECT_FALSE(row[45].empty());  // RPM
    EXPECT_FALSE(row[46].empty());  // MHP
}

// An air-handler design as the window sends it: its columns in the job's
// units ("" a Null column; every other number column 0, as the table starts
// a row) and its two heating options.
struct AirHandlerDesign {
    const char* name;
    std::vector<std::pair<const char*, std::string>> columns;
    bool heatingFluid = false, electricHeat = false;
};

DesignValues airHandlerRow(const AirHandlerDesign& design) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    DesignValues row(kMAFieldDataColumns);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == ColumnKind::Single) row[i] = "0";
    for (const auto& [name, text] : design.columns)
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name) row[i] = text;
    return row;
}

std::size_t maColumn(std::string_view name) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// A chain of 4-pipe QUN20 designs, cooling 80/67 °F air with 45 °F water
// rising 10 °F: heating ticked; neither option ticked while the row still
// names a heating fluid, with its own heating entering air and with none;
// electric heat; a mixing box; neither ticked while the row names a heater.
std::vector<AirHandlerDesign> airHandlerChain(UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const auto t = [metric](double f) { return formatNumber(metric ? (f - 32) * 5 / 9 : f); };
    const auto d = [metric](double f) { return formatNumber(metric ? f * 5 / 9 : f); };
    using Columns = std::vector<std::pair<const char*, std::string>>;
    const Columns unit{{"Model", "QUN20C441R"}, {"CFM", formatNumber(metric ? 2000 * 0.4719 : 2000)},
                       {"ESP", formatNumber(metric ? 0.5 * 248.8 : 0.5)}, {"Filter", "2in Flat"},
                       {"CFluid", "WTR"}, {"CRow", "4"}, {"HRow", "1"}, {"CDBE", t(80)}, {"CWBE", t(67)},
                       {"CWE", t(45)}, {"CDT", d(10)}};
    const auto with = [&](Columns more) {
        Columns all = unit;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Columns hotWater{{"HFluid", "WTR"}, {"HWE", t(180)}, {"HDT", d(30)}};
    return {
        {"HeatingTicked", with({{"HFluid", "WTR"}, {"HWE", t(180)}, {"HDT", d(30)}, {"HDBE", t(60)}}), true, false},
        {"NeitherWithAHeatingFluidAndItsEnteringAir", with({{"HFluid", "WTR"}, {"HWE", t(180)}, {"HDT", d(30)},
                                                           {"HDBE", t(55)}})},
        {"NeitherWithAHeatingFluid", with({{"HFluid", "WTR"}, {"HWE", t(180)}, {"HDT", d(30)}, {"HDBE", ""}})},
        {"ElectricHeat", with({{"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", t(50)}}), false, true},
        {"MixingBox", with({{"HFluid", "WTR"}, {"HWE", t(180)}, {"HDT", d(30)}, {"HDBE", t(70)}, {"CFMR", "30"},
                            {"ODBE", t(95)}, {"OWBE", t(78)}, {"RDBE", t(75)}, {"RWBE", t(62)}, {"HCFMR", "30"},
                            {"HODBE", t(10)}, {"HRDBE", t(70)}}),
         true, false},
        {"NeitherWithAHeater", with({{"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", ""}})},
    };
}

class AirHandlerRatingChain : public RatingServiceTest, public ::testing::WithParamInterface<UnitSystem> {};

// A rating depends on its design alone: each design of the chain, rated
// after all the ones before it, gives every column exactly as it does rated
// first by a service of its own; a design rated with neither heating option
// ticked heats from its own entering air, or from the standard 70 °F.
TEST_P(AirHandlerRatingChain, EachDesignRatesAsItDoesAlone) {
    const UnitSystem units = GetParam();
    const bool metric = units == UnitSystem::Metric;
    job()->optFamily(indexOf(Family::AirHandler))->click();
    job()->selectUnits(indexOf(units));
    const auto rate = [](RatingService& service, const AirHandlerDesign& design) {
        DesignValues row = airHandlerRow(design);
        airhandler::AirHandlerContext choices;
        choices.HeatingFluid = design.heatingFluid;
        choices.SupplementalElectricHeat = design.electricHeat;
        service.DesignCalculationsMA(row, choices);
        return row;
    };
    std::map<std::string, DesignValues> chained;
    for (const AirHandlerDesign& design : airHandlerChain(units)) chained[design.name] = rate(rating, design);
    for (const AirHandlerDesign& design : airHandlerChain(units)) {
        RatingService alone(ctx);
        EXPECT_EQ(chained[design.name], rate(alone, design)) << design.name;
    }

    const auto fahrenheit = [&](const DesignValues& row, const char* column) {
        const double value = textToNumber(row[maColumn(column)]);
        return metric ? value * 9 / 5 + 32 : value;
    };
    const DesignValues& ownAir = chained["NeitherWithAHeatingFluidAndItsEnteringAir"];
    EXPECT_NEAR(fahrenheit(ownAir, "HDBE"), 55, 1e-3);
    EXPECT_GT(fahrenheit(ownAir, "HDBL"), 55);
    EXPECT_NEAR(fahrenheit(chained["NeitherWithAHeatingFluid"], "HDBE"), 70, 1e-3);
    EXPECT_LT(fahrenheit(chained["NeitherWithAHeatingFluid"], "HDBL") - fahrenheit(ownAir, "HDBL"), 15);
    EXPECT_GT(fahrenheit(chained["NeitherWithAHeatingFluid"], "HDBL"), fahrenheit(ownAir, "HDBL"));
    const DesignValues& heater = chained["NeitherWithAHeater"];
    EXPECT_NEAR(fahrenheit(heater, "HDBE"), 70, 1e-3);
    EXPECT_NEAR(fahrenheit(heater, "EHAT2") - 70, 34120 / (2000 * 1.085), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Units, AirHandlerRatingChain, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) { return info.param == UnitSystem::Metric ? "Metric" : "English"; });

// A technical-data row that cannot serve, as the statements leave the
// project's database: the rating ends naming the unit and the columns,
// never with the division by zero that blames the user's entries, and never
// rates without a word.
struct BadDataCase {
    const char* name;
    Family family;
    std::vector<const char*> statements;
    std::string description;  // after "ERROR :"
    friend std::ostream& operator<<(std::ostream& os, const BadDataCase& c) { return os << c.name; }
};

class BadTechnicalData : public RatingServiceTest, public ::testing::WithParamInterface<BadDataCase> {
protected:
    void change(const std::vector<const char*>& statements) {
        QSqlQuery q(ctx.store().database());
        for (const char* sql : statements) ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
    }

    // A QNT08 fan coil cooling with chilled water and heating with hot water
    // on its letter arrangement B (3 cooling rows, 1 heating row), or on the
    // digit arrangement of 3 rows; a static pressure on ZKY04's stored curve.
    std::string rateFanCoil(const BadDataCase& c) {
        const std::string model = std::string(c.name).find("Letter") != std::string::npos ? "QNT08-B-R-A"
                                  : std::string(c.name).find("FanCurve") != std::string::npos ? "ZKY04-3-R-A"
                                                                                            : "QNT08-3-R-A";
        ctx.state().NewDesign = false;
        ctx.state().designValues = testing::designWith(
            {{fd::Model, model.c_str()}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"}, {fd::CFluid, "WTR"},
             {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"}, {fd::System2, "HW"},
             {fd::HFluid, "WTR"}, {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HDT, "30"},
             {fd::ESP, model.starts_with("ZKY") ? "0.3" : "0"}, {fd::Filter, "STD"}});
        return ratedError(rating);
    }

    // An XKZ 4 terminal heating with 2 rows of hot water, or electric.
    std::string rateTerminal(const BadDataCase& c) {
        job()->optFamily(indexOf(Family::Terminal))->click();
        const bool electric = std::string(c.name).find("Electric") != std::string::npos;
        WindowChoices choices;
        choices.TxtModel = "XKZ04";
        choices.CmbSystem = electric ? 1 : 0;
        choices.CmbRows = "2";
        openWindow(Family::Terminal, choices);
        EXPECT_TRUE(rating.LoadTechDatafromDB(electric ? "XKZ0401" : "XKZ0402"));
        ctx.state().NewDesign = false;
        ctx.state().designValues =
            electric ? testing::designWith({{fd::Model, "XKZ04"}, {fd::CFM, "300"}, {fd::System2, "ELE"},
                                            {fd::EVolt, "208/240 1Ph"}, {fd::EKW, "1"}, {fd::HDBE, "55"}})
                     : testing::designWith({{fd::Model, "XKZ04-2Row"}, {fd::CFM, "300"}, {fd::System2, "HW"},
                                            {fd::HFluid, "WTR"}, {fd::HRow, "2"}, {fd::HWE, "180"},
                                            {fd::HDBE, "55"}, {fd::HDT, "20"}});
        return ratedError(rating);
    }

    // A 4-pipe QUN12 air handler, 4 cooling rows and 1 heating row.
    std::string rateAirHandler() {
        job()->optFamily(indexOf(Family::AirHandler))->click();
        DesignValues row = airHandlerRow(
            {"QUN12", {{"Model", "QUN12C441PR"}, {"CFM", "1200"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                       {"CFluid", "WTR"}, {"CRow", "4"}, {"HRow", "1"}, {"CDBE", "80"}, {"CWBE", "67"},
                       {"CWE", "45"}, {"CDT", "10"}, {"HFluid", "WTR"}, {"HWE", "180"}, {"HDT", "30"},
                       {"HDBE", "70"}}});
        airhandler::AirHandlerContext choices;
        choices.HeatingFluid = true;
        try {
            rating.DesignCalculationsMA(row, choices);
        } catch (const Error& e) {
            return e.description();
        }
        return {};
    }
};

// Air-handler rows hold no Null in the shipped schema: this copy of the
// table takes them.
constexpr const char* kMATechDataTakingNulls[] = {
    "create table Copy as select * from MATechData", "drop table MATechData",
    "alter table Copy rename to MATechData"};

TEST_P(BadTechnicalData, EndsTheRatingNamingTheUnitAndTheColumn) {
    const BadDataCase& c = GetParam();
    std::vector<const char*> statements = c.statements;
    if (c.family == Family::AirHandler && std::string(c.statements.back()).find("null") != std::string::npos)
        statements.insert(statements.begin(), std::begin(kMATechDataTakingNulls), std::end(kMATechDataTakingNulls));
    change(statements);
    const std::string raised = c.family == Family::FanCoil    ? rateFanCoil(c)
                               : c.family == Family::Terminal ? rateTerminal(c)
                                                              : rateAirHandler();
    EXPECT_EQ(raised, "ERROR :" + c.description);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadTechnicalData, ::testing::Values(
    BadDataCase{"FanCoilNoHighSpeedAirFlow", Family::FanCoil,
                {"update TechData set CatalogCFMHigh = 0 where model = 'QNT08'"},
                "The technical data of QNT08 has no air flow at high speed (CatalogCFMHigh = 0)."},
    BadDataCase{"FanCoilTextAirFlow", Family::FanCoil,
                {"update TechData set CatalogCFMHigh = 'abc' where model = 'QNT08'"},
                "The technical data of QNT08 has no air flow at high speed (CatalogCFMHigh = abc)."},
    BadDataCase{"FanCoilNullAirFlow", Family::FanCoil,
                {"update TechData set CatalogCFMHigh = null where model = 'QNT08'"},
                "The technical data of QNT08 has no air flow at high speed (CatalogCFMHigh is empty)."},
    BadDataCase{"FanCoilZeroHeight", Family::FanCoil, {"update TechData set CoilHeight = 0 where model = 'QNT08'"},
                "The technical data of QNT08 has no usable coil (CoilHeight = 0)."},
    BadDataCase{"FanCoilNullLength", Family::FanCoil,
                {"update TechData set CoilLength = null where model = 'QNT08'"},
                "The technical data of QNT08 has no usable coil (CoilLength is empty)."},
    BadDataCase{"FanCoilNoCoolingCircuits", Family::FanCoil,
                {"update TechData set CircuitsStd = 0 where model = 'QNT08'"},
                "The technical data of QNT08 has no circuits for a 3-row cooling coil (CircuitsStd = 0)."},
    BadDataCase{"FanCoilLetterNoHeatingCircuits", Family::FanCoil,
                {"update TechData set HeatCircuits1Row = 0 where model = 'QNT08'"},
                "The technical data of QNT08 has no circuits for a 1-row heating coil (HeatCircuits1Row = 0)."},
    BadDataCase{"FanCoilNoFanCurve", Family::FanCoil, {"delete from polyFactors where model = 'ZKY04'"},
                "The technical data of ZKY04 has no fan curve for high speed."},
    BadDataCase{"TerminalZeroHeight", Family::Terminal,
                {"update TechData set CoilHeight = 0 where model = 'XKZ0402'"},
                "The technical data of XKZ0402 has no usable coil (CoilHeight = 0)."},
    BadDataCase{"TerminalNoCircuits", Family::Terminal,
                {"update TechData set CircuitsStd = 0 where model = 'XKZ0402'"},
                "The technical data of XKZ0402 has no circuits for a 2-row heating coil (CircuitsStd = 0)."},
    BadDataCase{"TerminalElectricTextLength", Family::Terminal,
                {"update TechData set CoilLength = 'abc' where model = 'XKZ0401'"},
                "The technical data of XKZ0401 has no usable coil (CoilLength = abc)."},
    BadDataCase{"AirHandlerZeroRange", Family::AirHandler, {"update MATechData set CFM2 = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no usable air-flow range (CFM2 = 0)."},
    BadDataCase{"AirHandlerTextRange", Family::AirHandler,
                {"update MATechData set CFM2 = 'abc' where model = 'QUN12'"},
                "The technical data of QUN12 has no usable air-flow range (CFM2 = abc)."},
    BadDataCase{"AirHandlerNullRange", Family::AirHandler,
                {"update MATechData set CFM1 = null where model = 'QUN12'"},
                "The technical data of QUN12 has no value in CFM1."},
    BadDataCase{"AirHandlerRangeWithEqualEnds", Family::AirHandler,
                {"update MATechData set CFM1 = 900, CFM2 = 900 where model = 'QUN12'"},
                "The technical data of QUN12 has no usable air-flow range (CFM1 = 900, CFM2 = 900)."},
    BadDataCase{"AirHandlerZeroCoilHeight", Family::AirHandler,
                {"update MATechData set CH = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no usable cooling coil (CH = 0)."},
    BadDataCase{"AirHandlerNoCoolingCircuits", Family::AirHandler,
                {"update MATechData set CIR1 = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no circuits for a 4-row cooling coil (CIR1 = 0)."},
    BadDataCase{"AirHandlerNoCoolingConnection", Family::AirHandler,
                {"update MATechData set CONNS = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no connection for a 4-row cooling coil (CONNS = 0)."},
    BadDataCase{"AirHandlerNoHeatingCircuits", Family::AirHandler,
                {"update MATechData set HCIR1 = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no circuits for a 1-row heating coil (HCIR1 = 0)."},
    BadDataCase{"AirHandlerZeroHeatingCoilLength", Family::AirHandler,
                {"update MATechData set HCL = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no usable heating coil (HCL = 0)."},
    BadDataCase{"AirHandlerNullFanCoefficient", Family::AirHandler,
                {"update MATechData set AF3 = null where model = 'QUN12'"},
                "The technical data of QUN12 has no value in AF3."},
    BadDataCase{"AirHandlerNoHorsepowerCurve", Family::AirHandler,
                {"update MATechData set BF1 = 0, BF2 = 0, BF3 = 0 where model = 'QUN12'"},
                "The technical data of QUN12 has no usable fan curve (BF1 = 0, BF2 = 0, BF3 = 0)."}),
    [](const auto& info) { return std::string(info.param.name); });

// The same units on their rows as shipped rate.
TEST_F(RatingServiceTest, TheUnitsOfTheBadDataTableRateOnTheirShippedRows) {
    ctx.state().NewDesign = false;
    ctx.state().designValues = testing::designWith(
        {{fd::Model, "QNT08-B-R-A"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"}, {fd::CFluid, "WTR"},
         {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"}, {fd::System2, "HW"},
         {fd::HFluid, "WTR"}, {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HDT, "30"}, {fd::ESP, "0"},
         {fd::Filter, "STD"}});
    EXPECT_EQ(ratedError(rating), "");
    EXPECT_GT(textToNumber(ctx.state().designValues[fd::HSL]), 0);
}

TEST(RatingWithoutAProject, IsRefusedClearly) {
    ShellContext ctx;
    RatingService rating(ctx);
    EXPECT_THROW(rating.DesignCalculations(), Error);
    EXPECT_THROW(rating.LoadTechDatafromDB("XKZ0401"), Error);
}

} // namespace
} // namespace vanto::rating
