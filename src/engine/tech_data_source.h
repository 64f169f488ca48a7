// The narrow road to the technical data: one TechData row by model key, one
// polyFactors row by model, motor option and speed. The engine asks through
// this interface only; the program answers from its database, tests from rows
// in code. Keys match without regard to case; an implementation that fails
// (a database error) raises, and "no row" is an answer, not a failure.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::engine {

// Columns of a TechData row, by position.
inline constexpr std::size_t kTechDataColumns = 32;

// One TechData row as texts by position; an empty optional is a Null column.
using TechDataRow = std::array<std::optional<std::string>, kTechDataColumns>;

// PolyA ... PolyG of a polyFactors row (coefficients of q⁶ down to the
// constant, CFM); an empty optional is a Null coefficient.
using PolyFactorsRow = std::array<std::optional<double>, 7>;

class TechDataSource {
public:
    virtual ~TechDataSource() = default;

    // Fills row with the first TechData row whose model equals key and
    // returns true; returns false (row untouched) when there is none.
    virtual bool findTechData(std::string_view key, TechDataRow& row) const = 0;

    // The first polyFactors row for the five-character model key, the
    // high-static motor option and the speed name ("HIGH", "MED", "LOW" or
    // ""), or nothing.
    virtual std::optional<PolyFactorsRow> findPolyFactors(std::string_view model, bool highStatic,
                                                          std::string_view speed) const = 0;
};

// TechData positions that code addresses by number (positions 6, 8, 16,
// 18 to 22, 24 and 25 are not used by the rating).
namespace td {
enum : std::size_t {
    Model = 0,
    CatalogCFMHigh = 1, CatalogCFMMed = 2, CatalogCFMLow = 3,
    CoilHeight = 4, CoilLength = 5,
    CircuitsStd = 7, HeatCircuits1Row = 9,
    HighStaticCFMHigh = 10, HighStaticCFMMed = 11, HighStaticCFMLow = 12,
    NominalCoolingMBH = 13, NominalSensibleMBH = 14, MinFlowBasis = 15,
    NominalHeatingMBH = 17, NominalHeatingMBHLetter = 23,
    Circuits2Row = 26, CircuitsAlt = 27, Circuits5Row = 28, Circuits6Row = 29,
    HeatCircuits2Row = 30, FPI = 31,
};
}

// The TechData columns by position, as the database names them (the
// refusals of unusable technical data name them).
inline constexpr std::array<std::string_view, kTechDataColumns> kTechDataColumnNames{
    "model",          "CatalogCFMHigh",    "CatalogCFMMed",    "CatalogCFMLow",     "CoilHeight",
    "CoilLength",     "Spare6",            "CircuitsStd",      "Spare8",            "HeatCircuits1Row",
    "HighStaticCFMHigh", "HighStaticCFMMed", "HighStaticCFMLow", "NominalCoolingMBH", "NominalSensibleMBH",
    "MinFlowBasis",   "Spare16",           "NominalHeatingMBH", "CFM1",             "CFM2",
    "CFM3",           "CFM4",              "CFM5",             "NominalHeatingMBHLetter", "Spare24",
    "Spare25",        "Circuits2Row",      "CircuitsAlt",      "Circuits5Row",      "Circuits6Row",
    "HeatCircuits2Row", "FPI"};

} // namespace vanto::engine
