// The air handlers' technical data: one MATechData row by model key (series
// and size, such as "QUN12"), the columns the input loading reads, in its
// order. The engine asks through MATechDataSource only; the program answers
// from its database, tests from rows in code. Keys match without regard to
// case; a failing source raises, and "no row" is an answer, not a failure.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::airhandler {

// The MATechData columns the loading reads, in its order.
inline constexpr std::array<std::string_view, 35> kMATechDataColumns{
    "CFM1",  "CFM2",  "CH",    "CL",   "FPI",    "ROW1",   "CIR1", "ROW2", "CIR2", "CTYP", "CONNS", "HCH",
    "HCL",   "HROW1", "HCIR1", "HCONNS", "HROW2", "HCIR2", "HFPI", "HCTYP", "CONNS6", "CONNS2", "FAN", "AF1",
    "AF2",   "AF3",   "AF4",   "AF5",  "AF6",    "AF7",    "BF1",  "BF2",  "BF3",  "GF1",  "GF2"};

// Positions in kMATechDataColumns.
namespace mt {
enum : std::size_t {
    CFM1, CFM2, CH, CL, FPI, ROW1, CIR1, ROW2, CIR2, CTYP, CONNS, HCH, HCL, HROW1, HCIR1, HCONNS, HROW2, HCIR2,
    HFPI, HCTYP, CONNS6, CONNS2, FAN, AF1, AF2, AF3, AF4, AF5, AF6, AF7, BF1, BF2, BF3, GF1, GF2
};
}

// One row as texts in kMATechDataColumns order; an empty optional is a Null.
using MATechDataRow = std::array<std::optional<std::string>, kMATechDataColumns.size()>;

class MATechDataSource {
public:
    virtual ~MATechDataSource() = default;

    // Fills row with the first MATechData row whose model equals key and
    // returns true; returns false (row untouched) when there is none.
    virtual bool findMATechData(std::string_view key, MATechDataRow& row) const = 0;
};

} // namespace vanto::airhandler
