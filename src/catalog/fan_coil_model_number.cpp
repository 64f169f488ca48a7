// The fan-coil model number from a selection, and the fluid letter of a
// stored one from its design's media.
#include "catalog/fan_coil_model_number.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/size_code.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vanto::catalog {
namespace {

// Both a selection's list positions and a stored design's media codes are reduced to this form, so
// one letter rule serves FanCoilModelNumber and WithFluidLetter alike.
enum class Medium { None, Water, Glycol, Refrigerant, Steam };

// A fluid option counts as water or glycol only with a fluid selected.
Medium fluidMedium(int fluid) {
    if (fluid == 0) return Medium::Water;
    if (fluid == 1 || fluid == 2) return Medium::Glycol;
    // Any other position, including -1 when no fluid is chosen, gives no medium.
    return Medium::None;
}

Medium coolingMedium(const FanCoilSelection& s) {
    if (s.coolingOption == 0) return fluidMedium(s.coolingFluid);
    if (s.coolingOption == 1) return Medium::Refrigerant;
    return Medium::None;
}

Medium heatingMedium(const FanCoilSelection& s) {
    if (s.heatingOption == 0) return fluidMedium(s.heatingFluid);
    // Heating option 2 (electric) and -1 fall through to no medium.
    if (s.heatingOption == 1) return Medium::Steam;
    return Medium::None;
}

// A stored fluid code counts as its list position would.
Medium fluidCodeMedium(std::string_view code) {
    // A code's position in kFluids is handed to fluidMedium as a selection's fluid would be, so
    // stored and selected fluids agree; an unknown code gives no medium.
    const auto fluid = std::ranges::find(kFluids, code, &FluidChoice::code);
    return fluid == kFluids.end() ? Medium::None : fluidMedium(static_cast<int>(fluid - kFluids.begin()));
}

Medium coolingMedium(const FanCoilMedia& m) {
    // Only "CW" and "HW" consult the fluid code; any other system text, such as "" or "ELE", gives
    // no medium.
    if (m.coolingSystem == "CW") return fluidCodeMedium(m.coolingFluid);
    if (m.coolingSystem == "DX") return Medium::Refrigerant;
    return Medium::None;
}

Medium heatingMedium(const FanCoilMedia& m) {
    if (m.heatingSystem == "HW") return fluidCodeMedium(m.heatingFluid);
    if (m.heatingSystem == "STM") return Medium::Steam;
    return Medium::None;
}

// 2-pipe: the first that holds of water (A), glycol (E), DX (J), steam (N).
char twoPipeLetter(Medium cooling, Medium heating) {
    // The checks run in order, so water on either side wins: glycol cooling with water heating
    // gives 'A', not 'E'; with no medium on either side there is no letter.
    if (heating == Medium::Water || cooling == Medium::Water) return 'A';
    if (heating == Medium::Glycol || cooling == Medium::Glycol) return 'E';
    if (cooling == Medium::Refrigerant) return 'J';
    if (heating == Medium::Steam) return 'N';
    return '\0';
}

// 4-pipe: rows water, glycol, DX cooling; columns water, glycol, steam heating.
char fourPipeLetter(Medium cooling, Medium heating) {
    constexpr char kLetters[3][3] = {{'B', 'C', 'D'}, {'F', 'G', 'H'}, {'K', 'L', 'M'}};
    const auto place = [](Medium m, Medium third) {
        // Water takes place 0 and glycol place 1; `third` is the one medium allowed in place 2, so
        // a steam cooling side or a refrigerant heating side gets -1.
        return m == Medium::Water ? 0 : m == Medium::Glycol ? 1 : m == third ? 2 : -1;
    };
    const int row = place(cooling, Medium::Refrigerant);
    const int column = place(heating, Medium::Steam);
    if (row < 0 || column < 0) return '\0';
    // Glycol cooling with steam heating: row 1, column 2, so 'H'.
    return kLetters[row][column];
}

// No letter for "Electric Only" or no pipe configuration.
char fluidLetter(PipeConfiguration pipe, Medium cooling, Medium heating) {
    if (pipe == PipeConfiguration::TwoPipe) return twoPipeLetter(cooling, heating);
    if (pipe == PipeConfiguration::FourPipe) return fourPipeLetter(cooling, heating);
    return '\0';
}

// The pieces of a model number between its "-".
std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('-', start);
        // With no '-' left, end is npos and substr takes the rest, so "QNT08---" splits into
        // "QNT08" and three empty pieces, and text without '-' gives one piece.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

bool isUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

} // namespace

bool IsPreHeatArrangement(char code) { return std::string_view("GHJKLM").find(code) != std::string_view::npos; }

std::string FanCoilModelNumber(const FanCoilSelection& s) {
    const std::string_view series = s.modelCaption.substr(0, 3);
    std::string number = std::string(series) + SizeCode(s.sizeText);

    const auto pipe = static_cast<PipeConfiguration>(s.pipe);
    // An Electric Only unit keeps just series and size, plus any "-HI".
    if (s.pipe != static_cast<int>(PipeConfiguration::ElectricOnly)) {
        std::string arrangement;
        char fluid = '\0';
        // Any other pipe value, such as -1, leaves arrangement and fluid empty but still writes
        // the dashes.
        if (s.pipe == static_cast<int>(PipeConfiguration::TwoPipe) ||
            s.pipe == static_cast<int>(PipeConfiguration::FourPipe)) {
            const auto list = CoilArrangements(series, pipe);
            // A pipe system outside the list leaves the arrangement empty.
            if (s.pipeSystem >= 0 && static_cast<std::size_t>(s.pipeSystem) < list.size())
                arrangement = list[static_cast<std::size_t>(s.pipeSystem)].code;
            fluid = fluidLetter(pipe, coolingMedium(s), heatingMedium(s));
        }
        std::string entry;
        if (s.pipeEntry >= 0) {
            const std::string_view family = series.substr(0, 2);
            // Position 0 gives "1" and 1 gives "2"; position 2 gives "X" for the ZN and ZQ
            // families and "3" for the others.
            entry = s.pipeEntry == 2 && (family == "ZN" || family == "ZQ") ? "X" : std::to_string(s.pipeEntry + 1);
        } else if (!s.modelCaption.empty() && !s.sizeText.empty() && s.pipe >= 0 && s.pipeSystem >= 0) {
            entry = "U";  // a complete unit with the entry left open
        }
        number += "-" + arrangement + "-" + entry + "-";
        // With no fluid letter the number ends in "-".
        if (fluid) number += fluid;
    }
    if (s.highStaticMotor) number += "-HI";
    return number;
}

std::string WithFluidLetter(std::string_view model, const FanCoilMedia& media) {
    const std::vector<std::string_view> pieces = piecesOf(model);
    // A fifth piece counts only as exactly "HI"; "ZKW08-HI" has two pieces and comes back
    // unchanged.
    const bool highStatic = pieces.size() == 5 && pieces[4] == "HI";
    if (pieces.size() != 4 && !highStatic) return std::string(model);
    const std::string_view unit = pieces[0], arrangement = pieces[1], entry = pieces[2], letter = pieces[3];
    // The arrangement must be one character; entry and letter may be empty, and a present letter
    // must be A to Z.
    if (unit.empty() || arrangement.size() != 1 || entry.size() > 1 || letter.size() > 1 ||
        (letter.size() == 1 && !isUpperLetter(letter[0])))
        return std::string(model);
    const char code = arrangement[0];
    PipeConfiguration pipe;
    if (code >= '0' && code <= '9') pipe = PipeConfiguration::TwoPipe;
    else if (isUpperLetter(code)) pipe = PipeConfiguration::FourPipe;
    else return std::string(model);

    // The stored letter is dropped and rebuilt from the media; when none applies the number ends
    // in "-".
    std::string number = std::string(unit) + "-" + code + "-" + std::string(entry) + "-";
    if (const char fluid = fluidLetter(pipe, coolingMedium(media), heatingMedium(media))) number += fluid;
    if (highStatic) number += "-HI";
    return number;
}

} // namespace vanto::catalog
