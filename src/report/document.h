// A produced report: its pages, each a list of texts, lines and pictures at
// their places on the paper, in twips from the paper's top left corner. The
// painter, the preview, the PDF and the Rich Text writers all read this; tests
// read it to see what a page shows.
#pragma once

#include "report/report.h"

#include <string>
#include <string_view>
#include <vector>

namespace vanto::report {

struct PlacedText {
    std::string name;  // the item it came from
    Twips left = 0, top = 0, width = 0, height = 0;
    std::string text;
    Font font;
    Align align = Align::Left;
    bool wrap = false;
};

struct PlacedLine {
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Twips width = 15;
};

struct PlacedPicture {
    Twips left = 0, top = 0, width = 0, height = 0;
    std::string key;
};

struct Page {
    std::vector<PlacedPicture> pictures;
    std::vector<PlacedLine> lines;
    std::vector<PlacedText> texts;

    // The first text of that item name or with exactly that text; null when none.
    const PlacedText* named(std::string_view itemName) const;
    const PlacedText* withText(std::string_view text) const;
};

struct Document {
    std::string title;
    Twips width = 0, height = 0;  // the paper as it prints
    bool landscape = false;
    std::vector<Page> pages;
};

} // namespace vanto::report
