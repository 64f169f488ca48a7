// TechData rows as SQL.
#include "tech_data_row.h"

namespace vanto::techdata_gen {
namespace {

// An empty optional becomes std::monostate, which WriteInserts writes as NULL; a present value
// becomes a number cell.
Cell orNull(const std::optional<double>& value) { return value ? Cell(*value) : Cell(); }

} // namespace

// Every column is named in the statement, so this list's order need not follow the table's. The
// model and every other value come from the row, except for the spare columns and CFM3, which is
// NULL whatever the row holds.
SqlRow ToSqlRow(const TechDataRow& r) {
    // The five Spare columns get 0, not NULL.
    constexpr double kSpare = 0;
    // The table and column names are string literals, so the string_view members of the returned
    // row stay valid after the call; the model's text is copied into its own cell.
    return {"TechData",
            {{"model", r.model},
             {"CatalogCFMHigh", r.CatalogCFMHigh},
             {"CatalogCFMMed", r.CatalogCFMMed},
             {"CatalogCFMLow", r.CatalogCFMLow},
             {"CoilHeight", r.CoilHeight},
             {"CoilLength", r.CoilLength},
             {"Spare6", kSpare},
             {"CircuitsStd", r.CircuitsStd},
             {"Spare8", kSpare},
             {"HeatCircuits1Row", r.HeatCircuits1Row},
             {"HighStaticCFMHigh", r.HighStaticCFMHigh},
             {"HighStaticCFMMed", r.HighStaticCFMMed},
             {"HighStaticCFMLow", r.HighStaticCFMLow},
             {"NominalCoolingMBH", r.NominalCoolingMBH},
             {"NominalSensibleMBH", r.NominalSensibleMBH},
             {"MinFlowBasis", r.MinFlowBasis},
             {"Spare16", kSpare},
             {"NominalHeatingMBH", r.NominalHeatingMBH},
             {"CFM1", orNull(r.CFM1)},
             {"CFM2", orNull(r.CFM2)},
             {"CFM3", Cell()},
             {"CFM4", orNull(r.CFM4)},
             {"CFM5", orNull(r.CFM5)},
             {"NominalHeatingMBHLetter", r.NominalHeatingMBHLetter},
             {"Spare24", kSpare},
             {"Spare25", kSpare},
             {"Circuits2Row", r.Circuits2Row},
             {"CircuitsAlt", r.CircuitsAlt},
             {"Circuits5Row", r.Circuits5Row},
             {"Circuits6Row", r.Circuits6Row},
             {"HeatCircuits2Row", r.HeatCircuits2Row},
             {"FPI", r.FPI}}};
}

} // namespace vanto::techdata_gen
