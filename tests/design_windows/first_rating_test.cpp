// A new design's first rating, in every window. Leaving the Model tab rates
// it on the way to the Submittal tab as on the way to the Performance tab:
// the data sheet is there, the Performance tab shows the conditions rated
// and nothing is rated again on the way there; a stored design keeps its
// stored results on that way. A first rating refused (a value the user
// then corrects) leaves the design at the standard conditions for the
// next, which the Performance tab then shows; conditions the user typed
// meanwhile are the ones rated.
#include "windows_fixture.h"

#include "platform/report/report_viewer.h"
#include "support/screenshots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

#include <utility>
#include <vector>

namespace vanto::windows {
namespace {

using shell::DesignForm;
using Texts = std::vector<std::pair<const char*, const char*>>;

class FirstRating : public DesignWindowsTest {
public:
    using DesignWindowsTest::messages;
    // Every box and list of the Performance tab, as "name=text".
    QStringList performanceTab() const {
        QStringList shownTexts;
        QWidget* page = window()->controls().tabs("SSTMain")->widget(DesignForm::kPerformanceTab);
        for (const QLineEdit* box : page->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(box->parentWidget()) && !box->isHidden())
                shownTexts << box->objectName() + u'=' + box->text();
        for (const QComboBox* list : page->findChildren<QComboBox*>())
            if (!list->isHidden()) shownTexts << list->objectName() + u'=' + list->currentText();
        return shownTexts;
    }
    // The stored design's result column made a value no rating gives.
    void storeResult(const char* value) {
        const QString table = family().table == ProjectTable::MAFieldData ? "MAFieldData" : "FileData";
        QSqlQuery q(ctx.store().database());
        q.prepare(QStringLiteral("update %1 set %2 = ?").arg(table, QLatin1String(family().resultColumn)));
        q.addBindValue(QString::fromLatin1(value));
        ASSERT_TRUE(q.exec());
    }
    // A unit's technical data without a usable coil, and with it again.
    void spoilCoil(const char* model) {
        spoiled = QString::fromLatin1(model);
        QSqlQuery q(ctx.store().database());
        q.prepare(QStringLiteral("select CoilHeight from TechData where model = ?"));
        q.addBindValue(spoiled);
        ASSERT_TRUE(q.exec() && q.next());
        const QVariant kept = q.value(0);
        setCoilHeight(0);
        coilHeight = kept;
    }
    void mendCoil() { setCoilHeight(coilHeight); }
    void tickMixingBox(bool ticked) {
        QCheckBox* box = window()->controls().check("optsys_2");
        ASSERT_NE(box->isChecked(), ticked);
        box->click();
    }

private:
    void setCoilHeight(const QVariant& height) {
        QSqlQuery q(ctx.store().database());
        q.prepare(QStringLiteral("update TechData set CoilHeight = ? where model = ?"));
        q.addBindValue(height);
        q.addBindValue(spoiled);
        ASSERT_TRUE(q.exec());
    }

    QString spoiled;
    QVariant coilHeight;
};

// ---- straight on to the Submittal tab --------------------------------------------

class StraightToSubmittal : public FirstRating, public ::testing::WithParamInterface<Family> {};

TEST_P(StraightToSubmittal, RatesAsTheWayToPerformanceAndNotAgainAfter) {
    startProject(GetParam(), UnitSystem::English);
    main->showMaximized();
    ASSERT_TRUE(newRatedDesign());
    const QStringList viaPerformance = performanceTab();
    ctx.designWindows().discard(GetParam());
    settle();

    ASSERT_TRUE(newChosenDesign());
    toTab(DesignForm::kSubmittalTab);
    EXPECT_EQ(window()->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_TRUE(window()->resultsCurrent());
    EXPECT_TRUE(window()->controls().button("CmdSaveasNew")->isEnabled());
    press("CmdReport");
    ASSERT_TRUE(dataSheet());
    EXPECT_TRUE(dataSheet()->isVisible());
    dataSheet()->close();

    // What the user sees there: the standard conditions and their rating.
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(performanceTab(), viaPerformance);
    const std::string picture = std::string("performance_after_submittal_") + family().name + ".png";
    EXPECT_TRUE(window()->window()->grab().save(vanto::testing::screenshotPath(picture.c_str())));

    // Stored, and opened again with results no rating gives: they stay on
    // the same way, nothing rated.
    press("CmdSaveasNew");
    ctx.designWindows().discard(GetParam());
    settle();
    storeResult("12345.6");
    ASSERT_TRUE(openListed());
    toTab(DesignForm::kSubmittalTab);
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown(family().resultBox), "12345.6");
    EXPECT_TRUE(window()->resultsCurrent());
}

INSTANTIATE_TEST_SUITE_P(Windows, StraightToSubmittal,
                         ::testing::Values(Family::FanCoil, Family::Terminal, Family::AirHandler),
                         [](const auto& info) { return std::string(windowOf(info.param).name); });

// ---- a first rating refused ---------------------------------------------------------

struct Refusal {
    const char* name;
    Family family;
    // From a new project of the family: the new design, its unit chosen on
    // the Model tab, made to be refused.
    std::function<void(FirstRating&)> refused;
    int leaveFor;  // the tab the user leaves the Model tab for
    const char* title;  // and the refusal's box
    const char* message;
    Texts typed;   // into the blank Performance tab before the correction
    // The correction, and the gesture that rates again.
    std::function<void(FirstRating&)> corrected;
    Texts rated;  // what the Performance tab shows then
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

constexpr const char* kCheck = "Error in Calculation";
constexpr const char* kAltitudeAbove =
    "Altitude has to be at most 15000.0 ft: the air above it is too thin to rate the coils";
constexpr const char* kNoUsableCoil = "ERROR :The technical data of XKZ0402 has no usable coil (CoilHeight = 0).";
constexpr const char* kNoSuchMixedAir =
    "The Mixed Air of 80.0 °F dry bulb and 30.0 °F wet bulb cannot exist: at that dry bulb even perfectly "
    "dry air has a higher wet bulb. Raise the Return Air Wet Bulb for Summer Condition in Edit Mixed Air: the Mixed "
    "Air's wet bulb has to be at least 48.2 °F.";

// A fan coil whose project keeps an altitude the coils are not rated at (a
// work file brought it): the new design's box holds it.
void fanCoilAtAProjectAltitude(FirstRating& t) {
    t.startProject(Family::FanCoil, UnitSystem::English);
    ASSERT_TRUE(t.newRatedDesign());
    t.reopenWorkFileWith([&t](QStringList& values) { t.setColumn(values, "Alt", QStringLiteral("150000")); });
    ASSERT_TRUE(t.newChosenDesign());
}

// An air handler with its mixing box ticked, the dialog's summer return air
// given a wet bulb no air at 80 F has.
void airHandlerMixingNoAir(FirstRating& t) {
    t.startProject(Family::AirHandler, UnitSystem::English);
    ASSERT_TRUE(t.newChosenDesign());
    t.tickMixingBox(true);
    t.mixedAirReturnWetBulb("cmdMixingAir_0", "30");
}

// A terminal whose rating the engine refuses: its coil's technical data.
void terminalWithoutUsableCoil(FirstRating& t) {
    t.startProject(Family::Terminal, UnitSystem::English);
    ASSERT_TRUE(t.newChosenDesign());
    t.spoilCoil("XKZ0402");
}

const Texts kTerminalStandard{{"TxtHDBE", "55.0"}, {"TxtHWE", "180.0"}, {"TxtHGPMDT", "30.0"}};
const Texts kFanCoilStandard{{"TxtAlt", "0.0"},       {"TxtCDBE", "80.0"},    {"TxtCWBE", "67.0"},
                             {"TxtCWE", "45.0"},      {"TxtCGPMDTSuct", "10.0"}, {"TxtHDBE", "70.0"},
                             {"TxtHWESTMP", "180.0"}, {"TxtHGPMDT", "30.0"},  {"CmbCFM", "High"}};
const Texts kFanCoilTyped{{"TxtCDBE", "78.5"},   {"TxtCWBE", "65.25"}, {"TxtCWE", "44.5"},  {"TxtCGPMDTSuct", "11.5"},
                          {"TxtHDBE", "68.5"},   {"TxtHWESTMP", "175.5"}, {"TxtHGPMDT", "25.5"}};
const Texts kFanCoilTypedRated{{"TxtCDBE", "78.5"},   {"TxtCWBE", "65.25"},    {"TxtCWE", "44.5"},
                               {"TxtCGPMDTSuct", "11.5"}, {"TxtHDBE", "68.5"}, {"TxtHWESTMP", "175.5"},
                               {"TxtHGPMDT", "25.5"},  {"CmbCFM", "High"},      {"CmbESP", "0"}};
const Texts kAirHandlerDefaults{{"txtMACTL_5", "0.0"},  {"txtMACTL_6", "80.0"},  {"txtMACTL_7", "67.0"},
                                {"txtMACTL_8", "45.0"}, {"txtMACTL_9", "10.0"},  {"txtMACTL_10", "70.0"},
                                {"txtMACTL_11", "180.0"}, {"txtMACTL_12", "30.0"}};

class RefusedFirstRating : public FirstRating, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFirstRating, LeavesTheStandardConditionsForTheNextRating) {
    const Refusal& r = GetParam();
    r.refused(*this);
    messages.expect(QString::fromLatin1(r.title), QString::fromUtf8(r.message));
    toTab(r.leaveFor);
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().text, QString::fromUtf8(r.message));
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_FALSE(window()->resultsCurrent());
    // Refused on the way to the Submittal tab and staying there: on to the
    // Performance tab nothing is rated (or refused) again.
    if (window()->currentTab() == DesignForm::kSubmittalTab) {
        toTab(DesignForm::kPerformanceTab);
        EXPECT_EQ(window()->currentTab(), DesignForm::kPerformanceTab);
    }

    for (const auto& [box, text] : r.typed) type(box, QString::fromLatin1(text));
    r.corrected(*this);
    EXPECT_TRUE(window()->resultsCurrent());
    // Its sheet is there, and the Performance tab shows what was rated.
    toTab(DesignForm::kSubmittalTab);
    press("CmdReport");
    ASSERT_TRUE(dataSheet());
    dataSheet()->close();
    toTab(DesignForm::kPerformanceTab);
    EXPECT_FALSE(shown(family().resultBox).isEmpty());
    for (const auto& [name, text] : r.rated) {
        QWidget* control = window()->controls().widget(name);
        const auto* list = qobject_cast<QComboBox*>(control);
        EXPECT_EQ(list ? list->currentText() : shown(name), QString::fromLatin1(text)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedFirstRating,
    ::testing::Values(
        Refusal{"FanCoilStraightToSubmittal", Family::FanCoil, fanCoilAtAProjectAltitude, DesignForm::kSubmittalTab,
                kCheck, kAltitudeAbove, {},
                [](FirstRating& t) {
                    t.type("TxtAlt", QStringLiteral("0"));
                    t.press("CmdRefresh");
                },
                kFanCoilStandard},
        // The conditions typed into the blank tab are rated, the speed and
        // static pressure a new design starts at with them.
        Refusal{"FanCoilTypedConditions", Family::FanCoil, fanCoilAtAProjectAltitude, DesignForm::kPerformanceTab,
                kCheck, kAltitudeAbove, kFanCoilTyped,
                [](FirstRating& t) {
                    t.type("TxtAlt", QStringLiteral("0"));
                    t.press("CmdRefresh");
                },
                kFanCoilTypedRated},
        Refusal{"TerminalStraightToSubmittal", Family::Terminal,
                [](FirstRating& t) {
                    t.startProject(Family::Terminal, UnitSystem::English);
                    ASSERT_TRUE(t.newChosenDesign());
                    t.type("TxtAlt", QStringLiteral("150000"));
                },
                DesignForm::kSubmittalTab, kCheck, kAltitudeAbove, {},
                [](FirstRating& t) {
                    t.type("TxtAlt", QStringLiteral("0"));
                    t.toTab(DesignForm::kSubmittalTab);
                },
                kTerminalStandard},
        // The engine's refusal of the first rating (here of the unit's
        // technical data) leaves the standard conditions to the next; the
        // conditions typed meanwhile are rated.
        Refusal{"TerminalRefusedByTheEngine", Family::Terminal, terminalWithoutUsableCoil,
                DesignForm::kPerformanceTab, "Wrong Data", kNoUsableCoil, {},
                [](FirstRating& t) {
                    t.mendCoil();
                    t.press("CmdRefresh");
                },
                kTerminalStandard},
        Refusal{"TerminalTypedConditions", Family::Terminal, terminalWithoutUsableCoil,
                DesignForm::kPerformanceTab, "Wrong Data", kNoUsableCoil,
                {{"TxtHDBE", "58.5"}, {"TxtHWE", "170.5"}, {"TxtHGPMDT", "20.5"}},
                [](FirstRating& t) {
                    t.mendCoil();
                    t.press("CmdRefresh");
                },
                {{"TxtHDBE", "58.5"}, {"TxtHWE", "170.5"}, {"TxtHGPMDT", "20.5"}}},
        Refusal{"AirHandlerMixedAirCorrected", Family::AirHandler, airHandlerMixingNoAir,
                DesignForm::kPerformanceTab, kCheck, kNoSuchMixedAir, {},
                [](FirstRating& t) {
                    t.mixedAirReturnWetBulb("cmdMixingAir_1", "67");
                    t.press("CmdRefresh");
                },
                kAirHandlerDefaults},
        // The refusal names Edit Mixed Air, on the Performance tab: the air
        // corrected there, then from the Model tab straight on again.
        Refusal{"AirHandlerStraightToSubmittalAgain", Family::AirHandler, airHandlerMixingNoAir,
                DesignForm::kSubmittalTab, kCheck, kNoSuchMixedAir, {},
                [](FirstRating& t) {
                    t.mixedAirReturnWetBulb("cmdMixingAir_1", "67");
                    t.toTab(DesignForm::kModelTab);
                    t.toTab(DesignForm::kSubmittalTab);
                },
                kAirHandlerDefaults},
        // Ticked again (the Performance tab left once its mixed air may be
        // rated): the dialog's starting air.
        Refusal{"AirHandlerMixingBoxTickedAgain", Family::AirHandler, airHandlerMixingNoAir,
                DesignForm::kPerformanceTab, kCheck, kNoSuchMixedAir, {},
                [](FirstRating& t) {
                    t.mixedAirReturnWetBulb("cmdMixingAir_1", "60");
                    t.toTab(DesignForm::kModelTab);
                    t.tickMixingBox(false);
                    t.tickMixingBox(true);
                    t.toTab(DesignForm::kPerformanceTab);
                },
                kAirHandlerDefaults},
        // The cooling conditions typed are rated, the heating coil's
        // defaults beside them.
        Refusal{"AirHandlerTypedConditions", Family::AirHandler, airHandlerMixingNoAir, DesignForm::kPerformanceTab,
                kCheck, kNoSuchMixedAir, {{"txtMACTL_8", "43.5"}, {"txtMACTL_9", "11.5"}},
                [](FirstRating& t) {
                    t.mixedAirReturnWetBulb("cmdMixingAir_1", "67");
                    t.press("CmdRefresh");
                },
                {{"txtMACTL_6", "80.0"},
                 {"txtMACTL_8", "43.5"},
                 {"txtMACTL_9", "11.5"},
                 {"txtMACTL_11", "180.0"},
                 {"txtMACTL_12", "30.0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::windows
