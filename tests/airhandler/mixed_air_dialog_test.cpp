// The mixed-air dialog: the starting values of a row's first opening, the
// winter conditions of a unit that does not heat, the sliders and the
// return-air share, what OK and Cancel leave in the row, and which edits mark
// the window's results out of date.
#include "airhandler/mixed_air.h"
#include "airhandler/mixed_air_dialog.h"
#include "common/error.h"
#include "common/project_tables.h"
#include "engine/core/cooling_coil.h"
#include "support/screenshots.h"
#include "support/scripted_ui.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vanto::airhandler {
namespace {

// The column of each box, as the dialog's boxes are numbered.
constexpr std::array<const char*, 8> kColumnOfBox = {"RDBE", "RWBE", "ODBE", "OWBE", "CFMR", "HCFMR", "HRDBE", "HODBE"};

// A column of an MAFieldData row by name.
std::string& columnOf(DesignValues& row, std::string_view name) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return row.at(i);
    throw std::out_of_range(std::string(name));
}

class MixedAir : public ::testing::Test {
protected:
    // A new row: 0 in the number columns.
    DesignValues row = DesignValues(kMAFieldDataColumns, "0");
    bool bMASet = false;
    int cleared = 0;
    MixedAirTyped typed;  // what the window keeps between openings

    std::function<void()> clearOutput() {
        return [this] { ++cleared; };
    }

    // Opens the dialog from the window's button; `inside` runs while it is
    // shown, then `button` closes it.
    void open(bool heats, const char* button, const std::function<void(FrmMixAir&)>& inside = {},
              UnitSystem units = UnitSystem::English) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            if (inside) inside(*dialog);
            dialog->controls().button(button)->click();
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog refused " << button;
                dialog->reject();
            }
        });
        testing::ScriptedMessages messages;
        openMixedAir(nullptr, row, bMASet, units, heats, clearOutput(), &typed);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(messages.shown().empty());
    }

    // The dialog's box of that index.
    static QLineEdit* edit(const FrmMixAir& d, int i) {
        return d.controls().text(("txtMACTL_" + std::to_string(i)).c_str());
    }
    static std::string box(const FrmMixAir& d, int i) { return edit(d, i)->text().toStdString(); }
    static std::array<std::string, 8> boxes(const FrmMixAir& d) {
        std::array<std::string, 8> texts;
        for (int i = 0; i < 8; ++i) texts[static_cast<std::size_t>(i)] = box(d, i);
        return texts;
    }
    std::array<std::string, 8> columns() {
        std::array<std::string, 8> texts;
        for (std::size_t i = 0; i < 8; ++i) texts[i] = columnOf(row, kColumnOfBox[i]);
        return texts;
    }
    static void type(FrmMixAir& d, int i, const char* text) {
        edit(d, i)->setText(QString::fromLatin1(text));
    }

    // The dialog shown on the row with its starting values, which `before`
    // keeps.
    std::unique_ptr<FrmMixAir> seededDialog(bool heats = true) {
        seedMixingColumns(row, UnitSystem::English);
        before = row;
        auto dialog = std::make_unique<FrmMixAir>(nullptr, row, UnitSystem::English, heats, clearOutput());
        dialog->show();
        return dialog;
    }
    // OK refused with that message in "Error in Calculation": the dialog
    // stays open with the focus in the box, the row as it was.
    void expectRefusedOnOk(FrmMixAir& d, testing::ScriptedMessages& messages, const QLineEdit* box,
                           const QString& message) {
        const std::size_t shownBefore = messages.shown().size();
        messages.expect("Error in Calculation", message);
        d.cmdOK_Click();
        ASSERT_EQ(messages.shown().size(), shownBefore + 1);
        EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
        EXPECT_EQ(d.focusWidget(), box);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(row, before);
    }
    DesignValues before;
};

using Texts = std::array<std::string, 8>;

TEST_F(MixedAir, FirstOpeningWithHeatingShowsTheStartingValuesAndKeepsThemOnCancel) {
    Texts shown;
    open(true, "cmdCancel", [&](FrmMixAir& d) {
        shown = boxes(d);
        EXPECT_TRUE(d.controls().widget("frmWinter")->isEnabled());
        EXPECT_EQ(d.controls().slider("SldrSummer")->value(), 0);
        EXPECT_EQ(d.controls().slider("SldrWinter")->value(), 0);
        EXPECT_EQ(d.controls().label("lblRASummer")->text(), "100");
        EXPECT_EQ(d.controls().label("lblRAWinter")->text(), "100");
        EXPECT_EQ(d.windowTitle(), "Mixed Air");
    });
    // The temperatures in the window's decimals.
    EXPECT_EQ(shown, (Texts{"80.0", "67.0", "80.0", "67.0", "0", "0", "70.0", "70.0"}));
    EXPECT_TRUE(bMASet);
    EXPECT_EQ(columns(), (Texts{"80", "67", "80", "67", "0", "0", "70", "70"}));  // seeds stay after Cancel
    EXPECT_EQ(cleared, 0);        // loading is no edit
}

TEST_F(MixedAir, AMetricRowStartsInDegreesCelsius) {
    open(true, "cmdCancel", {}, UnitSystem::Metric);
    EXPECT_EQ(columns(), (Texts{"26.67", "19.44", "26.67", "19.44", "0", "0", "21.11", "21.11"}));
}

// A Metric row's temperatures in the window's decimals, the row's own
// numbers behind them: OK without an edit gives the row back as it was; a
// number typed with more decimals is stored as typed and shows so at the
// next opening.
TEST_F(MixedAir, AMetricRowShowsTheWindowsDecimalsAndOkKeepsItsNumbers) {
    bMASet = true;
    const std::pair<const char*, const char*> stored[] = {
        {"RDBE", "26.66667"}, {"RWBE", "19.44444"}, {"ODBE", "35"},       {"OWBE", "23.88889"},
        {"CFMR", "25"},       {"HCFMR", "10"},      {"HRDBE", "21.11111"}, {"HODBE", "-6.666667"}};
    for (const auto& [column, value] : stored) columnOf(row, column) = value;
    const DesignValues before = row;
    const auto metric = UnitSystem::Metric;
    open(true, "cmdOK", [&](FrmMixAir& d) {
        EXPECT_EQ(boxes(d), (Texts{"26.67", "19.44", "35.00", "23.89", "25", "10", "21.11", "-6.67"}));
    }, metric);
    EXPECT_EQ(row, before);

    open(true, "cmdOK", [&](FrmMixAir& d) { type(d, 0, "26.675"); }, metric);
    EXPECT_EQ(columnOf(row, "RDBE"), "26.675");
    EXPECT_EQ(columnOf(row, "RWBE"), "19.44444");
    open(true, "cmdCancel", [&](FrmMixAir& d) {
        EXPECT_EQ(box(d, 0), "26.675");
        EXPECT_EQ(box(d, 1), "19.44");
    }, metric);
}

TEST_F(MixedAir, WithoutHeatingTheWinterConditionsAreClosedAndReadZero) {
    open(false, "cmdCancel", [&](FrmMixAir& d) {
        EXPECT_FALSE(d.controls().widget("frmWinter")->isEnabled());
        for (const char* c : {"txtMACTL_5", "txtMACTL_6", "txtMACTL_7", "SldrWinter", "Frame5", "Frame6"})
            EXPECT_FALSE(d.controls().widget(c)->isEnabled()) << c;
        EXPECT_EQ(box(d, 6), "0");
        EXPECT_EQ(box(d, 7), "0");
        EXPECT_TRUE(d.controls().widget("txtMACTL_0")->isEnabled());
    });
    EXPECT_GT(cleared, 0);  // zeros over 70 and 70 are edits
    EXPECT_EQ(columnOf(row, "HRDBE"), "70");
    EXPECT_EQ(columnOf(row, "HODBE"), "70");

    open(false, "cmdOK");
    EXPECT_EQ(columns(), (Texts{"80", "67", "80", "67", "0", "0", "0", "0"}));
}

TEST_F(MixedAir, SliderSetsTheShareAndTheReturnAirAndOkStoresIt) {
    open(true, "cmdOK", [&](FrmMixAir& d) {
        d.controls().slider("SldrSummer")->setValue(30);
        EXPECT_EQ(box(d, 4), "30");
        EXPECT_EQ(d.controls().label("lblRASummer")->text(), "70");
        EXPECT_EQ(cleared, 1);
        d.controls().slider("SldrWinter")->setValue(15);
        EXPECT_EQ(box(d, 5), "15");
        EXPECT_EQ(d.controls().label("lblRAWinter")->text(), "85");
        type(d, 1, " 62.5 ");
        type(d, 3, "0");
    });
    EXPECT_EQ(columns(), (Texts{"80", "62.5", "80", "0", "30", "15", "70", "70"}));
}

// A typed share moves its slider and the return air beside it at once;
// what the slider cannot show puts it at its nearest end.
TEST_F(MixedAir, ATypedShareMovesItsSliderAndTheReturnAir) {
    open(true, "cmdOK", [&](FrmMixAir& d) {
        type(d, 4, "40");
        EXPECT_EQ(d.controls().slider("SldrSummer")->value(), 40);
        EXPECT_EQ(d.controls().label("lblRASummer")->text(), "60");
        type(d, 4, "");
        EXPECT_EQ(d.controls().slider("SldrSummer")->value(), 0);
        EXPECT_EQ(d.controls().label("lblRASummer")->text(), "100");
        type(d, 5, "12.5");
        EXPECT_EQ(d.controls().slider("SldrWinter")->value(), 12);  // a half to the even neighbour
        EXPECT_EQ(d.controls().label("lblRAWinter")->text(), "88");
        EXPECT_EQ(box(d, 5), "12.5");  // the box keeps what was typed
        type(d, 4, "25");
    });
    EXPECT_EQ(columnOf(row, "CFMR"), "25");
    EXPECT_EQ(columnOf(row, "HCFMR"), "12.5");
}

TEST_F(MixedAir, ReopeningShowsTheStoredValuesWithoutSeedingAgain) {
    open(true, "cmdOK", [&](FrmMixAir& d) {
        type(d, 0, "75");
        type(d, 4, "25.5");
    });
    columnOf(row, "HCFMR") = "150";  // as an older work file may hold it
    cleared = 0;
    open(true, "cmdCancel", [&](FrmMixAir& d) {
        EXPECT_EQ(box(d, 0), "75");
        EXPECT_EQ(box(d, 4), "25.5");  // the box keeps the typed share
        EXPECT_EQ(d.controls().slider("SldrSummer")->value(), 26);
        EXPECT_EQ(d.controls().label("lblRASummer")->text(), "74");
        EXPECT_EQ(d.controls().slider("SldrWinter")->value(), 100);
        EXPECT_EQ(d.controls().label("lblRAWinter")->text(), "0");
        EXPECT_EQ(d.focusWidget(), edit(d, 5));  // the share to correct
        type(d, 0, "90");
    });
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(columnOf(row, "RDBE"), "75");  // Cancel drops the edit

    // The mixing option unticked: the row's columns are zeroed and bMASet
    // cleared, so the next opening starts afresh.
    bMASet = false;
    open(true, "cmdCancel");
    EXPECT_EQ(columns(), (Texts{"80", "67", "80", "67", "0", "0", "70", "70"}));
}

// Every key typed into a share reaches its box, also one that takes it
// above 100 %: the box shows what was typed (the slider at its end), and OK
// names the share and the range it takes, the focus in it, until it is
// corrected.
TEST_F(MixedAir, AShareTypedAboveOneHundredPercentShowsAsTypedAndIsNamedOnOk) {
    testing::ScriptedMessages messages(testing::ScriptedMessages::Mode::Strict);
    const auto dialog = seededDialog();
    QLineEdit* winter = edit(*dialog, 5);
    winter->clear();
    QTest::keyClicks(winter, QStringLiteral("150"));
    EXPECT_EQ(winter->text(), "150");
    EXPECT_EQ(dialog->controls().slider("SldrWinter")->value(), 100);
    EXPECT_EQ(dialog->controls().label("lblRAWinter")->text(), "0");
    expectRefusedOnOk(*dialog, messages, winter,
                      QStringLiteral("%Fresh Air for Winter Condition has to be between 0 and 100 %"));
    EXPECT_EQ(winter->selectedText(), "150");

    QTest::keyClicks(winter, QStringLiteral("99.5"));  // over the selection
    dialog->cmdOK_Click();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(columnOf(row, "HCFMR"), "99.5");
}

// A winter design temperature below zero keeps its sign; the other boxes
// take no minus, nor a second one or one inside the number.
TEST_F(MixedAir, TheWinterOutsideAirTakesANegativeTemperature) {
    open(true, "cmdOK", [&](FrmMixAir& d) {
        QLineEdit* outside = d.controls().text("txtMACTL_7");
        outside->clear();
        QTest::keyClicks(outside, QStringLiteral("-2-0"));
        EXPECT_EQ(outside->text(), "-20");
        outside->setCursorPosition(0);
        QTest::keyClicks(outside, QStringLiteral("-"));
        EXPECT_EQ(outside->text(), "-20");
        QLineEdit* summer = d.controls().text("txtMACTL_2");
        summer->clear();
        QTest::keyClicks(summer, QStringLiteral("-95"));
        EXPECT_EQ(summer->text(), "95");
    });
    EXPECT_EQ(columnOf(row, "HODBE"), "-20");
    EXPECT_EQ(columnOf(row, "ODBE"), "95");
}

TEST_F(MixedAir, AFailingEditShowsItsBoxAndLeavesTheDialogWorking) {
    vanto::testing::ScriptedMessages messages;
    FrmMixAir dialog(nullptr, row, UnitSystem::English, true,
                     [] { throw Error(kAppError, "Design", "The results cannot be cleared."); });
    dialog.controls().slider("SldrSummer")->setValue(40);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Mixed Air");
    EXPECT_EQ(messages.shown()[0].text, "The results cannot be cleared.");
    EXPECT_EQ(box(dialog, 4), "40");
    dialog.cmdOK_Click();
    EXPECT_EQ(columnOf(row, "CFMR"), "40");
}

// ---- a summer air that cannot be ----------------------------------------------

struct ImpossibleAir {
    const char* name;
    int dryBulb;  // the dialog's boxes
    int wetBulb;
    const char* message;
};

class ImpossibleSummerAir : public MixedAir, public ::testing::WithParamInterface<ImpossibleAir> {};

// OK names the air in the dialog's own words, the focus in its wet bulb and
// the dialog open, the row as it was; a wet bulb at its dry bulb (saturated
// air) is taken. A row that holds such an air opens with the focus there.
TEST_P(ImpossibleSummerAir, IsRefusedOnOkWithTheFocusInItsWetBulb) {
    const ImpossibleAir& c = GetParam();
    testing::ScriptedMessages messages(testing::ScriptedMessages::Mode::Strict);
    const auto dialog = seededDialog();
    type(*dialog, c.dryBulb, "71.5");
    type(*dialog, c.wetBulb, "71.55");
    expectRefusedOnOk(*dialog, messages, edit(*dialog, c.wetBulb), QString::fromLatin1(c.message));

    // Stored so by an older file: the dialog opens with the cursor there.
    columnOf(row, kColumnOfBox[std::size_t(c.dryBulb)]) = "71.5";
    columnOf(row, kColumnOfBox[std::size_t(c.wetBulb)]) = "71.55";
    FrmMixAir reopened(nullptr, row, UnitSystem::English, true, clearOutput());
    reopened.show();
    EXPECT_EQ(reopened.focusWidget(), edit(reopened, c.wetBulb));

    type(reopened, c.wetBulb, "71.5");
    reopened.cmdOK_Click();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(columnOf(row, kColumnOfBox[std::size_t(c.wetBulb)]), "71.5");
}

INSTANTIATE_TEST_SUITE_P(
    Airs, ImpossibleSummerAir,
    ::testing::Values(
        ImpossibleAir{"ReturnAir", 0, 1, "Return Air Wet Bulb Temperature higher than Return Air Dry Bulb Temperature"},
        ImpossibleAir{"FreshAir", 2, 3, "Fresh Air Wet Bulb Temperature higher than Fresh Air Dry Bulb Temperature"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures for a reviewer: the dialog refusing an emptied winter fresh air
// and a share typed above 100 %, beside the box the program shows.
TEST_F(MixedAir, PicturesOfTheRefusalsForAReviewer) {
    const auto shown = seededDialog();
    FrmMixAir& dialog = *shown;
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto refuse = [&](int box, const char* text, const QString& picture, const QString& message) {
        type(dialog, box, text);
        QString said;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            said = shown->text().replace(QChar(0x00A0), QLatin1Char(' '));
            EXPECT_TRUE(shown->grab().save(testing::screenshotPath(qPrintable(picture + "_box.png"))));
            shown->accept();
        });
        dialog.cmdOK_Click();
        // The box closed: the dialog active again, as a desktop makes it.
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QCoreApplication::processEvents();  // the box's text selected on its focus
        EXPECT_EQ(said, message);
        EXPECT_EQ(dialog.focusWidget(), edit(dialog, box));
        EXPECT_TRUE(dialog.grab().save(testing::screenshotPath(qPrintable(picture + ".png"))));
    };
    refuse(7, "", QStringLiteral("mixed_air_refusal_not_entered"),
           QStringLiteral("Fresh Air Dry Bulb for Winter Condition is not entered"));
    type(dialog, 7, "-5");
    refuse(5, "150", QStringLiteral("mixed_air_refusal_share"),
           QStringLiteral("%Fresh Air for Winter Condition has to be between 0 and 100 %"));
}

// ---- a value the mixing box cannot take ----------------------------------------

struct RefusedValue {
    const char* name;
    bool heats;         // the winter conditions open
    int box;            // the dialog's box
    const char* text;   // put into it
    const char* message;
    const char* valid;  // what it takes then
};

class RefusedMixedAirValue : public MixedAir, public ::testing::WithParamInterface<RefusedValue> {};

// A paste of 5 000 digits.
const std::string kSevens(5000, '7');

// OK names the box by the dialog's captions, never as a comparison nor as a
// silent 0: the dialog stays open with the focus in the box, the row as it
// was; once corrected OK takes it. The winter boxes of a unit that does not
// heat are closed and never refused, emptied or not: they store 0.
TEST_P(RefusedMixedAirValue, IsNamedOnOkWithTheFocusInItsBox) {
    const RefusedValue& c = GetParam();
    testing::ScriptedMessages messages(testing::ScriptedMessages::Mode::Strict);
    const auto dialog = seededDialog(c.heats);
    if (!c.heats)
        for (int winter : {5, 6, 7}) type(*dialog, winter, "");
    type(*dialog, c.box, c.text);
    expectRefusedOnOk(*dialog, messages, edit(*dialog, c.box), QString::fromUtf8(c.message));

    type(*dialog, c.box, c.valid);
    dialog->cmdOK_Click();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(columnOf(row, kColumnOfBox[std::size_t(c.box)]), c.valid);
    if (!c.heats) {
        for (const char* winter : {"HCFMR", "HRDBE", "HODBE"}) EXPECT_EQ(columnOf(row, winter), "0") << winter;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RefusedMixedAirValue,
    ::testing::Values(
        RefusedValue{"SummerShareEmptied", true, 4, "", "%Fresh Air for Summer Condition is not entered", "25"},
        RefusedValue{"SummerShareAboveAll", true, 4, "100.5",
                     "%Fresh Air for Summer Condition has to be between 0 and 100 %", "100"},
        RefusedValue{"ReturnDryBulbEmptied", true, 0, "", "Return Air Dry Bulb for Summer Condition is not entered",
                     "85.5"},
        RefusedValue{"ReturnWetBulbEmptied", true, 1, "", "Return Air Wet Bulb for Summer Condition is not entered",
                     "62.75"},
        RefusedValue{"ReturnWetBulbTwoPoints", true, 1, "6.2.5",
                     "Return Air Wet Bulb for Summer Condition has to be a number", "62.5"},
        RefusedValue{"ReturnDryBulbAPoint", true, 0, ".", "Return Air Dry Bulb for Summer Condition has to be a number",
                     "85.5"},
        RefusedValue{"SummerShare40Digits", true, 4, "1000000000000000000000000000000000000000",
                     "%Fresh Air for Summer Condition has to be between 0 and 100 %", "100"},
        RefusedValue{"FreshDryBulb5000Digits", true, 2, kSevens.c_str(),
                     "Fresh Air Dry Bulb for Summer Condition has to be at most 150.0 \u00B0F: hotter air is beyond "
                     "the moist-air relations the coils are rated with",
                     "94.25"},
        RefusedValue{"FreshDryBulbBlank", true, 2, "  ", "Fresh Air Dry Bulb for Summer Condition is not entered",
                     "94.25"},
        RefusedValue{"FreshWetBulbEmptied", true, 3, "", "Fresh Air Wet Bulb for Summer Condition is not entered",
                     "74.5"},
        RefusedValue{"WinterShareEmptied", true, 5, "", "%Fresh Air for Winter Condition is not entered", "12.5"},
        RefusedValue{"WinterReturnDryBulbEmptied", true, 6, "",
                     "Return Air Dry Bulb for Winter Condition is not entered", "68.5"},
        RefusedValue{"WinterFreshDryBulbEmptied", true, 7, "", "Fresh Air Dry Bulb for Winter Condition is not entered",
                     "-7.25"},
        RefusedValue{"WinterFreshDryBulbALoneMinus", true, 7, "-",
                     "Fresh Air Dry Bulb for Winter Condition has to be a number", "-0.5"},
        RefusedValue{"SummerOfAUnitThatDoesNotHeat", false, 3, "",
                     "Fresh Air Wet Bulb for Summer Condition is not entered", "74.5"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShareCase {
    const char* text;
    int position;
};

class SharePosition : public ::testing::TestWithParam<ShareCase> {};

TEST_P(SharePosition, WholeNumberWithinTheSliderRange) {
    EXPECT_EQ(sharePosition(GetParam().text), GetParam().position) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(MixedAir, SharePosition,
                         ::testing::Values(ShareCase{"30", 30}, ShareCase{"25.5", 26}, ShareCase{"26.5", 26},
                                           ShareCase{"0.5", 0}, ShareCase{"99.7", 100}, ShareCase{"150", 100},
                                           ShareCase{"", 0}, ShareCase{"abc", 0}, ShareCase{"100", 100},
                                           ShareCase{"1.2.3", 0}, ShareCase{".", 0},
                                           ShareCase{"10000000000000000000000000000000000000000", 100}));

// ---- a rating's refusal of the mixed air ---------------------------------------------

struct RatingRefusal {
    const char* name;
    std::string description;  // as the rating ends with it
    double outsidePct;
    const char* reworded;
};

class MixedAirRatingRefusal : public ::testing::TestWithParam<RatingRefusal> {};

// The core's refusals of the coil's entering air send the user to the
// entering wet bulb box; for the air a mixing box mixed, they name it and
// the dialog's wet bulbs that make it. Other refusals stay as they are.
TEST_P(MixedAirRatingRefusal, NamesTheMixedAirAndTheDialogsWetBulbs) {
    EXPECT_EQ(mixedAirRatingRefusal(GetParam().description, GetParam().outsidePct), GetParam().reworded);
}

INSTANTIATE_TEST_SUITE_P(
    MixedAir, MixedAirRatingRefusal,
    ::testing::Values(
        RatingRefusal{"NoDryCooling", "ERROR :" + engine::NoDryCoolingMessage(80, 79.5, UnitSystem::English), 100,
                      "ERROR :The coil rates dry, and the Mixed Air of 80.0 °F dry bulb and 79.5 °F wet bulb is "
                      "so near saturation that it condenses before a dry coil takes any heat from it. Lower the "
                      "Fresh Air Wet Bulb for Summer Condition in Edit Mixed Air."},
        RatingRefusal{"UnsettledWetCoil",
                      "ERROR :" + engine::UnsettledWetCoilMessage(84.5, 70, 45, UnitSystem::English), 35,
                      "ERROR :The cooling coil's rating does not settle with the Mixed Air of 84.5 °F dry bulb and "
                      "70.0 °F wet bulb and fluid entering at 45.0 °F. Lower the Return Air Wet Bulb for Summer "
                      "Condition or the Fresh Air Wet Bulb for Summer Condition in Edit Mixed Air, or enter another "
                      "fluid flow or temperature difference."},
        RatingRefusal{"NoSuchAir", "ERROR :" + engine::NoSuchEnteringAirMessage(80, 30, 45.87, UnitSystem::Metric),
                      0,
                      "ERROR :The Mixed Air of 26.67 °C dry bulb and -1.11 °C wet bulb cannot exist: at that "
                      "dry bulb even perfectly dry air has a higher wet bulb. Raise the Return Air Wet Bulb for "
                      "Summer Condition in Edit Mixed Air: the Mixed Air's wet bulb has to be at least 7.71 °C."},
        RatingRefusal{"AnyOther", "ERROR :Outside Air share must lie between 0 and 100 %", 20,
                      "ERROR :Outside Air share must lie between 0 and 100 %"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::airhandler
