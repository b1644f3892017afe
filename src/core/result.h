#pragma once
// The one error model of the program: a named code plus a message a user can read.
// Malformed input, refused sizes and failed writes travel as values and end in a message box
// or a line on stderr, never in an exception or an assert.

#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include "core/translation.h"

namespace pict {

enum class ErrorCode {
  InvalidArgument,  // a caller or a user gave a value outside what the operation accepts
  Truncated,        // the data ends before a structure it announced
  Malformed,        // the data contradicts its own format
  Unsupported,      // valid for its format, but a variant we do not read
  TooLarge,         // dimensions or pixel count over the program's limits
  Io,               // the operating system refused a read or write
  Cancelled,        // the user chose not to go on
};

// The one text for a command that ran out of memory, or of threads to run on; shown through
// Tr("Message", ...), which allocates nothing.
inline constexpr std::string_view kOutOfMemoryText =
    PICT_TR_NOOP("Message", "There is not enough memory to finish this command.");

// The text for an exception that ends a command: running out of memory or threads (a thread
// that cannot start reports EAGAIN) says so; any other system error says what the system said.
inline std::string TextOfSystemError(const std::system_error& e) {
  if (e.code() == std::errc::resource_unavailable_try_again ||
      e.code() == std::errc::not_enough_memory)
    return Tr("Message", kOutOfMemoryText.data());
  return e.code().message() + ".";
}

struct Error {
  ErrorCode code;
  std::string message;
};

inline Error MakeError(ErrorCode code, std::string message) {
  return {code, std::move(message)};
}

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }

  const Error& error() const { return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

// Result<void>: success carries nothing.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)), failed_(true) {}
  static Status Ok() { return {}; }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return error_; }

 private:
  Error error_{ErrorCode::InvalidArgument, {}};
  bool failed_ = false;
};

}  // namespace pict

// Returns the error of a failed Status or Result from the enclosing function.
#define PICT_TRY(expr)                                           \
  do {                                                           \
    auto&& pict_try_result_ = (expr);                            \
    if (!pict_try_result_.ok()) return pict_try_result_.error(); \
  } while (false)
