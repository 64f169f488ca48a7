// Producing a report: runs its start and format events, binds fields to the
// rows, and lays the printed bands out on pages. Plain C++: text is
// measured only through the caller's TextFlow (below), so a band is exactly
// as high as its layout says, and only sub-reports and texts that print
// whole make a band grow.
//
// Each page gets the page header at its top margin and the page footer above
// its bottom margin (their events run once per page). A sub-report prints
// only its group and detail bands. The body bands follow
// one another below the header; a band that does not fit in the space left
// starts the next page, as does a band marked to start one (unless the page
// holds no body band yet). A band taller than a whole page prints in
// slices cut between its texts, the first where it starts and each further
// one at the top of the next page (a detail row under its repeated
// heading), an upright line cut with it so that a grid runs on; a text
// or blank space taller than the page is not cut, and runs past the page's
// foot. Hidden bands and items print nothing;
// empty texts are left out.
//
// Texts need measuring, which plain C++ cannot do: the caller hands in the
// printing side's TextFlow. With one:
// - a growing text (Item::grow) prints line by line in its place, as one
//   text per line, and its band grows like a sub-report's; a page ends
//   between two lines;
// - a text too big for its box prints in a smaller font, half a point at a
//   time down to kSmallestPoints, so that it fits: one line within the box's
//   width less kTextPadding on either side (a centred cell's text then keeps
//   clear of the grid); a wrapped text with every word whole on a line, so
//   padded, and every line within the box's height. A text that does not fit even then prints at
//   the smallest size, cut as before.
// - a stretching text (Item::stretch) that does not fit its box on one line
//   prints line by line in its own font, and its band grows in place (a band
//   that holds one stays in one piece where a page holds it);
// - a one-line text that does not fit even at the smallest size ends in "…",
//   so that no text is ever cut unseen at its box's edges; a number (digits
//   with signs, separators and a percent sign) is never cut: it takes the
//   box's padding and, where it must, a size below the smallest, so that
//   every digit prints within the box;
// - a whole text (Item::whole, a design's tag) never ends in "…": where it
//   would, it wraps in its own font at word boundaries, or anywhere within
//   a word, and grows as a stretching text, on at most as many lines as keep
//   its band within three fresh pages (a detail row under its repeated
//   heading; the row runs on over them as a tall band does, above).
//   A text that needs more ends its last line in "…" and a reference, and
//   prints whole, as a growing text, after the body (see
//   Report::continuation), so that a text of a megabyte costs a few lines
//   in its box and is laid out once in full.
// Without one, a growing text prints as a wrapped text of its box and every
// text in its own font.
#pragma once

#include "report/document.h"
#include "report/report.h"

#include <functional>
#include <string>
#include <vector>

namespace vanto::report {

// The lines a wrapped text breaks into in a box of that width (inside the
// box's padding) in a font, as it prints, the distance from one line's top
// to the next one's, and the width of a text on one line.
struct TextFlow {
    std::function<std::vector<std::string>(const std::string& text, const Font& font, Twips width)> lines;
    std::function<Twips(const Font& font)> lineHeight;
    std::function<double(const std::string& text, const Font& font)> width;

    explicit operator bool() const { return lines && lineHeight && width; }
};

// The smallest size a text shrinks to so that it fits its box.
inline constexpr double kSmallestPoints = 6;
// The room a text keeps clear at either side of its box.
inline constexpr Twips kTextPadding = 30;

// Whether a text fits its box in that font (see above); a text that is
// not wrapped is taken as one line, whatever it holds.
bool fitsBox(const std::string& text, const Font& font, bool wrap, Twips width, Twips height, const TextFlow& flow);

// The text as it prints on one line of a box of that width: whole where it
// fits, else cut so that it ends in "…" within the box's padding.
std::string elided(std::string text, const Font& font, Twips width, const TextFlow& flow);

// The report is taken by value: its events work on the copy.
Document produce(Report report, const TextFlow& flow = {});

} // namespace vanto::report
