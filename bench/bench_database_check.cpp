// What the database check adds to the program's start: SQLite's integrity
// check of the shipped database alone, the whole check the start runs
// (open, tables and columns, integrity, close), and connecting the job
// window's store, which runs the same check.
#include "qt_bench_main.h"
#include "common/project_state.h"
#include "platform/app_env.h"
#include "shell/project_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vanto;

// A program folder holding a copy of the database the build ships.
struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder() {
        const QString db = QDir(dir.path()).filePath("VantoData.db");
        QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), db);
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        platform::setProgramFolder(dir.path());
    }
};

ProgramFolder& folder() {
    static ProgramFolder f;
    return f;
}

void BM_IntegrityCheckAlone(benchmark::State& s) {
    folder();
    ProjectState state;
    shell::ProjectStore store(state);
    store.ConnectDatabase();
    QSqlQuery q(store.database());
    for (auto _ : s) {
        q.exec(QStringLiteral("pragma integrity_check(8)"));
        q.next();
        benchmark::DoNotOptimize(q.value(0));
        q.finish();
    }
}
BENCHMARK(BM_IntegrityCheckAlone)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CheckDatabaseAtStart(benchmark::State& s) {
    folder();
    ProjectState state;
    shell::ProjectStore store(state);
    for (auto _ : s) store.checkDatabase();
}
BENCHMARK(BM_CheckDatabaseAtStart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ConnectDatabase(benchmark::State& s) {
    folder();
    ProjectState state;
    shell::ProjectStore store(state);
    for (auto _ : s) store.ConnectDatabase();
}
BENCHMARK(BM_ConnectDatabase)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    return vanto::bench::runQtBenchmarks<QCoreApplication>(argc, argv);
}
