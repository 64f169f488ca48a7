// The job window as tables: its controls in twips, and the job fields'
// places in the job values.
#include "shell/job_window.h"

namespace vanto::shell {
namespace {

using K = ControlKind;
constexpr unsigned kOnBlue = look::DarkBlue | look::CaptionFont;

constexpr ControlSpec kControls[] = {
    // Job fields, in two columns on dark blue; labels 1560 twips left of their box.
    {"FraJob", K::Frame, "", "", {120, 240, 8175, 2175}, look::DarkBlue},
    {"lblJobName", K::Label, "Job Name", "FraJob", {120, 240, 1500, 285}, look::CaptionFont},
    {"TxtJobName", K::TextBox, "", "FraJob", {1680, 240, 2055, 285}},
    {"lblJobDate", K::Label, "Job Date", "FraJob", {4320, 240, 1500, 285}, look::CaptionFont},
    {"TxtJobDate", K::TextBox, "", "FraJob", {5880, 240, 2055, 285}},
    {"lblRepOffice", K::Label, "Rep. Office", "FraJob", {120, 720, 1500, 285}, look::CaptionFont},
    {"txtREp", K::TextBox, "", "FraJob", {1680, 720, 2055, 285}},
    {"lblLocation", K::Label, "Location", "FraJob", {4320, 720, 1500, 285}, look::CaptionFont},
    {"Txtlocation", K::TextBox, "", "FraJob", {5880, 720, 2055, 285}},
    {"lblQuoteNumber", K::Label, "Quote Number", "FraJob", {120, 1200, 1500, 285}, look::CaptionFont},
    {"TxtQuote", K::TextBox, "", "FraJob", {1680, 1200, 2055, 285}},
    {"lblContractor", K::Label, "Contractor", "FraJob", {4320, 1200, 1500, 285}, look::CaptionFont},
    {"TxtContractor", K::TextBox, "", "FraJob", {5880, 1200, 2055, 285}},
    {"lblEngineer", K::Label, "Engineer", "FraJob", {120, 1680, 1500, 285}, look::CaptionFont},
    {"TxtEngr", K::TextBox, "", "FraJob", {1680, 1680, 2055, 285}},
    {"lblUnits", K::Label, "Units", "FraJob", {4320, 1680, 1500, 285}, look::CaptionFont},
    {"CmbSIUnit", K::List, "", "FraJob", {5880, 1680, 2055, 315}},

    // Product family.
    {"FmProduct", K::GroupBox, "Product Family", "", {120, 2520, 3975, 1575}, kOnBlue},
    {"optFamily_0", K::OptionButton, "Fan Coil", "FmProduct", {240, 360, 3495, 315}, look::CaptionFont},
    {"optFamily_1", K::OptionButton, "Terminal", "FmProduct", {240, 720, 3495, 315}, look::CaptionFont},
    {"optFamily_2", K::OptionButton, "Air Handler - Belt Driven", "FmProduct", {240, 1080, 3495, 315},
     look::CaptionFont},

    // Notes; the notes themselves are no caption.
    {"FraNotes", K::GroupBox, "Notes", "", {4200, 2520, 3975, 1575}, kOnBlue},
    {"txtNotes", K::TextArea, "", "FraNotes", {120, 420, 3735, 975}, look::FormFont},

    // Project buttons. Clear Project empties the project without a question,
    // so it comes last in the tab order, after the other buttons and away
    // from the boxes the user types in: Tab out of the notes reaches New
    // Design.
    {"CmdDesign", K::Button, "New Design", "", {1680, 4200, 1455, 375}},
    {"CmdDelUnit", K::Button, "Delete Design", "", {3360, 4200, 1455, 375}},
    {"CmdPrtSummary", K::Button, "View Summary Report", "", {5040, 4200, 3135, 375}},
    {"CmdClear", K::Button, "Clear Project", "", {120, 4200, 1455, 375}},

    // The two design lists share one place; one shows at a time.
    {"lblProjectData", K::Label, "Project Data", "", {120, 4680, 8175, 270}, look::Centered | look::Boxed},
    {"DGFileData", K::Grid, "", "", {120, 4950, 8175, 2385}},
    {"DGFileDataMA", K::Grid, "", "", {120, 4950, 8175, 2385}, look::Hidden},

    {"lblFooter", K::Label, " ", "", {840, 7440, 6735, 225}, look::FooterFont},
};

constexpr FieldBinding kJobFields[] = {
    {"TxtJobName", jd::Name, FieldKind::Text, bind::In | bind::Show},
    {"TxtJobDate", jd::Date, FieldKind::Text, bind::In | bind::Show},
    {"txtREp", jd::Representative, FieldKind::Text, bind::In | bind::Show},
    {"Txtlocation", jd::Location, FieldKind::Text, bind::In | bind::Show},
    {"TxtQuote", jd::Quote, FieldKind::Text, bind::In | bind::Show},
    {"TxtContractor", jd::Contractor, FieldKind::Text, bind::In | bind::Show},
    {"TxtEngr", jd::Engineer, FieldKind::Text, bind::In | bind::Show},
};

} // namespace

FormSpec jobWindowForm() { return {"FrmJob", "Job Information", 8415, 7695, kControls}; }

std::span<const FieldBinding> jobFieldBindings() { return kJobFields; }

} // namespace vanto::shell
