#pragma once
#include <exception>
#include <optional>
#include <utility>

namespace platform {

// What an asynchronous operation ended with: its value, or the error that stopped it.
template <typename T>
class AsyncResult {
 public:
  static AsyncResult success(T value) {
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
      return success(work());
    } catch (...) {
      return failure(std::current_exception());
    }
  }

  // The value; rethrows the operation's error.
  T& get() {
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

 private:
  AsyncResult() = default;
  std::optional<T> value_;
  std::exception_ptr error_;
};

template <>
class AsyncResult<void> {
 public:
  static AsyncResult success() { return AsyncResult(); }
  static AsyncResult failure(std::exception_ptr error) {
    AsyncResult result;
    result.error_ = std::move(error);
    return result;
  }
  template <typename Work>
  static AsyncResult of(Work&& work) {
    try {
      work();
      return success();
    } catch (...) {
      return failure(std::current_exception());
    }
  }

  // Rethrows the operation's error, if it had one.
  void get() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  AsyncResult() = default;
  std::exception_ptr error_;
};

}  // namespace platform
