// The cooling coil's wet bulb more than 6 °F above its fluid, with a mixing
// box: the check reads the mix the coil takes, whatever the air the share
// leaves unused holds. All return air is the return air, all fresh air the
// fresh air, and the refusal names only that air; a mix of both is refused
// where the mix is too dry, though one of its airs alone would not be, and
// rates where it is not, though one of them alone would be refused. Along
// the share from 0 to 100 % the window refuses exactly where the mix the
// rating takes lies too near the fluid. A new design's first rating checks
// its mix too, against the standard fluid it rates.
#include "air_handler_fixture.h"

#include "airhandler/mixed_air_dialog.h"
#include "common/numtext.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

// The dialog's boxes: return air dry and wet bulb, fresh air dry and wet
// bulb, the summer share of fresh air.
enum DialogBox { kReturnDryBulb = 0, kReturnWetBulb = 1, kFreshDryBulb = 2, kFreshWetBulb = 3, kShare = 4 };
using Typed = std::vector<std::pair<int, QString>>;

class MixedWetBulb : public AirHandlerTest {
protected:
    // A mixed-air button clicked, the boxes typed into, then OK.
    void mixInDialog(const char* button, const Typed& typed) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            for (const auto& [index, text] : typed)
                dialog->controls().text(qPrintable(QStringLiteral("txtMACTL_%1").arg(index)))->setText(text);
            dialog->controls().button("cmdOK")->click();
        });
        click(button);
        EXPECT_TRUE(shown);
    }
    // Both airs at the same dry bulb, their wet bulbs and the share.
    static Typed airs(const char* dryBulb, const char* returnWetBulb, const char* freshWetBulb, const char* share) {
        return {{kReturnDryBulb, QString::fromLatin1(dryBulb)},   {kReturnWetBulb, QString::fromLatin1(returnWetBulb)},
                {kFreshDryBulb, QString::fromLatin1(dryBulb)},    {kFreshWetBulb, QString::fromLatin1(freshWetBulb)},
                {kShare, QString::fromLatin1(share)}};
    }
    // A rated design's mix set in the dialog, the cooling fluid typed, then
    // "Recalculate": the refusal expected, or a rating ("").
    void recalculated(UnitSystem units, const Typed& mix, const char* fluid, const QString& refusal) {
        ratedDesign(units);
        tick(2);
        mixInDialog("cmdMixingAir_1", mix);
        type(8, QString::fromLatin1(fluid));
        if (!refusal.isEmpty()) messages.expect("Error in Calculation", refusal);
        click("CmdRefresh");
        if (refusal.isEmpty()) {
            EXPECT_TRUE(messages.shown().empty());
            EXPECT_FALSE(box(13).isEmpty());
            return;
        }
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(window->focusWidget(), window->controls().button("cmdMixingAir_1"));
        EXPECT_EQ(box(13), "");
    }
};

struct Mix {
    const char* name;
    UnitSystem units;
    const char* dryBulb;
    const char* returnWetBulb;
    const char* freshWetBulb;
    const char* share;
    const char* fluid;
    const char* refusal;  // "": rates
    friend std::ostream& operator<<(std::ostream& os, const Mix& m) { return os << m.name; }
};

class MixedWetBulbCases : public MixedWetBulb, public ::testing::WithParamInterface<Mix> {};

TEST_P(MixedWetBulbCases, ReadsTheMixTheCoilTakes) {
    const Mix& m = GetParam();
    recalculated(m.units, airs(m.dryBulb, m.returnWetBulb, m.freshWetBulb, m.share), m.fluid,
                 QString::fromUtf8(m.refusal));
}

// 45 °F water wants a wet bulb above 51 °F (7.22 °C: 10.55 °C).
INSTANTIATE_TEST_SUITE_P(
    Shares, MixedWetBulbCases,
    ::testing::Values(
        Mix{"AllReturnTooDry", UnitSystem::English, "80", "49", "67", "0", "45",
            "Mixed Air Wet Bulb Too Low: the Return Air Wet Bulb for Summer Condition (49.0 °F) has to be more than "
            "6.0 °F above the Entering Fluid Temp for Cooling System (45.0 °F). Raise it in Edit Mixed Air, or lower "
            "the Entering Fluid Temp for Cooling System"},
        Mix{"AllReturnFreshUnusedTooDry", UnitSystem::English, "80", "67", "48", "0", "45", ""},
        Mix{"AllFreshTooDry", UnitSystem::English, "80", "67", "49", "100", "45",
            "Mixed Air Wet Bulb Too Low: the Fresh Air Wet Bulb for Summer Condition (49.0 °F) has to be more than "
            "6.0 °F above the Entering Fluid Temp for Cooling System (45.0 °F). Raise it in Edit Mixed Air, or lower "
            "the Entering Fluid Temp for Cooling System"},
        Mix{"AllFreshReturnUnusedTooDry", UnitSystem::English, "80", "48", "67", "100", "45", ""},
        // Each air of a mix too dry for the fluid alone and the other not:
        // the mix decides.
        Mix{"HalfMixTooDryReturnTooDry", UnitSystem::English, "80", "44", "53", "50", "45",
            "Mixed Air Wet Bulb Too Low: the Mixed Air's wet bulb (48.7 °F) of 50 % Fresh Air has to be more than "
            "6.0 °F above the Entering Fluid Temp for Cooling System (45.0 °F). Raise the Return Air Wet Bulb for "
            "Summer Condition (44.0 °F) or the Fresh Air Wet Bulb for Summer Condition (53.0 °F) in Edit Mixed Air, "
            "or lower the Entering Fluid Temp for Cooling System"},
        Mix{"HalfMixTooDryFreshTooDry", UnitSystem::English, "80", "53", "44", "50", "45",
            "Mixed Air Wet Bulb Too Low: the Mixed Air's wet bulb (48.7 °F) of 50 % Fresh Air has to be more than "
            "6.0 °F above the Entering Fluid Temp for Cooling System (45.0 °F). Raise the Return Air Wet Bulb for "
            "Summer Condition (53.0 °F) or the Fresh Air Wet Bulb for Summer Condition (44.0 °F) in Edit Mixed Air, "
            "or lower the Entering Fluid Temp for Cooling System"},
        Mix{"HalfReturnTooDryMixRates", UnitSystem::English, "80", "48", "67", "50", "45", ""},
        Mix{"HalfFreshTooDryMixRates", UnitSystem::English, "80", "67", "48", "50", "45", ""},
        Mix{"HalfMixTooDryMetric", UnitSystem::Metric, "26.67", "6.67", "11.67", "50", "7.22",
            "Mixed Air Wet Bulb Too Low: the Mixed Air's wet bulb (9.28 °C) of 50 % Fresh Air has to be more than "
            "3.33 °C above the Entering Fluid Temp for Cooling System (7.22 °C). Raise the Return Air Wet Bulb for "
            "Summer Condition (6.67 °C) or the Fresh Air Wet Bulb for Summer Condition (11.67 °C) in Edit Mixed Air, "
            "or lower the Entering Fluid Temp for Cooling System"},
        Mix{"AllReturnFreshUnusedTooDryMetric", UnitSystem::Metric, "26.67", "19.44", "8.89", "0", "7.22", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Along the share, fresh air at 80 / 60 °F into return air at 80 / 44 °F over
// 45 °F water, English and Metric: the window refuses exactly the shares
// whose mix, as the rating mixes it at the site, lies at most 6 °F above the
// fluid, and rates the others.
TEST_F(MixedWetBulb, AlongTheShareRefusesWhereTheMixIsTooDry) {
    for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
        const bool metric = units == UnitSystem::Metric;
        const char* dryBulb = metric ? "26.67" : "80";
        const char* returnWetBulb = metric ? "6.67" : "44";
        const char* freshWetBulb = metric ? "15.56" : "60";
        const double lowestWetBulb = metric ? 7.22 + 10.0 / 3.0 : 51.0;
        ratedDesign(units);
        tick(2);
        type(8, QString::fromLatin1(metric ? "7.22" : "45"));
        int refused = 0, rated = 0;
        for (int share = 0; share <= 100; share += 5) {
            const auto mix = rating.summerMix(textToNumber(dryBulb),
                                              textToNumber(returnWetBulb), textToNumber(dryBulb),
                                              textToNumber(freshWetBulb), share, 0);
            const bool tooDry = mix.wetBulb <= lowestWetBulb;
            const std::string shareText = std::to_string(share);
            mixInDialog("cmdMixingAir_1", airs(dryBulb, returnWetBulb, freshWetBulb, shareText.c_str()));
            const std::size_t before = messages.shown().size();
            if (tooDry) messages.expect("Error in Calculation");
            click("CmdRefresh");
            EXPECT_EQ(messages.shown().size(), before + (tooDry ? 1 : 0)) << share << " %";
            EXPECT_EQ(box(13).isEmpty(), tooDry) << share << " % mixes to " << mix.wetBulb;
            ++(tooDry ? refused : rated);
        }
        // The sweep crosses the limit.
        EXPECT_GT(refused, 0);
        EXPECT_GT(rated, 0);
        ctx.designWindows().discard(Family::AirHandler);
        settle();
    }
}

// A mix set before the first rating is checked then, against the standard
// 45 °F water the first rating takes: all return air too dry for it is
// refused whatever the unused fresh air holds.
TEST_F(MixedWetBulb, FirstRatingChecksTheMixAgainstTheStandardFluid) {
    newDesign();
    chooseUnit();
    tick(2);
    mixInDialog("cmdMixingAir_0", airs("80", "49", "67", "0"));
    messages.expect("Error in Calculation",
                    QString::fromUtf8("Mixed Air Wet Bulb Too Low: the Return Air Wet Bulb for Summer Condition "
                                      "(49.0 °F) has to be more than 6.0 °F above the Entering Fluid Temp for Cooling "
                                      "System (45.0 °F). Raise it in Edit Mixed Air, or lower the Entering Fluid Temp "
                                      "for Cooling System"));
    clickTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(box(13), "");
}

} // namespace
} // namespace vanto::airhandler
