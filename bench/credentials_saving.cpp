// Saving new credentials from the credentials dialog: the longest stop of the
// UI thread while they are saved, beside the key derivation that saving needs
// and beside saving the way the dialog once did, deriving on the UI thread.
//
// A ticker on the main loop shows the longest stall. Goal: <= 50 ms, whatever
// the derivation costs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Figures.h"
#include "MainLoopStall.h"
#include "lock/CredentialsSaver.h"
#include "platform/Dispatch.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Clock = std::chrono::steady_clock;
using Velunar::Settings;
using Velunar::PasswordRecord;

namespace {

const std::string user = "someone";
const std::string password = "correct horse battery staple";
constexpr auto limit = std::chrono::seconds(120);

double deriveOnce() {
  const auto start = Clock::now();
  PasswordRecord::create(password);
  return bench::milliseconds(Clock::now() - start);
}

// Both stored from one main-loop callback, as the dialog did before saving moved to the worker.
double stallSavingOnTheUiThread() {
  bool stored = false;
  platform::runLater(5, [&] {
    Settings::current().set(Settings::SAVED_USERNAME, user);
    Settings::current().set(Settings::SAVED_PASSWORD, PasswordRecord::create(password));
    stored = true;
  });
  return bench::longestStallUntil([&] { return stored; }, limit);
}

struct SaverRun {
  double stall = 0;
  double untilStored = 0;
};

SaverRun saveWithTheSaver() {
  Velunar::CredentialsSaver saver;
  bool stored = false;
  Clock::time_point start;
  SaverRun run;
  platform::runLater(5, [&] {
    start = Clock::now();
    saver.save(user, password, [&](platform::AsyncResult<void> saved) {
      saved.get();
      run.untilStored = bench::milliseconds(Clock::now() - start);
      stored = true;
    });
  });
  run.stall = bench::longestStallUntil([&] { return stored; }, limit);
  return run;
}

}  // namespace

int main(int, char** argv) {
  std::printf("# produced by: cmake --build build -j2 --target bench_credentials_saving && %s\n", argv[0]);
  std::string folder = (std::filesystem::temp_directory_path() / "velunar-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  std::printf("# %u PBKDF2 iterations; settings in %s\n", PasswordRecord::DEFAULT_ITERATIONS, folder.c_str());

  // The machine may be busy with other work: medians of several runs, each with its own baselines.
  constexpr int RUNS = 5;
  std::vector<double> idle, derivations, onUiThread, saverStalls, saverTimes;
  for (int i = 0; i < RUNS; ++i) {
    idle.push_back(bench::longestStallUntil([] { return false; }, std::chrono::milliseconds(300)));
    derivations.push_back(deriveOnce());
    onUiThread.push_back(stallSavingOnTheUiThread());
    const SaverRun run = saveWithTheSaver();
    saverStalls.push_back(run.stall);
    saverTimes.push_back(run.untilStored);
  }
  std::printf("Medians of %d runs:\n", RUNS);
  std::printf("%-46s %9.1f ms\n", "key derivation (baseline)", bench::median(derivations));
  std::printf("%-46s %9.1f ms\n", "longest stall, main loop idle", bench::median(idle));
  std::printf("%-46s %9.1f ms\n", "longest stall, saving on the UI thread (before)", bench::median(onUiThread));
  std::printf("%-46s %9.1f ms  (worst run %.1f ms)\n", "longest stall, saving with the worker (now)",
              bench::median(saverStalls), *std::max_element(saverStalls.begin(), saverStalls.end()));
  std::printf("%-46s %9.1f ms\n", "save started to both stored, with the worker", bench::median(saverTimes));
  std::printf("\nGoal: longest stall while saving <= 50 ms.\n");
  std::filesystem::remove_all(folder);
  return 0;
}
