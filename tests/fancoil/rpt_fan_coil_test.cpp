// The fan-coil data sheet as content: which rows print for which cooling and
// heating system, fluid names and concentrations, output patterns, unit
// captions of the job's unit system, header and footer.
#include "sheet_fixture.h"

#include "report/unit_data_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::fancoil {
namespace {

using testing::printed;
using testing::producedSheet;
using testing::sampleDesign;

// Where the bands start on the page: one-inch margins, a 1920 header, a
// 3510 detail, then the cooling block (2250) when it prints.
constexpr report::Twips kDetailTop = 1440 + 1920;
constexpr report::Twips kCoolingTop = kDetailTop + 3510;

bool shows(const report::Page& page, const std::string& itemName) { return page.named(itemName) != nullptr; }

// Each item prints the text beside it.
void expectPrinted(const report::Page& page, std::initializer_list<std::pair<const char*, const char*>> items) {
    for (const auto& [item, text] : items) EXPECT_EQ(printed(page, item), text) << item;
}

TEST(RptFanCoil, ChilledWaterCoolingShowsTheFluidRowsOnly) {
    const report::Document doc = producedSheet(sampleDesign());
    ASSERT_EQ(doc.pages.size(), 1u);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(page.withText("Cooling Performance:")->top, kCoolingTop + 90);
    expectPrinted(page, {{"lblCWE", "Entering Liquid Temp:"}, {"CWE", "45.00"}, {"lblCGPM", "Fluid Flow Rate:"},
                         {"CGPM", "4.80"}, {"lblCDT", "Fluid Temp Rise:"}, {"lblCPD", "Liquid Pressure Drop:"},
                         {"CPD", "3.46"}, {"unitCPD", "(Ft of Water)"}, {"lblCFluid", "Fluid Type:"},
                         {"CFluid", "Water"}});
    EXPECT_FALSE(shows(page, "CFluidPct"));
    for (const char* dx : {"lblDXSuct", "DXSuct", "lblREFTYP", "lblCPDDX", "CPDDX", "unitCPDDX"})
        EXPECT_FALSE(shows(page, dx)) << dx;
    // Rows of every system.
    expectPrinted(page, {{"CDBE", "80.00"}, {"CTL", "24,000.00"}, {"CSL", "17,500.50"},
                         {"lblCWBL", "Leaving Wet  Bulb Temp:"}, {"CWBL", "56.10"}});
    EXPECT_EQ(page.withText("Heating Performance:")->top, kCoolingTop + 2250 + 90);
}

TEST(RptFanCoil, RefrigerantCoolingShowsSuctionRefrigerantAndItsPressureDrop) {
    DesignValues d = sampleDesign();
    d[fd::System1] = "DX";
    d[fd::DXSuct] = "40";
    d[fd::REFTYP] = "R-410A";
    d[fd::CPD] = "2.5";
    const report::Page page = producedSheet(d).pages.at(0);
    expectPrinted(page, {{"lblDXSuct", "Suction Temp:"}, {"DXSuct", "40.00"}, {"lblREFTYP", "Refrigerant Type :"},
                         {"REFTYP", "R-410A"}, {"lblCPDDX", "Refrig. Pressure Drop:"}, {"CPDDX", "2.50"},
                         {"unitCPDDX", "(PSI)"}});
    // No entering liquid, as the window shows refrigerant cooling: no caption
    // without its value, and the suction and refrigerant close up in its place.
    EXPECT_EQ(page.named("DXSuct")->top, kCoolingTop + 990);
    EXPECT_EQ(page.named("REFTYP")->top, kCoolingTop + 1260);
    for (const char* cw : {"lblCWE", "CWE", "unitCWE", "lblCGPM", "lblCDT", "lblCPD", "CPD", "lblCFluid", "CFluid",
                           "CFluidPct"})
        EXPECT_FALSE(shows(page, cw)) << cw;
}

TEST(RptFanCoil, NoCoolingSystemLeavesOutTheWholeCoolingBlock) {
    DesignValues d = sampleDesign();
    d[fd::System1] = "";
    const report::Page page = producedSheet(d).pages.at(0);
    EXPECT_EQ(page.withText("Cooling Performance:"), nullptr);
    for (const char* item : {"lblCDBE", "CTL", "lblCWE", "LineCool"}) EXPECT_FALSE(shows(page, item)) << item;
    EXPECT_EQ(page.withText("Heating Performance:")->top, kCoolingTop + 90);
    EXPECT_EQ(page.lines.size(), 2u + 2u + 1u);  // header, detail under it, heating block
}

struct FluidCase {
    const char* code;
    const char* percent;
    const char* name;
    const char* concentration;
    friend std::ostream& operator<<(std::ostream& os, const FluidCase& c) { return os << c.code << ' ' << c.percent; }
};

class FluidRow : public ::testing::TestWithParam<FluidCase> {};

TEST_P(FluidRow, NamesTheFluidAndAGlycolsConcentrationInBothBlocks) {
    const FluidCase& c = GetParam();
    DesignValues d = sampleDesign();
    d[fd::CFluid] = d[fd::HFluid] = c.code;
    d[fd::CFluidP] = d[fd::HFluidP] = c.percent;
    const report::Page page = producedSheet(d).pages.at(0);
    EXPECT_EQ(printed(page, "CFluid"), c.name);
    EXPECT_EQ(printed(page, "CFluidPct"), c.concentration);
    EXPECT_EQ(printed(page, "HFluid"), c.name);
    EXPECT_EQ(printed(page, "HFluidPct"), c.concentration);
}

INSTANTIATE_TEST_SUITE_P(Fluids, FluidRow, ::testing::Values(
    FluidCase{"WTR", "", "Water", ""}, FluidCase{"WTR", "30", "Water", ""},
    FluidCase{"EG", "30", "Ethylene Glycol", "30%"}, FluidCase{"EG", "", "Ethylene Glycol", "0%"},
    FluidCase{"PG", "40", "Propylene Glycol", "40%"}, FluidCase{"PG", "30.5", "Propylene Glycol", "31%"},
    // A code the sheet does not know keeps the bound value and no concentration.
    FluidCase{"XX", "30", "XX", ""}));

struct HeatingCase {
    const char* system;
    std::vector<const char*> shown;  // items of the system's own rows
    friend std::ostream& operator<<(std::ostream& os, const HeatingCase& c) { return os << '"' << c.system << '"'; }
};

const std::vector<const char*> kSystemHeatingItems = {"lblHWE",  "lblHGPM",  "lblHPD",   "lblHDT", "lblHFluid",
                                                      "lblSSMTP", "lblSSTML", "lblEVolt", "lblEKW"};

class HeatingRows : public ::testing::TestWithParam<HeatingCase> {};

TEST_P(HeatingRows, ShowTheRowsOfTheDesignsHeatingSystemOnly) {
    DesignValues d = sampleDesign();
    d[fd::System2] = GetParam().system;
    const report::Page page = producedSheet(d).pages.at(0);
    EXPECT_NE(page.withText("Heating Performance:"), nullptr);
    for (const char* always : {"lblHDBE", "lblHSL", "lblHDBL"}) EXPECT_TRUE(shows(page, always)) << always;
    for (const char* item : kSystemHeatingItems) {
        const bool expected = std::find(GetParam().shown.begin(), GetParam().shown.end(), std::string(item)) !=
                              GetParam().shown.end();
        EXPECT_EQ(shows(page, item), expected) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, HeatingRows, ::testing::Values(
    HeatingCase{"HW", {"lblHWE", "lblHGPM", "lblHPD", "lblHDT", "lblHFluid"}},
    HeatingCase{"STM", {"lblSSMTP", "lblSSTML"}},
    HeatingCase{"ELE", {"lblEVolt", "lblEKW"}},
    HeatingCase{"", {}},
    HeatingCase{"hw", {}}));  // codes compare exactly

TEST(RptFanCoil, SteamAndElectricRowsCarryTheirUnits) {
    DesignValues d = sampleDesign();
    d[fd::System2] = "STM";
    d[fd::SSMTP] = "15";
    d[fd::SSTML] = "12.345";
    for (bool metric : {false, true}) {
        const report::Page page = producedSheet(d, metric).pages.at(0);
        EXPECT_EQ(printed(page, "SSMTP"), "15");
        EXPECT_EQ(printed(page, "SSTML"), "12.35");
        EXPECT_EQ(printed(page, "unitSSMTP"), metric ? "(kPa)" : "(PSI)");
        EXPECT_EQ(printed(page, "unitSSTML"), metric ? "(Kg/Hr)" : "(LBS/Hr)");
    }

    d[fd::System2] = "ELE";
    d[fd::EVolt] = "208";
    for (const auto& [kw, text] : {std::pair{"1.5", "1.5"}, {"10", "10.0"}, {"0.5", ".5"}, {"1250", "1,250.0"}}) {
        d[fd::EKW] = kw;
        const report::Page page = producedSheet(d).pages.at(0);
        EXPECT_EQ(printed(page, "EKW"), text);
        expectPrinted(page, {{"unitEKW", "(kW)"}, {"EVolt", "208"}, {"unitEVolt", "(Volts)"}});
    }
}

TEST(RptFanCoil, UnitCaptionsFollowTheJobsUnitSystemAndValuesPrintAsStored) {
    const report::Page english = producedSheet(sampleDesign(), false).pages.at(0);
    expectPrinted(english, {{"unitCFM", "(CFM)"}, {"unitAlt", "(Ft)"}, {"unitCDBE", "(\xC2\xB0" "F)"},
                            {"unitCTL", "(BTU/Hr)"}, {"unitESP", "(In of water)"}});

    DesignValues d = sampleDesign();
    d[fd::CFM] = "383.4";
    d[fd::Alt] = "304.8";
    const report::Page metric = producedSheet(d, true).pages.at(0);
    expectPrinted(metric, {{"unitCFM", "(L/Sec)"}, {"CFM", "383.4"}, {"unitAlt", "(m)"}, {"Alt", "304.8"},
                           {"unitCDBE", "(\xC2\xB0" "C)"}, {"unitCPD", "(kPa)"}, {"unitCTL", "(kW)"},
                           {"unitMVolt", "(Volts)"}});
}

TEST(RptFanCoil, JobAndUnitBlocks) {
    DesignValues d = sampleDesign();
    d[fd::CFM] = "1234.56";
    const report::Page page = producedSheet(d).pages.at(0);
    EXPECT_EQ(printed(page, "Name"), "Riverside Tower");
    EXPECT_EQ(page.named("Name")->top, kDetailTop + 360);
    EXPECT_EQ(page.named("Name")->left, 1440 + 2070);
    expectPrinted(page, {{"Date", "03-05-24  14:07"}, {"Tag", "FC-101"}, {"lblQTY", "Quantity:"}, {"QTY", "2"},
                         {"Model", "QNT08-2-1-A"}, {"CFM", "1,234.6"}, {"FAV", "312.3"}, {"SPD", "High"},
                         {"ESP", ".05"}, {"lblFilter", "Filter  Type:"}, {"MVolt", "115"},
                         {"lblESP", "External Static Pressure:"}});
}

TEST(RptFanCoil, HeaderAndFooterOfEveryDataSheet) {
    const report::Document doc = producedSheet(sampleDesign());
    EXPECT_EQ(doc.width, 12240);
    EXPECT_EQ(doc.height, 15840);
    const report::Page& page = doc.pages.at(0);
    ASSERT_NE(page.withText("Summary Output"), nullptr);
    EXPECT_EQ(page.withText("Summary Output")->top, 1440 + 1530);
    for (const char* caption : {"Label1", "Label65", "Label66", "Label67"}) EXPECT_FALSE(shows(page, caption));
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0].key, report::kLogoPicture);
    EXPECT_EQ(page.pictures[0].left, 1440 + 90);
    EXPECT_EQ(page.pictures[0].width, 3780);
    EXPECT_EQ(page.pictures[0].height, 1260);
    EXPECT_EQ(printed(page, "Field162"),
              "Design data sheet is not automatically updated after saving.  The results of this program are only "
              "an aid to the designer, and are not a substitute for professional design services.  Vanto accepts no "
              "liability for the adequacy of any resulting design or installation.  All data subject to change "
              "without notice.");
    EXPECT_EQ(page.named("Field162")->top, 15840 - 1440 - 765 + 90);
}

} // namespace
} // namespace vanto::fancoil
