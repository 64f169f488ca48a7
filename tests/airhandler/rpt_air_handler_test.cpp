// The air-handler data sheet as content: which blocks print for the design's
// heating, electric heat and mixing box, the mixed air flows, fluid names and
// concentrations, face bypass, output patterns, unit captions of the job's
// unit system, header and footer.
#include "airhandler/rpt_air_handler.h"
#include "common/project_tables.h"
#include "shell/data_sheet.h"
#include "report/produce.h"
#include "report/unit_data_sheet.h"
#include "support/printed_page.h"
#include "support/screenshots.h"
#include "platform/report/report_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vanto::airhandler {
namespace {

using vanto::testing::expectAbsent;
using vanto::testing::expectPrinted;
using vanto::testing::printed;

using Values = std::map<std::string, std::optional<std::string>>;

// Ten job fields feed the sheet's header; the first test reads the name, date and engineer back
// from it.
JobValues sampleJob() {
    return {"Harbor Clinic", "11-20-24", "South Office", "Portland", "Q-2024-311", "Bay Air", "M. Chen", "0", "2", ""};
}

// A chilled-water design, rated: every column not given reads Null.
Values chilledWaterDesign() {
    // The values show the sheet's number formats: CFM 4000 prints "4,000.0", CTL 123456.7 prints
    // "123,457", CPD 12345.678 prints "12,345.68" and FAV 456.78 prints "456.8". With no HFluid
    // and EKW at "0", the heating and electric blocks stay off.
    return {{"ID", "3"},          {"Tag", "AHU-1"},    {"Model", "BDH10-4CW-R"}, {"CFM", "4000"},
            {"CDBE", "80"},       {"CWBE", "67"},      {"CWE", "45"},            {"CGPM", "24.567"},
            {"CDT", "10"},        {"CPD", "12345.678"}, {"CDBL", "55.444"},       {"CTL", "123456.7"},
            {"CSL", "98765.4"},   {"QTY", "2"},        {"FaceBypass", "False"},  {"MVolt", "460/3"},
            {"CFluid", "WTR"},    {"CFluidP", "0"},    {"EKW", "0"},             {"ESP", "0.75"},
            {"Alt", "1000"},      {"CWBL", "54.21"},   {"FAV", "456.78"},        {"RPM", "1234"},
            {"MHP", "5"},         {"Filter", "2\" Pleated"}};
}

// Builds the row in the table's own column order. A column the map lacks, or maps to nullopt, goes
// in as Null, which is how the cases below store a Null EKW or FaceBypass.
std::vector<std::optional<std::string>> row(const Values& values) {
    std::vector<std::optional<std::string>> r;
    for (const Column& c : columnsOf(ProjectTable::MAFieldData)) {
        const auto it = values.find(std::string(c.name));
        r.push_back(it == values.end() ? std::nullopt : it->second);
    }
    return r;
}

// Produces the sheet from the job record, the row and the captions of the given unit system. It
// expects exactly one page and returns that page, so every test here looks at a single page.
report::Page sheetPage(const Values& design, bool mixingAir = false, UnitSystem units = UnitSystem::English) {
    const report::Document doc = report::produce(
        RptAirHandler(report::airHandlerDataSheetRecord(sampleJob(), row(design)), shell::unitCaptionsOf(units),
                      mixingAir));
    EXPECT_EQ(doc.pages.size(), 1u);
    return doc.pages.at(0);
}

// Each list holds the caption and some fields of one optional block, enough for expectAbsent to
// show the block stayed off.
constexpr std::initializer_list<const char*> kHeatingItems = {"lblHeating", "HSL", "HWE", "HGPM", "fldHFluid"};
constexpr std::initializer_list<const char*> kElectricItems = {"lblElectric", "ElecHDBE", "EHAT2", "EHSHA"};
constexpr std::initializer_list<const char*> kMixingItems = {"lblMixing", "fldRCFM", "fldOCFM", "RDBE",
                                                             "ODBE",      "fldHOCFM", "HODBE"};

// Checks the header, unit and cooling blocks of a water-only design, each field with its unit
// caption and its rounding.
TEST(RptAirHandler, ChilledWaterOnlyPrintsJobUnitAndCoolingInTheirPatterns) {
    const report::Page page = sheetPage(chilledWaterDesign());
    expectPrinted(page, {{"Label2", "Summary Output"}, {"Name", "Harbor Clinic"}, {"Date", "11-20-24"},
                         {"Engineer", "M. Chen"}, {"Tag", "AHU-1"}, {"QTY", "2"}, {"Model", "BDH10-4CW-R"},
                         {"RPM", "1234"}, {"unitRPM", "RPM"}, {"CFM", "4,000.0"}, {"unitCFM", "(CFM)"},
                         {"ESP", "0.75"}, {"unitESP", "(In of water)"}, {"FAV", "456.8"}, {"unitFAV", "(FPM)"},
                         {"MHP", "5"}, {"unitMHP", "HP"}, {"lblFilter", "Filter  Type:"},
                         {"Filter", "2\" Pleated"}, {"MVolt", "460/3"}, {"unitMVolt", "(Volts)"}, {"Alt", "1000"},
                         {"unitAlt", "(Ft)"}});
    expectPrinted(page, {{"lblCooling", "Cooling Performance:"}, {"CDBE", "80.00"}, {"unitCDBE", "(\u00B0F)"},
                         {"CSL", "98,765"}, {"unitCSL", "(BTU/Hr)"}, {"CTL", "123,457"}, {"CWE", "45.00"},
                         {"CDBL", "55.44"}, {"CGPM", "24.567"}, {"unitCGPM", "(GPM)"},
                         {"lblCWBL", "Leaving Wet  Bulb Temp:"}, {"CWBL", "54.21"}, {"CDT", "10.00"},
                         {"CPD", "12,345.68"}, {"unitCPD", "(Ft of Water)"}, {"lblfldCFluid", "Fluid Type:"},
                         {"fldCFluid", "Water"}});
    // Water at 0 % prints no concentration, and FaceBypass "False" prints neither the caption nor
    // the value.
    expectAbsent(page, {"CFluiDP", "lblFaceBypass", "FaceBypass"});
    expectAbsent(page, kHeatingItems);
    expectAbsent(page, kElectricItems);
    expectAbsent(page, kMixingItems);
    // The footer field carries the fixed disclaimer, and the four labels with no text are not
    // placed on the page at all.
    EXPECT_EQ(printed(page, "Field162"), report::kDataSheetDisclaimer);
    for (const char* empty : {"Label1", "Label65", "Label66", "Label67"}) EXPECT_EQ(page.named(empty), nullptr);
    // The blocks follow one another below the header.
    EXPECT_LT(page.named("QTY")->top, page.named("Model")->top);
    EXPECT_LT(page.named("Alt")->top, page.named("lblCooling")->top);
}

TEST(RptAirHandler, GlycolsPrintTheirNamesAndConcentrations) {
    Values d = chilledWaterDesign();
    d["CFluid"] = "EG";
    d["CFluidP"] = "25";
    d["HFluid"] = "PG";
    d["HFluidP"] = "30";
    d["HDBE"] = "60";
    d["HSL"] = "150000.4";
    d["HPD"] = "1.234";
    const report::Page page = sheetPage(d);
    expectPrinted(page, {{"fldCFluid", "Ethylene Glycol"}, {"CFluiDP", "25%"}, {"lblHeating", "Heating Performance:"},
                         {"HDBE", "60.00"}, {"HSL", "150,000"}, {"HPD", "1.23"}, {"lblfldHFluid", "Fluid Type:"},
                         {"fldHFluid", "Propylene Glycol"}, {"HFluidP", "30%"}});
    // The heating block follows the cooling block.
    EXPECT_GT(page.named("lblHeating")->top, page.named("fldCFluid")->top);
}

// With the unknown code XYZ, neither the name nor its 40 % is placed, yet the "Fluid Type:"
// caption still prints.
TEST(RptAirHandler, AnUnknownFluidCodeLeavesNameAndConcentrationEmpty) {
    Values d = chilledWaterDesign();
    d["CFluid"] = "XYZ";
    d["CFluidP"] = "40";
    const report::Page page = sheetPage(d);
    expectAbsent(page, {"fldCFluid", "CFluiDP"});
    EXPECT_EQ(printed(page, "lblfldCFluid"), "Fluid Type:");
}

// A stored EKW, which may be Null, and whether the electric block must print for it.
struct ElectricCase {
    std::optional<std::string> ekw;
    bool printsBlock;
};

class ElectricBlock : public ::testing::TestWithParam<ElectricCase> {};

// EHAT2 78.456 prints "78.46" and EHSHA 17065.4 prints "17,065". HDBE alone never brings in the
// heating block; that takes a heating fluid.
TEST_P(ElectricBlock, PrintsExactlyForANonZeroHeaterRating) {
    Values d = chilledWaterDesign();
    d["EKW"] = GetParam().ekw;
    d["HDBE"] = "55";
    d["EHAT2"] = "78.456";
    d["EHSHA"] = "17065.4";
    const report::Page page = sheetPage(d);
    if (GetParam().printsBlock) {
        expectPrinted(page, {{"lblElectric", "Supplemental Electric Heat:"}, {"ElecHDBE", "55.00"},
                             {"EHAT2", "78.46"}, {"EHSHA", "17,065"}, {"unitEHSHA", "(BTU/Hr)"}});
    } else {
        expectAbsent(page, kElectricItems);
    }
    expectAbsent(page, kHeatingItems);  // no heating fluid
}

// "5" and "0.5" print the block, while "0" and Null do not, so a fractional rating also counts as
// non-zero.
INSTANTIATE_TEST_SUITE_P(RptAirHandler, ElectricBlock,
                         ::testing::Values(ElectricCase{"5", true}, ElectricCase{"0", false},
                                           ElectricCase{std::nullopt, false}, ElectricCase{"0.5", true}));

TEST(RptAirHandler, MixingBoxSplitsTheAirFlowByTheOutsideAirShares) {
    Values d = chilledWaterDesign();
    d["CFM"] = "2000";
    d["CFMR"] = "25";
    d["HCFMR"] = "10";
    d["RDBE"] = "75";
    d["RWBE"] = "62.5";
    d["ODBE"] = "95.4";
    d["OWBE"] = "76";
    d["HRDBE"] = "70";
    d["HODBE"] = "10";
    // Without a heating fluid, the winter rows would be left off, as the cooling-only case shows.
    d["HFluid"] = "WTR";  // a unit that heats has winter conditions
    const report::Page page = sheetPage(d, true);
    expectPrinted(page, {{"lblMixing", "Mixing Box:"}, {"lblReturnAir", "Return Air:"},
                         {"lblOutsideAir", "Outside Air:"}, {"lblSummer", "Summer Conditions:"},
                         {"lblWinter", "Winter Conditions:"}, {"fldRCFM", "1,500.0"}, {"unitfldRCFM", "(CFM)"},
                         {"fldOCFM", "500.0"}, {"fldHRCFM", "1,800.0"}, {"fldHOCFM", "200.0"}, {"RDBE", "75.00"},
                         {"RWBE", "62.50"}, {"ODBE", "95.40"}, {"OWBE", "76.00"}, {"HRDBE", "70.00"},
                         {"HODBE", "10.00"}, {"unitHODBE", "(\u00B0F)"}});
    // The mixing block comes after the cooling fluid rows and ends above the footer.
    EXPECT_GT(page.named("lblMixing")->top, page.named("fldCFluid")->top);
    EXPECT_LT(page.named("HODBE")->top, page.named("Field162")->top);
}

// Null shares put the full 4,000.0 through the return and 0.0 outside. The winter split also
// prints here, with electric heat (EKW 7.5) and no heating fluid.
TEST(RptAirHandler, MixingBoxWithoutSharesSendsAllAirThroughTheReturn) {
    Values d = chilledWaterDesign();  // the dialog never opened: CFMR and HCFMR Null
    d["EKW"] = "7.5";
    const report::Page page = sheetPage(d, true);
    expectPrinted(page, {{"fldRCFM", "4,000.0"}, {"fldOCFM", "0.0"}, {"fldHRCFM", "4,000.0"}, {"fldHOCFM", "0.0"}});
}

// A unit that only cools has no winter conditions: its sheet prints the
// summer rows of the mixing box and closes the block under them, whatever
// the row holds for winter (the zeros the dialog leaves).
TEST(RptAirHandler, ACoolingOnlyUnitsMixingBoxPrintsNoWinterRows) {
    // CFMR 25 of CFM 4000 leaves 3,000.0 return air; the winter zeros are what the dialog stores
    // for a unit that only cools.
    Values d = chilledWaterDesign();
    d["CFMR"] = "25";
    d["HCFMR"] = "0";
    d["RDBE"] = "80";
    d["RWBE"] = "67";
    d["ODBE"] = "95";
    d["OWBE"] = "78";
    d["HRDBE"] = "0";
    d["HODBE"] = "0";
    const report::Page page = sheetPage(d, true);
    expectPrinted(page, {{"lblSummer", "Summer Conditions:"}, {"fldRCFM", "3,000.0"}, {"RDBE", "80.00"}});
    // A picture of the sheet for a reviewer.
    const report::Document doc = report::produce(RptAirHandler(
        report::airHandlerDataSheetRecord(sampleJob(), row(d)), shell::unitCaptionsOf(UnitSystem::English), true));
    // Renders page 0 and saves the picture; the test fails if the file cannot be written.
    EXPECT_TRUE(platform::renderPage(doc, 0, 100, {}).save(
        vanto::testing::screenshotPath("air_handler_sheet_cooling_only_mixing.png")));
    // Every winter caption, field and unit is left off, even though the row holds winter values.
    expectAbsent(page, {"lblWinter", "lblfldHRCFM", "fldHRCFM", "unitfldHRCFM", "fldHOCFM", "HRDBE", "unitHRDBE",
                        "lblHODBE", "HODBE"});
    // The closing rule follows the summer rows, where the winter heading stood.
    const report::Page heating = sheetPage([&] {
        // The same row with a water heating coil, so its sheet does print the winter rows, for
        // comparison.
        Values h = d;
        h["HFluid"] = "WTR";
        return h;
    }(), true);
    ASSERT_NE(heating.named("lblWinter"), nullptr);
    // The winter zero prints as "0.00" once the rows apply.
    EXPECT_EQ(heating.named("HODBE")->text, "0.00");
    // Returns the topmost horizontal line (y1 == y2) below the summer wet bulb row. It falls back
    // to 1 << 30 when there is none, which makes both checks below fail.
    const auto ruleUnderSummer = [](const report::Page& p) {
        const int summerRow = p.named("RWBE")->top;
        int rule = 1 << 30;
        for (const report::PlacedLine& l : p.lines)
            if (l.y1 == l.y2 && l.y1 > summerRow) rule = std::min(rule, l.y1);
        return rule;
    };
    // On the cooling-only sheet the rule sits near where the winter heading would start. On the
    // heating sheet it falls below the last winter row.
    EXPECT_LT(ruleUnderSummer(page), heating.named("lblWinter")->top + 270);
    EXPECT_GT(ruleUnderSummer(heating), heating.named("HODBE")->top);
}

// Mixing values stored in the row print nothing unless the sheet is produced with the mixing
// option.
TEST(RptAirHandler, WithoutTheMixingOptionStoredMixingValuesDoNotPrint) {
    Values d = chilledWaterDesign();
    d["CFMR"] = "25";
    d["RDBE"] = "80";
    d["ODBE"] = "95";
    expectAbsent(sheetPage(d, false), kMixingItems);
}

// A stored FaceBypass value, possibly Null, and whether the caption and "Yes" must print for it.
struct FaceBypassCase {
    std::optional<std::string> stored;
    bool shows;
};

class FaceBypass : public ::testing::TestWithParam<FaceBypassCase> {};

TEST_P(FaceBypass, CaptionAndYesPrintOnlyWithTheDamper) {
    Values d = chilledWaterDesign();
    d["FaceBypass"] = GetParam().stored;
    const report::Page page = sheetPage(d);
    if (GetParam().shows) {
        expectPrinted(page, {{"lblFaceBypass", "Face Bypass:"}, {"FaceBypass", "Yes"}});
    } else {
        expectAbsent(page, {"lblFaceBypass", "FaceBypass"});
    }
}

// "True", "yes" and "-1" all print the damper, while "False", "0" and Null print nothing.
INSTANTIATE_TEST_SUITE_P(RptAirHandler, FaceBypass,
                         ::testing::Values(FaceBypassCase{"True", true}, FaceBypassCase{"yes", true},
                                           FaceBypassCase{"-1", true}, FaceBypassCase{"False", false},
                                           FaceBypassCase{"0", false}, FaceBypassCase{std::nullopt, false}));

// Flow, pressure, speed, altitude, temperature, load and pressure drop switch to metric captions,
// while RPM, HP and Volts stay the same in both systems.
TEST(RptAirHandler, MetricJobTakesMetricCaptionsAndKeepsTheFixedOnes) {
    Values d = chilledWaterDesign();
    d["HFluid"] = "WTR";
    d["CFMR"] = "20";
    const report::Page page = sheetPage(d, true, UnitSystem::Metric);
    expectPrinted(page, {{"unitCFM", "(L/Sec)"}, {"unitESP", "(Pa)"}, {"unitFAV", "(m/sec)"}, {"unitAlt", "(m)"},
                         {"unitCDBE", "(\u00B0C)"}, {"unitCSL", "(kW)"}, {"unitCGPM", "(L/Sec)"},
                         {"unitCPD", "(kPa)"}, {"unitHSL", "(kW)"}, {"unitfldOCFM", "(L/Sec)"},
                         {"unitRPM", "RPM"}, {"unitMHP", "HP"}, {"unitMVolt", "(Volts)"}});
    // The outside share of 20 % of 4000 prints as 800.0. Water prints no HFluidP concentration.
    expectPrinted(page, {{"fldHFluid", "Water"}, {"fldOCFM", "800.0"}});
    expectAbsent(page, {"HFluidP"});
}

} // namespace
} // namespace vanto::airhandler
