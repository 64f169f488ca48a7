// The fan-coil model number, composed from a selection: the series code,
// the two-digit size, then, unless the unit is "Electric Only", "-" and the
// rows digit (2-pipe) or arrangement letter (4-pipe), "-" and the pipe entry,
// "-" and the fluid letter, and last "-HI" for a high-static motor:
// "QNT08-3-1-A", "QQT12-E-5-F", "ZKW08-HI". A piece that the selection
// leaves open stays empty in its place ("QNT08---"); the part before the
// first "-" is the technical-data key. A stored model number takes the fluid
// letter of its design's media again by the same rule. Plain C++: positions
// or codes in, text out.
#pragma once

#include <string>
#include <string_view>

namespace vanto::catalog {

// Positions are list positions from 0; -1 means nothing is selected.
struct FanCoilSelection {
    std::string_view modelCaption;  // the model list's entry ("QNT Concealed Ceiling"); "" none
    std::string_view sizeText;      // the size list's entry ("8"); "" none
    int pipe = -1;                  // kPipeConfigurations
    int pipeSystem = -1;            // the model's CoilArrangements for the pipe configuration
    int pipeEntry = -1;             // the pipe-entry list as offered
    int coolingOption = -1;         // 0 fluid, 1 DX
    int coolingFluid = -1;          // kFluids
    int heatingOption = -1;         // 0 fluid, 1 steam, 2 electric
    int heatingFluid = -1;          // kFluids
    bool highStaticMotor = false;   // the high-static list shows "Yes"
};

std::string FanCoilModelNumber(const FanCoilSelection& selection);

// A design's media as its record keeps them: the cooling system ("CW"
// fluid, "DX" refrigerant, "" none), the heating system ("HW" fluid, "STM"
// steam, "ELE" electric) and the fluid codes of kFluids ("WTR", "EG", "PG").
struct FanCoilMedia {
    std::string_view coolingSystem;
    std::string_view coolingFluid;
    std::string_view heatingSystem;
    std::string_view heatingFluid;
};

// A stored model number with the fluid letter FanCoilModelNumber gives for
// its pipes and the media; the pipes are read as the design window reads
// them back (a rows digit in the arrangement's place is 2-pipe, a letter
// 4-pipe). Series and size, arrangement, pipe entry and "-HI" stay as they
// are. An "Electric Only" model number (no tail) and one whose pieces do not
// read as series-size, arrangement, entry, fluid letter and an optional "HI"
// are returned unchanged.
std::string WithFluidLetter(std::string_view model, const FanCoilMedia& media);

// The arrangement letters of coils with a pre-heat row.
bool IsPreHeatArrangement(char code);

} // namespace vanto::catalog
