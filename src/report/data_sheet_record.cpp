/*
 * Builds the one record behind a unit data sheet: the job's fields under the JobData column names,
 * then the design's fields under its design table's columns.
 */
#include "report/data_sheet_record.h"

namespace vanto::report {
namespace {

Record withJobFields(const JobValues& job) {
    Record record;
    const auto columns = columnsOf(ProjectTable::JobData);
    for (std::size_t k = 0; k < columns.size(); ++k)
        record.add(std::string(columns[k].name), k < job.size() ? job[k] : std::string());
    return record;
}

} // namespace

DataSheetRecord dataSheetRecord(const JobValues& job, const DesignValues& design) {
    Record record = withJobFields(job);
    const auto columns = columnsOf(ProjectTable::FileData);
    for (std::size_t k = 0; k < columns.size(); ++k)
        record.add(std::string(columns[k].name), k < design.size() ? design[k] : std::string());
    return record;
}

DataSheetRecord airHandlerDataSheetRecord(const JobValues& job,
                                          const std::vector<std::optional<std::string>>& design) {
    Record record = withJobFields(job);
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    // Stops at the shorter of design and columns, so a short design adds fewer fields rather than
    // blanks, and Null values stay Null.
    for (std::size_t k = 0; k < design.size() && k < columns.size(); ++k)
        record.add(std::string(columns[k].name), design[k]);
    return record;
}

} // namespace vanto::report
