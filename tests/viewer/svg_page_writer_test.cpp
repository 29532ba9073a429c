/*
 * Pins down the text that the page writer produces in its two dialects, SVG and XAML. Most tests
 * pass a lambda to a helper that opens a page, selects a default font and colour, runs the lambda,
 * closes the page and returns what lies inside the root element. Tests about the root, text widths
 * or state kept between pages drive a writer directly. Font, colour, alignment and pen stay in
 * force between calls, so the order of calls inside a lambda affects the expected output.
 */
#include "output/svg/svg_page_writer.h"

#include <gmock/gmock.h>

#include "output/svg/svg_target.h"
#include "platform/ascii.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr ColorRef kRed = Rgb(255, 0, 0);
// Its hex digits reappear below as the id of the SVG filter that paints the background.
constexpr ColorRef kLilac = Rgb(0xE3, 0xD8, 0xF4);
constexpr int kFlagPicture = 1046;  // 240 by 58 pixels

// What `draw` puts inside the root of a page, without line breaks and with ' for ".
std::string Drawn(Dialect dialect, auto draw, bool landscape = false) {
  const test::ScopedSettings settings;
  // This is set outside the writer, and the SVG picture links in the last test start with it.
  SetImageBasePath("/pictures");
  SvgPageWriter writer(dialect);
  writer.StartPage(landscape);
  writer.SelectFont("H10", 1.0);
  writer.SetTextColor(kRgbBlack);
  draw(writer);
  writer.EndPage();
  const std::string page = ReplaceAll(ReplaceAll(writer.GetPages().back(), "\r\n", ""), "\"", "'");
  // Searching from xmlns skips the XML declaration, whose own closing bracket comes earlier; XAML
  // pages have no declaration. The last opening bracket on the page belongs to the root's end tag.
  const size_t start = page.find('>', page.find("xmlns")) + 1;
  return page.substr(start, page.rfind('<') - start);
}

TEST(SvgPageWriter, RootFollowsPaperOrientationAndDialect) {
  // The year changes the paper but not the units: 576 by 756 points is 8 by 10.5 inches and 792 by
  // 612 is 11 by 8.5, yet the long side is 64000 units and the short side 49453 in both.
  const struct {
    int year;
    Dialect dialect;
    bool landscape;
    const char* start;
  } cases[] = {
      {2023, Dialect::kSvg, false,
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
       R"(<svg width="576pt" height="756pt" viewBox="0 0 49453 64000" xmlns=)"},
      {2024, Dialect::kSvg, true,
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
       R"(<svg width="792pt" height="612pt" viewBox="0 0 64000 49453" xmlns=)"},
      {2023, Dialect::kXaml, true,
       R"(<Canvas Width="64000" Height="49453" SnapsToDevicePixels="True" xmlns=)"},
  };
  for (const auto& [year, dialect, landscape, start] : cases) {
    const test::ScopedSettings settings({.year = year});
    SvgPageWriter writer(dialect);
    // Output before the first page is refused, not queued.
    EXPECT_FALSE(writer.TextOut({}, "no page"));
    // The second start closes the page still open, and the second end adds nothing, so the count
    // is 2. The first page has the opposite orientation, which shows that the second one does not
    // inherit it.
    writer.StartPage(!landscape);
    writer.StartPage(landscape);
    writer.EndPage();
    writer.EndPage();
    ASSERT_EQ(writer.GetPageCount(), 2);
    EXPECT_THAT(writer.GetPages()[1], StartsWith(start));
  }
}

TEST(SvgPageWriter, EstimatesWidthsFromTheFontAlone) {
  const test::ScopedSettings settings;
  SvgPageWriter writer(Dialect::kSvg);
  // A code without digits, such as RBI, still gets a size, and H6.5 shows that fractions are
  // accepted.
  const std::pair<const char*, int> cases[] = {{"HB10", 4268}, {"Cg10", 5491}, {"H6.5", 2385},
                                               {"N8", 2677},   {"RBI", 3734},  {"NV10", 3977}};
  for (const auto& [code, width] : cases) {
    writer.SelectFont(code, 1.0);
    EXPECT_EQ(writer.GetTextExtent("0123456789").width, width) << code;
  }
  // The height belongs to NV10, the last font the loop selected.
  EXPECT_EQ(writer.GetTextExtent("x").height, 761);
  EXPECT_EQ(writer.GetTextExtent(""), Size{});
}

TEST(SvgPageWriter, WritesPlainText) {
  const auto draw = [](SvgPageWriter& writer) {
    writer.SelectFont("CBIU10", 1.0);
    writer.SetTextAlign(TextAnchor::kEnd);
    // The angle is in tenths of a degree and loses its fraction: 905 becomes 90, written as -90.
    // Spaces at either end must become non-breaking or XML whitespace handling could drop them,
    // while the inner one stays plain.
    writer.TextOut({10, 20}, "  1 <\n2 ", 905);
  };
  EXPECT_EQ(Drawn(Dialect::kSvg, draw),
            "<text x='10' y='20' fill='#000000' stroke='#000000' text-anchor='end' "
            "font-family='Courrier' font-size='772' text-decoration='underline' font-weight='bold' "
            "font-style='italic' transform='rotate(-90,10,20)'>&#160;&#160;1 &lt;\n2&#160;</text>");
  // XAML drops the line break that SVG keeps. It has no text anchor here, so a converter bound to
  // the rendered size shifts the block instead.
  EXPECT_EQ(Drawn(Dialect::kXaml, draw),
            "<TextBlock Canvas.Left='10' Canvas.Top='20' Style='{StaticResource NoMargin}' "
            "Foreground='#FF000000' FontFamily='Courrier' FontSize='772' "
            "TextDecorations='underline' FontWeight='bold' FontStyle='italic' "
            "RenderTransformOrigin='1,1'>&#160;&#160;1 &lt;2&#160;"
            "<TextBlock.Margin><MultiBinding Converter='{StaticResource AlignRight}'>"
            "<Binding RelativeSource='{RelativeSource Self}' Path='ActualWidth'/>"
            "<Binding RelativeSource='{RelativeSource Self}' Path='ActualHeight'/>"
            "</MultiBinding></TextBlock.Margin><TextBlock.RenderTransform><TransformGroup>"
            "<ScaleTransform/><SkewTransform/><TranslateTransform/><RotateTransform Angle='-90'/>"
            "</TransformGroup></TextBlock.RenderTransform></TextBlock>");
}

// SVG pages declare Latin-1, which has control codes where Windows-1252 has dashes and quotes.
TEST(SvgPageWriter, RefersToWhatLatin1Lacks) {
  const auto draw = [](SvgPageWriter& writer) { writer.TextOut({}, "\x96 l\x92\xE9t\xE9 \x80"); };
  EXPECT_THAT(Drawn(Dialect::kSvg, draw), HasSubstr(">&#8211; l&#8217;\xE9t\xE9 &#8364;</text>"));
  // The same bytes pass through XAML unchanged.
  EXPECT_THAT(Drawn(Dialect::kXaml, draw), HasSubstr(">\x96 l\x92\xE9t\xE9 \x80<"));
}

TEST(SvgPageWriter, JoinsTheRunsOfAFieldAndClipsThem) {
  const auto draw = [](SvgPageWriter& writer) {
    writer.SelectFont("N10", 1.0);
    writer.SetTextAlign(TextAnchor::kMiddle);
    // The position is in page units but the maximum width is in thousandths of an inch: 49453 *
    // 1000 / 8000 gives 6181. Centred on 4000, the clip starts at 4000 - 3090 = 910.
    writer.AddTextField({4000, 20}, "a", {.max_width = 1000});
    writer.SelectFont("RB10", 1.0);
    writer.SetTextColor(kRed);
    // A continuing run takes its place from the run before it, so its own position is ignored.
    // Nothing here closes the field; ending the page has to finish it.
    writer.AddTextField({}, "  ", {.continues = true, .background = kLilac});
  };
  // The second run states only the weight, family and colour that differ from the first, and omits
  // the unchanged size. Its filter has to be defined ahead of the text element that contains it.
  EXPECT_EQ(Drawn(Dialect::kSvg, draw),
            "<clipPath id='clip1'><rect x='910' y='0' width='6181' height='100%'/></clipPath>"
            "<g clip-path='url(#clip1)' text-anchor='middle'>"
            "<defs><filter x='0' y='0' width='1' height='1' id='E3D8F4'>"
            "<feFlood flood-color='#E3D8F4'/><feComposite in='SourceGraphic'/></filter></defs>"
            "<text x='4000' y='20' fill='#000000' font-family='Arial' font-size='772'>"
            "<tspan letter-spacing='-50'>a</tspan>"
            "<tspan font-weight='bold' font-family='Times' fill='#FF0000' filter='url(#E3D8F4)' "
            "letter-spacing='-50'>&#160;&#160;</tspan></text></g>");
  const std::string xaml = Drawn(Dialect::kXaml, draw);
  EXPECT_THAT(xaml, HasSubstr("Foreground='#FF000000' MaxWidth='6181' FontFamily='Arial'"));
  EXPECT_THAT(xaml,
              HasSubstr("Background='#FFE3D8F4' FontStretch='Condensed'>&#160;&#160;</Span>"));
  EXPECT_THAT(xaml, HasSubstr("Path='MaxWidth'/></MultiBinding>"));
}

TEST(SvgPageWriter, WritesAFilterOnceUntilTheMapIsCleared) {
  const test::ScopedSettings settings;
  SvgPageWriter writer(Dialect::kSvg);
  // The first page defines the filter, the second only refers to it, and the third defines it
  // again because the map was cleared.
  for (const bool clear : {false, false, true}) {
    writer.StartPage(false);
    if (clear) writer.ClearFilterMap();
    writer.AddTextField({}, "a", {.max_width = 10, .background = kLilac});
  }
  writer.EndPage();
  const std::vector<std::string>& pages = writer.GetPages();
  EXPECT_THAT(pages[1], Not(HasSubstr("<filter")));
  EXPECT_THAT(pages[1], HasSubstr("filter=\"url(#E3D8F4)\">a</text>"));
  EXPECT_THAT(pages[2], HasSubstr("<filter"));
  // Clip numbers run on across pages, and clearing the filters does not restart them.
  EXPECT_THAT(pages[2], HasSubstr("\"clip3\""));
}

TEST(SvgPageWriter, WritesOutlinedAndTurnedText) {
  const auto draw = [](SvgPageWriter& writer) {
    // Degrees are whole units here, unlike in TextOut; 30.9 is truncated to 30 and negated.
    const TurnedText text = {
        .at = {5, 6}, .text = "T", .degrees = 30.9, .anchor = TextAnchor::kMiddle, .colour = kRed};
    writer.DrawTextRotate(text);
    writer.DrawWatermarkOutline(text, 1);
    // No pen has been set on this writer, so the line is refused and leaves nothing in the page.
    EXPECT_FALSE(writer.DrawLine({}, {1, 1}));
  };
  EXPECT_EQ(Drawn(Dialect::kSvg, draw),
            "<text stroke='#FF0000' stroke-width='21' x='5' y='6' transform='rotate(-30,5,6)' "
            "text-anchor='middle' font-family='Arial' font-size='858'>T</text>"
            "<text x='5' y='6' fill='none' stroke-width='100' stroke='#FF0000' "
            "transform='rotate(-30,5,6)' text-anchor='middle' font-family='Arial' font-size='6868' "
            "font-weight='bold'>T</text>");
  EXPECT_THAT(Drawn(Dialect::kXaml, draw),
              HasSubstr("Opacity='0.15' RenderTransformOrigin='0.5,0.5' FontFamily='Arial' "
                        "FontSize='6868' FontWeight='bold'>T<TextBlock.RenderTransform>"));
}

TEST(SvgPageWriter, WritesLinesAndRectangles) {
  const auto draw = [](SvgPageWriter& writer) {
    SvgTarget target(writer);
    // The target passes the pen on to the writer, where it stays: both rectangles below are
    // outlined with the line's width of 7.
    target.DrawLine({1, 2}, {3, 4}, {.width = 7, .dotted = true});
    // The edges are given in reverse, right before left and bottom before top, and must be put in
    // order: x runs from 100 to 400 and y from 200 to 260.
    target.FillRect({400, 260, 100, 200}, kRed);
    // An alpha of 128 is written as 128 / 255 = 0.50196; the opaque rectangle above has no opacity
    // attribute.
    writer.FillRect({0, 0, 1, 1}, kRed, 128);
  };
  EXPECT_EQ(Drawn(Dialect::kSvg, draw),
            "<line x1='1' y1='2' x2='3' y2='4' fill='#000000' stroke='#000000' stroke-width='7' "
            "stroke-dasharray='50 50'/>"
            "<rect x='100' y='200' width='300' height='60' fill='#FF0000' stroke='#FF0000' "
            "stroke-width='7'/>"
            "<rect x='0' y='0' width='1' height='1' fill='#FF0000' fill-opacity='0.50196' "
            "stroke='#FF0000' stroke-width='7'/>");
  // WPF measures dashes in multiples of the line thickness, hence 2 2 where SVG has 50 50.
  EXPECT_THAT(Drawn(Dialect::kXaml, draw),
              HasSubstr("StrokeThickness='7' StrokeDashArray='2 2'/><Border Canvas.Left='100' "
                        "Canvas.Top='200' Width='300' Height='60' Background='#FFFF0000' "
                        "BorderBrush='#FFFF0000' BorderThickness='7'/>"));
}

TEST(SvgPageWriter, AlignsPicturesOnTheirOwnPage) {
  const auto draw = [](SvgPageWriter& writer) {
    // An unknown picture number fails and writes nothing.
    EXPECT_FALSE(writer.DrawImage(5000, {}, {1, 1}, 1));
    writer.SetTextAlign(TextAnchor::kEnd);
    // With an empty size the picture's pixels are multiplied by 10, giving 2400 by 580. The point
    // is then its bottom right corner: x = 60000 - 2400 and y = 1000 - 580.
    writer.DrawImage(kFlagPicture, {60000, 1000}, {}, 10);
    writer.SetTextAlign(TextAnchor::kMiddle);
    // A given size replaces the pixel size. Half of 101 is truncated to 50, so x is 450, and y
    // stays at 10 as the top edge.
    writer.DrawImage(kFlagPicture, {500, 10}, {101, 20}, 10);
  };
  EXPECT_EQ(Drawn(Dialect::kSvg, draw, /*landscape=*/true),
            "<image xlink:href='/pictures/canada_with_flag.bmp' x='57600' y='420' height='580' "
            "width='2400'/><image xlink:href='/pictures/canada_with_flag.bmp' x='450' y='10' "
            "height='20' width='101'/>");
  // XAML measures from the right edge, 64000 - 60000 = 4000, which holds only for the landscape
  // width.
  EXPECT_THAT(Drawn(Dialect::kXaml, draw, /*landscape=*/true),
              StartsWith("<ContentControl Style='{StaticResource IDB_CANADA_WITH_FLAG}' "
                         "Canvas.Right='4000' Canvas.Top='420' Height='580'/>"));
}

}  // namespace
}  // namespace quillforge
