#pragma once
#include <functional>
#include <string>

#include "web/WebView.h"

typedef struct _WebKitFindController WebKitFindController;

namespace Velunar {

// Finds text in the web view's page: the engine marks every match, shows the
// current one, and counts them.
class PageFinder {
 public:
  // More matches than this are counted as "more than".
  static constexpr unsigned maxCount = 1000;

  // `counted` gets the number of matches of each search; above maxCount, maxCount + 1.
  PageFinder(WebView view, std::function<void(unsigned)> counted);
  ~PageFinder();
  PageFinder(const PageFinder&) = delete;
  PageFinder& operator=(const PageFinder&) = delete;

  // The matches of `text` in any letter case, wrapping around at the end; "" unmarks them.
  void find(const std::string& text);
  void next();
  void previous();

 private:
  WebKitFindController* controller_;
  std::function<void(unsigned)> counted_;
};

}  // namespace Velunar
