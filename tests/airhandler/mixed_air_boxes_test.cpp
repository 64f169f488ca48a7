// The window's entering-air boxes while the mixing box computes them ("Mix
// Ent Dry Bulb Temp", "Mix Ent Wet Bulb Temp"): they show the mix that the
// mixed-air dialog left at once on OK, before any rating and whether or not
// that rating is refused; they follow the altitude and a ticked box. A mix
// the coil cannot take is refused alike on every gesture, the focus on
// "Edit Mixed Air".
#include "air_handler_fixture.h"

#include "airhandler/mixed_air_dialog.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;
using Typed = std::vector<std::pair<int, const char*>>;  // dialog box, text

// The mixing box as a rated design stores it: return air 80/67 °F, fresh
// air 95/75 °F, none of it fresh, so the coil's entering air is the return
// air; in winter 70 °F both.
constexpr const char* kPlausibleMix =
    "RDBE = 80, RWBE = 67, ODBE = 95, OWBE = 75, CFMR = 0, HCFMR = 0, HRDBE = 70, HODBE = 70, CDBE = 80, CWBE = 67, "
    "HDBE = 70";

class MixedAirBoxes : public AirHandlerTest {
protected:
    // QUN 12 with its preheat coil rated and stored, its stored row given a
    // mixing box by these columns, reopened: its rating current, the
    // Performance tab shown.
    void storedWithMixingBox(const char* columns) {
        stored = reopenedWithColumns(columns);
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->bMixingAir);
        clickTab(DesignForm::kPerformanceTab);
        ASSERT_TRUE(window->resultsCurrent());
    }
    // A mixed-air button clicked, the boxes typed into in the dialog, then
    // its OK (or Cancel).
    void mixInDialog(const char* button, const Typed& typed, const char* closeWith = "cmdOK") {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            for (const auto& [index, text] : typed)
                dialog->controls().text(qPrintable(QStringLiteral("txtMACTL_%1").arg(index)))->setText(
                    QString::fromLatin1(text));
            dialog->controls().button(closeWith)->click();
            ASSERT_FALSE(dialog->isVisible());
        });
        click(button);
        EXPECT_TRUE(shown);
    }
    std::vector<DesignValues> stored;
};

// ---- a refused mix, on every gesture ----------------------------------------------

enum class Gesture { Recalculate, LeaveForModel, ToPerformance, Save, SaveAsNew };

const char* gestureName(Gesture g) {
    static const char* const kNames[] = {"Recalculate", "LeaveForModel", "ToPerformance", "Save", "SaveAsNew"};
    return kNames[int(g)];
}

struct MixRefusal {
    const char* name;
    Typed dialog;         // typed into the dialog of the stored plausible mix
    const char* columns;  // the same mix as a stored row holds it
    const char* dryBulb;  // what "Mix Ent Dry Bulb Temp" shows
    const char* wetBulb;  // and "Mix Ent Wet Bulb Temp"
    const char* message;
};

void PrintTo(const MixRefusal& r, std::ostream* os) { *os << r.name; }

class RefusedMix : public MixedAirBoxes, public ::testing::WithParamInterface<std::tuple<MixRefusal, Gesture>> {};

TEST_P(RefusedMix, ShowsTheMixAndPutsTheFocusOnEditMixedAir) {
    const auto& [r, gesture] = GetParam();
    const bool saves = gesture == Gesture::Save || gesture == Gesture::SaveAsNew;
    storedWithMixingBox(saves ? r.columns : kPlausibleMix);
    if (!saves) {
        ASSERT_EQ(box(7), "67.0");
        const bool fromModel = gesture == Gesture::ToPerformance;
        if (fromModel) clickTab(DesignForm::kModelTab);
        mixInDialog(fromModel ? "cmdMixingAir_0" : "cmdMixingAir_1", r.dialog);
    }
    // The mix the dialog left, before anything rates it.
    EXPECT_EQ(box(6), r.dryBulb);
    EXPECT_EQ(box(7), r.wetBulb);

    messages.expect("Error in Calculation", QString::fromUtf8(r.message));
    switch (gesture) {
    case Gesture::Recalculate: click("CmdRefresh"); break;
    case Gesture::LeaveForModel: clickTab(DesignForm::kModelTab); break;
    case Gesture::ToPerformance: clickTab(DesignForm::kPerformanceTab); break;
    case Gesture::Save: click("CmdSave"); break;
    case Gesture::SaveAsNew: click("CmdSaveasNew"); break;
    }
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), window->controls().button("cmdMixingAir_1"));
    EXPECT_EQ(box(6), r.dryBulb);
    EXPECT_EQ(box(7), r.wetBulb);
    EXPECT_EQ(box(13), "");
    EXPECT_FALSE(window->controls().button("CmdSaveasNew")->isEnabled());
    EXPECT_EQ(storedDesigns(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, RefusedMix,
    ::testing::Combine(
        ::testing::Values(
            // No air at 80 °F has a wet bulb of 30 °F.
            MixRefusal{"NoSuchReturnAir",
                       {{1, "30"}},
                       "RDBE = 80, RWBE = 30, ODBE = 95, OWBE = 75, CFMR = 0, CDBE = 80, CWBE = 30",
                       "80.0",
                       "30.0",
                       "The Mixed Air of 80.0 °F dry bulb and 30.0 °F wet bulb cannot exist: at that dry bulb even "
                       "perfectly dry air has a higher wet bulb. Raise the Return Air Wet Bulb for Summer Condition "
                       "in Edit Mixed Air: the Mixed Air's wet bulb has to be at least 48.2 °F."},
            // A fifth of it fresh: a mix of both airs.
            MixRefusal{"NoSuchMixOfTwoAirs",
                       {{4, "20"}, {1, "30"}},
                       "RDBE = 80, RWBE = 30, ODBE = 95, OWBE = 75, CFMR = 20, CDBE = 83, CWBE = 42.65",
                       "83.0",
                       "42.7",
                       "The Mixed Air of 83.0 °F dry bulb and 42.7 °F wet bulb cannot exist: at that dry bulb even "
                       "perfectly dry air has a higher wet bulb. Raise the Return Air Wet Bulb for Summer Condition "
                       "or the Fresh Air Wet Bulb for Summer Condition in Edit Mixed Air: the Mixed Air's wet bulb "
                       "has to be at least 49.6 °F."},
            // The window once showed 67.0 here while the refusal spoke of 50.0.
            MixRefusal{"WetBulbTooLow",
                       {{1, "50"}},
                       "RDBE = 80, RWBE = 50, ODBE = 95, OWBE = 75, CFMR = 0, CDBE = 80, CWBE = 50",
                       "80.0",
                       "50.0",
                       "Mixed Air Wet Bulb Too Low: the Return Air Wet Bulb for Summer Condition (50.0 °F) has to be "
                       "more than 6.0 °F above the Entering Fluid Temp for Cooling System (45.0 °F). Raise it in "
                       "Edit Mixed Air, or lower the Entering Fluid Temp for Cooling System"}),
        ::testing::Values(Gesture::Recalculate, Gesture::LeaveForModel, Gesture::ToPerformance, Gesture::Save,
                          Gesture::SaveAsNew)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "By" + gestureName(std::get<1>(info.param));
    });

// What the user sees: the mix the dialog left in the locked boxes, and the
// refusal that speaks of it over the window.
TEST_F(MixedAirBoxes, PictureOfARefusedMix) {
    main->showMaximized();
    storedWithMixingBox(kPlausibleMix);
    mixInDialog("cmdMixingAir_1", {{1, "50"}});
    QString text;
    const QImage picture = vanto::testing::pictureWithBox(main.get(), [this] { click("CmdRefresh"); }, &text);
    messages.install();
    text.replace(QChar(0x00A0), QLatin1Char(' '));  // a unit kept beside its number
    EXPECT_EQ(box(7), "50.0");
    EXPECT_TRUE(text.startsWith(QStringLiteral("Mixed Air Wet Bulb Too Low: the Return Air Wet Bulb for Summer "
                                               "Condition (50.0 °F)")))
        << text.toStdString();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath("air_handler_mixed_air_refused.png")));
    // The box answered: the window as the user is left with it.
    EXPECT_EQ(window->focusWidget(), window->controls().button("cmdMixingAir_1"));
    EXPECT_TRUE(main->grab().save(vanto::testing::screenshotPath("air_handler_mixed_air_refused_after.png")));
}

// ---- the boxes follow ---------------------------------------------------------------------

// Half the air fresh: the summer mix of 60/50 °F return air and 95/80 °F
// fresh air, and the winter mix of a quarter 10 °F fresh air with 70 °F
// return air, at once on OK; the summer wet bulb follows the site's
// pressure as the altitude is typed; the rating then shows the same mix,
// and a dialog cancelled leaves it.
TEST_F(MixedAirBoxes, FollowTheDialogAndTheAltitudeBeforeAnyRating) {
    storedWithMixingBox(kPlausibleMix);
    mixInDialog("cmdMixingAir_1",
                {{4, "50"}, {0, "60"}, {1, "50"}, {2, "95"}, {3, "80"}, {5, "25"}, {6, "70"}, {7, "10"}});
    EXPECT_EQ(box(13), "");  // the dialog's edits emptied the results
    EXPECT_EQ(box(6), "77.5");
    EXPECT_EQ(box(7), "67.5");
    EXPECT_EQ(box(10), "55.0");
    type(5, QStringLiteral("5000"));
    EXPECT_EQ(box(7), "67.6");
    type(5, QStringLiteral("10000"));
    EXPECT_EQ(box(7), "67.8");
    click("CmdRefresh");
    ASSERT_FALSE(box(13).isEmpty());
    EXPECT_EQ(box(6), "77.5");
    EXPECT_EQ(box(7), "67.8");
    EXPECT_EQ(box(10), "55.0");
    mixInDialog("cmdMixingAir_1", {{1, "30"}, {7, "40"}}, "cmdCancel");
    EXPECT_EQ(box(6), "77.5");
    EXPECT_EQ(box(7), "67.8");
    EXPECT_EQ(box(10), "55.0");
}

struct Ticked {
    const char* name;
    UnitSystem units;
    const char* typedDryBulb;
    const char* typedWetBulb;
    const char* dryBulb;
    const char* wetBulb;
};

class TickedMixingBox : public MixedAirBoxes, public ::testing::WithParamInterface<Ticked> {};

// A mixing box ticked mixes its starting air (80/67 °F, 26.67/19.44 °C) at
// once: the boxes the user typed the entering air into show it, locked.
TEST_P(TickedMixingBox, ShowsItsStartingMixAtOnce) {
    const Ticked& t = GetParam();
    ratedDesign(t.units);
    type(6, QString::fromLatin1(t.typedDryBulb));
    type(7, QString::fromLatin1(t.typedWetBulb));
    tick(2);
    EXPECT_EQ(box(6), t.dryBulb);
    EXPECT_EQ(box(7), t.wetBulb);
    EXPECT_TRUE(window->txtMACTL(7)->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(Units, TickedMixingBox,
                         ::testing::Values(Ticked{"English", UnitSystem::English, "85", "70", "80.0", "67.0"},
                                           Ticked{"Metric", UnitSystem::Metric, "29.45", "21.15", "26.67", "19.44"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::airhandler
