// The fan-coil and terminal project summary as content: its computed cells,
// the system block of the first design, the unit captions, and the frame
// (job block, notes, footer, page label) on produced pages.
#include "reports/rpt_summary.h"

#include "report/produce.h"
#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::reports {
namespace {

using testing::printed;
using testing::printedOnce;
using testing::project;
using testing::CellCase;
using testing::Values;

// Each case builds a one-design project in the case's units and checks the first text printed
// under one cell name.
class SummaryCell : public ::testing::TestWithParam<CellCase> {};

// printedOnce returns "" both when the cell prints an empty text and when no item of that name
// printed, so an expected "" passes in either case.
TEST_P(SummaryCell, PrintsTheRowsComputedText) {
    const CellCase& c = GetParam();
    const report::Document doc = report::produce(rptSummary(project(c.units, {c.design})));
    EXPECT_EQ(printedOnce(doc, c.cell), c.text);
}

// Worked examples: CWE 45 plus CDT 10 prints 55.0, and HWE 180 minus HDT 20.5 prints 159.5. An
// English CTL of 24000 prints 24.00, while a metric 7.25 keeps its value. The pressure drop moves
// with the system: for CW it prints under txtCPD with txtCDT empty, and for DX the other way
// round. A model without a pipe character prints "Ele".
INSTANTIATE_TEST_SUITE_P(
    Rows, SummaryCell,
    ::testing::Values(
        // Model and size, and the pipe count from the seventh character.
        CellCase{"0", {{"Model", "QNT08-2-1-A"}}, "txtModel", "QNT08"},
        CellCase{"0", {{"Model", "QNT08-2-1-A"}}, "txtPipe", "2"},
        CellCase{"0", {{"Model", "QNT08-A-1-B"}}, "txtPipe", "4"},
        CellCase{"0", {{"Model", "QNT08"}}, "txtPipe", "Ele"},
        CellCase{"0", {{"Model", "QNT08-2-1-A-HI"}}, "txtModel", "QNT08-HI"},
        CellCase{"0", {{"Model", "QNT08-HI"}}, "txtPipe", "4"},
        CellCase{"0", {{"Model", "XKZ24X16-3Row"}}, "txtModel", "XKZ24"},
        CellCase{"0", {{"Model", "XKZ24X16-3Row"}}, "txtPipe", "2"},
        CellCase{"0", {{"Model", "JDG02"}}, "txtPipe", "Ele"},
        // Motor speed.
        CellCase{"0", {{"SPD", "High"}}, "Field1", "Hi"},
        CellCase{"0", {{"SPD", "Medium"}}, "Field1", "Med"},
        CellCase{"0", {{"SPD", "Low"}}, "Field1", "Lo"},
        // Chilled fluid: entering plus rise, the pressure drop under "Water".
        CellCase{"0", {{"System1", "CW"}, {"CWE", "45"}, {"CDT", "10"}}, "txtCWL", "55.0"},
        CellCase{"0", {{"System1", "CW"}, {"CWE", "44.5"}, {"DXSuct", "38"}}, "txtDXSuct", "44.5"},
        CellCase{"0", {{"System1", "CW"}, {"CPD", "3.456"}}, "txtCPD", "3.46"},
        CellCase{"0", {{"System1", "CW"}, {"CPD", "3.456"}}, "txtCDT", ""},
        // Refrigerant: no leaving fluid, suction, the pressure drop under "Refrig.".
        CellCase{"0", {{"System1", "DX"}, {"CWL", "55"}}, "txtCWL", "NA"},
        CellCase{"0", {{"System1", "DX"}, {"CWE", "44"}, {"DXSuct", "40.27"}}, "txtDXSuct", "40.3"},
        CellCase{"0", {{"System1", "DX"}, {"CPD", "2.5"}}, "txtCDT", "2.50"},
        CellCase{"0", {{"System1", "DX"}, {"CPD", "2.5"}}, "txtCPD", ""},
        // Heating leaving water only when both inputs are there.
        CellCase{"0", {{"System2", "HW"}, {"HWE", "180"}, {"HDT", "20.5"}}, "txtHWL", "159.5"},
        CellCase{"0", {{"HWE", "180"}}, "txtHWL", ""},
        // Capacities in thousands of Btu/h, or kW as stored.
        CellCase{"0", {{"System1", "CW"}, {"CTL", "24000"}}, "txtCTL", "24.00"},
        CellCase{"0", {{"System2", "STM"}, {"HSL", "18250"}}, "txtHSL", "18.25"},
        CellCase{"1", {{"System1", "DX"}, {"CTL", "7.25"}}, "txtCTL", "7.25"},
        CellCase{"1", {{"CSL", ""}, {"CTL", "1"}}, "txtCSL", ""},
        // Zeros print empty; other values through the column's pattern, the
        // static pressure as its list offers it.
        CellCase{"0", {{"ESP", "0"}}, "txtESP", ""},
        CellCase{"0", {{"ESP", "0.5"}}, "txtESP", "0.5"},
        CellCase{"1", {{"ESP", "125"}}, "txtESP", "125"},
        CellCase{"0", {{"EVolt", "0"}, {"EKW", "0"}}, "Field3", ""},
        CellCase{"0", {{"EVolt", "0"}, {"EKW", "0"}}, "Field4", ""},
        CellCase{"0", {{"CFM", "1200"}}, "txtCFM", "1,200"},
        CellCase{"0", {{"Tag", "FC-1"}}, "txtTag", "FC-1"}));

// One first design, then the five texts the system block is expected to print from it. A " " is
// the layout's blank left untouched, and "" means the item did not print at all.
struct SystemCase {
    Values first;
    const char* coolingCaption;
    const char* coolingFluid;
    const char* coolingPercent;
    const char* heatingCaption;
    const char* heatingFluid;
};

// Names a failing case by the first design's values, since the expected texts alone do not show
// which design failed.
void PrintTo(const SystemCase& c, std::ostream* os) {
    for (const auto& [name, value] : c.first) *os << name << "=" << value << " ";
}

class SummarySystemBlock : public ::testing::TestWithParam<SystemCase> {};

// The second design's DX, R-22 and STM differ from every first design here. A matching block
// therefore shows that only the first design is read.
TEST_P(SummarySystemBlock, NamesTheFirstDesignsSystemsAndFluids) {
    const SystemCase& c = GetParam();
    // A later design with other systems changes nothing.
    const report::Document doc = report::produce(
        rptSummary(project("0", {c.first, {{"System1", "DX"}, {"REFTYP", "R-22"}, {"System2", "STM"}}})));
    // A case expecting "" for a caption passes only if that line printed nothing, or printed an
    // empty text.
    EXPECT_EQ(printedOnce(doc, "lblCooling"), c.coolingCaption);
    EXPECT_EQ(printedOnce(doc, "txtCFluid"), c.coolingFluid);
    EXPECT_EQ(printedOnce(doc, "txtCFluidPerc"), c.coolingPercent);
    EXPECT_EQ(printedOnce(doc, "lblHeating"), c.heatingCaption);
    EXPECT_EQ(printedOnce(doc, "TxtHFluid"), c.heatingFluid);
}

// The glycol case shows the percent with two decimals (CFluidP 30 prints "30.00%"). Both glycols
// get their full names, while water heating prints "Water" and steam prints "Steam".
INSTANTIATE_TEST_SUITE_P(
    FirstDesign, SummarySystemBlock,
    ::testing::Values(
        SystemCase{{{"System1", "CW"}, {"CFluid", "WTR"}, {"System2", "HW"}, {"HFluid", "WTR"}},
                   "Water Cooling", "Water", "", "Water Heating", "Water"},
        SystemCase{{{"System1", "CW"}, {"CFluid", "EG"}, {"CFluidP", "30"}, {"System2", "HW"}, {"HFluid", "PG"},
                    {"HFluidP", "25"}},
                   "Fluid Cooling", "Ethylene Glycol", "30.00%", "Fluid Heating", "Propylene Glycol"},
        // A text the system leaves alone keeps the layout's blank; a system
        // the design lacks prints no line at all.
        SystemCase{{{"System1", "DX"}, {"REFTYP", "R-410A"}, {"System2", "ELE"}}, "DX Cooling", "R-410A", " ",
                   "Electric Heating", " "},
        SystemCase{{{"System1", ""}, {"System2", "ELE"}}, "", "", "", "Electric Heating", " "},
        SystemCase{{{"System1", "CW"}, {"CFluid", "WTR"}, {"System2", "STM"}}, "Water Cooling", "Water", "",
                   "Steam Heating", "Steam"},
        SystemCase{{{"System1", "CW"}, {"CFluid", "WTR"}, {"System2", ""}}, "Water Cooling", "Water", "", "", ""}));

// The block's lines close up over a system the first design lacks: a
// terminal project's box starts with its heating, a cooling-only project's
// altitude follows its cooling, and the box ends under its last line.
struct SystemLinesCase {
    // The instantiation's name generator uses this as the test name suffix, so it must be a valid
    // gtest name: letters, digits and underscores only.
    const char* name;
    Values first;
    std::vector<std::pair<const char*, report::Twips>> tops;  // printed item and its top on the page
    // The bottom edge of the box, measured from the page's top margin like the values in tops.
    report::Twips boxBottom;
};

void PrintTo(const SystemLinesCase& c, std::ostream* os) { *os << c.name; }

class SummarySystemLines : public ::testing::TestWithParam<SystemLinesCase> {};

// Produces a one-design English fan-coil summary and reads only its first page, where the system
// block sits.
TEST_P(SummarySystemLines, PrintNoEmptyLine) {
    const SystemLinesCase& c = GetParam();
    const report::Document doc = report::produce(rptSummary(project("0", {c.first})));
    // at(0) throws if nothing was produced, so the test fails instead of reading past the end.
    const report::Page& page = doc.pages.at(0);
    // The page's margins: 300 left, 500 top.
    for (const auto& [item, top] : c.tops) {
        ASSERT_NE(page.named(item), nullptr) << item;
        // Expected tops are relative to the top margin, so 500 is added before comparing with the
        // placed item.
        EXPECT_EQ(page.named(item)->top, 500 + top) << item;
    }
    // The box's level sides run from 5760 to 10080; its sides down to its bottom.
    report::Twips bottom = 0;
    for (const report::PlacedLine& l : page.lines) {
        if (l.x1 == 300 + 5760 && l.x2 == 300 + 10080 && l.y1 == l.y2) bottom = std::max(bottom, l.y1);
        // Only the box's two vertical sides start at its top, 1260, so each of them must end at
        // the expected bottom.
        if ((l.x1 == 300 + 5760 || l.x1 == 300 + 10080) && l.x1 == l.x2 && l.y1 == 500 + 1260) {
            EXPECT_EQ(l.y2, 500 + c.boxBottom);
        }
    }
    EXPECT_EQ(bottom, 500 + c.boxBottom);
}

// The lines step down by 270 twips (1350, 1620, 1890), and the box closes 360 below its last line.
// For example, 1890 + 360 = 2250, 1620 + 360 = 1980 and 1350 + 360 = 1710.
INSTANTIATE_TEST_SUITE_P(
    FirstDesign, SummarySystemLines,
    ::testing::Values(
        SystemLinesCase{"BothSystems",
                        {{"System1", "CW"}, {"CFluid", "WTR"}, {"System2", "HW"}, {"HFluid", "WTR"}},
                        {{"lblCooling", 1350}, {"lblHeating", 1620}, {"lblAltitude", 1890}, {"txtAltd", 1890}},
                        2250},
        SystemLinesCase{"NoCooling",
                        {{"System2", "HW"}, {"HFluid", "WTR"}},
                        {{"lblHeating", 1350}, {"TxtHFluid", 1350}, {"lblAltitude", 1620}},
                        1980},
        SystemLinesCase{"NoHeating",
                        {{"System1", "DX"}, {"REFTYP", "R-22"}},
                        {{"lblCooling", 1350}, {"txtCFluid", 1350}, {"lblAltitude", 1620}},
                        1980},
        SystemLinesCase{"Neither", {{"Tag", "X"}}, {{"lblAltitude", 1350}, {"txtAltd", 1350}}, 1710}),
    [](const auto& info) { return std::string(info.param.name); });

// The English design is DX and the metric design CW. The entering heading is expected as "Refrig.
// Suction" for the first and "Entering Fluid" for the second.
TEST(RptSummary, UnitCaptionsAltitudeAndTheEnteringHeadingFollowTheJob) {
    const Values design{{"System1", "DX"}, {"Alt", "500"}, {"CTL", "12000"}};
    const report::Document english = report::produce(rptSummary(project("0", {design})));
    EXPECT_EQ(printedOnce(english, "unittxtCDBE"), "(F)");
    EXPECT_EQ(printedOnce(english, "unittxtCFM"), "(CFM)");
    EXPECT_EQ(printedOnce(english, "unittxtCGPM"), "(GPM)");
    EXPECT_EQ(printedOnce(english, "unittxtCPD"), "(ft wg)");
    EXPECT_EQ(printedOnce(english, "unittxtCDT"), "(psi)");
    EXPECT_EQ(printedOnce(english, "unittxtCTL"), "(Mbtuh)");
    EXPECT_EQ(printedOnce(english, "unittxtESP"), "(in wg)");
    EXPECT_EQ(printedOnce(english, "unitField3"), "(V)");
    // Altitude prints as the stored number followed by the unit word, with no added decimals.
    EXPECT_EQ(printedOnce(english, "txtAltd"), "500 ft");
    EXPECT_EQ(printedOnce(english, "LblEntRef"), "Refrig. Suction");

    const report::Document metric =
        report::produce(rptSummary(project("1", {{{"System1", "CW"}, {"Alt", "150"}, {"CTL", "3.5"}}})));
    EXPECT_EQ(printedOnce(metric, "unittxtCDBE"), "(C)");
    EXPECT_EQ(printedOnce(metric, "unittxtCFM"), "(L/S)");
    EXPECT_EQ(printedOnce(metric, "unittxtCPD"), "(kPa)");
    EXPECT_EQ(printedOnce(metric, "unittxtCTL"), "(kW)");
    EXPECT_EQ(printedOnce(metric, "unittxtESP"), "(Pa)");
    EXPECT_EQ(printedOnce(metric, "unitField3"), "(V)");
    EXPECT_EQ(printedOnce(metric, "txtAltd"), "150 m");
    EXPECT_EQ(printedOnce(metric, "LblEntRef"), "Entering Fluid");
    // A metric capacity is not divided by 1000; 3.5 only gains a second decimal.
    EXPECT_EQ(printedOnce(metric, "txtCTL"), "3.50");
}

TEST(RptSummary, JobBlockOnEveryPageRowsInOrderNotesOnceAndTheFooter) {
    // Thirty one-unit rows are more than one page holds, so the rows are expected to run onto
    // exactly two pages.
    std::vector<Values> designs;
    for (int i = 1; i <= 30; ++i) designs.push_back({{"Tag", "FC-" + std::to_string(i)}, {"QTY", "1"}});
    // In the notes, each " ;13;  ;10; " run becomes a "\r\n" with the spaces around it dropped, as
    // the txtNotes check below expects.
    const report::Document doc =
        report::produce(rptSummary(project("0", designs, "first line ;13;  ;10; second ;13;  ;10; third")));

    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_TRUE(doc.landscape);
    EXPECT_EQ(doc.title, "Job Summary ");
    // The job name is expected on both pages. The other job fields are checked only through their
    // first printed text.
    EXPECT_EQ(printed(doc, "txtName"), (std::vector<std::string>{"Harbor Tower", "Harbor Tower"}));
    EXPECT_EQ(printedOnce(doc, "Field9"), "03/05/2024");
    EXPECT_EQ(printedOnce(doc, "txtREp"), "North Office");
    EXPECT_EQ(printedOnce(doc, "Field5"), "Bay Mechanical");
    EXPECT_EQ(printedOnce(doc, "Field6"), "Q-77");
    EXPECT_EQ(printedOnce(doc, "Field7"), "Portland");
    EXPECT_EQ(printedOnce(doc, "Field8"), "R. Lee");

    // Rows keep design order across the page break: FC-1 through FC-30.
    const std::vector<std::string> tags = printed(doc, "txtTag");
    ASSERT_EQ(tags.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(tags[static_cast<std::size_t>(i)], "FC-" + std::to_string(i + 1));
    // The column headings head each page the rows run onto.
    for (const report::Page& page : doc.pages) EXPECT_NE(page.named("lblGrouptxtTag"), nullptr);

    // The notes print once for the whole document, and they land on the second page.
    EXPECT_EQ(printed(doc, "txtNotes"), std::vector<std::string>{"first line\r\nsecond\r\nthird"});
    EXPECT_NE(doc.pages[1].named("txtNotes"), nullptr);  // after the last row

    EXPECT_EQ(printed(doc, "Label56"), (std::vector<std::string>{kSummaryFooter, kSummaryFooter}));
    // The footer is matched as stored, including "database." run straight into "The" with no
    // space.
    EXPECT_NE(std::string(kSummaryFooter).find("project database.The results"), std::string::npos);
    EXPECT_EQ(printed(doc, "FldApp"), (std::vector<std::string>{"Vanto Selection 1.0", "Vanto Selection 1.0"}));
    // Each page carries its own page label, counted from 1.
    EXPECT_EQ(printed(doc, "lblPage"), (std::vector<std::string>{"Page 1", "Page 2"}));
    // The widest control ends inside the landscape page.
    const report::PlacedText* last = doc.pages[0].named("lblGrouptxtEVolt");
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->left + last->width, doc.width);
}

// The project is built with Metric units, yet without a job record the captions and altitude come
// out English ("(F)", "10 ft").
TEST(RptSummary, WithoutAJobRecordTheLayoutTextsStay) {
    SummaryData data = project("1", {{{"Tag", "FC-1"}, {"Alt", "10"}}});
    // Removes the job record, so name and notes keep the layout's empty texts while the design
    // rows still print.
    data.job.reset();
    const report::Document doc = report::produce(rptSummary(data));
    EXPECT_EQ(printedOnce(doc, "txtName"), "");
    EXPECT_EQ(printedOnce(doc, "txtNotes"), "");
    EXPECT_EQ(printedOnce(doc, "unittxtCDBE"), "(F)");
    EXPECT_EQ(printedOnce(doc, "txtAltd"), "10 ft");
    EXPECT_EQ(printedOnce(doc, "txtTag"), "FC-1");
}

} // namespace
} // namespace vanto::reports
