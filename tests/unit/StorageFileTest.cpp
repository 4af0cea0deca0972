/*
 * Checks that replacing a file's contents takes effect whole or not at all, and that creating a
 * folder reports its outcome through a callback. The file tests look at the bytes, the permissions
 * and the folder's listing, so a leftover working file is noticed as well. The folder test has to
 * run the main loop until the answer arrives.
 */
#include "platform/StorageFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "../FileSizeLimit.h"
#include "../TempFolder.h"
#include "platform/MainLoop.h"
#include "platform/StorageFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::StorageFile;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted to make lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

mode_t modeOf(const std::string& path) {
  // Zeroed first, so that a failed stat gives mode 0 and the comparison fails.
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

class StorageFileTest : public testing::Test {
 protected:
  TempFolder folder;
  const std::string path = folder.path() + "/shot.png";
};

TEST_F(StorageFileTest, ANewFileHoldsTheBytesWithTheUsualPermissions) {
  // The umask belongs to the whole process, so it is fixed for this one call and put back: 0666
  // without 022 gives 0644.
  const mode_t mask = umask(022);
  StorageFile(path).replaceContents(bytesOf("new picture"));
  umask(mask);
  EXPECT_EQ(readBytes(path), "new picture");
  EXPECT_EQ(modeOf(path), 0644u);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST_F(StorageFileTest, ALargerFileIsReplacedWholeAndKeepsItsPermissions) {
  // Far longer than the new text, so an old tail left behind would show. Mode 0600 differs from
  // the 0644 a new file gets.
  writeBytes(path, std::string(50000, 'o'));
  chmod(path.c_str(), 0600);
  StorageFile(path).replaceContents(bytesOf("short"));
  EXPECT_EQ(readBytes(path), "short");
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST_F(StorageFileTest, ALinkStaysALinkAndItsTargetChanges) {
  fs::create_directories(folder.path() + "/real");
  const std::string target = folder.path() + "/real/picture.png";
  writeBytes(target, "old");
  fs::create_symlink(target, path);
  StorageFile(path).replaceContents(bytesOf("new"));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(readBytes(target), "new");
}

TEST_F(StorageFileTest, AFailedWriteLeavesTheFileAsItWasAndNothingBeside) {
  const std::string before = "the user's earlier picture";
  writeBytes(path, before);
  {
    // 100,000 bytes cannot fit under a limit of 4096, so the write fails. The braces end the
    // limit's scope before the checks.
    const FileSizeLimit full(4096);
    EXPECT_THROW(StorageFile(path).replaceContents(std::vector<std::uint8_t>(100000, 7)), std::runtime_error);
  }
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST_F(StorageFileTest, AMissingFolderFails) {
  EXPECT_THROW(StorageFile(folder.path() + "/missing/shot.png").replaceContents(bytesOf("x")), std::runtime_error);
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(StorageFolderTest, CreatesOrOpensTheFolderAndFailsOnAFile) {
  TempFolder home;
  writeBytes(home.path() + "/taken/Orvalis shares", "a file, not a folder");
  const struct {
    std::string parent;
    bool made;
  } cases[] = {
      {home.path() + "/new/Pictures", true},          // missing parents: all are made
      {home.path() + "/Pictures", true},              // exists: opened as it is
      {home.path() + "/taken", false},                // the name is a file
      {home.path() + "/taken/Orvalis shares", false},  // the parent is a file
  };
  writeBytes(home.path() + "/Pictures/Orvalis shares/kept.png", "kept");
  for (const auto& c : cases) {
    // Empty until the callback fills it, which is what the loop below waits for.
    std::optional<platform::AsyncResult<platform::StorageFolder>> answer;
    platform::StorageFolder(c.parent).CreateFolderAsync(
        "Orvalis shares", [&](platform::AsyncResult<platform::StorageFolder> result) { answer = std::move(result); });
    ASSERT_TRUE(platform::iterateUntil([&] { return answer.has_value(); }, std::chrono::seconds(30)));
    if (c.made) {
      EXPECT_EQ(answer->get().Path(), c.parent + "/Orvalis shares");
      EXPECT_TRUE(fs::is_directory(c.parent + "/Orvalis shares"));
    } else {
      // The failure travels inside the result and is thrown only when get is called.
      EXPECT_THROW(answer->get(), std::runtime_error) << c.parent;
    }
  }
  EXPECT_EQ(readBytes(home.path() + "/Pictures/Orvalis shares/kept.png"), "kept");
}

}  // namespace
