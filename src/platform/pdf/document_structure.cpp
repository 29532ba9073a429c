// Structure items, the outline and links.

#include <climits>

#include "platform/pdf/document_state.h"

namespace quillforge {
namespace {

using enum PdfErrorCode;
using pdf::OptionList;
using pdf::Require;

// "tagname" means something only within the option "tag".
const OptionList::Names kItemOptions = {"tagname",       "Title", "Alt",     "lang",
                                        "ListNumbering", "id",    "headers", "scope"};

// Attributes are edited only for options that are present. Choice gives the position of the value
// in its list, so for "scope" 0 means row and 1 column.
pdf::Element ReadElement(pdf::Tag tag, const OptionList& options) {
  pdf::Element element{.tag = tag,
                       .title = options.Text("Title").value_or(""),
                       .alternative_text = options.Text("Alt").value_or("")};
  if (auto language = options.Text("lang")) element.EditAttributes().language = *language;
  if (auto id = options.Text("id")) element.EditAttributes().id = *id;
  if (auto headers = options.Texts("headers")) element.EditAttributes().headers = *headers;
  if (const auto scope = options.Choice("scope", {"row", "column"})) {
    element.EditAttributes().scope = *scope == 0 ? "/Row" : "/Column";
  }
  if (const auto numbering = options.Choice("ListNumbering", {"None", "Disc"})) {
    element.EditAttributes().list_numbering = *numbering == 0 ? "/None" : "/Disc";
  }
  return element;
}

}  // namespace

// The value of "tag" is an option list of its own, read with the same names that begin_item takes.
// Reject must not return, because the tag is dereferenced right after it.
std::optional<pdf::Element> pdf::ReadTagOption(const OptionList& options) {
  const std::optional<OptionList> item = options.List("tag", kItemOptions);
  if (!item) return std::nullopt;
  const std::optional<Tag> tag = FindTag(item->Text("tagname").value_or(""));
  if (!tag) item->Reject("tagname");
  return ReadElement(*tag, *item);
}

// The document is checked first, so a closed one is reported as such and not as untagged. Both
// cases are kWrongState.
pdf::StructureTree& PdfDocument::State::Structure(const char* operation) {
  RequireDocument(operation);
  Require(contents.structure.has_value(), kWrongState, operation, "the document is not tagged");
  return *contents.structure;
}

// Needs an open page, as it uses the last page and the canvas unchecked. An untagged document gets
// no marks at all.
void PdfDocument::State::MarkContent() {
  if (!contents.structure) return;
  // A reference, so that the increment below stays with the page. Ids count per page and artifacts
  // use none: with the counter at 3, an item's content gets 3 and leaves 4, and an artifact after
  // it leaves 4 as it is. The tree and the canvas must get the same number, so the counter moves
  // only once both have it.
  int& next_id = contents.pages.back().content_ids;
  if (const auto tag = contents.structure->AddContent(page_number(), next_id)) {
    canvas->MarkAsContent(pdf::TagName(*tag), next_id++);
  } else {
    canvas->MarkAsArtifact();
  }
}

// Without a "tag" option an untagged document is accepted quietly; with one, Structure throws
// kWrongState.
void PdfDocument::State::MarkContent(const OptionList& options, const char* operation) {
  std::optional<pdf::Element> element = pdf::ReadTagOption(options);
  if (!element) return MarkContent();
  pdf::StructureTree& tree = Structure(operation);
  // The new item is open only while the content is marked, so it has ended before the caller
  // paints. What is marked later does not fall to it.
  const int item = tree.Begin(*std::move(element));
  MarkContent();
  tree.End(item);
}

// The result is the id that end_item and activate_item take.
int PdfDocument::begin_item(std::string_view tag, std::string_view options) {
  pdf::StructureTree& tree = state_->Structure(__func__);
  const std::optional<pdf::Tag> known = pdf::FindTag(tag);
  Require(known.has_value(), kBadArgument, __func__, "unknown tag");
  return tree.Begin(ReadElement(*known, OptionList(__func__, options, kItemOptions)));
}

void PdfDocument::end_item(int id) {
  pdf::StructureTree& tree = state_->Structure(__func__);
  // The tree takes ids on trust, so an id it does not know has to be stopped here.
  Require(tree.IsItem(id), kBadHandle, __func__, "unknown item");
  tree.End(id);
}

void PdfDocument::activate_item(int id) {
  pdf::StructureTree& tree = state_->Structure(__func__);
  Require(tree.IsItem(id), kBadHandle, __func__, "unknown item");
  tree.Activate(id);
}

// Ids count from 1, because parent 0 stands for the top level. With two bookmarks made, a new one
// may name parent 0, 1 or 2 and gets id 3. A parent is therefore older than its children, which
// MakeOutline relies on.
int PdfDocument::create_bookmark(std::string_view text, std::string_view options) {
  state_->RequirePage(__func__);
  std::vector<pdf::Bookmark>& bookmarks = state_->contents.bookmarks;
  const OptionList list(__func__, options, {"parent", "open", "fontstyle", "textcolor"});
  // The full range of int lets any whole number through to the next check, which reports an
  // unknown parent as kBadHandle and not as a bad option.
  const int parent = list.Integer("parent", INT_MIN, INT_MAX).value_or(0);
  Require(parent >= 0 && parent <= std::ssize(bookmarks), kBadHandle, __func__, "unknown parent");
  const std::vector<double> colour = list.Numbers("textcolor", "rgb").value_or(std::vector(3, 0.0));
  // Three entries are read by index below, so any other count must stop here.
  if (colour.size() != 3) list.Reject("textcolor");

  // RequirePage has made sure that there is a page, so the page index is at least 0. A missing
  // "fontstyle" compares unequal to 1 and gives a regular entry.
  bookmarks.push_back({.text = std::string(text),
                       .page = state_->page_number(),
                       .parent = parent,
                       .open = list.Flag("open").value_or(false),
                       .bold = list.Choice("fontstyle", {"normal", "bold"}) == size_t{1},
                       .colour = {colour[0], colour[1], colour[2]}});
  return static_cast<int>(bookmarks.size());
}

// Only stores the URL and returns its index, counted from 0. An open document is enough; the page
// matters only when create_annotation uses the action.
int PdfDocument::create_action(std::string_view type, std::string_view options) {
  state_->RequireDocument(__func__);
  Require(type == "URI", kBadArgument, __func__, "unknown action type");
  const OptionList list(__func__, options, {"url"});
  const std::string url = list.Text("url").value_or("");
  if (url.empty()) list.Reject("url");
  state_->action_urls.push_back(url);
  return static_cast<int>(state_->action_urls.size()) - 1;
}

// The link takes the URL itself, not the handle, so one action can serve several links.
void PdfDocument::create_annotation(double left, double bottom, double right, double top,
                                    std::string_view type, std::string_view options) {
  state_->RequirePage(__func__);
  Require(type == "Link", kBadArgument, __func__, "unknown annotation type");
  const OptionList list(__func__, options, {"action", "contents", "linewidth"});
  const std::optional<OptionList> triggers = list.List("action", {"activate"});
  if (!triggers) list.Reject("action");
  // With no "activate" the handle becomes -1, which Lookup refuses as kBadHandle.
  const int action = triggers->Integer("activate", INT_MIN, INT_MAX).value_or(-1);

  pdf::Link link{.bottom_left = {left, bottom},
                 .top_right = {right, top},
                 .url = pdf::Lookup(state_->action_urls, action, __func__),
                 .description = list.Text("contents").value_or(""),
                 .border_width = list.Number("linewidth").value_or(1)};
  if (link.description.empty()) link.description = link.url;

  std::vector<pdf::Link>& links = state_->contents.pages.back().links;
  links.push_back(std::move(link));
  // The link is stored before this, so its index is the size less one. MakePages makes the
  // annotations in the same order, so the index also fits PageObjects::links.
  if (std::optional<pdf::StructureTree>& tree = state_->contents.structure) {
    tree->AddAnnotation(state_->page_number(), static_cast<int>(links.size()) - 1);
  }
}

}  // namespace quillforge
