#pragma once
#include <sigc++/trackable.h>

#include <functional>
#include <string>

#include "platform/Event.h"
#include "platform/UICommand.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

namespace platform {

// The window the message and content dialogs show: libadwaita's message dialog,
// with a heading, a body, optional content below them and a row of responses.
// The window never closes by itself: a response, Escape or closing the window
// only reports an answer, and the owner dismisses the window when it is done.
class ResponseWindow : public sigc::trackable {
 public:
  ResponseWindow();
  ~ResponseWindow();
  ResponseWindow(const ResponseWindow&) = delete;
  ResponseWindow& operator=(const ResponseWindow&) = delete;

  GtkWindow* window() const;
  void setHeading(const std::string& value);
  void setBody(const std::string& value);
  // The window owns the content from here on; an earlier content is destroyed.
  // Enter in a text field of the content chooses the default response.
  void setContent(GtkWidget* content);

  // Responses show in the order added, side by side; on a narrow window they
  // stack, the last one on top.
  void addResponse(const std::string& id, const std::string& label, CommandAppearance appearance = CommandAppearance::Default);
  bool hasResponse(const std::string& id) const;
  void setResponseLabel(const std::string& id, const std::string& label);
  void setResponseEnabled(const std::string& id, bool enabled);
  // The response Enter chooses.
  void setDefaultResponse(const std::string& id);
  // The answer of Escape and of closing the window; it need not be a response shown.
  void setCloseResponse(const std::string& id);
  // Runs once per answer, on the UI thread.
  Subscription onResponse(std::function<void(const std::string& id)> handler);

  // Shows the window modal above the window the user is in.
  void present();
  void dismiss();
  // Puts the focus back in the text field of the content that had it last (the
  // first one when none had), keeping what was typed and the cursor.
  void focusContent();

 private:
  void respond(const std::string& id);
  void answerClose();
  void rememberFocus();

  GtkWidget* dialog_;
  GtkWidget* content_ = nullptr;
  GtkWidget* lastField_ = nullptr;
  Event<const std::string&> responded_;
  bool closeRequested_ = false;
};

}  // namespace platform
