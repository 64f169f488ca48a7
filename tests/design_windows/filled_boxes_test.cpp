// What the boxes of a design window show and what a rating then reads, one
// table of gestures for every window:
// - a new design whose first rating is refused shows the standard (default)
//   conditions that rating was to use, and in every box it uses what it
//   read there (an empty "Altitude" as 0); a box the user then types into
//   changes that box alone, and the next rating rates it with the standard
//   values the other boxes show (never "… is not entered" for a box the
//   program left empty);
// - a fan-coil design stored at an altitude outside the rated range, in a
//   project whose first design fixes the altitude, opens at the project's
//   altitude with its box locked, and is rated and stored there;
// - entering air outside the range the moist-air relations take is refused
//   naming its box and the limit in the job's units, in every window, for
//   either coil, and by the batch override's window before any design is
//   rated; the limit itself rates.
#include "windows_fixture.h"

#include "reports/batch_window.h"
#include "support/screenshots.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace vanto::windows {
namespace {

using shell::DesignForm;
using Texts = std::vector<std::pair<const char*, const char*>>;

constexpr auto kFanCoil = Family::FanCoil;
constexpr auto kTerminal = Family::Terminal;
constexpr auto kAirHandler = Family::AirHandler;
constexpr auto kEnglish = UnitSystem::English;
constexpr auto kMetric = UnitSystem::Metric;

class BoxGestures;

// One gesture of the user's, and what it brings.
enum class Act {
    Tab,    // a tab clicked (tab)
    Type,   // a box's text typed anew (target, text)
    Press,  // a button clicked (target)
    Call,   // something done beside the window (call)
    Batch,  // Tools > Batch Override, one entering condition overridden
            // (target: its check box's number, text: the value); message is
            // the result list's one line
};

struct Step {
    Act act;
    int tab = 0;
    const char* target = nullptr;
    const char* text = nullptr;
    std::function<void(BoxGestures&)> call = {};
    // The box the step brings, if any: its title and text (any text when
    // none is given).
    const char* title = nullptr;
    const char* message = nullptr;
    // What the boxes and lists then show.
    Texts shows = {};
    // The step rates the design: its results shown, the saves enabled.
    bool rates = false;
};

struct BoxCase {
    const char* name;
    Family family;
    UnitSystem units;
    // From a new project of the family and units to the window the steps
    // begin in.
    std::function<void(BoxGestures&)> start;
    std::vector<Step> steps;
    // The design stored last, by column, after the steps.
    Texts stored = {};
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// The gestures of the table, and what the tests read.
class BoxGestures : public DesignWindowsTest {
public:
    using DesignWindowsTest::messages;

    // The design window closed, as the user closes it.
    void closeWindow() {
        ctx.designWindows().discard(family().family);
        settle();
    }

    // A column of a unit's technical-data row set to a value no rating can
    // use, and put back by mend().
    void spoil(const char* table, const char* key, const char* column) {
        spoiled_ = {table, key, column};
        QSqlQuery q(ctx.store().database());
        q.prepare(QStringLiteral("select %1 from %2 where model = ?").arg(QLatin1String(column), QLatin1String(table)));
        q.addBindValue(QString::fromLatin1(key));
        ASSERT_TRUE(q.exec() && q.next());
        kept_ = q.value(0);
        setSpoiled(0);
    }
    void mend() { setSpoiled(kept_); }


    // "Edit" (Model tab) or "Edit Mixed Air" (Performance tab): the summer
    // return and fresh air dry bulbs given, then OK.

    // The batch override's result lines after one override.
    QStringList batchLines(const char* checkBox, const char* value) {
        main->Refresh_DataGrid();
        main->mnuToolsBxOver()->trigger();
        auto* batch = dynamic_cast<reports::FrmBatch*>(main->batchWindow());
        EXPECT_TRUE(batch);
        if (!batch) return {};
        batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_%1").arg(QLatin1String(checkBox)))->click();
        QTest::keyClicks(batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_%1").arg(QLatin1String(checkBox))),
                         QString::fromLatin1(value));
        batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();
        const QAbstractItemModel* listed = batch->findChild<QListView*>(QStringLiteral("lstResult"))->model();
        QStringList lines;
        for (int i = 0; i < listed->rowCount(); ++i) lines << listed->index(i, 0).data().toString();
        return lines;
    }

    // A column of the design stored last.
    std::string lastStored(const char* column) {
        const auto columns = columnsOf(family().table);
        const auto at = std::ranges::find(columns, std::string_view(column), &Column::name);
        EXPECT_NE(at, columns.end()) << column;
        const std::vector<DesignValues> designs = ctx.store().readDesigns(family().table);
        if (designs.empty() || at == columns.end()) return "(none)";
        return designs.back().at(std::size_t(at - columns.begin()));
    }

    // What a box or a list shows.
    QString showsIn(const char* name) const {
        QWidget* control = window()->controls().widget(name);
        if (const auto* list = qobject_cast<QComboBox*>(control)) return list->currentText();
        return shown(name);
    }

    void run(const Step& step) {
        if (step.title) {
            const QString text = step.message ? QString::fromUtf8(step.message) : QString();
            messages.expect(QString::fromLatin1(step.title), text);
        }
        const std::size_t before = messages.shown().size();
        switch (step.act) {
        case Act::Tab: toTab(step.tab); break;
        case Act::Type: type(step.target, QString::fromUtf8(step.text)); break;
        case Act::Press: press(step.target); break;
        case Act::Call: step.call(*this); break;
        case Act::Batch: {
            // A value the batch's box does not take is refused in a box
            // before any design is rated: no line.
            const QStringList lines = batchLines(step.target, step.text);
            EXPECT_EQ(lines.join(u'|').toStdString(), step.title ? "" : step.message);
            return;
        }
        }
        if (step.title) {
            EXPECT_EQ(messages.shown().size(), before + 1);
            EXPECT_TRUE(shown(family().resultBox).isEmpty());
            EXPECT_FALSE(window()->resultsCurrent());
        }
        for (const auto& [name, text] : step.shows) EXPECT_EQ(showsIn(name).toStdString(), text) << name;
        if (step.rates) {
            EXPECT_FALSE(shown(family().resultBox).isEmpty());
            EXPECT_TRUE(window()->resultsCurrent());
        }
    }

private:
    void setSpoiled(const QVariant& value) {
        QSqlQuery q(ctx.store().database());
        q.prepare(QStringLiteral("update %1 set %2 = ? where model = ?")
                      .arg(QLatin1String(spoiled_.table), QLatin1String(spoiled_.column)));
        q.addBindValue(value);
        q.addBindValue(QString::fromLatin1(spoiled_.key));
        ASSERT_TRUE(q.exec());
    }

    struct {
        const char* table = nullptr;
        const char* key = nullptr;
        const char* column = nullptr;
    } spoiled_;
    QVariant kept_;
};

class FilledBoxes : public BoxGestures, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FilledBoxes, ShowWhatTheRatingReads) {
    const BoxCase& c = GetParam();
    startProject(c.family, c.units);
    c.start(*this);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i + 1);
        run(c.steps[i]);
        if (HasFatalFailure()) return;
    }
    for (const auto& [column, text] : c.stored) EXPECT_EQ(lastStored(column), text) << column;
}

// ---- the starts ----------------------------------------------------------------------

constexpr const char* kCheck = "Error in Calculation";
constexpr const char* kCalculation = "Design Calculation";

// A fan coil whose project keeps an altitude the coils are not rated at (a
// work file brought it): the new design's box holds it, and its first
// rating is refused naming it.
void fanCoilAtAProjectAltitude(BoxGestures& t, const char* altitude) {
    ASSERT_TRUE(t.newRatedDesign());
    t.reopenWorkFileWith([&](QStringList& values) { t.setColumn(values, "Alt", QString::fromLatin1(altitude)); });
    ASSERT_TRUE(t.newChosenDesign());
}

// A new design of a unit whose coil the rating cannot use (its technical
// data spoiled): the first rating is refused by the engine.
std::function<void(BoxGestures&)> withoutUsableCoil(const char* table, const char* key, const char* column,
                                                   std::function<void(BoxGestures&)> choose = {}) {
    return [=](BoxGestures& t) {
        ASSERT_TRUE(t.newChosenDesign());
        if (choose) choose(t);
        t.spoil(table, key, column);
    };
}

// The fan coil of newChosenDesign cooled by refrigerant R-22.
void refrigerantCooling(BoxGestures& t) {
    t.window()->controls().option("OptSysCool_1")->click();
    QComboBox* refrigerants = t.window()->controls().list("CmbRefTyp");
    const int r22 = refrigerants->findText(QStringLiteral("R-22"));
    refrigerants->setCurrentIndex(r22);
    emit refrigerants->activated(r22);
}

// An air handler with its mixing box ticked, the dialog's summer return air
// given a wet bulb no air at 80 F has.
void airHandlerMixingNoAir(BoxGestures& t) {
    ASSERT_TRUE(t.newChosenDesign());
    t.window()->controls().check("optsys_2")->click();
    t.mixedAirReturnWetBulb("cmdMixingAir_0", "30");
}

// The same in a Metric job: 26.67 °C return air with a wet bulb of 1 °C.
void airHandlerMetricMixingNoAir(BoxGestures& t) {
    ASSERT_TRUE(t.newChosenDesign());
    t.window()->controls().check("optsys_2")->click();
    t.mixedAirReturnWetBulb("cmdMixingAir_0", "1");
}


// The project's first design at 0 ft and a second one (Save As New, then
// Save Project) that a work file holds at an altitude no rating takes; the
// second opened from the list.
void fanCoilStoredBeyondTheProjectsAltitude(BoxGestures& t) {
    ASSERT_TRUE(t.newRatedDesign());
    t.press("CmdSaveasNew");
    t.reopenWorkFileWith([&](QStringList& values) { t.setColumn(values, "Alt", QStringLiteral("999999999")); }, 2);
    ASSERT_TRUE(t.openListed(1));
}

// ---- the rows ------------------------------------------------------------------------

constexpr const char* kAltitudeAbove =
    "Altitude has to be at most 15000.0 ft: the air above it is too thin to rate the coils";
constexpr const char* kAltitudeAboveMetric =
    "Altitude has to be at most 4572.00 m: the air above it is too thin to rate the coils";
constexpr const char* kNoFanCoilCoil = "ERROR :The technical data of QNT08 has no usable coil (CoilHeight = 0).";
constexpr const char* kNoTerminalCoil = "ERROR :The technical data of XKZ0402 has no usable coil (CoilHeight = 0).";
constexpr const char* kNoSuchMixedAir =
    "The Mixed Air of 80.0 °F dry bulb and 30.0 °F wet bulb cannot exist: at that dry bulb even perfectly "
    "dry air has a higher wet bulb. Raise the Return Air Wet Bulb for Summer Condition in Edit Mixed Air: the Mixed "
    "Air's wet bulb has to be at least 48.2 °F.";

const Texts kFanCoilStandard{{"TxtCDBE", "80.0"},    {"TxtCWBE", "67.0"},       {"TxtCWE", "45.0"},
                             {"TxtCGPMDTSuct", "10.0"}, {"TxtHDBE", "70.0"},    {"TxtHWESTMP", "180.0"},
                             {"TxtHGPMDT", "30.0"},  {"CmbCFM", "High"},        {"CmbESP", "0"}};
const Texts kFanCoilStandardMetric{{"TxtCDBE", "26.67"},      {"TxtCWBE", "19.44"}, {"TxtCWE", "7.22"},
                                   {"TxtCGPMDTSuct", "5.56"}, {"TxtHDBE", "21.11"}, {"TxtHWESTMP", "82.22"},
                                   {"TxtHGPMDT", "16.67"},    {"CmbCFM", "High"},   {"CmbESP", "0"}};

Step tab(int to, const char* title = nullptr, const char* message = nullptr, Texts shows = {}, bool rates = false) {
    return {.act = Act::Tab, .tab = to, .title = title, .message = message, .shows = std::move(shows), .rates = rates};
}
Step typed(const char* box, const char* text) { return {.act = Act::Type, .target = box, .text = text}; }
Step pressed(const char* button, const char* title = nullptr, const char* message = nullptr, Texts shows = {},
             bool rates = false) {
    return {.act = Act::Press, .target = button, .title = title, .message = message, .shows = std::move(shows),
            .rates = rates};
}
Step recalculated(Texts shows) { return pressed("CmdRefresh", nullptr, nullptr, std::move(shows), true); }
Step called(std::function<void(BoxGestures&)> call, const char* title = nullptr, const char* message = nullptr,
            Texts shows = {}, bool rates = false) {
    return {.act = Act::Call, .call = std::move(call), .title = title, .message = message, .shows = std::move(shows),
            .rates = rates};
}
Step saved() { return pressed("CmdSaveasNew"); }

const std::vector<BoxCase> kFirstRatings{
    // The walk: the altitude refused, put right, one box typed.
    {"FanCoilOneBoxTypedAfterARefusal", kFanCoil, kEnglish,
     [](BoxGestures& t) { fanCoilAtAProjectAltitude(t, "150000"); },
     {tab(DesignForm::kPerformanceTab, kCheck, kAltitudeAbove, kFanCoilStandard), typed("TxtAlt", "0"),
      typed("TxtCDBE", "85"),
      recalculated({{"TxtCDBE", "85.0"}, {"TxtCWBE", "67.0"}, {"TxtCWE", "45.0"}, {"TxtCGPMDTSuct", "10.0"},
                    {"TxtHDBE", "70.0"}, {"TxtHWESTMP", "180.0"}, {"TxtHGPMDT", "30.0"}, {"CmbCFM", "High"}}),
      saved()},
     {{"Alt", "0"}, {"CDBE", "85"}, {"CWBE", "67"}, {"CWE", "45"}, {"CDT", "10"}, {"HDBE", "70"}, {"HWE", "180"},
      {"HDT", "30"}, {"SPD", "High"}}},
    // Nothing typed: the next rating is at the standard conditions shown.
    {"FanCoilNothingTypedAfterARefusal", kFanCoil, kEnglish,
     [](BoxGestures& t) { fanCoilAtAProjectAltitude(t, "150000"); },
     {tab(DesignForm::kPerformanceTab, kCheck, kAltitudeAbove, kFanCoilStandard), typed("TxtAlt", "0"),
      recalculated(kFanCoilStandard), saved()},
     {{"CDBE", "80"}, {"CWBE", "67"}, {"HWE", "180"}, {"HDT", "30"}}},
    // In Metric, the heating box typed; then rated on the way from the
    // Model tab.
    {"FanCoilMetricHeatingBoxTyped", kFanCoil, kMetric,
     [](BoxGestures& t) { fanCoilAtAProjectAltitude(t, "50000"); },
     {tab(DesignForm::kPerformanceTab, kCheck, kAltitudeAboveMetric, kFanCoilStandardMetric), typed("TxtAlt", "0"),
      typed("TxtHWESTMP", "75.5"), tab(DesignForm::kModelTab),
      tab(DesignForm::kPerformanceTab, nullptr, nullptr,
          {{"TxtCDBE", "26.67"}, {"TxtHDBE", "21.11"}, {"TxtHWESTMP", "75.50"}, {"TxtHGPMDT", "16.67"}}, true),
      saved()},
     {{"HWE", "75.5"}, {"HDBE", "21.11111"}, {"HDT", "16.66667"}, {"CDBE", "26.66667"}}},
    // The engine refuses the first rating of a refrigerant fan coil: its
    // suction and the liquid are the standard ones too.
    {"FanCoilRefrigerantRefusedByTheEngine", kFanCoil, kEnglish,
     withoutUsableCoil("TechData", "QNT08", "CoilHeight", refrigerantCooling),
     {tab(DesignForm::kPerformanceTab, kCalculation, kNoFanCoilCoil,
          {{"TxtCDBE", "80.0"}, {"TxtCWBE", "67.0"}, {"TxtCWE", "100"}, {"TxtCGPMDTSuct", "45.0"},
           {"TxtHDBE", "70.0"}, {"TxtHWESTMP", "180.0"}, {"TxtHGPMDT", "30.0"}, {"TxtAlt", "0.0"}}),
      called([](BoxGestures& t) { t.mend(); }), typed("TxtCGPMDTSuct", "42.5"),
      recalculated({{"TxtCDBE", "80.0"}, {"TxtCWBE", "67.0"}, {"TxtCGPMDTSuct", "42.5"}, {"TxtHDBE", "70.0"}}),
      saved()},
     {{"System1", "DX"}, {"DXSuct", "42.5"}, {"CDBE", "80"}, {"CWBE", "67"}, {"HDBE", "70"}}},
    // A system chosen after the refusal shows its own standard conditions.
    {"FanCoilSystemChosenAfterARefusal", kFanCoil, kEnglish, withoutUsableCoil("TechData", "QNT08", "CoilHeight"),
     {tab(DesignForm::kPerformanceTab, kCalculation, kNoFanCoilCoil, kFanCoilStandard),
      called([](BoxGestures& t) { t.mend(); }),
      called(refrigerantCooling, nullptr, nullptr,
             {{"TxtCDBE", "80.0"}, {"TxtCWE", "100"}, {"TxtCGPMDTSuct", "45.0"}, {"TxtHWESTMP", "180.0"}}),
      typed("TxtCDBE", "82"), recalculated({{"TxtCDBE", "82.0"}, {"TxtCGPMDTSuct", "45.0"}}), saved()},
     {{"System1", "DX"}, {"DXSuct", "45"}, {"CDBE", "82"}, {"CWBE", "67"}, {"HWE", "180"}}},
    {"TerminalOneBoxTypedAfterARefusal", kTerminal, kEnglish,
     [](BoxGestures& t) {
         ASSERT_TRUE(t.newChosenDesign());
         t.type("TxtAlt", QStringLiteral("150000"));
     },
     {tab(DesignForm::kPerformanceTab, kCheck, kAltitudeAbove,
          {{"TxtHDBE", "55.0"}, {"TxtHWE", "180.0"}, {"TxtHGPMDT", "30.0"}}),
      typed("TxtAlt", "0"), typed("TxtHWE", "170.5"),
      recalculated({{"TxtHDBE", "55.0"}, {"TxtHWE", "170.5"}, {"TxtHGPMDT", "30.0"}}), saved()},
     {{"HDBE", "55"}, {"HWE", "170.5"}, {"HDT", "30"}}},
    {"TerminalMetricRefusedByTheEngine", kTerminal, kMetric,
     withoutUsableCoil("TechData", "XKZ0402", "CoilHeight"),
     {tab(DesignForm::kPerformanceTab, "Wrong Data", kNoTerminalCoil,
          {{"TxtHDBE", "12.78"}, {"TxtHWE", "82.22"}, {"TxtHGPMDT", "16.67"}, {"TxtAlt", "0.00"}}),
      called([](BoxGestures& t) { t.mend(); }), typed("TxtHDBE", "15.5"),
      recalculated({{"TxtHDBE", "15.50"}, {"TxtHWE", "82.22"}, {"TxtHGPMDT", "16.67"}}), saved()},
     {{"HDBE", "15.5"}, {"HWE", "82.22222"}, {"HDT", "16.66666"}}},
    // The air handler: one cooling box typed; the mixing box computes the
    // entering air.
    {"AirHandlerOneCoolingBoxTyped", kAirHandler, kEnglish, airHandlerMixingNoAir,
     {tab(DesignForm::kPerformanceTab, kCheck, kNoSuchMixedAir,
          {{"txtMACTL_8", "45.0"}, {"txtMACTL_9", "10.0"}, {"txtMACTL_11", "180.0"}, {"txtMACTL_12", "30.0"},
           {"txtMACTL_5", "0.0"}}),
      called([](BoxGestures& t) { t.mixedAirReturnWetBulb("cmdMixingAir_1", "67"); }), typed("txtMACTL_8", "43.5"),
      recalculated({{"txtMACTL_6", "80.0"}, {"txtMACTL_7", "67.0"}, {"txtMACTL_8", "43.5"}, {"txtMACTL_9", "10.0"},
                    {"txtMACTL_11", "180.0"}, {"txtMACTL_12", "30.0"}}),
      saved()},
     {{"CWE", "43.5"}, {"CDT", "10"}, {"HWE", "180"}, {"HDT", "30"}}},
    // In Metric: every box the refused rating uses shows what it read, the
    // altitude included; put right, the mix rates at them as shown.
    {"AirHandlerMetricMixedAirThatCannotExist", kAirHandler, kMetric, airHandlerMetricMixingNoAir,
     {tab(DesignForm::kPerformanceTab, kCheck, nullptr,
          {{"txtMACTL_5", "0.00"}, {"txtMACTL_8", "7.22"}, {"txtMACTL_9", "5.56"}, {"txtMACTL_11", "82.22"},
           {"txtMACTL_12", "16.67"}}),
      called([](BoxGestures& t) { t.mixedAirReturnWetBulb("cmdMixingAir_1", "19.44"); }),
      recalculated({{"txtMACTL_5", "0.00"}, {"txtMACTL_6", "26.67"}, {"txtMACTL_7", "19.44"}, {"txtMACTL_8", "7.22"},
                    {"txtMACTL_9", "5.56"}, {"txtMACTL_11", "82.22"}, {"txtMACTL_12", "16.67"}}),
      saved()},
     {{"Alt", "0"}, {"CWE", "7.222222"}, {"HWE", "82.22222"}}},
    // Without a mixing box, refused by the engine: the entering air of both
    // coils is the default too; the heating coil's box typed.
    {"AirHandlerOneHeatingBoxTyped", kAirHandler, kEnglish, withoutUsableCoil("MATechData", "QUN12", "CH"),
     {tab(DesignForm::kPerformanceTab, kCalculation, nullptr,
          {{"txtMACTL_6", "80.0"}, {"txtMACTL_7", "67.0"}, {"txtMACTL_8", "45.0"}, {"txtMACTL_9", "10.0"},
           {"txtMACTL_10", "70.0"}, {"txtMACTL_11", "180.0"}, {"txtMACTL_12", "30.0"}, {"txtMACTL_5", "0.0"}}),
      called([](BoxGestures& t) { t.mend(); }), typed("txtMACTL_10", "62.5"),
      recalculated({{"txtMACTL_6", "80.0"}, {"txtMACTL_7", "67.0"}, {"txtMACTL_8", "45.0"}, {"txtMACTL_9", "10.0"},
                    {"txtMACTL_10", "62.5"}, {"txtMACTL_11", "180.0"}, {"txtMACTL_12", "30.0"}}),
      saved()},
     {{"CDBE", "80"}, {"CWBE", "67"}, {"HDBE", "62.5"}, {"HWE", "180"}, {"HDT", "30"}}},
    // A stored design beyond the rated altitudes takes the project's.
    {"FanCoilStoredAltitudeTakesTheProjects", kFanCoil, kEnglish, fanCoilStoredBeyondTheProjectsAltitude,
     {called([](BoxGestures& t) { EXPECT_TRUE(t.window()->controls().text("TxtAlt")->isReadOnly()); }, nullptr,
             nullptr, {{"TxtAlt", "0"}}),
      tab(DesignForm::kPerformanceTab, nullptr, nullptr, {{"TxtAlt", "0.0"}, {"TxtCDBE", "80.0"}}, true),
      pressed("CmdSave")},
     {{"Alt", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(FirstRatings, FilledBoxes, ::testing::ValuesIn(kFirstRatings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- entering air -------------------------------------------------------------------

std::string hotter(const char* caption, UnitSystem units) {
    return std::string(caption) + " has to be at most " + (units == kMetric ? "65.56 °C" : "150.0 °F") +
           ": hotter air is beyond the moist-air relations the coils are rated with";
}
std::string colder(const char* caption) {
    return std::string(caption) +
           " has to be at least -100.0 °F: colder air is beyond the moist-air relations the coils are rated with";
}

// Kept for the table's lifetime (a Step holds the text's address).
const std::string kCoolingDryBulbHotter = hotter("Entering Dry Bulb Temp for Cooling System", kEnglish);
const std::string kCoolingDryBulbHotterMetric = hotter("Entering Dry Bulb Temp for Cooling System", kMetric);
const std::string kHeatingDryBulbHotter = hotter("Entering Dry Bulb Temp for Heating System", kEnglish);
const std::string kHeatingDryBulbHotterMetric = hotter("Entering Dry Bulb Temp for Heating System", kMetric);
const std::string kHeatingDryBulbColder = colder("Entering Dry Bulb Temp for Heating System");
const std::string kBatchCooling = hotter("Ent. Dry Bulb for Cooling System", kEnglish);
const std::string kBatchHeatingMetric = hotter("Ent. Dry Bulb for Heating System", kMetric);
const std::string kReturnAirHotter = hotter("Return Air Dry Bulb for Summer Condition", kEnglish);

// A rated design, stored, its window closed: the project the batch override runs on.
void storedAndClosed(BoxGestures& t) {
    ASSERT_TRUE(t.newRatedDesign());
    t.press("CmdSaveasNew");
    t.closeWindow();
}

// A rated design whose work file holds a heating entering air no rating takes, opened.
void storedHeatingAirAt(BoxGestures& t, const char* hdbe) {
    ASSERT_TRUE(t.newRatedDesign());
    t.reopenWorkFileWith([&](QStringList& values) { t.setColumn(values, "HDBE", QString::fromLatin1(hdbe)); });
    ASSERT_TRUE(t.openListed());
}

void rated(BoxGestures& t) { ASSERT_TRUE(t.newRatedDesign()); }

Step refused(const std::string& message) {
    return pressed("CmdRefresh", kCheck, message.c_str(), {}, false);
}
Step ratesAt(Texts shows) { return recalculated(std::move(shows)); }

const std::vector<BoxCase> kEnteringAir{
    {"FanCoilCoolingEnglish", kFanCoil, kEnglish, rated,
     {typed("TxtCWBE", "85"), typed("TxtCDBE", "999"), refused(kCoolingDryBulbHotter), typed("TxtCDBE", "150"),
      ratesAt({{"TxtCDBE", "150.0"}, {"TxtCWBE", "85.0"}})}},
    // The 999 / 900 °C.
    {"FanCoilCoolingMetric", kFanCoil, kMetric, rated,
     {typed("TxtCDBE", "999"), typed("TxtCWBE", "900"), refused(kCoolingDryBulbHotterMetric),
      typed("TxtCDBE", "65.56"), typed("TxtCWBE", "30"), ratesAt({{"TxtCDBE", "65.56"}, {"TxtCWBE", "30.00"}})}},
    {"FanCoilHeatingEnglish", kFanCoil, kEnglish, rated,
     {typed("TxtHWESTMP", "200"), typed("TxtHDBE", "160"), refused(kHeatingDryBulbHotter), typed("TxtHDBE", "150"),
      ratesAt({{"TxtHDBE", "150.0"}})}},
    {"FanCoilHeatingMetric", kFanCoil, kMetric, rated,
     {typed("TxtHWESTMP", "93"), typed("TxtHDBE", "70"), refused(kHeatingDryBulbHotterMetric),
      typed("TxtHDBE", "65.56"), ratesAt({{"TxtHDBE", "65.56"}})}},
    // Below the range: a work file's entering air (a typed one has no minus).
    {"FanCoilStoredHeatingColder", kFanCoil, kEnglish, [](BoxGestures& t) { storedHeatingAirAt(t, "-150"); },
     {refused(kHeatingDryBulbColder), typed("TxtHDBE", "45"), ratesAt({{"TxtHDBE", "45.0"}})}},
    {"TerminalHeatingEnglish", kTerminal, kEnglish, rated,
     {typed("TxtHWE", "200"), typed("TxtHDBE", "151"), refused(kHeatingDryBulbHotter), typed("TxtHDBE", "150"),
      ratesAt({{"TxtHDBE", "150.0"}})}},
    {"TerminalHeatingMetric", kTerminal, kMetric, rated,
     {typed("TxtHWE", "93"), typed("TxtHDBE", "70"), refused(kHeatingDryBulbHotterMetric), typed("TxtHDBE", "65.56"),
      ratesAt({{"TxtHDBE", "65.56"}})}},
    {"AirHandlerCoolingEnglish", kAirHandler, kEnglish, rated,
     {typed("txtMACTL_7", "85"), typed("txtMACTL_6", "999"), refused(kCoolingDryBulbHotter),
      typed("txtMACTL_6", "150"), ratesAt({{"txtMACTL_6", "150.0"}})}},
    {"AirHandlerCoolingMetric", kAirHandler, kMetric, rated,
     {typed("txtMACTL_6", "999"), typed("txtMACTL_7", "900"), refused(kCoolingDryBulbHotterMetric),
      typed("txtMACTL_6", "65.56"), typed("txtMACTL_7", "30"), ratesAt({{"txtMACTL_6", "65.56"}})}},
    {"AirHandlerHeatingEnglish", kAirHandler, kEnglish, rated,
     {typed("txtMACTL_11", "200"), typed("txtMACTL_12", "12.5"), typed("txtMACTL_10", "160"),
      refused(kHeatingDryBulbHotter),
      typed("txtMACTL_10", "150"), ratesAt({{"txtMACTL_10", "150.0"}})}},
    {"AirHandlerHeatingMetric", kAirHandler, kMetric, rated,
     {typed("txtMACTL_11", "93"), typed("txtMACTL_12", "7.5"), typed("txtMACTL_10", "70"),
      refused(kHeatingDryBulbHotterMetric),
      typed("txtMACTL_10", "65.56"), ratesAt({{"txtMACTL_10", "65.56"}})}},
    // The air a mixing box mixes: refused by the rating, named as the
    // mixed-air dialog names it.
    {"AirHandlerMixedReturnAir", kAirHandler, kEnglish,
     [](BoxGestures& t) {
         ASSERT_TRUE(t.newChosenDesign());
         t.window()->controls().check("optsys_2")->click();
     },
     {called([](BoxGestures& t) { t.editMixedAir("cmdMixingAir_0", {{"txtMACTL_0", "999"}, {"txtMACTL_2", "80"}}, true); }, kCheck,
             kReturnAirHotter.c_str()),
      called([](BoxGestures& t) { t.editMixedAir("cmdMixingAir_0", {{"txtMACTL_0", "95"}, {"txtMACTL_2", "80"}}); }),
      ratesAt({{"txtMACTL_6", "95.0"}})}},
    {"BatchCoolingEnglish", kFanCoil, kEnglish, storedAndClosed,
     {{.act = Act::Batch, .target = "0", .text = "999", .title = "Batch Override", .message = kBatchCooling.c_str()}}},
    {"BatchHeatingMetric", kFanCoil, kMetric, storedAndClosed,
     {{.act = Act::Batch, .target = "5", .text = "70", .title = "Batch Override",
       .message = kBatchHeatingMetric.c_str()}}},
};

INSTANTIATE_TEST_SUITE_P(EnteringAir, FilledBoxes, ::testing::ValuesIn(kEnteringAir),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- air and fluids that rate only within their ranges --------------------------------

// Kept for the table's lifetime (a Step holds the text's address).
std::string fluidHotter(const char* caption, const char* limit, const char* fluid) {
    return std::string(caption) + " for Heating System has to be at most " + limit + ": the properties of " + fluid +
           " are known only up to it";
}
const std::string kFanCoilWaterHotter = fluidHotter("Entering Fluid Temp", "200.0 °F", "Water");
const std::string kTerminalWaterHotterMetric = fluidHotter("Entering Water Temp", "93.33 °C", "Water");
const std::string kAirHandlerWaterHotter = fluidHotter("Entering Fluid Temp", "200.0 °F", "Water");
const std::string kBatchWaterHotter = "FC-1\t\tERROR :" + kFanCoilWaterHotter;
// 80 °F air at 0 ft holds water from a wet bulb of 48.20 °F: the sea-level
// fits rated it from 47.99 °F.
const std::string kNoSuchAirAtSeaLevel =
    "ERROR :The entering air of 80.0 °F dry bulb and 48.1 °F wet bulb cannot exist: at that dry bulb even perfectly "
    "dry air has a higher wet bulb. Enter an Entering Wet Bulb Temperature of at least 48.2 °F.";
const std::string kBatchNoSuchAirAtSeaLevel = "FC-1\t\t" + kNoSuchAirAtSeaLevel;
// A rise that takes the fluid to 0.6 °F under the entering air (its wet
// bulb 0.1 °F above the leaving fluid, as the window wants it): only a
// trickle leaves it.
const std::string kRiseNeedsTrickle =
    "ERROR :Water Temp Diff for Cooling System has to be at most 8.7 °F with fluid entering at 45.7 °F and air at "
    "58.5 °F: a larger rise needs less than 0.05 GPM of fluid through this coil. Enter a smaller Water Temp Diff for "
    "Cooling System, or a lower Entering Fluid Temp for Cooling System.";
// The standard 10 °F rise of fluid entering at 69.99 °F, 0.01 °F under 80 °F air.
const std::string kBatchRiseNeedsTrickle =
    "FC-1\t\tERROR :Water Temp Diff for Cooling System has to be at most 9.9 °F with fluid entering at 70.0 °F and "
    "air at 80.0 °F: a larger rise needs less than 0.05 GPM of fluid through this coil. Enter a smaller Water Temp "
    "Diff for Cooling System, or a lower Entering Fluid Temp for Cooling System.";

const std::vector<BoxCase> kRatedRanges{
    // At 0 ft as at any altitude; 33 °F water, so that the window's own
    // checks of the wet bulb against the fluid pass.
    {"FanCoilNoSuchAirAtSeaLevel", kFanCoil, kEnglish, rated,
     {typed("TxtCWE", "33"), typed("TxtCWBE", "48.1"),
      pressed("CmdRefresh", kCalculation, kNoSuchAirAtSeaLevel.c_str()), typed("TxtCWBE", "48.2"),
      ratesAt({{"TxtCWBE", "48.2"}, {"TxtAlt", "0.0"}})}},
    {"FanCoilHeatingWaterHotter", kFanCoil, kEnglish, rated,
     {typed("TxtHWESTMP", "200.1"), refused(kFanCoilWaterHotter), typed("TxtHWESTMP", "200"),
      ratesAt({{"TxtHWESTMP", "200.0"}})}},
    {"TerminalHeatingWaterHotterMetric", kTerminal, kMetric, rated,
     {typed("TxtHWE", "93.34"), refused(kTerminalWaterHotterMetric), typed("TxtHWE", "93.33"),
      ratesAt({{"TxtHWE", "93.33"}})}},
    {"AirHandlerHeatingWaterHotter", kAirHandler, kEnglish, rated,
     {typed("txtMACTL_11", "201"), refused(kAirHandlerWaterHotter), typed("txtMACTL_11", "200"),
      ratesAt({{"txtMACTL_11", "200.0"}})}},
    {"FanCoilRiseNeedsTrickle", kFanCoil, kEnglish, rated,
     {typed("TxtCDBE", "58.5"), typed("TxtCWBE", "58"), typed("TxtCWE", "45.7"), typed("TxtCGPMDTSuct", "12.2"),
      pressed("CmdRefresh", kCalculation, kRiseNeedsTrickle.c_str()), typed("TxtCGPMDTSuct", "8.7"),
      ratesAt({{"TxtCGPMDTSuct", "8.7"}})}},
    {"BatchHeatingWaterHotter", kFanCoil, kEnglish, storedAndClosed,
     {{.act = Act::Batch, .target = "6", .text = "200.1", .message = kBatchWaterHotter.c_str()}}},
    {"BatchNoSuchAirAtSeaLevel", kFanCoil, kEnglish, storedAndClosed,
     {{.act = Act::Batch, .target = "1", .text = "48.1", .message = kBatchNoSuchAirAtSeaLevel.c_str()}}},
    {"BatchRiseNeedsTrickle", kFanCoil, kEnglish, storedAndClosed,
     {{.act = Act::Batch, .target = "2", .text = "69.99", .message = kBatchRiseNeedsTrickle.c_str()}}},
};

INSTANTIATE_TEST_SUITE_P(RatedRanges, FilledBoxes, ::testing::ValuesIn(kRatedRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// What the user sees: each window after a refused first rating, its boxes
// showing the standard conditions, and its refusal of entering air too hot
// to rate, the box over it.
struct PictureCase {
    Family family;
    std::function<void(BoxGestures&)> refusedFirstRating;  // the box it brings announced
    Texts tooHot;  // typed into the rated design (none: no picture of it)
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << windowOf(c.family).name; }

const PictureCase kPictures[] = {
    {kFanCoil,
     [](BoxGestures& t) {
         fanCoilAtAProjectAltitude(t, "150000");
         t.messages.expect(QString::fromLatin1(kCheck), QString::fromLatin1(kAltitudeAbove));
     },
     {{"TxtCDBE", "999"}}},
    {kTerminal,
     [](BoxGestures& t) {
         ASSERT_TRUE(t.newChosenDesign());
         t.type("TxtAlt", QStringLiteral("150000"));
         t.messages.expect(QString::fromLatin1(kCheck), QString::fromLatin1(kAltitudeAbove));
     },
     {{"TxtHWE", "200"}, {"TxtHDBE", "160"}}},
    {kAirHandler,
     [](BoxGestures& t) {
         airHandlerMixingNoAir(t);
         t.messages.expect(QString::fromLatin1(kCheck), QString::fromUtf8(kNoSuchMixedAir));
     },
     {}},
};

class Pictures : public BoxGestures, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Pictures, ShowTheStandardConditionsAndTheRefusedAir) {
    const PictureCase& c = GetParam();
    {
        startProject(c.family, kEnglish);
        main->showMaximized();
        c.refusedFirstRating(*this);
        if (HasFatalFailure()) return;
        toTab(DesignForm::kPerformanceTab);
        const std::string refused = std::string("standard_conditions_after_refusal_") + family().name + ".png";
        EXPECT_TRUE(window()->window()->grab().save(vanto::testing::screenshotPath(refused.c_str())));
        if (c.tooHot.empty()) return;
        // Rated, then a dry bulb too hot.
        type("TxtAlt", QStringLiteral("0"));
        press("CmdRefresh");
        for (const auto& [box, text] : c.tooHot) type(box, QString::fromLatin1(text));
        QString text;
        const QImage picture = vanto::testing::pictureWithBox(main.get(), [this] { press("CmdRefresh"); }, &text);
        messages.install();
        text.replace(QChar(0x00A0), u' ');
        EXPECT_EQ(text.toStdString(), c.family == kFanCoil ? kCoolingDryBulbHotter : kHeatingDryBulbHotter);
        const std::string name = std::string("entering_air_refused_") + family().name + ".png";
        EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(name.c_str())));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Pictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(windowOf(info.param.family).name); });

} // namespace
} // namespace vanto::windows
