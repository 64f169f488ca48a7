#include "common/project_tables.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace vanto {
namespace {

using K = ColumnKind;

constexpr std::array<Column, kJobColumns> kJobData{{
    {"Name", K::Text}, {"Date", K::Text}, {"Representative", K::Text}, {"Location", K::Text},
    {"Quote", K::Text}, {"Contractor", K::Text}, {"Engineer", K::Text}, {"Units", K::Text},
    {"Product", K::Text}, {"Notes", K::Text},
}};

constexpr std::array<Column, kFileDataColumns> kFileData{{
    {"ID", K::Auto},        {"Tag", K::Text},      {"Model", K::Text},    {"CFM", K::Single},
    {"SPD", K::Text},       {"CDBE", K::Single},   {"CWBE", K::Single},   {"CWE", K::Single},
    {"CGPM", K::Single},    {"CDT", K::Single},    {"CPD", K::Single},    {"CWL", K::Single},
    {"CDBL", K::Single},    {"CTL", K::Single},    {"CSL", K::Single},    {"CRow", K::Single},
    {"DXSuct", K::Single},  {"HDBE", K::Single},   {"HWE", K::Single},    {"HDBL", K::Single},
    {"HGPM", K::Single},    {"HDT", K::Single},    {"HPD", K::Single},    {"HRow", K::Single},
    {"SSMTP", K::Single},   {"SSTML", K::Single},  {"QTY", K::Single},    {"System1", K::Text},
    {"System2", K::Text},   {"MVolt", K::Text},    {"HFluid", K::Text},   {"CFluid", K::Text},
    {"HFluidP", K::Single}, {"CFluidP", K::Single},{"REFTYP", K::Text},   {"EKW", K::Single},
    {"EVolt", K::Text},     {"ESP", K::Single},    {"Alt", K::Single},    {"CWBL", K::Single},
    {"HSL", K::Single},     {"FAV", K::Single},    {"TSS", K::Single},    {"Filter", K::Text},
    {"HDPAJ", K::Single},   {"C_G_D", K::Text},    {"H_G_D", K::Text},
}};

constexpr std::array<Column, kMAFieldDataColumns> kMAFieldData{{
    {"ID", K::Auto},        {"Tag", K::Text},      {"Model", K::Text},    {"CFM", K::Single},
    {"CDBE", K::Single},    {"CWBE", K::Single},   {"CWE", K::Single},    {"CGPM", K::Single},
    {"CDT", K::Single},     {"CPD", K::Single},    {"CWL", K::Single},    {"CDBL", K::Single},
    {"CTL", K::Single},     {"CSL", K::Single},    {"CRow", K::Single},   {"HDBE", K::Single},
    {"HWE", K::Single},     {"HDBL", K::Single},   {"HGPM", K::Single},   {"HDT", K::Single},
    {"HPD", K::Single},     {"HRow", K::Single},   {"QTY", K::Single},    {"FaceBypass", K::YesNo},
    {"CFMR", K::Single},    {"HCFMR", K::Single},  {"RDBE", K::Single},   {"RWBE", K::Single},
    {"ODBE", K::Single},    {"OWBE", K::Single},   {"HRDBE", K::Single},  {"HODBE", K::Single},
    {"MVolt", K::Text},     {"HFluid", K::Text},   {"CFluid", K::Text},   {"HFluidP", K::Single},
    {"CFluidP", K::Single}, {"REFTYP", K::Text},   {"EKW", K::Single},    {"EVolt", K::Text},
    {"ESP", K::Single},     {"Alt", K::Single},    {"CWBL", K::Single},   {"HSL", K::Single},
    {"FAV", K::Single},     {"RPM", K::Single},    {"MHP", K::Text},      {"EHAT2", K::Single},
    {"EHSHA", K::Single},   {"Filter", K::Text},   {"HDPAJ", K::Single},  {"C_G_D", K::Text},
    {"H_G_D", K::Text},
}};

} // namespace

std::span<const Column> columnsOf(ProjectTable table) {
    switch (table) {
    case ProjectTable::JobData: return kJobData;
    case ProjectTable::FileData: return kFileData;
    case ProjectTable::MAFieldData: return kMAFieldData;
    }
    return {};
}

namespace {

// Column names in capitals to their positions, one index per table.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

constexpr char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

NameIndex indexOf(ProjectTable table) {
    NameIndex index;
    const auto columns = columnsOf(table);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string name(columns[i].name);
        for (char& c : name) c = capital(c);
        index.emplace(std::move(name), i);
    }
    return index;
}

} // namespace

std::optional<std::size_t> columnPosition(ProjectTable table, std::string_view name) {
    static const std::array<NameIndex, 3> indexes{indexOf(ProjectTable::JobData), indexOf(ProjectTable::FileData),
                                                  indexOf(ProjectTable::MAFieldData)};
    // Every column name is short: a longer one is none of them.
    constexpr std::size_t kLongest = 32;
    if (name.size() > kLongest) return std::nullopt;
    std::array<char, kLongest> capitals{};
    for (std::size_t i = 0; i < name.size(); ++i) capitals[i] = capital(name[i]);
    const NameIndex& index = indexes[static_cast<std::size_t>(table)];
    const auto found = index.find(std::string_view(capitals.data(), name.size()));
    if (found == index.end()) return std::nullopt;
    return found->second;
}

std::string_view tableName(ProjectTable table) {
    switch (table) {
    case ProjectTable::JobData: return "JobData";
    case ProjectTable::FileData: return "FileData";
    case ProjectTable::MAFieldData: return "MAFieldData";
    }
    return {};
}

} // namespace vanto
