#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "../FileSizeLimit.h"
#include "../TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::replaceContents;

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t modeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

class ReplaceContentsTest : public testing::Test {
 protected:
  TempFolder folder;
  const std::string path = folder.path() + "/shot.png";
};

TEST_F(ReplaceContentsTest, ANewFileHoldsTheBytesWithTheUsualPermissions) {
  const mode_t mask = umask(022);
  replaceContents(path, "new picture");
  umask(mask);
  EXPECT_EQ(readBytes(path), "new picture");
  EXPECT_EQ(modeOf(path), 0644u);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST_F(ReplaceContentsTest, ALargerFileIsReplacedWholeAndKeepsItsPermissions) {
  writeBytes(path, std::string(50000, 'o'));
  chmod(path.c_str(), 0600);
  replaceContents(path, "short");
  EXPECT_EQ(readBytes(path), "short");
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST_F(ReplaceContentsTest, ALinkStaysALinkAndItsTargetChanges) {
  fs::create_directories(folder.path() + "/real");
  const std::string target = folder.path() + "/real/picture.png";
  writeBytes(target, "old");
  fs::create_symlink(target, path);
  replaceContents(path, "new");
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(readBytes(target), "new");
}

TEST_F(ReplaceContentsTest, AFailedWriteLeavesTheFileAsItWasAndNothingBeside) {
  const std::string before = "the user's earlier picture";
  writeBytes(path, before);
  {
    const FileSizeLimit full(4096);
    EXPECT_THROW(replaceContents(path, std::string(100000, '7')), std::runtime_error);
  }
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST_F(ReplaceContentsTest, AMissingFolderFails) {
  EXPECT_THROW(replaceContents(folder.path() + "/missing/shot.png", "x"), std::runtime_error);
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

}  // namespace
