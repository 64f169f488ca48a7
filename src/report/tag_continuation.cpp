#include "report/tag_continuation.h"

#include <string>
#include <utility>

namespace vanto::report {
namespace {

constexpr Twips kLineHeight = 270;
constexpr Twips kReferenceWidth = 540;
constexpr Twips kSpaceAbove = 180;

// The reference of the nth tag continued: "(1)".
std::string tagReference(int number) { return "(" + std::to_string(number) + ")"; }

} // namespace

Continuation tagContinuation(Twips width) {
    Continuation c;
    c.heading.kind = BandKind::GroupFooter;
    c.heading.name = "TagsInFull";
    c.heading.height = kSpaceAbove + kLineHeight;
    Item caption = label("lblTagsInFull", 0, kSpaceAbove, width, kLineHeight, kTagsInFullCaption);
    caption.font.bold = true;
    c.heading.items.push_back(std::move(caption));

    c.text.kind = BandKind::GroupFooter;
    c.text.name = "TagInFull";
    c.text.height = kLineHeight;
    c.text.items.push_back(field("txtTagReference", 0, 0, kReferenceWidth, kLineHeight, "Reference"));
    Item text = field("txtTagInFull", kReferenceWidth, 0, width - kReferenceWidth, kLineHeight, "Text");
    text.wrap = true;
    text.grow = true;
    c.text.items.push_back(std::move(text));
    c.reference = tagReference;
    return c;
}

} // namespace vanto::report
