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
//
// A growing text (Item::grow) needs its lines measured, which plain C++
// cannot do: the caller hands in the printing side's TextFlow. With one, the
// text prints line by line in its place, as one text per line, and its band
// grows like a sub-report's; a page ends between two lines. Without one it
// prints as a wrapped text of its box.
#pragma once

#include "report/document.h"
#include "report/report.h"

#include <functional>
#include <string>
#include <vector>

namespace vanto::report {

// The lines a wrapped text breaks into at a width in a font, as it prints,
// and the distance from one line's top to the next one's.
struct TextFlow {
    std::function<std::vector<std::string>(const std::string& text, const Font& font, Twips width)> lines;
    std::function<Twips(const Font& font)> lineHeight;

    explicit operator bool() const { return lines && lineHeight; }
};

// The report is taken by value: its events work on the copy.
Document produce(Report report, const TextFlow& flow = {});

} // namespace vanto::report
