#pragma once
#include <functional>
#include <memory>
#include <vector>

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

  // The listener stays subscribed while the returned token lives.
  std::shared_ptr<Listener> onChanged(Listener listener) {
    auto token = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(token);
    return token;
  }

 private:
  void notify() {
    for (auto& weak : listeners_)
      if (auto listener = weak.lock()) (*listener)();
  }
  std::vector<T> items_;
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace platform
