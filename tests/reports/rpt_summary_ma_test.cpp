// The air-handler project summary as content: the computed cells of its two
// tables and the container that prints them one after the other.
#include "reports/rpt_summary_ma.h"

#include "report/produce.h"
#include "summary_fixture.h"

#include <gtest/gtest.h>

namespace vanto::reports {
namespace {

using testing::printed;
using testing::printedOnce;
using testing::project;
using testing::CellCase;
using testing::Values;

// A design with a mixing box: its four summer temperatures; the values given
// come first, so they stand over these.
Values mixing(Values design) {
    for (const auto& [name, value] : Values{{"RDBE", "75"}, {"RWBE", "62.5"}, {"ODBE", "95"}, {"OWBE", "78"}})
        design.emplace_back(name, value);
    return design;
}

class AirHandlerSummaryCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(AirHandlerSummaryCell, PrintsTheRowsComputedText) {
    const CellCase& c = GetParam();
    const report::Document doc = report::produce(rptSummaryMA(project(c.units, {c.design})));
    EXPECT_EQ(printedOnce(doc, c.cell), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AirHandlerSummaryCell,
    ::testing::Values(
        // Return and outside air of each season from the outside-air share,
        // winter only for a unit that heats.
        CellCase{"0", mixing({{"CFM", "2000"}, {"CFMR", "30"}}), "fldRCFM", "1,400"},
        CellCase{"0", mixing({{"CFM", "2000"}, {"CFMR", "30"}}), "fldOCFM", "600"},
        CellCase{"0", mixing({{"CFM", "2000"}, {"HCFMR", "0"}, {"HFluid", "WTR"}}), "fldHRCFM", "2,000"},
        CellCase{"0", mixing({{"CFM", "2000"}, {"HCFMR", "0"}, {"HFluid", "WTR"}}), "fldHOCFM", "0"},
        CellCase{"0", mixing({{"CFM", "1500"}, {"HCFMR", "25"}, {"EVolt", "460/3"}}), "fldHOCFM", "375"},
        CellCase{"1", mixing({{"CFM", "943.89"}, {"CFMR", "33"}}), "fldOCFM", "311.48"},
        // Fluids with their concentration.
        CellCase{"0", {{"CFluid", "WTR"}}, "txtCFluid", "WTR"},
        CellCase{"0", {{"CFluid", "PG"}, {"CFluidP", "40"}}, "txtCFluid", "PG 40%"},
        CellCase{"0", {{"CFluid", "EG"}}, "txtCFluid", "EG 0%"},
        CellCase{"0", {{"HFluid", "EG"}, {"HFluidP", "30"}}, "txtHFluid", "EG 30%"},
        CellCase{"0", {{"HFluid", ""}}, "txtHFluid", ""},
        CellCase{"0", {{"CFluid", ""}}, "txtCFluid", ""},
        // Heating coil rows only with the coil.
        CellCase{"0", {{"HRow", "0"}, {"HFluid", ""}}, "txtHRow", ""},
        CellCase{"0", {{"HRow", "2"}, {"HFluid", "WTR"}}, "txtHRow", "2"},
        // Pipe count from the model number.
        CellCase{"0", {{"Model", "BDX10-4-2-A"}}, "txtPipe", "4"},
        CellCase{"0", {{"Model", "BDX10-2"}}, "txtPipe", "2"},
        CellCase{"0", {{"Model", "BDX10"}}, "txtPipe", ""},
        // Capacities in thousands of Btu/h or kW.
        CellCase{"0", {{"CTL", "36000"}}, "txtCTL", "36.00"},
        CellCase{"1", {{"CTL", "10.55"}}, "txtCTL", "10.55"},
        CellCase{"1", {{"CTL", "10"}}, "txtCTL", "10.00"},
        CellCase{"0", {{"CSL", ""}}, "txtCSL", ""},
        CellCase{"0", {{"HFluid", "WTR"}, {"HSL", "54321"}}, "txtHSL", "54.32"},
        CellCase{"0", {{"EVolt", "460/3"}, {"EHSHA", "17065"}}, "txtEHSHA", "17.07"},
        // Heating leaving water only when both inputs are there.
        CellCase{"0", {{"HFluid", "WTR"}, {"HWE", "180"}, {"HDT", "20"}}, "txtHWL", "160.0"},
        CellCase{"0", {{"HWE", "180"}}, "txtHWL", ""},
        // Face bypass.
        CellCase{"0", {{"FaceBypass", "False"}}, "txtFldBPass", "No"},
        CellCase{"0", {{"FaceBypass", "True"}}, "txtFldBPass", "Yes"},
        CellCase{"0", {{"FaceBypass", ""}}, "txtFldBPass", "No"},
        // Bound cells through their patterns, or as stored.
        CellCase{"0", {{"CFM", "12000"}}, "txtCFM", "12,000"},
        CellCase{"0", {{"CWBE", "67.27"}}, "txtCWBE", "67.3"},
        CellCase{"0", mixing({{"RWBE", "65"}}), "txtRWBE", "65.0"},
        CellCase{"0", {{"Alt", "1000"}}, "txtAlt", "1000.0"},
        CellCase{"1", {{"Alt", "304.8"}}, "txtAlt", "304.80"},
        CellCase{"0", {{"MVolt", "460/3"}}, "txtMVolt", "460/3"}));

TEST(RptSummaryMA, TwoTablesEachUnderTheJobBlockTheSecondOnANewPage) {
    std::vector<Values> designs;
    for (const char* tag : {"AHU-1", "AHU-2", "AHU-3"}) designs.push_back(mixing({{"Tag", tag}, {"CFM", "2000"}}));
    const report::Document doc = report::produce(rptSummaryMA(project("0", designs, "roof units ;13;  ;10; level 9")));

    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.title, "Mixing Air Summary Report");
    EXPECT_TRUE(doc.landscape);
    for (const report::Page& page : doc.pages) {
        ASSERT_NE(page.named("txtName"), nullptr);
        EXPECT_EQ(page.named("txtName")->text, "Harbor Tower");
        EXPECT_EQ(page.named("Label56")->text, kSummaryFooter);
        EXPECT_EQ(page.named("FldApp")->text, "Vanto Selection 1.0");
        EXPECT_EQ(page.named("lblPage"), nullptr);  // the air-handler summary prints no page label
    }
    // The first table: blower and coils, then the notes.
    EXPECT_EQ(printed(doc, "txtRPM").size(), 0u);
    EXPECT_NE(doc.pages[0].named("unittxtCDBE"), nullptr);
    EXPECT_EQ(doc.pages[0].named("fldRCFM"), nullptr);
    EXPECT_EQ(printed(doc, "txtNotes"), std::vector<std::string>{"roof units\r\nlevel 9"});
    EXPECT_NE(doc.pages[0].named("txtNotes"), nullptr);
    // The second table: mixing box and the rest.
    EXPECT_NE(doc.pages[1].named("fldRCFM"), nullptr);
    EXPECT_EQ(doc.pages[1].named("unittxtCDBE"), nullptr);

    EXPECT_EQ(printed(doc, "txtTag"), (std::vector<std::string>{"AHU-1", "AHU-2", "AHU-3", "AHU-1", "AHU-2", "AHU-3"}));
    // The tables fit across the page.
    for (const report::Page& page : doc.pages)
        for (const report::PlacedText& t : page.texts) EXPECT_LE(t.left + t.width, doc.width) << t.name;
}

TEST(RptSummaryMA, UnitCaptionsOfBothTablesFollowTheJob) {
    const report::Document english = report::produce(rptSummaryMA(project("0", {{{"Tag", "AHU-1"}}})));
    EXPECT_EQ(printed(english, "unittxtCDBE"), std::vector<std::string>{"(F)"});
    EXPECT_EQ(printed(english, "unittxtCFM"), std::vector<std::string>{"(CFM)"});
    EXPECT_EQ(printed(english, "unittxtCTL"), std::vector<std::string>{"(Mbtuh)"});
    EXPECT_EQ(printed(english, "unittxtAlt"), std::vector<std::string>{"(Ft)"});
    EXPECT_EQ(printed(english, "unittxtESP"), std::vector<std::string>{"(in wg)"});
    EXPECT_EQ(printed(english, "unitfldRCFM"), std::vector<std::string>{"(CFM)"});
    EXPECT_EQ(printed(english, "lblfldRCFM"), std::vector<std::string>{"Air Flow"});
    EXPECT_EQ(printed(english, "unittxtEVolt"), std::vector<std::string>{"(V)"});
    EXPECT_EQ(printed(english, "unittxtEKW"), std::vector<std::string>{"kW"});

    const report::Document metric = report::produce(rptSummaryMA(project("1", {{{"Tag", "AHU-1"}}})));
    EXPECT_EQ(printed(metric, "unittxtCDBE"), std::vector<std::string>{"(C)"});
    EXPECT_EQ(printed(metric, "unittxtCFM"), std::vector<std::string>{"(L/S)"});
    EXPECT_EQ(printed(metric, "unittxtCTL"), std::vector<std::string>{"(kW)"});
    EXPECT_EQ(printed(metric, "unittxtESP"), std::vector<std::string>{"(Pa)"});
    EXPECT_EQ(printed(metric, "unittxtAlt"), std::vector<std::string>{"(m)"});
    EXPECT_EQ(printed(metric, "unitfldRCFM"), std::vector<std::string>{"(L/S)"});
    EXPECT_EQ(printed(metric, "lblfldRCFM"), std::vector<std::string>{"Air Flow"});
    EXPECT_EQ(printed(metric, "unittxtEVolt"), std::vector<std::string>{"(V)"});
    EXPECT_EQ(printed(metric, "unittxtEKW"), std::vector<std::string>{"kW"});
}

} // namespace
} // namespace vanto::reports
