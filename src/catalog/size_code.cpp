// Size texts in two-digit form.
#include "catalog/size_code.h"

#include <algorithm>

namespace vanto::catalog {

std::string SizeCode(std::string_view sizeText) {
    // Empty text counts as not digits and comes back empty; "4.5" or "-4" holds a non-digit and
    // stays as written.
    const bool digits = !sizeText.empty() && std::all_of(sizeText.begin(), sizeText.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digits) return std::string(sizeText);
    std::string code(sizeText);
    // Only a single digit is padded: "7" gives "07", while "123" stays three digits.
    if (code.size() < 2) code.insert(0, 2 - code.size(), '0');
    return code;
}

} // namespace vanto::catalog
