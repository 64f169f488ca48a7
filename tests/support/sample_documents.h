// Small produced documents for the tests of the report files: two pages of
// texts with the characters Rich Text escapes, a wrapped text, a rule and
// pictures, and the picture set they name.
#pragma once

#include "platform/report/report_painter.h"
#include "report/document.h"

#include <QImage>

namespace vanto::testing {

inline report::Document twoPages() {
    report::Document doc;
    doc.title = "Fan Coil Data Sheet";
    doc.width = 12240;
    doc.height = 15840;
    doc.pages.resize(2);
    report::Twips top = 2000;
    auto text = [&top](const char* t) {
        report::PlacedText p;
        p.left = 1440;
        p.top = top;
        top += 400;
        p.width = 4000;
        p.height = 270;
        p.text = t;
        return p;
    };
    doc.pages[0].texts = {text("Entering Dry Bulb Temp:"), text("(\xC2\xB0" "F)"), text("a{b}c\\d"),
                          text("Levels 2 to 9\r\nChilled water"), text("One\nline")};
    doc.pages[0].texts[3].wrap = true;
    doc.pages[0].texts[3].height = 540;
    doc.pages[0].lines = {{1440, 3000, 10530, 3000, 15}};
    doc.pages[0].pictures = {{1530, 1530, 3780, 1260, "logo"}, {0, 0, 100, 100, "unknown"}};
    doc.pages[1].texts = {text("Page 2")};
    return doc;
}

inline platform::PictureSet logo() {
    QImage image(52, 17, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return {{"logo", image}};
}

} // namespace vanto::testing
