#include "settings/Settings.h"

#include "../TempFolder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Velunar::Settings;
using Problem = Settings::Problem;

// The copy kept aside, when the one problem reported since the last look is a damaged file.
std::optional<std::string> keptCopy(Settings& store) {
  const std::vector<Problem> problems = store.takeProblems();
  if (problems.size() != 1 || problems[0].kind != Problem::Kind::Damaged) return std::nullopt;
  return problems[0].path;
}

class SettingsFileTest : public testing::Test {
 protected:
  std::vector<std::string> brokenCopies() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      if (entry.path().filename().string().rfind("settings.ini.broken-", 0) == 0) found.push_back(entry.path().string());
    return found;
  }

  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
  Settings store{path};
};

TEST_F(SettingsFileTest, AbsentKeyReadsAsNothingAndCreatesNothing) {
  EXPECT_EQ(store.find("LockType"), std::nullopt);
  EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
  store.set("SavedTheme", "Dark");
  EXPECT_EQ(store.find("LockType"), std::nullopt);
}

TEST_F(SettingsFileTest, EmptyValueIsNotAbsent) {
  store.set("LockType", "");
  EXPECT_EQ(store.find("LockType"), std::optional<std::string>(""));
}

TEST_F(SettingsFileTest, KeysAndGroupsMatchExactly) {
  store.set("ManualLockLastStaus", "LOCKED");
  store.set("LockType", "MANUALL");
  const char* nearMisses[] = {"ManualLockLastStatus", "manualLockLastStaus", "MANUALLOCKLASTSTAUS",
                              "ManualLockLastStaus ", "lockType",           "Locktype",
                              "LockTypes",            "Lock Type"};
  EXPECT_EQ(store.find("LockType\0Extra"s), std::nullopt);
  for (const char* key : nearMisses) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store.find(key), std::nullopt);
  }
  EXPECT_EQ(store.find("ManualLockLastStaus"), std::optional<std::string>("LOCKED"));
  EXPECT_EQ(store.find("LockType"), std::optional<std::string>("MANUALL"));
  // Only the "Tandemo" group is the application's.
  writeBytes(path, "[tandemo]\nLockType=STARTUP\n[Tandem]\nLockType=STARTUP\n");
  EXPECT_EQ(store.find("LockType"), std::nullopt);
}

TEST_F(SettingsFileTest, AnyTextRoundTripsThroughTheFile) {
  const std::vector<std::string> values = {
      "", " ", "  leading", "trailing  ", " both ", "\ttab first", "tab last\t", "line one\nline two", "cr\r\nlf\n",
      "a=b=c", "[Group]", "#not a comment", ";semicolon;list;", "back\\slash", "\\n stays literal", "\\", "\\s",
      "\u00fcn\u00efc\u00f8d\u00e9 \u2603 \U0001F600", "1|22|333", std::string(4000, 'x'),
  };
  for (std::size_t i = 0; i < values.size(); ++i) store.set("Key" + std::to_string(i), values[i]);
  Settings other(path);
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "value " << i);
    EXPECT_EQ(other.find("Key" + std::to_string(i)), std::optional<std::string>(values[i]));
  }
}

TEST_F(SettingsFileTest, RefusesWhatItCannotStoreExactlyAndKeepsTheFile) {
  store.set("LockType", "STARTUP");
  const std::string before = readBytes(path);
  struct Case {
    const char* label;
    std::string key, value;
  };
  const Case cases[] = {
      {"empty key", "", "v"},
      {"key with leading blank", " LockType", "v"},
      {"key with trailing blank", "LockType ", "v"},
      {"key with '='", "Lock=Type", "v"},
      {"key with locale suffix", "LockType[de]", "v"},
      {"key with ']'", "Lock]Type", "v"},
      {"key with line break", "Lock\nType", "v"},
      {"key read back as a comment", "#LockType", "v"},
      {"key not UTF-8", "Lock\xffType", "v"},
      {"value not UTF-8", "LockType", "\xff\xfe"},
      {"value with NUL", "LockType", "a\0b"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THROW(store.set(c.key, c.value), std::invalid_argument);
    EXPECT_EQ(readBytes(path), before);
  }
}

TEST_F(SettingsFileTest, FileIsPrivateToTheUser) {
  store.set("LockType", "MANUALL");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions(), fs::perms::owner_all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  store.set("LockType", "STARTUP");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFileTest, EveryReadSeesTheFileAsItIsNow) {
  Settings other(path);
  store.set("SavedTheme", "Dark");
  EXPECT_EQ(other.find("SavedTheme"), std::optional<std::string>("Dark"));
  other.set("SavedTheme", "Light");
  EXPECT_EQ(store.find("SavedTheme"), std::optional<std::string>("Light"));
  writeBytes(path, "[Tandemo]\nSavedTheme=Edited\n");
  EXPECT_EQ(store.find("SavedTheme"), std::optional<std::string>("Edited"));
}

TEST_F(SettingsFileTest, WritingKeepsCommentsOtherGroupsAndTranslations) {
  writeBytes(path, "# kept by hand\n[Other]\nx=1\nname[de]=Name\n[Tandemo]\nLockType=STARTUP\n");
  store.set("LockType", "MANUALL");
  const std::string after = readBytes(path);
  EXPECT_NE(after.find("# kept by hand"), std::string::npos);
  EXPECT_NE(after.find("name[de]=Name"), std::string::npos);
  EXPECT_NE(after.find("[Other]\nx=1\n"), std::string::npos);
  EXPECT_EQ(store.find("LockType"), std::optional<std::string>("MANUALL"));
}

struct DamageCase {
  const char* label;
  std::string bytes;
};

const DamageCase damagedFiles[] = {
    {"binary junk", "\x7f" "ELF\x02\x01\x00\x00\xff\xfe\x00\x10[Tandemo]\n"s},
    {"invalid UTF-8 in a value", "[Tandemo]\nLockType=MAN\xc3\x28UALL\n"},
    {"NUL inside the text", "[Tandemo]\nLockType=MAN\0UALL\n"s},
    {"unterminated group line", "[Tandemo\nLockType=MANUALL\n"},
    {"key before any group", "LockType=MANUALL\n[Tandemo]\n"},
    {"line that is no key", "[Tandemo]\nLockType MANUALL\n"},
    {"broken escape in a value", "[Tandemo]\nLockType=MANUALL\nSavedTheme=Da\\qrk\n"},
};

TEST_F(SettingsFileTest, DamagedFileIsKeptAsideAndReadsGiveNothing) {
  for (const DamageCase& c : damagedFiles) {
    SCOPED_TRACE(c.label);
    TempFolder own;
    const std::string file = own.path() + "/velunar/settings.ini";
    Settings damaged(file);
    writeBytes(file, c.bytes);

    EXPECT_EQ(damaged.find("LockType"), std::nullopt);
    std::optional<std::string> notice = keptCopy(damaged);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(fs::path(*notice).parent_path(), fs::path(file).parent_path());
    EXPECT_EQ(fs::path(*notice).filename().string().rfind("settings.ini.broken-", 0), 0u);
    EXPECT_EQ(readBytes(*notice), c.bytes);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(damaged.takeProblems().empty());

    damaged.set("LockType", "STARTUP");
    EXPECT_EQ(damaged.find("LockType"), std::optional<std::string>("STARTUP"));
    EXPECT_EQ(readBytes(*notice), c.bytes);
    EXPECT_TRUE(damaged.takeProblems().empty());
  }
}

TEST_F(SettingsFileTest, DamageFoundByAWriteIsKeptAsideToo) {
  writeBytes(path, damagedFiles[0].bytes);
  store.set("LockType", "STARTUP");
  std::optional<std::string> notice = keptCopy(store);
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(readBytes(*notice), damagedFiles[0].bytes);
  EXPECT_EQ(store.find("LockType"), std::optional<std::string>("STARTUP"));
}

TEST_F(SettingsFileTest, EachDamagedFileGetsItsOwnCopy) {
  for (const DamageCase& c : damagedFiles) {
    writeBytes(path, c.bytes);
    EXPECT_EQ(store.find("LockType"), std::nullopt);
  }
  std::vector<std::string> kept;
  for (const std::string& copy : brokenCopies()) kept.push_back(readBytes(copy));
  ASSERT_EQ(kept.size(), std::size(damagedFiles));
  for (const DamageCase& c : damagedFiles)
    EXPECT_NE(std::find(kept.begin(), kept.end(), c.bytes), kept.end()) << c.label;
}

// Good settings padded with a comment to exactly `size` bytes.
std::string settingsOfSize(std::size_t size) {
  const std::string head = "[Tandemo]\nLockType=STARTUP\n#";
  return head + std::string(size - head.size() - 1, 'x') + "\n";
}

// Whatever it holds, a file over the limit is never parsed: it is kept aside as it is.
TEST_F(SettingsFileTest, FileOverTheSizeLimitIsKeptAsideUnread) {
  const std::size_t limit = Settings::LARGEST_FILE;
  const struct {
    const char* label;
    std::function<void(const std::string& file)> make;
    std::uintmax_t size;
    bool read;
  } cases[] = {
      {"at the limit", [&](const std::string& file) { writeBytes(file, settingsOfSize(limit)); }, limit, true},
      {"one byte over", [&](const std::string& file) { writeBytes(file, settingsOfSize(limit + 1)); }, limit + 1, false},
      {"50 MB, sparse",
       [](const std::string& file) {
         writeBytes(file, "[Tandemo]\nLockType=STARTUP\n");
         fs::resize_file(file, 50u << 20);
       },
       50u << 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder own;
    const std::string file = own.path() + "/velunar/settings.ini";
    c.make(file);
    Settings sized(file);
    if (c.read) {
      EXPECT_EQ(sized.find("LockType"), std::optional<std::string>("STARTUP"));
      EXPECT_TRUE(sized.takeProblems().empty());
      continue;
    }
    EXPECT_EQ(sized.find("LockType"), std::nullopt);
    const std::optional<std::string> kept = keptCopy(sized);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(fs::file_size(*kept), c.size);
    EXPECT_FALSE(fs::exists(file));
  }
}

// Saved, the file would be read back as damaged: the change stays in memory instead.
TEST_F(SettingsFileTest, ChangeThatWouldOutgrowTheLimitIsNotSaved) {
  const std::string before = settingsOfSize(Settings::LARGEST_FILE - 10);
  writeBytes(path, before);
  store.set("SavedTheme", "Dark and long enough to pass the limit");
  EXPECT_EQ(store.find("SavedTheme"), std::optional<std::string>("Dark and long enough to pass the limit"));
  EXPECT_EQ(store.takeProblems(), std::vector<Problem>({{Problem::Kind::Unsaved, path}}));
  EXPECT_EQ(readBytes(path), before);
}

struct UnsavableCase {
  const char* label;
  std::function<void(const std::string& path)> prepare;
  std::optional<std::string> storedBefore;
};

const UnsavableCase unsavableLocations[] = {
    {"a file in place of the folder",
     [](const std::string& path) { writeBytes(fs::path(path).parent_path().string(), "not a folder"); }, std::nullopt},
    {"a folder in place of the lock",
     [](const std::string& path) {
       fs::create_directories(path + ".lock");
       writeBytes(path, "[Tandemo]\nLockType=STARTUP\n");
     },
     "STARTUP"},
};

TEST_F(SettingsFileTest, UnsavableChangesAreKeptInMemoryAndReportedOnce) {
  for (const UnsavableCase& c : unsavableLocations) {
    SCOPED_TRACE(c.label);
    TempFolder own;
    const std::string file = own.path() + "/velunar/settings.ini";
    c.prepare(file);
    const std::string before = describePath(own.path());
    Settings unsavable(file);
    int handled = 0;
    const auto handling = unsavable.onProblem([&] { ++handled; });

    EXPECT_EQ(unsavable.find("LockType"), c.storedBefore);
    EXPECT_NO_THROW(unsavable.set("LockType", "MANUALL"));
    EXPECT_NO_THROW(unsavable.set("SavedTheme", "Dark"));
    EXPECT_EQ(unsavable.find("LockType"), std::optional<std::string>("MANUALL"));
    EXPECT_EQ(unsavable.find("SavedTheme"), std::optional<std::string>("Dark"));
    EXPECT_EQ(Settings(file).find("LockType"), c.storedBefore);
    EXPECT_EQ(unsavable.takeProblems(), std::vector<Problem>({{Problem::Kind::Unsaved, file}}));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(describePath(own.path()), before);

    // A handler set later hears about what is still waiting.
    Settings later(file);
    later.set("LockType", "STARTUP");
    int heard = 0;
    const auto hearing = later.onProblem([&] { ++heard; });
    EXPECT_EQ(heard, 1);
  }
}

TEST_F(SettingsFileTest, ChangesKeptInMemoryAreSavedByTheNextWriteThatCan) {
  fs::create_directories(path + ".lock");
  store.set("LockType", "STARTUP");
  fs::remove(path + ".lock");
  store.set("SavedTheme", "Dark");
  Settings other(path);
  EXPECT_EQ(other.find("LockType"), std::optional<std::string>("STARTUP"));
  EXPECT_EQ(other.find("SavedTheme"), std::optional<std::string>("Dark"));
}

struct UnreadableCase {
  const char* label;
  std::function<void(const std::string& path)> prepare;
};

const UnreadableCase unreadableFiles[] = {
    {"a folder", [](const std::string& path) { writeBytes(path + "/inside", "kept"); }},
    {"a FIFO", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"a link that leads nowhere",
     [](const std::string& path) { fs::create_symlink(fs::path(path).parent_path() / "gone.ini", path); }},
    {"a link to a FIFO",
     [](const std::string& path) {
       const std::string pipe = fs::path(path).parent_path() / "pipe";
       mkfifo(pipe.c_str(), 0600);
       fs::create_symlink(pipe, path);
     }},
    {"a link to itself", [](const std::string& path) { fs::create_symlink(path, path); }},
};

TEST_F(SettingsFileTest, WhatIsNotARegularFileIsNeverReadNorOverwritten) {
  for (const UnreadableCase& c : unreadableFiles) {
    SCOPED_TRACE(c.label);
    TempFolder own;
    const std::string file = own.path() + "/velunar/settings.ini";
    fs::create_directories(fs::path(file).parent_path());
    c.prepare(file);
    const std::string before = describePath(file);
    Settings unreadable(file);

    EXPECT_EQ(unreadable.find("LockType"), std::nullopt);
    EXPECT_EQ(unreadable.takeProblems(), std::vector<Problem>({{Problem::Kind::Unreadable, file}}));
    unreadable.set("LockType", "STARTUP");
    EXPECT_EQ(unreadable.find("LockType"), std::optional<std::string>("STARTUP"));
    EXPECT_EQ(unreadable.find("SavedTheme"), std::nullopt);
    EXPECT_TRUE(unreadable.takeProblems().empty()) << "reported once";
    EXPECT_EQ(describePath(file), before);
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path()))
      EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
  }
}

struct LinkCase {
  const char* label;
  // Makes the link at `path` to the file at `target`, both absolute.
  std::function<void(const std::string& path, const std::string& target)> link;
};

const LinkCase linkedFiles[] = {
    {"absolute link", [](const std::string& path, const std::string& target) { fs::create_symlink(target, path); }},
    {"relative link",
     [](const std::string& path, const std::string& target) {
       fs::create_symlink(fs::relative(target, fs::path(path).parent_path()), path);
     }},
    {"link to a link",
     [](const std::string& path, const std::string& target) {
       const std::string middle = fs::path(target).parent_path() / "middle.ini";
       fs::create_symlink(target, middle);
       fs::create_symlink(middle, path);
     }},
};

TEST_F(SettingsFileTest, WritesGoThroughASymbolicLinkThatStays) {
  for (const LinkCase& c : linkedFiles) {
    SCOPED_TRACE(c.label);
    TempFolder own;
    const std::string file = own.path() + "/velunar/settings.ini";
    const std::string target = own.path() + "/dotfiles/velunar.ini";
    writeBytes(target, "# mine\n[Tandemo]\nSavedTheme=Dark\n");
    fs::create_directories(fs::path(file).parent_path());
    c.link(file, target);
    const std::string link = fs::read_symlink(file);
    Settings linked(file);

    linked.set("LockType", "STARTUP");
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), link);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_NE(readBytes(target).find("# mine"), std::string::npos);
    EXPECT_NE(readBytes(target).find("LockType=STARTUP"), std::string::npos);
    EXPECT_EQ(linked.find("SavedTheme"), std::optional<std::string>("Dark"));
    EXPECT_TRUE(linked.takeProblems().empty());
  }
}

TEST_F(SettingsFileTest, DamagedTargetOfALinkIsKeptBesideItAndTheLinkStays) {
  const std::string target = folder.path() + "/dotfiles/velunar.ini";
  writeBytes(target, damagedFiles[0].bytes);
  fs::create_directories(fs::path(path).parent_path());
  fs::create_symlink(target, path);

  EXPECT_EQ(store.find("LockType"), std::nullopt);
  const std::optional<std::string> copy = keptCopy(store);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(fs::path(*copy).parent_path(), fs::path(target).parent_path());
  EXPECT_EQ(fs::path(*copy).filename().string().rfind("velunar.ini.broken-", 0), 0u);
  EXPECT_EQ(readBytes(*copy), damagedFiles[0].bytes);
  store.set("LockType", "STARTUP");
  EXPECT_EQ(fs::read_symlink(path), target);
  EXPECT_EQ(Settings(path).find("LockType"), std::optional<std::string>("STARTUP"));
  EXPECT_TRUE(store.takeProblems().empty());
}

TEST_F(SettingsFileTest, DefaultLocationFollowsTheEnvironmentAtEachConstruction) {
  const char* savedConfig = getenv("XDG_CONFIG_HOME");
  const char* savedHome = getenv("HOME");
  const std::string oldConfig = savedConfig ? savedConfig : "", oldHome = savedHome ? savedHome : "";
  const std::string home = folder.path() + "/home";
  setenv("HOME", home.c_str(), 1);

  struct Case {
    const char* config;  // nullptr: unset
    std::string expected;
  };
  const Case cases[] = {
      {"/first", "/first/velunar/settings.ini"},
      {"/second", "/second/velunar/settings.ini"},
      {"", home + "/.config/velunar/settings.ini"},
      {"relative/dir", home + "/.config/velunar/settings.ini"},
      {nullptr, home + "/.config/velunar/settings.ini"},
  };
  for (const Case& c : cases) {
    if (c.config) setenv("XDG_CONFIG_HOME", c.config, 1);
    else unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings().path(), c.expected);
  }

  if (savedConfig) setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
  if (savedHome) setenv("HOME", oldHome.c_str(), 1);
  else unsetenv("HOME");
}

// Runs `work` in a child process; its exit status says whether it went well.
pid_t inChild(const std::function<bool()>& work) {
  pid_t pid = fork();
  if (pid == 0) {
    bool ok = false;
    try {
      ok = work();
    } catch (...) {
    }
    _exit(ok ? 0 : 1);
  }
  return pid;
}

bool exitedCleanly(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Root reads any file whatever its mode: a child process that is "nobody" meets the refusals.
TEST_F(SettingsFileTest, FileRefusedByItsPermissionsIsLeftAsItIsAndChangesStayInMemory) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
  struct Case {
    const char* label;
    fs::perms file, folder;
    std::optional<std::string> readable;  // what the file gives when it can be read
    Problem::Kind problem;
  };
  const Case cases[] = {
      {"file of mode 000 in a folder open to all", fs::perms::none, fs::perms::all, std::nullopt,
       Problem::Kind::Unreadable},
      {"readable file in a read-only folder", fs::perms::owner_read | fs::perms::others_read,
       fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec, "STARTUP", Problem::Kind::Unsaved},
  };
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeBytes(path, "[Tandemo]\nLockType=STARTUP\n");
    // A lock anyone may take, so that what the store finds is only the file's or the folder's refusal.
    writeBytes(path + ".lock", "");
    fs::permissions(path + ".lock", static_cast<fs::perms>(0666));
    fs::permissions(path, c.file);
    fs::permissions(fs::path(path).parent_path(), c.folder);
    const std::string before = describePath(fs::path(path).parent_path());
    const pid_t child = inChild([&] {
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return false;
      Settings refused(path);
      if (refused.find("LockType") != c.readable) return false;
      refused.set("LockType", "MANUALL");
      return refused.find("LockType") == std::optional<std::string>("MANUALL") &&
             refused.takeProblems() == std::vector<Problem>({{c.problem, path}});
    });
    ASSERT_GT(child, 0);
    EXPECT_TRUE(exitedCleanly(child));
    EXPECT_EQ(describePath(fs::path(path).parent_path()), before);
    fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all);
    fs::remove_all(fs::path(path).parent_path());
  }
}

TEST_F(SettingsFileTest, ConcurrentWritersInTwoProcessesLoseNothing) {
  const int rounds = 100;
  store.set("Start", "1");
  auto writer = [&](const std::string& name) {
    return [&, name] {
      Settings own(path);
      for (int i = 0; i < rounds; ++i) own.set(name + std::to_string(i), std::to_string(i));
      return true;
    };
  };
  // A reader during the writes must never see a half-written file. It reads until both
  // writers are done (bounded, in case a writer fails).
  auto reader = [&] {
    Settings own(path);
    const std::string last = std::to_string(rounds - 1);
    for (int i = 0; i < 1000 * rounds; ++i) {
      if (own.find("Start") != std::optional<std::string>("1") || !own.takeProblems().empty()) return false;
      if (own.find("A" + last) && own.find("B" + last)) return true;
    }
    return false;
  };
  const pid_t children[] = {inChild(writer("A")), inChild(writer("B")), inChild(reader)};
  for (pid_t child : children) {
    ASSERT_GT(child, 0);
    EXPECT_TRUE(exitedCleanly(child));
  }
  for (const char* name : {"A", "B"})
    for (int i = 0; i < rounds; ++i)
      EXPECT_EQ(store.find(name + std::to_string(i)), std::optional<std::string>(std::to_string(i)))
          << name << i;
  EXPECT_TRUE(brokenCopies().empty());
}

}  // namespace
