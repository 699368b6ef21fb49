#include "badinput/Harness.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace badinput;

namespace {

constexpr const char* Usage = "usage: badinput remote|variable|document|level|all FIRST COUNT [LOG]\n"
                              "Runs the damage cases FIRST to FIRST+COUNT-1 of a target, or of each in turn for all.\n"
                              "Each line of the log is a case; failures start with FAIL, crashes with CRASH.";
/// Seconds of processor time that one case may take before it counts as a hang. Processor time, so that a paused run
/// does not count as hanging.
constexpr long CaseSeconds = 60;

void LimitCase(long seconds) {
    const itimerval limit{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

struct Progress {
    std::uint64_t Current = 0;
    std::uint64_t Next = 0;
    /// Cases the game did not cope with, across every child.
    std::uint64_t Failures = 0;
};

Target TargetOf(std::string_view name, std::uint64_t index) {
    if (name == "all") {
        return EnumValues<Target>()[index % EnumValues<Target>().size()];
    }
    for (const Target target : EnumValues<Target>()) {
        if (ToLower(NameOf(target)) == name) {
            return target;
        }
    }
    throw std::invalid_argument(Usage);
}

/// Runs cases until the end, or until one brings the process down.
[[noreturn]] void RunCases(std::string_view target, std::uint64_t end, Progress& progress, std::ostream& log) {
    Log::SetSink([](LogType, std::string_view) {});
    progress.Current = end;
    Harness harness;
    // What this build has learnt before is read back, and what is learnt here is kept for the next run.
    log << fmt::format("learnt before: {}\n", harness.CacheNote()) << std::flush;
    // A case's time is the game's: learning what a topic, a document's entry or a list drives, and damaging the data,
    // are no part of it.
    harness.OnOwnWork = [](bool isOwnWork) { LimitCase(isOwnWork ? 0 : CaseSeconds); };
    // A long run learns what each entry derives up front, so that no case pays for it against its limit; a few
    // cases replayed learn only what they need.
    constexpr std::uint64_t LongRun = 100;
    if (end - progress.Next > LongRun) {
        harness.LearnAllDependants();
    }
    for (std::uint64_t index = progress.Next; index < end; ++index) {
        progress.Current = index;
        LimitCase(CaseSeconds);
        const Target kind = TargetOf(target, index);
        const Outcome outcome = harness.Run(kind, index);
        LimitCase(0);
        if (!outcome.Failure.empty()) {
            ++progress.Failures;
        }
        log << fmt::format("{} {} {} {}{}\n", outcome.Failure.empty() ? "ok" : "FAIL", index, NameOf(kind),
                           outcome.Damage, outcome.Failure.empty() ? "" : " => " + outcome.Failure)
            << (outcome.IsDeadlocked ? fmt::format("deadlocked {}\n", index) : "")
            << (outcome.IsRefused ? fmt::format("refused {}\n", index) : "")
            << (outcome.HeartWait.empty() ? "" : fmt::format("hearts {} {}\n", index, outcome.HeartWait)) << std::flush;
        progress.Next = index + 1;
    }
    log << fmt::format("learnt {} things in {:.0f} s, and read {} back\n", harness.Learnt(), harness.LearningSeconds(),
                       harness.Recalled())
        << std::flush;
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << Usage << '\n';
        return 2;
    }
    const std::string target = argv[1];
    const std::uint64_t first = std::stoull(argv[2]);
    const std::uint64_t end = first + std::stoull(argv[3]);
    TargetOf(target, 0);
    std::ofstream file;
    if (argc > 4) {
        file.open(argv[4], std::ios::app);
    }
    std::ostream& log = argc > 4 ? file : std::cout;

    // The cases run in a child, so that a crash or a hang costs one case and not the run.
    auto* progress = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *progress = {.Current = first, .Next = first};
    int crashes = 0;
    while (progress->Next < end) {
        const pid_t child = fork();
        if (child == 0) {
            RunCases(target, end, *progress, log);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            break;
        }
        const std::uint64_t index = progress->Current;
        if (index == end) {
            std::cerr << "the undamaged player could not be made\n";
            return 2;
        }
        log << fmt::format("CRASH {} {} {}\n", index, NameOf(TargetOf(target, index)),
                           WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit")
            << std::flush;
        progress->Next = index + 1;
        ++crashes;
    }
    std::cerr << fmt::format("badinput: {} cases, {} failed, {} crashed or hung\n", end - first, progress->Failures,
                             crashes);
    return crashes == 0 && progress->Failures == 0 ? 0 : 1;
}
