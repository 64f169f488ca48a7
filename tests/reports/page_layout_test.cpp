// Every report layout as it prints, filled with its widest expected texts:
// every label and field fits the box it prints in, measured with the report
// font's metrics (a clipped cell cannot be seen in the text alone), never
// smaller than the smallest size a text shrinks to; the widest texts are
// really printed; and a picture of every page for a reviewer.
#include "layout_samples.h"
#include "catalog/air_handler_catalog.h"
#include "catalog/air_handler_selection.h"
#include "catalog/fan_coil_catalog.h"
#include "catalog/fan_coil_model_number.h"
#include "catalog/terminal_catalog.h"
#include "platform/report/report_painter.h"
#include "report/produce.h"
#include "report/sheet_rows.h"
#include "report/unit_data_sheet.h"
#include "support/screenshots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::reports {
namespace {

using testing::Layout;

struct LayoutCase {
    Layout layout;
    UnitSystem units;
    std::vector<const char*> widest;  // texts that must print whole
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << testing::layoutName(c.layout) << (c.units == UnitSystem::Metric ? " Metric" : " English");
}

class PageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayout, EveryTextFitsItsBox) {
    const LayoutCase& c = GetParam();
    const std::string name = testing::layoutName(c.layout) + (c.units == UnitSystem::Metric ? "_Metric" : "_English");
    const std::vector<report::Document> docs = testing::widestPages(c.layout, c.units);
    std::vector<std::string> printed;
    for (std::size_t d = 0; d < docs.size(); ++d) {
        for (std::size_t p = 0; p < docs[d].pages.size(); ++p) {
            for (const report::PlacedText& t : docs[d].pages[p].texts) {
                printed.push_back(t.text);
                EXPECT_TRUE(report::fitsBox(t.text, t.font, t.wrap, t.width, t.height, platform::reportTextFlow()))
                    << t.name << " \"" << t.text << "\" at " << t.font.points << " pt: "
                    << platform::textWidth(t.text, t.font) << " wide in " << t.width << " x " << t.height;
                EXPECT_GE(t.font.points, report::kSmallestPoints) << t.name;
            }
            const std::string picture = "layout_" + name + "_" + std::to_string(d + 1) + "_" + std::to_string(p + 1) + ".png";
            EXPECT_TRUE(platform::renderPage(docs[d], static_cast<int>(p), 120, {})
                            .save(vanto::testing::screenshotPath(picture.c_str())));
        }
    }
    for (const char* text : c.widest)
        EXPECT_NE(std::find(printed.begin(), printed.end(), text), printed.end()) << text << " is not printed";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PageLayout,
    ::testing::Values(
        LayoutCase{Layout::FanCoilSheet, UnitSystem::English,
                   {"ZKY10-A-3-B-HI", "1,440.0", "62,500.00", "141,100.00", "(Volts)", "(GPM)", "(BTU/Hr)", "10000",
                    "Ethylene Glycol", "Propylene Glycol", "R-410A"}},
        LayoutCase{Layout::FanCoilSheet, UnitSystem::Metric, {"679.61", "18.32", "0.789", "(L/Sec)", "(kPa)"}},
        LayoutCase{Layout::TerminalSheet, UnitSystem::English,
                   {"XKZ24X16-3Row", "6,800.0", "141,100.00", "(Volts)", "208/240 1Ph"}},
        LayoutCase{Layout::TerminalSheet, UnitSystem::Metric, {"3,209.27", "0.125", "(L/Sec)"}},
        LayoutCase{Layout::AirHandlerSheet, UnitSystem::English, {"QUN80C6800PR", "10,000.0", "625,000", "(Volts)"}},
        LayoutCase{Layout::AirHandlerSheet, UnitSystem::Metric, {"4,719.47", "183.17", "8.218", "(L/Sec)"}},
        LayoutCase{Layout::FanCoilSummary, UnitSystem::English,
                   {"QNT08-HI", "ZKY10-HI", "XKZ24", "FCU-B2-101A", "1,440", "62.50", "141.10", "(GPM)",
                    "Elect. Motor Volt (Volts)", "(Mbtuh)", "(ft wg)", "208/240 1Ph"}},
        LayoutCase{Layout::FanCoilSummary, UnitSystem::Metric, {"679.61", "0.789", "(L/S)", "(kPa)", "(kW)"}},
        LayoutCase{Layout::AirHandlerSummary, UnitSystem::English, {"QUN80C6800PR", "10,000", "625.00", "(Mbtuh)"}},
        LayoutCase{Layout::AirHandlerSummary, UnitSystem::Metric, {"4,719.47", "8.218", "183.17", "(L/S)", "(kPa)"}},
        LayoutCase{Layout::TerminalSummary, UnitSystem::English, {"XKZ24", "6,800.0", "141.10", "10.5", "24.5"}},
        LayoutCase{Layout::TerminalSummary, UnitSystem::Metric, {"3,209.27", "41.35", "0.125", "24.5"}}),
    [](const auto& info) {
        return testing::layoutName(info.param.layout) +
               (info.param.units == UnitSystem::Metric ? "Metric" : "English");
    });

// ---- the data sheets' rules ---------------------------------------------------

struct SheetCase {
    Layout layout;
    UnitSystem units;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << testing::layoutName(c.layout) << (c.units == UnitSystem::Metric ? " Metric" : " English");
}

class SheetRules : public ::testing::TestWithParam<SheetCase> {};

// Every rule of a data sheet is one line straight across the sheet, from the
// left margin to the blocks' width, never paired with a second one beside
// it; the title stands between the header's two rules with its whole line,
// descenders included, clear of both.
TEST_P(SheetRules, AreSingleAcrossTheSheetAndClearOfTheTitle) {
    const SheetCase& c = GetParam();
    for (const report::Document& doc : testing::widestPages(c.layout, c.units)) {
        for (const report::Page& page : doc.pages) {
            std::vector<report::Twips> rules;
            for (const report::PlacedLine& l : page.lines) {
                ASSERT_EQ(l.y1, l.y2) << "a sheet draws level rules only";
                EXPECT_EQ(std::min(l.x1, l.x2), 1440) << "rule at " << l.y1;
                EXPECT_EQ(std::max(l.x1, l.x2), 1440 + report::kSheetBlockWidth) << "rule at " << l.y1;
                rules.push_back(l.y1);
            }
            std::sort(rules.begin(), rules.end());
            for (std::size_t r = 1; r < rules.size(); ++r)
                EXPECT_GE(rules[r] - rules[r - 1], 270) << "rules at " << rules[r - 1] << " and " << rules[r];

            const report::PlacedText* title = page.withText(report::kDataSheetTitle);
            ASSERT_NE(title, nullptr);
            const auto below = std::upper_bound(rules.begin(), rules.end(), title->top);
            ASSERT_NE(below, rules.begin());
            ASSERT_NE(below, rules.end());
            EXPECT_GE(title->top, *std::prev(below) + 45) << "the title touches the rule above it";
            EXPECT_LE(title->top + platform::reportTextFlow().lineHeight(title->font), *below - 15)
                << "the title's line reaches the rule below it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRules,
                         ::testing::Values(SheetCase{Layout::FanCoilSheet, UnitSystem::English},
                                           SheetCase{Layout::FanCoilSheet, UnitSystem::Metric},
                                           SheetCase{Layout::TerminalSheet, UnitSystem::English},
                                           SheetCase{Layout::TerminalSheet, UnitSystem::Metric},
                                           SheetCase{Layout::AirHandlerSheet, UnitSystem::English},
                                           SheetCase{Layout::AirHandlerSheet, UnitSystem::Metric}),
                         [](const auto& info) {
                             return testing::layoutName(info.param.layout) +
                                    (info.param.units == UnitSystem::Metric ? "Metric" : "English");
                         });

// ---- job fields ---------------------------------------------------------------

// A job field of a layout: the item its value prints in and its place in
// the job values (the summaries print the date the store gives them).
struct JobField {
    const char* item;
    std::size_t value;
};
constexpr JobField kSummaryJobFields[] = {{"txtName", 0}, {"txtREp", 2}, {"Field5", 5}, {"Field6", 4},
                                          {"Field7", 3},  {"Field8", 6}};
constexpr JobField kSheetJobFields[] = {{"Name", 0},     {"Date", 1},     {"Representative", 2}, {"Location", 3},
                                        {"Quote", 4},    {"Contractor", 5}, {"Engineer", 6}};

bool isSummary(Layout layout) {
    return layout == Layout::FanCoilSummary || layout == Layout::TerminalSummary || layout == Layout::AirHandlerSummary;
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

bool overlap(const report::PlacedText& a, const report::PlacedText& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The dark pixels a text makes painted alone on an empty page with all the
// room it wants: what its box must show of it on the real page.
int darkPixelsAlone(const report::Document& doc, report::PlacedText text, int dpi) {
    report::Document alone{doc.title, doc.width, doc.height, doc.landscape, {report::Page{}}};
    text.width = doc.width - text.left;
    alone.pages.front().texts.push_back(text);
    const QImage picture = platform::renderPage(alone, 0, dpi, {});
    return vanto::testing::darkPixels(picture, picture.rect());
}

struct JobCase {
    const char* name;
    Layout layout;
    JobValues job;  // empty: the samples' long job
    bool cut;       // some values take more lines than a job field prints
};

void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

JobValues overlongJob() {
    JobValues job = testing::sampleJob(UnitSystem::English);
    const std::string longText =
        "Riverside Medical Center Expansion - Central Utility Plant, Chilled Water and Heating Hot Water "
        "Distribution, Phase 2 of 3, Air Handling Units AHU-1 through AHU-14 with Energy Recovery";
    for (std::size_t f : {0u, 2u, 3u, 4u, 5u, 6u}) job[f] = longText;
    return job;
}

// A text as pasted into a field by mistake: a mebibyte of words, or of
// one word without a blank.
std::string mebibyteText(bool words) {
    const std::string piece = words ? "Riverside Medical Center Expansion, Phase 2 " : "FC-0123456789ABCDEFGHIJ";
    std::string text;
    while (text.size() < (1u << 20)) text += piece;
    text.resize(1u << 20);
    return text;
}

JobValues mebibyteJob() {
    JobValues job = testing::sampleJob(UnitSystem::English);
    for (std::size_t f : {0u, 2u, 3u, 4u, 5u, 6u}) job[f] = mebibyteText(f % 2 == 0);
    return job;
}

class JobBlock : public ::testing::TestWithParam<JobCase> {};

// Every line of every job field lies inside its box on the page, in its own
// font; the lines give back the whole value (or, past the lines a field
// prints, its beginning and a visible "…"); no line overlaps another text
// or crosses a rule; and each line shows on the page picture as fully as
// painted alone, so no edge cuts it.
TEST_P(JobBlock, EveryJobFieldPrintsWholeInsideItsBox) {
    const JobCase& c = GetParam();
    const JobValues job = c.job.empty() ? testing::sampleJob(UnitSystem::English) : c.job;
    const std::vector<report::Document> docs = testing::widestPages(c.layout, UnitSystem::English, job, {});
    const std::span<const JobField> fields = isSummary(c.layout) ? std::span<const JobField>(kSummaryJobFields)
                                                                  : std::span<const JobField>(kSheetJobFields);
    constexpr int kDpi = 150;
    int blocks = 0;
    for (std::size_t d = 0; d < docs.size(); ++d) {
        for (std::size_t p = 0; p < docs[d].pages.size(); ++p) {
            const report::Page& page = docs[d].pages[p];
            if (!page.named(fields.front().item)) continue;
            ++blocks;
            const QImage picture = platform::renderPage(docs[d], static_cast<int>(p), kDpi, {});
            const std::string where = testing::layoutName(c.layout) + " " + std::to_string(d + 1) + " page " +
                                      std::to_string(p + 1);
            for (const JobField& f : fields) {
                std::vector<const report::PlacedText*> lines;
                for (const report::PlacedText& t : page.texts)
                    if (t.name == f.item) lines.push_back(&t);
                ASSERT_FALSE(lines.empty()) << where << ": " << f.item;
                std::string printed;
                for (const report::PlacedText* t : lines) {
                    printed += t->text;
                    EXPECT_EQ(t->font.points, 8) << f.item;
                    EXPECT_TRUE(report::fitsBox(t->text, t->font, false, t->width, t->height, platform::reportTextFlow()))
                        << where << ": " << f.item << " \"" << t->text << "\"";
                    for (const report::PlacedText& other : page.texts)
                        EXPECT_FALSE(&other != t && overlap(*t, other))
                            << where << ": " << f.item << " \"" << t->text << "\" overlaps " << other.name << " \""
                            << other.text << "\"";
                    for (const report::PlacedLine& rule : page.lines)
                        EXPECT_FALSE(rule.y1 == rule.y2 && rule.y1 > t->top && rule.y1 < t->top + t->height &&
                                     std::min(rule.x1, rule.x2) < t->left + t->width &&
                                     std::max(rule.x1, rule.x2) > t->left)
                            << where << ": a rule crosses " << f.item << " \"" << t->text << "\"";
                    const double perTwip = kDpi / double(report::kTwipsPerInch);
                    const QRect box(static_cast<int>(t->left * perTwip), static_cast<int>(t->top * perTwip),
                                    static_cast<int>(t->width * perTwip + 0.5), static_cast<int>(t->height * perTwip + 0.5));
                    EXPECT_GE(vanto::testing::darkPixels(picture, box), darkPixelsAlone(docs[d], *t, kDpi) * 97 / 100)
                        << where << ": " << f.item << " \"" << t->text << "\" is cut on the picture";
                }
                const std::string value = withoutBlanks(job[f.value]);
                printed = withoutBlanks(printed);
                if (lines.size() < static_cast<std::size_t>(report::kJobFieldMaxLines) || !c.cut) {
                    EXPECT_EQ(printed, value) << where << ": " << f.item;
                } else {
                    const std::string ellipsis = "\u2026";
                    ASSERT_TRUE(printed.ends_with(ellipsis)) << where << ": " << f.item << " " << printed;
                    EXPECT_TRUE(value.starts_with(printed.substr(0, printed.size() - ellipsis.size())))
                        << where << ": " << f.item << " " << printed;
                }
            }
            const std::string picturePath = std::string("job_") + c.name + "_" + std::to_string(d + 1) + "_" +
                                            std::to_string(p + 1) + ".png";
            EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(picturePath.c_str())));
        }
    }
    // The air-handler summary prints its job block on both of its pages.
    EXPECT_EQ(blocks, c.layout == Layout::AirHandlerSummary ? 2 : static_cast<int>(docs.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, JobBlock,
    ::testing::Values(JobCase{"FanCoilSummary", Layout::FanCoilSummary, {}, false},
                      JobCase{"AirHandlerSummary", Layout::AirHandlerSummary, {}, false},
                      JobCase{"FanCoilSheet", Layout::FanCoilSheet, {}, false},
                      JobCase{"TerminalSheet", Layout::TerminalSheet, {}, false},
                      JobCase{"AirHandlerSheet", Layout::AirHandlerSheet, {}, false},
                      JobCase{"FanCoilSummaryOverlong", Layout::FanCoilSummary, overlongJob(), true},
                      JobCase{"AirHandlerSummaryOverlong", Layout::AirHandlerSummary, overlongJob(), true},
                      JobCase{"AirHandlerSheetOverlong", Layout::AirHandlerSheet, overlongJob(), true},
                      JobCase{"FanCoilSummaryOfAMebibyte", Layout::FanCoilSummary, mebibyteJob(), true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the windows' lists ------------------------------------------------------

using Texts = std::vector<std::string>;

Texts textsOf(std::span<const std::string_view> list) { return Texts(list.begin(), list.end()); }

Texts fluidCodes() {
    Texts codes;
    for (const catalog::FluidChoice& f : catalog::kFluids) codes.emplace_back(f.code);
    return codes;
}

// Every fan-coil model number the model tab can make, with and without the
// high-static motor, of each pipe configuration's first arrangement.
Texts fanCoilModels() {
    Texts models;
    for (const catalog::FanCoilSeries& series : catalog::FanCoilSeriesList())
        for (const catalog::FanCoilModel& model : series.models)
            for (std::string_view size : catalog::SizesOf(series, model))
                for (int pipe = 0; pipe < static_cast<int>(catalog::kPipeConfigurations.size()); ++pipe)
                    for (bool high : {false, true}) {
                        if (high && !series.highStaticMotor) continue;
                        const auto arrangements = catalog::CoilArrangements(
                            model.seriesCode(), static_cast<catalog::PipeConfiguration>(pipe));
                        catalog::FanCoilSelection s{model.caption, size, pipe, arrangements.empty() ? -1 : 0, 0,
                                                    0, 1, 0, 2, high};
                        models.push_back(catalog::FanCoilModelNumber(s));
                    }
    return models;
}

Texts terminalModels() {
    Texts models;
    for (const catalog::TerminalType& type : catalog::TerminalTypes())
        for (const catalog::TerminalModel& model : type.models)
            for (std::string_view size : model.sizes) {
                models.push_back(catalog::TerminalModelString(model.code, size, ""));
                for (std::string_view rows : model.rows)
                    models.push_back(catalog::TerminalModelString(model.code, size, rows));
            }
    return models;
}

// Each type's series with every coil code and pipe entry, at the largest size.
Texts airHandlerModels() {
    Texts models;
    for (const catalog::AirHandlerType& type : catalog::kAirHandlerTypes)
        for (const catalog::AirHandlerCoilCode& coil : catalog::kAirHandlerCoilCodes)
            for (std::string_view entry : catalog::kAirHandlerPipeEntries)
                models.push_back(catalog::AirHandlerModelNumber(type.series, "80", coil.code, entry));
    return models;
}

// A list a window offers, the design field its choice is stored in, and the
// cell of a layout that prints it (with what else the design must have for
// the cell to print).
struct ListCase {
    const char* name;
    Layout layout;
    const char* field;
    Texts values;
    const char* cell;
    testing::DesignChanges fixed;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListValue : public ::testing::TestWithParam<ListCase> {};

// Every item of the list prints whole in its cell: within the cell's width
// less its padding at the size it prints in, and never cut to "…".
TEST_P(ListValue, EveryItemOfTheListFitsItsCell) {
    const ListCase& c = GetParam();
    ASSERT_FALSE(c.values.empty());
    for (const std::string& value : c.values) {
        testing::DesignChanges changes = c.fixed;
        changes.emplace_back(c.field, value);
        int printed = 0;
        for (const report::Document& doc :
             testing::widestPages(c.layout, UnitSystem::English, testing::sampleJob(UnitSystem::English), changes))
            for (const report::Page& page : doc.pages)
                for (const report::PlacedText& t : page.texts) {
                    if (t.name != c.cell) continue;
                    ++printed;
                    EXPECT_TRUE(report::fitsBox(t.text, t.font, t.wrap, t.width, t.height, platform::reportTextFlow()))
                        << c.cell << " \"" << t.text << "\" at " << t.font.points << " pt: "
                        << platform::textWidth(t.text, t.font) << " wide in " << t.width;
                    EXPECT_EQ(t.text.find("\u2026"), std::string::npos) << c.cell << " \"" << t.text << "\"";
                }
        EXPECT_GT(printed, 0) << value << " does not print in " << c.cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ListValue,
    ::testing::Values(
        ListCase{"SummaryTerminalHeaterVolt", Layout::FanCoilSummary, "EVolt",
                 textsOf(catalog::kTerminalHeaterVoltages), "Field3", {}},
        ListCase{"SummaryFanCoilHeaterVolt", Layout::FanCoilSummary, "EVolt", textsOf(catalog::kMotorVoltages),
                 "Field3", {}},
        ListCase{"SummaryMotorVolt", Layout::FanCoilSummary, "MVolt", textsOf(catalog::kMotorVoltages), "txtEVolt", {}},
        ListCase{"SummaryFanSpeed", Layout::FanCoilSummary, "SPD", textsOf(catalog::kFanSpeeds), "Field1", {}},
        ListCase{"SummaryFanCoilModel", Layout::FanCoilSummary, "Model", fanCoilModels(), "txtModel", {}},
        ListCase{"SummaryTerminalModel", Layout::FanCoilSummary, "Model", terminalModels(), "txtModel", {}},
        ListCase{"SummaryCoolingFluid", Layout::FanCoilSummary, "CFluid", fluidCodes(), "txtCFluid", {}},
        ListCase{"SummaryHeatingFluid", Layout::FanCoilSummary, "HFluid", fluidCodes(), "TxtHFluid", {}},
        ListCase{"SummaryRefrigerant", Layout::FanCoilSummary, "REFTYP", textsOf(catalog::kRefrigerants), "txtCFluid",
                 {{"System1", "DX"}}},
        ListCase{"AirHandlerSummaryHeaterVolt", Layout::AirHandlerSummary, "EVolt",
                 textsOf(catalog::kAirHandlerVoltages), "txtEVolt", {}},
        ListCase{"AirHandlerSummaryMotorVolt", Layout::AirHandlerSummary, "MVolt",
                 textsOf(catalog::kAirHandlerVoltages), "txtMVolt", {}},
        ListCase{"AirHandlerSummaryCoolingFluid", Layout::AirHandlerSummary, "CFluid", fluidCodes(), "txtCFluid", {}},
        ListCase{"AirHandlerSummaryHeatingFluid", Layout::AirHandlerSummary, "HFluid", fluidCodes(), "txtHFluid", {}},
        ListCase{"AirHandlerSummaryModel", Layout::AirHandlerSummary, "Model", airHandlerModels(), "txtModel", {}},
        ListCase{"FanCoilSheetMotorVolt", Layout::FanCoilSheet, "MVolt", textsOf(catalog::kMotorVoltages), "MVolt", {}},
        ListCase{"FanCoilSheetHeaterVolt", Layout::FanCoilSheet, "EVolt", textsOf(catalog::kMotorVoltages), "EVolt", {}},
        ListCase{"FanCoilSheetFilter", Layout::FanCoilSheet, "Filter", textsOf(catalog::kFilters), "Filter", {}},
        ListCase{"FanCoilSheetFanSpeed", Layout::FanCoilSheet, "SPD", textsOf(catalog::kFanSpeeds), "SPD", {}},
        ListCase{"FanCoilSheetRefrigerant", Layout::FanCoilSheet, "REFTYP", textsOf(catalog::kRefrigerants), "REFTYP",
                 {}},
        ListCase{"FanCoilSheetCoolingFluid", Layout::FanCoilSheet, "CFluid", fluidCodes(), "CFluid", {}},
        ListCase{"FanCoilSheetHeatingFluid", Layout::FanCoilSheet, "HFluid", fluidCodes(), "HFluid", {}},
        ListCase{"FanCoilSheetModel", Layout::FanCoilSheet, "Model", fanCoilModels(), "Model", {}},
        ListCase{"TerminalSheetHeaterVolt", Layout::TerminalSheet, "EVolt", textsOf(catalog::kTerminalHeaterVoltages),
                 "EVolt", {}},
        ListCase{"TerminalSheetHeatingFluid", Layout::TerminalSheet, "HFluid", fluidCodes(), "Field144", {}},
        ListCase{"TerminalSheetModel", Layout::TerminalSheet, "Model", terminalModels(), "Model", {}},
        ListCase{"AirHandlerSheetMotorVolt", Layout::AirHandlerSheet, "MVolt", textsOf(catalog::kAirHandlerVoltages),
                 "MVolt", {}},
        ListCase{"AirHandlerSheetFilter", Layout::AirHandlerSheet, "Filter", textsOf(catalog::kAirHandlerFilters),
                 "Filter", {}},
        ListCase{"AirHandlerSheetCoolingFluid", Layout::AirHandlerSheet, "CFluid", fluidCodes(), "fldCFluid", {}},
        ListCase{"AirHandlerSheetHeatingFluid", Layout::AirHandlerSheet, "HFluid", fluidCodes(), "fldHFluid", {}},
        ListCase{"AirHandlerSheetModel", Layout::AirHandlerSheet, "Model", airHandlerModels(), "Model", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::reports
