// Technical data from a copy of the built database, for the fan-coil and
// terminal engine and for the air-handler engine: bound keys that match
// without regard to case, Null columns, keys holding a quote, the motor and
// speed options of the fan curves as they may be stored, failing queries,
// and one rating end to end of each engine.
#include "airhandler_engine/design_calculations.h"
#include "airhandler_engine/load_variables.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "support/scripted_ui.h"
#include "techdata/sql_air_handler_selection.h"
#include "techdata/sql_ma_tech_data.h"
#include "techdata/sql_tech_data.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace vanto::techdata {
namespace {

class TechDataDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(folder.databasePath());
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        // The reader is shown on rows of its own, not on the shipped data.
        exec(QStringLiteral("delete from TechData"));
        exec(QStringLiteral("delete from polyFactors"));
        exec(QStringLiteral("delete from MATechData"));
    }
    void TearDown() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }

    void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const auto& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    // A TechData row with the given model, coil and fins; every other column Null.
    void addTechData(const QString& model, const QVariant& cfmHigh, const QVariant& height, const QVariant& fpi) {
        exec(QStringLiteral("insert into TechData (model, CatalogCFMHigh, CatalogCFMMed, CatalogCFMLow, CoilHeight, "
                            "CoilLength, CircuitsStd, Circuits2Row, FPI) values (?, ?, ?, ?, ?, 36, 4, 3, ?)"),
             {model, cfmHigh, cfmHigh, cfmHigh, height, fpi});
    }

    void addPolyFactors(const QString& model, const QString& highStatic, const QString& speed, double constant,
                        const QVariant& polyA = 0.0) {
        exec(QStringLiteral("insert into polyFactors values (?, ?, ?, ?, 0, 0, 0, -100, -200, ?)"),
             {model, highStatic, speed, polyA, constant});
    }

    // An air handler's row: a 15 × 25.5 in. coil of 3/8 in. tubes, 800 to
    // 1500 CFM, HCTYP Null; cfm1 as given (a text column holding a number
    // serves too).
    void addMATechData(const QString& model, const QVariant& cfm1 = 800) {
        exec(QStringLiteral("insert into MATechData values (?, ?, 1500, 15, 25.5, 12, 4, 8, 6, 15, 3, 0.875, 15, "
                            "25.5, 1, 2, 0.875, 2, 4, 10, NULL, 1.125, 0.875, 'FC-12', 1.2, 0, -1.5e-7, 0, 0, 0, "
                            "0, 0.05, 0.0001, 5e-8, 0, 0)"),
             {model, cfm1});
    }

    static constexpr const char* kConnection = "techdata-test";
    testing::TempProgramFolder folder;
    QSqlDatabase db;
};

TEST_F(TechDataDatabase, RowByKeyWithoutRegardToCase) {
    addTechData("QNT06", 600, 12.5, QVariant());
    const SqlTechDataSource source(db);
    engine::TechDataRow row;
    ASSERT_TRUE(source.findTechData("qnt06", row));
    EXPECT_EQ(row[engine::td::Model], "QNT06");
    EXPECT_EQ(row[engine::td::CatalogCFMHigh], "600");
    EXPECT_EQ(row[engine::td::CoilHeight], "12.5");
    EXPECT_FALSE(row[engine::td::FPI].has_value());  // Null
    EXPECT_EQ(row[20], std::nullopt);                 // CFM3, a spare position, is a column too

    engine::EngineState state;
    ASSERT_TRUE(engine::LoadTechDatafromDB("Qnt06", state, source));
    EXPECT_EQ(state.TechValues[engine::td::FPI], "0");
    EXPECT_EQ(state.TechValues[engine::td::HeatCircuits2Row], "0");
}

TEST_F(TechDataDatabase, KeysHoldingAQuoteAreValuesNotStatements) {
    addTechData("QNT06", 600, 12, 10);
    addTechData("AB'12", 400, 12, 10);
    const SqlTechDataSource source(db);
    engine::TechDataRow row;
    EXPECT_FALSE(source.findTechData("QNT06' or '1'='1", row));
    EXPECT_FALSE(source.findTechData("QNT06'", row));
    ASSERT_TRUE(source.findTechData("ab'12", row));
    EXPECT_EQ(row[engine::td::Model], "AB'12");
}

TEST_F(TechDataDatabase, TerminalAirFlowsByName) {
    exec(QStringLiteral("insert into TechData (model, CFM1, CFM2, CFM4, CFM5) values (?, ?, ?, ?, ?)"),
         {QStringLiteral("XKZ0401"), 150, 600, 200, 550.5});
    exec(QStringLiteral("insert into TechData (model, CFM1, CFM2) values ('XKZ0402', 150, 600)"));
    const SqlTechDataSource source(db);
    const auto electric = source.findTerminalAirFlows("xkz0401");
    ASSERT_TRUE(electric);
    EXPECT_EQ(electric->CFM1, 150);
    EXPECT_EQ(electric->CFM2, 600);
    EXPECT_EQ(electric->CFM4, 200);
    EXPECT_EQ(electric->CFM5, 550.5);
    EXPECT_EQ(electric->model, "XKZ0401");  // as stored, for the messages that name it
    const auto water = source.findTerminalAirFlows("XKZ0402");
    ASSERT_TRUE(water);
    EXPECT_EQ(water->CFM2, 600);
    EXPECT_FALSE(water->CFM4.has_value());  // Null
    EXPECT_FALSE(source.findTerminalAirFlows("XKZ0403").has_value());
    EXPECT_FALSE(source.findTerminalAirFlows("XKZ0402' or '1'='1").has_value());
}

struct PolyCase {
    bool highStatic;
    const char* speed;
    std::optional<double> constant;  // PolyG of the row found, or none
    friend std::ostream& operator<<(std::ostream& os, const PolyCase& c) {
        return os << (c.highStatic ? "HighStatic" : "Standard") << '"' << c.speed << '"';
    }
};

class PolyFactorsLookup : public TechDataDatabase, public ::testing::WithParamInterface<PolyCase> {};

TEST_P(PolyFactorsLookup, MatchesOptionAndSpeedAsStored) {
    const auto& c = GetParam();
    // The options as a maintainer may have typed them.
    addPolyFactors("zky04", "YES", "high", 1);
    addPolyFactors("ZKY04", "no", "Low", 2);
    addPolyFactors("ZKY04", "No", "", 3);
    addPolyFactors("ZKY04", "NO", "MED", 4);
    const SqlTechDataSource source(db);
    const auto row = source.findPolyFactors("ZKY04", c.highStatic, c.speed);
    ASSERT_EQ(row.has_value(), c.constant.has_value());
    if (row) {
        EXPECT_EQ((*row)[6], c.constant);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, PolyFactorsLookup, ::testing::Values(
    PolyCase{true, "HIGH", 1.0},
    PolyCase{false, "LOW", 2.0},
    PolyCase{false, "", 3.0},
    PolyCase{false, "MED", 4.0},
    PolyCase{true, "MED", std::nullopt},
    PolyCase{false, "HIGH", std::nullopt}));

TEST_F(TechDataDatabase, NullCoefficientReachesTheEngineAsNull) {
    // The program's schema refuses a Null coefficient; a table supplied
    // without that rule still reaches the engine with the Null intact.
    exec(QStringLiteral("drop table polyFactors"));
    exec(QStringLiteral("create table polyFactors (model, highStatic, Speed, PolyA, PolyB, PolyC, PolyD, PolyE, "
                        "PolyF, PolyG)"));
    addPolyFactors("ZKY04", "NO", "HIGH", 300, QVariant());
    const SqlTechDataSource source(db);
    const auto row = source.findPolyFactors("ZKY04", false, "HIGH");
    ASSERT_TRUE(row);
    EXPECT_FALSE((*row)[0].has_value());
    EXPECT_EQ((*row)[6], 300.0);
}

TEST_F(TechDataDatabase, FailingQueriesRaiseUnderTheCallersName) {
    exec(QStringLiteral("drop table TechData"));
    exec(QStringLiteral("drop table polyFactors"));
    const SqlTechDataSource source(db);
    engine::EngineState state;
    try {
        engine::LoadTechDatafromDB("QNT06", state, source);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "LoadTechDatafromDB");
        EXPECT_NE(e.description().find("TechData"), std::string::npos) << e.description();
    }
    try {
        source.findPolyFactors("ZKY04", false, "HIGH");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "FanCurveCFM");
    }
}

// A stack unit with the high-static motor at low speed against 0.3 in. of
// water: its fan curve stored with the option as "YES" and the speed as
// "low", its fins Null (rated as 10).
TEST_F(TechDataDatabase, RatesAFanCoilOnItsStoredFanCurve) {
    addTechData("ZKY04", 600, 12, QVariant());
    addPolyFactors("ZKY04", "YES", "low", 500);
    const SqlTechDataSource source(db);
    engine::EngineState state;
    ProjectState project;
    project.designValues = DesignValues(kFileDataColumns);
    project.designValues[fd::Model] = "ZKY04-3-R-W-HI";
    project.designValues[fd::SPD] = "Low";
    project.designValues[fd::CRow] = "3";
    project.designValues[fd::System2] = "ELE";
    project.designValues[fd::EVolt] = "277";
    project.designValues[fd::EKW] = "2";
    project.designValues[fd::HDBE] = "70";
    project.designValues[fd::ESP] = "0.3";
    project.designValues[fd::Filter] = "STD";
    engine::DesignCalculations(project, state, {}, source);

    const double q = static_cast<double>(0.3f);
    const float cfm = static_cast<float>(-100 * q * q - 200 * q + 500);  // 3 rows and 10 fins: factors 1
    EXPECT_EQ(project.designValues[fd::CFM], formatNumber(cfm));
    EXPECT_NEAR(textToNumber(project.designValues[fd::HDBL]), 70 + 2 * 3412 / (1.085 * cfm), 1e-4);
}

TEST_F(TechDataDatabase, AirHandlerRowByKeyWithoutRegardToCaseAndQuotesAsValues) {
    addMATechData("QUN12", QStringLiteral("800"));
    addMATechData("AB'12");
    const SqlMATechDataSource source(db);
    airhandler::MATechDataRow row;
    ASSERT_TRUE(source.findMATechData("qun12", row));
    EXPECT_EQ(row[airhandler::mt::CFM1], "800");
    EXPECT_EQ(row[airhandler::mt::CL], "25.5");
    EXPECT_EQ(row[airhandler::mt::FAN], "FC-12");
    EXPECT_FALSE(row[airhandler::mt::HCTYP].has_value());
    EXPECT_EQ(row[airhandler::mt::AF3], "-1.5e-07");
    EXPECT_FALSE(source.findMATechData("QUN12' or '1'='1", row));
    EXPECT_TRUE(source.findMATechData("ab'12", row));

    airhandler::MemoryDesignRecord rs;
    rs.set("Model", "QUN12C441PR");
    airhandler::AirHandlerContext context;
    airhandler::AirHandlerInputs in;
    airhandler::LoadVariablesMA(rs, context, source, in);
    EXPECT_EQ(in.tech.CFM1, 800.0f);
    EXPECT_EQ(in.tech.HCTYP, 0.0f);
}

TEST_F(TechDataDatabase, AirHandlerQueryFailuresReachTheLoadingAsItsOwn) {
    exec(QStringLiteral("drop table MATechData"));
    const SqlMATechDataSource source(db);
    try {
        airhandler::LoadTechDataFromDBMA("QUN12", source);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "LoadTechDataFromDBMA");
        EXPECT_NE(e.description().find("MATechData"), std::string::npos) << e.description();
    }
}

// An electric-heat air handler on its row in the database: 10 kW at 70 °F
// and 1200 CFM, behind its cooling coil at the standard conditions.
TEST_F(TechDataDatabase, RatesAnAirHandlerWithElectricHeat) {
    addMATechData("QUN12");
    const SqlMATechDataSource source(db);
    airhandler::MemoryDesignRecord rs;
    for (auto [column, value] : {std::pair{"Model", "QUN12C2400R"}, {"CFM", "1200"}, {"ESP", "0.5"},
                                 {"Filter", "2in Flat"}, {"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", "70"},
                                 {"CFluid", "WTR"}, {"CRow", "4"}})
        rs.set(column, value);
    airhandler::AirHandlerState state;
    airhandler::AirHandlerContext context;
    context.SupplementalElectricHeat = true;
    context.bCDefault = true;
    airhandler::DesignCalculationsMA(rs, state, context, source);
    EXPECT_NEAR(textToNumber(*rs.get("EHAT2")), 70 + 34120 / (1.085 * 1200), 1e-4);
    EXPECT_GT(textToNumber(*rs.get("RPM")), 0);
}

// The Model tab's lists: sizes and arrangements in table order within their
// series and size, an ID of another size giving no code, the air-flow range
// by key, heater ranges by series, numeric size and voltage; quotes stay
// values.
TEST_F(TechDataDatabase, AirHandlerSelectionListsInTableOrder) {
    exec(QStringLiteral("delete from qry_ModelSize"));
    exec(QStringLiteral("delete from Ewatts"));
    const char* rows[][4] = {{"7", "QUN", "12", "C2400"}, {"3", "QUN", "08", "C441P"}, {"4", "QUN", "08", "C2400"},
                             {"5", "QUN", "12", "C441P"}, {"6", "YUN", "30", "C462R"}, {"9", "QUN", "08", "C2300"}};
    for (const auto& r : rows)
        exec(QStringLiteral("insert into qry_ModelSize (ID, type, size, model) values (?, ?, ?, ?)"),
             {QString::fromUtf8(r[0]).toInt(), r[1], r[2], r[3]});
    exec(QStringLiteral("insert into Ewatts values ('QUN', 8, '208/3', 3, 6)"));
    exec(QStringLiteral("insert into Ewatts values ('QUN', 12, '208/3', 4, 9.5)"));
    addMATechData("QUN08", 640);
    const SqlAirHandlerSelection lists(db);

    EXPECT_EQ(lists.sizesOf("QUN"), (std::vector<std::string>{"08", "12"}));
    EXPECT_EQ(lists.sizesOf("YUN"), (std::vector<std::string>{"30"}));
    EXPECT_TRUE(lists.sizesOf("QUN' or '1'='1").empty());
    EXPECT_TRUE(lists.sizesOf("").empty());

    std::string codes;
    for (const CoilArrangementRow& row : lists.arrangementsOf("QUN", "08")) codes += std::to_string(row.id) + row.code;
    EXPECT_EQ(codes, "3C441P4C24009C2300");
    EXPECT_TRUE(lists.arrangementsOf("QUN", "8").empty());

    EXPECT_EQ(lists.coilCodeOf("QUN", 5, "12"), "C441P");
    EXPECT_EQ(lists.coilCodeOf("QUN", 5, "08"), "");  // the row is of another size
    EXPECT_EQ(lists.coilCodeOf("YUN", 5, "12"), "");  // and of another series

    const auto range = lists.airFlowsOf("qun08");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->CFM1, 640);
    EXPECT_EQ(range->CFM2, 1500);
    EXPECT_FALSE(lists.airFlowsOf("QUN12"));

    const auto heater = lists.heaterRangeOf("QUN", "08", "208/3");
    ASSERT_TRUE(heater);
    EXPECT_EQ(heater->lowest, 3);
    EXPECT_EQ(heater->highest, 6);
    EXPECT_EQ(lists.heaterRangeOf("QUN", "12", "208/3")->highest, 9.5);
    EXPECT_FALSE(lists.heaterRangeOf("QUN", "08", "460/3"));
    EXPECT_FALSE(lists.heaterRangeOf("YUN", "08", "208/3"));
}

TEST_F(TechDataDatabase, AirHandlerSelectionFailuresNameTheirTable) {
    exec(QStringLiteral("drop table qry_ModelSize"));
    exec(QStringLiteral("drop table Ewatts"));
    const SqlAirHandlerSelection lists(db);
    try {
        lists.coilCodeOf("QUN", 1, "08");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "qry_ModelSize");
        EXPECT_NE(e.description().find("qry_ModelSize"), std::string::npos) << e.description();
    }
    EXPECT_THROW(lists.sizesOf("QUN"), Error);
    EXPECT_THROW(lists.heaterRangeOf("QUN", "08", "208/3"), Error);
}

} // namespace
} // namespace vanto::techdata
