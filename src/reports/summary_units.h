// The unit captions of the summaries' column headings: a heading label whose
// Tag names a kind of quantity gets the caption of the job's unit system when
// the report starts; a label with any other Tag keeps its layout caption.
#pragma once

#include "common/unit_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto::reports {

// The caption for a label Tag (compared without regard to case), or nothing
// when the Tag names no unit caption. With withLength false the altitude Tag
// "LEN" is not a unit caption: only the mixing-box table prints an altitude.
std::optional<std::string> summaryUnitCaption(std::string_view tag, UnitSystem units, bool withLength = false);

} // namespace vanto::reports
