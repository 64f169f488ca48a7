// The shipped TechData and polyFactors tables as a whole: columns where the
// rating reads them by position and the terminal window by name, Null only
// where a value may be missing, keys that name one row without regard to
// case, and exactly one row for every unit the selection lists offer.
#include "engine/tech_data_source.h"
#include "support/scripted_ui.h"
#include "techdata_data/shipped_data.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace vanto::techdata_data {
namespace {

TEST(TechDataTable, ColumnsStandWhereTheRatingAndTheTerminalWindowReadThem) {
    const ShippedData data;
    const auto& columns = data.techDataColumns();
    ASSERT_EQ(columns.size(), engine::kTechDataColumns);
    namespace td = engine::td;
    const std::pair<std::size_t, const char*> readByPosition[] = {
        {td::Model, "model"}, {td::CatalogCFMHigh, "CatalogCFMHigh"}, {td::CatalogCFMMed, "CatalogCFMMed"},
        {td::CatalogCFMLow, "CatalogCFMLow"}, {td::CoilHeight, "CoilHeight"}, {td::CoilLength, "CoilLength"},
        {td::CircuitsStd, "CircuitsStd"}, {td::HeatCircuits1Row, "HeatCircuits1Row"},
        {td::HighStaticCFMHigh, "HighStaticCFMHigh"}, {td::HighStaticCFMMed, "HighStaticCFMMed"},
        {td::HighStaticCFMLow, "HighStaticCFMLow"}, {td::NominalCoolingMBH, "NominalCoolingMBH"},
        {td::NominalSensibleMBH, "NominalSensibleMBH"}, {td::MinFlowBasis, "MinFlowBasis"},
        {td::NominalHeatingMBH, "NominalHeatingMBH"}, {td::NominalHeatingMBHLetter, "NominalHeatingMBHLetter"},
        {td::Circuits2Row, "Circuits2Row"}, {td::CircuitsAlt, "CircuitsAlt"}, {td::Circuits5Row, "Circuits5Row"},
        {td::Circuits6Row, "Circuits6Row"}, {td::HeatCircuits2Row, "HeatCircuits2Row"}, {td::FPI, "FPI"}};
    std::set<std::size_t> engineReads;
    for (const auto& [position, name] : readByPosition) {
        EXPECT_EQ(columns[position], name) << "position " << position;
        engineReads.insert(position);
    }
    // The air-flow ranges, read by name, stand where the rating reads nothing.
    const std::set<std::string> nullable{"CFM1", "CFM2", "CFM3", "CFM4", "CFM5"};
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (nullable.contains(columns[i])) {
            EXPECT_FALSE(engineReads.contains(i)) << columns[i] << " at " << i;
        }
    for (const char* name : {"CFM1", "CFM2", "CFM4", "CFM5"})
        EXPECT_EQ(std::count(columns.begin(), columns.end(), name), 1) << name;

    for (const auto& [key, row] : data.techData())
        for (std::size_t i = 1; i < columns.size(); ++i)
            if (!nullable.contains(columns[i])) {
                EXPECT_TRUE(row.byPosition[i].has_value()) << key << " " << columns[i] << " is Null";
            }
    for (const auto& curve : data.curves())
        for (const auto& coefficient : curve.coefficients)
            EXPECT_TRUE(coefficient.has_value()) << curve.model << " " << curve.highStatic << " " << curve.speed;
}

// Keys compare without regard to case, as the rating's look-ups do: a key in
// another case is the same unit, so a second row for it is refused, and so
// is a fan curve without all its coefficients.
TEST(TechDataTable, RefusesASecondRowForAKeyAndACurveWithoutACoefficient) {
    testing::TempProgramFolder folder;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
        db.setDatabaseName(folder.databasePath());
        ASSERT_TRUE(db.open());
        const auto accepted = [&](const char* sql) { return QSqlQuery(db).exec(QString::fromUtf8(sql)); };
        EXPECT_FALSE(accepted("insert into TechData (model) values ('qnt08')"));
        EXPECT_FALSE(accepted("insert into polyFactors values ('zky04', 'yes', 'high', 0, 0, 0, 0, 0, 0, 500)"));
        EXPECT_FALSE(accepted("insert into polyFactors values ('ZKY99', 'NO', 'HIGH', NULL, 0, 0, 0, 0, 0, 500)"));
        EXPECT_TRUE(accepted("insert into TechData (model) values ('QNT99')"));
        EXPECT_TRUE(accepted("insert into polyFactors values ('ZKY99', 'NO', 'HIGH', 0, 0, 0, 0, 0, 0, 500)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copy"));
}

TEST(TechDataTable, EveryUnitTheListsOfferHasItsRowAndNoOtherRowIsShipped) {
    const ShippedData data;
    std::set<std::string> listed;
    for (const auto& unit : FanCoilUnits()) listed.insert(unit.key);
    const std::size_t fanCoils = listed.size();
    for (const auto& unit : TerminalUnits()) listed.insert(unit.key);
    EXPECT_EQ(fanCoils, 103u);
    EXPECT_EQ(listed.size() - fanCoils, 88u);

    for (const auto& key : listed) EXPECT_NE(data.row(key), nullptr) << "no row for " << key;
    for (const auto& [key, row] : data.techData()) EXPECT_TRUE(listed.contains(key)) << "row of no listed unit: " << key;
    // A fan coil carries no terminal air-flow range.
    for (const auto& unit : FanCoilUnits()) {
        const ShippedRow* row = data.row(unit.key);
        if (!row) continue;
        for (const char* column : {"CFM1", "CFM2", "CFM3", "CFM4", "CFM5"})
            EXPECT_FALSE(row->byName.at(column).has_value()) << unit.key << " " << column;
    }
}

} // namespace
} // namespace vanto::techdata_data
