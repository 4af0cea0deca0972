#pragma once
#include <functional>
#include <string>

#include "platform/ResourceLoader.h"

namespace platform {

// A message with a title and the platform's single dismiss button, texts read
// by key with the caller's loader. `done` runs once the message is dismissed.
void showTitledMessage(const platform::ResourceLoader& loader, const std::string& contentKey,
                       const std::string& titleKey, std::function<void()> done);

// A question with a cancel command (Id 0) and a confirming command (Id 1), in
// that order, texts read by key. The confirming command is for a step that
// cannot be undone: it shows as destructive, and Enter and Escape choose cancel.
// `done` gets true only when the command with Id 1 was chosen; dismissing the
// dialog any other way does not confirm.
void confirmWithCommands(const std::string& titleKey, const std::string& contentKey, const std::string& cancelKey,
                         const std::string& confirmKey, std::function<void(bool confirmed)> done);

// A message without a title, for a fixed text or a failure's own message.
void showPlainMessage(const std::string& text, std::function<void()> done = {});

}  // namespace platform
