// How long the settings store and the lock password check take, next to baselines measured
// in the same run: the bare key derivation, and reading the same file's bytes.
#include "Figures.h"
#include "settings/PasswordHash.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Velunar::Settings;

namespace {

// steady_clock does not follow changes to the system time, so a clock adjustment during the work
// cannot distort a figure. The count is a double, which keeps fractions of a microsecond.
template <class Work>
double microseconds(Work&& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Medians of `runs` timings of each, taken alternately so that a change in machine load
// weighs on both alike.
template <class Baseline, class Measured>
std::pair<double, double> alternately(int runs, Baseline&& baseline, Measured&& measured) {
  std::vector<double> first, second;
  for (int i = 0; i < runs; ++i) {
    first.push_back(microseconds(baseline));
    second.push_back(microseconds(measured));
  }
  return {bench::median(first), bench::median(second)};
}

// A baseline of 0, the default, leaves the ratio out and so keeps the division away from zero.
// With micros 150 and baseline 100 the row ends in "1.50x baseline".
void row(const char* what, int runs, double micros, double baseline = 0) {
  std::printf("%-52s %5d %12.1f us", what, runs, micros);
  if (baseline > 0) std::printf("   %.2fx baseline", micros / baseline);
  std::printf("\n");
}

}  // namespace

int main(int, char** argv) {
  std::printf("# produced by: cmake --build build -j2 --target bench_settings && %s\n", argv[0]);

  std::string folder = (std::filesystem::temp_directory_path() / "velunar-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);

  // A file holding what the application stores.
  const std::string password = "correct horse battery staple";
  Settings::current().set(Settings::SAVED_USERNAME, "someone");
  Settings::current().setSavedPassword(password);
  Settings::current().set(Settings::SAVED_PERMISSIONS, "1|2|3|4");
  Settings::current().set(Settings::LOCK_TYPE, "MANUALL");
  Settings::current().set(Settings::SAVED_THEME, "Dark");
  Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, "UNLOCKED");
  Settings::current().set(Settings::MEDIA_FULL_SCREEN_TYPE, "True");
  const std::string path = Settings().path();
  std::printf("# settings file: %s (%ju bytes), %u PBKDF2 iterations\n", path.c_str(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(path)),
              Velunar::PasswordRecord::DEFAULT_ITERATIONS);
  std::printf("%-52s %5s %15s\n", "operation", "runs", "median");

  const std::vector<unsigned char> salt = Velunar::randomBytes(16);
  bool accepted = true;
  auto [derive, check] = alternately(
      5,
      [&] {
        auto key = Velunar::pbkdf2Sha256(password, salt, Velunar::PasswordRecord::DEFAULT_ITERATIONS, 32);
        Velunar::wipe(key);
      },
      [&] { accepted = accepted && Settings::current().isSavedPassword(password); });
  row("baseline: bare PBKDF2-HMAC-SHA-256", 5, derive);
  row("password check (Settings::isSavedPassword)", 5, check, derive);

  std::string value;
  auto [rawRead, read] = alternately(
      1000,
      [&] {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
      },
      [&] { value = Settings::current().get(Settings::LOCK_TYPE, ""); });
  std::vector<double> writes;
  for (int i = 0; i < 200; ++i)
    writes.push_back(microseconds(
        [&] { Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, i % 2 ? "LOCKED" : "UNLOCKED"); }));
  row("baseline: reading the file's bytes", 1000, rawRead);
  row("settings read (Settings::get)", 1000, read, rawRead);
  row("settings write, fsync'd (Settings::set)", 200, bench::median(writes), rawRead);

  std::filesystem::remove_all(folder);
  if (!accepted || value != "MANUALL") {
    std::printf("unexpected result: the figures are not valid\n");
    return 1;
  }
  return 0;
}
