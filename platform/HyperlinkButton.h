#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

namespace platform {

// A link. With a NavigateUri, a click hands the address to the desktop's
// default handler (browser, mail program); Click is raised either way.
class HyperlinkButton : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  HyperlinkButton() = default;
  explicit HyperlinkButton(GtkWidget* widget);

  std::string NavigateUri() const;
  void setNavigateUri(const std::string& uri);
  Subscription onClick(std::function<void(Element sender)> handler);
};

}  // namespace platform
