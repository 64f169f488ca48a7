// Producing a report: runs its start and format events, binds fields to the
// rows, and lays the printed bands out on pages. Plain C++; text is never
// measured, so a band is exactly as high as its layout says, and only
// sub-reports make a band grow.
//
// Each page gets the page header at its top margin and the page footer above
// its bottom margin (their events run once per page). A sub-report prints
// only its group and detail bands. The body bands follow
// one another below the header; a band that does not fit in the space left
// starts the next page, as does a band marked to start one (unless the page
// holds no body band yet). A band taller than a whole page prints from the
// top of a page and runs past its foot. Hidden bands and items print nothing;
// empty texts are left out.
#pragma once

#include "report/document.h"
#include "report/report.h"

namespace vanto::report {

// The report is taken by value: its events work on the copy.
Document produce(Report report);

} // namespace vanto::report
