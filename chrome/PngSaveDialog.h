#pragma once
#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/AsyncResult.h"

namespace Velunar {

using PngSaveAnswer = platform::AsyncResult<std::optional<std::string>>;

// Asks with the desktop's save dialog, modal over the window, where to save a
// PNG picture: titled `title`, opening in `folder` with `name` + ".png"
// suggested and "PNG File" as the one type. `done` runs later on the UI thread
// with the chosen path, or nothing when the user cancelled. A name typed
// without ".png" gets it ("lunch" becomes "lunch.png"); when a file of that
// longer name exists, the user is asked before it is replaced, and brought
// back to the dialog otherwise.
void askWhereToSavePng(const std::string& title, const std::string& folder, const std::string& name,
                       std::function<void(PngSaveAnswer)> done);

// Tests: the dialog is set up but not shown; `answerer` gets it and answers
// with a path, or nothing for a cancel. An empty function
// brings the dialog back.
void answerPngSaveForTesting(std::function<std::optional<std::string>(GtkFileChooser*)> answerer);

}  // namespace Velunar
