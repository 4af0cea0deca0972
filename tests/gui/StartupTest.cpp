// The start-up: the timeline it prints when asked, and a start that needs no
// login reaching the main page without the login page entering the window.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppProcess.h"
#include "AppSession.h"
#include "DemoService.h"
#include "PreparedProcess.h"
#include "TestHome.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

using Velunar::Settings;

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The "name milliseconds" lines among the rest of what the program wrote.
std::vector<std::pair<std::string, double>> timelineOf(const std::string& text) {
  static const std::regex mark("([a-z-]+) ([0-9]+\\.[0-9])");
  std::vector<std::pair<std::string, double>> marks;
  std::istringstream lines(text);
  std::smatch found;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, found, mark)) marks.emplace_back(found[1], std::stod(found[2]));
  return marks;
}

struct TimelineCase {
  const char* label;
  const char* variable;  // nullptr: not set
  std::vector<std::string> marks;
};

void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.label; }

class StartupTimeline : public testing::TestWithParam<TimelineCase> {};

}  // namespace

// The real program, as the bench starts it. Asked for, each mark comes once, in
// the order of a start that goes straight to the main page: the window shows once
// the page's request has left.
TEST_P(StartupTimeline, IsPrintedOnlyWhenAskedForWithEachMarkOnceInOrder) {
  const TimelineCase& c = GetParam();
  ProcessSetup setup;
  if (c.variable) setup.environment.emplace_back("VELUNAR_TIMELINE", c.variable);
  if (!inPreparedProcess(setup)) return;
  DemoService demo;
  const std::string errors = preparedHome() + "/stderr";
  {
    AppProcess app(demo.hostAndPort(), {"--device-family=desktop"}, errors);
    ASSERT_TRUE(app.started());
    ASSERT_FALSE(app.window().empty());
    ASSERT_TRUE(AppSession::waitUntil([&] {
      return !demo.pageRequests().empty() && timelineOf(fileText(errors)).size() >= c.marks.size();
    }));
  }
  const auto marks = timelineOf(fileText(errors));
  std::vector<std::string> names;
  for (const auto& [name, milliseconds] : marks) names.push_back(name);
  EXPECT_EQ(names, c.marks) << fileText(errors);
  for (std::size_t i = 1; i < marks.size(); ++i)
    EXPECT_LE(marks[i - 1].second, marks[i].second) << marks[i - 1].first << " then " << marks[i].first;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupTimeline,
    testing::Values(TimelineCase{"Asked", "1",
                                 {"process-start", "application-startup", "first-page-built", "load-started",
                                  "page-requested", "window-presented", "web-view-realized",
                                  "first-frame-drawn"}},
                    TimelineCase{"NotSet", nullptr, {}}, TimelineCase{"Zero", "0", {}}),
    [](const testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.label); });

namespace {

struct PassThroughCase {
  const char* label;
  std::function<void()> store;
  bool asksForLogin;
};

void PrintTo(const PassThroughCase& c, std::ostream* out) { *out << c.label; }

void storeCredentials() {
  Settings::current().set(Settings::SAVED_USERNAME, "Alice");
  Settings::current().set(Settings::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
}

// Counts the password fields the toolkit realizes: the login page has one, the main page none.
class RealizedPasswordFields {
 public:
  RealizedPasswordFields()
      // The class may not be made yet when no widget exists: its signals come with it.
      : signal_(g_signal_lookup("realize", G_TYPE_FROM_CLASS(g_type_class_ref(GTK_TYPE_WIDGET)))),
        hook_(g_signal_add_emission_hook(signal_, 0, &RealizedPasswordFields::realized, this, nullptr)) {}
  ~RealizedPasswordFields() { g_signal_remove_emission_hook(signal_, hook_); }
  int count() const { return count_; }

 private:
  static gboolean realized(GSignalInvocationHint*, guint, const GValue* values, gpointer self) {
    if (GTK_IS_PASSWORD_ENTRY(g_value_get_object(&values[0]))) ++static_cast<RealizedPasswordFields*>(self)->count_;
    return TRUE;
  }
  guint signal_;
  gulong hook_;
  int count_ = 0;
};

class LoginPassThrough : public testing::TestWithParam<PassThroughCase> {
 protected:
  TestHome home;
  DemoService demo;
};

}  // namespace

// Letting the user through costs the login page no realizing, styling or frame:
// the main page is the first page the window shows.
TEST_P(LoginPassThrough, TheLoginPageEntersTheWindowOnlyWhenItAsks) {
  GetParam().store();
  std::unique_ptr<RealizedPasswordFields> fields;
  LaunchOptions options = LaunchOptions::inTestHome();
  options.beforeLaunch = [&] { fields = std::make_unique<RealizedPasswordFields>(); };
  AppSession session(demo.hostAndPort(), options);
  if (GetParam().asksForLogin) {
    ASSERT_TRUE(session.waitForLoginPage());
    EXPECT_TRUE(AppSession::waitUntil([&] { return fields->count() > 0; }));
  } else {
    ASSERT_TRUE(session.waitForLoadedMainPage());
    EXPECT_EQ(fields->count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoginPassThrough,
    testing::Values(PassThroughCase{"FirstLaunch", [] {}, false},
                    PassThroughCase{"StartupLockWithoutCredentials",
                                    [] { Settings::current().set(Settings::LOCK_TYPE, "STARTUP"); }, false},
                    PassThroughCase{"StartupLockWithCredentials",
                                    [] {
                                      Settings::current().set(Settings::LOCK_TYPE, "STARTUP");
                                      storeCredentials();
                                    },
                                    true}),
    [](const testing::TestParamInfo<PassThroughCase>& info) { return std::string(info.param.label); });
