// The life of a document and of its pages.

#include "platform/pdf/document.h"

#include <algorithm>
#include <cerrno>

#include "platform/ascii.h"
#include "platform/os/console.h"
#include "platform/os/files.h"
#include "platform/os/runtime_files.h"
#include "platform/pdf/document_state.h"
#include "platform/pdf/file/write_file.h"

namespace quillforge {
namespace {

using enum PdfErrorCode;
using pdf::OptionList;
using pdf::Require;

pdf::DocumentSettings ReadSettings(const OptionList& options) {
  pdf::DocumentSettings settings;
  settings.user_password = options.Text("userpassword").value_or("");
  settings.owner_password = options.Text("masterpassword").value_or("");
  // An empty owner password would open the file to everybody.
  if (settings.owner_password.empty()) settings.owner_password = settings.user_password;
  settings.language = options.Text("lang").value_or("");
  settings.linearize = options.Flag("linearize").value_or(false);
  settings.show_outline = options.Choice("openmode", {"bookmarks"}).has_value();
  if (const auto viewer = options.List("viewerpreferences", {"fitwindow", "displaydoctitle"})) {
    settings.fit_window = viewer->Flag("fitwindow").value_or(false);
    settings.show_title = viewer->Flag("displaydoctitle").value_or(false);
  }
  return settings;
}

// PDF/UA demands a language and a title that readers show.
void CompleteForAccessibility(pdf::Contents& contents) {
  contents.structure->Complete();
  contents.settings.show_title = true;
  if (contents.settings.language.empty()) contents.settings.language = "en";

  std::string& title = contents.information["Title"];
  constexpr uint8_t kNoBreakSpace = 0xA0;
  // Holds the title by reference, so the second call tests what the first replacement put there.
  // An absent title counts as blank too, since the lookup above creates it empty. A title of two
  // spaces becomes the root's title, or "Untitled" if that is blank as well. The unsigned
  // parameter matters: as a signed char, 0xA0 would be negative and pass for a control character.
  const auto is_blank = [&title] {
    return std::ranges::all_of(title, [](uint8_t c) { return c <= ' ' || c == kNoBreakSpace; });
  };
  if (is_blank()) title = contents.structure->elements()[pdf::StructureTree::kRoot].title;
  if (is_blank()) title = "Untitled";
}

// Asks the folder that the file will be written in, which a link may put elsewhere.
bool CanCreateFile(std::string_view path) {
  // The dot lets an empty folder stand for the current one. This is only an early test; writing
  // can still fail in end_document.
  return RuntimeAccess(std::string(FolderOf(FileToReplace(path))) + ".", kAccessWrite) == 0;
}

}  // namespace

PdfDocument::PdfDocument() : state_(std::make_unique<State>()) {}

PdfDocument::~PdfDocument() = default;

// The phase changes last, so after a rejected option or a -1 the document still counts as new and
// the call can be repeated; the settings stored by then are simply overwritten.
int PdfDocument::begin_document(std::string_view path, std::string_view options) {
  Require(state_->phase == State::Phase::kNew, kWrongState, __func__, "a document was begun");
  const OptionList list(__func__, options,
                        {"openmode", "masterpassword", "userpassword", "lang", "compatibility",
                         "pdfua", "tag", "linearize", "viewerpreferences"});
  const bool tagged = list.Choice("pdfua", {"PDF/UA-1"}).has_value();
  // PDF/UA-1 builds on PDF 1.7, so a tagged document cannot ask for 1.4. For a plain one the value
  // is accepted and not kept.
  if (list.Choice("compatibility", {"1.4"}) && tagged) list.Reject("compatibility");
  std::optional<pdf::Element> root = pdf::ReadTagOption(list);
  if (root && (!tagged || root->tag != pdf::Tag::kDocument)) list.Reject("tag");
  state_->contents.settings = ReadSettings(list);
  if (!path.empty() && !CanCreateFile(path)) return -1;

  if (tagged) state_->contents.structure.emplace(std::move(root).value_or(pdf::Element()));
  state_->contents.information["Producer"] = "Quillforge";
  state_->file_path = path;
  state_->phase = State::Phase::kOpen;
  return 1;
}

// Works in any phase. A new level applies to what is compressed from then on; pages already ended
// keep their bytes. A new search path replaces the font finder instead of adding to it.
void PdfDocument::set_option(std::string_view options) {
  const OptionList list(__func__, options, {"compress", "SearchPath"});
  if (const auto level = list.Integer("compress", 0, 9)) state_->deflater.set_level(*level);
  if (auto folders = list.Texts("SearchPath")) {
    for (std::string& folder : *folders) folder = std::string(Trim(folder));
    state_->font_finder = FontFinder(*folders);
  }
}

void PdfDocument::set_info(std::string_view key, std::string_view value) {
  state_->RequireDocument(__func__);
  // Emptiness needs its own test because all_of holds for an empty key.
  Require(!key.empty() && std::ranges::all_of(key, IsLetter), kBadArgument, __func__, "unfit key");
  state_->contents.information[std::string(key)] = value;
}

void PdfDocument::end_document(std::string_view options) {
  state_->RequireDocument(__func__);
  pdf::RequireNoOptions(__func__, options);
  pdf::Contents& contents = state_->contents;
  Require(!contents.pages.empty(), kEmptyDocument, __func__, "the document has no page");
  // The page's stream reaches contents only when the page ends, so this has to come before
  // WriteFile. If writing then fails, the page stays ended and a repeated call skips this step.
  if (state_->canvas) end_page_ext();
  if (contents.structure) CompleteForAccessibility(contents);

  Bytes bytes = pdf::WriteFile(contents, state_->deflater);
  if (state_->file_path.empty()) {
    state_->buffer = std::move(bytes);
  } else if (!ReplaceFile(state_->file_path, bytes)) {
    // Read at once, before another library call can change errno.
    const std::string cause = SystemErrorText(errno);
    throw PdfError(kWriteFailed, __func__, "cannot write the file: " + cause);
  }
  // Reached only after success: a failed write keeps the contents, and the phase stays open for
  // another try.
  contents = {};
  state_->phase = State::Phase::kEnded;
}

ByteView PdfDocument::get_buffer() const {
  // Also fails for a document written to a file, whose buffer is never filled.
  Require(!state_->buffer.empty(), kWrongState, __func__, "no ended document in memory");
  return state_->buffer;
}

void PdfDocument::begin_page_ext(double width, double height, std::string_view options) {
  state_->RequireDocument(__func__);
  Require(!state_->canvas, kWrongState, __func__, "a page is open");
  // Written as positive tests so that NaN fails them as well.
  Require(width > 0 && height > 0, kBadArgument, __func__, "the page has no area");
  pdf::RequireNoOptions(__func__, options);

  state_->contents.pages.push_back({.width = width, .height = height});
  state_->canvas.emplace();
  state_->path.Clear();
  // The fresh canvas also records a default state, so the two agree and only later changes are
  // written. Saves left unmatched on the previous page are dropped below.
  state_->graphics = {};
  state_->saved_graphics.clear();
}

void PdfDocument::end_page_ext(std::string_view options) {
  state_->RequirePage(__func__);
  pdf::RequireNoOptions(__func__, options);

  pdf::Page& page = state_->contents.pages.back();
  // Finish returns a view into the canvas, so the stream must be compressed before the reset
  // below. An empty canvas is what marks that no page is open.
  page.deflated_stream = state_->deflater.DeflateContent(state_->canvas->Finish());
  page.resources = state_->canvas->resources();
  state_->canvas.reset();
}

}  // namespace quillforge
