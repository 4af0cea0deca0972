#pragma once
#include <sigc++/signal.h>

#include <functional>
#include <vector>

#include "platform/Subscription.h"

namespace platform {

// A list that tells its views when it changes. Views subscribe through
// onChanged and are told after every insertion and after clearing.
template <typename T>
class ObservableCollection {
 public:
  using Listener = std::function<void()>;

  void Append(T item) {
    items_.push_back(std::move(item));
    notify();
  }
  void Clear() {
    items_.clear();
    notify();
  }
  std::size_t Size() const { return items_.size(); }
  const T& GetAt(std::size_t index) const { return items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // A listener's error reaches the caller of the change.
  Subscription onChanged(Listener listener) { return Subscription(changed_.connect(std::move(listener))); }

 private:
  void notify() { changed_.emit(); }
  std::vector<T> items_;
  sigc::signal<void()> changed_;
};

}  // namespace platform
