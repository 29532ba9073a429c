// The numbers of the macros that other macros are made of.

#pragma once

namespace quillforge {

inline constexpr int kLowPlainBoxMacro = 6;
inline constexpr int kPlainBoxMacro = 7;
inline constexpr int kLowRuledBoxMacro = 9;
inline constexpr int kLabelledDateMacro = 20;
inline constexpr int kOpenToppedBoxMacro = 21;
inline constexpr int kBulletMacro = 123;
inline constexpr int kShortRuleMacro = 1025;
inline constexpr int kCodeBoxMacro = 2330;

}  // namespace quillforge
