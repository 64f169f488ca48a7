// A stored design opened from the design list comes back with every
// selection as stored; its values go back into the design record as they
// came; a design that cannot be shown as stored is refused whole; and the
// Submittal tab shows the series picture from the catalog folder.
#include "fan_coil_fixture.h"

#include "platform/app_env.h"
#include "support/design_values.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;
using vanto::testing::designWith;

// A 4-pipe high-output unit: glycol cooling with the flow entered, hot
// water with the temperature difference entered.
DesignValues highOutputDesign() {
    return designWith({{fd::Tag, "FC-7"},       {fd::Model, "QQT12-E-5-F"}, {fd::QTY, "3"},       {fd::SPD, "Medium"},
                       {fd::CFM, "905"},        {fd::FAV, "231.4"},         {fd::CDBE, "78"},     {fd::CWBE, "65"},
                       {fd::CWE, "44"},         {fd::CGPM, "3.5"},          {fd::CDT, "9.8"},     {fd::CTL, "17150.45"},
                       {fd::CSL, "0.46"},       {fd::CDBL, "58.2"},         {fd::CWBL, "56.9"},   {fd::CPD, "0.456"},
                       {fd::CRow, "4"},         {fd::HRow, "2"},            {fd::HDBE, "68"},     {fd::HWE, "160"},
                       {fd::HGPM, "1.2"},       {fd::HDT, "30"},            {fd::HPD, "2.345"},   {fd::HDBL, "101.3"},
                       {fd::HSL, "25000"},      {fd::System1, "CW"},        {fd::System2, "HW"},  {fd::CFluid, "EG"},
                       {fd::CFluidP, "30"},     {fd::HFluid, "WTR"},        {fd::MVolt, "208"},   {fd::ESP, ".25"},
                       {fd::Alt, "0"},          {fd::Filter, "Washable"},   {fd::C_G_D, "GPM"},   {fd::H_G_D, "HDT"}});
}

// A stack unit with electric heat only and a high-static motor.
DesignValues electricStackDesign() {
    return designWith({{fd::Tag, "FC-8"},     {fd::Model, "ZKW08-HI"}, {fd::QTY, "1"},    {fd::SPD, "High"},
                       {fd::System2, "ELE"},  {fd::EKW, "2"},          {fd::EVolt, "277"}, {fd::MVolt, "230"},
                       {fd::HDBE, "70"},      {fd::ESP, "0"},          {fd::Alt, "0"},    {fd::Filter, "STD"}});
}

class StoredDesignTest : public FanCoilTest {
protected:
    // Opens the first listed design as the job window does.
    FrmFanCoil* openListed() {
        job()->DGFileData_DblClick();
        return window;
    }
};

TEST_F(StoredDesignTest, AHighOutputDesignComesBackAsStored) {
    storeDesign(highOutputDesign());
    FrmFanCoil* w = openListed();
    ASSERT_TRUE(w);
    EXPECT_EQ(shown("CmbType"), "Horizontal High Output Series");
    EXPECT_EQ(shown("CmbModel"), "QQT Concealed Ceiling");
    EXPECT_EQ(shown("CmbSize"), "12");
    EXPECT_EQ(shown("CmbPipe"), "4-Pipe");
    EXPECT_EQ(shown("CmbPipeSystem"), "4-Row Cooling & 2-Row Heating");
    EXPECT_EQ(shown("CmbPipeEntry"), "Right and Left");
    EXPECT_TRUE(checked("OptSysCool_0"));
    EXPECT_EQ(shown("CmbCFluid"), "Ethylene Glycol");
    EXPECT_EQ(shown("TxtCFPerc"), "30");
    EXPECT_TRUE(checked("OptSysHeat_0"));
    EXPECT_EQ(shown("CmbHFluid"), "Water");
    EXPECT_EQ(shown("CmbMotorVolt"), "208");
    EXPECT_EQ(shown("CmbFilter"), "Washable");
    EXPECT_EQ(shown("CmbCFM"), "Medium");
    EXPECT_EQ(shown("TxtQty"), "3");
    EXPECT_EQ(shown("TxtUnitTag"), "FC-7");
    EXPECT_EQ(shown("TxtModel"), "QQT12-E-5-F");
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isHidden());
    EXPECT_FALSE(w->isLoading());
    // The design fixed the project's standard values.
    EXPECT_TRUE(ctx.state().StdValuesSet);
    EXPECT_EQ(ctx.state().StdCoolingFluid, "EG");
    EXPECT_EQ(ctx.state().StdCoolingFluidPct, 30);
    EXPECT_EQ(ctx.state().StdHeatingFluid, "WTR");

    // Built from the restored selection, the model number is the stored one.
    choose("CmbPipeEntry", "Right and Left");
    EXPECT_EQ(shown("TxtModel"), "QQT12-E-5-F");
}

TEST_F(StoredDesignTest, AnElectricDesignWithoutCoolingComesBackElectricOnly) {
    storeDesign(electricStackDesign());
    ASSERT_TRUE(openListed());
    EXPECT_EQ(shown("CmbType"), "Vertical Stack Series");
    EXPECT_EQ(shown("CmbPipe"), "Electric Only");
    EXPECT_EQ(shown("CmbHighStat"), "Yes");
    EXPECT_FALSE(checked("OptSysCool_0"));
    EXPECT_FALSE(checked("OptSysCool_1"));  // no refrigerant cooling for an empty cooling system
    EXPECT_TRUE(checked("OptSysHeat_2"));
    EXPECT_EQ(shown("CmbMotorVolt"), "230");
    EXPECT_EQ(shown("CmbHVolt"), "277");
    EXPECT_EQ(shown("CmbHKW"), "2");
    EXPECT_EQ(shown("TxtModel"), "ZKW08-HI");
    EXPECT_EQ(ctx.state().StdHeatingFluid, "ELE");
}

// A new design starts from the systems of the design list's current row;
// a row without a cooling system leaves the cooling options alone.
TEST_F(StoredDesignTest, ANewDesignStartsFromTheListedDesignsSystems) {
    storeDesign(designWith({{fd::Model, "QNT08-B-1-C"}, {fd::System1, "CW"}, {fd::CFluid, "WTR"}, {fd::System2, "HW"},
                            {fd::HFluid, "PG"}, {fd::HFluidP, "40"}}));
    newDesign();
    EXPECT_TRUE(checked("OptSysCool_0"));
    EXPECT_EQ(shown("CmbCFluid"), "Water");
    EXPECT_TRUE(checked("OptSysHeat_0"));
    EXPECT_EQ(shown("CmbHFluid"), "Propylene Glycol");
    EXPECT_EQ(shown("TxtHFPerc"), "40");

    ctx.store().DeleteAllfromDB();
    storeDesign(designWith({{fd::Model, "QNT08-B-1-K"}, {fd::System1, "DX"}, {fd::REFTYP, "R-410A"},
                            {fd::System2, "ELE"}}));
    newDesign();
    EXPECT_TRUE(checked("OptSysCool_1"));
    EXPECT_EQ(shown("CmbRefTyp"), "R-410A");
    EXPECT_TRUE(checked("OptSysHeat_2"));

    ctx.store().DeleteAllfromDB();
    storeDesign(electricStackDesign());
    newDesign();
    EXPECT_FALSE(checked("OptSysCool_0"));
    EXPECT_FALSE(checked("OptSysCool_1"));
    EXPECT_TRUE(control("CmbRefTyp")->isHidden());
    EXPECT_TRUE(checked("OptSysHeat_2"));
}

struct ShownAs {
    UnitSystem units;
    std::vector<std::pair<const char*, const char*>> boxes;
};

class StoredValues : public StoredDesignTest, public ::testing::WithParamInterface<ShownAs> {};

// The window shows the record in the job's formats and gives it back to the
// record as it came: entered and computed quantities by the lists' choice.
TEST_P(StoredValues, ShowInTheJobsFormatsAndGoBackAsTheyCame) {
    job()->selectUnits(indexOf(GetParam().units));
    DesignValues stored = highOutputDesign();
    stored[fd::ID] = std::to_string(storeDesign(stored));
    // The window on the stored design, without the job window's standard values.
    ctx.state().designValues = stored;
    ctx.state().EditDesign = true;
    ctx.state().NewDesign = false;
    ASSERT_TRUE(ctx.designWindows().show(Family::FanCoil));
    for (const auto& [name, text] : GetParam().boxes) EXPECT_EQ(shown(name), text) << name;
    EXPECT_EQ(shown("LstCGPMDT"), "Water Flow Rate");
    EXPECT_EQ(shown("LstHGPMDT"), "Water Temp Diff");
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label7"))->text(), "Water Temp Diff.");
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label8"))->text(), "Water Flow Rate");

    window->InitializeInputs();
    window->InitializeOutputs();
    const DesignValues& back = ctx.state().designValues;
    for (std::size_t i : {fd::CGPM, fd::CDT, fd::HGPM, fd::HDT, fd::C_G_D, fd::H_G_D, fd::CFluid, fd::CFluidP,
                          fd::CRow, fd::HRow, fd::System1, fd::System2, fd::Model, fd::Tag, fd::QTY})
        EXPECT_EQ(back[i], stored[i]) << "position " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Units, StoredValues,
    ::testing::Values(ShownAs{UnitSystem::English,
                              {{"TxtCFM", "905"},
                               {"TxtFV", "231"},
                               {"TxtCGPMDTSuct", "3.5"},
                               {"TxtCGPMDTO", "9.8"},
                               {"TxtHGPMDT", "30.0"},
                               {"TxtHGPMDTO", "1.2"},
                               {"TxtCTL", "17150.5"},
                               {"TxtCSL", "0.5"},
                               {"TxtCPD", "0.46"},
                               {"TxtPDSTML", "2.35"},
                               {"CmbESP", ".25"},  // as the list shows the step
                               {"Label3_7", "(GPM)"}}},
                      ShownAs{UnitSystem::Metric,
                              {{"TxtCFM", "905.00"},
                               {"TxtFV", "231.40"},
                               {"TxtCGPMDTSuct", "3.500"},  // litres per second need three decimals
                               {"TxtHGPMDTO", "1.200"},
                               {"TxtCTL", "17150.45"},
                               {"TxtCSL", "0.46"},
                               {"TxtCPD", "0.456"},
                               {"TxtPDSTML", "2.345"},
                               {"Label3_7", "(L/Sec)"}}}),
    [](const auto& info) { return info.param.units == UnitSystem::Metric ? "Metric" : "English"; });

struct Unfit {
    const char* name;
    std::size_t position;
    const char* value;
    const char* message;
    DesignValues (*base)() = electricStackDesign;  // the design before the change
};

class UnfitDesign : public StoredDesignTest, public ::testing::WithParamInterface<Unfit> {};

// A design the window cannot show as stored is refused in the design list's
// box, and its window goes: nothing stays half loaded.
TEST_P(UnfitDesign, IsRefusedAndItsWindowCloses) {
    const Unfit& c = GetParam();
    DesignValues design = c.base();
    design[c.position] = c.value;
    storeDesign(design);
    messages.expect("Error in Data Grid", QString::fromUtf8(c.message));
    job()->DGFileData_DblClick();
    settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(ctx.designWindows().anyLoaded());
    EXPECT_TRUE(job()->CmdDesign()->isEnabled());
    EXPECT_FALSE(ctx.state().StdValuesSet);

    // The next window works as ever.
    storeDesign(electricStackDesign());
    job()->setCurrentDesignRow(1);
    ASSERT_TRUE(openListed());
    EXPECT_EQ(shown("TxtModel"), "ZKW08-HI");
}

INSTANTIATE_TEST_SUITE_P(
    Designs, UnfitDesign,
    ::testing::Values(Unfit{"SizeNotANumber", fd::Model, "ZKWx8-HI", "Type mismatch"},
                      Unfit{"MotorVoltageNotOffered", fd::MVolt, "480",
                            "The design's motor voltage 480 is not one of the values offered."},
                      Unfit{"HeaterVoltageNotOffered", fd::EVolt, "600",
                            "The design's heater voltage 600 is not one of the values offered."},
                      Unfit{"SeriesNotKnown", fd::Model, "XYZ08-3-1-A",
                            "The design's model XYZ08-3-1-A is not one of the values offered."},
                      Unfit{"ModelNotOfItsSeries", fd::Model, "QNZ08-3-1-A",
                            "The design's model QNZ08-3-1-A is not one of the values offered."},
                      Unfit{"SizeNotOffered", fd::Model, "ZKW07-HI",
                            "The design's unit size 07 is not one of the values offered."},
                      Unfit{"CoolingSystemNotKnown", fd::System1, "XX",
                            "The design's cooling system XX is not one of the values offered."},
                      Unfit{"HeatingSystemNotKnown", fd::System2, "GAS",
                            "The design's heating system GAS is not one of the values offered."},
                      Unfit{"CoolingFluidNotKnown", fd::CFluid, "BRN",
                            "Fluid for Cooling System \"BRN\" is not one the list offers: choose Water, Ethylene "
                            "Glycol or Propylene Glycol",
                            highOutputDesign},
                      Unfit{"HeatingFluidMissing", fd::HFluid, "",
                            "Fluid for Heating System is not chosen: choose Water, Ethylene Glycol or Propylene Glycol",
                            highOutputDesign}),
    [](const auto& info) { return std::string(info.param.name); });

// A 4-pipe unit with chilled water and steam heating: only a stored design
// can have steam.
DesignValues steamDesign() {
    return designWith({{fd::Tag, "FC-S"},     {fd::Model, "QNT08-B-1-D"}, {fd::QTY, "1"},     {fd::SPD, "High"},
                       {fd::System1, "CW"},    {fd::CFluid, "WTR"},        {fd::System2, "STM"}, {fd::SSMTP, "5"},
                       {fd::CDBE, "80"},       {fd::CWBE, "67"},           {fd::CWE, "45"},     {fd::CDT, "10"},
                       {fd::HDBE, "70"},       {fd::CRow, "3"},            {fd::HRow, "1"},     {fd::MVolt, "115"},
                       {fd::ESP, "0"},         {fd::Alt, "0"},             {fd::Filter, "STD"}, {fd::C_G_D, "CDT"}});
}

// Through its work file and back: the steam design opens, rates and saves
// as steam; the electric heat its project standard names is for the next
// designs.
TEST_F(StoredDesignTest, AStoredSteamDesignStaysSteam) {
    storeDesign(steamDesign());
    const QString path = projectsPath(QStringLiteral("steam"));
    dialogs.answer(path);
    messages.expect("Status", "Project has been saved");
    main->mnuProjectSaveAs_Click();
    ctx.store().DeleteAllfromDB();
    ctx.state().resetStandardValues();
    dialogs.answer(path + QStringLiteral(".vwf"));
    main->mnuOpenProject_Click();
    fireRefresh();
    ASSERT_EQ(ctx.store().rowCount(ProjectTable::FileData), 1);

    ASSERT_TRUE(openListed());
    EXPECT_TRUE(checked("OptSysHeat_1"));
    EXPECT_FALSE(control("OptSysHeat_1")->isHidden());
    EXPECT_EQ(shown("TxtModel"), "QNT08-B-1-D");
    EXPECT_EQ(shown("Label32"), "Steam Pressure");
    EXPECT_EQ(shown("TxtHWESTMP"), "5.0");
    EXPECT_EQ(shown("Label3_9"), "(PSI)");
    EXPECT_EQ(ctx.state().StdHeatingFluid, "ELE");

    // Rated as steam at its entering air: no message, steam results.
    toTab(DesignForm::kPerformanceTab);
    type("TxtHDBE", "60");
    const std::size_t boxes = messages.shown().size();
    window->findChild<QPushButton*>(QStringLiteral("CmdRefresh"))->click();
    EXPECT_EQ(messages.shown().size(), boxes);
    EXPECT_FALSE(shown("TxtPDSTML").isEmpty());  // the steam load
    EXPECT_FALSE(shown("TxtTSS").isEmpty());
    const double leavingAir = shown("TxtHDBL").toDouble();
    EXPECT_GT(leavingAir, 60);
    EXPECT_LT(leavingAir, shown("TxtTSS").toDouble());

    window->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
    const DesignValues saved = storedRow();
    EXPECT_EQ(saved[fd::System2], "STM");
    EXPECT_EQ(saved[fd::Model], "QNT08-B-1-D");
    EXPECT_EQ(saved[fd::SSMTP], "5");
    EXPECT_EQ(saved[fd::HDBE], "60");
    EXPECT_FALSE(saved[fd::SSTML].empty());
    EXPECT_FALSE(saved[fd::HSL].empty());
    EXPECT_TRUE(saved[fd::EKW].empty());

    // The next design takes the project's electric heat.
    newDesign();
    EXPECT_TRUE(checked("OptSysHeat_2"));
    EXPECT_TRUE(control("OptSysHeat_1")->isHidden());
}

// Rated and saved from the window, a steam design keeps its heating rows:
// reopened in the same session and from its work file after a fresh start,
// it shows its model, arrangement and steam, and rates as it did.
TEST_F(StoredDesignTest, ASteamDesignSavedFromTheWindowComesBack) {
    storeDesign(steamDesign());
    const QString path = projectsPath(QStringLiteral("steam saved"));
    dialogs.answer(path);
    messages.expect("Status", "Project has been saved");
    main->mnuProjectSaveAs_Click();
    const auto openWorkFile = [&] {
        ctx.designWindows().discard(Family::FanCoil);
        settle();
        ctx.store().DeleteAllfromDB();
        ctx.state().resetStandardValues();
        dialogs.answer(path + QStringLiteral(".vwf"));
        main->mnuOpenProject_Click();
        fireRefresh();
    };
    const auto steamResults = [&] {
        QStringList r;
        for (const char* name : {"TxtCFM", "TxtHSL", "TxtHDBL", "TxtTSS", "TxtPDSTML", "TxtCTL"}) r << shown(name);
        return r;
    };
    // Rated at the user's entering air; a second edit makes the rating due.
    const auto rate = [&] {
        toTab(DesignForm::kPerformanceTab);
        type("TxtHDBE", "61");
        type("TxtHDBE", "62.5");
        press("CmdRefresh");
        return steamResults();
    };
    openWorkFile();
    ASSERT_TRUE(openListed());
    const QStringList rated = rate();
    ASSERT_FALSE(rated.contains(QString()));
    press("CmdSave");
    const DesignValues saved = storedRow();
    EXPECT_EQ(saved[fd::HRow], "1");
    EXPECT_EQ(saved[fd::CRow], "3");
    messages.expect("Status", "Project has been saved");
    main->MnuProjectSAve_Click();

    const auto expectAsSaved = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(openListed());
        EXPECT_EQ(shown("TxtModel"), "QNT08-B-1-D");
        EXPECT_EQ(shown("CmbPipeSystem"), "3-Row Cooling & 1-Row Heating");
        EXPECT_EQ(shown("TxtHRow"), "1");
        EXPECT_TRUE(checked("OptSysHeat_1"));
        EXPECT_EQ(rate(), rated);
    };
    ctx.designWindows().discard(Family::FanCoil);
    settle();
    expectAsSaved("the same session");
    openWorkFile();
    expectAsSaved("after a fresh start");
}

// A steam design stored without its heating rows (as the window once saved
// them) still opens on its arrangement, by its model number.
TEST_F(StoredDesignTest, ASteamDesignStoredWithoutHeatingRowsOpensOnItsArrangement) {
    DesignValues design = steamDesign();
    design[fd::HRow].clear();
    storeDesign(design);
    ASSERT_TRUE(openListed());
    EXPECT_EQ(shown("CmbPipeSystem"), "3-Row Cooling & 1-Row Heating");
    EXPECT_EQ(shown("TxtModel"), "QNT08-B-1-D");
    toTab(DesignForm::kPerformanceTab);  // no "Unit model not selected"
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
}

// A 2-pipe chilled-water unit without heating, as a work file holds it:
// it opens without a heating option, rates as stored, a change of its unit
// keeps it without, and Save stores it so.
TEST_F(StoredDesignTest, ADesignWithoutHeatingFromAWorkFileReopens) {
    const DesignValues design = designWith(
        {{fd::Tag, "FC-COOL"}, {fd::Model, "QNT08-3-1-A"}, {fd::QTY, "1"},   {fd::SPD, "High"},     {fd::CFM, "380"},
         {fd::CDBE, "78.25"},  {fd::CWBE, "63.5"},         {fd::CWE, "44.75"}, {fd::CDT, "9.25"},   {fd::CTL, "9000"},
         {fd::CRow, "3"},      {fd::HRow, "3"},            {fd::System1, "CW"}, {fd::CFluid, "WTR"}, {fd::MVolt, "115"},
         {fd::ESP, "0"},       {fd::Alt, "0"},             {fd::Filter, "STD"}, {fd::C_G_D, "CDT"}});
    QStringList line;
    for (const std::string& v : design) line << QString::fromStdString(v);
    dialogs.answer(writeFile("cooling only.vwf", {"Cooling Plant,03-01-24  10:00,,,,,,0,0,", line.join(',')}));
    main->mnuOpenProject_Click();
    fireRefresh();
    ASSERT_EQ(ctx.store().rowCount(ProjectTable::FileData), 1);

    ASSERT_TRUE(openListed());
    EXPECT_TRUE(checked("OptSysCool_0"));
    for (const char* option : {"OptSysHeat_0", "OptSysHeat_1", "OptSysHeat_2"}) EXPECT_FALSE(checked(option)) << option;
    EXPECT_EQ(shown("TxtModel"), "QNT08-3-1-A");
    // No "Electric Heat volts not selected": the strict boxes fail on any message.
    toTab(DesignForm::kPerformanceTab);
    ASSERT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCDBE"), "78.3");  // the window's decimals, 78.25 behind them
    EXPECT_FALSE(shown("TxtCTL").isEmpty());

    // Another coil: the project's electric heat is for the designs after it.
    toTab(DesignForm::kModelTab);
    choose("CmbPipeSystem", "4-Row Coil");
    for (const char* option : {"OptSysHeat_0", "OptSysHeat_1", "OptSysHeat_2"}) EXPECT_FALSE(checked(option)) << option;
    toTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    press("CmdSave");
    const DesignValues saved = storedRow();
    EXPECT_EQ(saved[fd::System1], "CW");
    EXPECT_EQ(saved[fd::System2], "");
    EXPECT_EQ(saved[fd::CDBE], "78.25");
    EXPECT_TRUE(saved[fd::EKW].empty());
    EXPECT_FALSE(saved[fd::CTL].empty());
}

// ---- the Submittal tab ------------------------------------------------------------------

class SeriesPicture : public FanCoilTest {
protected:
    // The catalog folder beside the program's folder, with the pictures of
    // two series and one file that is no picture.
    SeriesPicture() {
        QDir root(folder.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("Catalog/Images"));
        platform::setProgramFolder(root.filePath(QStringLiteral("bin")));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QDir images(root.filePath(QStringLiteral("Catalog/Images")));
        EXPECT_TRUE(picture.save(images.filePath(QStringLiteral("QNT.jpg"))));
        EXPECT_TRUE(picture.save(images.filePath(QStringLiteral("ZKY.jpg"))));
        QFile notAPicture(images.filePath(QStringLiteral("ZNT.jpg")));
        EXPECT_TRUE(notAPicture.open(QIODevice::WriteOnly) && notAPicture.write("text") == 4);
    }

    QGroupBox* frame() const { return window->findChild<QGroupBox*>(QStringLiteral("FrmPicModel")); }
    QLabel* label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name)); }
};

TEST_F(SeriesPicture, ShowsInItsFrameStretchedOrUnscaled) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
    chooseElectricHeat();
    toTab(DesignForm::kSubmittalTab);
    EXPECT_FALSE(frame()->isHidden());
    EXPECT_EQ(frame()->title(), "QNT03");
    EXPECT_FALSE(label("picmodel")->isHidden());
    EXPECT_TRUE(label("picmodel")->hasScaledContents());
    EXPECT_FALSE(label("picmodel")->pixmap().isNull());
    EXPECT_FALSE(label("Shape1")->isHidden());
    EXPECT_TRUE(label("Picture1")->isHidden());

    // The stack series' picture shows unscaled, without the frame line.
    toTab(DesignForm::kModelTab);
    choose({"Vertical Stack Series", "ZKY", "4", "Electric Only"});
    chooseElectricHeat();
    toTab(DesignForm::kSubmittalTab);
    EXPECT_EQ(frame()->title(), "ZKY04");
    EXPECT_FALSE(label("Picture1")->isHidden());
    EXPECT_EQ(label("Picture1")->pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(label("picmodel")->isHidden());
    EXPECT_TRUE(label("Shape1")->isHidden());

    // A series without a picture hides the frame without a word.
    toTab(DesignForm::kModelTab);
    choose({"Horizontal High Output Series", "QQT", "6", "Electric Only"});
    chooseElectricHeat();
    toTab(DesignForm::kSubmittalTab);
    EXPECT_TRUE(frame()->isHidden());

    // A file that is no picture is said.
    toTab(DesignForm::kModelTab);
    choose({"Vertical Basic Series", "ZNT", "4", "Electric Only"});
    chooseElectricHeat();
    messages.expect("Error in Calculation", "Invalid picture");
    toTab(DesignForm::kSubmittalTab);
}

} // namespace
} // namespace vanto::fancoil
