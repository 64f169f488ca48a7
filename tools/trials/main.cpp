// The rating trial: random designs drawn from the shipped data with a fixed
// seed, each rated along the input a figure of README "What it does not
// do" and docs/behaviour.md is about, and the worst of each figure printed
// with the design that shows it. The designs are shared out among processes
// of this program (--shard), whose records the first one sums up.
//
//   rating_trial [--designs N] [--seed S] [--jobs J] [--only a,b,...]
//                [--database PATH] [--list]
//
// --designs  designs per population (1 000)    --seed  of every draw (55)
// --jobs     processes (the machine's cores)   --only  these populations
// --list     the populations and what they draw
#include "trials/trial_summary.h"
#include "trials/trial_sweeps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <exception>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vanto::trials;

struct Options {
    int designs = 1000;
    std::uint64_t seed = 55;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::set<std::string> only;
    std::string database = vanto::shipped::BuiltDatabasePath();
    std::optional<std::pair<int, int>> shard;  // this process's part k of n
    bool list = false;
};

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "rating_trial: " << problem
              << "\nusage: rating_trial [--designs N] [--seed S] [--jobs J] [--only a,b,...] [--database PATH] "
                 "[--list]\n";
    std::exit(2);
}

Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> QString {
            if (i + 1 >= args.size()) usage(a.toStdString() + " wants a value");
            return args[++i];
        };
        bool ok = true;
        if (a == "--designs") o.designs = value().toInt(&ok);
        else if (a == "--seed") o.seed = value().toULongLong(&ok);
        else if (a == "--jobs") o.jobs = value().toInt(&ok);
        else if (a == "--database") o.database = value().toStdString();
        else if (a == "--list") o.list = true;
        else if (a == "--only") {
            for (const QString& p : value().split(',', Qt::SkipEmptyParts)) o.only.insert(p.toStdString());
        } else if (a == "--shard") {
            const QStringList parts = value().split('/');
            bool okK = false, okN = false;
            if (parts.size() == 2) o.shard = std::pair{parts[0].toInt(&okK), parts[1].toInt(&okN)};
            ok = okK && okN && o.shard->second > 0 && o.shard->first >= 0 && o.shard->first < o.shard->second;
        } else usage("unknown argument " + a.toStdString());
        if (!ok) usage("bad value for " + a.toStdString());
    }
    if (o.designs < 1 || o.jobs < 1) usage("--designs and --jobs take a whole number from 1");
    for (const std::string& p : o.only) {
        bool known = false;
        for (const Population& population : Populations()) known = known || p == population.name;
        if (!known) usage("no population " + p + " (see --list)");
    }
    return o;
}

bool chosen(const Options& o, const Population& p) { return o.only.empty() || o.only.contains(p.name); }

// This process's part of the designs, each as one line of JSON.
void runShard(const Options& o, int k, int n, const std::function<void(const QJsonObject&)>& take) {
    const Rater rater(o.database);
    const auto populations = Populations();
    for (std::size_t p = 0; p < populations.size(); ++p) {
        if (!chosen(o, populations[p])) continue;
        for (int i = k; i < o.designs; i += n) take(MeasureDesign(rater, populations[p], static_cast<int>(p), o.seed, i));
    }
}

std::vector<QJsonObject> runProcesses(const Options& o, const QStringList& args) {
    // Each process writes its records to a file of its own, read once all
    // have ended (a pipe left unread would hold a process up).
    QTemporaryDir folder;
    if (!folder.isValid()) usage("cannot make a folder for the processes' records");
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int k = 0; k < o.jobs; ++k) {
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(folder.filePath(QStringLiteral("%1.jsonl").arg(k)));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList childArgs = args.mid(1);
        childArgs << "--shard" << QStringLiteral("%1/%2").arg(k).arg(o.jobs);
        process->start(QCoreApplication::applicationFilePath(), childArgs);
        if (!process->waitForStarted()) usage("cannot start a process of the trial");
        processes.push_back(std::move(process));
    }
    std::vector<QJsonObject> records;
    for (int k = 0; k < o.jobs; ++k) {
        QProcess& process = *processes[static_cast<std::size_t>(k)];
        process.waitForFinished(-1);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::cerr << "rating_trial: process " << k << " failed\n";
            std::exit(1);
        }
        QFile file(folder.filePath(QStringLiteral("%1.jsonl").arg(k)));
        if (!file.open(QIODevice::ReadOnly)) usage("cannot read the records of process " + std::to_string(k));
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.trimmed().isEmpty()) continue;
            records.push_back(QJsonDocument::fromJson(line).object());
        }
    }
    return records;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const Options o = parse(args);
    try {
        if (o.list) {
            for (const Population& p : Populations()) std::cout << p.name << "\n";
            return 0;
        }
        if (o.shard) {
            runShard(o, o.shard->first, o.shard->second, [](const QJsonObject& record) {
                std::cout << QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString() << "\n";
            });
            std::cout.flush();
            return 0;
        }
        QElapsedTimer clock;
        clock.start();
        std::vector<QJsonObject> records;
        if (o.jobs == 1)
            runShard(o, 0, 1, [&](const QJsonObject& record) { records.push_back(record); });
        else
            records = runProcesses(o, args);
        const TrialRun run{o.seed, o.designs, o.jobs, static_cast<double>(clock.elapsed()) / 1000};
        std::cout << Summary(run, records);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "rating_trial: " << e.what() << "\n";
        return 1;
    }
}
