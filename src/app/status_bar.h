#pragma once
// The status bar's texts. Before its parts are set it has one part holding a tab and
// "Pictorine"; then four parts whose right edges are 125, 250, 375 and the end of the bar.
// A text that begins with a tab is centred in its part.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pict {

class StatusBar {
 public:
  static constexpr int kPartCount = 4;

  void setParts(const std::array<int32_t, kPartCount>& rightEdges) {
    edges_ = rightEdges;
    partCount_ = kPartCount;
  }
  void setText(int part, std::string_view text) {
    if (part >= 0 && part < kPartCount) texts_[part] = text;
  }

  int partCount() const { return partCount_; }
  const std::array<int32_t, kPartCount>& rightEdges() const { return edges_; }
  const std::string& text(int part) const { return texts_[part]; }

 private:
  int partCount_ = 1;
  std::array<int32_t, kPartCount> edges_{-1, -1, -1, -1};
  std::array<std::string, kPartCount> texts_{"\tPictorine", "", "", ""};
};

}  // namespace pict
