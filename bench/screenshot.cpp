// A screenshot of a 1920x1080 conversation: capture and encoding beside the
// encoding alone (baseline, same run, same pixels), and the longest time the
// UI thread could not answer while a whole screenshot ran.
// Run under an X server large enough, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_screenshot
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gio/gio.h>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Figures.h"
#include "app/App.h"
#include "chrome/PngSaveDialog.h"
#include "chrome/Screenshot.h"
#include "settings/BuildConfig.h"
#include "settings/Configuration.h"
#include "support/MainLoop.h"
#include "support/Toolkit.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "ui/MainPage.h"

// Runs the real application in this process against a demo service started as a child process. The
// environment is pointed at a temporary home first, then the demo starts, and its address goes
// into the configuration before the App launches. Asynchronous captures and writes are made to
// look blocking by await, which keeps the main loop turning meanwhile. StallMeter ticks on that
// same loop, so whatever holds the UI thread shows up as a late tick. A step that fails or exceeds
// the deadline ends the run through quit.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int rounds = 7;
constexpr auto deadline = std::chrono::seconds(60);

std::string readText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] void quit(const std::string& why) {
  std::fprintf(stderr, "bench_screenshot: %s\n", why.c_str());
  std::exit(1);
}

// Measures how late a 1 ms timer fires: the longest the UI thread did not
// answer, by the wall clock, and the most processor time it spent between two
// ticks (which waiting for a busy machine does not stretch).
class StallMeter {
 public:
  // The two maxima are kept separately and may come from different ticks.
  struct Stall {
    double wall = 0;
    double processor = 0;
  };
  void start() {
    // The pending timer shares ownership of the state, so it can still fire after the meter itself
    // is gone. A new start begins with fresh figures.
    state_ = std::make_shared<State>();
    tick(state_, Clock::now(), processorTime());
  }
  Stall stop() {
    state_->running = false;
    return state_->longest;
  }

 private:
  struct State {
    bool running = true;
    Stall longest;
  };
  static double processorTime() {
    timespec now{};
    // Counts the calling thread only, so work done on other threads is left out. It has to be read
    // on the UI thread, as start() and the ticks do.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  }
  static void tick(std::shared_ptr<State> state, Clock::time_point planned, double processorBefore) {
    platform::runLater(1, [state, planned, processorBefore] {
      // The timer left over from stop() ends the chain here, without touching the result.
      if (!state->running) return;
      const auto now = Clock::now();
      const double processorNow = processorTime();
      // The timer's own 1 ms is taken off: a tick that comes 31 ms after the one before counts as
      // a 30 ms stall.
      const double wall = bench::milliseconds(now - planned) - 1.0;
      state->longest.wall = std::max(state->longest.wall, wall);
      state->longest.processor = std::max(state->longest.processor, processorNow - processorBefore);
      // The next tick is planned from now, not from a fixed schedule, so one long stall is not
      // counted again in the ticks after it.
      tick(state, now, processorNow);
    });
  }
  std::shared_ptr<State> state_;
};

// The list must not be empty, since both the maximum and the median read an element of it.
void printStalls(const char* what, const std::vector<StallMeter::Stall>& stalls, const char* goal) {
  std::vector<double> walls, processor;
  for (const auto& stall : stalls) {
    walls.push_back(stall.wall);
    processor.push_back(stall.processor);
  }
  std::printf("%-44s %9.1f ms  (median %.1f ms)%s\n", what, *std::max_element(walls.begin(), walls.end()),
              bench::median(walls), goal);
  std::printf("%-44s %9.1f ms  (median %.1f ms)\n", "  most UI-thread processor time between ticks",
              *std::max_element(processor.begin(), processor.end()), bench::median(processor));
}

Cairo::RefPtr<Cairo::ImageSurface> render(GtkWidget* widget) {
  std::optional<Velunar::Screenshot::Picture> result;
  Velunar::Screenshot::pictureWhenDrawn(widget, [&](auto rendered) { result = std::move(rendered); });
  if (!platform::iterateUntil([&] { return result.has_value(); }, deadline)) quit("no answer in time");
  return result->get();
}

void encodeToFile(const Cairo::RefPtr<Cairo::ImageSurface>& picture, const std::string& path) {
  platform::replaceContents(path, Velunar::Screenshot::png(picture, 96));
}

Velunar::MainPage* launch(const std::string& home, pid_t& demo) {
  std::string demoBinary = (fs::read_symlink("/proc/self/exe").parent_path() / "../demo/velunar-demo").string();
  const std::string readyFile = home + "/demo-ready";
  std::string portArgument = "--port=0", readyArgument = "--ready-file=" + readyFile;
  char* argv[] = {demoBinary.data(), portArgument.data(), readyArgument.data(), nullptr};
  if (posix_spawn(&demo, demoBinary.c_str(), nullptr, nullptr, argv, environ) != 0) quit("cannot start " + demoBinary);
  if (!platform::iterateUntil([&] { return fs::exists(readyFile); }, deadline)) quit("velunar-demo did not start");
  const std::string ready = readText(readyFile);
  Velunar::Configuration::current().serviceHost = ready.substr(ready.rfind('/') + 1, ready.find('\n') - ready.rfind('/') - 1);

  platform::Window::get().setNormalSize(1920, 1080);
  // The window's actions and their keys live on an application, as in the program, which
  // this process does not run: it registers one of its own.
  GApplication* application =
      G_APPLICATION(gtk_application_new(Velunar::BuildConfig::applicationId, G_APPLICATION_NON_UNIQUE));
  if (!g_application_register(application, nullptr, nullptr)) quit("the application could not be registered");
  static Velunar::App app;
  app.activate();
  Velunar::MainPage* page = nullptr;
  const bool shown = platform::iterateUntil(
      [&] {
        page = app.navigator().isMainPageShown() ? app.navigator().mainPage() : nullptr;
        return page != nullptr;
      },
      deadline);
  if (!shown) quit("the main page did not show");
  // The web client is drawn once the demo page's header, dark green, fills its top left corner.
  const bool drawn = platform::iterateUntil(
      [&] {
        try {
          const auto picture = render(page->TandemoWebView.widget());
          const unsigned char* pixel = picture->get_data() + 10 * std::size_t(picture->get_stride()) + 10 * 4;
          return pixel[3] == 255 && pixel[0] + pixel[1] + pixel[2] < 400;
        } catch (...) {
          return false;
        }
      },
      deadline);
  if (!drawn) quit("the web client was not drawn");
  return page;
}

}  // namespace

int main(int, char** argv) {
  std::printf("# produced by: cmake --build build -j2 --target bench_screenshot velunar-demo && "
              "xvfb-run -a -s \"-screen 0 1920x1080x24\" %s\n", argv[0]);
  std::string home = (fs::temp_directory_path() / "velunar-bench-XXXXXX").string();
  if (!mkdtemp(home.data())) quit("no temporary folder");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
  fs::create_directories(home + "/Documents");

  platform::initToolkit();
  pid_t demo = -1;
  Velunar::MainPage* page = launch(home, demo);
  GtkWidget* container = page->WebAndWaterMArkContainer->gobj();
  std::printf("container %dx%d logical pixels, renderer %s\n", gtk_widget_get_width(container),
              gtk_widget_get_height(container),
              std::getenv("GSK_RENDERER") ? std::getenv("GSK_RENDERER") : "default");

  std::vector<double> captureAndEncode, encodeAlone;
  std::size_t pngBytes = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string path = home + "/Documents/round.png";
    const auto start = Clock::now();
    const auto picture = render(container);
    encodeToFile(picture, path);
    captureAndEncode.push_back(bench::milliseconds(Clock::now() - start));

    const auto baseline = Clock::now();
    encodeToFile(picture, path);
    encodeAlone.push_back(bench::milliseconds(Clock::now() - baseline));
    pngBytes = fs::file_size(path);
  }
  const double full = bench::median(captureAndEncode), alone = bench::median(encodeAlone);
  std::printf("%-44s %9.1f ms  (median of %d)\n", "encode and write alone (baseline)", alone, rounds);
  std::printf("%-44s %9.1f ms  %.2fx baseline (goal <= 1.30x)\n", "capture, encode and write", full, full / alone);
  std::printf("PNG %zu bytes\n", pngBytes);

  // Whole screenshots through the quick action, the save dialog answered at once.
  // Baseline: the same two redraws a screenshot causes (watermark shown, then hidden), nothing else.
  std::vector<StallMeter::Stall> redraws;
  for (int round = 0; round < rounds; ++round) {
    StallMeter meter;
    meter.start();
    page->WaterMark->set_visible(true);
    page->SimpleCover->set_visible(true);
    platform::iterateFor(std::chrono::milliseconds(150));
    page->WaterMark->set_visible(false);
    page->SimpleCover->set_visible(false);
    platform::iterateFor(std::chrono::milliseconds(150));
    redraws.push_back(meter.stop());
  }
  printStalls("longest UI-thread stall, two redraws (baseline)", redraws, "");

  std::vector<StallMeter::Stall> stalls;
  for (int round = 0; round < rounds; ++round) {
    const std::string path = home + "/Documents/shot-" + std::to_string(round) + ".png";
    Velunar::answerPngSaveForTesting([path](GtkFileChooser*) { return path; });
    StallMeter meter;
    meter.start();
    g_action_group_activate_action(G_ACTION_GROUP(platform::Window::get().native()), "screenshot", nullptr);
    if (!platform::iterateUntil([&] { return fs::exists(path); }, deadline)) quit("no screenshot saved");
    stalls.push_back(meter.stop());
  }
  printStalls("longest UI-thread stall during a screenshot", stalls, "  goal <= 50 ms");
  double load[3] = {};
  if (getloadavg(load, 3) > 0) std::printf("machine load average %.1f on %ld processors\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));

  kill(demo, SIGTERM);
  waitpid(demo, nullptr, 0);
  fs::remove_all(home);
  return 0;
}
