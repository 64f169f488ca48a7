// Pieces of delimited texts, as model numbers and option codes are built,
// and codes compared as the database compares its keys.
#pragma once

#include <string>
#include <string_view>

namespace vanto {

// The n-th piece (from 1) of text between occurrences of delimiter (compared
// exactly); a text without the delimiter is its own first piece; "" for n
// below 1 or beyond the last piece. A delimiter at the very end gives an
// empty last piece. An empty delimiter raises the application error with
// source "xg_GetSubString".
std::string xg_GetSubString(std::string_view text, int n, std::string_view delimiter);

// Whether two codes are the same text with ASCII letters compared without
// regard to case ("cu" and "CU", "xkz0602" and "XKZ0602").
bool sameCodeIgnoringCase(std::string_view a, std::string_view b);

} // namespace vanto
