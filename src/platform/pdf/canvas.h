// Canvas writes the content stream of one page.
//
// Each painting call takes the state that it is to be painted in and writes only the settings that
// differ from the stream's. Nothing else writes to the stream, and each call writes whole objects,
// so the stream is balanced whatever the order of calls.

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/pdf/graphics_state.h"

namespace quillforge::pdf {

// The handles that a page uses. The stream names each by its kind's prefix and its number.
struct Resources {
  static constexpr std::string_view kFontPrefix = "/F";
  static constexpr std::string_view kImagePrefix = "/I";
  static constexpr std::string_view kGstatePrefix = "/G";

  std::set<int> fonts;
  std::set<int> images;
  std::set<int> gstates;
};

// A path that has not been painted yet.
class Path {
 public:
  void MoveTo(const Frame& frame, Position point);
  // False when there is no point to start from.
  bool LineTo(const Frame& frame, Position point);
  void AddRectangle(const Frame& frame, Position corner, double width, double height);
  void Clear();

  bool empty() const { return operators_.empty(); }
  const std::string& operators() const { return operators_; }

 private:
  std::string operators_;
  std::optional<Position> start_;  // A move is written only once a line follows it.
};

class Canvas {
 public:
  // In a tagged document one of these comes before each painting call.
  void MarkAsArtifact();
  void MarkAsContent(std::string_view tag, int content_id);

  void Stroke(const GraphicsState& state, const Path& path);
  void Fill(const GraphicsState& state, const Path& path);
  void ShowText(const GraphicsState& state, std::string_view encoded, Position start);
  void ShowImage(const GraphicsState& state, int image, Position corner, double width,
                 double height);

  // The whole stream, valid for as long as the canvas.
  std::string_view Finish();
  const Resources& resources() const { return resources_; }

 private:
  enum class Mark { kNone, kArtifact, kContent };

  void EndMark();
  void UseStroke(const GraphicsState& state);
  void UseFill(const GraphicsState& state);
  void UseGstate(const GraphicsState& state);
  void UseFont(const GraphicsState& state);
  void WriteResource(std::string_view prefix, int handle, std::set<int>& used);

  std::string stream_;
  GraphicsState written_;
  Mark mark_ = Mark::kNone;
  Resources resources_;
};

}  // namespace quillforge::pdf
