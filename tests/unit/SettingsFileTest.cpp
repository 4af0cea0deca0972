#include "platform/SettingsFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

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

class SettingsFileTest : public testing::Test {
 protected:
  // Throws if the settings folder does not exist yet, because directory_iterator cannot open it;
  // call it after something has been written there.
  std::vector<std::string> brokenCopies() const {
    std::vector<std::string> found;
    // With a start position of 0, rfind can match only at the beginning of the name, so this is a
    // prefix test.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      if (entry.path().filename().string().rfind("settings.ini.broken-", 0) == 0) found.push_back(entry.path().string());
    return found;
  }

  // Members are initialised in the order they are declared: path needs folder, and store needs
  // path. Keep this order.
  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
  platform::SettingsFile store{path};
};

TEST_F(SettingsFileTest, AbsentKeyReadsAsNothingAndCreatesNothing) {
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::nullopt);
  // Not even the folder may appear: a mere read leaves the disk untouched.
  EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
  store.write("Tandemo", "SavedTheme", "Dark");
  // This time the file and the group exist and only the key is absent, a different route to the
  // same answer.
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::nullopt);
}

// The optional carries the difference: nullopt means never stored, while an engaged empty string
// means stored as empty.
TEST_F(SettingsFileTest, EmptyValueIsNotAbsent) {
  store.write("Tandemo", "LockType", "");
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::optional<std::string>(""));
}

TEST_F(SettingsFileTest, KeysAndGroupsMatchExactly) {
  store.write("Tandemo", "ManualLockLastStaus", "LOCKED");
  store.write("Tandemo", "LockType", "MANUALL");
  // Each pair differs from a stored one in a single respect, such as a letter, the case, a blank,
  // the length or the group. The stored key is spelled "Staus", so the usual spelling has to miss.
  const std::pair<const char*, const char*> nearMisses[] = {
      {"Tandemo", "ManualLockLastStatus"}, {"Tandemo", "manualLockLastStaus"}, {"Tandemo", "MANUALLOCKLASTSTAUS"},
      {"Tandemo", "ManualLockLastStaus "}, {"Tandemo", "lockType"},            {"Tandemo", "Locktype"},
      {"Tandemo", "LockTypes"},            {"Tandemo", "Lock Type"},           {"tandemo", "LockType"},
      {"Tandem", "LockType"},
  };
  // The s suffix keeps all 14 characters, NUL included. As a plain literal the key would end at
  // the NUL and match LockType, and for the same reason it cannot sit in the table of const char*
  // above.
  EXPECT_EQ(store.read("Tandemo", "LockType\0Extra"s), std::nullopt);
  for (const auto& [group, key] : nearMisses) {
    SCOPED_TRACE(testing::Message() << group << "/" << key);
    EXPECT_EQ(store.read(group, key), std::nullopt);
  }
  EXPECT_EQ(store.read("Tandemo", "ManualLockLastStaus"), std::optional<std::string>("LOCKED"));
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::optional<std::string>("MANUALL"));
}

TEST_F(SettingsFileTest, AnyTextRoundTripsThroughTheFile) {
  // Blanks at the ends, line breaks and backslashes would be lost or changed in a plain key=value
  // line. "\\n stays literal" is a backslash and an n, and must not come back as a line break.
  const std::vector<std::string> values = {
      "", " ", "  leading", "trailing  ", " both ", "\ttab first", "tab last\t", "line one\nline two", "cr\r\nlf\n",
      "a=b=c", "[Group]", "#not a comment", ";semicolon;list;", "back\\slash", "\\n stays literal", "\\", "\\s",
      "\u00fcn\u00efc\u00f8d\u00e9 \u2603 \U0001F600", "1|22|333", std::string(4000, 'x'),
  };
  for (std::size_t i = 0; i < values.size(); ++i) store.write("Tandemo", "Key" + std::to_string(i), values[i]);
  // A new store has nothing in memory, so the values it gives must have come through the file.
  platform::SettingsFile other(path);
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "value " << i);
    EXPECT_EQ(other.read("Tandemo", "Key" + std::to_string(i)), std::optional<std::string>(values[i]));
  }
}

TEST_F(SettingsFileTest, RefusesWhatItCannotStoreExactlyAndKeepsTheFile) {
  store.write("Tandemo", "LockType", "STARTUP");
  const std::string before = readBytes(path);
  struct Case {
    const char* label;
    std::string group, key, value;
  };
  // Written as they are, many of these would be read back as something else: "Lock=Type" with
  // value "v" gives the line Lock=Type=v, which is key Lock with value Type=v, and "#LockType"
  // turns into a comment.
  const Case cases[] = {
      {"empty key", "Tandemo", "", "v"},
      {"key with leading blank", "Tandemo", " LockType", "v"},
      {"key with trailing blank", "Tandemo", "LockType ", "v"},
      {"key with '='", "Tandemo", "Lock=Type", "v"},
      {"key with locale suffix", "Tandemo", "LockType[de]", "v"},
      {"key with ']'", "Tandemo", "Lock]Type", "v"},
      {"key with line break", "Tandemo", "Lock\nType", "v"},
      {"key read back as a comment", "Tandemo", "#LockType", "v"},
      {"key not UTF-8", "Tandemo", "Lock\xffType", "v"},
      {"empty group", "", "LockType", "v"},
      {"group with ']'", "Tan]demo", "LockType", "v"},
      {"group with line break", "Tan\ndemo", "LockType", "v"},
      {"value not UTF-8", "Tandemo", "LockType", "\xff\xfe"},
      {"value with NUL", "Tandemo", "LockType", "a\0b"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THROW(store.write(c.group, c.key, c.value), std::invalid_argument);
    // Compared after each case, so a refusal that had already touched the file is pinned to the
    // input that caused it.
    EXPECT_EQ(readBytes(path), before);
  }
}

TEST_F(SettingsFileTest, FileIsPrivateToTheUser) {
  store.write("Tandemo", "LockType", "MANUALL");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The folder was made by the write above, so this checks the mode the store gives it, 0700.
  EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions(), fs::perms::owner_all);
  // Opens the file to others, mode 0604. The next write has to bring back 0600 rather than carry
  // the wider mode over.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  store.write("Tandemo", "LockType", "STARTUP");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Two stores take turns on one file, then the file is changed behind both. A store that answered
// from values it had read earlier would fail at one of these steps.
TEST_F(SettingsFileTest, EveryReadSeesTheFileAsItIsNow) {
  platform::SettingsFile other(path);
  store.write("Tandemo", "SavedTheme", "Dark");
  EXPECT_EQ(other.read("Tandemo", "SavedTheme"), std::optional<std::string>("Dark"));
  other.write("Tandemo", "SavedTheme", "Light");
  EXPECT_EQ(store.read("Tandemo", "SavedTheme"), std::optional<std::string>("Light"));
  writeBytes(path, "[Tandemo]\nSavedTheme=Edited\n");
  EXPECT_EQ(store.read("Tandemo", "SavedTheme"), std::optional<std::string>("Edited"));
}

TEST_F(SettingsFileTest, WritingKeepsCommentsOtherGroupsAndTranslations) {
  // name[de] is a key that write refuses to store, yet one already in the file has to survive when
  // another key is changed.
  writeBytes(path, "# kept by hand\n[Other]\nx=1\nname[de]=Name\n[Tandemo]\nLockType=STARTUP\n");
  store.write("Tandemo", "LockType", "MANUALL");
  const std::string after = readBytes(path);
  EXPECT_NE(after.find("# kept by hand"), std::string::npos);
  EXPECT_NE(after.find("name[de]=Name"), std::string::npos);
  EXPECT_EQ(store.read("Other", "x"), std::optional<std::string>("1"));
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::optional<std::string>("MANUALL"));
}

// The bytes are a std::string so that they can contain NULs; such literals need the s suffix or
// they are cut at the first one.
struct DamageCase {
  const char* label;
  std::string bytes;
};

// "\x7f" stands apart from "ELF" because E is a hex digit and would be drawn into the escape. In
// the UTF-8 case, c3 announces a two-byte character but 28 cannot continue it. The last case has
// its damage in SavedTheme while the tests read LockType, so one bad value condemns the whole
// file. Other tests use the first entry by its index.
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
    platform::SettingsFile damaged(file);
    writeBytes(file, c.bytes);

    EXPECT_EQ(damaged.read("Tandemo", "LockType"), std::nullopt);
    std::optional<std::string> notice = damaged.takeDamageNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(fs::path(*notice).parent_path(), fs::path(file).parent_path());
    EXPECT_EQ(fs::path(*notice).filename().string().rfind("settings.ini.broken-", 0), 0u);
    EXPECT_EQ(readBytes(*notice), c.bytes);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(damaged.takeDamageNotice(), std::nullopt);

    damaged.write("Tandemo", "LockType", "STARTUP");
    EXPECT_EQ(damaged.read("Tandemo", "LockType"), std::optional<std::string>("STARTUP"));
    EXPECT_EQ(readBytes(*notice), c.bytes);
    EXPECT_EQ(damaged.takeDamageNotice(), std::nullopt);
  }
}

TEST_F(SettingsFileTest, DamageFoundByAWriteIsKeptAsideToo) {
  writeBytes(path, damagedFiles[0].bytes);
  store.write("Tandemo", "LockType", "STARTUP");
  std::optional<std::string> notice = store.takeDamageNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(readBytes(*notice), damagedFiles[0].bytes);
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::optional<std::string>("STARTUP"));
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileIsKeptAside) {
  writeBytes(path + "/inside", "kept");
  store.write("Tandemo", "LockType", "STARTUP");
  std::optional<std::string> notice = store.takeDamageNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(readBytes(*notice + "/inside"), "kept");
  EXPECT_EQ(store.read("Tandemo", "LockType"), std::optional<std::string>("STARTUP"));
}

TEST_F(SettingsFileTest, EachDamagedFileGetsItsOwnCopy) {
  for (const DamageCase& c : damagedFiles) {
    // The previous round's file was moved aside, so this puts a new damaged file at the same path,
    // with the same store still in use.
    writeBytes(path, c.bytes);
    EXPECT_EQ(store.read("Tandemo", "LockType"), std::nullopt);
  }
  std::vector<std::string> kept;
  for (const std::string& copy : brokenCopies()) kept.push_back(readBytes(copy));
  // Equal counts show that no copy replaced an earlier one. The contents are then searched for,
  // since a directory is listed in no particular order.
  ASSERT_EQ(kept.size(), std::size(damagedFiles));
  for (const DamageCase& c : damagedFiles)
    EXPECT_NE(std::find(kept.begin(), kept.end(), c.bytes), kept.end()) << c.label;
}

TEST_F(SettingsFileTest, UnwritableLocationThrowsOnWriteOnly) {
  writeBytes(folder.path() + "/not-a-folder", "x");
  platform::SettingsFile blocked(folder.path() + "/not-a-folder/velunar/settings.ini");
  EXPECT_EQ(blocked.read("Tandemo", "LockType"), std::nullopt);
  EXPECT_THROW(blocked.write("Tandemo", "LockType", "MANUALL"), std::runtime_error);
}

TEST_F(SettingsFileTest, DefaultLocationFollowsTheEnvironmentAtEachConstruction) {
  const char* savedConfig = getenv("XDG_CONFIG_HOME");
  const char* savedHome = getenv("HOME");
  // Copied at once, because a later setenv may invalidate what getenv returned. After that the
  // pointers only tell whether a variable was set.
  const std::string oldConfig = savedConfig ? savedConfig : "", oldHome = savedHome ? savedHome : "";
  const std::string home = folder.path() + "/home";
  setenv("HOME", home.c_str(), 1);

  struct Case {
    const char* config;  // nullptr: unset
    std::string expected;
  };
  // An XDG_CONFIG_HOME that is empty or relative counts as unset, and the path falls back to
  // .config under HOME.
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
    // A new store for each case, since the location is worked out when it is constructed.
    EXPECT_EQ(platform::SettingsFile().path(), c.expected);
  }

  // A variable that was unset is unset again instead of being left empty, so that later tests find
  // the environment unchanged.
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
    // An exception must not leave this function in the child, or the child would carry on with the
    // parent's tests.
    try {
      ok = work();
    } catch (...) {
    }
    // _exit skips the exit handlers and the buffered output inherited from the parent, which exit
    // would run and flush a second time.
    _exit(ok ? 0 : 1);
  }
  return pid;
}

bool exitedCleanly(pid_t pid) {
  int status = 0;
  // The exit status means something only after a normal exit, so WIFEXITED is tested first; a
  // child killed by a signal counts as failed.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsFileTest, ConcurrentWritersInTwoProcessesLoseNothing) {
  const int rounds = 100;
  store.write("Tandemo", "Start", "1");
  auto writer = [&](const std::string& name) {
    return [&, name] {
      platform::SettingsFile own(path);
      for (int i = 0; i < rounds; ++i) own.write("Tandemo", name + std::to_string(i), std::to_string(i));
      return true;
    };
  };
  // A reader during the writes must never see a half-written file. It reads until both
  // writers are done (bounded, in case a writer fails).
  auto reader = [&] {
    platform::SettingsFile own(path);
    const std::string last = std::to_string(rounds - 1);
    for (int i = 0; i < 1000 * rounds; ++i) {
      if (own.read("Tandemo", "Start") != std::optional<std::string>("1") || own.takeDamageNotice()) return false;
      if (own.read("Tandemo", "A" + last) && own.read("Tandemo", "B" + last)) return true;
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
      EXPECT_EQ(store.read("Tandemo", name + std::to_string(i)), std::optional<std::string>(std::to_string(i)))
          << name << i;
  EXPECT_TRUE(brokenCopies().empty());
}

}  // namespace
