// Input loading of the air-handler calculation.
#include "airhandler_engine/load_variables.h"

#include "catalog/stored_values.h"
#include "common/checked_math.h"
#include "common/error.h"
#include "common/numtext.h"
#include "engine/core/calculation_error.h"
#include "engine/standard_conditions.h"

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>

namespace vanto::airhandler {
namespace {

constexpr const char* kFetchSource = "LoadTechDataFromDBMA";
constexpr const char* kLoaderSource = "LoadVariables";

// The standard conditions are the fan coil's (engine/standard_conditions.h),
// but for the heating entering air (also the electric heater's).
using engine::kAirHandlerHDBE;

// A Null raises "Invalid use of Null"; a present text is parsed by textToNumber and rounded to
// single precision.
float number(const std::optional<std::string>& value) {
    if (!value) raiseInvalidUseOfNull();
    return checked::single(textToNumber(*value));
}

// Null reads as 0; a present value is parsed exactly as number() parses it.
float numberOrZero(const std::optional<std::string>& value) { return value ? number(value) : 0.0f; }

// The record's columns as the loading reads them.
class Columns {
public:
    // Holds a reference only, so the record must outlive the Columns object.
    explicit Columns(const DesignRecord& rs) : rs_(rs) {}

    float number(std::string_view column) const { return airhandler::number(rs_.get(column)); }
    float numberOrZero(std::string_view column) const { return airhandler::numberOrZero(rs_.get(column)); }
    std::string text(std::string_view column) const {
        auto value = rs_.get(column);
        if (!value) raiseInvalidUseOfNull();
        // get returns an owned optional here, so its text can be moved out.
        return std::move(*value);
    }
    std::string textOrEmpty(std::string_view column) const { return rs_.get(column).value_or(std::string()); }

private:
    const DesignRecord& rs_;
};

// The row's columns as numbers; a Null (where the loading has no rule for
// one) names the unit and the column.
class TechColumns {
public:
    TechColumns(const MATechDataRow& row, std::string_view key) : row_(row), key_(key) {}

    // A Null raises unusable technical data naming key_ and the column, before number() could
    // raise the generic Null error.
    float number(std::size_t column) const {
        if (!row_[column])
            engine::raiseUnusableTechData(key_, "no value in " + std::string(kMATechDataColumns[column]));
        return airhandler::number(row_[column]);
    }
    // Used only for HCTYP, the one column allowed to be Null.
    float numberOrZero(std::size_t column) const { return airhandler::numberOrZero(row_[column]); }

    // Refuses the row for what it lacks, showing these columns as stored.
    [[noreturn]] void refuse(std::string_view lacks, std::initializer_list<std::size_t> columns) const {
        // Joins each refused column's stored form with ", ".
        std::string shown;
        for (std::size_t column : columns) {
            if (!shown.empty()) shown += ", ";
            shown += engine::ColumnAsStored(kMATechDataColumns[column], row_[column]);
        }
        engine::raiseUnusableTechData(key_, lacks, shown);
    }

private:
    const MATechDataRow& row_;
    std::string_view key_;
};

void readTechData(const MATechDataRow& row, std::string_view key, MATechValues& t) {
    const TechColumns c(row, key);
    t.CFM1 = c.number(mt::CFM1);
    t.CFM2 = c.number(mt::CFM2);
    t.CH = c.number(mt::CH);
    t.CL = c.number(mt::CL);
    t.FPI = c.number(mt::FPI);
    t.ROW1 = c.number(mt::ROW1);
    t.CIR1 = c.number(mt::CIR1);
    t.ROW2 = c.number(mt::ROW2);
    t.CIR2 = c.number(mt::CIR2);
    // CTYP is the only column converted to a whole number.
    t.CTYP = toInteger16(c.number(mt::CTYP));
    t.CONNS = c.number(mt::CONNS);
    t.HCH = c.number(mt::HCH);
    t.HCL = c.number(mt::HCL);
    t.HROW1 = c.number(mt::HROW1);
    t.HCIR1 = c.number(mt::HCIR1);
    t.HCONNS = c.number(mt::HCONNS);
    t.HROW2 = c.number(mt::HROW2);
    t.HCIR2 = c.number(mt::HCIR2);
    t.HFPI = c.number(mt::HFPI);
    t.HCTYP = c.numberOrZero(mt::HCTYP);
    t.CONNS6 = c.number(mt::CONNS6);
    t.CONNS2 = c.number(mt::CONNS2);
    // FAN must still be present and numeric, or the row fails.
    c.number(mt::FAN);  // read and dropped
    // Relies on AF1..AF7 and BF1..BF3 being consecutive in the mt enum.
    for (std::size_t i = 0; i < t.AF.size(); ++i) t.AF[i] = c.number(mt::AF1 + i);
    for (std::size_t i = 0; i < t.BF.size(); ++i) t.BF[i] = c.number(mt::BF1 + i);
    t.GF1 = c.number(mt::GF1);
    t.GF2 = c.number(mt::GF2);

    // What every rating takes from the row: the air-flow range the fan's
    // losses run across, the cooling coil's face and fins, and the fan's
    // curves.
    if (!(t.CFM1 > 0)) c.refuse("no usable air-flow range", {mt::CFM1});
    // These checks are written as !(x > 0), so a NaN also refuses. CFM1 is judged first, then
    // CFM2, then their order.
    if (!(t.CFM2 > 0)) c.refuse("no usable air-flow range", {mt::CFM2});
    if (!(t.CFM2 > t.CFM1)) c.refuse("no usable air-flow range", {mt::CFM1, mt::CFM2});
    // Re-reads the columns rather than using t's fields; the values are the same.
    for (std::size_t column : {mt::CH, mt::CL, mt::FPI})
        if (!(c.number(column) > 0)) c.refuse("no usable cooling coil", {column});
    // A curve is refused only when every coefficient is zero; one nonzero coefficient passes.
    const auto allZero = [](const auto& coefficients) {
        for (float a : coefficients)
            if (a != 0) return false;
        return true;
    };
    if (allZero(t.AF)) c.refuse("no usable fan curve", {mt::AF1, mt::AF2, mt::AF3, mt::AF4, mt::AF5, mt::AF6, mt::AF7});
    if (allZero(t.BF)) c.refuse("no usable fan curve", {mt::BF1, mt::BF2, mt::BF3});
}

void load(const DesignRecord& rs, AirHandlerContext& context, const MATechDataSource& techData,
          AirHandlerInputs& in) {
    in = AirHandlerInputs{};  // nothing of the previous design's stays
    const Columns rec(rs);
    const std::string model = rec.text("Model");
    // The key views model, which lives until load returns. substr clamps the count, so a model
    // shorter than five characters is used whole.
    const std::string_view key = std::string_view(model).substr(0, 5);
    readTechData(LoadTechDataFromDBMA(key, techData), key, in.tech);

    in.CFM = rec.number("CFM");
    in.ODBE = rec.number("ODBE");
    in.OWBE = rec.number("OWBE");
    in.RDBE = rec.number("RDBE");
    in.RWBE = rec.number("RWBE");
    in.CFMR = rec.number("CFMR");
    in.HCFMR = rec.number("HCFMR");
    in.HRDBE = rec.number("HRDBE");
    in.HODBE = rec.number("HODBE");
    // CDT and CWE are read here and again below, so a Null in either fails even when bCDefault
    // later replaces both.
    in.CDT = rec.number("CDT");
    in.CRow = rec.number("CRow");
    in.HRow = rec.number("HRow");
    in.CWE = rec.number("CWE");
    // A quantity the user left out is Null; the rating does not use it.
    in.QTY = rec.numberOrZero("QTY");
    in.MVolt = rec.textOrEmpty("MVolt");
    in.CFluid = rec.textOrEmpty("CFluid");
    in.CFluidP = rec.numberOrZero("CFluidP");
    in.HFluid = rec.textOrEmpty("HFluid");

    // A named heating fluid requires HGPM and HWE; HDT and HFluidP may still be Null.
    if (!in.HFluid.empty()) {
        in.HDT = rec.numberOrZero("HDT");
        in.HGPM = rec.number("HGPM");
        in.HWE = rec.number("HWE");
        in.HFluidP = rec.numberOrZero("HFluidP");
    } else {
        in.HDT = in.HGPM = in.HWE = in.HFluidP = 0.0f;
    }

    in.EVolt = rec.textOrEmpty("EVolt");
    // EKW is read only when a heater voltage is named.
    in.EKW = in.EVolt.empty() ? 0.0f : rec.numberOrZero("EKW");

    // Any other text, including "", selects English.
    in.units = context.CmbSIUnit == "Metric" ? UnitSystem::Metric : UnitSystem::English;

    in.CGPM = rec.number("CGPM");
    in.CPD = rec.number("CPD");
    in.CWL = rec.number("CWL");
    in.CDBL = rec.number("CDBL");
    in.CTL = rec.number("CTL");
    in.CSL = rec.number("CSL");
    in.HDBL = rec.number("HDBL");
    in.HPD = rec.number("HPD");
    in.ESP = rec.number("ESP");
    in.Model = rec.text("Model");
    in.Filter = rec.textOrEmpty("Filter");
    in.Alt = rec.number("Alt");

    // The flag is cleared only after all four values are set, so a failure before that leaves it
    // set for the next loading.
    if (context.bCDefault) {
        in.CDBE = engine::kStdCDBE.in(in.units);
        in.CWBE = engine::kStdCWBE.in(in.units);
        in.CWE = engine::kStdCWEChilled.in(in.units);
        in.CDT = engine::kStdCDT.in(in.units);
        context.bCDefault = false;
    } else {
        in.CDBE = rec.number("CDBE");
        in.CWBE = rec.number("CWBE");
        in.CWE = rec.number("CWE");
        in.CDT = rec.number("CDT");
    }

    // A ticked HeatingFluid takes precedence over SupplementalElectricHeat.
    if (context.HeatingFluid) {
        if (context.bHDefault) {
            in.HDBE = kAirHandlerHDBE.in(in.units);
            in.HWE = engine::kStdHWE.in(in.units);
            in.HDT = engine::kStdHDT.in(in.units);
            context.bHDefault = false;
        } else {
            in.HDBE = rec.number("HDBE");
            in.HWE = rec.number("HWE");
            // Overwrites the HDT read with the heating fluid above; a Null fails here even when
            // HFluid is empty.
            in.HDT = rec.number("HDT");
        }
    } else if (context.SupplementalElectricHeat) {
        if (context.bEDefault) {
            in.HDBE = kAirHandlerHDBE.in(in.units);
            context.bEDefault = false;
        } else {
            // Only HDBE is read; HWE, HDT and HGPM keep the values read above.
            in.HDBE = rec.number("HDBE");
        }
    } else {
        // Neither option ticked: the design's own heating entering air (a
        // stored design may still name a heating fluid or a heater), the
        // standard one where it has none; never the previous design's.
        in.HDBE = rs.get("HDBE") ? rec.number("HDBE") : kAirHandlerHDBE.in(in.units);
    }
}

} // namespace

catalog::AirHandlerConditions ConditionsRead(const AirHandlerContext& context) {
    // Cooling conditions are read unless bCDefault is set. Heating conditions are read unless
    // HeatingFluid and bHDefault are both set. Call this before LoadVariablesMA clears the flags.
    return {!context.bCDefault, !(context.HeatingFluid && context.bHDefault)};
}

void RequireValuesTheWindowTakes(const DesignRecord& rs, catalog::AirHandlerConditions read,
                                 const AirHandlerInputs& in) {
    catalog::AirHandlerOffer offer;
    // The unit's MATechData air-flow range bounds the air flow the design may hold.
    offer.lowestCfm = in.tech.CFM1;
    offer.highestCfm = in.tech.CFM2;
    const auto refused = catalog::AirHandlerStoredValueRefusal(
        [&rs](std::string_view column) { return rs.get(column).value_or(std::string()); }, in.units, read, offer);
    // An empty optional means the design passes.
    if (refused) throw Error(kAppError, kLoaderSource, refused->message);
}

MATechDataRow LoadTechDataFromDBMA(std::string_view key, const MATechDataSource& source) {
    MATechDataRow row;
    bool found = false;
    try {
        // row is filled only when found is true.
        found = source.findMATechData(key, row);
    } catch (const Error& e) {
        // Error is caught first so it keeps its own description while taking this number and
        // source. Any other std::exception is wrapped with what().
        throw e.rethrownAs(kAppError, kFetchSource);
    } catch (const std::exception& e) {
        throw Error(kAppError, kFetchSource, e.what());
    }
    // "No row" is an answer from the source, so it is raised here rather than inside the try.
    if (!found) throw Error(kAppError, kFetchSource, std::string(kMATechDataMissing));
    return row;
}

void LoadVariablesMA(const DesignRecord& rs, AirHandlerContext& context, const MATechDataSource& techData,
                     AirHandlerInputs& inputs) {
    try {
        // Every failure inside load, including a tech-data fetch already renamed to
        // LoadTechDataFromDBMA, leaves here under source LoadVariables.
        load(rs, context, techData, inputs);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, kLoaderSource);
    } catch (const std::exception& e) {
        throw Error(kAppError, kLoaderSource, e.what());
    }
}

} // namespace vanto::airhandler
