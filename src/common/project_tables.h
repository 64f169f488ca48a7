// The three project tables, column by column: names, order and kinds. The
// database does not enforce kinds, so the store, the work file and the batch
// run look them up here before they write a value.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vanto {

enum class ColumnKind {
    Auto,    // auto-numbered key, assigned by the database
    Text,
    Single,  // single-precision number
    YesNo,
};

struct Column {
    std::string_view name;
    ColumnKind kind;
};

enum class ProjectTable { JobData, FileData, MAFieldData };

inline constexpr std::size_t kJobColumns = 10;
inline constexpr std::size_t kFileDataColumns = 47;
inline constexpr std::size_t kMAFieldDataColumns = 53;

std::span<const Column> columnsOf(ProjectTable table);
std::string_view tableName(ProjectTable table);

// The position of the table's column of this name, letter case not counting
// (as the database and the design records take names); nothing for a name
// the table does not have. Found by hashing, not by a walk along the
// columns: the air handler's rating reads its record by name, column by
// column.
std::optional<std::size_t> columnPosition(ProjectTable table, std::string_view name);

// FileData positions that code addresses by number.
namespace fd {
enum : std::size_t {
    ID, Tag, Model, CFM, SPD, CDBE, CWBE, CWE, CGPM, CDT, CPD, CWL, CDBL, CTL, CSL, CRow,
    DXSuct, HDBE, HWE, HDBL, HGPM, HDT, HPD, HRow, SSMTP, SSTML, QTY, System1, System2,
    MVolt, HFluid, CFluid, HFluidP, CFluidP, REFTYP, EKW, EVolt, ESP, Alt, CWBL, HSL, FAV,
    TSS, Filter, HDPAJ, C_G_D, H_G_D
};
}

// Line breaks of the job notes as JobData and the work file keep them: every
// carriage return as kCrToken and every line feed as kLfToken.
inline constexpr std::string_view kCrToken = " ;13; ";
inline constexpr std::string_view kLfToken = " ;10; ";

// JobData positions.
namespace jd {
enum : std::size_t {
    Name, Date, Representative, Location, Quote, Contractor, Engineer, Units, Product, Notes
};
}

} // namespace vanto
