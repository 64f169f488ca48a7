#include "sheet_fixture.h"

#include "fancoil/rpt_fan_coil.h"
#include "report/produce.h"
#include "shell/data_sheet.h"

namespace vanto::fancoil::testing {

JobValues sampleJob() {
    return {"Riverside Tower", "03-05-24  14:07", "North Office", "Springfield", "Q-2024-117",
            "Acme Mechanical", "J. Smith", "0", "0", "Levels 2 to 9 ;13;  ;10; Chilled water"};
}

DesignValues sampleDesign() {
    DesignValues d(kFileDataColumns);
    d[fd::ID] = "1";
    d[fd::Tag] = "FC-101";
    d[fd::Model] = "QNT08-2-1-A";
    d[fd::CFM] = "812.5";
    d[fd::SPD] = "High";
    d[fd::CDBE] = "80";
    d[fd::CWBE] = "67";
    d[fd::CWE] = "45";
    d[fd::CGPM] = "4.8";
    d[fd::CDT] = "10";
    d[fd::CPD] = "3.456";
    d[fd::CWL] = "55";
    d[fd::CDBL] = "57.2";
    d[fd::CTL] = "24000";
    d[fd::CSL] = "17500.5";
    d[fd::CRow] = "3";
    d[fd::HDBE] = "70";
    d[fd::HWE] = "180";
    d[fd::HDBL] = "105.3";
    d[fd::HGPM] = "1.5";
    d[fd::HDT] = "20";
    d[fd::HPD] = "1.2";
    d[fd::HRow] = "1";
    d[fd::QTY] = "2";
    d[fd::System1] = "CW";
    d[fd::System2] = "HW";
    d[fd::MVolt] = "115";
    d[fd::HFluid] = "WTR";
    d[fd::CFluid] = "WTR";
    d[fd::ESP] = ".05";
    d[fd::Alt] = "1000";
    d[fd::CWBL] = "56.1";
    d[fd::HSL] = "15000";
    d[fd::FAV] = "312.34";
    d[fd::Filter] = "STD";
    d[fd::C_G_D] = "CGPM";
    d[fd::H_G_D] = "HGPM";
    return d;
}

report::UnitCaptions captions(bool metric) {
    return shell::unitCaptionsOf(metric ? UnitSystem::Metric : UnitSystem::English);
}

report::Document producedSheet(const DesignValues& design, bool metric) {
    return report::produce(RptFanCoil(report::dataSheetRecord(sampleJob(), design), captions(metric)));
}

std::string printed(const report::Page& page, const std::string& itemName) {
    const report::PlacedText* t = page.named(itemName);
    return t ? t->text : std::string();
}

} // namespace vanto::fancoil::testing
