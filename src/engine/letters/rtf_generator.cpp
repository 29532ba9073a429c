/*
 * Builds the document as one string, where an empty string means not begun. Write adds the header
 * when it is needed and then goes through Append, which guards the capacity; End closes the group
 * that the header opened, after which the document can be saved.
 */
#include "engine/letters/rtf_generator.h"

#include <fmt/format.h>

#include "foundation/diagnostics.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/geometry.h"
#include "platform/os/files.h"

namespace quillforge {
namespace {

constexpr double kSmallestPoints = 6;
constexpr double kLargestPoints = 20;
constexpr double kTwipsPerInch = 1440;

constexpr std::string_view kFixedHeader = R"({\fonttbl)"
                                          R"({\f0\fswiss\fcharset0 Arial;})"
                                          R"({\f1\froman\fcharset0 Roman;})"
                                          R"({\f2\fmodern\fcharset0 Courier;})"
                                          R"(})"
                                          R"({\*\generator Zarmo;})"
                                          R"(\viewkind4\uc1\pard)";

}  // namespace

void cgenrtf::SetFont(char face, double points) {
  face = ToUpper(face);
  font_ = face == 'C' ? Font::kCourier : face == 'R' ? Font::kRoman : Font::kArial;
  if (points >= kSmallestPoints && points <= kLargestPoints) half_points_ = Saturate(points * 2);
  // Before Begin this append is refused, which does no harm: the header carries the font switch
  // itself.
  Append(FontSwitch());
}

void cgenrtf::Begin() {
  if (begun()) return;
  document_ = fmt::format(R"({{\rtf1\ansi\deff{}{}{})", static_cast<int>(font_), kFixedHeader,
                          FontSwitch());
}

bool cgenrtf::Append(std::string_view rtf) {
  if (!begun() || ended_) return false;
  // Appends stop at 63,999 bytes, so the closing brace brings the document to 64,000 at most.
  if (document_.size() + rtf.size() >= kCapacity) {
    DebugTrace("cgenrtf overflow");
    return false;
  }
  document_ += rtf;
  return true;
}

bool cgenrtf::End() {
  if (ended_) return false;
  // Even a document without any writes gets its header, so that the brace has a group to close.
  Begin();
  document_ += '}';
  ended_ = true;
  return true;
}

void cgenrtf::Clear() {
  // Emptying the string also makes the next write begin with a new header.
  document_.clear();
  ended_ = false;
}

bool cgenrtf::SaveToFile(std::string_view path) const {
  const bool saved = ended_ && !path.empty() && ReplaceFile(path, AsBytes(document_));
  if (!saved) DebugTrace("cgenrtf disk write");
  return saved;
}

bool cgenrtf::Write(std::string_view control_words) {
  Begin();
  return Append(control_words);
}

bool cgenrtf::SetMargin(char side, double inches) {
  // A left margin of 1.25 inches becomes {\margl1800}.
  return Write(fmt::format(R"({{\marg{}{}}})", side, Saturate(inches * kTwipsPerInch)));
}

// The blank keeps a digit of the text out of the size.
std::string cgenrtf::FontSwitch() const {
  return fmt::format(R"(\f{}\fs{} )", static_cast<int>(font_), half_points_);
}

}  // namespace quillforge
