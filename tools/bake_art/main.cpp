// bake_art SOURCE_DIR TARGET_DIR: bakes the SVGs that have changed, and forgets those that are gone.

#include "BakePicture.h"

#include "engine/render/ArtFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned MaxThreads = 4;

struct Job {
    fs::path Source;
    fs::path Target;
};

// Paths come back relative to the folder, so that callers can join the same path onto the other
// root. The list is complete before it is returned, so RemoveOrphans may delete files without
// disturbing the iteration.
std::vector<fs::path> FilesUnder(const fs::path& folder, const char* extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    return files;
}

void RemoveOrphans(const fs::path& sources, const fs::path& targets) {
    for (const fs::path& file : FilesUnder(targets, engine::artfile::Extension)) {
        if (!fs::exists((sources / file).replace_extension(".svg"))) {
            fs::remove(targets / file);
        }
    }
}

std::vector<Job> FindStale(const fs::path& sources, const fs::path& targets) {
    // The running baker's own file. Rebuilding the tool makes older targets stale, even where no
    // SVG has changed.
    const auto bakerTime = fs::last_write_time("/proc/self/exe");
    std::vector<Job> jobs;
    for (const fs::path& file : FilesUnder(sources, ".svg")) {
        const Job job{sources / file, (targets / file).replace_extension(engine::artfile::Extension)};
        // A tie counts as stale, since equal times cannot show which file came last. With a source
        // from 10:00, a baker from 12:00 and a target from 11:00, the picture is baked again.
        if (!fs::exists(job.Target) ||
            fs::last_write_time(job.Target) <= std::max(bakerTime, fs::last_write_time(job.Source))) {
            fs::create_directories(job.Target.parent_path());
            jobs.push_back(job);
        }
    }
    return jobs;
}

// Workers draw indices from one shared counter, so no job is done twice. A failed picture is
// reported and the rest are still baked.
bool BakeAll(const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                bake::BakePicture(jobs[index].Source, jobs[index].Target);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: error: %s\n", jobs[index].Source.c_str(), error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> threads;
    // hardware_concurrency may return 0 when the count is unknown, which the clamp raises to 1; 16
    // cores give 4 threads.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads); ++i) {
        threads.emplace_back(work);
    }
    // Destroying a jthread joins it, so the result is read after the last job has ended.
    threads.clear();
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bake_art SOURCE_DIR TARGET_DIR\n", stderr);
        return 2;
    }
    try {
        fs::create_directories(argv[2]);
        RemoveOrphans(argv[1], argv[2]);
        return BakeAll(FindStale(argv[1], argv[2])) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake_art: %s\n", error.what());
        return 1;
    }
}
