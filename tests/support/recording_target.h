// A drawing target that draws nothing and remembers everything.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pages/draw_target.h"

namespace quillforge::test {

struct DrawnText {
  Point at;
  std::string text;
  std::string font;
  TextAnchor anchor = TextAnchor::kStart;
  ColorRef colour = kRgbBlack;
  double degrees = 0;
  double font_scale = 1;
  std::optional<FieldFlow> flow;  // of a form's text item or data field
  std::optional<int> outline_width;
};

struct DrawnLine {
  Point from;
  Point to;
  Stroke stroke;
};

struct DrawnFill {
  Rect rect;
  ColorRef colour = kRgbBlack;
};

class RecordingTarget : public DrawTarget {
 public:
  // The same in every font, so that tests can reckon with them.
  static constexpr int kCharacterWidth = 50;
  static constexpr int kTextHeight = 100;

  explicit RecordingTarget(const TargetTraits& traits = kPdfTraits) : DrawTarget(traits) {}

  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::vector<DrawnFill> fills;
  std::vector<Rect> colour_tests;

  // All of the above in the order of drawing, each as a line such as these:
  //   text 100,200 H10 'Total'        text 100,200 H10 end 'Total' #0000ff
  //   line 0,0-50,0 w7 dotted         fill 0,0-50,20 #eeeeee
  // Black, a start anchor and an angle of 0 are not written; colours are 0xBBGGRR.
  std::vector<std::string> log;

  // The texts alone.
  std::vector<std::string> words() const;
  void Clear();

  void set_tagger(PageTagger& tagger) { tagger_ = &tagger; }
  PageTagger& tagger() override { return tagger_ ? *tagger_ : DrawTarget::tagger(); }
  // For what draws on a device by itself, such as a barcode; the device is only lent.
  void set_device(CDC& device) { device_ = &device; }
  CDC* device() override { return device_; }

  void SelectFont(const FontChoice& font) override;
  Size MeasureText(std::string_view text) override;
  void DrawText(const TextRun& run) override;
  void DrawFieldText(const TextRun& run, const FieldFlow& flow) override;
  void DrawTurnedText(const TurnedText& text) override;
  void DrawOutlinedText(const TurnedText& text, int line_width) override;
  void FillRect(const Rect& rect, ColorRef colour) override;
  void DrawLine(Point from, Point to, const Stroke& stroke) override;
  void DrawColourTest(const Rect& rect) override;

 private:
  void Record(DrawnText text);

  PageTagger* tagger_ = nullptr;
  CDC* device_ = nullptr;
  std::string font_;
  double font_scale_ = 1;
  int angle_tenths_ = 0;
};

}  // namespace quillforge::test
