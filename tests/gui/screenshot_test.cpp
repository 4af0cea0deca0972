// Screenshots of the running application, from the quick action to the file.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <optional>

#include "../FileSizeLimit.h"
#include "../PngImage.h"
#include "../TempFolder.h"
#include "Keyboard.h"
#include "MainLoop.h"
#include "MainPageHarness.h"
#include "platform/Window.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "chrome/LocalClock.h"
#include "chrome/PngSaveDialog.h"
#include "chrome/Screenshot.h"
#include "ui/MainPage.h"

namespace {

namespace fs = std::filesystem;

// 9 March 2021, 14:05:07 on the user's clock.
std::chrono::local_seconds ninthOfMarch() {
  using namespace std::chrono;
  // A local time without a time zone, so the expected file name is the same wherever the tests
  // run. Day, month, minute and second have one digit each, which shows that the name pads none of
  // them.
  return local_days(year(2021) / 3 / 9) + hours(14) + minutes(5) + seconds(7);
}

std::string documents() { return preparedHome() + "/Documents"; }
std::string shares() { return preparedHome() + "/Pictures/Orvalis shares"; }

// Gives bare names, subfolders included, in no fixed order, so a comparison with a whole list
// suits one name at most. A missing folder gives an empty list too, which is why tests that need
// the folder check for it separately.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

ProcessSetup withDocuments(std::vector<std::pair<std::string, std::string>> environment = {}) {
  return ProcessSetup{[](const std::string& home) { fs::create_directories(home + "/Documents"); },
                      std::move(environment), {}};
}

// The text of the one message on screen (its first line, above the button); empty when there is none.
std::string shownMessage() {
  const auto windows = OpenDialogs::shown();
  // Two windows at once also count as no message, so a wait for a text ends only when exactly one
  // window is up.
  if (windows.size() != 1) return "";
  const std::string text = OpenDialogs::text(windows.front());
  // Without a line break, find gives npos and substr returns the whole text.
  return text.substr(0, text.find('\n'));
}

// What the save dialog shows when it opens.
struct Asked {
  std::string startFolder;
  std::string fileName;
  std::vector<std::string> fileTypes;  // their names
  std::string fileTypeNamed;           // the chosen type's name
  std::vector<std::string> taken;      // which of a few names the chosen type shows
};

bool takes(GtkFileFilter* filter, const char* name) {
  GFileInfo* info = g_file_info_new();
  g_file_info_set_display_name(info, name);
  const bool taken = gtk_filter_match(GTK_FILTER(filter), info);
  g_object_unref(info);
  return taken;
}

Asked askedBy(GtkFileChooser* chooser) {
  Asked asked;
  // The dialog learns its folder in the background.
  GFile* folder = nullptr;
  runMainLoopUntil([&] { return (folder = gtk_file_chooser_get_current_folder(chooser)) != nullptr; });
  char* folderPath = folder ? g_file_get_path(folder) : nullptr;
  asked.startFolder = folderPath ? folderPath : "";
  g_free(folderPath);
  if (folder) g_object_unref(folder);
  char* name = gtk_file_chooser_get_current_name(chooser);
  asked.fileName = name ? name : "";
  g_free(name);
  GListModel* filters = gtk_file_chooser_get_filters(chooser);
  for (guint i = 0; i < g_list_model_get_n_items(filters); ++i) {
    auto* filter = GTK_FILE_FILTER(g_list_model_get_item(filters, i));
    asked.fileTypes.push_back(gtk_file_filter_get_name(filter));
    g_object_unref(filter);
  }
  g_object_unref(filters);
  GtkFileFilter* chosen = gtk_file_chooser_get_filter(chooser);
  asked.fileTypeNamed = chosen ? gtk_file_filter_get_name(chosen) : "";
  for (const char* name : {"chat.png", "chat.jpg", "chat"})
    if (chosen && takes(chosen, name)) asked.taken.push_back(name);
  return asked;
}

void dismissMessage() {
  // The list is taken once, before the first window closes. Waiting for each window to go leaves
  // the next screenshot a screen without dialogs.
  for (GtkWindow* window : OpenDialogs::shown()) {
    gtk_window_close(window);
    OpenDialogs::waitUntilClosed(window);
  }
}

class ScreenshotTest : public testing::Test {
 protected:
  void TearDown() override {
    Velunar::answerPngSaveForTesting({});
    Velunar::LocalClock::setForTesting({});
  }

  bool start() {
    // The clock is fixed before the application starts, so nothing in it sees the real time first.
    Velunar::LocalClock::setForTesting(ninthOfMarch);
    return app.start();
  }

  // The dialog answers with `path` (nothing: cancel) and keeps what it was asked.
  void answerWith(std::optional<std::string> path) {
    Velunar::answerPngSaveForTesting([this, path](GtkFileChooser* chooser) {
      asked = askedBy(chooser);
      return path;
    });
  }

  void tapScreenshot() {
    g_action_group_activate_action(G_ACTION_GROUP(platform::Window::get().native()), "screenshot", nullptr);
  }

  bool marksCollapsed() {
    return !app.page().WaterMark->get_visible() &&
           !app.page().SimpleCover->get_visible();
  }

  Cairo::RefPtr<Cairo::ImageSurface> liveContainer() {
    std::optional<Velunar::Screenshot::Picture> rendered;
    Velunar::Screenshot::pictureWhenDrawn(app.page().WebAndWaterMArkContainer->gobj(),
                                          [&](auto result) { rendered = std::move(result); });
    runMainLoopUntil([&] { return rendered.has_value(); });
    return rendered ? rendered->get() : Cairo::RefPtr<Cairo::ImageSurface>();
  }

  MainPageHarness app;
  std::optional<Asked> asked;
};

// Mean brightness of a square of pixels, 0 to 255.
double brightness(const PngImage& png, int left, int top, int size) {
  double sum = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x) sum += (png.at(x, y)[0] + png.at(x, y)[1] + png.at(x, y)[2]) / 3.0;
  return sum / (size * size);
}
double brightness(const Cairo::RefPtr<Cairo::ImageSurface>& live, int left, int top, int size) {
  double sum = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x) {
      const unsigned char* bgra = live->get_data() + std::size_t(y) * live->get_stride() + std::size_t(x) * 4;
      sum += (bgra[0] + bgra[1] + bgra[2]) / 3.0;
    }
  return sum / (size * size);
}

// One way to run the test: the scale goes into GDK_SCALE and the renderer into GSK_RENDERER.
struct Display {
  int scale;
  const char* renderer;
};

class ScreenshotAtScaleTest : public ScreenshotTest, public testing::WithParamInterface<Display> {};

TEST_P(ScreenshotAtScaleTest, SavesTheWatermarkedConversationAtTheWindowsScale) {
  const int scale = GetParam().scale;
  if (!inPreparedProcess(withDocuments({{"GDK_SCALE", std::to_string(scale)}, {"GSK_RENDERER", GetParam().renderer}})))
    return;
  ASSERT_TRUE(start());
  const std::string target = documents() + "/chat.png";
  answerWith(target);
  tapScreenshot();
  ASSERT_TRUE(runMainLoopUntil([&] { return fs::exists(target); }));

  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->startFolder, documents());
  EXPECT_EQ(asked->fileName, "snapshot-932021-1457.png");
  EXPECT_EQ(asked->fileTypes, std::vector<std::string>{"PNG File"});
  EXPECT_EQ(asked->fileTypeNamed, "PNG File");
  EXPECT_EQ(asked->taken, std::vector<std::string>{"chat.png"});
  EXPECT_TRUE(fs::is_directory(shares())) << "the shares folder is made ready";

  const auto png = readPng(readBytes(target));
  ASSERT_TRUE(png);
  const int width = app.page().WebAndWaterMArkContainer->get_width();
  const int height = app.page().WebAndWaterMArkContainer->get_height();
  EXPECT_EQ(png->width, width * scale);
  EXPECT_EQ(png->height, height * scale);
  const auto perMetre = std::uint32_t(std::lround(96.0 * scale / 0.0254));
  EXPECT_EQ(png->pixelsPerMetre, std::make_pair(perMetre, perMetre)) << "pHYs of " << 96 * scale << " dpi";
  EXPECT_TRUE(png->endsAtIend);

  // The watermark sits in the bottom end corner of the picture, over the
  // page; the live window shows the page there without it.
  EXPECT_TRUE(marksCollapsed());
  runMainLoopUntil([] { return OpenDialogs::shown().size() > 0; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(OpenDialogs::shown().empty()) << "no message after a saved picture";
  const Cairo::RefPtr<Cairo::ImageSurface> live = liveContainer();
  ASSERT_TRUE(live);
  ASSERT_EQ(live->get_width(), png->width);
  const int square = 6 * scale;
  const int corner = 20 * scale;
  const double saved = brightness(*png, png->width - corner - square, png->height - corner - square, square);
  const double shown = brightness(live, png->width - corner - square, png->height - corner - square, square);
  EXPECT_LT(saved, shown * 0.7) << "watermark in the file (" << saved << " against " << shown << " live)";
  EXPECT_NEAR(brightness(*png, 40 * scale, 40 * scale, square), brightness(live, 40 * scale, 40 * scale, square), 24)
      << "the rest of the picture is the live page";
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenshotAtScaleTest,
                         testing::Values(Display{1, "cairo"}, Display{2, "cairo"}, Display{1, "gl"}),
                         [](const auto& info) {
                           // Gives names such as Scale2_cairo. They have to differ from each other
                           // and use only letters, digits and underscores.
                           return "Scale" + std::to_string(info.param.scale) + "_" + info.param.renderer;
                         });

TEST_F(ScreenshotTest, CancellingWritesNothingAndSaysNothing) {
  if (!inPreparedProcess(withDocuments())) return;
  ASSERT_TRUE(start());
  answerWith(std::nullopt);
  tapScreenshot();
  // The request shows that the screenshot reached the dialog. Only after that do the checks for
  // nothing written and nothing said mean anything.
  ASSERT_TRUE(runMainLoopUntil([&] { return asked.has_value(); }));
  runMainLoopUntil([] { return !OpenDialogs::shown().empty(); }, std::chrono::milliseconds(700));
  EXPECT_TRUE(OpenDialogs::shown().empty());
  EXPECT_TRUE(marksCollapsed());
  EXPECT_TRUE(filesIn(documents()).empty());
  // The shares folder is made even when the user cancels, but nothing is put into it.
  EXPECT_TRUE(fs::is_directory(shares()));
  EXPECT_TRUE(filesIn(shares()).empty());
}

TEST_F(ScreenshotTest, SavingOverALargerFileLeavesExactlyTheNewPicture) {
  if (!inPreparedProcess(withDocuments())) return;
  ASSERT_TRUE(start());
  const std::string target = documents() + "/old.png";
  writeBytes(target, std::string(6 << 20, '\x5a'));
  answerWith(target);
  tapScreenshot();
  // The file exists all along, so its size is the signal: the old one has 6 MiB and the picture is
  // expected to be smaller. This file_size throws when the file is missing, so the name must stay
  // in place during the replacement.
  ASSERT_TRUE(runMainLoopUntil([&] { return fs::file_size(target) < (6u << 20); }));
  const std::string bytes = readBytes(target);
  const auto png = readPng(bytes);
  ASSERT_TRUE(png);
  EXPECT_TRUE(png->endsAtIend) << "nothing of the old file after the picture";
  // A temporary file left behind would show up here as a second name.
  EXPECT_EQ(filesIn(documents()), std::vector<std::string>{"old.png"});
}

// Every failure ends in the one message; an earlier file stays as it was,
// and the next screenshot works.
struct FailureCase {
  // Becomes part of the test's name, so letters and digits only.
  const char* name;
  bool picturesIsAFile;   // the pictures folder cannot be reached
  bool targetInMissingFolder;
  bool diskFull;          // writing the picture fails half-way
};

class ScreenshotFailureTest : public ScreenshotTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ScreenshotFailureTest, SaysFailedToShareAndKeepsTheEarlierFile) {
  const FailureCase& c = GetParam();
  ProcessSetup setup = withDocuments();
  // This replaces the whole preparation, so Documents has to be made here again. A plain file
  // named Pictures makes it impossible to create any folder below it.
  if (c.picturesIsAFile)
    setup.prepareHome = [](const std::string& home) {
      fs::create_directories(home + "/Documents");
      writeBytes(home + "/Pictures", "not a folder");
    };
  if (!inPreparedProcess(setup)) return;
  ASSERT_TRUE(start());
  const std::string earlier = "the user's earlier picture, which must survive";
  const std::string target = c.targetInMissingFolder ? documents() + "/missing/shot.png" : documents() + "/shot.png";
  // Only written where the folder exists; the missing folder must stay missing, as is checked
  // further down.
  if (!c.targetInMissingFolder) writeBytes(target, earlier);
  answerWith(target);
  {
    // The limit lasts to the end of this block. It is in force until the message shows, and gone
    // before the next screenshot has to succeed.
    std::optional<FileSizeLimit> full;
    // The earlier file is written before this line and stays untouched by the limit. The picture
    // must need more than 4096 bytes for the write to fail.
    if (c.diskFull) full.emplace(4096);
    tapScreenshot();
    ASSERT_TRUE(runMainLoopUntil([] { return !shownMessage().empty(); }));
  }
  EXPECT_EQ(shownMessage(), "Failed to share");
  EXPECT_TRUE(marksCollapsed()) << "collapsed while the message shows";
  // The pictures folder is dealt with before the dialog, so that failure comes before anyone is
  // asked for a name.
  EXPECT_EQ(asked.has_value(), !c.picturesIsAFile) << "no dialog without the pictures folder";
  if (!c.targetInMissingFolder) {
    EXPECT_EQ(readBytes(target), earlier);
  }
  EXPECT_FALSE(fs::exists(documents() + "/missing"));
  // Documents holds just shot.png, or nothing at all when the target was in the missing folder. A
  // leftover partial file would raise the count.
  EXPECT_EQ(filesIn(documents()).size(), c.targetInMissingFolder ? 0u : 1u) << "no half-written file beside it";
  dismissMessage();
  EXPECT_TRUE(marksCollapsed());

  // Pictures is still a plain file in this case, so another try would fail the same way.
  if (c.picturesIsAFile) return;
  const std::string next = documents() + "/next.png";
  answerWith(next);
  tapScreenshot();
  // Waits for a readable picture, not just for the name.
  EXPECT_TRUE(runMainLoopUntil([&] { return fs::exists(next) && readPng(readBytes(next)).has_value(); }));
}

// Each case turns on one flag, so the message can be traced to a single cause.
INSTANTIATE_TEST_SUITE_P(Failures, ScreenshotFailureTest,
                         testing::Values(FailureCase{"PicturesUnreachable", true, false, false},
                                         FailureCase{"TargetFolderMissing", false, true, false},
                                         FailureCase{"DiskFull", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop's own save dialog, without the test seam.
TEST_F(ScreenshotTest, TheSaveDialogOffersTheNameAndSavesWhereTheUserSays) {
  if (!inPreparedProcess(withDocuments())) return;
  ASSERT_TRUE(start());
  // Closing comes first, because its check that Documents is empty would fail after a save.
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "accepted" : "closed");
    tapScreenshot();
    GtkWindow* dialog = nullptr;
    ASSERT_TRUE(runMainLoopUntil([&] {
      const auto windows = OpenDialogs::shown();
      // Anything but a single file chooser sets the pointer back to null, so the wait never ends
      // with an unrelated window.
      dialog = windows.size() == 1 && GTK_IS_FILE_CHOOSER(windows.front()) ? windows.front() : nullptr;
      return dialog != nullptr;
    }));
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    // GTK hands over the name and the folder, so both are released below. The filter further down
    // still belongs to the chooser and is not.
    char* name = gtk_file_chooser_get_current_name(chooser);
    EXPECT_STREQ(name, "snapshot-932021-1457.png");
    g_free(name);
    GFile* folder = gtk_file_chooser_get_current_folder(chooser);
    char* folderPath = folder ? g_file_get_path(folder) : nullptr;
    EXPECT_EQ(std::string(folderPath ? folderPath : ""), documents());
    g_free(folderPath);
    if (folder) g_object_unref(folder);
    GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
    EXPECT_STREQ(filter ? gtk_file_filter_get_name(filter) : "", "PNG File");

    // Sends the dialog's response directly. The delete event is what closing the window with its
    // own button gives.
    gtk_dialog_response(GTK_DIALOG(dialog), accept ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_DELETE_EVENT);
    if (accept) {
      const std::string saved = documents() + "/snapshot-932021-1457.png";
      ASSERT_TRUE(runMainLoopUntil([&] { return fs::exists(saved); }));
      EXPECT_TRUE(readPng(readBytes(saved)));
    } else {
      runMainLoopUntil([] { return !OpenDialogs::shown().empty(); }, std::chrono::milliseconds(700));
      EXPECT_TRUE(OpenDialogs::shown().empty());
      EXPECT_TRUE(filesIn(documents()).empty());
    }
    EXPECT_TRUE(marksCollapsed());
  }
}

}  // namespace

namespace {

// The desktop's save dialog once it shows, or nullptr.
GtkWindow* waitForSaveDialog() {
  // Set anew on every check, so a window that has closed since is not returned. When the wait runs
  // out this is null, which callers assert against.
  GtkWindow* dialog = nullptr;
  runMainLoopUntil([&] {
    const auto windows = OpenDialogs::shown();
    dialog = windows.size() == 1 && GTK_IS_FILE_CHOOSER(windows.front()) ? windows.front() : nullptr;
    return dialog != nullptr;
  });
  return dialog;
}

// The one other window once it is not the save dialog: the question about replacing.
GtkWindow* waitForQuestion() {
  GtkWindow* question = nullptr;
  runMainLoopUntil([&] {
    const auto windows = OpenDialogs::shown();
    // The save dialog has to be gone as well: with both windows open the count is two and the wait
    // goes on.
    question = windows.size() == 1 && !GTK_IS_FILE_CHOOSER(windows.front()) ? windows.front() : nullptr;
    return question != nullptr;
  });
  return question;
}

// Types a name over the suggested one and presses Return, as a user saving does.
void typeName(GtkWindow* dialog, const std::string& name) {
  const Keyboard keys(dialog);
  // Selects the whole suggested name, its ".png" included, so the typed text replaces all of it
  // and the dialog gets a name without an extension.
  keys.press("ctrl+a");
  keys.type(name);
  keys.press("Return");
}

std::string currentName(GtkWindow* dialog) {
  char* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
  // GTK may return null here, which a std::string cannot be built from. The copy is made before
  // the original is freed.
  const std::string result = name ? name : "";
  g_free(name);
  return result;
}

bool showsLabel(GtkWidget* widget, const std::string& text) {
  // The text must match in full, and an unmapped label does not count because the user cannot see
  // it.
  if (GTK_IS_LABEL(widget) && gtk_widget_get_mapped(widget) && text == gtk_label_get_text(GTK_LABEL(widget)))
    return true;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    if (showsLabel(child, text)) return true;
  return false;
}

}  // namespace

// The desktop's save dialog, worked with the keyboard: a name typed without
// an extension is saved with ".png", a picture already there under that name
// is replaced only once the user says so, and the page tells where it went.
TEST_F(ScreenshotTest, ATypedNameGetsTheExtensionAndReplacesNothingUnasked) {
  if (!inPreparedProcess(withDocuments())) return;
  ASSERT_TRUE(start());
  const std::string lunch = documents() + "/lunch.png";
  const std::string earlier = "the user's earlier lunch";
  writeBytes(lunch, earlier);

  {
    SCOPED_TRACE("a new name");
    tapScreenshot();
    GtkWindow* dialog = waitForSaveDialog();
    ASSERT_TRUE(dialog);
    EXPECT_STREQ(gtk_window_get_title(dialog), "Save screenshot");
    typeName(dialog, "supper");
    ASSERT_TRUE(runMainLoopUntil([&] { return readPng(readBytes(documents() + "/supper.png")).has_value(); }));
    EXPECT_FALSE(fs::exists(documents() + "/supper"));
    EXPECT_TRUE(runMainLoopUntil([&] { return showsLabel(app.page().Notices->gobj(), "Screenshot saved as supper.png"); }));
  }
  {
    SCOPED_TRACE("the existing name, not replaced");
    tapScreenshot();
    GtkWindow* dialog = waitForSaveDialog();
    ASSERT_TRUE(dialog);
    typeName(dialog, "lunch");
    GtkWindow* question = waitForQuestion();
    ASSERT_TRUE(question);
    EXPECT_NE(OpenDialogs::text(question).find("Replace lunch.png?"), std::string::npos) << OpenDialogs::text(question);
    Keyboard(question).press("Escape");
    // Back in the dialog, with the full name to change or confirm.
    dialog = waitForSaveDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(currentName(dialog), "lunch.png");
    EXPECT_EQ(readBytes(lunch), earlier);
    Keyboard(dialog).press("Escape");
    ASSERT_TRUE(OpenDialogs::waitUntilClosed(dialog));
    runMainLoopUntil([] { return !OpenDialogs::shown().empty(); }, std::chrono::milliseconds(500));
    EXPECT_TRUE(OpenDialogs::shown().empty());
    EXPECT_EQ(readBytes(lunch), earlier);
    EXPECT_FALSE(fs::exists(documents() + "/lunch"));
  }
  {
    SCOPED_TRACE("the existing name, replaced when the user says so");
    tapScreenshot();
    GtkWindow* dialog = waitForSaveDialog();
    ASSERT_TRUE(dialog);
    typeName(dialog, "lunch");
    GtkWindow* question = waitForQuestion();
    ASSERT_TRUE(question);
    EXPECT_TRUE(OpenDialogs::click(question, "Replace"));
    ASSERT_TRUE(runMainLoopUntil([&] { return readPng(readBytes(lunch)).has_value(); }));
  }
  EXPECT_TRUE(marksCollapsed());
}
