#pragma once
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// What an asynchronous operation ended with: its value, or the error that stopped it.
template <typename T>
class AsyncResult {
  // A void operation still needs something to mark its success.
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  static AsyncResult success(Value value = {}) {
    AsyncResult result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static AsyncResult failure(std::exception_ptr error) {
    AsyncResult result;
    result.error_ = std::move(error);
    return result;
  }
  // Runs `work` and keeps what it returns or throws.
  template <typename Work>
  static AsyncResult of(Work&& work) {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        return success();
      } else {
        return success(work());
      }
    } catch (...) {
      return failure(std::current_exception());
    }
  }

  // The value; rethrows the operation's error.
  std::add_lvalue_reference_t<T> get() {
    if (error_) std::rethrow_exception(error_);
    if constexpr (!std::is_void_v<T>) return *value_;
  }

 private:
  AsyncResult() = default;
  std::optional<Value> value_;
  std::exception_ptr error_;
};

}  // namespace platform
