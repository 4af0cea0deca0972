// Typing a password on the login page: how long the UI thread works per
// keystroke, and how soon the page can unlock after the last keystroke, with
// the key derivation that the check needs measured beside as the baseline.
//
// A keystroke on the password field runs PasswordCheck::check on the UI thread;
// the answer comes back through the main loop. A ticker on the main loop shows
// the longest stall that typing causes.
#include <algorithm>
#include <functional>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Figures.h"
#include "MainLoopStall.h"
#include "lock/PasswordCheck.h"
#include "platform/Dispatch.h"
#include "settings/PasswordRecord.h"

using Clock = std::chrono::steady_clock;
using Velunar::PasswordCheck;
using Velunar::PasswordRecord;

namespace {

double deriveOnce(const std::string& record, const std::string& password) {
  const auto start = Clock::now();
  const bool accepted = PasswordRecord::matches(record, password);
  const double took = bench::milliseconds(Clock::now() - start);
  if (!accepted) std::printf("# the record did not accept its password\n");
  return took;
}

struct TypingRun {
  double keystrokeMedian = 0, keystrokeMax = 0;  // UI-thread time of check(), per keystroke
  double longestStall = 0;                       // the main loop's worst lateness meanwhile
  double unlockLatency = -1;                     // last keystroke to the matching answer
  int answers = 0;
};

// Types `password` one character a keystroke, `gap` apart, as the page's handler does.
TypingRun typeInto(const std::string& record, const std::string& password, std::chrono::milliseconds gap) {
  TypingRun run;
  Clock::time_point lastKeystroke;
  bool unlocked = false;
  PasswordCheck check(record, [&](const PasswordCheck::Answer& answer) {
    ++run.answers;
    if (answer.matches) {
      run.unlockLatency = bench::milliseconds(Clock::now() - lastKeystroke);
      unlocked = true;
    }
  });

  std::vector<double> keystrokes;
  for (std::size_t typed = 1; typed <= password.size(); ++typed) {
    platform::runLater(static_cast<unsigned>(gap.count() * typed), [&, typed] {
      const auto start = Clock::now();
      check.check(password.substr(0, typed));
      const auto end = Clock::now();
      keystrokes.push_back(bench::milliseconds(end - start));
      lastKeystroke = end;
    });
  }
  run.longestStall = bench::longestStallUntil([&] { return unlocked; }, std::chrono::seconds(120));

  run.keystrokeMedian = bench::median(keystrokes);
  run.keystrokeMax = *std::max_element(keystrokes.begin(), keystrokes.end());
  return run;
}

}  // namespace

int main(int, char** argv) {
  std::printf("# produced by: cmake --build build -j2 --target bench_login_typing && %s\n", argv[0]);
  const std::string password = "correct horse";
  const std::string record = PasswordRecord::create(password);
  std::printf("# %u PBKDF2 iterations, a password of %zu characters typed one keystroke at a time\n",
              PasswordRecord::DEFAULT_ITERATIONS, password.size());

  // The machine may be busy with other work: every figure is the median of
  // several runs, each measured between its own baselines.
  constexpr int RUNS = 3;
  std::printf("Each run: the main loop idle, then one derivation, the typing, one more derivation; medians of %d runs.\n",
              RUNS);
  std::printf("%-8s | %9s %9s | %11s %10s | %11s | %10s %8s\n", "key gap", "UI/key", "UI/key", "stall", "stall",
              "derivation", "unlock", "unlock/");
  std::printf("%-8s | %9s %9s | %11s %10s | %11s | %10s %8s\n", "", "median", "max", "typing", "idle", "baseline",
              "after key", "deriv.");
  for (int gap : {40, 120, 250}) {
    std::vector<double> perKey, stalls, idleStalls, derivations, latencies, ratios;
    double keyMax = 0;
    for (int i = 0; i < RUNS; ++i) {
      idleStalls.push_back(bench::longestStallUntil([] { return false; }, std::chrono::milliseconds(gap * 13 + 500)));
      const double before = deriveOnce(record, password);
      const TypingRun run = typeInto(record, password, std::chrono::milliseconds(gap));
      const double derivation = (before + deriveOnce(record, password)) / 2;
      if (run.answers != 1) std::printf("# %d answers were delivered, not one\n", run.answers);
      perKey.push_back(run.keystrokeMedian);
      keyMax = std::max(keyMax, run.keystrokeMax);
      stalls.push_back(run.longestStall);
      derivations.push_back(derivation);
      latencies.push_back(run.unlockLatency);
      ratios.push_back(run.unlockLatency / derivation);
    }
    std::printf("%5d ms | %6.3f ms %6.3f ms | %8.1f ms %7.1f ms | %8.1f ms | %7.1f ms %7.2fx\n", gap,
                bench::median(perKey), keyMax, bench::median(stalls), bench::median(idleStalls),
                bench::median(derivations), bench::median(latencies), bench::median(ratios));
  }
  std::printf("\nGoals: UI time per keystroke <= 2 ms (deriving on the UI thread costs a whole derivation);\n"
              "unlock within one derivation of the last keystroke (unlock/deriv. <= 1.00x, machine noise aside).\n");
  return 0;
}
