#include "common/numtext.h"
#include "shell/document.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/unit_labels.h"
#include "shell/window_helpers.h"
#include "support/scripted_ui.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace vanto::shell {
namespace {

// A stored text, how a box displays it, and the text shown.
struct DisplayRow {
    const char* record;
    Display display;
    UnitSystem units;
    const char* shown;
};

void expectShown(std::initializer_list<DisplayRow> rows) {
    for (const DisplayRow& r : rows)
        EXPECT_EQ(displayText(r.record, r.display, r.units), QString::fromLatin1(r.shown))
            << r.record << " " << static_cast<int>(r.display);
}

// Fluid flows: litres per second with three decimals; an entered flow keeps
// what its record holds beyond them.
TEST(FieldDisplay, FluidFlowsShowTheDecimalsTheyNeed) {
    expectShown({
        {"0.175", Display::WaterFlow, UnitSystem::Metric, "0.175"},
        {"0.1754", Display::WaterFlow, UnitSystem::Metric, "0.175"},
        {"0.1754", Display::EnteredWaterFlow, UnitSystem::Metric, "0.1754"},
        {"3.5", Display::EnteredWaterFlow, UnitSystem::Metric, "3.500"},
        {"2.85", Display::WaterFlow, UnitSystem::English, "2.9"},
        {"2.85", Display::EnteredWaterFlow, UnitSystem::English, "2.85"},
        {"3", Display::EnteredWaterFlow, UnitSystem::English, "3.0"},
        {"", Display::EnteredWaterFlow, UnitSystem::Metric, ""},
    });
    EXPECT_EQ(fluidFlowPattern(UnitSystem::English, false, 2, true), "#0.00");
    EXPECT_EQ(fluidFlowPattern(UnitSystem::Metric, true, 2, true), "#0.000####");
}

// Every display shows a number below 1 with its leading zero.
TEST(FieldDisplay, NumbersBelowOneShowTheirLeadingZero) {
    expectShown({
        {"0.456", Display::Fmt, UnitSystem::Metric, "0.46"},
        {"0.456", Display::Fmt, UnitSystem::English, "0.5"},
        {"0.0456", Display::FmtPlusOne, UnitSystem::English, "0.05"},
        {"0.456", Display::WholeInEnglish, UnitSystem::English, "0"},
        {"0.456", Display::WholeInEnglish, UnitSystem::Metric, "0.46"},
        {"-0.25", Display::OneDecimal, UnitSystem::English, "-0.3"},
        {"0.004", Display::TwoDecimals, UnitSystem::Metric, "0.00"},
        {"0.0947", Display::WaterFlow, UnitSystem::English, "0.1"},
        {".25", Display::AsStored, UnitSystem::English, ".25"},  // a list's own text
    });
}

// A switch converts the number a box holds; there and back returns what
// was typed, unless the box was edited in between; an empty box or one
// that holds no number stays as it is.
TEST(FieldDisplay, AnEntryConvertsThereAndBack) {
    QLineEdit box;
    const auto convert = [&box](Quantity q, UnitSystem from, UnitSystem to, const char* pattern) {
        convertEntry(&box, q, from, to, pattern);
        return box.text();
    };
    box.setText(QStringLiteral("30"));
    EXPECT_EQ(convert(Quantity::TemperatureDifference, UnitSystem::English, UnitSystem::Metric, "##.0"), "16.7");
    EXPECT_EQ(convert(Quantity::TemperatureDifference, UnitSystem::Metric, UnitSystem::English, "##.0"), "30");
    box.setText(QStringLiteral("16.7"));
    EXPECT_EQ(convert(Quantity::TemperatureDifference, UnitSystem::Metric, UnitSystem::English, "##.0"), "30.1");

    // The very text typed comes back, not the pattern's rounding of it; and
    // once more there and back.
    box.setText(QStringLiteral("2.75"));
    for (int trip = 0; trip < 2; ++trip) {
        EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::English, UnitSystem::Metric, "#0.000"), "0.174");
        EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::Metric, UnitSystem::English, "#0.0"), "2.75");
    }
    box.setText(QStringLiteral("0.0947"));
    EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::Metric, UnitSystem::English, "#0.0"), "1.5");
    EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::English, UnitSystem::Metric, "#0.000"), "0.0947");
    // Edited in the other units: that text is the typed one now.
    EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::Metric, UnitSystem::English, "#0.0"), "1.5");
    box.setText(QStringLiteral("1.25"));
    EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::English, UnitSystem::Metric, "#0.000"), "0.079");
    EXPECT_EQ(convert(Quantity::FluidFlow, UnitSystem::Metric, UnitSystem::English, "#0.0"), "1.25");

    box.setText(QStringLiteral("-4"));
    EXPECT_EQ(convert(Quantity::Temperature, UnitSystem::English, UnitSystem::Metric, "#0.00"), "-20.00");
    for (const char* untouched : {"", "abc", "12abc"}) {
        box.setText(QLatin1String(untouched));
        EXPECT_EQ(convert(Quantity::Temperature, UnitSystem::English, UnitSystem::Metric, "#0.00"),
                  QLatin1String(untouched));
    }
    box.setText(QStringLiteral("2"));
    EXPECT_EQ(convert(Quantity::None, UnitSystem::English, UnitSystem::Metric, "#0.00"), "2");
}

// A number the program shows stands behind its rounded text until the user
// edits the box; one the user typed stays typed while the record holds it;
// a unit switch there and back gives the first number back, and a twin box
// stands for what its twin stands for.
TEST(HeldValues, ABoxStandsForTheNumberItShowsUntilEdited) {
    QLineEdit box;
    const auto expectBox = [&box](const char* text, const char* number) {
        EXPECT_EQ(box.text(), QLatin1String(text));
        EXPECT_EQ(boxNumber(&box), number);
    };
    showNumber(&box, "26.66667", UnitSystem::Metric, "#0.00");
    expectBox("26.67", "26.66667");
    showNumber(&box, "26.66667", UnitSystem::Metric, "#0.00");  // shown again: still held
    expectBox("26.67", "26.66667");

    convertEntry(&box, Quantity::Temperature, UnitSystem::Metric, UnitSystem::English, "#0.0");
    EXPECT_EQ(box.text(), "80.0");
    EXPECT_NEAR(textToNumber(boxNumber(&box)), 80, 1e-4);
    convertEntry(&box, Quantity::Temperature, UnitSystem::English, UnitSystem::Metric, "#0.00");
    expectBox("26.67", "26.66667");

    QLineEdit twin;
    copyEntry(&box, &twin);
    EXPECT_EQ(boxNumber(&twin), "26.66667");

    // The user's edit, even to the text shown, is the number typed.
    box.setText(QStringLiteral("26.67"));
    box.setModified(true);
    expectBox("26.67", "26.67");
    copyEntry(&box, &twin);
    EXPECT_EQ(boxNumber(&twin), "26.67");

    // Typed and rated: it stays, every digit typed in at least the box's decimals.
    for (const auto& [typed, shown] : {std::pair{"26.675", "26.675"}, {"60", "60.00"}, {"-0.5", "-0.50"}}) {
        box.setText(QLatin1String(typed));
        box.setModified(true);
        showNumber(&box, formatNumber(textToNumber(typed)), UnitSystem::Metric, "#0.00");
        EXPECT_EQ(box.text(), QLatin1String(shown)) << typed;
        EXPECT_FALSE(heldValue(&box)) << typed;
    }
    // A number the record no longer holds gives way to the record's.
    showNumber(&box, "27.04", UnitSystem::Metric, "#0.00");
    expectBox("27.04", "27.04");
    showNumber(&box, "", UnitSystem::Metric, "#0.00");
    expectBox("", "0");
}

TEST(UnitLabels, EveryCaptionInBothSystems) {
    struct Row {
        UnitCaption kind;
        const char* english;
        const char* metric;
    };
    const Row rows[] = {
        {UnitCaption::UnitTemp, "(\u00B0F)", "(\u00B0C)"},
        {UnitCaption::UnitCapacity, "(BTU/Hr)", "(kW)"},
        {UnitCaption::UnitWaterPD, "(Ft of Water)", "(kPa)"},
        {UnitCaption::UnitAirPD, "(In of Water)", "(Pa)"},
        {UnitCaption::UnitWaterFlow, "(GPM)", "(L/Sec)"},
        {UnitCaption::UnitAirFlow, "(CFM)", "(L/Sec)"},
        {UnitCaption::UnitVelocity, "(FPM)", "(m/sec)"},
        {UnitCaption::UnitMassFlow, "(LBS/Hr)", "(Kg/Hr)"},
        {UnitCaption::UnitPressure, "(PSI)", "(kPa)"},
        {UnitCaption::UnitLength, "(Ft)", "(m)"},
        {UnitCaption::UnitStaticPressure, "(In of water)", "(Pa)"},
        {UnitCaption::UnitPower, "(HP)", "(HP)"},  // a horsepower size in both systems
        {UnitCaption::None, "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(unitCaption(r.kind, UnitSystem::English), QString::fromUtf8(r.english)) << r.english;
        EXPECT_EQ(unitCaption(r.kind, UnitSystem::Metric), QString::fromUtf8(r.metric)) << r.metric;
    }
    EXPECT_EQ(unitSystemOfListText("Metric"), UnitSystem::Metric);
    EXPECT_EQ(unitSystemOfListText("metric"), UnitSystem::English);  // only the exact text selects Metric
    EXPECT_EQ(unitSystemOfListText(""), UnitSystem::English);
}

TEST(KeyFilters, NumericBoxesTakeDigitsPointAndBackspaceOnly) {
    for (int c : {int('0'), int('5'), int('9'), int('.'), kBackspace}) EXPECT_EQ(NumericKeyFilter(c), c);
    for (int c : {int('-'), int('a'), int(' '), int(','), int('e')}) EXPECT_EQ(NumericKeyFilter(c), 0);

    QLineEdit box;
    box.setText("0123456789");
    EXPECT_EQ(LimitTextLength(10, &box, 'a'), 0);
    EXPECT_EQ(LimitTextLength(10, &box, kBackspace), kBackspace);
    box.setText("012345678");
    EXPECT_EQ(LimitTextLength(10, &box, 'a'), 'a');
}

TEST(KeyFilters, InstalledFiltersDropKeysTypedIntoTheBox) {
    QLineEdit numeric;
    installNumericKeyFilter(&numeric);
    QTest::keyClicks(&numeric, "-12a.5");
    EXPECT_EQ(numeric.text(), "12.5");

    QLineEdit tag;
    installTextLengthLimit(&tag, 3);
    QTest::keyClicks(&tag, "abcd");
    EXPECT_EQ(tag.text(), "abc");
    QTest::keyClick(&tag, Qt::Key_Backspace);
    EXPECT_EQ(tag.text(), "ab");

    tag.setText("hello");
    SelectAllText(&tag);
    EXPECT_EQ(tag.selectedText(), "hello");
}

TEST(Containers, ClearAndEnableTouchOnlyTheNamedContainersOwnControls) {
    QWidget form;
    form.setObjectName("Form");
    auto* frame = new QGroupBox(&form);
    frame->setObjectName("Frame2");
    auto* inFrame = new QLineEdit("x", frame);
    inFrame->setObjectName("TxtA");
    auto* list = new QComboBox(frame);
    list->setObjectName("CmbA");
    list->addItems({"a", "b"});
    list->setCurrentIndex(1);
    auto* background = new QLineEdit("keep", frame);
    background->setObjectName("mdibkgnd");
    auto* nested = new QGroupBox(frame);
    nested->setObjectName("Inner");
    auto* inNested = new QLineEdit("y", nested);
    inNested->setObjectName("TxtB");
    auto* onForm = new QLineEdit("z", &form);
    onForm->setObjectName("TxtC");
    auto* layout = new QVBoxLayout(frame);  // layouts do not change who holds a control
    layout->addWidget(inFrame);

    ClearContainerInputs(&form, "Frame2");
    EXPECT_EQ(inFrame->text(), "");
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(background->text(), "keep");
    EXPECT_EQ(inNested->text(), "y");
    EXPECT_EQ(onForm->text(), "z");

    ClearContainerInputs(&form, "NoSuchFrame");
    EXPECT_EQ(onForm->text(), "z");

    EnableContainerControls(&form, "Frame2", false);
    EXPECT_FALSE(inFrame->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(nested->isEnabled());  // the nested container is itself a control of Frame2
    EXPECT_TRUE(onForm->isEnabled());
    // Its own controls were left alone: enabling the container alone brings them back.
    nested->setEnabled(true);
    EXPECT_TRUE(inNested->isEnabled());
}

TEST(Forms, LoadedPositionIsOneBasedAndZeroOnceGone) {
    OpenForms forms;
    auto* first = new QWidget;
    auto* second = new QWidget;
    forms.track(first);
    forms.track(second);
    forms.track(first);  // once only
    EXPECT_EQ(forms.IsFormLoaded(first), 1);
    EXPECT_EQ(forms.IsFormLoaded(second), 2);
    delete first;
    EXPECT_EQ(forms.IsFormLoaded(first), 0);
    EXPECT_EQ(forms.IsFormLoaded(second), 1);
    EXPECT_EQ(forms.IsFormLoaded(nullptr), 0);
    delete second;
}

TEST(Forms, CenterInParentOnlyWhileTheParentIsNormal) {
    QWidget parent;
    parent.resize(800, 600);
    auto* child = new QWidget(&parent);
    child->resize(201, 100);
    child->move(0, 0);
    CenterInParent(&parent, child);
    EXPECT_EQ(child->pos(), QPoint(299, 250));

    child->move(0, 0);
    parent.setWindowState(Qt::WindowMaximized);
    CenterInParent(&parent, child);
    EXPECT_EQ(child->pos(), QPoint(0, 0));
}

TEST(CatalogPath, FolderBesideTheProgramFolder) {
    EXPECT_EQ(catalogPathFor("C:\\Apps\\Sel"), "C:\\Apps\\Catalog\\");
    EXPECT_EQ(catalogPathFor("/opt/vanto/bin"), "/opt/vanto/Catalog/");
    EXPECT_EQ(catalogPathFor("bin"), QString("Catalog") + QDir::separator());
    testing::TempProgramFolder folder(false);
    EXPECT_EQ(GetCatalogPath(), catalogPathFor(folder.path()));
}

struct ShellRow {
    int result;
    long number;
    const char* text;
};

TEST(ShellEx, ErrorTableByShellResult) {
    const ShellRow rows[] = {
        {0, 7, "Out of memory"},
        {2, 53, "File not found"},
        {3, 76, "Path not found"},
        {5, 75, "Path/file access error"},
        {8, 7, "Out of memory"},
        {11, -2147220445, "The executable file is invalid or corrupt"},
        {26, 75, "A sharing violation occurred."},
        {27, -2147220429, "This file type does not have a valid file association."},
        {28, 286, "The file could not be opened due to time out. Please try again in a moment."},
        {29, 285, "The file could not be opened because the DDE transaction failed. Please try again in a moment."},
        {30, 285, "The file could not be opened because the target application is busy. Please try again in a moment."},
        {31, -2147220425, "No application is associated with this file type."},
        {32, 48, "The specified dynamic-link library was not found."},
        {1, -2147220455, "An error occurred occurred whilst trying to open or print the selected file."},
        {25, -2147220431, "An error occurred occurred whilst trying to open or print the selected file."},
    };
    for (const ShellRow& r : rows) {
        Error e = shellError(r.result);
        EXPECT_EQ(e.number(), r.number) << r.result;
        EXPECT_EQ(e.description(), r.text) << r.result;
        EXPECT_TRUE(QString::fromStdString(e.source()).endsWith("ShellEx"));
    }
}

long shellFailure(const QString& file, const QString& folder = {}) {
    try {
        ShellEx(file, 0, {}, folder, "open", 0);
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST(ShellEx, OpensExistingDocumentsOnlyAndMapsFailures) {
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("submittal sheet.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    const QString program = QDir(dir.path()).filePath("setup.exe");
    QFile::copy(pdf, program);

    testing::RecordedDocuments desktop;
    EXPECT_TRUE(ShellEx(pdf, 0, {}, {}, "open", 0));
    EXPECT_TRUE(ShellEx("submittal sheet.pdf", 3, "", dir.path(), "open", 0));
    // A quoted name, as the catalog buttons give it, is the name inside the quotes.
    EXPECT_TRUE(ShellEx('"' + pdf + '"', 10, {}, {}, "open", 0));
    ASSERT_EQ(desktop.opened().size(), 3);
    EXPECT_EQ(desktop.opened()[2], pdf);

    EXPECT_EQ(shellFailure(QDir(dir.path()).filePath("missing.pdf")), 53);
    EXPECT_EQ(shellFailure('"' + QDir(dir.path()).filePath("missing.pdf") + '"'), 53);
    EXPECT_EQ(shellFailure(QDir(dir.path()).filePath("no-folder/a.pdf")), 76);
    EXPECT_EQ(shellFailure(program), 75);
    EXPECT_EQ(shellFailure(dir.path()), 75);
    EXPECT_EQ(desktop.opened().size(), 3);  // nothing else reached the desktop

    testing::RecordedDocuments noHandler(false);
    EXPECT_EQ(shellFailure(pdf), -2147220425);
}

} // namespace
} // namespace vanto::shell
