// Writing and reading a work file of 5,000 fan-coil designs, and the read
// against the floor of any read: the same rows added to the same table
// through one prepared statement in one transaction. The refusal of a file
// with a value of 10 MB.
#include "qt_bench_main.h"
#include "common/error.h"
#include "common/project_state.h"
#include "common/project_tables.h"
#include "platform/app_env.h"
#include "shell/project_store.h"
#include "shell/work_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace vanto;

constexpr int kDesigns = 5000;

struct Project {
    QTemporaryDir dir;
    ProjectState state;
    shell::ProjectStore store{state};
    shell::WorkFile workFile{store};
    QString file;

    Project() {
        QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), QDir(dir.path()).filePath("VantoData.db"));
        QFile::setPermissions(QDir(dir.path()).filePath("VantoData.db"), QFile::ReadOwner | QFile::WriteOwner);
        platform::setProgramFolder(dir.path());
        store.ConnectDatabase();
        store.SaveJobRecord(JobValues{"Bench", "12-14-26  09:30", "Rep", "Loc", "Q", "C", "E", "0", "0", "n"});
        QSqlDatabase db = store.database();
        db.transaction();
        for (int i = 0; i < kDesigns; ++i) {
            DesignValues v(kFileDataColumns);
            v[fd::Tag] = "FC-" + std::to_string(i);
            v[fd::Model] = "ZNH03";
            for (std::size_t p : {fd::CFM, fd::CDBE, fd::CWBE, fd::CWE, fd::CGPM, fd::CPD, fd::CWL, fd::CDBL,
                                  fd::CTL, fd::CSL, fd::HDBE, fd::HWE, fd::HDBL, fd::HGPM, fd::HSL, fd::FAV})
                v[p] = std::to_string(i % 97 + p) + ".25";
            v[fd::System1] = "CW";
            v[fd::System2] = "HW";
            v[fd::CFluid] = "WTR";
            v[fd::HFluid] = "WTR";
            state.designValues = v;
            store.SaveDataDBFromInput(true);
        }
        db.commit();
        file = QDir(dir.path()).filePath("bench.vwf");
        workFile.WriteDatatoTextFromDB(file, Family::FanCoil);
    }
};

Project& project() {
    static Project p;
    return p;
}

void BM_WriteWorkFile(benchmark::State& s) {
    Project& p = project();
    for (auto _ : s) p.workFile.WriteDatatoTextFromDB(p.file, Family::FanCoil);
    s.SetItemsProcessed(s.iterations() * kDesigns);
}
BENCHMARK(BM_WriteWorkFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadWorkFile(benchmark::State& s) {
    Project& p = project();
    for (auto _ : s) p.workFile.ReadData(p.file);
    s.SetItemsProcessed(s.iterations() * kDesigns);
}
BENCHMARK(BM_ReadWorkFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A file whose air flow is 10 MB of digits: the read refuses it, and the
// refusal's message stays a few lines long.
void BM_RefuseTenMegabyteValue(benchmark::State& s) {
    Project& p = project();
    const QString file = QDir(p.dir.path()).filePath("long.vwf");
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("Bench,12-14-26  09:30,,,,,,0,0,\r\n1,FC-1,ZNH03,");
        f.write(QByteArray(10'000'000, '9'));
        f.write("\r\n");
    }
    std::size_t messageLength = 0;
    for (auto _ : s) {
        try {
            p.workFile.ReadData(file);
        } catch (const Error& e) {
            messageLength = e.description().size();
        }
    }
    s.counters["message_chars"] = double(messageLength);
}
BENCHMARK(BM_RefuseTenMegabyteValue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The file's design rows as the table stores them, ready to bind.
std::vector<QVariantList> storedRows(shell::ProjectStore& store) {
    std::vector<QVariantList> rows;
    const auto columns = columnsOf(ProjectTable::FileData);
    store.forEachStoredDesign(ProjectTable::FileData, [&](const shell::ProjectStore::StoredRow& row) {
        QVariantList values;
        for (std::size_t i = 1; i < columns.size(); ++i) values << row[qsizetype(i)];
        rows.push_back(values);
    });
    return rows;
}

// Each iteration reads the file, then adds its rows again with nothing but
// a prepared insert; the time is the read's, the counters give both and
// their ratio.
void BM_ReadVersusRawInsert(benchmark::State& s) {
    using Clock = std::chrono::steady_clock;
    Project& p = project();
    p.workFile.ReadData(p.file);
    const std::vector<QVariantList> rows = storedRows(p.store);
    double readSeconds = 0, insertSeconds = 0;
    for (auto _ : s) {
        const auto start = Clock::now();
        p.workFile.ReadData(p.file);
        const auto read = Clock::now();
        {
            p.store.DeleteAllfromDB();
            const auto cleared = Clock::now();
            shell::ProjectStore::Transaction transaction(p.store, "bench");
            shell::ProjectStore::RowInserter insert(p.store, ProjectTable::FileData, 1, "bench");
            for (const QVariantList& row : rows) insert.insert(row);
            transaction.commit();
            insertSeconds += std::chrono::duration<double>(Clock::now() - cleared).count();
        }
        const double readTime = std::chrono::duration<double>(read - start).count();
        readSeconds += readTime;
        s.SetIterationTime(readTime);
    }
    s.counters["read_ms"] = benchmark::Counter(readSeconds * 1000, benchmark::Counter::kAvgIterations);
    s.counters["raw_insert_ms"] = benchmark::Counter(insertSeconds * 1000, benchmark::Counter::kAvgIterations);
    s.counters["ratio"] = readSeconds / insertSeconds;
    s.SetItemsProcessed(s.iterations() * kDesigns);
}
BENCHMARK(BM_ReadVersusRawInsert)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return vanto::bench::runQtBenchmarks<QCoreApplication>(argc, argv);
}
