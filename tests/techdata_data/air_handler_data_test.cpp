// The shipped air-handler data: every type's series offers the sizes of the
// size-factor table with the coil codes the window knows, and the data read
// by the engine's own loading and configuration lies in the bands of
// practice: face velocity at the nominal and the highest air flow, fan
// speeds found and motors of at most 10 hp across the range and the static
// pressures with a 6-row wet coil, every coil code cooling and heating
// through the engine across the range, and supplemental electric heat
// exactly where the window offers it, rated through the engine.
#include "airhandler_engine/coil_configuration.h"
#include "airhandler_engine/design_calculations.h"
#include "airhandler_engine/fan_selection.h"
#include "airhandler_engine/load_variables.h"
#include "catalog/air_handler_catalog.h"
#include "catalog/air_handler_selection.h"
#include "common/error.h"
#include "common/project_tables.h"
#include "common/numtext.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/fluid_properties.h"
#include "techdata/sql_ma_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vanto::techdata_data {
namespace {

constexpr const char* kConnection = "shipped-air-handlers";

constexpr std::array<Band, 5> kAirHandlerBands{{
    {"face velocity at nominal air flow, fpm", 400, 500},
    {"face velocity at the highest air flow, fpm", 0, 560},
    {"brake horsepower", 0.01, 10},
    {"fan speed, rpm", 200, 3000},
    {"electric rise at the lowest air flow, F", 5, 60},
}};

// The shipped database with its air-handler tables as the window and the
// engine read them.
class AirHandlerData : public ::testing::TestWithParam<std::string> {
protected:
    // The sizes of a series and the coil codes of each, from qry_ModelSize.
    std::map<std::string, std::set<std::string>> offered(const std::string& series) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select size, model from qry_ModelSize where type = ?"));
        q.addBindValue(QString::fromStdString(series));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        std::map<std::string, std::set<std::string>> codes;
        while (q.next()) codes[q.value(0).toString().toStdString()].insert(q.value(1).toString().toStdString());
        return codes;
    }

    // The technical data of a model key as the engine loads it.
    airhandler::MATechValues load(const std::string& key) {
        airhandler::MemoryDesignRecord rs;
        rs.set("Model", key + "C2400R");
        airhandler::AirHandlerContext context;
        airhandler::AirHandlerInputs in;
        airhandler::LoadVariablesMA(rs, context, source, in);
        return in.tech;
    }

    ShippedAirHandlerData shipped{kConnection};
    const QSqlDatabase& db = shipped.database();
    const techdata::SqlMATechDataSource& source = shipped.source();
};

std::vector<std::string> seriesCodes() {
    std::vector<std::string> codes;
    for (const auto& type : catalog::kAirHandlerTypes) codes.emplace_back(type.series);
    return codes;
}

TEST_P(AirHandlerData, EverySizeOfTheFactorTableWithEveryCoilCode) {
    const auto sizes = offered(GetParam());
    std::set<std::string> expectedCodes;
    for (const auto& coil : catalog::kAirHandlerCoilCodes) expectedCodes.emplace(coil.code);
    std::set<std::string> sizeTexts;
    for (const auto& [size, codes] : sizes) {
        sizeTexts.insert(size);
        const std::string key = GetParam() + size;
        EXPECT_EQ(codes, expectedCodes) << key;
        EXPECT_NO_THROW(airhandler::LoadSizeFactors(airhandler::ReadModel(key))) << key;
        EXPECT_NO_THROW(load(key)) << key;
    }
    EXPECT_EQ(sizeTexts, (std::set<std::string>{"08", "12", "16", "20", "30", "40", "60", "80"}));
}

TEST_P(AirHandlerData, FaceVelocityAndFanAcrossTheRange) {
    for (const auto& [size, codes] : offered(GetParam())) {
        const std::string key = GetParam() + size;
        const airhandler::MATechValues tech = load(key);
        const airhandler::ModelPieces model = airhandler::ReadModel(key);
        const double nominal = catalog::AirHandlerNominalCfm(static_cast<int>(model.unitSize));
        EXPECT_LT(tech.CFM1, nominal) << key;
        EXPECT_GT(tech.CFM2, nominal) << key;
        auto faceVelocity = [&](double cfm) {
            return airhandler::ConfigureCoolingCoil(tech, model, 6, static_cast<float>(cfm), 0).geometry.FaceVelocity;
        };
        ExpectInBand(kAirHandlerBands, "face velocity at nominal air flow, fpm", key, "", faceVelocity(nominal));
        ExpectInBand(kAirHandlerBands, "face velocity at the highest air flow, fpm", key, "CFM2",
                     faceVelocity(tech.CFM2));

        for (double cfm : {static_cast<double>(tech.CFM1), nominal, static_cast<double>(tech.CFM2)})
            for (float esp : {0.0f, 1.5f}) {
                const std::string where = formatNumber(cfm) + " CFM at " + formatNumber(esp) + " in.";
                const airhandler::CoolingCoil coil =
                    airhandler::ConfigureCoolingCoil(tech, model, 6, static_cast<float>(cfm), 0);
                airhandler::FanInputs fan;
                fan.cfm = static_cast<float>(cfm);
                fan.espInWater = esp;
                fan.filter = airhandler::kFlatFilter;
                fan.mixingBox = true;
                // A wet 6-row coil: the dry drop, whose factor a wet coil never exceeds.
                fan.coilAirLossInWater = engine::DryCoilAirPressureDrop(coil.coil.TubeCode, coil.geometry.FaceVelocity,
                                                                        coil.coil.FPI, 6);
                fan.cfm1 = tech.CFM1;
                fan.cfm2 = tech.CFM2;
                fan.af = tech.AF;
                fan.bf = tech.BF;
                try {
                    const airhandler::FanSelection f = airhandler::SelectFanAndMotor(fan);
                    ExpectInBand(kAirHandlerBands, "brake horsepower", key, where, f.brakeHorsepower);
                    ExpectInBand(kAirHandlerBands, "fan speed, rpm", key, where, f.rpm);
                    EXPECT_FALSE(f.motorSize.empty()) << key << " " << where;
                } catch (const Error& e) {
                    ADD_FAILURE() << key << " " << where << ": " << e.description();
                }
            }
    }
}

// Every offered coil code of every size cools at the standard conditions
// (80/67 °F air, 45 °F water rising 10 °F) and, with its hot-water coil or
// on its cooling coil on 2 pipes, heats 70 °F air with 180 °F water
// dropping 30 °F, at the ends and the middle of the air-flow range against
// no and 1.5 in. of external static pressure. Each rating ends, writes only
// finite numbers, cools and heats the air between its entering temperature
// and the fluid's, and its water balances its capacities.
TEST_P(AirHandlerData, EveryCoilCodeRatesAcrossTheRange) {
    for (const auto& [size, codes] : offered(GetParam())) {
        const std::string key = GetParam() + size;
        const airhandler::MATechValues tech = load(key);
        const double nominal = catalog::AirHandlerNominalCfm(static_cast<int>(airhandler::ReadModel(key).unitSize));
        for (const auto& coil : catalog::kAirHandlerCoilCodes) {
            if (!codes.contains(std::string(coil.code))) continue;
            for (double cfm : {static_cast<double>(tech.CFM1), nominal, static_cast<double>(tech.CFM2)})
                for (const char* esp : {"0", "1.5"}) {
                    const std::string model = key + std::string(coil.code) + "R";
                    const std::string where = model + " at " + formatNumber(cfm) + " CFM, " + esp + " in.";
                    airhandler::MemoryDesignRecord rs;
                    for (auto [column, value] :
                         {std::pair<const char*, std::string>{"Model", model}, {"CFM", formatNumber(cfm)},
                          {"ESP", esp}, {"Filter", std::string(airhandler::kFlatFilter)}, {"CFluid", "WTR"},
                          {"HFluid", "WTR"}, {"CRow", std::to_string(coil.coolingRows)},
                          // 2 pipes heat on the cooling coil's rows.
                          {"HRow", std::to_string(coil.heatingRows == 0 ? coil.coolingRows : coil.heatingRows)}})
                        rs.set(column, value);
                    airhandler::AirHandlerState state;
                    airhandler::AirHandlerContext context;
                    context.HeatingFluid = true;
                    context.bCDefault = context.bHDefault = true;
                    try {
                        airhandler::DesignCalculationsMA(rs, state, context, source);
                    } catch (const Error& e) {
                        ADD_FAILURE() << where << ": " << e.description();
                        continue;
                    }
                    for (const auto& column : columnsOf(ProjectTable::MAFieldData)) {
                        if (column.kind != ColumnKind::Single) continue;
                        const std::string text = rs.get(column.name).value_or("");
                        EXPECT_EQ(text.find_first_of("aif"), std::string::npos) << where << " " << column.name;
                    }
                    auto value = [&](const char* column) { return textToNumber(*rs.get(column)); };
                    EXPECT_TRUE(value("CDBL") > 45 && value("CDBL") < 80) << where << ": CDBL " << value("CDBL");
                    EXPECT_TRUE(value("HDBL") > 70 && value("HDBL") < 180) << where << ": HDBL " << value("HDBL");
                    EXPECT_FALSE(rs.get("MHP").value_or("").empty()) << where;

                    // The water carries what the air gave or took.
                    auto waterSide = [&](const char* gpm, const char* difference, double meanF) {
                        const engine::FluidProperties water = engine::SetFluidProperties("WTR", static_cast<float>(meanF), 0);
                        return value(gpm) * value(difference) * 0.1337 * 60 * water.FluidDensity * water.FluidCp;
                    };
                    EXPECT_NEAR(waterSide("CGPM", "CDT", (value("CWE") + value("CWL")) / 2) / value("CTL"), 1, 0.005)
                        << where;
                    EXPECT_NEAR(value("CWL"), value("CWE") + value("CDT"), 1e-4) << where;
                    EXPECT_NEAR(waterSide("HGPM", "HDT", value("HWE") - value("HDT") / 2) / value("HSL"), 1, 0.01)
                        << where;
                }
        }
    }
}

// Electric heat where the window offers it: every type but the rooftop, sizes
// other than 60 and 80, every heater voltage; the largest heater rated at the
// lowest air flow through the engine.
TEST_P(AirHandlerData, ElectricHeatWhereTheWindowOffersIt) {
    const std::string series = GetParam();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select size, volt, R1, R2 from Ewatts where unit = ?"));
    q.addBindValue(QString::fromStdString(series));
    ASSERT_TRUE(q.exec());
    std::map<int, std::set<std::string>> volts;
    while (q.next()) {
        const int size = q.value(0).toInt();
        const std::string volt = q.value(1).toString().toStdString();
        volts[size].insert(volt);
        const double r1 = q.value(2).toDouble(), r2 = q.value(3).toDouble();
        EXPECT_LE(r1, r2) << series << size << " " << volt;

        const std::string key = series + (size < 10 ? "0" : "") + std::to_string(size);
        airhandler::MemoryDesignRecord rs;
        rs.set("Model", key + "C2400R");
        rs.set("CFM", formatNumber(load(key).CFM1));
        rs.set("ESP", "1");
        rs.set("Filter", std::string(airhandler::kFlatFilter));
        rs.set("EVolt", volt);
        rs.set("EKW", formatNumber(r2));
        rs.set("HDBE", "70");
        // The cooling coil every air handler has, at the standard conditions.
        rs.set("CFluid", "WTR");
        rs.set("CRow", "4");
        airhandler::AirHandlerState state;
        airhandler::AirHandlerContext context;
        context.SupplementalElectricHeat = true;
        context.bCDefault = true;
        try {
            airhandler::DesignCalculationsMA(rs, state, context, source);
            ExpectInBand(kAirHandlerBands, "electric rise at the lowest air flow, F", key, volt,
                         textToNumber(*rs.get("EHAT2")) - 70);
        } catch (const Error& e) {
            ADD_FAILURE() << key << " " << volt << ": " << e.description();
        }
    }

    // Every size the series lists where the window offers electric heat, none elsewhere.
    std::map<int, std::set<std::string>> expected;
    const catalog::AirHandlerType* type = nullptr;
    for (const auto& t : catalog::kAirHandlerTypes)
        if (t.series == series) type = &t;
    ASSERT_NE(type, nullptr);
    for (const auto& [size, codes] : offered(series))
        if (catalog::AirHandlerElectricHeatOffered(*type, size))
            expected[std::stoi(size)] = std::set<std::string>(catalog::kAirHandlerVoltages.begin(),
                                                              catalog::kAirHandlerVoltages.end());
    EXPECT_FALSE(expected.empty() && type->electricHeat) << series;
    EXPECT_EQ(volts, expected);
}

INSTANTIATE_TEST_SUITE_P(Series, AirHandlerData, ::testing::ValuesIn(seriesCodes()),
                         [](const auto& info) { return info.param; });

// What the rating's special cases need: both tube codes, both connection
// regimes, the fin overrides' units with 4-row coils.
TEST(AirHandlerDataCoverage, TheRatingsSpecialCasesOccur) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromUtf8(kConnection));
    db.setDatabaseName(QStringLiteral(VANTO_BUILT_DATABASE));
    ASSERT_TRUE(db.open());
    {
        auto count = [&](const char* sql) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
            return q.next() ? q.value(0).toInt() : 0;
        };
        EXPECT_GT(count("select count(*) from MATechData where CTYP = 3"), 0);
        EXPECT_GT(count("select count(*) from MATechData where CTYP = 4"), 0);
        EXPECT_GT(count("select count(*) from MATechData where CONNS <= 1 or CONNS6 <= 1"), 0);
        EXPECT_GT(count("select count(*) from MATechData where CONNS > 1 or CONNS6 > 1"), 0);
        EXPECT_GT(count("select count(*) from MATechData where HCONNS <= 1 and CONNS2 > 1"), 0);
        EXPECT_EQ(count("select count(*) from qry_ModelSize where model like 'C44%' and "
                        "((type = 'QUN' and size = '60') or (type = 'YUN' and size in ('30', '40')))"),
                  3 * 4);
        // The overrides matter: those rows give other fins than the override.
        EXPECT_EQ(count("select count(*) from MATechData where model = 'QUN60' and FPI <> 12"), 1);
        EXPECT_EQ(count("select count(*) from MATechData where model in ('YUN30', 'YUN40') and FPI <> 11"), 2);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromUtf8(kConnection));
}

} // namespace
} // namespace vanto::techdata_data
