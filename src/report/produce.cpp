#include "report/produce.h"

#include "common/number_pattern.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vanto::report {

const PlacedText* Page::named(std::string_view itemName) const {
    for (const PlacedText& t : texts)
        if (t.name == itemName) return &t;
    return nullptr;
}

const PlacedText* Page::withText(std::string_view text) const {
    for (const PlacedText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

namespace {

// Texts up to this many bytes are measured whole. A longer one is measured
// only as far as it takes to tell how it prints: no prefix of a text is
// wider than the text, and the lines of a prefix, all but its last, are the
// text's own first lines (where a line breaks depends on what comes before
// its end), so a text of any length that a work file may hold costs little
// more than one of a few pages.
constexpr std::size_t kMeasuredWhole = 4096;

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Where the UTF-8 character at byte n starts; the end of the text past it.
std::size_t characterStart(const std::string& text, std::size_t n) {
    if (n >= text.size()) return text.size();
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

// Where the character after the one at byte n starts.
std::size_t nextCharacter(const std::string& text, std::size_t n) {
    ++n;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Hands measure the prefixes of a long text, its first `first` bytes (by
// default kMeasuredWhole), four times as many and so on (each ending where a
// character starts), until measure says a prefix told enough, then the
// whole text; a text no longer than the first prefix at once whole.
template <typename Measure>
void measureByPrefixes(const std::string& text, Measure&& measure, std::size_t first = kMeasuredWhole) {
    for (std::size_t n = std::max<std::size_t>(first, 1); n < text.size(); n *= 4) {
        const std::size_t end = characterStart(text, n);
        if (end > 0 && measure(text.substr(0, end))) return;
    }
    measure(text);
}

// Whether a text is wider than room on one line.
bool widerThan(const std::string& text, const Font& font, double room, const TextFlow& flow) {
    bool wider = false;
    measureByPrefixes(text, [&](const std::string& prefix) { return wider = flow.width(prefix, font) > room; });
    return wider;
}

// The lines a wrapped text breaks into, as flow.lines gives them, as far as
// it takes to know its first `wanted`: all of them when it has no more than
// wanted + 1, else the first wanted + 1 and more, of which only the count
// may be relied on (the last one may end sooner than the text's own). The
// first prefix measured is about as long as wanted + 2 lines of characters
// a point wide could be: a page header's long job name, laid out again on
// every page, costs a few lines, not a few pages.
std::vector<std::string> leadingLines(const std::string& text, const Font& font, Twips width, std::size_t wanted,
                                      const TextFlow& flow) {
    std::vector<std::string> lines;
    const std::size_t lineBytes = static_cast<std::size_t>(std::max<Twips>(width, 0)) / kTwipsPerPoint + 1;
    measureByPrefixes(
        text,
        [&](const std::string& prefix) {
            lines = flow.lines(prefix, font, width);
            return lines.size() > wanted + 1;
        },
        (wanted + 2) * lineBytes);
    return lines;
}

} // namespace

bool fitsBox(const std::string& text, const Font& font, bool wrap, Twips width, Twips height, const TextFlow& flow) {
    const Twips room = width - 2 * kTextPadding;
    if (!wrap) return !widerThan(text, font, room, flow);
    // The lines first: a text too long for its box shows in its first lines,
    // before its every word is measured.
    const Twips pitch = flow.lineHeight(font);
    const std::size_t most = pitch > 0 ? static_cast<std::size_t>(std::max<Twips>(0, height / pitch)) : text.size();
    const auto lines = static_cast<Twips>(leadingLines(text, font, width, most, flow).size());
    if (lines * pitch > height) return false;
    std::string word;
    for (char c : text + ' ') {
        if (isBlank(c)) {
            if (!word.empty() && flow.width(word, font) > room) return false;
            word.clear();
        } else {
            word += c;
        }
    }
    return true;
}

namespace {

const std::string kEllipsis = "\u2026";

// The text cut, where needed, so that it and `ending` ("…", or "…" and a
// reference) after it fit one line of the box; the ending alone
// when nothing else does. The cut is the longest that fits, after a whole
// character and less the blanks it ends in; since a longer cut is never
// narrower, it is found by halving, which measures a few cuts of about a
// line each, however long the text.
std::string withEnding(std::string text, const Font& font, Twips width, const TextFlow& flow,
                       const std::string& ending = kEllipsis) {
    const double room = width - 2 * kTextPadding;
    auto trim = [](std::string& t) {
        while (!t.empty() && isBlank(t.back())) t.pop_back();
    };
    trim(text);
    // The text cut after byte `end` (where a character starts), with "…".
    auto cutAt = [&](std::size_t end) {
        std::string cut = text.substr(0, end);
        trim(cut);
        return cut + ending;
    };
    auto fits = [&](std::size_t end) { return !widerThan(cutAt(end), font, room, flow); };
    if (fits(text.size())) return text + ending;
    // A cut that fits (0 when none does) and a longer one that does not:
    // cuts twice as long each time, from a few characters on.
    std::size_t good = 0, bad = text.size();
    for (std::size_t n = 16; n < bad; n *= 2) {
        const std::size_t end = characterStart(text, n);
        if (end <= good) continue;
        if (!fits(end)) {
            bad = end;
            break;
        }
        good = end;
    }
    // Then halving between them, on character starts.
    while (true) {
        std::size_t middle = characterStart(text, good + (bad - good) / 2);
        if (middle <= good) middle = nextCharacter(text, good);
        if (middle >= bad) break;
        if (fits(middle)) good = middle;
        else bad = middle;
    }
    return cutAt(good);
}

} // namespace

std::string elided(std::string text, const Font& font, Twips width, const TextFlow& flow) {
    if (!widerThan(text, font, width - 2 * kTextPadding, flow)) return text;
    return withEnding(std::move(text), font, width, flow);
}

namespace {

// The font a text prints in: its own, or a smaller one where that does not
// fit its box.
Font fittedFont(const Item& i, const std::string& text, const TextFlow& flow) {
    Font font = i.font;
    if (!flow || i.grow || i.stretch) return font;
    while (font.points - 0.5 >= kSmallestPoints && !fitsBox(text, font, i.wrap, i.width, i.height, flow))
        font.points -= 0.5;
    return font;
}

// The smallest size fittedFont gives a text of that font.
Font smallestFont(Font font) {
    while (font.points - 0.5 >= kSmallestPoints) font.points -= 0.5;
    return font;
}

// A printed number: digits, with only signs, separators and a percent sign
// beside them ("1,234.5", "-0.75", "12%").
bool isNumberText(std::string_view text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != ',' && c != '-' && c != '+' && c != '%') return false;
    }
    return digit;
}

// A number too wide for its box even at the smallest size keeps every
// digit: it takes the box's padding, then a smaller size still, in half
// points, until it fits the box's whole width.
Font wholeNumberFont(const std::string& text, Font font, Twips width, const TextFlow& flow) {
    const double wide = flow.width(text, font);
    if (wide <= width || wide <= 0) return font;
    font.points = std::max(0.5, std::floor(font.points * width / wide * 2) / 2);
    while (font.points > 0.5 && flow.width(text, font) > width) font.points -= 0.5;
    return font;
}

bool isStretchingText(const Item& i, const TextFlow& flow) {
    return flow && (i.stretch || i.whole) && i.visible && !i.text.empty() &&
           (i.kind == ItemKind::Label || i.kind == ItemKind::Field);
}

// What a report's production shares with its sub-reports: the text flow,
// the whole texts that go on after the body, and how tall a band a fresh
// page holds.
struct Production {
    Production(const TextFlow& f, const Continuation* c) : flow(f), continuation(c) {}

    const TextFlow& flow;
    const Continuation* continuation;  // the produced report's, or none
    // The whole texts that go on after the body, in the order they first
    // printed, and each one's number.
    std::deque<std::string> continued;
    std::unordered_map<std::string_view, int> numbers;
    // What the pager tells, set by produce() before the body is emitted.
    // The tallest band a fresh page holds; a detail row's under the heading
    // that repeats over it.
    std::function<Twips(bool detail)> tallest;
    // What is left of the current page, and whether its last band is a
    // heading with no row under it yet.
    std::function<Twips()> roomLeft;
    std::function<bool()> headingAlone;

    // The number a whole text goes on under after the body.
    int numberOf(const std::string& text) {
        if (const auto known = numbers.find(text); known != numbers.end()) return known->second;
        continued.push_back(text);
        const int number = static_cast<int>(continued.size());
        numbers.emplace(continued.back(), number);
        return number;
    }
};

constexpr Twips kNoLimit = std::numeric_limits<Twips>::max() / 4;

// The most pages a band grown by a whole text runs on over (its lines past
// them go on after the body): a tag of about a thousand characters prints
// in its cell, one of a megabyte costs a few pages of lines there.
constexpr int kWholeTextPages = 3;

// A text's wrapped lines in its own font, at most `most` (0: every one;
// the text itself where it makes none). A text that needs more prints
// `most`, the last one ending in `ending()`: however that line ends, the
// ellipsis says text is missing.
std::vector<std::string> wrappedLines(const Item& i, std::size_t most, const TextFlow& flow,
                                      const std::function<std::string()>& ending) {
    std::vector<std::string> lines =
        most > 0 ? leadingLines(i.text, i.font, i.width, most, flow) : flow.lines(i.text, i.font, i.width);
    if (lines.empty()) lines.push_back(i.text);
    if (most == 0 || lines.size() <= most) return lines;
    lines.resize(most);
    lines.back() = withEnding(lines.back(), i.font, i.width, flow, ending());
    return lines;
}

// The lines a stretching text prints on: the text itself where it fits on
// one line, else its wrapped lines, at most maxLines, the last one ending
// in an ellipsis when text is left over.
std::vector<std::string> stretchLines(const Item& i, const TextFlow& flow) {
    // Whether it fits first: a long text is not searched for line ends.
    if (fitsBox(i.text, i.font, false, i.width, i.height, flow) && i.text.find_first_of("\r\n") == std::string::npos)
        return {i.text};
    return wrappedLines(i, i.maxLines > 0 ? std::size_t(i.maxLines) : 0, flow, [] { return kEllipsis; });
}

// The lines a whole text prints on: the text itself where it fits on one
// line (one that does not stretch at the smallest size it may shrink to),
// else its wrapped lines in its own font, at most `most`. A text that needs
// more prints `most`, the last one ending in "…" and the reference of the
// continuation it goes on in (in "…" alone where the report continues none).
std::vector<std::string> wholeLines(const Item& i, Production& prod, std::size_t most) {
    if (!i.stretch || i.text.find_first_of("\r\n") == std::string::npos) {
        const Font oneLine = i.stretch ? i.font : smallestFont(i.font);
        if (fitsBox(i.text, oneLine, false, i.width, i.height, prod.flow)) return {i.text};
    }
    return wrappedLines(i, most, prod.flow, [&] {
        return prod.continuation && prod.continuation->reference
                   ? kEllipsis + " " + prod.continuation->reference(prod.numberOf(i.text))
                   : kEllipsis;
    });
}

// The band with its stretching texts laid out: a text that takes more than
// one line becomes one text per line, centred line by line where the box
// centred its one line, and whatever lies at or below the foot of a grown
// box moves down by the growth (a point below several grown boxes by the
// most that reaches it), lines end by end. The band grows by the most.
// Nothing when no text grows: the band prints as it is.
//
// A whole text takes as many lines as keep the band within kWholeTextPages
// fresh pages (`tallest` each), given how far the texts above it move it
// down: it is laid out after the others, top to bottom.
std::optional<Band> stretched(const Band& band, Production& prod, Twips tallest = kNoLimit) {
    const TextFlow& flow = prod.flow;
    struct Grown {
        std::size_t index;
        std::vector<std::string> lines;
        Twips pitch = 0;
        Twips shift = 0;  // how far the box itself moves down
        Twips extra = 0;  // how much taller it grows
    };
    std::vector<Grown> grown;
    std::vector<std::size_t> whole;
    const auto addGrown = [&](std::size_t n, std::vector<std::string> lines) {
        const Twips pitch = std::max<Twips>(1, flow.lineHeight(band.items[n].font));
        const auto count = static_cast<Twips>(lines.size());
        grown.push_back({n, std::move(lines), pitch, 0, (count - 1) * pitch});
    };
    for (std::size_t n = 0; n < band.items.size(); ++n) {
        const Item& i = band.items[n];
        if (!isStretchingText(i, flow)) continue;
        if (i.whole) {
            whole.push_back(n);
            continue;
        }
        std::vector<std::string> lines = stretchLines(i, flow);
        if (lines.size() == 1 && lines.front() == i.text) continue;
        addGrown(n, std::move(lines));
    }

    const auto foot = [&](const Grown& g) { return band.items[g.index].top + band.items[g.index].height; };
    const auto shiftAt = [&](Twips y) {
        Twips s = 0;
        for (const Grown& g : grown)
            if (foot(g) <= y) s = std::max(s, g.shift + g.extra);
        return s;
    };
    // Top to bottom, so a box's own shift is known before what lies below it.
    const auto settle = [&] {
        std::sort(grown.begin(), grown.end(),
                  [&](const Grown& a, const Grown& b) { return band.items[a.index].top < band.items[b.index].top; });
        for (Grown& g : grown) g.shift = 0;
        for (Grown& g : grown) g.shift = shiftAt(band.items[g.index].top);
    };
    settle();
    std::sort(whole.begin(), whole.end(),
              [&](std::size_t a, std::size_t b) { return band.items[a].top < band.items[b].top; });
    for (const std::size_t n : whole) {
        const Item& i = band.items[n];
        const Twips pitch = std::max<Twips>(1, flow.lineHeight(i.font));
        const Twips room = (tallest >= kNoLimit / kWholeTextPages ? kNoLimit : tallest * kWholeTextPages) -
                           band.height - shiftAt(i.top);
        const auto most = static_cast<std::size_t>(std::max<Twips>(1, 1 + room / pitch));
        std::vector<std::string> lines = wholeLines(i, prod, most);
        if (lines.size() == 1 && lines.front() == i.text) continue;
        addGrown(n, std::move(lines));
        settle();
    }
    if (grown.empty()) return std::nullopt;

    Band out = band;
    out.items.clear();
    std::vector<const Grown*> byIndex(band.items.size(), nullptr);
    for (const Grown& g : grown) byIndex[g.index] = &g;
    for (std::size_t n = 0; n < band.items.size(); ++n) {
        const Item& i = band.items[n];
        if (const Grown* g = byIndex[n]) {
            const Twips first = i.top + g->shift + (i.height - g->pitch) / 2;
            // Each line a copy of the box but for its text, which may be long.
            Item box = i;
            box.text.clear();
            for (std::size_t l = 0; l < g->lines.size(); ++l) {
                Item line = box;
                line.top = first + static_cast<Twips>(l) * g->pitch;
                line.height = g->pitch;
                line.text = g->lines[l];
                line.wrap = false;
                line.stretch = false;
                out.items.push_back(std::move(line));
            }
            continue;
        }
        Item moved = i;
        if (i.kind == ItemKind::Line) {
            moved.y1 += shiftAt(i.y1);
            moved.y2 += shiftAt(i.y2);
        } else {
            moved.top += shiftAt(i.top);
        }
        out.items.push_back(std::move(moved));
    }
    Twips most = 0;
    for (const Grown& g : grown)
        if (foot(g) <= band.height) most = std::max(most, g.shift + g.extra);
    out.height += most;
    return out;
}

// A slice of a printed band: its items in the slice's own coordinates, the
// slice's height, and how far right of the band's left edge it prints (the
// left of the sub-report item it came from).
struct Chunk {
    std::vector<Item> items;
    Twips height = 0;
    Twips dx = 0;
    bool newPage = false;
    // A detail row, a heading that repeats over the rows, or anything else.
    enum class Role { Other, Detail, RepeatedHeading } role = Role::Other;
};

using ChunkSink = std::function<void(Chunk)>;

// Every bound field of the band its value from the row (none: empty).
void bindBand(Band& band, const Record* row) {
    for (Item& i : band.items)
        if (i.kind == ItemKind::Field && !i.dataField.empty())
            i.text = row ? formatTextPattern(row->text(i.dataField), i.format) : std::string();
}

// A row becoming current gives every bound field of every band its value,
// before any band is formatted for it; a band printed later (a group footer)
// shows what its events made of those values.
void bindFields(Report& report, const Record* row) {
    for (Band& band : report.bands) bindBand(band, row);
}

const Record* firstRow(const Report& r) { return r.rows.empty() ? nullptr : &r.rows.front(); }
const Record* lastRow(const Report& r) { return r.rows.empty() ? nullptr : &r.rows.back(); }

// Formats a band; whether it prints.
bool formatBand(Report& report, Band& band, const Record* row) {
    if (band.format) band.format(report, band, row);
    return band.visible;
}

Twips itemTop(const Item& i) { return i.kind == ItemKind::Line ? std::min(i.y1, i.y2) : i.top; }

void shiftDown(Item& i, Twips dy) {
    i.top += dy;
    i.y1 += dy;
    i.y2 += dy;
}

void emitBody(Report& report, Production& prod, const ChunkSink& sink);

bool isSubReport(const Item& i) { return i.kind == ItemKind::SubReport && i.visible && i.subReport; }

bool isGrowingText(const Item& i, const TextFlow& flow) {
    return flow && i.grow && i.visible && !i.text.empty() &&
           (i.kind == ItemKind::Label || i.kind == ItemKind::Field);
}

// A growing text as one chunk per line, each line a text of its own at the
// chunk's top.
std::vector<Chunk> lineChunks(const Item& text, const TextFlow& flow) {
    const Twips pitch = std::max<Twips>(1, flow.lineHeight(text.font));
    std::vector<Chunk> chunks;
    // Each line a copy of the text's item but for the text itself.
    Item item = text;
    item.text.clear();
    for (std::string& l : flow.lines(text.text, text.font, text.width)) {
        Item line = item;
        line.top = 0;
        line.height = pitch;
        line.text = std::move(l);
        line.wrap = false;
        line.grow = false;
        chunks.push_back(Chunk{{std::move(line)}, pitch, 0, false});
    }
    return chunks;
}

bool isBox(const Item& i) { return i.kind != ItemKind::Line && i.kind != ItemKind::SubReport; }

// The part of a band from y0 to y1 as a chunk of its own: a text or picture
// whose top lies in it, a level line whose height lies in it (the band's
// foot in the last part) and each upright line cut to it.
Chunk slice(const Band& band, Twips y0, Twips y1, Chunk::Role role) {
    Chunk chunk{{}, y1 - y0, 0, false, role};
    const bool last = y1 >= band.height;
    for (const Item& i : band.items) {
        if (i.kind == ItemKind::SubReport) continue;
        Item part = i;
        if (isBox(i)) {
            if (i.top < y0 || (i.top >= y1 && !last)) continue;
        } else if (i.y1 == i.y2) {
            if (i.y1 < y0 || (i.y1 >= y1 && !(last && i.y1 == y1))) continue;
        } else {
            const Twips top = std::min(i.y1, i.y2), bottom = std::max(i.y1, i.y2);
            if (bottom <= y0 || top >= y1) continue;
            const bool down = i.y1 <= i.y2;
            (down ? part.y1 : part.y2) = std::max(top, y0);
            (down ? part.y2 : part.y1) = std::min(bottom, y1);
        }
        shiftDown(part, -y0);
        chunk.items.push_back(std::move(part));
    }
    return chunk;
}

// A band as it prints: whole where a page holds it, else in slices, the
// first in what is left of the current page (or on a fresh one where no cut
// fits there) and each further one on a fresh page, so that a detail row
// taller than a page runs on under the headings that repeat over it, its
// grid with it. A row that a fresh page holds starts on the next page where
// the current one cannot hold it, unless that leaves a heading alone at the
// page's foot: it then starts under the heading. A cut falls between texts,
// at the top of one, as low as the page allows; where none does (a text or
// blank space taller than the page), at the next, and the slice runs past
// the page's foot as a band taller than a page did before.
void emitSliced(const Band& band, Chunk::Role role, Production& prod, const ChunkSink& sink) {
    const Twips tallest = prod.tallest(role == Chunk::Role::Detail);
    // A band that starts a page has a fresh one.
    const Twips roomLeft = band.newPage ? tallest : std::min(prod.roomLeft(), tallest);
    const bool underHeading = role == Chunk::Role::Detail && prod.headingAlone();
    if (band.height <= roomLeft || tallest <= 0 || (band.height <= tallest && !underHeading)) {
        sink(Chunk{band.items, band.height, 0, band.newPage, role});
        return;
    }
    // A cut falls where a text or picture begins, so that every slice shows
    // one.
    std::vector<Twips> cuts;
    for (const Item& i : band.items)
        if (isBox(i) && i.visible) cuts.push_back(i.top);
    std::sort(cuts.begin(), cuts.end());
    const auto between = [&](Twips y) {
        for (const Item& i : band.items)
            if (isBox(i) && i.visible && i.top < y && y < i.top + i.height) return false;
        return true;
    };
    // The cut furthest down in (y0, y0 + room]; 0 when none.
    const auto cutBelow = [&](Twips y0, Twips room) {
        for (auto c = std::upper_bound(cuts.begin(), cuts.end(), y0 + room); c != cuts.begin();) {
            --c;
            if (*c <= y0) break;
            if (between(*c)) return *c;
        }
        return Twips(0);
    };
    // The first cut past y0; the band's end when none.
    const auto cutAfter = [&](Twips y0) {
        for (auto c = std::upper_bound(cuts.begin(), cuts.end(), y0); c != cuts.end(); ++c)
            if (between(*c)) return *c;
        return band.height;
    };
    Twips y0 = 0;
    bool first = true;
    while (y0 < band.height) {
        const Twips room = first ? roomLeft : tallest;
        Twips y1 = band.height;
        if (band.height - y0 > room) {
            y1 = cutBelow(y0, room);
            if (y1 == 0 && room < tallest) y1 = cutBelow(y0, tallest);
            // Past a text taller than the page, or blank space, the next
            // cut or the band's end, running past the page's foot.
            if (y1 == 0) y1 = cutAfter(y0);
        }
        Chunk part = slice(band, y0, y1, role);
        part.newPage = first && band.newPage;
        sink(std::move(part));
        y0 = y1;
        first = false;
    }
}

// The chunks of a formatted band: the whole band, or, when it holds a
// visible sub-report or a growing text, the part above it, the sub-report's
// bands or the text's lines, and the part below it, moved down by however
// much the sub-report or the text grew. The part below a growing item is no
// detail row nor heading of its own. A whole text keeps the band within a
// page.
void emitBand(const Band& formatted, Production& prod, const ChunkSink& sink, bool ownRole = true) {
    const TextFlow& flow = prod.flow;
    const bool detail = ownRole && formatted.kind == BandKind::Detail;
    const std::optional<Band> laidOut = stretched(formatted, prod, prod.tallest(detail));
    const Band& band = laidOut ? *laidOut : formatted;
    const auto sub = std::find_if(band.items.begin(), band.items.end(),
                                  [&](const Item& i) { return isSubReport(i) || isGrowingText(i, flow); });
    if (sub == band.items.end()) {
        const Chunk::Role role = !ownRole                      ? Chunk::Role::Other
                                 : band.kind == BandKind::Detail ? Chunk::Role::Detail
                                 : band.repeat                 ? Chunk::Role::RepeatedHeading
                                                               : Chunk::Role::Other;
        emitSliced(band, role, prod, sink);
        return;
    }
    const Twips subBottom = sub->top + sub->height;
    Chunk above{{}, sub->top, 0, band.newPage};
    // What lies below goes on as a band of its own, which may grow in turn.
    Band below = band;
    below.items.clear();
    below.height = std::max<Twips>(0, band.height - subBottom);
    below.newPage = false;
    for (const Item& i : band.items) {
        if (&i == &*sub || (i.kind == ItemKind::SubReport && itemTop(i) < subBottom)) continue;
        if (itemTop(i) >= subBottom) {
            below.items.push_back(i);
            shiftDown(below.items.back(), -subBottom);
        } else {
            above.items.push_back(i);
        }
    }

    Twips grown = 0;
    if (isSubReport(*sub)) {
        sink(std::move(above));
        Report child = *sub->subReport;
        if (child.start) child.start(child);
        const Twips dx = sub->left;
        emitBody(child, prod, [&](Chunk c) {
            c.dx += dx;
            grown += c.height;
            sink(std::move(c));
        });
    } else {
        std::vector<Chunk> lines = lineChunks(*sub, flow);
        // The first line stays with what stands above it (a caption).
        if (!lines.empty()) {
            Chunk& first = lines.front();
            shiftDown(first.items.front(), above.height);
            above.items.push_back(std::move(first.items.front()));
            above.height += first.height;
            grown += first.height;
        }
        sink(std::move(above));
        for (std::size_t n = 1; n < lines.size(); ++n) {
            grown += lines[n].height;
            sink(std::move(lines[n]));
        }
    }
    if (grown < sub->height) sink(Chunk{{}, sub->height - grown, 0, false});
    emitBand(below, prod, sink, false);
}

// Prints the report's group headers, one detail per row and its group
// footers into the sink.
void emitBody(Report& report, Production& prod, const ChunkSink& sink) {
    auto print = [&](BandKind kind, const Record* row) {
        for (Band& band : report.bands)
            if (band.kind == kind && formatBand(report, band, row)) emitBand(band, prod, sink);
    };
    bindFields(report, firstRow(report));
    print(BandKind::GroupHeader, firstRow(report));
    for (const Record& row : report.rows) {
        if (&row != firstRow(report)) bindFields(report, &row);
        print(BandKind::Detail, &row);
    }
    print(BandKind::GroupFooter, lastRow(report));
}

// The whole texts too long for a page, after the body: the continuation's
// heading once, then its text band once per text, its fields bound to the
// text's reference and the text.
void emitContinued(const Continuation& continuation, Production& prod, const ChunkSink& sink) {
    if (prod.continued.empty()) return;
    if (continuation.heading.visible) emitBand(continuation.heading, prod, sink);
    for (std::size_t n = 0; n < prod.continued.size(); ++n) {
        Record row;
        if (continuation.reference) row.add("Reference", continuation.reference(static_cast<int>(n + 1)));
        row.add("Text", prod.continued[n]);
        Band band = continuation.text;
        bindBand(band, &row);
        if (band.visible) emitBand(band, prod, sink);
    }
}

class Pager {
public:
    Pager(Report& report, Production& prod) : report_(report), prod_(prod), flow_(prod.flow) {
        doc_.title = report.title;
        doc_.width = report.page.width();
        doc_.height = report.page.height();
        doc_.landscape = report.page.landscape;
        for (Band& band : report.bands) {
            if (band.kind == BandKind::PageHeader && !header_) header_ = &band;
            if (band.kind == BandKind::PageFooter && !footer_) footer_ = &band;
        }
    }

    void startPage() {
        doc_.pages.emplace_back();
        const PageSetup& ps = report_.page;
        bodyTop_ = ps.marginTop;
        if (header_ && formatBand(report_, *header_, firstRow(report_))) {
            const std::optional<Band> laidOut = stretched(*header_, prod_);
            const Band& header = laidOut ? *laidOut : *header_;
            emit(header.items, ps.marginLeft, ps.marginTop);
            bodyTop_ += header.height;
        }
        bodyBottom_ = ps.height() - ps.marginBottom - (footer_ && footer_->visible ? footer_->height : 0);
        cursor_ = bodyTop_;
    }

    void place(Chunk chunk) {
        const bool pageHasBody = cursor_ > bodyTop_;
        if (pageHasBody && (chunk.newPage || cursor_ + chunk.height > bodyBottom_)) {
            finishPage();
            startPage();
            // Rows that go on on a new page get their heading again.
            if (chunk.role == Chunk::Role::Detail && heading_) place(*heading_);
        }
        if (chunk.role == Chunk::Role::RepeatedHeading)
            heading_ = chunk;
        else if (chunk.role == Chunk::Role::Other)
            heading_.reset();  // the rows under the heading have ended
        emit(chunk.items, report_.page.marginLeft + chunk.dx, cursor_);
        cursor_ += chunk.height;
        lastRole_ = chunk.role;
    }

    Document finish() {
        finishPage();
        return std::move(doc_);
    }

    // The tallest band a fresh page like the current one holds; a detail
    // row's under the heading that repeats over it.
    Twips tallest(bool detail) const {
        return bodyBottom_ - bodyTop_ - (detail && heading_ ? heading_->height : 0);
    }

    // What is left of the current page below what it prints so far.
    Twips roomLeft() const { return bodyBottom_ - cursor_; }

    // Whether the current page ends in a heading with no row under it.
    bool headingAlone() const { return lastRole_ == Chunk::Role::RepeatedHeading; }

private:
    void finishPage() {
        const PageSetup& ps = report_.page;
        if (footer_ && formatBand(report_, *footer_, firstRow(report_)))
            emit(footer_->items, ps.marginLeft, ps.height() - ps.marginBottom - footer_->height);
    }

    void emit(const std::vector<Item>& items, Twips x, Twips y) {
        Page& page = doc_.pages.back();
        const int pageNumber = static_cast<int>(doc_.pages.size());
        for (const Item& i : items) {
            if (!i.visible) continue;
            switch (i.kind) {
            case ItemKind::Line:
                page.lines.push_back({i.x1 + x, i.y1 + y, i.x2 + x, i.y2 + y, i.lineWidth});
                break;
            case ItemKind::Picture:
                page.pictures.push_back({i.left + x, i.top + y, i.width, i.height, i.picture});
                break;
            case ItemKind::Label:
            case ItemKind::Field:
            case ItemKind::PageNumber: {
                std::string text = i.kind == ItemKind::PageNumber ? i.text + std::to_string(pageNumber) : i.text;
                if (text.empty()) break;
                Font font = fittedFont(i, text, flow_);
                // Where even the smallest size is too wide for one line, the
                // cut shows; a number and a whole text's line are never cut.
                if (flow_ && !i.wrap && !fitsBox(text, font, false, i.width, i.height, flow_)) {
                    if (isNumberText(text) || i.whole) font = wholeNumberFont(text, font, i.width, flow_);
                    else text = elided(std::move(text), font, i.width, flow_);
                }
                page.texts.push_back({i.name, i.left + x, i.top + y, i.width, i.height, std::move(text), font,
                                      i.align, i.wrap});
                break;
            }
            case ItemKind::SubReport:
                break;
            }
        }
    }

    Report& report_;
    Production& prod_;
    const TextFlow& flow_;
    Document doc_;
    Band* header_ = nullptr;
    Band* footer_ = nullptr;
    std::optional<Chunk> heading_;  // the heading over the rows being printed
    Chunk::Role lastRole_ = Chunk::Role::Other;
    Twips bodyTop_ = 0, bodyBottom_ = 0, cursor_ = 0;
};

} // namespace

Document produce(Report report, const TextFlow& flow) {
    if (report.start) report.start(report);
    bindFields(report, firstRow(report));  // the first page header shows the first row
    Production prod(flow, report.continuation ? &*report.continuation : nullptr);
    Pager pager(report, prod);
    pager.startPage();
    prod.tallest = [&](bool detail) { return pager.tallest(detail); };
    prod.roomLeft = [&] { return pager.roomLeft(); };
    prod.headingAlone = [&] { return pager.headingAlone(); };
    const ChunkSink sink = [&](Chunk c) { pager.place(std::move(c)); };
    emitBody(report, prod, sink);
    if (prod.continuation) emitContinued(*prod.continuation, prod, sink);
    return pager.finish();
}

} // namespace vanto::report
