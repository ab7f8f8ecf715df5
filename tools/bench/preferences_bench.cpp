// The largest preferences that a game keeps: every value as long as what it copies, of quotes, which the file writes
// as two characters each.

#include <benchmark/benchmark.h>

#include <string>

#include "core/json.h"
#include "platform/files/file_util.h"
#include "platform/files/temporary_folder.h"
#include "platform/preferences.h"

namespace {

constexpr int kCopies = 7;

struct LargestPreferences {
    LargestPreferences() {
        platform::Preferences preferences(files);
        const std::size_t valueBytes = (platform::Preferences::largestFile(files) - (64 << 10)) / 2 / kCopies;
        for (int value = 0; value < kCopies; ++value) {
            preferences.setStringForKey("copy" + std::to_string(value), std::string(valueBytes, '"'));
        }
    }

    platform::TemporaryFolder folder;
    platform::FileUtil files{folder.path()};
};

/// What a start reads, once.
void readLargestPreferences(benchmark::State& state) {
    LargestPreferences largest;
    while (state.KeepRunning()) benchmark::DoNotOptimize(platform::Preferences(largest.files));
}
BENCHMARK(readLargestPreferences)->Unit(benchmark::kMillisecond);

/// One change, as a frame makes it.
void writeLargestPreferences(benchmark::State& state) {
    LargestPreferences largest;
    platform::Preferences preferences(largest.files);
    bool isOn = false;
    while (state.KeepRunning()) preferences.setBoolForKey("sound", isOn = !isOn);
}
BENCHMARK(writeLargestPreferences)->Unit(benchmark::kMillisecond);

/// What one change cost the frame before the file was written aside: the whole file made and written.
void writeLargestPreferencesInTheFrame(benchmark::State& state) {
    LargestPreferences largest;
    const platform::Preferences preferences(largest.files);
    const std::string path = largest.files.getWritablePath() + "preferences.json";
    const std::string value = preferences.getStringForKey("copy0");
    while (state.KeepRunning()) {
        core::Json document = core::Json::object();
        for (int copy = 0; copy < kCopies; ++copy) document.add("copy" + std::to_string(copy), value);
        benchmark::DoNotOptimize(largest.files.writeFile(path, document.dump()));
    }
}
BENCHMARK(writeLargestPreferencesInTheFrame)->Unit(benchmark::kMillisecond);

}  // namespace
