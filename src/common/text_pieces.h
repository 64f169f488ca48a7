// Pieces of delimited texts, as model numbers and option codes are built, and
// the case-blind comparison of names.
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

// Whether two texts are equal when ASCII letters are compared without regard
// to case, as column names, tags and named formats are compared.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace vanto
