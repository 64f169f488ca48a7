#include "common/text_pieces.h"

#include "common/error.h"

namespace vanto {

std::string xg_GetSubString(std::string_view text, int n, std::string_view delimiter) {
    if (delimiter.empty())
        throw Error(kAppError, "xg_GetSubString", "Invalid procedure call or argument");
    if (n < 1) return {};
    std::size_t start = 0;
    for (int piece = 1;; ++piece) {
        std::size_t end = text.find(delimiter, start);
        if (piece == n)
            return std::string(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos) return {};
        // The next piece starts one character after the start of the delimiter.
        start = end + 1;
    }
}

bool sameCodeIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

} // namespace vanto
