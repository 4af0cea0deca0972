#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Page;

// What a frame navigates to: a page class by its full name, and how to build one.
struct PageType {
  std::string FullName;
  std::function<std::unique_ptr<Page>()> create;

  bool operator==(const PageType& other) const { return FullName == other.FullName; }
};

template <typename P>
PageType pageTypeOf(std::string fullName) {
  return PageType{std::move(fullName), [] { return std::unique_ptr<Page>(std::make_unique<P>()); }};
}

}  // namespace platform
