// A unit size as it stands in a model number and a technical-data key: a
// size list text formatted with two digits ("4" gives "04", "12" stays
// "12"); a text that is not a whole number ("24X16") stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace vanto::catalog {

std::string SizeCode(std::string_view sizeText);

} // namespace vanto::catalog
