#pragma once
// One libspng context owned for one call, so every return path frees it.

#include <spng.h>

namespace pict {

class SpngContext {
 public:
  explicit SpngContext(int flags) : ctx_(spng_ctx_new(flags)) {}
  ~SpngContext() { spng_ctx_free(ctx_); }
  SpngContext(const SpngContext&) = delete;
  SpngContext& operator=(const SpngContext&) = delete;

  spng_ctx* get() const { return ctx_; }
  explicit operator bool() const { return ctx_ != nullptr; }

 private:
  spng_ctx* ctx_;
};

}  // namespace pict
