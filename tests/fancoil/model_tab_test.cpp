// The fan-coil window's Model tab, used as a user uses it: the lists that
// follow each choice, the model number they build, the system options, the
// static pressures and heater ratings on offer, the input boxes' filters,
// the keyboard's way to the Performance tab, and the project standard
// values that lock the media.
#include "fan_coil_fixture.h"

#include "common/project_tables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

namespace vanto::fancoil {
namespace {

constexpr UnitChoice kQnt08{"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil", "Right"};
constexpr UnitChoice kQqt12{"Horizontal High Output Series", "QQT", "12", "4-Pipe", "4-Row Cooling & 2-Row Heating",
                            "Right and Left"};

TEST_F(FanCoilTest, AFreshWindowStartsWithNothingChosen) {
    FrmFanCoil* w = newDesign();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Fan Coil Unit");
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTMain"));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Model");
    EXPECT_EQ(tabs->tabText(1), "Performance");
    EXPECT_EQ(tabs->tabText(2), "Submittal");
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (const char* name : {"CmbType", "CmbModel", "CmbSize", "CmbPipe", "CmbCFluid", "CmbHFluid", "CmbRefTyp", "CmbCFM"})
        EXPECT_EQ(list(name)->currentIndex(), -1) << name;
    EXPECT_EQ(items("CmbType").size(), 5);
    EXPECT_EQ(items("CmbPipe"), (QStringList{"2-Pipe", "4-Pipe", "Electric Only"}));
    EXPECT_EQ(shown("CmbMotorVolt"), "115");
    EXPECT_EQ(shown("CmbFilter"), "STD");
    EXPECT_EQ(shown("LstCGPMDT"), "Water Temp Diff");
    EXPECT_TRUE(control("CmbHighStat")->isHidden());
    EXPECT_TRUE(control("CmdSave")->isHidden());
    EXPECT_FALSE(job()->CmdDesign()->isEnabled());

    // A series shows its models, sizes and entries, still with nothing chosen.
    choose("CmbType", "Vertical Stack Series");
    EXPECT_EQ(items("CmbModel"), (QStringList{"ZKY Recessed Hi-Rise", "ZKW Recessed Master", "ZKK Recessed Slave"}));
    EXPECT_EQ(items("CmbPipeEntry"), (QStringList{"Right", "Left", "Rear"}));
    EXPECT_EQ(list("CmbModel")->currentIndex(), -1);
    EXPECT_FALSE(control("CmbHighStat")->isHidden());
    EXPECT_EQ(shown("CmbHighStat"), "No");
    choose("CmbType", "Vertical Basic Series");
    EXPECT_TRUE(control("CmbHighStat")->isHidden());

    // Closing the window gives New Design back.
    w->parentWidget()->close();
    settle();
    EXPECT_FALSE(window);
    EXPECT_TRUE(job()->CmdDesign()->isEnabled());
}

struct ModelNumberCase {
    const char* name;
    UnitChoice unit;
    const char* coolingFluid;  // "" keeps the window's choice
    const char* heatingFluid;
    bool highStatic;
    const char* number;
};

class ModelNumbers : public FanCoilTest, public ::testing::WithParamInterface<ModelNumberCase> {};

TEST_P(ModelNumbers, FollowTheSelection) {
    const ModelNumberCase& c = GetParam();
    newDesign();
    choose({c.unit.series, c.unit.model, c.unit.size});
    if (c.highStatic) choose("CmbHighStat", "Yes");
    choose({"", "", "", c.unit.pipe, c.unit.arrangement, c.unit.entry});
    if (*c.coolingFluid) choose("CmbCFluid", c.coolingFluid);
    if (*c.heatingFluid) choose("CmbHFluid", c.heatingFluid);
    EXPECT_EQ(shown("TxtModel"), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ModelNumbers,
    ::testing::Values(
        ModelNumberCase{"TwoPipeWater", kQnt08, "", "", false, "QNT08-3-1-A"},
        ModelNumberCase{"NoEntry", {"Horizontal Basic Series", "QNG", "6", "2-Pipe", "2-Row Coil"}, "", "", false,
                        "QNG06-2-U-A"},
        ModelNumberCase{"FourPipeGlycolCooling", kQqt12, "Ethylene Glycol", "Water", false, "QQT12-E-5-F"},
        ModelNumberCase{"LowProfilePreHeatSpecial",
                        {"Vertical Basic Series", "ZND", "4", "4-Pipe", "3-Row Cooling & 1-Row Heat w/Pre-heat",
                         "Special"},
                        "", "", false, "ZND04-H-X-B"},
        ModelNumberCase{"StackGlycolHighStatic", {"Vertical Stack Series", "ZKY", "10", "2-Pipe", "4-Row Coil", "Rear"},
                        "Ethylene Glycol", "Ethylene Glycol", true, "ZKY10-4-3-E-HI"},
        ModelNumberCase{"ElectricOnly", {"Horizontal Basic Series", "QNT", "3", "Electric Only"}, "", "", false, "QNT03"},
        ModelNumberCase{"ElectricOnlyHighStatic", {"Vertical Stack Series", "ZKW", "8", "Electric Only"}, "", "", true,
                        "ZKW08-HI"},
        ModelNumberCase{"NoPipeConfiguration", {"Horizontal Basic Series", "QNT", "8"}, "", "", false, "QNT08---"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FanCoilTest, ArrangementsAndEntriesFollowModelAndPipeConfiguration) {
    newDesign();
    struct Count {
        UnitChoice unit;
        int arrangements;
    };
    for (const Count& c : {Count{{"Horizontal Basic Series", "QNT", "8", "2-Pipe"}, 4},
                           Count{{"Horizontal Basic Series", "QNT", "8", "4-Pipe"}, 8},
                           Count{{"Horizontal High Output Series", "QQT", "12", "2-Pipe"}, 4},
                           Count{{"Horizontal High Output Series", "QQT", "12", "4-Pipe"}, 12},
                           Count{{"Vertical Basic Series", "ZND", "4", "2-Pipe"}, 3},
                           Count{{"Vertical Basic Series", "ZND", "4", "4-Pipe"}, 4}}) {
        choose(c.unit);
        EXPECT_EQ(items("CmbPipeSystem").size(), c.arrangements) << c.unit.model << " " << c.unit.pipe;
    }
    EXPECT_EQ(items("CmbSize"), (QStringList{"2", "3", "4", "6"}));  // ZND's own sizes
    EXPECT_FALSE(control("CmbESP")->isEnabled());

    // The rows follow the chosen coil; the last high-output arrangement is 5 and 1.
    choose({"Horizontal High Output Series", "QQT", "12", "4-Pipe"});
    list("CmbPipeSystem")->setCurrentIndex(11);
    emit list("CmbPipeSystem")->activated(11);
    EXPECT_EQ(shown("CmbPipeSystem"), "5-Row Cooling & 1-Row Heat w/Pre-heat");
    EXPECT_EQ(shown("TxtCRow"), "5");
    EXPECT_EQ(shown("TxtHRow"), "1");

    // "Right and Left" goes with 2 pipes and comes back once with 4; a chosen
    // "Right and Left" leaves no other entry chosen in its place.
    const QString bothSides = QStringLiteral("Right and Left");
    choose("CmbPipeEntry", bothSides);
    choose("CmbPipe", "2-Pipe");
    EXPECT_FALSE(items("CmbPipeEntry").contains(bothSides));
    EXPECT_EQ(list("CmbPipeEntry")->currentIndex(), -1);
    choose("CmbPipe", "4-Pipe");
    choose("CmbPipe", "4-Pipe");
    EXPECT_EQ(items("CmbPipeEntry").count(bothSides), 1);
    choose("CmbType", "Vertical Basic Series");
    EXPECT_EQ(items("CmbPipeEntry"), (QStringList{"Right", "Left", "Special"}));
    EXPECT_EQ(list("CmbPipe")->currentIndex(), -1);
}

TEST_F(FanCoilTest, StaticPressureStepsByUnitInBothUnitSystems) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "2"});
    EXPECT_EQ(items("CmbESP"), (QStringList{"0", ".05", ".10", ".15"}));
    choose("CmbSize", "8");
    EXPECT_EQ(items("CmbESP"), (QStringList{"0", ".05", ".10", ".15", ".20", ".25", ".30"}));
    for (const char* exposed : {"QNX"}) {
        choose("CmbModel", exposed);
        EXPECT_FALSE(control("CmbESP")->isEnabled()) << exposed;
    }
    choose({"Vertical Basic Series", "ZNJ"});
    EXPECT_FALSE(control("CmbESP")->isEnabled());
    choose("CmbModel", "ZNU");
    EXPECT_FALSE(control("CmbESP")->isEnabled());
    choose("CmbModel", "ZNT");
    EXPECT_TRUE(control("CmbESP")->isEnabled());

    choose({"Vertical Stack Series", "ZKY", "10"});
    choose("CmbHighStat", "Yes");
    EXPECT_EQ(items("CmbESP"), (QStringList{"0", ".10", ".20", ".30", ".40", ".50", ".75", "1.00"}));

    // A Metric job offers the same steps in pascals.
    window->parentWidget()->close();
    settle();
    job()->selectUnits(indexOf(UnitSystem::Metric));
    newDesign();
    choose({"Vertical Stack Series", "ZKY", "10"});
    choose("CmbHighStat", "Yes");
    EXPECT_EQ(items("CmbESP"),
              (QStringList{"0", "24.88", "49.76", "74.64", "99.52", "124.40", "186.60", "248.80"}));
}

struct TypedPressure {
    const char* name;
    const char* text;
    const char* refused;  // the pressure as the refusal names it; none: taken
};

class StaticPressureCheck : public FanCoilTest, public ::testing::WithParamInterface<TypedPressure> {};

// The list of a high-output unit ends at .50; the check runs when the focus
// leaves the list and keeps it there on a refusal.
TEST_P(StaticPressureCheck, RefusesPressuresBeyondTheLastStep) {
    const TypedPressure& c = GetParam();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    newDesign();
    choose(kQqt12);
    toTab(shell::DesignForm::kPerformanceTab);
    QComboBox* esp = list("CmbESP");
    esp->setFocus();
    ASSERT_TRUE(esp->hasFocus());
    esp->setEditText(QString::fromUtf8(c.text));
    if (c.refused)
        messages.expect("Data input Error", QStringLiteral("Ext Static Pres. of %1 in. of water is not one the list "
                                                           "offers: choose one from 0 to .50 in. of water")
                                                .arg(QLatin1String(c.refused)));
    box("TxtAlt")->setFocus();
    EXPECT_EQ(esp->hasFocus(), c.refused != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Typed, StaticPressureCheck,
                         ::testing::Values(TypedPressure{"AboveTheLastStep", "1.5", "1.50"},
                                           TypedPressure{"Negative", "-0.1", "-0.10"},
                                           TypedPressure{"TheLastStep", "0.5", nullptr},
                                           TypedPressure{"Zero", "0", nullptr},
                                           TypedPressure{"NotANumber", "abc", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FanCoilTest, HeaterVoltagesAndRatingsFollowMotorSeriesAndSize) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
    EXPECT_EQ(items("CmbHVolt"), (QStringList{"115", "208", "230", "277"}));
    choose("CmbMotorVolt", "230");
    EXPECT_EQ(items("CmbHVolt"), (QStringList{"230", "277"}));
    choose("CmbHVolt", "230");
    EXPECT_EQ(items("CmbHKW"), (QStringList{"1", "1.5", "2", "2.5", "3"}));
    EXPECT_EQ(list("CmbHKW")->currentIndex(), -1);
    choose("CmbMotorVolt", "230");  // chosen again: the heater voltage is chosen afresh
    EXPECT_EQ(list("CmbHVolt")->currentIndex(), -1);
    choose("CmbMotorVolt", "277");
    EXPECT_EQ(items("CmbHVolt"), (QStringList{"277"}));

    struct Ratings {
        UnitChoice unit;
        const char* volts;
        int count;
        const char* last;
    };
    for (const Ratings& r : {Ratings{{"Horizontal High Output Series", "QQT", "20", "Electric Only"}, "115", 7, "4"},
                             Ratings{{"Vertical Stack Series", "ZKY", "12", "Electric Only"}, "277", 9, "5"},
                             Ratings{{"Horizontal Basic Series", "QNT", "12", "Electric Only"}, "277", 21, "12"}}) {
        choose(r.unit);
        choose("CmbMotorVolt", "115");
        choose("CmbHVolt", r.volts);
        EXPECT_EQ(items("CmbHKW").size(), r.count) << r.unit.model;
        EXPECT_EQ(items("CmbHKW").last(), r.last) << r.unit.model;
    }
    // A new size asks for the heater voltage again: its ratings depend on it.
    choose("CmbSize", "10");
    EXPECT_EQ(list("CmbHVolt")->currentIndex(), -1);
}

TEST_F(FanCoilTest, ElectricOnlyHidesTheCoolingAndSlidesTheHeatingLeft) {
    newDesign();
    choose(kQqt12);
    EXPECT_TRUE(checked("OptSysCool_0"));
    EXPECT_TRUE(checked("OptSysHeat_0"));
    EXPECT_FALSE(control("OptSysHeat_2")->isEnabled());  // 4 pipes heat with fluid
    EXPECT_EQ(shown("CmbCFluid"), "Water");

    choose("CmbPipe", "Electric Only");
    EXPECT_TRUE(control("Frame2")->isHidden());
    EXPECT_TRUE(control("Frame7")->isHidden());
    EXPECT_EQ(control("Frame3")->x(), control("Frame2")->x());
    EXPECT_EQ(control("Frame8")->x(), control("Frame7")->x());
    EXPECT_FALSE(control("CmbPipeSystem")->isEnabled());
    EXPECT_FALSE(control("CmbPipeEntry")->isEnabled());
    EXPECT_EQ(list("CmbPipeSystem")->currentIndex(), -1);
    EXPECT_EQ(list("CmbPipeEntry")->currentIndex(), -1);
    EXPECT_FALSE(checked("OptSysCool_0"));
    EXPECT_FALSE(control("OptSysCool_0")->isEnabled());
    EXPECT_TRUE(checked("OptSysHeat_2"));
    EXPECT_TRUE(control("OptSysHeat_2")->isEnabled());
    EXPECT_TRUE(control("CmbHVolt")->isEnabled());
    EXPECT_EQ(shown("TxtModel"), "QQT12");

    choose("CmbPipe", "2-Pipe");
    EXPECT_FALSE(control("Frame2")->isHidden());
    EXPECT_FALSE(control("Frame7")->isHidden());
    EXPECT_EQ(control("Frame3")->x(), control("Frame9")->x());
    EXPECT_EQ(control("Frame8")->x(), control("Frame5")->x());
    EXPECT_GT(control("Frame3")->x(), control("Frame2")->x());
    EXPECT_TRUE(control("CmbPipeSystem")->isEnabled());
    EXPECT_TRUE(control("CmbPipeEntry")->isEnabled());
}

TEST_F(FanCoilTest, InputBoxesTakeWhatTheirKeysAllow) {
    newDesign();
    QLineEdit* drybulb = box("TxtCDBE");
    QTest::keyClicks(drybulb, "-1a2.5");
    EXPECT_EQ(drybulb->text(), "12.5");
    // A paste holding anything but digits and points is refused whole; the
    // blanks and line break around a number are no part of it.
    QApplication::clipboard()->setText(QStringLiteral("-3x4.5 F"));
    drybulb->clear();
    drybulb->paste();
    EXPECT_EQ(drybulb->text(), "");
    QApplication::clipboard()->setText(QStringLiteral(" 34.5\n"));
    drybulb->paste();
    EXPECT_EQ(drybulb->text(), "34.5");
    // A value the program shows keeps its sign when the user adds to it.
    drybulb->setText(QStringLiteral("-5.0"));
    drybulb->setCursorPosition(4);
    QTest::keyClick(drybulb, Qt::Key_5);
    EXPECT_EQ(drybulb->text(), "-5.05");
    QTest::keyClick(drybulb, Qt::Key_Backspace);
    EXPECT_EQ(drybulb->text(), "-5.0");

    QTest::keyClicks(box("TxtUnitTag"), "FC-101-WEST");
    EXPECT_EQ(shown("TxtUnitTag"), "FC-101-WES");
    QTest::keyClick(box("TxtUnitTag"), Qt::Key_Backspace);
    EXPECT_EQ(shown("TxtUnitTag"), "FC-101-WE");
}

// Leaving the Model tab's last stop by keyboard moves on to the Performance
// tab, from the first time on; the mouse never does. Tab from the filter
// goes to the cooling system; the Performance tab's last stop leads on to
// the Submittal tab.
TEST_F(FanCoilTest, TheKeyboardLeavesTheModelTabFromItsLastStop) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
    choose("CmbHVolt", "115");
    choose("CmbHKW", "2");
    QComboBox* kw = list("CmbHKW");
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTMain"));

    kw->setFocus();
    QTest::mouseClick(box("TxtQty"), Qt::LeftButton);
    EXPECT_EQ(tabs->currentIndex(), 0);
    kw->setFocus();
    ASSERT_TRUE(kw->hasFocus());
    QTest::keyClick(kw, Qt::Key_Tab);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(shown("TxtHSL").isEmpty());  // the design was rated on the way

    toTab(shell::DesignForm::kModelTab);
    choose(kQnt08);
    list("CmbFilter")->setFocus();
    QTest::keyClick(list("CmbFilter"), Qt::Key_Tab);
    EXPECT_TRUE(control("OptSysCool_0")->hasFocus());
    toTab(shell::DesignForm::kPerformanceTab);
    control("CmdSaveasNew")->setFocus();
    ASSERT_TRUE(control("CmdSaveasNew")->hasFocus());
    QTest::keyClick(control("CmdSaveasNew"), Qt::Key_Tab);
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// Pictures of the window with a complete 4-pipe selection, rated, for a
// reviewer; on every tab no visible control reaches out of its frame,
// overlaps another or cuts its caption short.
TEST_F(FanCoilTest, PicturesOfARatedFourPipeSelection) {
    main->showMaximized();
    FrmFanCoil* w = newDesign();
    choose(kQqt12);
    type("TxtQty", "2");
    type("TxtUnitTag", "FC-101");
    choose("CmbCFluid", "Propylene Glycol");
    type("TxtCFPerc", "30");
    toTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());

    QDir().mkpath(QStringLiteral(VANTO_SCREENSHOT_DIR));
    const QDir pictures(QStringLiteral(VANTO_SCREENSHOT_DIR));
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTMain"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        const QImage picture = w->grab().toImage();
        EXPECT_EQ(picture.size(), w->size());
        EXPECT_TRUE(picture.save(pictures.filePath(QStringLiteral("fan_coil_window_%1.png").arg(tab))));
        for (QWidget* c : tabs->widget(tab)->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || !c->isVisibleTo(w)) continue;
            const QString name = c->objectName();
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name.toStdString();
            if (auto* label = qobject_cast<QLabel*>(c); label && label->pixmap().isNull()) {
                EXPECT_LE(label->sizeHint().width(), label->width() + 2) << name.toStdString();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << name.toStdString();
            }
            if (auto* combo = qobject_cast<QComboBox*>(c)) {
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->currentText()) + 24, combo->width())
                    << name.toStdString();
            }
            for (QWidget* other : c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == c || other->objectName().isEmpty() || !other->isVisibleTo(w)) continue;
                if (name == "Shape1" || other->objectName() == "Shape1") continue;  // the picture's frame line
                EXPECT_FALSE(c->geometry().intersects(other->geometry()))
                    << name.toStdString() << " overlaps " << other->objectName().toStdString();
            }
        }
    }
}

// The results of one unit system are not shown under the other's captions:
// a unit switch empties them and the next rating is at the design's
// conditions converted into the new units.
TEST_F(FanCoilTest, AUnitSwitchEmptiesTheResultsAndTheNextRatingIsInTheNewUnits) {
    newDesign();
    choose(kQnt08);
    toTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    ASSERT_FALSE(ctx.state().NewDesign);

    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_EQ(shown("TxtHSL"), "");
    EXPECT_FALSE(ctx.state().NewDesign);
    EXPECT_EQ(window->currentTab(), shell::DesignForm::kModelTab);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label3_4"))->text(), QString::fromUtf8("(\u00B0C)"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label3_11"))->text(), "(kW)");
    EXPECT_EQ(items("CmbESP").mid(0, 3), (QStringList{"0", "12.44", "24.88"}));

    toTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCDBE"), "26.67");
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
}

// ---- the project standard values --------------------------------------------------

class StandardValuesTest : public FanCoilTest {
protected:
    // A project whose first design used chilled water, hot propylene glycol
    // and an altitude of 1000.
    StandardValuesTest() {
        ProjectState& s = ctx.state();
        s.StdValuesSet = true;
        s.StdCoolingFluid = "WTR";
        s.StdHeatingFluid = "PG";
        s.StdHeatingFluidPct = 30;
        s.StdAltitude = 1000;
    }
};

TEST_F(StandardValuesTest, LockTheMediaAndTheModelNumberFollowsThem) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    EXPECT_TRUE(checked("OptSysCool_0"));
    EXPECT_EQ(shown("CmbCFluid"), "Water");
    EXPECT_TRUE(checked("OptSysHeat_0"));
    EXPECT_EQ(shown("CmbHFluid"), "Propylene Glycol");
    EXPECT_EQ(shown("TxtHFPerc"), "30");
    EXPECT_FALSE(control("FrmSysCooling")->isEnabled());
    EXPECT_FALSE(control("FrmSysHeating")->isEnabled());
    EXPECT_TRUE(box("TxtAlt")->isReadOnly());
    // Water cooling, glycol heating: the letter of the final options.
    EXPECT_EQ(shown("TxtModel"), "QNT08-B-1-C");
}

// The standard values keep the pipe configuration over a model choice; the
// arrangements offered are the new model's.
TEST_F(StandardValuesTest, KeepThePipeConfigurationWithTheNewModelsArrangements) {
    newDesign();
    choose({"Vertical Basic Series", "ZNT", "4", "4-Pipe"});
    EXPECT_EQ(items("CmbPipeSystem").size(), 8);
    choose("CmbModel", "ZND");
    EXPECT_EQ(shown("CmbPipe"), "4-Pipe");
    EXPECT_EQ(items("CmbPipeSystem").size(), 4);
    choose("CmbSize", "4");
    choose("CmbPipeSystem", "3-Row Cooling & 1-Row Heat w/Pre-heat");
    EXPECT_EQ(shown("TxtCRow"), "3");
    EXPECT_EQ(shown("TxtHRow"), "1");
    choose("CmbPipeEntry", "Special");
    EXPECT_EQ(shown("TxtModel"), "ZND04-H-X-C");

    // With 2 pipes kept over a series choice, a horizontal unit offers no
    // "Right and Left".
    choose("CmbPipe", "2-Pipe");
    choose({"Horizontal Basic Series", "QNT"});
    EXPECT_EQ(shown("CmbPipe"), "2-Pipe");
    EXPECT_EQ(items("CmbPipeSystem").size(), 4);
    EXPECT_FALSE(items("CmbPipeEntry").contains("Right and Left"));
}

TEST_F(StandardValuesTest, AnElectricOnlyUnitKeepsNoCoolingAndElectricHeat) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "Electric Only"});
    EXPECT_FALSE(checked("OptSysCool_0"));
    EXPECT_FALSE(checked("OptSysCool_1"));
    EXPECT_TRUE(checked("OptSysHeat_2"));
    EXPECT_EQ(shown("TxtAlt"), "1000");
    EXPECT_TRUE(box("TxtAlt")->isReadOnly());
    EXPECT_EQ(shown("TxtModel"), "QNT08");
}

} // namespace
} // namespace vanto::fancoil
