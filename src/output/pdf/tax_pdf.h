// CTaxPDF writes the pages of one job as a PDF document, plain or tagged for PDF/UA-1.
//
//   CTaxPDF pdf;                        // after the process-wide tax year and type are set
//   pdf.SetTagged(true);                // and SetLanguage, SetPasswords
//   pdf.StartDocument("");
//   pdf.StartPage(false, "Income");
//   pdf.LoadFormRecords("ABC", Language::kEnglish);
//   ...                                 // the composer draws through a PdfTarget
//   pdf.EndPage();
//   ByteView bytes = pdf.EndDocGetBuffer();
//
// Positions and lengths are device units from the top left corner, and text is Windows-1252. No
// PdfError leaves an operation: it goes to DebugTrace, and the operation answers its failure
// result. Without an open page nothing is drawn. An object belongs to one thread.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tax_types.h"
#include "output/pdf/font_slots.h"
#include "output/pdf/page_geometry.h"
#include "platform/bytes.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/pdf/document.h"

namespace quillforge {

class PageTagger;
class PdfTagger;

// Empty texts are left out.
struct PdfDocInfo {
  std::string_view subject;
  std::string_view title;
  std::string_view creator;  // the product; the name of its maker is added
  std::string_view author;
};

// Rows of pixels from the top down.
struct PdfRawImage {
  ByteView pixels;
  Size size;
  int components = 3;
  int bits_per_component = 8;
};

// Text with its own font and angle, anchored on its baseline as the text alignment says.
struct PdfRotatedText {
  std::string_view text;
  Point at;
  double degrees = 0;  // counter-clockwise
  ColorRef colour = kRgbBlack;
  std::string_view font_code;
};

class CTaxPDF {
 public:
  static constexpr int kNoBookmark = -2;
  static constexpr int kNoItem = -1;
  static constexpr int kOpaque = 255;

  CTaxPDF();
  // A document that was not ended is dropped: it leaves no file and harms no existing one.
  ~CTaxPDF();
  CTaxPDF(const CTaxPDF&) = delete;
  CTaxPDF& operator=(const CTaxPDF&) = delete;

  // --- Settings, which StartDocument applies ---

  void SetLanguage(Language language);
  Language language() const { return language_; }
  void SetTagged(bool tagged) { tagged_ = tagged; }
  bool IsTagged() const { return tagged_; }
  // Without a master password, or with one equal to the user's, a different one is derived.
  void SetPasswords(std::string_view master, std::string_view user);

  // --- The document and its pages ---

  // An empty path keeps the document in memory.
  bool StartDocument(std::string_view path);
  bool SetDocInfo(const PdfDocInfo& info);
  void SetDeviceExtent(Size extent) { geometry_.SetDeviceExtent(extent); }

  // Ends a page that is still open. The title names the page's section in a tagged document.
  bool StartPage(bool landscape, std::string_view title);
  // An outline entry for the open page, under `parent` (0 for the top level). Returns its id, or
  // kNoBookmark.
  int AddBookmark(std::string_view text, int parent, ColorRef colour, bool open);
  // Once for each page of a tagged document, before it is drawn.
  void LoadFormRecords(std::string_view form_code, Language language);
  // A form's page needs no finishing in this format.
  void FinishFormPage(std::string_view /*form_code*/, int /*page_in_form*/) {}
  bool EndPage();

  // Ends a document in memory. The bytes live until EndDoc; they are empty after an error, which a
  // document without pages is.
  ByteView EndDocGetBuffer();
  // Ends the document unless that is done, and releases it. False when it cannot be completed.
  bool EndDoc();

  const PdfPageGeometry& geometry() const { return geometry_; }
  // Null unless a tagged document is open.
  PageTagger* tagger();

  // --- Text ---

  bool SelectFont(std::string_view code, double scale = 1.0);
  // The width of the text, and the size of the selected font.
  Size GetTextExtent(std::string_view text);
  Size GetTextExtentSz(const char* text) { return text ? GetTextExtent(text) : Size(); }
  // `bits & 6`: 2 right, 6 centre, else left. `bits & 0x18`: 0x18 baseline, 8 bottom, else top.
  void SetTextAlign(int bits) { text_align_ = bits; }
  void SetTextColor(ColorRef colour) { SetColor(colour); }
  // Draws a run and, in a tagged document, files it in the structure. `escapement` is in tenths
  // of a degree, counter-clockwise; `options` are for PdfDocument::fit_textline.
  bool TextOut(Point at, std::string_view text, int escapement = 0, std::string_view options = {});
  // The font codes default to "HB80" and "H10". Neither operation changes the selected font.
  void DrawWatermarkOutline(const PdfRotatedText& text, int line_width);
  void DrawTextRotate(const PdfRotatedText& text);
  // Does nothing: links come from the accessibility records.
  void AddWebLink(Point /*at*/, std::string_view /*text*/) {}

  // --- Lines, fills and pictures ---

  void SetPenWidth(int width) { pen_width_ = width; }
  // Of text and lines alike.
  void SetColor(ColorRef colour) { colour_ = colour; }
  void SetDash(bool dotted);
  bool MoveTo(Point point);
  // Strokes the segment from the last MoveTo. A pen of width 0 draws nothing.
  bool LineTo(Point point);
  // What is drawn up to EndItem is no part of the structure. kNoItem in an untagged document.
  int BeginArtifact();
  void EndItem(int item);
  // Also sets the colour. An alpha outside 0 to 254 is opaque.
  bool FillRect(const Rect& rect, ColorRef colour, int alpha = kOpaque);

  // Copies the pixels. The handle serves on every page of this document; it is below 0 on failure.
  int LoadRawImage(const PdfRawImage& image);
  // `height` is in pixels, and `scale` in device units per pixel.
  bool DrawImage(Point top_left, int height, int image, float scale, std::string_view alt_text);

 private:
  struct SelectedFont {
    int handle = -1;
    float size = -1;
    double spacing = 0;

    friend bool operator==(const SelectedFont&, const SelectedFont&) = default;
  };

  struct RotatedStyle {
    std::string_view default_font_code;
    bool outlined = false;
  };

  // What the document was last told on this page, so that it is not told twice.
  struct Sent {
    SelectedFont font;
    std::optional<bool> underline;
    std::optional<ColorRef> colour;
    std::optional<float> line_width;
  };

  // Throws PdfError unless a document is open.
  PdfDocument& Document();
  std::string DocumentOptions() const;
  void SetOrientation(bool landscape);
  void ReleaseDocument();

  void SendColour();
  void SendColour(std::string_view target, ColorRef colour);
  double TextWidth(std::string_view text);
  Point AlignedOrigin(Point at, std::string_view text);
  void PlaceTurnedText(Point at, std::string_view text, int escapement, std::string_view options);
  void PlaceRotatedText(const PdfRotatedText& text, RotatedStyle style);

  Language language_ = Language::kEnglish;
  bool tagged_ = false;
  std::string master_password_;
  std::string user_password_;

  std::unique_ptr<PdfDocument> document_;
  std::unique_ptr<PdfTagger> tagger_;
  FontSlots fonts_;
  int image_count_ = 0;
  bool document_open_ = false;
  bool page_open_ = false;

  PdfPageGeometry geometry_;
  int pen_width_ = 0;
  ColorRef colour_ = Rgb(230, 230, 230);
  int text_align_ = 0;
  Sent sent_;
};

}  // namespace quillforge
