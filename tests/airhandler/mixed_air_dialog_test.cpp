// The mixed-air dialog: the starting values of a row's first opening, the
// winter conditions of a unit that does not heat, the sliders and the
// return-air share, what OK and Cancel leave in the row, and which edits mark
// the window's results out of date.
#include "airhandler/mixed_air.h"
#include "airhandler/mixed_air_dialog.h"
#include "common/error.h"
#include "common/project_tables.h"
#include "support/scripted_ui.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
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
        });
        openMixedAir(nullptr, row, bMASet, units, heats, clearOutput(), &typed);
        EXPECT_TRUE(ran);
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
        type(d, 3, "");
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
        type(d, 5, "150");
    });
    cleared = 0;
    open(true, "cmdCancel", [&](FrmMixAir& d) {
        EXPECT_EQ(box(d, 0), "75");
        EXPECT_EQ(box(d, 4), "25.5");  // the box keeps the typed share
        EXPECT_EQ(d.controls().slider("SldrSummer")->value(), 26);
        EXPECT_EQ(d.controls().label("lblRASummer")->text(), "74");
        EXPECT_EQ(d.controls().slider("SldrWinter")->value(), 100);
        EXPECT_EQ(d.controls().label("lblRAWinter")->text(), "0");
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

TEST_F(MixedAir, ATypedShareStaysWithinOneHundredPercent) {
    open(true, "cmdOK", [&](FrmMixAir& d) {
        for (const char* share : {"txtMACTL_4", "txtMACTL_5"}) {
            QLineEdit* box = d.controls().text(share);
            box->clear();
            QTest::keyClicks(box, QStringLiteral("150"));
            EXPECT_EQ(box->text(), "15") << share;
        }
        QLineEdit* summer = d.controls().text("txtMACTL_4");
        summer->clear();
        QTest::keyClicks(summer, QStringLiteral("100.5"));
        EXPECT_EQ(summer->text(), "100.");
        QLineEdit* winter = d.controls().text("txtMACTL_5");
        winter->clear();
        QTest::keyClicks(winter, QStringLiteral("99.5"));
        EXPECT_EQ(winter->text(), "99.5");
    });
    EXPECT_EQ(columnOf(row, "CFMR"), "100");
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
    seedMixingColumns(row, UnitSystem::English);
    const DesignValues before = row;
    FrmMixAir dialog(nullptr, row, UnitSystem::English, true, clearOutput());
    dialog.show();
    type(dialog, c.dryBulb, "71.5");
    type(dialog, c.wetBulb, "71.55");
    messages.expect("Error in Calculation", QString::fromLatin1(c.message));
    dialog.cmdOK_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, platform::Icon::Critical);
    EXPECT_EQ(dialog.focusWidget(), edit(dialog, c.wetBulb));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(row, before);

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
                                           ShareCase{"", 0}, ShareCase{"abc", 0}, ShareCase{"100", 100}));

} // namespace
} // namespace vanto::airhandler
