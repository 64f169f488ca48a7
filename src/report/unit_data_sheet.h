// What the three one-unit data sheets (fan coil, terminal, air handler)
// share: the page header with the maker's picture, four caption lines that
// print empty, the title "Summary Output" and two rules; the page footer with
// the disclaimer; the fluid names; and the letter page they print on. Each
// sheet adds its own detail layout and formatting.
#pragma once

#include "report/report.h"

#include <string>
#include <string_view>

namespace vanto::report {

inline constexpr const char* kDataSheetTitle = "Summary Output";
inline constexpr const char* kDataSheetDisclaimer =
    "Design data sheet is not automatically updated after saving.  The results of this program are only an aid "
    "to the designer, and are not a substitute for professional design services.  Vanto accepts no liability for "
    "the adequacy of any resulting design or installation.  All data subject to change without notice.";

// Key of the maker's picture in the page header; the caller hands the painter
// and the exports the picture under this key.
inline constexpr const char* kLogoPicture = "logo";

// Where a sheet places the header's pieces, in twips; the fan-coil sheet's
// places by default. The title stands 90 under the first rule in a box that
// ends on the second, which holds its descenders clear of the rule; the
// rules end where the blocks' rules below them end (kSheetBlockWidth), and
// the second is the top rule of the sheet's first block (a block draws none
// of its own there, which would print a second line beside it).
struct DataSheetHeaderPlaces {
    Twips height = 1920;
    Twips pictureLeft = 90, pictureTop = 90;
    Twips captionLeft = 3960, captionTop = 0;  // four lines 360 apart, 3060 x 360
    Twips titleLeft = 1440, titleTop = 1530, titleWidth = 5760;
    Twips firstRule = 1440, secondRule = 1890;
};

// The page header band "PageHeader": picture "Image1" (3780 x 1260), caption
// lines "Label1", "Label65", "Label66", "Label67", title "Label2", rules
// "Line7" and "Line8". Its format event empties the caption lines on every page.
Band dataSheetPageHeader(const DataSheetHeaderPlaces& places = {});

// The page footer band "PageFooter" (765 high) with the disclaimer in "Field162".
Band dataSheetPageFooter();

// A glycol concentration as a sheet prints it: the number of the percent
// text (the text-to-number rule, "" giving 0) divided by 100, shown "##0%".
std::string concentrationText(std::string_view percentText);

// A fluid row of a sheet: a known fluid code prints its name in `fluid` and,
// for a glycol, its concentration in `concentration` ("" for water); any
// other code leaves both items as they are.
void nameFluid(Item& fluid, Item& concentration, const std::string& code, const std::string& percentText);

} // namespace vanto::report
