// The main of a benchmark program that needs a Qt application object App
// (QCoreApplication, QGuiApplication or QApplication). A program that paints
// or holds widgets runs on the offscreen platform unless one is set.
#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <type_traits>

namespace vanto::bench {

template <class App>
int runQtBenchmarks(int argc, char** argv) {
    if constexpr (!std::is_same_v<App, QCoreApplication>)
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vanto::bench
