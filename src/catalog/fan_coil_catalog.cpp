// The fan-coil selection tables.
#include "catalog/fan_coil_catalog.h"

#include "catalog/size_code.h"

namespace vanto::catalog {
namespace {

using Texts = std::string_view;

// Sizes are kept as the list's own texts, without leading zeros, and FanCoilHeaterKw matches them
// exactly.
constexpr std::array<Texts, 7> kBasicSizes{"2", "3", "4", "6", "8", "10", "12"};
constexpr std::array<Texts, 8> kHighOutputSizes{"6", "8", "10", "12", "14", "16", "18", "20"};
constexpr std::array<Texts, 6> kStackSizes{"3", "4", "6", "8", "10", "12"};
constexpr std::array<Texts, 4> kLowProfileSizes{"2", "3", "4", "6"};

constexpr std::array<Texts, 5> kHorizontalEntries{"Right", "Left", "Right Rear", "Left Rear", "Right and Left"};
// The vertical entries serve both Vertical Basic and Vertical High Output.
constexpr std::array<Texts, 3> kVerticalEntries{"Right", "Left", "Special"};
constexpr std::array<Texts, 3> kStackEntries{"Right", "Left", "Rear"};

// A model given only its caption keeps the defaults: static pressure offered and the series'
// sizes. A false second field marks a model whose static-pressure list is disabled.
constexpr std::array<FanCoilModel, 4> kHorizontalBasic{{
    {"QNT Concealed Ceiling"},
    {"QNG Concealed w/Plenum"},
    {"QNX Exposed Cabinet", false},
    {"QNY Recessed Ceiling"},
}};
constexpr std::array<FanCoilModel, 3> kHorizontalHighOutput{{
    {"QQT Concealed Ceiling"},
    {"QQG Concealed w/Plenum"},
    {"QQX Exposed Cabinet"},
}};
// ZND is the only model with a size list of its own, so SizesOf gives it 2 to 6 while the other
// Vertical Basic models take 2 to 12.
constexpr std::array<FanCoilModel, 4> kVerticalBasic{{
    {"ZNT Concealed Floor"},
    {"ZNJ Flat Top Cabinet", false},
    {"ZNU Angled Top Cabinet", false},
    {"ZND Low Profile Cabinet", false, kLowProfileSizes},
}};
constexpr std::array<FanCoilModel, 3> kVerticalStack{{
    {"ZKY Recessed Hi-Rise"},
    {"ZKW Recessed Master"},
    {"ZKK Recessed Slave"},
}};
constexpr std::array<FanCoilModel, 1> kVerticalHighOutput{{
    {"ZQT Concealed Cabinet"},
}};

// The last field is true only for Vertical Stack, the one series that shows the high-static motor
// list. Both basic series share kBasicSizes, and both high-output series share kHighOutputSizes.
constexpr std::array<FanCoilSeries, 5> kSeries{{
    {"Horizontal Basic Series", kHorizontalBasic, kBasicSizes, kHorizontalEntries, false},
    {"Horizontal High Output Series", kHorizontalHighOutput, kHighOutputSizes, kHorizontalEntries, false},
    {"Vertical Basic Series", kVerticalBasic, kBasicSizes, kVerticalEntries, false},
    {"Vertical Stack Series", kVerticalStack, kStackSizes, kStackEntries, true},
    {"Vertical High Output Series", kVerticalHighOutput, kHighOutputSizes, kVerticalEntries, false},
}};

// 2-pipe coils: cooling and heating rows are the coil's rows, the code its digit.
constexpr std::array<CoilArrangement, 4> kTwoPipe{{
    {"2-Row Coil", 2, 2, '2'},
    {"3-Row Coil", 3, 3, '3'},
    {"4-Row Coil", 4, 4, '4'},
    {"5-Row Coil", 5, 5, '5'},
}};
constexpr std::array<CoilArrangement, 3> kTwoPipeLowProfile{{
    {"2-Row Coil", 2, 2, '2'},
    {"3-Row Coil", 3, 3, '3'},
    {"4-Row Coil", 4, 4, '4'},
}};
// Chosen for any series code whose second letter is Q, ahead of the ZND test.
constexpr std::array<CoilArrangement, 4> kTwoPipeHighOutput{{
    {"3-Row Coil", 3, 3, '3'},
    {"4-Row Coil", 4, 4, '4'},
    {"5-Row Coil", 5, 5, '5'},
    {"6-Row Coil", 6, 6, '6'},
}};

// 4-pipe coils: cooling and heating rows, the code their letter (I is not used).
constexpr std::array<CoilArrangement, 8> kFourPipe{{
    {"2-Row Cooling & 1-Row Heating", 2, 1, 'A'},
    {"3-Row Cooling & 1-Row Heating", 3, 1, 'B'},
    {"3-Row Cooling & 2-Row Heating", 3, 2, 'C'},
    {"4-Row Cooling & 1-Row Heating", 4, 1, 'D'},
    {"2-Row Cooling & 1-Row Heat w/Pre-heat", 2, 1, 'G'},
    {"3-Row Cooling & 1-Row Heat w/Pre-heat", 3, 1, 'H'},
    {"3-Row Cooling & 2-Row Heat w/Pre-heat", 3, 2, 'J'},
    {"4-Row Cooling & 1-Row Heat w/Pre-heat", 4, 1, 'K'},
}};
// ZND's 4-pipe list keeps only the 2- and 3-row cooling arrangements with 1-row heating, with and
// without pre-heat: letters A, B, G and H.
constexpr std::array<CoilArrangement, 4> kFourPipeLowProfile{{
    {"2-Row Cooling & 1-Row Heating", 2, 1, 'A'},
    {"3-Row Cooling & 1-Row Heating", 3, 1, 'B'},
    {"2-Row Cooling & 1-Row Heat w/Pre-heat", 2, 1, 'G'},
    {"3-Row Cooling & 1-Row Heat w/Pre-heat", 3, 1, 'H'},
}};
// Adds E, F, L and M, the 4-row-cooling 2-row-heating and 5-row-cooling arrangements that the
// basic list lacks.
constexpr std::array<CoilArrangement, 12> kFourPipeHighOutput{{
    {"2-Row Cooling & 1-Row Heating", 2, 1, 'A'},
    {"3-Row Cooling & 1-Row Heating", 3, 1, 'B'},
    {"3-Row Cooling & 2-Row Heating", 3, 2, 'C'},
    {"4-Row Cooling & 1-Row Heating", 4, 1, 'D'},
    {"4-Row Cooling & 2-Row Heating", 4, 2, 'E'},
    {"5-Row Cooling & 1-Row Heating", 5, 1, 'F'},
    {"2-Row Cooling & 1-Row Heat w/Pre-heat", 2, 1, 'G'},
    {"3-Row Cooling & 1-Row Heat w/Pre-heat", 3, 1, 'H'},
    {"3-Row Cooling & 2-Row Heat w/Pre-heat", 3, 2, 'J'},
    {"4-Row Cooling & 1-Row Heat w/Pre-heat", 4, 1, 'K'},
    {"4-Row Cooling & 2-Row Heat w/Pre-heat", 4, 2, 'L'},
    {"5-Row Cooling & 1-Row Heat w/Pre-heat", 5, 1, 'M'},
}};

// Static-pressure steps, in. of water. The basic families offer a prefix of
// their list that grows with the size.
constexpr std::array<double, 6> kBasicSteps{0.05, 0.10, 0.15, 0.20, 0.25, 0.30};
// High-output families offer all ten steps whatever the size.
constexpr std::array<double, 10> kHighOutputSteps{0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
constexpr std::array<double, 6> kStackSteps{0.05, 0.10, 0.15, 0.20, 0.25, 0.30};
// Stack units with the high-static motor use this coarser list, 0.10 up to 1.00, in place of
// kStackSteps.
constexpr std::array<double, 7> kStackHighStaticSteps{0.10, 0.20, 0.30, 0.40, 0.50, 0.75, 1.00};

// Basic families: 0.05 to 0.15 always, 0.20 above size 2, 0.25 above 3, 0.30 above 6.
std::size_t basicStepCount(int unitSize) {
    // Checked from the top down: size 8 takes 6 steps (up to 0.30), size 4 takes 5 (up to 0.25),
    // size 3 takes 4, and size 2 or below takes 3.
    if (unitSize > 6) return 6;
    if (unitSize > 3) return 5;
    if (unitSize > 2) return 4;
    return 3;
}

// Electric heater ratings (lowest, highest kW) by line letter and size, one
// range per heater voltage in the order of kMotorVoltages.
struct HeaterKwRow {
    char line;
    Texts size;
    // Indexed by the voltage's position in kMotorVoltages: 115, 208, 230, 277.
    std::array<HeaterKwRange, 4> byVoltage;
};
// Rows are searched by line letter and size text. For example, line N, size "10" at 230 V gives 2
// to 10 kW.
constexpr std::array<HeaterKwRow, 21> kHeaterKw{{
    {'K', "3", {{{1, 1.5}, {1, 2}, {1, 2}, {1, 2.5}}}},
    {'K', "4", {{{1, 1.5}, {1, 2}, {1, 2}, {1, 2.5}}}},
    {'K', "6", {{{1, 2.5}, {1, 3}, {1, 3}, {1, 3.5}}}},
    {'K', "8", {{{1, 2.5}, {1, 3}, {1, 3}, {1, 3.5}}}},
    {'K', "10", {{{1, 3}, {1, 3}, {1, 3.5}, {1, 5}}}},
    {'K', "12", {{{1, 3}, {1, 3}, {1, 3.5}, {1, 5}}}},
    {'N', "2", {{{1, 2}, {1, 2}, {1, 2}, {1, 2}}}},
    {'N', "3", {{{1, 3}, {1, 3}, {1, 3}, {1, 3}}}},
    {'N', "4", {{{1, 4}, {1, 4}, {1, 4}, {1, 4}}}},
    {'N', "6", {{{1, 4}, {1, 6}, {1, 6}, {1, 6}}}},
    {'N', "8", {{{1, 4}, {1, 6}, {1, 6}, {1, 6}}}},
    {'N', "10", {{{2, 4}, {2, 9}, {2, 10}, {2, 10}}}},
    {'N', "12", {{{2, 4}, {2, 9}, {2, 10}, {2, 12}}}},
    {'Q', "6", {{{1, 4}, {1, 6}, {1, 6}, {1, 6}}}},
    {'Q', "8", {{{1, 4}, {1, 6}, {1, 6}, {1, 6}}}},
    {'Q', "10", {{{1, 4}, {1, 9}, {1, 10}, {1, 10}}}},
    {'Q', "12", {{{1, 4}, {1, 9}, {1, 10}, {1, 10}}}},
    {'Q', "14", {{{1, 4}, {1, 9}, {1, 10}, {1, 10}}}},
    {'Q', "16", {{{1, 4}, {1, 9}, {1, 10}, {1, 10}}}},
    {'Q', "18", {{{1, 4}, {1, 9}, {1, 10}, {1, 10}}}},
    {'Q', "20", {{{1, 4}, {1, 9}, {1, 10}, {1, 10}}}},
}};

} // namespace

// Position 1 ("208") gives "208", "230" and "277". The span views the constexpr list, so it stays
// valid.
std::span<const std::string_view> HeaterVoltages(int motorVoltagePosition) {
    if (motorVoltagePosition < 0 || motorVoltagePosition >= static_cast<int>(kMotorVoltages.size())) return {};
    return std::span<const std::string_view>(kMotorVoltages).subspan(static_cast<std::size_t>(motorVoltagePosition));
}

HeaterKwRange FanCoilHeaterKw(std::string_view seriesCode, std::string_view heaterVolts, std::string_view sizeText) {
    // The line letter is the code's second character, so a code under two characters has none and
    // gets 0 to 0.
    if (seriesCode.size() < 2) return {};
    std::size_t volts = 0;
    while (volts < kMotorVoltages.size() && kMotorVoltages[volts] != heaterVolts) ++volts;
    // A heater voltage that is not in kMotorVoltages also gets 0 to 0.
    if (volts == kMotorVoltages.size()) return {};
    // The first row with both the letter and the exact size text wins. "ZKY", "208", "6" finds row
    // K 6 and returns its second range, 1 to 3.
    for (const auto& row : kHeaterKw)
        if (row.line == seriesCode[1] && row.size == sizeText) return row.byVoltage[volts];
    return {};
}

std::span<const FanCoilSeries> FanCoilSeriesList() { return kSeries; }

// Compares the first three caption characters of each model in every series. The first match wins,
// and an unknown code returns both pointers null.
FanCoilChoice FindFanCoilModel(std::string_view seriesCode) {
    for (const auto& series : kSeries)
        for (const auto& model : series.models)
            if (model.seriesCode() == seriesCode) return {&series, &model};
    return {};
}

std::span<const std::string_view> SizesOf(const FanCoilSeries& series, const FanCoilModel& model) {
    return model.ownSizes.empty() ? series.sizes : model.ownSizes;
}

std::span<const CoilArrangement> CoilArrangements(std::string_view seriesCode, PipeConfiguration pipe) {
    // High output is tested first, on the second letter, so a Q code never reaches the ZND check.
    // ZND is matched only as the whole code.
    const bool highOutput = seriesCode.size() >= 2 && seriesCode[1] == 'Q';
    const bool lowProfile = seriesCode == "ZND";
    switch (pipe) {
    case PipeConfiguration::TwoPipe:
        if (highOutput) return kTwoPipeHighOutput;
        if (lowProfile) return kTwoPipeLowProfile;
        return kTwoPipe;
    case PipeConfiguration::FourPipe:
        if (highOutput) return kFourPipeHighOutput;
        if (lowProfile) return kFourPipeLowProfile;
        return kFourPipe;
    // Electric Only falls out of the switch to the empty span.
    case PipeConfiguration::ElectricOnly: break;
    }
    return {};
}

std::span<const double> StaticPressureSteps(std::string_view seriesCode, int unitSize, bool highStaticMotor) {
    // substr accepts codes shorter than two characters. The family alone picks the list, so ZN
    // codes share the basic list with QN codes.
    const std::string_view family = seriesCode.substr(0, 2);
    // "QNT" at size 3 yields the first four basic steps, 0.05 to 0.20.
    if (family == "QN" || family == "ZN") return std::span<const double>(kBasicSteps).first(basicStepCount(unitSize));
    if (family == "QQ" || family == "ZQ") return kHighOutputSteps;
    if (family == "ZK") return highStaticMotor ? std::span<const double>(kStackHighStaticSteps) : kStackSteps;
    return {};
}

std::string FanCoilKey(std::string_view seriesCode, std::string_view sizeText) {
    // Plain concatenation with no separator: the series code followed by whatever SizeCode makes
    // of the size text.
    return std::string(seriesCode) + SizeCode(sizeText);
}

} // namespace vanto::catalog
