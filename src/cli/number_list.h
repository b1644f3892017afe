#pragma once
// The whole numbers of the batch tool's words: a setting's value ("--quality 75", "--hotspot
// 3,4") and an operation's argument ("move=10,-5", "resize=640x480", "select=1,2,30,40"). One
// reading for all of them, so that every word takes the same forms: decimal digits with an
// optional leading minus, no plus, no spaces, nothing empty between two separators.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/pixel_rect.h"

namespace pict::cli {

struct PixelSize {
  int32_t width = 0;
  int32_t height = 0;
};

std::optional<int32_t> ParseWholeNumber(std::string_view text);

// Numbers with `separator` between them; nullopt unless each is a whole number and, when
// `count` is not 0, there are exactly `count` of them.
std::optional<std::vector<int32_t>> ParseNumbers(std::string_view text, char separator,
                                                 size_t count = 0);

// "WxH" with both sides at least 1.
std::optional<PixelSize> ParseSize(std::string_view text);

// "X,Y,W,H" with W and H at least 1 and the far edges within int32_t.
std::optional<PixelRect> ParseRectangle(std::string_view text);

}  // namespace pict::cli
