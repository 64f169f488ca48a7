#include "store_fixture.h"

#include "common/error.h"
#include "shell/text_convert.h"
#include "shell/work_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace vanto::shell {
namespace {

constexpr const char* kJobLine =
    "Tower A,12-14-26  09:30,North,Oslo,Q-1,,E. Berg,0,0,Line one ;13;  ;10; Line two";
constexpr const char* kFanCoilA =
    "FC-1,ZNH03,400,High,80,67,45,2.5,,,,,26.66667,,3,,70,180,,,,,,,,1,CW,HW,115,WTR,PG,0,30.5,,,,0.1,1500,,,,,STD,57.2,GPM,HDT";
constexpr const char* kFanCoilB =
    "FC-2,ZNH04,600,,,,,,,,,,,,,,,,,,,,,,,2,DX,ELE,,,,,,R-410A,5,,,3000,,,,,,,CDT,";
constexpr const char* kAirHandlerJob = "Plant,1/5/2026,,,,,,1,2,";
constexpr const char* kAirHandler1 =
    "AH-1,VBD10,4000,,,,,,,,,,,,,,,,,,,1,True,20,,,,,,,,208/3,,,,,,,,,100,,,,1150,3,,,2in Flat,,GPM,";
constexpr const char* kAirHandler2 =
    "AH-2,VBD12,,,,,,,,,,,,,,,,,,,,,False,,,,,,,,,,,,,,,,,,,,,,,,,,,,,";

JobValues jobValues(const char* line) {
    JobValues v;
    for (const QString& s : QString::fromUtf8(line).split(',')) v.push_back(ss(s));
    return v;
}

// The design of a file line without its key.
DesignValues designFromLine(const char* lineWithoutKey) {
    DesignValues v{""};
    for (const QString& s : QString::fromUtf8(lineWithoutKey).split(',')) v.push_back(ss(s));
    return v;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file with every design line's key replaced by "#".
QByteArray withoutKeys(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype comma = lines[i].indexOf(',');
        if (comma > 0) lines[i] = "#" + lines[i].mid(comma);
    }
    return lines.join('\n');
}

class WorkFileTest : public StoreFixture {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }

    // A two-design fan-coil project built through the store.
    void buildFanCoilProject() {
        store.SaveJobRecord(jobValues(kJobLine));
        addDesign(designFromLine(kFanCoilA));
        addDesign(designFromLine(kFanCoilB));
    }

    // A project a refused read must leave as it is: its file before.vwf,
    // and state the read would change.
    void keepProject() {
        buildFanCoilProject();
        workFile.WriteDatatoTextFromDB(path("before.vwf"), Family::FanCoil);
        state.StdValuesSet = false;
        state.jobValues = {"kept"};
    }
    // The read fails with the application error under "ReadData", whose
    // description holds expected.
    void expectRefusedRead(const char* file, const std::string& expected) {
        try {
            workFile.ReadData(path(file));
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kAppError);
            EXPECT_EQ(e.source(), "ReadData");
            EXPECT_NE(e.description().find(expected), std::string::npos) << e.description();
            // A value of any length makes a message of a few lines.
            EXPECT_LT(e.description().size(), 300u) << e.description().substr(0, 500);
        }
    }
    // The description of the error a write of p.vwf ends in.
    std::string refusal() {
        try {
            workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
        } catch (const Error& e) {
            EXPECT_EQ(e.source(), "WriteDatatoTextFromDB");
            return e.description();
        }
        ADD_FAILURE() << "no error";
        return {};
    }
    // The tables and the state as keepProject left them.
    void expectProjectKept() {
        EXPECT_FALSE(state.StdValuesSet);
        EXPECT_EQ(state.jobValues, JobValues{"kept"});
        EXPECT_EQ(workFile.rememberedFamily(), Family::FanCoil);
        workFile.WriteDatatoTextFromDB(path("after.vwf"), Family::FanCoil);
        EXPECT_EQ(readBytes(path("after.vwf")), readBytes(path("before.vwf")));
    }

    QTemporaryDir dir;
    WorkFile workFile{store};
};

TEST_F(WorkFileTest, WritesTheProjectByteExactly) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray expected = QByteArray(kJobLine) + "\r\n1," + kFanCoilA + "\r\n2," + kFanCoilB + "\r\n";
    EXPECT_EQ(readBytes(path("p.vwf")), expected);
    // The buffers hold the job and the last design written.
    EXPECT_EQ(state.jobValues[jd::Notes], "Line one ;13;  ;10; Line two");
    EXPECT_EQ(state.designValues[fd::Tag], "FC-2");
    EXPECT_EQ(state.designValues.size(), kFileDataColumns);
}

// The stamp of a read or a write is that of the bytes on the disk; the file
// counts as changed only when its bytes did, a byte for a byte included.
TEST_F(WorkFileTest, StampsTellAChangedFileByItsBytes) {
    buildFanCoilProject();
    const QString p = path("p.vwf");
    const WorkFileStamp written = workFile.WriteDatatoTextFromDB(p, Family::FanCoil);
    EXPECT_EQ(written.size, readBytes(p).size());
    EXPECT_EQ(workFileOnDisk(p, written), WorkFileOnDisk::AsStamped);
    workFile.ReadData(p);
    ASSERT_TRUE(workFile.lastReadStamp());
    EXPECT_EQ(workFile.lastReadStamp()->sha256, written.sha256);

    QByteArray bytes = readBytes(p);
    writeBytes(p, bytes);  // written again, the same bytes
    EXPECT_EQ(workFileOnDisk(p, written), WorkFileOnDisk::AsStamped);
    bytes[bytes.indexOf("FC-2") + 3] = '3';  // one byte for one byte
    writeBytes(p, bytes);
    EXPECT_EQ(workFileOnDisk(p, written), WorkFileOnDisk::Changed);
    writeBytes(p, bytes + "\r\n");
    EXPECT_EQ(workFileOnDisk(p, written), WorkFileOnDisk::Changed);
    ASSERT_TRUE(QFile::remove(p));
    EXPECT_EQ(workFileOnDisk(p, written), WorkFileOnDisk::Gone);
    // A read that fails keeps the stamp of the last one that did not.
    expectRefusedRead("p.vwf", "Cannot open the file");
    EXPECT_EQ(workFile.lastReadStamp()->sha256, written.sha256);

    EXPECT_TRUE(sameWorkFile(path("p.vwf"), QDir(dir.path()).filePath("sub/../p.vwf")));
    EXPECT_TRUE(sameWorkFile(path("p.vwf"), QDir(dir.path()).filePath("./p.vwf")));
    EXPECT_FALSE(sameWorkFile(path("p.vwf"), path("q.vwf")));
    EXPECT_FALSE(sameWorkFile(path("p.vwf"), QString()));
    EXPECT_FALSE(sameWorkFile(QString(), QString()));
}

TEST_F(WorkFileTest, ReadsBackWithFreshKeysAndWritesTheSameLines) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("first.vwf"), Family::FanCoil);
    const QByteArray first = readBytes(path("first.vwf"));

    workFile.ReadData(path("first.vwf"));
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select ID, Tag from FileData order by ID"));
    std::vector<qint64> keys;
    while (q.next()) keys.push_back(q.value(0).toLongLong());
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_GT(keys[0], 2);  // fresh, not the file's 1 and 2
    EXPECT_EQ(keys[1], keys[0] + 1);
    EXPECT_EQ(store.rowCount(ProjectTable::JobData), 1);

    workFile.WriteDatatoTextFromDB(path("second.vwf"), Family::FanCoil);
    const QByteArray second = readBytes(path("second.vwf"));
    EXPECT_NE(first, second);
    EXPECT_EQ(withoutKeys(first), withoutKeys(second));
}

TEST_F(WorkFileTest, LineStructureIsFixed) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray bytes = readBytes(path("p.vwf"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QByteArray& l : lines.mid(0, 2)) EXPECT_TRUE(l.endsWith('\r'));
    EXPECT_EQ(lines[0].count(','), 9);
    EXPECT_EQ(lines[1].count(','), 46);
    EXPECT_EQ(lines[2].count(','), 46);
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n'));
}

TEST_F(WorkFileTest, AirHandlerFileRoundTripsYesNoAndEmptyColumns) {
    const QByteArray file = QByteArray(kAirHandlerJob) + "\r\n7," + kAirHandler1 + "\r\n9," + kAirHandler2 + "\r\n";
    writeBytes(path("ah.vwf"), file);
    workFile.ReadData(path("ah.vwf"));
    EXPECT_EQ(workFile.rememberedFamily(), Family::AirHandler);
    EXPECT_EQ(store.rowCount(ProjectTable::MAFieldData), 2);
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 0);
    EXPECT_FALSE(state.StdValuesSet);  // air-handler files fix no standard values

    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select FaceBypass, CFM, RPM from MAFieldData order by ID"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toDouble(), 4000);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_TRUE(q.value(1).isNull());  // empty values stay Null

    workFile.WriteDatatoTextFromDB(path("again.vwf"), Family::AirHandler);
    EXPECT_EQ(withoutKeys(readBytes(path("again.vwf"))), withoutKeys(file));
}

TEST_F(WorkFileTest, LineFeedOnlyFilesAndBlankDesignLinesRead) {
    const QByteArray crlf = QByteArray(kJobLine) + "\r\n1," + kFanCoilA + "\r\n2," + kFanCoilB + "\r\n";
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    lf.insert(lf.indexOf('\n') + 1, "\n");  // a blank line stores nothing
    writeBytes(path("lf.vwf"), lf);
    workFile.ReadData(path("lf.vwf"));
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 2);
    workFile.WriteDatatoTextFromDB(path("out.vwf"), Family::FanCoil);
    EXPECT_EQ(withoutKeys(readBytes(path("out.vwf"))), withoutKeys(crlf));
}

TEST_F(WorkFileTest, ShortAndLongDesignLinesFillLeadingColumns) {
    writeBytes(path("p.vwf"), QByteArray(kJobLine) + "\r\n5,short,M01,250\r\n6," + kFanCoilA + ",extra,values\r\n");
    workFile.ReadData(path("p.vwf"));
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select Tag, CFM, SPD, H_G_D from FileData order by ID"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "short");
    EXPECT_EQ(q.value(1).toDouble(), 250);
    EXPECT_TRUE(q.value(2).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(3).toString(), "HDT");
    // Empty job fields are stored as empty texts.
    ASSERT_TRUE(q.exec("select Contractor from JobData"));
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).isNull());
}

TEST_F(WorkFileTest, CommasAndLineBreaksInTextsNeverBreakALine) {
    store.SaveJobRecord(JobValues{"Smith, Jones & Co", "12-14-26  09:30", "", "", "", "", "", "0", "0",
                                  "a, b ;13;  ;10; c"});
    addDesign(designFromLine(kFanCoilA));
    state.designValues = designFromLine(kFanCoilB);
    state.designValues[fd::Tag] = "AHU,1\r\n2";
    store.SaveDataDBFromInput(true);
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray bytes = readBytes(path("p.vwf"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].count(','), 9);
    EXPECT_TRUE(lines[0].startsWith("Smith ;44;  Jones & Co,"));
    EXPECT_EQ(lines[2].count(','), 46);

    workFile.ReadData(path("p.vwf"));
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select Name, Notes from JobData") && q.next());
    EXPECT_EQ(q.value(0).toString(), "Smith, Jones & Co");
    EXPECT_EQ(q.value(1).toString(), "a, b ;13;  ;10; c");  // notes keep their line-break tokens
    ASSERT_TRUE(q.exec("select Tag from FileData order by ID desc") && q.next());
    EXPECT_EQ(q.value(0).toString(), "AHU,1\r\n2");
}

TEST_F(WorkFileTest, TextsTravelInWindows1252) {
    const QString name = QString::fromUtf8("Caf\u00E9 \u20AC \u201Cquoted\u201D");
    JobValues job = jobValues(kJobLine);
    job[jd::Name] = ss(name);
    store.SaveJobRecord(job);
    addDesign(designFromLine(kFanCoilA));
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray bytes = readBytes(path("p.vwf"));
    EXPECT_TRUE(bytes.startsWith("Caf\xE9 \x80 \x93quoted\x94,"));

    workFile.ReadData(path("p.vwf"));
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec("select Name from JobData") && q.next());
    EXPECT_EQ(q.value(0).toString(), name);
    EXPECT_EQ(fromWindows1252(toWindows1252(name)), name);
    EXPECT_EQ(toWindows1252(QString::fromUtf8("\u4E2D")), QByteArray("?"));
}

TEST_F(WorkFileTest, NumbersIgnoreADecimalCommaLocale) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("c.vwf"), Family::FanCoil);
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const QLocale savedQt;
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    workFile.WriteDatatoTextFromDB(path("de.vwf"), Family::FanCoil);
    workFile.ReadData(path("de.vwf"));
    workFile.WriteDatatoTextFromDB(path("de2.vwf"), Family::FanCoil);
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(savedQt);
    EXPECT_TRUE(switched) << "de_DE.UTF-8 is not installed (scripts/setup-deps makes it)";
    EXPECT_EQ(readBytes(path("de.vwf")), readBytes(path("c.vwf")));
    EXPECT_EQ(withoutKeys(readBytes(path("de2.vwf"))), withoutKeys(readBytes(path("c.vwf"))));
}

struct StandardCase {
    const char* name;
    const char* firstLine;  // without key
    const char* coolingFluid;
    int coolingPct;
    const char* heatingFluid;
    int heatingPct;
    float altitude;
    friend std::ostream& operator<<(std::ostream& os, const StandardCase& c) { return os << c.name; }
};

class StandardValuesFromFile : public WorkFileTest, public ::testing::WithParamInterface<StandardCase> {};

// Builds a design line from a few FileData positions.
std::string lineWith(std::initializer_list<std::pair<std::size_t, const char*>> values) {
    std::vector<std::string> v(kFileDataColumns);
    v[0] = "1";
    for (auto [i, t] : values) v[i] = t;
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
    return out;
}

TEST_P(StandardValuesFromFile, FixedByTheFirstDesignLineOfAFanCoilFile) {
    const StandardCase& c = GetParam();
    state.StdCoolingFluidPct = 7;
    state.StdHeatingFluidPct = 9;
    const std::string later = lineWith({{fd::System1, "CW"}, {fd::CFluid, "EG"}, {fd::CFluidP, "40"},
                                        {fd::System2, "HW"}, {fd::HFluid, "EG"}, {fd::Alt, "9999"}});
    writeBytes(path("p.vwf"), QByteArray(kJobLine) + "\r\n" + c.firstLine + "\r\n" + later.c_str() + "\r\n");
    workFile.ReadData(path("p.vwf"));
    EXPECT_TRUE(state.StdValuesSet);
    EXPECT_EQ(state.StdCoolingFluid, c.coolingFluid);
    EXPECT_EQ(state.StdCoolingFluidPct, c.coolingPct);
    EXPECT_EQ(state.StdHeatingFluid, c.heatingFluid);
    EXPECT_EQ(state.StdHeatingFluidPct, c.heatingPct);
    EXPECT_FLOAT_EQ(state.StdAltitude, c.altitude);
}

const std::string kDx = lineWith({{fd::System1, "DX"}, {fd::REFTYP, "R-410A"}, {fd::System2, "HW"},
                                  {fd::HFluid, "PG"}, {fd::HFluidP, "20"}, {fd::Alt, "1200"}});
const std::string kCwDown = lineWith({{fd::System1, "CW"}, {fd::CFluid, "PG"}, {fd::CFluidP, "30.5"},
                                      {fd::System2, "STM"}, {fd::Alt, "500"}});
const std::string kCwUp = lineWith({{fd::System1, "CW"}, {fd::CFluid, "WTR"}, {fd::CFluidP, "31.5"},
                                    {fd::System2, ""}});
const std::string kElectric = lineWith({{fd::System1, "CW"}, {fd::CFluid, "EG"}, {fd::CFluidP, "0"},
                                        {fd::System2, "ELE"}, {fd::Alt, "0"}});

INSTANTIATE_TEST_SUITE_P(Lines, StandardValuesFromFile, ::testing::Values(
    StandardCase{"refrigerant", kDx.c_str(), "R-410A", 7, "PG", 20, 1200},
    StandardCase{"halfDown", kCwDown.c_str(), "PG", 30, "ELE", 9, 500},
    StandardCase{"halfUp", kCwUp.c_str(), "WTR", 32, "ELE", 9, 0},
    StandardCase{"electric", kElectric.c_str(), "EG", 0, "ELE", 9, 0}));

TEST_F(WorkFileTest, TerminalFilesFixNoStandardValues) {
    QByteArray job = kJobLine;
    job.replace(",0,0,Line", ",0,1,Line");  // product 1
    writeBytes(path("t.vwf"), job + "\r\n" + lineWith({{fd::Alt, "5000"}}).c_str() + "\r\n");
    workFile.ReadData(path("t.vwf"));
    EXPECT_EQ(workFile.rememberedFamily(), Family::Terminal);
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 1);
    EXPECT_FALSE(state.StdValuesSet);
}

struct BrokenCase {
    const char* name;
    QByteArray content;  // empty name of file: the file is missing
    std::string expectedInDescription;
    friend std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.name; }
};

class BrokenFile : public WorkFileTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFile, LeavesTheProjectExactlyAsItWas) {
    keepProject();
    const BrokenCase& c = GetParam();
    if (!c.content.isNull()) writeBytes(path("broken.vwf"), c.content);
    expectRefusedRead("broken.vwf", c.expectedInDescription);
    expectProjectKept();
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFile, ::testing::Values(
    BrokenCase{"missing", QByteArray(), "broken.vwf"},
    BrokenCase{"empty", QByteArray(""), "no job line"},
    BrokenCase{"onlyCtrlZ", QByteArray("\x1A"), "no job line"},
    BrokenCase{"textInNumberColumn",
               QByteArray("J,1/1/2026,,,,,,0,2,\r\n1,AH,M,4000\r\n2,AH,M,abc\r\n"), "Line 3"},
    BrokenCase{"badYesNo",
               QByteArray("J,1/1/2026,,,,,,0,2,\r\n1,AH,M,4000,,,,,,,,,,,,,,,,,,,,maybe\r\n"), "FaceBypass"},
    BrokenCase{"nineJobValues", QByteArray("J,1/1/2026,,,,,0,0,\r\n1,FC,M,400\r\n"), "Line 1"},
    BrokenCase{"elevenJobValues", QByteArray("J,1/1/2026,,,,,,,0,0,\r\n1,FC,M,400\r\n"), "11 values"},
    BrokenCase{"oneJobValue", QByteArrayLiteral("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"), "Line 1: the job line holds 1 value instead of 10."},
    // Numbers no single can hold name their line, column and value.
    BrokenCase{"overflow", QByteArray("J,1/1/2026,,,,,,0,0,\r\n1,FC,M,1e400\r\n"),
               "Line 2: the value \"1e400\" of column CFM is outside the range of a number"},
    BrokenCase{"negativeOverflow", QByteArray("J,1/1/2026,,,,,,0,0,\r\n1,FC,M,400\r\n2,FC,M,400,,-1e400\r\n"),
               "Line 3: the value \"-1e400\" of column CDBE is outside the range of a number"},
    BrokenCase{"beyondSingle", QByteArray("J,1/1/2026,,,,,,0,2,\r\n\r\n1,AH,M,1e39\r\n"),
               "Line 3: the value \"1e39\" of column CFM is outside the range of a number"},
    BrokenCase{"family99999", QByteArray("J,1/1/2026,,,,,,0,99999,\r\n1,FC,M,400\r\n"),
               "Line 1: the value \"99999\" of column Product is not a product family"},
    BrokenCase{"family7", QByteArray("J,1/1/2026,,,,,,0,7,\r\n1,FC,M,400\r\n"),
               "Line 1: the value \"7\" of column Product is not a product family"},
    BrokenCase{"units2", QByteArray("J,1/1/2026,,,,,,2,0,\r\n1,FC,M,400\r\n"),
               "Line 1: the value \"2\" of column Units is not a unit system"},
    BrokenCase{"markedUtf8ThatIsNot", QByteArray("\xEF\xBB\xBFJ\xE9,1/1/2026,,,,,,0,0,\r\n1,FC,M,400\r\n"),
               "is not UTF-8 text"},
    // A long value is quoted by its first 40 characters.
    BrokenCase{"megabyteNumber", "J,1/1/2026,,,,,,0,0,\r\n1,FC,M," + QByteArray(1'000'000, '9') + "\r\n",
               "Line 2: the value \"" + std::string(40, '9') + "\u2026\" of column CFM is outside the range"},
    BrokenCase{"megabyteText", "J,1/1/2026,,,,,,0,0,\r\n1,FC,M,400,High," + QByteArray(1'000'000, 'x') + "\r\n",
               "Line 2: the value \"" + std::string(40, 'x') + "\u2026\" of column CDBE is not a number."},
    BrokenCase{"megabyteFamily", "J,1/1/2026,,,,,,0," + QByteArray(1'000'000, '7') + ",\r\n",
               "Line 1: the value \"" + std::string(40, '7') + "\u2026\" of column Product is not a product family"},
    // Control characters and lines without a value are damage, not designs.
    BrokenCase{"lineOfNulBytes", "J,1/1/2026,,,,,,0,0,\r\n1,FC,M,400\r\n" + QByteArray(64, '\0') + "\r\n",
               "Line 3: column ID holds the character U+0000 (a control character), which no work file holds"},
    BrokenCase{"bellInATag", QByteArray("J,1/1/2026,,,,,,0,0,\r\n1,F\aC,M,400\r\n"),
               "Line 2: column Tag holds the character U+0007 (a control character)"},
    BrokenCase{"escapeInTheJobLine", QByteArray("J,1/1/2026,,,,,,0,0,\x1B[2J\r\n1,FC,M,400\r\n"),
               "Line 1: column Notes holds the character U+001B (a control character)"},
    // A file that stops inside its last design line holds half a design.
    BrokenCase{"cutInTheLastDesignLine",
               QByteArray(kJobLine) + "\r\n1," + kFanCoilA + "\r\n2,FC-2,ZNH04,6",
               "Line 3: the design line is cut short: the file ends inside it, after 4 of the 47 values of a design "
               "and without a line end."},
    BrokenCase{"cutInAnAirHandlerLine", QByteArray("J,1/1/2026,,,,,,0,2,\r\n\r\n1,AH,M,4000,,,,,,,,,,,,,,,,,,,,Tr"),
               "Line 3: the design line is cut short: the file ends inside it, after 24 of the 53 values"},
    // Units and Product hold a choice's number, nothing else.
    BrokenCase{"unitsAsAWord", QByteArray("J,1/1/2026,,,,,,English,0,\r\n1,FC,M,400\r\n"),
               "Line 1: the value \"English\" of column Units is not a unit system (0 English, 1 Metric)."},
    BrokenCase{"unitsEmpty", QByteArray("J,1/1/2026,,,,,,,1,\r\n1,FC,M,400\r\n"),
               "Line 1: the value \"\" of column Units is not a unit system"},
    BrokenCase{"megabyteUnits", "J,1/1/2026,,,,,," + QByteArray(1'000'000, 'E') + ",0,\r\n1,FC,M,400\r\n",
               "Line 1: the value \"" + std::string(40, 'E') + "\u2026\" of column Units is not a unit system"},
    BrokenCase{"productNumberAndWord", QByteArray("J,1/1/2026,,,,,,0,1 Terminal,\r\n1,FC,M,400\r\n"),
               "Line 1: the value \"1 Terminal\" of column Product is not a product family"},
    BrokenCase{"designLineWithoutValues", QByteArray("J,1/1/2026,,,,,,0,0,\r\n1,FC,M,400\r\n2,,, ,,,\r\n"),
               "Line 3: the design line gives no column a value"},
    BrokenCase{"keyAlone", QByteArray("J,1/1/2026,,,,,,0,2,\r\n7\r\n"), "Line 2: the design line gives no column a value"},
    BrokenCase{"valuesOnlyBeyondTheColumns",
               "J,1/1/2026,,,,,,0,0,\r\n1" + QByteArray(kFileDataColumns, ',') + "extra\r\n",
               "Line 2: the design line gives no column a value"}));

// A read stopped part-way by any failure, not only the program's own errors,
// leaves the tables and the state as they were.
struct Interruption {
    const char* name;
    std::function<void()> raise;
    const char* description;
    friend std::ostream& operator<<(std::ostream& os, const Interruption& i) { return os << i.name; }
};

class InterruptedRead : public WorkFileTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedRead, LeavesTheProjectExactlyAsItWas) {
    keepProject();
    writeBytes(path("other.vwf"), QByteArray("Other,1/1/2026,,,,,,0,2,\r\n1,AH-1,M,4000\r\n2,AH-2,M,4000\r\n"));
    workFile.setLineObserver([&](int line) {
        if (line == 3) GetParam().raise();  // after the job line and one design
    });
    expectRefusedRead("other.vwf", GetParam().description);
    workFile.setLineObserver({});
    EXPECT_EQ(store.rowCount(ProjectTable::MAFieldData), 0);
    expectProjectKept();
}

INSTANTIATE_TEST_SUITE_P(Failures, InterruptedRead, ::testing::Values(
    Interruption{"runtimeError", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
    Interruption{"outOfMemory", [] { throw std::bad_alloc(); }, "Out of memory"},
    Interruption{"programError", [] { throw Error(kErrOverflow, "x", "Overflow"); }, "Overflow"}));

// Lines that hold no design, and marks that are not text, read as if they
// were not there.
struct CleanCase {
    const char* name;
    QByteArray content;
    friend std::ostream& operator<<(std::ostream& os, const CleanCase& c) { return os << c.name; }
};

class SkippedInFile : public WorkFileTest, public ::testing::WithParamInterface<CleanCase> {};

const QByteArray kCleanFile = QByteArray(kJobLine) + "\r\n1," + kFanCoilA + "\r\n2," + kFanCoilB + "\r\n";

TEST_P(SkippedInFile, ReadsAsTheCleanFile) {
    writeBytes(path("p.vwf"), GetParam().content);
    workFile.ReadData(path("p.vwf"));
    EXPECT_EQ(store.rowCount(ProjectTable::FileData), 2);
    EXPECT_EQ(state.jobValues[jd::Name], "Tower A");
    workFile.WriteDatatoTextFromDB(path("out.vwf"), Family::FanCoil);
    EXPECT_EQ(withoutKeys(readBytes(path("out.vwf"))), withoutKeys(kCleanFile));
}

INSTANTIATE_TEST_SUITE_P(Files, SkippedInFile, ::testing::Values(
    CleanCase{"blanks", QByteArray(kJobLine) + "\r\n   \r\n1," + kFanCoilA + "\r\n2," + kFanCoilB + "\r\n"},
    CleanCase{"tabs", QByteArray(kJobLine) + "\r\n1," + kFanCoilA + "\r\n\t \t\r\n2," + kFanCoilB + "\r\n \r\n"},
    CleanCase{"ctrlZLine", kCleanFile + "\x1A"},
    CleanCase{"ctrlZAfterLastLine", kCleanFile.chopped(2) + "\x1A"},
    CleanCase{"byteOrderMark", "\xEF\xBB\xBF" + kCleanFile},
    // A whole last line reads without its line end, or with half of it.
    CleanCase{"noLineEndAfterTheLastLine", kCleanFile.chopped(2)},
    CleanCase{"cutBetweenCarriageReturnAndLineFeed", kCleanFile.chopped(1)},
    CleanCase{"blanksAfterTheLastLineEnd", kCleanFile + "  \t"}));

// Every file the program writes ends its last line, so none is ever taken
// for a cut one; its numbered choices read back, also with blanks around.
TEST_F(WorkFileTest, WrittenFilesEndTheirLastLineAndReadBack) {
    for (const Family family : {Family::FanCoil, Family::Terminal, Family::AirHandler}) {
        JobValues job = jobValues(kJobLine);
        job[jd::Units] = "1";
        job[jd::Product] = family == Family::FanCoil ? "0" : family == Family::Terminal ? "1" : "2";
        store.SaveJobRecord(job);
        for (const char* tag : {"A-1", "A-2"}) {
            DesignValues design(columnsOf(designTableOf(family)).size());
            design[fd::Tag] = tag;
            design[fd::Model] = "M";
            store.saveDesign(designTableOf(family), design, 0);
        }
        workFile.WriteDatatoTextFromDB(path("w.vwf"), family);
        const QByteArray written = readBytes(path("w.vwf"));
        EXPECT_TRUE(written.endsWith("\r\n"));
        const JobLine read = workFile.ReadData(path("w.vwf"));
        EXPECT_EQ(read.family, family);
        EXPECT_EQ(read.units, UnitSystem::Metric);
        EXPECT_EQ(store.rowCount(designTableOf(family)), 2);
        store.DeleteAllfromDB();
    }
    writeBytes(path("padded.vwf"), QByteArray("Plant,1/5/2026,,,,,, 1 ,2 ,\r\n7,") + kAirHandler1 + "\r\n");
    const JobLine read = workFile.ReadData(path("padded.vwf"));
    EXPECT_EQ(read.units, UnitSystem::Metric);
    EXPECT_EQ(read.family, Family::AirHandler);
}

TEST_F(WorkFileTest, AFileMarkedAsUtf8ReadsAsUtf8) {
    QByteArray file = "\xEF\xBB\xBF" + kCleanFile;
    file.replace("Tower A", "Caf\xC3\xA9 \xE2\x82\xAC");  // an editor's UTF-8 of "Café €"
    writeBytes(path("p.vwf"), file);
    workFile.ReadData(path("p.vwf"));
    EXPECT_EQ(state.jobValues[jd::Name], "Caf\xC3\xA9 \xE2\x82\xAC");
    workFile.WriteDatatoTextFromDB(path("out.vwf"), Family::FanCoil);
    EXPECT_TRUE(readBytes(path("out.vwf")).startsWith("Caf\xE9 \x80,"));
}

TEST_F(WorkFileTest, TextTheCodePageCannotHoldIsRefusedAndTheOldFileKept) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray before = readBytes(path("p.vwf"));

    JobValues job = jobValues(kJobLine);
    job[jd::Name] = "Tower \u03A9 \u6F22 A";
    store.SaveJobRecord(job);
    EXPECT_EQ(refusal(), "The job field \"Job Name\" holds the characters \"\u03A9\" (U+03A9), \"\u6F22\" (U+6F22), "
                         "which a work file cannot hold. Replace them and save again.");
    EXPECT_EQ(readBytes(path("p.vwf")), before);

    store.SaveJobRecord(jobValues(kJobLine));
    exec(QStringLiteral("update FileData set Model='ZNH04 \U0001F600' where Tag='FC-2'"));
    EXPECT_EQ(refusal(), "Column Model of the design \"FC-2\" holds the character \"\U0001F600\" (U+1F600), which a "
                         "work file cannot hold. Replace it and save again.");
    EXPECT_EQ(readBytes(path("p.vwf")), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(WorkFileTest, ControlCharactersAreRefusedAndLongValuesQuotedShort) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray before = readBytes(path("p.vwf"));

    // A control character would make a file that no read takes back.
    JobValues job = jobValues(kJobLine);
    job[jd::Name] = "Tower\x01" "A";
    store.SaveJobRecord(job);
    EXPECT_EQ(refusal(), "The job field \"Job Name\" holds the character U+0001 (a control character), which a work "
                         "file cannot hold. Replace it and save again.");
    // Many characters: the first five, then how many more.
    job[jd::Name] = "\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398";
    store.SaveJobRecord(job);
    EXPECT_EQ(refusal(), "The job field \"Job Name\" holds the characters \"\u0391\" (U+0391), \"\u0392\" (U+0392), "
                         "\"\u0393\" (U+0393), \"\u0394\" (U+0394), \"\u0395\" (U+0395), and 3 more, which a work "
                         "file cannot hold. Replace them and save again.");
    // A long tag names its design by the tag's beginning.
    store.SaveJobRecord(jobValues(kJobLine));
    exec(QStringLiteral("update FileData set Tag='%1', CFM=1e300 where Tag='FC-2'").arg(QString(100'000, 'T')));
    const std::string tooLarge = refusal();
    EXPECT_NE(tooLarge.find("Column CFM of the design \"" + std::string(40, 'T') + "\u2026\" holds the value 1e+300"),
              std::string::npos)
        << tooLarge.substr(0, 300);
    EXPECT_LT(tooLarge.size(), 300u);
    EXPECT_EQ(readBytes(path("p.vwf")), before);

    // A tab is text like any other: written and read back.
    exec("update FileData set Tag='FC\t2', CFM=600 where CFM=1e300");
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    workFile.ReadData(path("p.vwf"));
    EXPECT_EQ(state.designValues[fd::Tag], "FC\t2");
}

TEST_F(WorkFileTest, FailedWriteLeavesThePreviousFile) {
    buildFanCoilProject();
    workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
    const QByteArray before = readBytes(path("p.vwf"));
    // A value no single can hold makes the writer fail after the job line;
    // the message names the design and the column.
    exec("update FileData set CFM=1e300 where Tag='FC-2'");
    exec("update FileData set Tag='' where Tag='FC-1'");
    try {
        workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "WriteDatatoTextFromDB");
        EXPECT_NE(e.description().find("Column CFM of the design \"FC-2\" holds the value 1e+300"), std::string::npos)
            << e.description();
    }
    exec("update FileData set CFM=-1e300, Tag='' where Tag='FC-2'");
    try {
        workFile.WriteDatatoTextFromDB(path("p.vwf"), Family::FanCoil);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(e.description().find("Column CFM of the design in row 2 of the list"), std::string::npos)
            << e.description();
    }
    EXPECT_EQ(readBytes(path("p.vwf")), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left behind
}

} // namespace
} // namespace vanto::shell
