// The fan-coil model number, composed from a selection: the series code,
// the two-digit size, then, unless the unit is "Electric Only", "-" and the
// rows digit (2-pipe) or arrangement letter (4-pipe), "-" and the pipe entry,
// "-" and the fluid letter, and last "-HI" for a high-static motor:
// "QNT08-3-1-A", "QQT12-E-5-F", "ZKW08-HI". A piece that the selection
// leaves open stays empty in its place ("QNT08---"); the part before the
// first "-" is the technical-data key. Plain C++: positions in, text out.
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

// The arrangement letters of coils with a pre-heat row.
bool IsPreHeatArrangement(char code);

} // namespace vanto::catalog
