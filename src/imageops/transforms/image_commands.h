#pragma once
// The Image menu commands whose pixel work lives in this folder. The dispatcher hands their
// numbers straight to ApplyQuarterTurnCommand and ApplyEffect.

namespace pict {

constexpr int kRotate90Command = 4110;
constexpr int kRotate180Command = 4111;
constexpr int kRotate270Command = 4112;

constexpr int kEdgeDetectionCommand = 4116;
constexpr int kEmbossCommand = 4117;
constexpr int kGreyscaleAverageCommand = 4118;
constexpr int kGreyscaleLumaCommand = 4119;
constexpr int kNegativeCommand = 4120;
constexpr int kFlipHorizontalCommand = 4121;
constexpr int kFlipVerticalCommand = 4122;
constexpr int kSwitchToRbgCommand = 4123;
constexpr int kSwitchToGrbCommand = 4124;
constexpr int kSwitchToGbrCommand = 4125;
constexpr int kSwitchToBgrCommand = 4126;
constexpr int kSwitchToBrgCommand = 4127;

}  // namespace pict
