// Where the pages print a design's tag too long for its box: its box (a
// summary's cell, a data sheet's "Tag Number:") shows the lines a page
// holds, the last one ending in "… (1)", and after the report's body
// "Tags in full:" lists each such tag whole under its reference, across the
// page. A tag of any length that a work file may hold thus prints every
// character, once, however many boxes show its beginning.
#pragma once

#include "report/report.h"

namespace vanto::report {

inline constexpr const char* kTagsInFullCaption = "Tags in full:";

// The continuation of a report whose texts are `width` wide: the heading
// "lblTagsInFull", and per tag "txtTagReference" and "txtTagInFull" (its
// lines, as a growing text, beside the reference).
Continuation tagContinuation(Twips width);

} // namespace vanto::report
