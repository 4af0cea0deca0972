// Memory over a session of locks and theme changes: the PSS of Velunar's
// process tree (its web and network processes included) before and after 50
// lock/unlock cycles and 20 theme changes against the demo service, beside a
// bare GTK 4 + WebKitGTK window reloading the same page as many times, in the
// same run.
//
//   xvfb-run -a build/bench/bench_lock_theme_memory
//
// Velunar runs in this process, driven as a user drives it: the window's lock
// action, the login page's two fields, the settings pane's theme options.
// Each "before" and "after" is taken once the processes have been idle for a while.
#include <gtk/gtk.h>
#include <gtkmm/init.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Processes.h"
#include "app/App.h"
#include "support/MainLoop.h"
#include "platform/Theme.h"
#include "support/Toolkit.h"
#include "settings/BuildConfig.h"
#include "settings/Configuration.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr int LOCK_CYCLES = 50;
constexpr int THEME_CHANGES = 20;
constexpr auto SETTLE = std::chrono::seconds(8);
constexpr auto PATIENCE = std::chrono::seconds(60);

// PSS of the tree under `root`, without the subtrees of `others`.
double treeMegabytes(pid_t root, const std::vector<pid_t>& others) {
  std::vector<pid_t> left;
  for (pid_t other : others)
    for (pid_t member : bench::processTree(other)) left.push_back(member);
  long total = 0;
  for (pid_t member : bench::processTree(root))
    if (std::find(left.begin(), left.end(), member) == left.end()) total += bench::pssKilobytes(member);
  return total / 1024.0;
}

void check(bool held, const char* what) {
  if (held) return;
  std::fprintf(stderr, "bench_lock_theme_memory: %s\n", what);
  std::exit(1);
}

struct Figures {
  double before = 0, after = 0;
  std::size_t requests = 0;  // page requests between the two
  double growth() const { return (after - before) / before * 100; }
};

void print(const char* name, const char* work, const Figures& f) {
  std::printf("%-30s %-40s PSS %7.1f MB -> %7.1f MB  (%+6.1f %%)  page requests meanwhile: %zu\n", name, work,
              f.before, f.after, f.growth(), f.requests);
}

Figures velunar(const bench::Demo& demo) {
  Velunar::Settings::current().set(Velunar::Settings::SAVED_USERNAME, "Alice");
  Velunar::Settings::current().set(Velunar::Settings::SAVED_PASSWORD,
                                   Velunar::PasswordRecord::create("bench pass", 1000));
  Velunar::Configuration::current().serviceHost = demo.hostAndPort;
  Velunar::Configuration::current().deviceFamily = Velunar::DeviceFamilyOverride::Desktop;
  Velunar::App app;
  app.activate();
  Velunar::PageNavigator& navigator = app.navigator();
  check(platform::iterateUntil(
            [&] {
              return navigator.isMainPageShown() && bench::pageRequests(demo) == 1 &&
                     !navigator.mainPage()->WebLoadingRing->get_spinning();
            },
            PATIENCE),
        "the main page did not load the web client");
  const std::vector<pid_t> others = {demo.pid};
  platform::iterateFor(SETTLE);
  Figures figures;
  figures.before = treeMegabytes(getpid(), others);
  const std::size_t requests = bench::pageRequests(demo);

  GtkWindow* window = platform::Window::get().native();
  for (int cycle = 0; cycle < LOCK_CYCLES; ++cycle) {
    g_action_group_activate_action(G_ACTION_GROUP(window), "lock", nullptr);
    check(platform::iterateUntil([&] { return navigator.lockPage() && !navigator.isMainPageShown(); }, PATIENCE),
          "the lock showed no login page");
    navigator.lockPage()->UserNameField->set_text("alice");
    navigator.lockPage()->PasswordField->set_text("bench pass");
    check(platform::iterateUntil([&] { return navigator.isMainPageShown(); }, PATIENCE), "the login did not unlock");
  }
  for (int change = 0; change < THEME_CHANGES; ++change) {
    Velunar::MainPage& page = *navigator.mainPage();
    const bool dark = !platform::windowIsDark();
    gtk_widget_activate(GTK_WIDGET((dark ? page.DarkRadio : page.LightRadio)->gobj()));
    check(platform::iterateUntil([&] { return platform::windowIsDark() == dark; }, PATIENCE),
          "the theme did not change");
    platform::iterateFor(std::chrono::milliseconds(200));  // the page repaints in the other colours
  }
  platform::iterateFor(SETTLE);
  figures.after = treeMegabytes(getpid(), others);
  figures.requests = bench::pageRequests(demo) - requests;
  return figures;
}

// The bare window reloads as many times as Velunar locked and changed its theme.
Figures bareWindow(const bench::Demo& demo, pid_t bare) {
  check(platform::iterateUntil([&] { return bench::pageRequests(demo) >= 1; }, PATIENCE), "the bare window loaded nothing");
  platform::iterateFor(SETTLE);
  Figures figures;
  figures.before = treeMegabytes(bare, {});
  const std::size_t requests = bench::pageRequests(demo);
  kill(bare, SIGUSR1);
  const std::size_t reloads = LOCK_CYCLES + THEME_CHANGES;
  check(platform::iterateUntil([&] { return bench::pageRequests(demo) >= requests + reloads; }, PATIENCE * 3),
        "the bare window did not reload");
  platform::iterateFor(SETTLE);
  figures.after = treeMegabytes(bare, {});
  figures.requests = bench::pageRequests(demo) - requests;
  return figures;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main() {
  const std::string build = fs::canonical("/proc/self/exe").parent_path().parent_path();
  const std::string folder = fs::temp_directory_path() / ("velunar-bench-memory-" + std::to_string(getpid()));
  for (const char* sub : {"home/config", "home/data", "home/cache", "bare/home"}) fs::create_directories(folder + "/" + sub);
  const std::string home = folder + "/home";
  for (const auto& [name, value] : {std::pair{"HOME", home}, {"XDG_CONFIG_HOME", home + "/config"},
                                    {"XDG_DATA_HOME", home + "/data"}, {"XDG_CACHE_HOME", home + "/cache"}})
    setenv(name, value.c_str(), 1);
  // No accessibility bus: the figures must not lean on a bus another program started.
  setenv("GTK_A11Y", "none", 1);
  setenv("NO_AT_BRIDGE", "1", 1);

  std::printf("command: xvfb-run -a build/bench/bench_lock_theme_memory\n");
  platform::initToolkit();
  Gtk::init_gtkmm_internals();
  // The window's actions and their keys live on a registered application, as in the program.
  GApplication* application =
      G_APPLICATION(gtk_application_new(Velunar::BuildConfig::applicationId, G_APPLICATION_NON_UNIQUE));
  check(g_application_register(application, nullptr, nullptr), "the application could not be registered");

  // The bare window against a demo service of its own, so that the page requests of the two never mix.
  const bench::Demo bareDemo = bench::startDemo(build, folder + "/bare");
  const pid_t bare = bench::spawn({build + "/bench/bench_bare_webview", bareDemo.address,
                                   std::to_string(LOCK_CYCLES + THEME_CHANGES)},
                                  {"HOME=" + folder + "/bare/home", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME="});
  const Figures baseline = bareWindow(bareDemo, bare);
  stop(bare);
  stop(bareDemo.pid);

  const bench::Demo demo = bench::startDemo(build, folder);
  const Figures measured = velunar(demo);
  stop(demo.pid);

  std::printf("demo service, %d lock/unlock cycles and %d theme changes; the bare window reloads %d times\n",
              LOCK_CYCLES, THEME_CHANGES, LOCK_CYCLES + THEME_CHANGES);
  print("bare GTK 4 + WebKitGTK window", "70 reloads", baseline);
  print("velunar", "50 locks and unlocks, 20 theme changes", measured);
  const double growth = measured.growth();
  std::printf("goal PSS after within 5 %% of before: %+.1f %% (bare window %+.1f %%): %s\n", growth, baseline.growth(),
              growth <= 5.0 ? "met" : "NOT met");
  fs::remove_all(folder);
  return 0;
}
