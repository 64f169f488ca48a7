// The powers of ten an unsigned 64-bit integer holds, 10^0 to 10^19, and
// those a double holds exactly, 10^0 to 10^22: the factors of exact decimal
// digits of binary numbers (numtext, number patterns).
#pragma once

#include <array>
#include <cstdint>

namespace vanto {

inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::size_t i = 0; i < powers.size(); ++i, power *= 10) powers[i] = power;
    return powers;
}();

inline constexpr std::array<double, 23> kExactDoublePowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (std::size_t i = 0; i < powers.size(); ++i, power *= 10) powers[i] = power;
    return powers;
}();

} // namespace vanto
