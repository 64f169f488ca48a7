// The design list's Tag column, which tells the designs apart: as wide as
// its widest tag, so that every tag shows whole, and never narrower than
// the list's other columns; the list scrolls sideways past a long one, as
// the batch list does. A stored text past what any list could show (a tag
// of a megabyte, listed_values.h) shows its beginning and "…" there; the
// pages print it whole.
#pragma once

class QTableView;

namespace vanto::shell {

// Sizes the Tag column of the list (the column headed "Tag") to the tags
// its model now holds; a list without one is left as it is.
void fitTagColumn(QTableView* list);

} // namespace vanto::shell
