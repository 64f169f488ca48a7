// The terminal data sheet as content: the rows of the design's heating
// system, the fluid's name, the output patterns, the unit captions of the
// job's units, the shared header and footer.
#include "shell/data_sheet.h"
#include "report/produce.h"
#include "report/unit_data_sheet.h"
#include "terminal/rpt_terminal.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vanto::terminal {
namespace {

using vanto::testing::expectAbsent;
using vanto::testing::expectPrinted;
using vanto::testing::printed;

// Job fields for the sheet's record; the first value, "Harbor Clinic", is the one the hot-water
// test expects printed under "Name".
JobValues sampleJob() {
    return {"Harbor Clinic", "11-20-24  09:15", "South Office", "Portland", "Q-2024-311", "Bay Air", "M. Chen",
            "0", "1", ""};
}

// A hot-water design whose numbers exercise the output patterns: CFM 1234.5 prints "1,234.5", HPD
// 1234.567 prints "1,234.57", FAV 456.78 prints "456.8", HDPAJ 0.123 prints "0.12", and HGPM keeps
// three decimals as "2.345"; fluid code "WTR" prints as "Water".
DesignValues hotWaterDesign() {
    DesignValues d(kFileDataColumns);
    d[fd::ID] = "4";
    d[fd::Tag] = "VAV-101";
    d[fd::Model] = "XKZ12-2Row";
    d[fd::CFM] = "1234.5";
    d[fd::HDBE] = "55";
    d[fd::HWE] = "180";
    d[fd::HDBL] = "91.25";
    d[fd::HGPM] = "2.345";
    d[fd::HDT] = "30";
    d[fd::HPD] = "1234.567";
    d[fd::HRow] = "2";
    d[fd::QTY] = "2";
    d[fd::System2] = "HW";
    d[fd::HFluid] = "WTR";
    d[fd::Alt] = "1000";
    d[fd::HSL] = "48000";
    d[fd::FAV] = "456.78";
    d[fd::HDPAJ] = "0.123";
    d[fd::H_G_D] = "HDT";
    return d;
}

// Starts from the hot-water design and empties every water column, so any water row that still
// printed could not come from its values; only the system code and heater fields differ.
DesignValues electricDesign() {
    DesignValues d = hotWaterDesign();
    for (std::size_t water : {fd::HWE, fd::HGPM, fd::HDT, fd::HPD, fd::HRow, fd::HFluid, fd::HDPAJ, fd::H_G_D})
        d[water].clear();
    d[fd::Model] = "XKZ08";
    d[fd::System2] = "ELE";
    d[fd::EKW] = "9.5";
    d[fd::EVolt] = "277 1Ph";
    return d;
}

// The EXPECT records a wrong page count without stopping the test, so at(0) rather than [] keeps
// an empty document from being read past its end.
report::Page sheetPage(const DesignValues& design, UnitSystem units = UnitSystem::English) {
    const report::Document doc =
        report::produce(RptTerminal(report::dataSheetRecord(sampleJob(), design), shell::unitCaptionsOf(units)));
    EXPECT_EQ(doc.pages.size(), 1u);
    return doc.pages.at(0);
}

// Each water row's label, value and unit caption, so expectAbsent checks the whole row and not
// only its number.
constexpr std::initializer_list<const char*> kWaterItems = {
    "lblHWE", "HWE", "Label123", "lblHGPM", "HGPM", "Label113", "lblHDT", "HDT", "Label125",
    "lblHPD", "HPD", "Label131", "lblHDPAJ", "HDPAJ", "Label132", "lblField144", "Field144"};
constexpr std::initializer_list<const char*> kElectricItems = {"lblEVolt", "EVolt", "Label129",
                                                               "lblEKW",   "EKW",   "Label139"};

// Header fields, the heating rows in their patterns and the English unit captions; the footer
// disclaimer comes from the shared report constant.
TEST(RptTerminal, HotWaterPrintsTheFluidRowsInTheirPatterns) {
    const report::Page page = sheetPage(hotWaterDesign());
    expectPrinted(page, {{"Label2", "Summary Output"}, {"Name", "Harbor Clinic"}, {"Tag", "VAV-101"},
                         {"QTY", "2"}, {"Model", "XKZ12-2Row"}, {"CFM", "1,234.5"}, {"FAV", "456.8"},
                         {"Alt", "1000"}, {"lblHeating", "Heating Performance:"}, {"HDBE", "55.00"},
                         {"HSL", "48,000.00"}, {"HDBL", "91.25"}, {"lblHWE", "Entering Fluid Temp:"},
                         {"HWE", "180.00"}, {"lblHGPM", "Fluid Flow Rate:"}, {"HGPM", "2.345"},
                         {"lblHDT", "Fluid Temp Drop:"}, {"HDT", "30.00"}, {"lblHPD", "Liquid Pressure Drop:"},
                         {"HPD", "1,234.57"}, {"lblHDPAJ", "Air Pressure Drop:"}, {"HDPAJ", "0.12"},
                         {"lblField144", "Fluid Type:"}, {"Field144", "Water"}});
    expectPrinted(page, {{"Label102", "(CFM)"}, {"Label103", "(FPM)"}, {"Label105", "(Ft)"},
                         {"Label113", "(GPM)"}, {"Label122", "(\u00B0F)"}, {"Label127", "(BTU/Hr)"},
                         {"Label131", "(Ft of Water)"}, {"Label132", "(In of Water)"}});
    expectAbsent(page, kElectricItems);
    EXPECT_EQ(printed(page, "Field162"), report::kDataSheetDisclaimer);
    // Labels that carry no text are left off the page entirely, so named() finds nothing rather
    // than an empty string.
    for (const char* empty : {"Label1", "Label65", "Label66", "Label67"}) EXPECT_EQ(page.named(empty), nullptr);
}

TEST(RptTerminal, ElectricHeatPrintsTheHeaterAndNoFluid) {
    const report::Page page = sheetPage(electricDesign());
    expectPrinted(page, {{"lblEVolt", "Heater Volt:"}, {"EVolt", "277 1Ph"}, {"Label129", "(Volts)"},
                         {"lblEKW", "Heater kW:"}, {"EKW", "9.50"}, {"Label139", "(kW)"},
                         {"lblHDBE", "Entering Dry Bulb Temp:"}, {"lblHSL", "Sensible Heat:"},
                         {"lblHDBL", "Leaving Dry Bulb Temp:"}});
    expectAbsent(page, kWaterItems);
}

// With no system code, neither heating set prints, yet the sensible heat row still prints in its
// pattern, so the heating rows common to both systems do not depend on System2.
TEST(RptTerminal, WithoutAHeatingSystemNeitherSetPrints) {
    DesignValues d = electricDesign();
    d[fd::System2].clear();
    const report::Page page = sheetPage(d);
    expectAbsent(page, kWaterItems);
    expectAbsent(page, kElectricItems);
    EXPECT_EQ(printed(page, "HSL"), "48,000.00");
}

// An unknown fluid code prints unchanged, and Metric changes only the captions: the CFM value is
// printed with its grouping but not converted.
TEST(RptTerminal, AnotherFluidCodeStaysAsStoredAndMetricTakesMetricCaptions) {
    DesignValues d = hotWaterDesign();
    d[fd::HFluid] = "XYZ";
    const report::Page page = sheetPage(d, UnitSystem::Metric);
    EXPECT_EQ(printed(page, "Field144"), "XYZ");
    expectPrinted(page, {{"Label102", "(L/Sec)"}, {"Label103", "(m/sec)"}, {"Label105", "(m)"},
                         {"Label113", "(L/Sec)"}, {"Label122", "(\u00B0C)"}, {"Label127", "(kW)"},
                         {"Label131", "(kPa)"}, {"Label132", "(Pa)"}});
    EXPECT_EQ(printed(page, "CFM"), "1,234.5");  // numbers print as stored
}

} // namespace
} // namespace vanto::terminal
