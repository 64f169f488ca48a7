/*
 * Checks that Record finds a field by its whole name in any case and reads both a null value and a
 * missing field as empty text, and that a data-sheet record puts the ten job values ahead of the
 * design values: 57 fields for a fan coil, 63 for an air handler.
 */
#include "report/data_sheet_record.h"
#include "report/record.h"

#include <gtest/gtest.h>

#include <string>

namespace vanto::report {
namespace {

TEST(Record, FindsFieldsByNameWithoutCaseAndReadsNullAsEmpty) {
    Record r;
    r.add("System1", std::string("CW"));
    r.add("CFluidP", std::nullopt);
    ASSERT_NE(r.find("SYSTEM1"), nullptr);
    EXPECT_EQ(r.text("system1"), "CW");
    EXPECT_EQ(r.text("CFluidP"), "");
    // The field is found even though its value is null; only text() turns that null into "".
    EXPECT_FALSE(r.find("CFluidP")->value.has_value());
    // A prefix of a stored name is not a match, so "CFluid" does not find "CFluidP".
    EXPECT_EQ(r.find("CFluid"), nullptr);
    EXPECT_EQ(r.text("CFluid"), "");
}

TEST(DataSheetRecord, FanCoilRecordHasTheJobThenTheFileDataFields) {
    JobValues job(kJobColumns);
    DesignValues design(kFileDataColumns);
    for (std::size_t k = 0; k < job.size(); ++k) job[k] = "job" + std::to_string(k);
    for (std::size_t k = 0; k < design.size(); ++k) design[k] = "d" + std::to_string(k);
    const DataSheetRecord r = dataSheetRecord(job, design);

    // 57 is 10 job fields plus 47 design fields. Design value 46 lands at field 56, an offset of
    // 10.
    ASSERT_EQ(r.size(), 57u);
    EXPECT_EQ(r.field(0).name, "Name");
    EXPECT_EQ(r.field(9).name, "Notes");
    EXPECT_EQ(r.field(10).name, "ID");
    EXPECT_EQ(r.field(56).name, "H_G_D");
    EXPECT_EQ(r.text("Name"), "job0");
    EXPECT_EQ(r.text("Notes"), "job9");
    EXPECT_EQ(r.text("ID"), "d0");
    // Read through its fd position, so the record's design fields follow the FileData column
    // order.
    EXPECT_EQ(r.text("System1"), "d" + std::to_string(fd::System1));
    EXPECT_EQ(r.text("H_G_D"), "d46");
}

TEST(DataSheetRecord, ValuesTheArraysDoNotHoldReadEmpty) {
    // Arrays shorter than their columns: only Name and design positions 0 and 1 ("7", "FC-1") are
    // given.
    const DataSheetRecord r = dataSheetRecord({"Riverside Tower"}, {"7", "FC-1"});
    ASSERT_EQ(r.size(), 57u);
    EXPECT_EQ(r.text("Name"), "Riverside Tower");
    EXPECT_EQ(r.text("Date"), "");
    EXPECT_EQ(r.text("Tag"), "FC-1");
    EXPECT_EQ(r.text("Model"), "");
}

TEST(DataSheetRecord, AirHandlerRecordKeepsNullsAndHas63Fields) {
    std::vector<std::optional<std::string>> design(kMAFieldDataColumns, std::string("1"));
    // Design position 1 becomes field 11 (10 + 1), which must stay null rather than empty text.
    design[1] = std::nullopt;
    const DataSheetRecord r = airHandlerDataSheetRecord(JobValues(kJobColumns), design);
    ASSERT_EQ(r.size(), 63u);
    EXPECT_EQ(r.field(10).name, "ID");
    EXPECT_EQ(r.field(62).name, "H_G_D");
    EXPECT_FALSE(r.field(11).value.has_value());
}

} // namespace
} // namespace vanto::report
