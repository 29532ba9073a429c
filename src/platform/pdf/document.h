// PdfDocument writes one PDF document, plain or tagged for PDF/UA-1, to memory or to a file.
//
// Lengths are points, from the bottom left corner of the page. All text is Windows-1252, in
// option values too (see option_value.h for their syntax); only paths pass as they are. Every
// operation may throw PdfError, after which the document is still sound and may be continued.
// An object belongs to one thread at a time.

#pragma once

#include <memory>
#include <string_view>

#include "platform/bytes.h"
#include "platform/pdf/error.h"
#include "platform/pdf/option_value.h"

namespace quillforge {

class PdfDocument {
 public:
  PdfDocument();
  // A document that was not ended is dropped and leaves no file.
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // --- The document ---

  // An empty path keeps the document in memory. Returns 1, or -1 when the file cannot be made.
  // Options: openmode bookmarks, masterpassword, userpassword, lang, compatibility 1.4,
  // pdfua PDF/UA-1, tag={tagname=Document Title=...}, linearize,
  // viewerpreferences={fitwindow displaydoctitle}.
  int begin_document(std::string_view path, std::string_view options);
  // Options: compress 0 to 9, SearchPath={folder...} (where fonts are looked for first).
  void set_option(std::string_view options);
  // An entry of the document information, such as "Title" or "Author".
  void set_info(std::string_view key, std::string_view value);
  // Ends an open page first. A file appears whole or not at all. A document without pages is an
  // error; after any error the document is still open.
  void end_document(std::string_view options = {});
  // The bytes of an ended in-memory document, valid for as long as this object lives.
  ByteView get_buffer() const;

  // --- Pages ---

  // Each page starts with the default graphics and text state, and no font.
  void begin_page_ext(double width, double height, std::string_view options = {});
  void end_page_ext(std::string_view options = {});

  // --- Structure (tagged documents only) ---
  //
  // Content goes into the current item. Items may be ended in any order, on a later page, twice
  // or never. Where the items alone would break a rule of PDF/UA, the missing ones are supplied.

  // Begins a child of the current item and makes it current. Ids are above 0 and grow without
  // limit over the document, so they need a whole int. "Artifact" holds content that is no part
  // of the structure. Options: Title, Alt, lang, ListNumbering, id, headers, scope.
  int begin_item(std::string_view tag, std::string_view options = {});
  // The item under which it was begun becomes current.
  void end_item(int id);
  // Makes any earlier item current, even an ended one.
  void activate_item(int id);

  // --- Graphics ---

  // `target` is "fill" or "stroke", `space` is "rgb", and components run from 0 to 1.
  void setcolor(std::string_view target, std::string_view space, double red, double green,
                double blue, double unused = 0);
  void setlinewidth(double width);
  // Options: dasharray={on off...} or none.
  void set_graphics_option(std::string_view options);
  // Options: opacityfill. Equal states share a handle.
  int create_gstate(std::string_view options);
  void set_gstate(int gstate);
  // These cover the coordinate system, colours, line style, opacity, font and text options.
  void save();
  void restore();
  void translate(double x, double y);
  // Counter-clockwise.
  void rotate(double degrees);

  // A path reaches the page only when it is stroked or filled; a stray moveto is harmless.
  void moveto(double x, double y);
  void lineto(double x, double y);
  void rect(double x, double y, double width, double height);
  void stroke();
  void fill();

  // --- Text ---

  // Returns a handle, or -1 when there is no such face. The file is not read until the font is
  // used. `encoding` is "winansi". Options: embedding. The twelve core text faces (Courier,
  // Helvetica, Times) are embedded only on request or in a tagged document, all others always.
  int load_font(std::string_view face, std::string_view encoding, std::string_view options = {});
  void setfont(int font, double size);
  // Options: underline, charspacing, textrendering (0 filled, 1 outlined).
  void set_text_option(std::string_view options);
  // Answers "underline" with 1 or 0.
  double get_option(std::string_view name, std::string_view options = {}) const;
  // Includes the current character spacing between characters, so none for a single one.
  double stringwidth(std::string_view text, int font, double size);
  // (x, y) is the start of the baseline. Options: tag={tagname=... and the options of
  // begin_item}, which puts the text in an item of its own under the current one.
  void fit_textline(std::string_view text, double x, double y, std::string_view options = {});

  // --- Images ---

  // Keeps a copy of the bytes under a name, for load_image. Options: copy.
  void create_pvf(std::string_view name, ByteView bytes, std::string_view options = {});
  // `type` is "raw": rows from the top down, each padded to a whole byte. Options: width,
  // height, components (1, 3 or 4), bpc (1, 2, 4 or 8). Equal images share a handle.
  int load_image(std::string_view type, std::string_view name, std::string_view options);
  // (x, y) is the bottom left corner; a pixel measures one point times the scale.
  // Options: scale={x y}, orientate north, tag (as for fit_textline).
  void fit_image(int image, double x, double y, std::string_view options = {});

  // --- Outline and links (on the open page) ---

  // Returns an id above 0. Options: parent (0 for the top level), open, fontstyle=bold,
  // textcolor={rgb r g b}.
  int create_bookmark(std::string_view text, std::string_view options = {});
  // `type` is "URI". Options: url.
  int create_action(std::string_view type, std::string_view options);
  // `type` is "Link". Options: action={activate handle}, contents, linewidth.
  void create_annotation(double left, double bottom, double right, double top,
                         std::string_view type, std::string_view options);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillforge
