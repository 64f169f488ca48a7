// The altitudes a rating takes: from 15000 ft (4572 m) above sea level to
// 20000 ft (6096 m) below it. Each window refuses another altitude, typed or
// stored, in "Error in Calculation", naming its "Altitude" box and the limit
// in the job's units, with the focus in the box and no results; the batch
// override lists a stored one on the design's line. Near 145 000 ft the
// pressure fit has no air left, and well below it the moist air of ordinary
// entering conditions no longer rates: none of that reaches the user as an
// arithmetic failure.
#include "windows_fixture.h"

#include "reports/batch_window.h"
#include "support/screenshots.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace vanto::windows {
namespace {

using shell::DesignForm;
using vanto::testing::ScriptedMessages;

constexpr auto kFanCoil = Family::FanCoil;
constexpr auto kTerminal = Family::Terminal;
constexpr auto kAirHandler = Family::AirHandler;
constexpr auto kEnglish = UnitSystem::English;
constexpr auto kMetric = UnitSystem::Metric;

// Where the altitude comes from, and who rates it.
enum class Gesture {
    Typed,   // typed into the window's box, then rated again
    Stored,  // held by a work file's design (no results), opened and rated
    Batch,   // held by a work file's design, rated by the batch override
};

struct AltitudeCase {
    const char* name;
    Family family;
    UnitSystem units;
    Gesture gesture;
    const char* altitude;
    const char* box;      // the box named and focused, or the batch's list
    const char* message;  // "": the design rates
};

void PrintTo(const AltitudeCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kAbove = "Altitude has to be at most 15000.0 ft: the air above it is too thin to rate the coils";
constexpr const char* kAboveMetric =
    "Altitude has to be at most 4572.00 m: the air above it is too thin to rate the coils";
constexpr const char* kBelow =
    "Altitude has to be at least -20000.0 ft: the air below it is too dense to rate the coils";
constexpr const char* kBelowMetric =
    "Altitude has to be at least -6096.00 m: the air below it is too dense to rate the coils";
constexpr const char* kBatchAbove =
    "FC-1\t\tERROR :Altitude has to be at most 15000.0 ft: the air above it is too thin to rate the coils";
constexpr const char* kBatchAboveMetric =
    "FC-1\t\tERROR :Altitude has to be at most 4572.00 m: the air above it is too thin to rate the coils";
constexpr const char* kBatchBelow =
    "FC-1\t\tERROR :Altitude has to be at least -20000.0 ft: the air below it is too dense to rate the coils";

class AltitudeRefusal : public DesignWindowsTest, public ::testing::WithParamInterface<AltitudeCase> {
protected:
    // Tools > Batch Override, the entering dry bulb overridden: the result list's lines.
    QStringList batchLines() {
        main->Refresh_DataGrid();
        main->mnuToolsBxOver()->trigger();
        auto* batch = dynamic_cast<reports::FrmBatch*>(main->batchWindow());
        EXPECT_TRUE(batch);
        if (!batch) return {};
        batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_0"))->click();
        // An entering dry bulb the job's units rate.
        QTest::keyClicks(batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_0")),
                         ctx.units() == kMetric ? QStringLiteral("25.5") : QStringLiteral("78.5"));
        batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();
        const QAbstractItemModel* listed = batch->findChild<QListView*>(QStringLiteral("lstResult"))->model();
        QStringList lines;
        for (int i = 0; i < listed->rowCount(); ++i) lines << listed->index(i, 0).data().toString();
        return lines;
    }
};

TEST_P(AltitudeRefusal, NamesTheAltitudeBoxAndTheLimit) {
    const AltitudeCase& c = GetParam();
    startProject(c.family, c.units);
    ASSERT_TRUE(newRatedDesign());
    const QString altitude = QString::fromLatin1(c.altitude);
    if (c.gesture == Gesture::Batch) {
        reopenWorkFileWith([&](QStringList& values) { setColumn(values, "Alt", altitude); });
        EXPECT_EQ(batchLines(), QStringList{QString::fromUtf8(c.message)});
        return;
    }
    if (c.gesture == Gesture::Stored) {
        reopenWorkFileWith([&](QStringList& values) {
            emptyResults(values);
            setColumn(values, "Alt", altitude);
        });
        ASSERT_TRUE(openListed());
    } else {
        type(c.box, altitude);
    }
    const bool refused = *c.message;
    if (refused) messages.expect(QStringLiteral("Error in Calculation"), QString::fromUtf8(c.message));
    rateAgain();
    QLineEdit* box = window()->controls().text(c.box);
    if (!refused) {
        EXPECT_FALSE(shown(family().resultBox).isEmpty());
        EXPECT_TRUE(window()->resultsCurrent());
        return;
    }
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_FALSE(window()->resultsCurrent());
    EXPECT_TRUE(box->hasFocus() || window()->focusWidget() == box);

    // The user changes it as told, to the very altitude named (a stored
    // fan-coil altitude, which the project's designs share, included), and
    // the design rates there.
    EXPECT_FALSE(box->isReadOnly());
    type(c.box, c.units == kMetric ? QStringLiteral("4572") : QStringLiteral("15000"));
    rateAgain();
    EXPECT_FALSE(shown(family().resultBox).isEmpty());
    EXPECT_TRUE(window()->resultsCurrent());
}

// The altitudes of the task: just above the highest accepted (which each
// refusal then rates), where the moist air stops rating, where the pressure
// fit nears 0 and passes it, far beyond; in metres the same; stored
// altitudes far below sea level and at the lowest accepted.
INSTANTIATE_TEST_SUITE_P(
    Altitudes, AltitudeRefusal,
    ::testing::Values(
        AltitudeCase{"FanCoilJustAbove", kFanCoil, kEnglish, Gesture::Typed, "15000.1", "TxtAlt", kAbove},
        AltitudeCase{"FanCoil60000Ft", kFanCoil, kEnglish, Gesture::Typed, "60000", "TxtAlt", kAbove},
        AltitudeCase{"FanCoil100000Ft", kFanCoil, kEnglish, Gesture::Typed, "100000", "TxtAlt", kAbove},
        AltitudeCase{"FanCoil145000Ft", kFanCoil, kEnglish, Gesture::Typed, "145000", "TxtAlt", kAbove},
        AltitudeCase{"FanCoil145500Ft", kFanCoil, kEnglish, Gesture::Typed, "145500", "TxtAlt", kAbove},
        AltitudeCase{"FanCoilNoPressure", kFanCoil, kEnglish, Gesture::Typed, "999999999", "TxtAlt", kAbove},
        AltitudeCase{"FanCoilAboveMetric", kFanCoil, kMetric, Gesture::Typed, "4572.01", "TxtAlt", kAboveMetric},
        AltitudeCase{"FanCoil18288M", kFanCoil, kMetric, Gesture::Typed, "18288", "TxtAlt", kAboveMetric},
        AltitudeCase{"FanCoil30480M", kFanCoil, kMetric, Gesture::Typed, "30480", "TxtAlt", kAboveMetric},
        AltitudeCase{"FanCoil44196M", kFanCoil, kMetric, Gesture::Typed, "44196", "TxtAlt", kAboveMetric},
        AltitudeCase{"FanCoil44348M", kFanCoil, kMetric, Gesture::Typed, "44348.4", "TxtAlt", kAboveMetric},
        AltitudeCase{"FanCoilStoredLowest", kFanCoil, kEnglish, Gesture::Stored, "-20000", "TxtAlt", ""},
        AltitudeCase{"FanCoilStoredFarBelow", kFanCoil, kEnglish, Gesture::Stored, "-999999999", "TxtAlt", kBelow},
        AltitudeCase{"FanCoilStoredAbove", kFanCoil, kEnglish, Gesture::Stored, "145500", "TxtAlt", kAbove},

        AltitudeCase{"TerminalJustAbove", kTerminal, kEnglish, Gesture::Typed, "15000.1", "TxtAlt", kAbove},
        AltitudeCase{"Terminal60000Ft", kTerminal, kEnglish, Gesture::Typed, "60000", "TxtAlt", kAbove},
        AltitudeCase{"Terminal100000Ft", kTerminal, kEnglish, Gesture::Typed, "100000", "TxtAlt", kAbove},
        AltitudeCase{"Terminal145000Ft", kTerminal, kEnglish, Gesture::Typed, "145000", "TxtAlt", kAbove},
        AltitudeCase{"Terminal145500Ft", kTerminal, kEnglish, Gesture::Typed, "145500", "TxtAlt", kAbove},
        AltitudeCase{"TerminalNoPressure", kTerminal, kEnglish, Gesture::Typed, "999999999", "TxtAlt", kAbove},
        AltitudeCase{"TerminalAboveMetric", kTerminal, kMetric, Gesture::Typed, "4572.01", "TxtAlt", kAboveMetric},
        AltitudeCase{"Terminal18288M", kTerminal, kMetric, Gesture::Typed, "18288", "TxtAlt", kAboveMetric},
        AltitudeCase{"Terminal30480M", kTerminal, kMetric, Gesture::Typed, "30480", "TxtAlt", kAboveMetric},
        AltitudeCase{"Terminal44196M", kTerminal, kMetric, Gesture::Typed, "44196", "TxtAlt", kAboveMetric},
        AltitudeCase{"Terminal44348M", kTerminal, kMetric, Gesture::Typed, "44348.4", "TxtAlt", kAboveMetric},
        AltitudeCase{"TerminalStoredFarBelow", kTerminal, kEnglish, Gesture::Stored, "-999999999", "TxtAlt", kBelow},
        AltitudeCase{"TerminalStoredBelowMetric", kTerminal, kMetric, Gesture::Stored, "-6096.01", "TxtAlt",
                     kBelowMetric},

        AltitudeCase{"AirHandlerJustAbove", kAirHandler, kEnglish, Gesture::Typed, "15000.1", "txtMACTL_5",
                     kAbove},
        AltitudeCase{"AirHandler60000Ft", kAirHandler, kEnglish, Gesture::Typed, "60000", "txtMACTL_5", kAbove},
        AltitudeCase{"AirHandler100000Ft", kAirHandler, kEnglish, Gesture::Typed, "100000", "txtMACTL_5", kAbove},
        AltitudeCase{"AirHandler145000Ft", kAirHandler, kEnglish, Gesture::Typed, "145000", "txtMACTL_5", kAbove},
        AltitudeCase{"AirHandler145500Ft", kAirHandler, kEnglish, Gesture::Typed, "145500", "txtMACTL_5", kAbove},
        AltitudeCase{"AirHandlerNoPressure", kAirHandler, kEnglish, Gesture::Typed, "999999999", "txtMACTL_5",
                     kAbove},
        AltitudeCase{"AirHandlerAboveMetric", kAirHandler, kMetric, Gesture::Typed, "4572.01", "txtMACTL_5",
                     kAboveMetric},
        AltitudeCase{"AirHandler18288M", kAirHandler, kMetric, Gesture::Typed, "18288", "txtMACTL_5", kAboveMetric},
        AltitudeCase{"AirHandler30480M", kAirHandler, kMetric, Gesture::Typed, "30480", "txtMACTL_5", kAboveMetric},
        AltitudeCase{"AirHandler44196M", kAirHandler, kMetric, Gesture::Typed, "44196", "txtMACTL_5", kAboveMetric},
        AltitudeCase{"AirHandler44348M", kAirHandler, kMetric, Gesture::Typed, "44348.4", "txtMACTL_5",
                     kAboveMetric},
        AltitudeCase{"AirHandlerStoredFarBelow", kAirHandler, kEnglish, Gesture::Stored, "-999999999", "txtMACTL_5",
                     kBelow},

        AltitudeCase{"Batch145500Ft", kFanCoil, kEnglish, Gesture::Batch, "145500", "lstResult", kBatchAbove},
        AltitudeCase{"Batch44348M", kFanCoil, kMetric, Gesture::Batch, "44348.4", "lstResult", kBatchAboveMetric},
        AltitudeCase{"BatchFarBelow", kFanCoil, kEnglish, Gesture::Batch, "-999999999", "lstResult", kBatchBelow}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user sees: each window refusing 145 500 ft, its box over it.
class AltitudePicture : public DesignWindowsTest, public ::testing::WithParamInterface<Family> {};

TEST_P(AltitudePicture, ShowsTheRefusalOverTheWindow) {
    startProject(GetParam(), kEnglish);
    main->showMaximized();
    ASSERT_TRUE(newRatedDesign());
    type(family().altitudeBox, QStringLiteral("145500"));
    QString text;
    const QImage picture = vanto::testing::pictureWithBox(main.get(), [this] { rateAgain(); }, &text);
    messages.install();
    EXPECT_EQ(text, QString::fromLatin1(kAbove));
    ASSERT_FALSE(picture.isNull());
    const std::string name = std::string("altitude_refused_") + family().name + ".png";
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(name.c_str())));
}

INSTANTIATE_TEST_SUITE_P(Windows, AltitudePicture, ::testing::Values(kFanCoil, kTerminal, kAirHandler),
                         [](const auto& info) { return std::string(windowOf(info.param).name); });

} // namespace
} // namespace vanto::windows
