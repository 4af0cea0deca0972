#include "web/DownloadGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using Velunar::DownloadGuard;

namespace {

class UniqueDownloadFile : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velunar-download-XXXXXX";
    folder = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder); }
  // The word "keep" marks a file that was there first, so a later read can tell whether it was
  // overwritten.
  void existing(const std::string& name) { std::ofstream(folder + "/" + name) << "keep"; }
  std::string reserve(const std::string& suggested) { return DownloadGuard::reserveUniqueFile(folder, suggested); }

  std::string folder;
};

// The number goes before the last dot only, so a.tar.gz becomes "a.tar (1).gz"; a name without a
// dot gets it at the end.
TEST_F(UniqueDownloadFile, NeverReusesAnExistingName) {
  struct Case {
    std::vector<std::string> present;
    std::string suggested, expected;
  };
  const Case cases[] = {
      {{}, "report.txt", "report.txt"},
      {{"report.txt"}, "report.txt", "report (1).txt"},
      {{"report.txt", "report (1).txt"}, "report.txt", "report (2).txt"},
      {{"README"}, "README", "README (1)"},
      {{"a.tar.gz"}, "a.tar.gz", "a.tar (1).gz"},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const auto& name : c.present) existing(name);
    EXPECT_EQ(reserve(c.suggested), folder + "/" + c.expected) << c.suggested;
    // A correct returned name is not enough: the files that were there must also keep their
    // content.
    for (const auto& name : c.present) {
      std::ifstream in(folder + "/" + name);
      std::string content;
      in >> content;
      EXPECT_EQ(content, "keep") << name;
    }
  }
}

// The engine writes a download through "NAME.wkdownload" and replaces that
// with a backup, "NAME.wkdownload~": a name is free only when all three are,
// and a link at any of them, dangling or not, is passed over.
TEST_F(UniqueDownloadFile, ClaimsThePartialFileNameTooAndPassesOverLinks) {
  struct Case {
    std::vector<std::string> linked;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "report.txt"},
      {{"report.txt.wkdownload"}, "report (1).txt"},
      {{"report.txt", "report (1).txt.wkdownload", "report (2).txt"}, "report (3).txt"},
      {{"report.txt.wkdownload~"}, "report (1).txt"},
  };
  // The links point to this sibling folder, so a write that followed one would show up there.
  const std::string outside = folder + "-outside";
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::remove_all(outside);
    fs::create_directory(folder);
    fs::create_directory(outside);
    std::ofstream(outside + "/kept") << "keep";
    // Links at even positions dangle and those at odd ones lead to a real file; with three links,
    // the first and third dangle.
    for (std::size_t i = 0; i < c.linked.size(); ++i)
      fs::create_symlink(outside + (i % 2 ? "/kept" : "/absent"), folder + "/" + c.linked[i]);

    EXPECT_EQ(reserve("report.txt"), folder + "/" + c.expected);
    // symlink_status looks at the entry itself, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "/" + c.expected)));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "/" + c.expected + ".wkdownload")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + "/" + c.expected + ".wkdownload~")));
    std::size_t entries = 0;
    // exists() follows links and is false for a dangling one, so links are counted separately.
    for (const auto& entry : fs::directory_iterator(folder)) entries += entry.exists() || fs::is_symlink(entry);
    // Three files belong to the claimed name. With one link in the way the total is 1 + 3 = 4; a
    // leftover from the rejected "report.txt" would make it larger.
    EXPECT_EQ(entries, c.linked.size() + 3) << "nothing left of a name given up";
    // Opening a dangling link for writing could create its target, so the target must still be
    // absent.
    EXPECT_FALSE(fs::exists(outside + "/absent"));
  }
  // TearDown() removes only the fixture's folder, not this one.
  fs::remove_all(outside);
}

TEST_F(UniqueDownloadFile, ReservedNameIsTakenByTheNextDownload) {
  EXPECT_EQ(reserve("same.bin"), folder + "/same.bin");
  EXPECT_EQ(reserve("same.bin"), folder + "/same (1).bin");
  EXPECT_TRUE(fs::exists(folder + "/same.bin"));
}

// Only the last part of the suggested path is used. The last three suggestions leave no usable
// name, so they share "download" and are numbered in turn.
TEST_F(UniqueDownloadFile, ServerNameCannotLeaveTheFolder) {
  struct Case {
    std::string suggested, expected;
  };
  // One folder for all: each reservation stays and the next one moves on.
  const Case cases[] = {{"../../escape.txt", "escape.txt"}, {"/etc/passwd", "passwd"}, {"", "download"},
                        {"..", "download (1)"}, {"dir/", "download (2)"}};
  for (const auto& c : cases) EXPECT_EQ(reserve(c.suggested), folder + "/" + c.expected) << c.suggested;
}

std::string repeated(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// A file name holds 255 bytes at most, and the engine's backup adds
// ".wkdownload~" (12) to it: a longer name is shortened to 243 bytes, its
// extension kept, never inside a UTF-8 character.
TEST_F(UniqueDownloadFile, NameTooLongForTheFileSystemIsShortenedKeepingItsExtension) {
  struct Case {
    const char* label;
    std::vector<std::string> present;
    std::string suggested, expected;
  };
  // The limit of 243 less a four-byte extension leaves 239 bytes. The number " (1)" takes four
  // more, leaving 235; two-byte characters fit 119 times (238 bytes) and four-byte ones 59 times
  // (236). An extension too long to keep is itself cut, to 2 + 241 = 243.
  const Case cases[] = {
      {"fits", {}, repeated("a", 239) + ".txt", repeated("a", 239) + ".txt"},
      {"300 characters", {}, repeated("a", 296) + ".txt", repeated("a", 239) + ".txt"},
      {"numbered", {repeated("a", 239) + ".txt"}, repeated("a", 296) + ".txt", repeated("a", 235) + " (1).txt"},
      {"two-byte characters", {}, repeated("\u00e9", 300) + ".pdf", repeated("\u00e9", 119) + ".pdf"},
      {"four-byte characters", {}, repeated("\U0001F600", 75) + ".png", repeated("\U0001F600", 59) + ".png"},
      {"an extension as long as the name", {}, "a." + repeated("b", 300), "a." + repeated("b", 241)},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const auto& name : c.present) existing(name);
    EXPECT_EQ(reserve(c.suggested), folder + "/" + c.expected) << c.label;
    // For a 243-byte name the backup has exactly 255 bytes, so its existence shows that the limit
    // was worked out for the longest of the three names.
    EXPECT_TRUE(fs::exists(folder + "/" + c.expected + ".wkdownload~")) << c.label;
  }
}

// An empty string is the answer for failure, so callers must test for it before using the path.
TEST_F(UniqueDownloadFile, MissingFolderGivesNoFile) {
  EXPECT_EQ(DownloadGuard::reserveUniqueFile(folder + "/absent", "a.txt"), "");
}

}  // namespace
