// The batch override of a fan-coil project of 1,000 designs, rated and
// written back, against the floor of any write-back: a prepared update of
// the same 1,000 rows, values bound as stored, in one transaction.
#include "qt_bench_main.h"
#include "common/project_state.h"
#include "common/project_tables.h"
#include "platform/app_env.h"
#include "rating/rating_service.h"
#include "reports/batch_override.h"
#include "shell/project_store.h"
#include "shell/shell_context.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace vanto;

constexpr int kDesigns = 1000;

// Four-pipe units of a few kinds, as a project mixes them: chilled and hot
// water, refrigerant with electric heat, chilled water with steam.
DesignValues designOf(int i) {
    DesignValues v(kFileDataColumns);
    v[fd::Tag] = "FC-" + std::to_string(i);
    v[fd::Model] = "QNT08-B-1-B";
    v[fd::QTY] = "1";
    v[fd::SPD] = "High";
    v[fd::ESP] = "0";
    v[fd::MVolt] = "115";
    v[fd::Filter] = "STD";
    v[fd::System1] = "CW";
    v[fd::CFluid] = "WTR";
    v[fd::System2] = "HW";
    v[fd::HFluid] = "WTR";
    switch (i % 4) {
    case 1:
        v[fd::Model] = "QNT08-B-1-K";
        v[fd::System1] = "DX";
        v[fd::CFluid].clear();
        v[fd::REFTYP] = "R-410A";
        v[fd::System2] = "ELE";
        v[fd::HFluid].clear();
        v[fd::EKW] = "2";
        v[fd::EVolt] = "115";
        break;
    case 2:
        v[fd::System2] = "STM";
        v[fd::HFluid].clear();
        break;
    default: break;
    }
    return v;
}

struct Project {
    QTemporaryDir dir;
    shell::ShellContext ctx;
    rating::RatingService rating{ctx};

    Project() {
        const QString db = QDir(dir.path()).filePath("VantoData.db");
        QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), db);
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        platform::setProgramFolder(dir.path());
        shell::ProjectStore& store = ctx.store();
        store.ConnectDatabase();
        ProjectState& state = ctx.state();
        shell::ProjectStore::Transaction transaction(store, "bench");
        for (int i = 0; i < kDesigns; ++i) {
            state.designValues = designOf(i);
            state.NewDesign = true;
            rating.DesignCalculations(rating::WindowChoicesUse::None);
            store.saveDesign(ProjectTable::FileData, state.designValues, 0);
        }
        transaction.commit();
    }
};

Project& project() {
    static Project p;
    return p;
}

// The entering dry bulb of every design, alternating between runs so that
// each run rewrites every row.
std::vector<reports::Override> overrides(bool warmer) {
    return {{0, true, warmer ? "81" : "79", ""}};
}

std::size_t runBatch(Project& p, bool warmer) {
    std::size_t successful = 0;
    reports::RunBatchOverride(p.ctx, p.rating, overrides(warmer), [&](const reports::BatchResult& r) {
        if (r.result == reports::kSuccessful) ++successful;
    });
    return successful;
}

void BM_BatchOverride(benchmark::State& s) {
    Project& p = project();
    bool warmer = false;
    for (auto _ : s) {
        warmer = !warmer;
        if (runBatch(p, warmer) != kDesigns) s.SkipWithError("a design failed");
    }
    s.SetItemsProcessed(s.iterations() * kDesigns);
}
BENCHMARK(BM_BatchOverride)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The rows as stored, ready to bind: columns 1 on, then the key.
std::vector<QVariantList> storedRows(shell::ProjectStore& store) {
    std::vector<QVariantList> rows;
    const auto columns = columnsOf(ProjectTable::FileData);
    store.forEachStoredDesign(ProjectTable::FileData, [&](const shell::ProjectStore::StoredRow& row) {
        QVariantList values;
        for (std::size_t i = 1; i < columns.size(); ++i) values << row[qsizetype(i)];
        values << row[0];
        rows.push_back(values);
    });
    return rows;
}

QString updateSql() {
    const auto columns = columnsOf(ProjectTable::FileData);
    QStringList sets;
    for (std::size_t i = 1; i < columns.size(); ++i) sets << QString::fromStdString(std::string(columns[i].name)) + "=?";
    return QStringLiteral("update FileData set %1 where ID=?").arg(sets.join(','));
}

// The processor time this thread has used, in seconds: on a shared machine
// it counts what the code does, not the turns other programs take.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Each iteration runs the batch, then writes the same rows again with
// nothing but a prepared update in one transaction; the time is the batch's,
// the counters give both and their ratio, by the clock and by the processor
// time of the thread (cpu_ratio).
void BM_BatchVersusRawUpdate(benchmark::State& s) {
    using Clock = std::chrono::steady_clock;
    Project& p = project();
    const std::vector<QVariantList> rows = storedRows(p.ctx.store());
    double batchSeconds = 0, updateSeconds = 0, batchCpu = 0, updateCpu = 0;
    bool warmer = false;
    for (auto _ : s) {
        warmer = !warmer;
        const auto start = Clock::now();
        const double startCpu = threadSeconds();
        if (runBatch(p, warmer) != kDesigns) s.SkipWithError("a design failed");
        const auto batched = Clock::now();
        const double batchedCpu = threadSeconds();
        {
            shell::ProjectStore::Transaction transaction(p.ctx.store(), "bench");
            QSqlQuery update(p.ctx.store().database());
            update.prepare(updateSql());
            for (const QVariantList& row : rows) {
                for (const QVariant& v : row) update.addBindValue(v);
                if (!update.exec()) s.SkipWithError("the update failed");
            }
            transaction.commit();
        }
        updateSeconds += std::chrono::duration<double>(Clock::now() - batched).count();
        updateCpu += threadSeconds() - batchedCpu;
        batchCpu += batchedCpu - startCpu;
        const double batchTime = std::chrono::duration<double>(batched - start).count();
        batchSeconds += batchTime;
        s.SetIterationTime(batchTime);
    }
    s.counters["batch_ms"] = benchmark::Counter(batchSeconds * 1000, benchmark::Counter::kAvgIterations);
    s.counters["raw_update_ms"] = benchmark::Counter(updateSeconds * 1000, benchmark::Counter::kAvgIterations);
    s.counters["ratio"] = batchSeconds / updateSeconds;
    s.counters["cpu_ratio"] = batchCpu / updateCpu;
    s.SetItemsProcessed(s.iterations() * kDesigns);
}
BENCHMARK(BM_BatchVersusRawUpdate)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    // The shell's context holds window registries; no window is shown.
    return vanto::bench::runQtBenchmarks<QApplication>(argc, argv);
}
