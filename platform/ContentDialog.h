#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Alignment.h"
#include "platform/Element.h"
#include "platform/Enums.h"
#include "platform/Subscription.h"

namespace platform {

struct ContentDialogButtonClickEventArgs {
  // Set by a click handler to keep the dialog open.
  bool Cancel = false;
};

// A modal dialog with a title, content of the caller's choosing and up to two
// buttons. Only one content dialog is open at a time.
//
// A ContentDialog is a handle: copies refer to the same dialog. The dialog owns
// its content widget tree. It is shown once; when it closes it lets go of its
// handlers and of `done`, so handlers may capture handles to their own dialog.
class ContentDialog {
 public:
  class Impl;
  using ButtonClickHandler = std::function<void(ContentDialog& sender, ContentDialogButtonClickEventArgs& args)>;

  ContentDialog();

  void setTitle(const std::string& value);
  // The dialog takes ownership of the content; an earlier content is destroyed.
  void setContent(const Element& value);
  // A button shows when its text is not empty as the dialog is shown. The
  // primary button is the affirmative one: it goes last, Enter in a text field
  // chooses it, and it is styled as suggested beside a secondary button.
  void setPrimaryButtonText(const std::string& value);
  void setSecondaryButtonText(const std::string& value);
  void setIsPrimaryButtonEnabled(bool value);
  void setIsSecondaryButtonEnabled(bool value);
  // After a click the dialog closes unless the handler sets args.Cancel; then
  // the focus goes back to the text field of the content that had it.
  Subscription onPrimaryButtonClick(ButtonClickHandler handler);
  Subscription onSecondaryButtonClick(ButtonClickHandler handler);
  // Applies to the dialog and all of its content; without one, the dialog
  // takes the default direction.
  void setFlowDirection(FlowDirection value);
  // The dialog opens no wider than this (in pixels) unless its content cannot be narrower.
  void setMaxWidth(int value);
  // A dialog is a window of its own placed by the window manager: these have no effect.
  void setHorizontalAlignment(HorizontalAlignment value);
  void setVerticalAlignment(VerticalAlignment value);

  // Shows the dialog and returns at once. `done` runs later on the UI thread,
  // from the main loop, once the dialog has closed (by Hide, a button, Escape or
  // closing the window). Throws std::runtime_error("Another dialog is already
  // open") while a content dialog is open, and std::logic_error when this
  // dialog has been shown before.
  void ShowAsync(std::function<void()> done);
  void Hide();

 private:
  explicit ContentDialog(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
