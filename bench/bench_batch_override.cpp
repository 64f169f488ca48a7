// The batch override of a fan-coil project of 1,000 designs, rated and
// written back, against the floor of any write-back: a prepared update of
// the same 1,000 rows, values bound as stored, in one transaction. And the
// run as the user waits for it, from the click on "Batch Override" in its
// window to the last line listed, on projects of 10,000 and 100,000 designs,
// against an update of the columns it changes; the same run without its
// window beside it.
#include "qt_bench_main.h"
#include "common/project_state.h"
#include "common/project_tables.h"
#include "platform/app_env.h"
#include "rating/rating_service.h"
#include "reports/batch_override.h"
#include "reports/batch_window.h"
#include "shell/project_store.h"
#include "shell/shell_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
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
    v[fd::CRow] = "3";  // the arrangement's rows, as the window stores them
    v[fd::HRow] = "1";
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

// A project database of its own in a folder of its own, open in a shell.
struct Project {
    QTemporaryDir dir;
    shell::ShellContext ctx;
    rating::RatingService rating{ctx};

    Project() {
        const QString db = QDir(dir.path()).filePath("VantoData.db");
        QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), db);
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        platform::setProgramFolder(dir.path());
        ctx.store().ConnectDatabase();
    }
};

// A project of kDesigns mixed designs, each rated and stored.
struct MixedProject : Project {
    MixedProject() {
        ProjectState& state = ctx.state();
        shell::ProjectStore::Transaction transaction(ctx.store(), "bench");
        for (int i = 0; i < kDesigns; ++i) {
            state.designValues = designOf(i);
            state.NewDesign = true;
            rating.DesignCalculations(rating::WindowChoicesUse::None);
            ctx.store().saveDesign(ProjectTable::FileData, state.designValues, 0);
        }
        transaction.commit();
    }
};

Project& project() {
    static MixedProject p;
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

// The processor time this thread has used, in seconds: on a shared machine
// it counts what the code does, not the turns other programs take.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Writes the given columns (FileData positions) of rows as storedRows gives
// them, with nothing but a prepared update in one transaction; false when a
// write fails.
bool rawUpdate(shell::ProjectStore& store, const std::vector<std::size_t>& written,
               const std::vector<QVariantList>& rows) {
    const auto columns = columnsOf(ProjectTable::FileData);
    QStringList sets;
    for (std::size_t c : written) sets << QString::fromStdString(std::string(columns[c].name)) + "=?";
    shell::ProjectStore::Transaction transaction(store, "bench");
    QSqlQuery update(store.database());
    update.prepare(QStringLiteral("update FileData set %1 where ID=?").arg(sets.join(',')));
    for (const QVariantList& row : rows) {
        for (std::size_t c : written) update.addBindValue(row[qsizetype(c) - 1]);
        update.addBindValue(row.back());
        if (!update.exec()) return false;
    }
    transaction.commit();
    return true;
}

// Each iteration runs (run() says whether every design rated as it
// should), then writes rows() again (read untimed) with rawUpdate of the
// columns written; the iteration's time is the run's. The counters give
// both mean times (runName and raw_update_ms) and their ratio, by the clock
// and by the processor time of the thread (cpu_ratio).
template <class Run, class Rows>
void againstRawUpdate(benchmark::State& s, const char* runName, std::int64_t designs, shell::ProjectStore& store,
                      const std::vector<std::size_t>& written, Run run, Rows rows) {
    using Clock = std::chrono::steady_clock;
    double runSeconds = 0, updateSeconds = 0, runCpu = 0, updateCpu = 0;
    for (auto _ : s) {
        const auto start = Clock::now();
        const double startCpu = threadSeconds();
        if (!run()) s.SkipWithError("a design did not rate as it should");
        const auto ran = Clock::now();
        const double ranCpu = threadSeconds();
        const std::vector<QVariantList> toWrite = rows();
        const auto updating = Clock::now();
        const double updatingCpu = threadSeconds();
        if (!rawUpdate(store, written, toWrite)) s.SkipWithError("the update failed");
        updateSeconds += std::chrono::duration<double>(Clock::now() - updating).count();
        updateCpu += threadSeconds() - updatingCpu;
        runCpu += ranCpu - startCpu;
        const double runTime = std::chrono::duration<double>(ran - start).count();
        runSeconds += runTime;
        s.SetIterationTime(runTime);
    }
    s.counters[runName] = benchmark::Counter(runSeconds * 1000, benchmark::Counter::kAvgIterations);
    s.counters["raw_update_ms"] = benchmark::Counter(updateSeconds * 1000, benchmark::Counter::kAvgIterations);
    s.counters["ratio"] = runSeconds / updateSeconds;
    s.counters["cpu_ratio"] = runCpu / updateCpu;
    s.SetItemsProcessed(s.iterations() * designs);
}

// The batch, then the same rows written again whole: every column of every
// row, as stored before the first run.
void BM_BatchVersusRawUpdate(benchmark::State& s) {
    Project& p = project();
    const std::vector<QVariantList> rows = storedRows(p.ctx.store());
    std::vector<std::size_t> everyColumn;
    for (std::size_t c = 1; c < columnsOf(ProjectTable::FileData).size(); ++c) everyColumn.push_back(c);
    bool warmer = false;
    againstRawUpdate(
        s, "batch_ms", kDesigns, p.ctx.store(), everyColumn,
        [&] {
            warmer = !warmer;
            return runBatch(p, warmer) == kDesigns;
        },
        [&] { return rows; });
}
BENCHMARK(BM_BatchVersusRawUpdate)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// ---- the run in its window --------------------------------------------------

// A project of a size of the user's: four-pipe units with chilled and hot
// water, rated at the standard conditions with the water flows entered, as
// the design window stores them, each under a tag of its own.
struct LargeProject : Project {
    explicit LargeProject(int designs) {
        ProjectState& state = ctx.state();
        state.designValues = designOf(0);
        state.designValues[fd::Model] = "QNT08-A-1-B";
        state.designValues[fd::CRow] = "2";
        state.NewDesign = true;
        rating.DesignCalculations(rating::WindowChoicesUse::None);
        DesignValues rated = state.designValues;
        rated[fd::C_G_D] = "GPM";
        rated[fd::H_G_D] = "GPM";
        const auto columns = columnsOf(ProjectTable::FileData);
        shell::ProjectStore::Transaction transaction(ctx.store(), "bench");
        shell::ProjectStore::RowInserter rows(ctx.store(), ProjectTable::FileData, 1, "bench");
        for (int i = 0; i < designs; ++i) {
            QVariantList values;
            for (std::size_t c = 1; c < columns.size(); ++c)
                values << shell::storedValue(c == fd::Tag ? "FC-" + std::to_string(i + 1) : rated[c], columns[c].kind);
            rows.insert(values);
        }
        transaction.commit();
    }
};

// The columns of FileData (positions 1 on) that differ between two
// readings of the rows.
std::vector<std::size_t> changedColumns(const std::vector<QVariantList>& before,
                                        const std::vector<QVariantList>& after) {
    std::vector<std::size_t> changed;
    for (std::size_t c = 1; c < columnsOf(ProjectTable::FileData).size(); ++c)
        for (std::size_t r = 0; r < before.size(); ++r)
            if (before[r][qsizetype(c) - 1] != after[r][qsizetype(c) - 1]) {
                changed.push_back(c);
                break;
            }
    return changed;
}

// The batch window of a large project, shown (on the offscreen platform
// unless another is set), and the columns that a run overriding the
// entering dry bulb writes: those whose values differ between a run at
// 78 °F and one at 80 °F.
struct WindowedProject {
    LargeProject project;
    std::unique_ptr<reports::FrmBatch> window;
    std::vector<std::size_t> written;
    bool warmer = true;  // the rows hold the run at 80 °F

    explicit WindowedProject(int designs) : project(designs) {
        const auto runAt = [&](const char* dryBulb) {
            const std::vector<reports::Override> dry{{0, true, dryBulb, ""}};
            reports::RunBatchOverride(project.ctx, project.rating, dry, [](const reports::BatchResult&) {});
            return storedRows(project.ctx.store());
        };
        const std::vector<QVariantList> cooler = runAt("78");
        written = changedColumns(cooler, runAt("80"));
        window = std::make_unique<reports::FrmBatch>(project.ctx, project.rating);
        window->show();
        for (int i = 0; i < 100 && !window->windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
    }

    QCheckBox* tick(int index) const { return window->findChild<QCheckBox*>(QStringLiteral("chkOpt_%1").arg(index)); }
    QLineEdit* value(int index) const { return window->findChild<QLineEdit*>(QStringLiteral("txtOpt_%1").arg(index)); }
    QString progress() const { return window->findChild<QLabel*>(QStringLiteral("lblProgress"))->text(); }

    // The entering dry bulb that rewrites every row, as the rows will hold it.
    const char* otherDryBulb() {
        warmer = !warmer;
        return warmer ? "80" : "78";
    }

    // Ticks one override alone and types its value.
    void overrideOnly(int index, const QString& text) {
        for (int i : {0, 1, 2, 5, 6})
            if (tick(i)->isChecked() != (i == index)) tick(i)->click();
        value(index)->setText(text);
    }
};

WindowedProject& windowedProject(int designs) {
    static std::map<int, std::unique_ptr<WindowedProject>> projects;
    std::unique_ptr<WindowedProject>& p = projects[designs];
    if (!p) p = std::make_unique<WindowedProject>(designs);
    return *p;
}

// The run as the user waits for it: "Batch Override" clicked in the window
// on a project of range(0) designs, until the click returns with every line
// listed, the columns set and the window repainted; against a raw update of
// the columns a run overriding the entering dry bulb writes (seven), of
// every row, in one transaction. range(1) 0: the entering dry bulb is
// overridden, 78 and 80 °F in turn, so that each run rewrites every row;
// 1: the entering water at 20 °F, which every design refuses (water
// freezes), so that nothing is written and every line is a refusal with its
// tooltip; its raw update is the rated run's.
void BM_BatchWindowVersusRawUpdate(benchmark::State& s) {
    const int designs = int(s.range(0));
    const bool refused = s.range(1) != 0;
    WindowedProject& p = windowedProject(designs);
    auto* button = p.window->findChild<QPushButton*>(QStringLiteral("cmdBut_0"));
    const QString expected = QStringLiteral("%1 of %2 designs successful").arg(refused ? 0 : designs).arg(designs);
    againstRawUpdate(
        s, "run_ms", designs, p.project.ctx.store(), p.written,
        [&] {
            if (refused) p.overrideOnly(2, QStringLiteral("20"));
            else p.overrideOnly(0, QString::fromLatin1(p.otherDryBulb()));
            button->click();
            return p.progress() == expected;
        },
        [&] { return storedRows(p.project.ctx.store()); });
    s.counters["columns"] = double(p.written.size());
}
BENCHMARK(BM_BatchWindowVersusRawUpdate)
    ->ArgNames({"designs", "refused"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

// The same run on the same projects without its window: what the rating,
// the reading and the writing of the designs take of the run above.
void BM_BatchRunVersusRawUpdate(benchmark::State& s) {
    const int designs = int(s.range(0));
    WindowedProject& p = windowedProject(designs);
    againstRawUpdate(
        s, "run_ms", designs, p.project.ctx.store(), p.written,
        [&] {
            const std::vector<reports::Override> dry{{0, true, p.otherDryBulb(), ""}};
            int successful = 0;
            reports::RunBatchOverride(p.project.ctx, p.project.rating, dry, [&](const reports::BatchResult& r) {
                if (r.result == reports::kSuccessful) ++successful;
            });
            return successful == designs;
        },
        [&] { return storedRows(p.project.ctx.store()); });
}
BENCHMARK(BM_BatchRunVersusRawUpdate)
    ->ArgNames({"designs"})
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // The shell's context holds window registries; only the batch window is shown.
    return vanto::bench::runQtBenchmarks<QApplication>(argc, argv);
}
