#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct StartupRun {
    bool ok = false;
    double secondsToNextScene = 0.0;
    double peakMegabytes = 0.0;
};

// Starts the game headless on a fresh data folder (the first-run path), reads its log until it
// reports the scene after "Loading", then lets it finish. Time runs from just before the spawn.
StartupRun RunOnce(int frames) {
    StartupRun run;
    std::string pattern = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return run;
    const std::string dataDir = pattern;
    const std::string framesText = std::to_string(frames);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;

    const auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(GAME_EXECUTABLE, GAME_EXECUTABLE, "--headless", "--frames", framesText.c_str(), "--content",
              GAME_CONTENT_DIR, "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return run;
    }
    std::string output;
    char buffer[4096];
    bool reached = false;
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
        if (!reached && (output.find("Scene Level at frame") != std::string::npos ||
                         output.find("Scene Home at frame") != std::string::npos)) {
            reached = true;
            run.secondsToNextScene = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::filesystem::remove_all(dataDir);
    run.ok = reached && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

// Wall time from process start to the first frame of the scene after the loading screen, and
// the process's peak resident memory. Reported, not asserted.
void BM_StartupToFirstScene(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        StartupRun run = RunOnce(static_cast<int>(state.range(0)));
        if (!run.ok) {
            state.SkipWithError("the game did not reach the next scene or failed");
            return;
        }
        state.SetIterationTime(run.secondsToNextScene);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_rss_MB"] = peak;
}
BENCHMARK(BM_StartupToFirstScene)->Arg(120)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
