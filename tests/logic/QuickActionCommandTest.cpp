#include "chrome/QuickActionCommand.h"

#include <gtest/gtest.h>

namespace {

using Velunar::QuickActionCommand;

TEST(QuickActionCommandTest, TagsAreComparedLowerCased) {
  const struct {
    const char* tag;
    std::optional<QuickActionCommand> command;
  } cases[] = {
      {"FullScreen", QuickActionCommand::FullScreen},
      {"fullscreen", QuickActionCommand::FullScreen},
      {"Screenshot", QuickActionCommand::Screenshot},
      {"SCREENSHOT", QuickActionCommand::Screenshot},
      {"Refresh", QuickActionCommand::Refresh},
      {"Lock", QuickActionCommand::Lock},
      {"LOCK", QuickActionCommand::Lock},
      {"", std::nullopt},
      {"Full Screen", std::nullopt},
      {"lock ", std::nullopt},
      {" refresh", std::nullopt},
      {"Reload", std::nullopt},
      {"screenshots", std::nullopt},
      {"0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Velunar::quickActionCommand(c.tag), c.command) << '"' << c.tag << '"';
}

}  // namespace
