// The fan-coil model number from a selection.
#include "catalog/fan_coil_model_number.h"

#include "catalog/fan_coil_catalog.h"
#include "catalog/size_code.h"

#include <cstddef>

namespace vanto::catalog {
namespace {

enum class Medium { None, Water, Glycol, Refrigerant, Steam };

// A fluid option counts as water or glycol only with a fluid selected.
Medium fluidMedium(int fluid) {
    if (fluid == 0) return Medium::Water;
    if (fluid == 1 || fluid == 2) return Medium::Glycol;
    return Medium::None;
}

Medium coolingMedium(const FanCoilSelection& s) {
    if (s.coolingOption == 0) return fluidMedium(s.coolingFluid);
    if (s.coolingOption == 1) return Medium::Refrigerant;
    return Medium::None;
}

Medium heatingMedium(const FanCoilSelection& s) {
    if (s.heatingOption == 0) return fluidMedium(s.heatingFluid);
    if (s.heatingOption == 1) return Medium::Steam;
    return Medium::None;
}

// 2-pipe: the first that holds of water (A), glycol (E), DX (J), steam (N).
char twoPipeLetter(Medium cooling, Medium heating) {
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
        return m == Medium::Water ? 0 : m == Medium::Glycol ? 1 : m == third ? 2 : -1;
    };
    const int row = place(cooling, Medium::Refrigerant);
    const int column = place(heating, Medium::Steam);
    if (row < 0 || column < 0) return '\0';
    return kLetters[row][column];
}

} // namespace

bool IsPreHeatArrangement(char code) { return std::string_view("GHJKLM").find(code) != std::string_view::npos; }

std::string FanCoilModelNumber(const FanCoilSelection& s) {
    const std::string_view series = s.modelCaption.substr(0, 3);
    std::string number = std::string(series) + SizeCode(s.sizeText);

    const auto pipe = static_cast<PipeConfiguration>(s.pipe);
    if (s.pipe != static_cast<int>(PipeConfiguration::ElectricOnly)) {
        std::string arrangement;
        char fluid = '\0';
        if (s.pipe == static_cast<int>(PipeConfiguration::TwoPipe) ||
            s.pipe == static_cast<int>(PipeConfiguration::FourPipe)) {
            const auto list = CoilArrangements(series, pipe);
            if (s.pipeSystem >= 0 && static_cast<std::size_t>(s.pipeSystem) < list.size())
                arrangement = list[static_cast<std::size_t>(s.pipeSystem)].code;
            fluid = pipe == PipeConfiguration::TwoPipe ? twoPipeLetter(coolingMedium(s), heatingMedium(s))
                                                       : fourPipeLetter(coolingMedium(s), heatingMedium(s));
        }
        std::string entry;
        if (s.pipeEntry >= 0) {
            const std::string_view family = series.substr(0, 2);
            entry = s.pipeEntry == 2 && (family == "ZN" || family == "ZQ") ? "X" : std::to_string(s.pipeEntry + 1);
        } else if (!s.modelCaption.empty() && !s.sizeText.empty() && s.pipe >= 0 && s.pipeSystem >= 0) {
            entry = "U";  // a complete unit with the entry left open
        }
        number += "-" + arrangement + "-" + entry + "-";
        if (fluid) number += fluid;
    }
    if (s.highStaticMotor) number += "-HI";
    return number;
}

} // namespace vanto::catalog
