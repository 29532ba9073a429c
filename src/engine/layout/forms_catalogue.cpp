/*
 * Reads items from the forms file and texts from the enumeration file on behalf of the current
 * form. It shares the FormState with the loaders in both directions: a suppressed form is refused
 * its items, and a missing form or header can itself suppress the form. Expanding a queue string
 * leads back into this class, since tokens are read as items and enumerations come from the second
 * file.
 */
#include "engine/layout/forms_catalogue.h"

#include <utility>

#include "foundation/character_map.h"
#include "foundation/diagnostics.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxItemSize = 300000;

// Such a key is a three-character code and a language letter. Header keys end in 'H', so they get
// no second try.
bool EndsInLanguage(std::string_view key) { return key.size() == 4 && IsOneOf(key.back(), "EF"); }

std::string_view NameOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::kForm:
    case ItemKind::kFormHeader:
      return "Form";
    case ItemKind::kFieldTable:
      return "Fields buf";
    case ItemKind::kToken:
      return "Diag";
    case ItemKind::kBlankScript:
      return "Blank script";
    default:
      return "Item";
  }
}

}  // namespace

const CFormsFile& FormsCatalogue::file() {
  if (!file_) file_.emplace().Open(tax_return_.tax_type, tax_return_.forms_year);
  return *file_;
}

const cPrtEnum& FormsCatalogue::enumerations() {
  if (!enumerations_) enumerations_.emplace(tax_return_.tax_type, tax_return_.forms_year);
  return *enumerations_;
}

std::optional<FormsItem> FormsCatalogue::ReadFormsRecord(std::string key, ItemKind kind) {
  if (form_.suppressed && kind != ItemKind::kLetterRecord) return std::nullopt;
  // Noted at each read because resetting the form clears it, and format_context passes it on.
  form_.forms_version = file().GetVersion();

  Bytes bytes = file().Read(key, kMaxItemSize);
  if (bytes.empty() && EndsInLanguage(key)) {
    // The key is changed in place, so the item returned carries the key that was really found: a
    // request for "L13E" may come back as "L13F".
    key.back() = key.back() == 'E' ? 'F' : 'E';
    bytes = file().Read(key, kMaxItemSize);
  }
  if (!bytes.empty()) return FormsItem{.key = std::move(key), .bytes = std::move(bytes)};

  // The forms whose code starts with 'E' need not all be installed.
  if (!key.starts_with('E') && kind != ItemKind::kLetterRecord) ReportMissing(key, kind);
  return std::nullopt;
}

void FormsCatalogue::ReportMissing(std::string_view key, ItemKind kind) {
  // From here on ReadFormsRecord gives this form nothing but letter records. The absence of other
  // kinds is just traced.
  if (kind == ItemKind::kForm || kind == ItemKind::kFormHeader) form_.suppressed = true;
  DebugTrace("%s [%.3s] missing from forms file. Form[%s] Field[%d]\n", NameOf(kind), key,
             form_.code, form_.current_field.number);
}

std::optional<FormsItem> FormsCatalogue::GetFormRecord(std::string key) {
  if (EndsInLanguage(key)) {
    if (tax_return_.MustBeFrench(key)) key.back() = LetterOf(Language::kFrench);
    // Relies on the Language values being the key letters themselves. The form's language changes
    // even if the item then turns out to be missing.
    form_.language = static_cast<Language>(key.back());
  }
  Bytes bytes = file().Read(key, kMaxItemSize);
  if (bytes.empty()) return std::nullopt;
  return FormsItem{.key = std::move(key), .bytes = std::move(bytes)};
}

std::string FormsCatalogue::GetTokenText(std::string_view token, size_t capacity) {
  if (const auto item = ReadFormsRecord(TokenKey(token, form_.language), ItemKind::kToken)) {
    if (auto text = TokenText(format_context(), AsText(item->bytes), capacity)) return *text;
  }
  // Reached when the item is missing and when TokenText gives no text. A suppressed form is
  // refused its tokens anyway, so that is not logged as an error.
  if (!form_.suppressed) log_.LogPrintError("GetTokenText", PrintError::kMissingToken);
  return "";
}

std::string FormsCatalogue::GetEnumerationText(int set, int item) {
  const std::string stored =
      enumerations().GetText(set, item, form_.language, kMaxExpandedText).text;
  // The file's texts are in the stored character map and are converted unless the form wants that
  // map.
  return format_context().WantsStoredMap() ? stored : ConvertOEM2ANSI(stored);
}

std::string FormsCatalogue::ExpandPrintQueueString(std::string_view text,
                                                   std::optional<Language> language) {
  // Applies to enumerations alone; tokens go through GetTokenText, which uses the form's language.
  const Language wanted = language.value_or(form_.language);
  const TextSources sources = {
      .token = [this](std::string_view token, size_t room) { return GetTokenText(token, room); },
      .enumeration = [this, wanted](
                         int set,
                         int item) { return enumerations().GetText(set, item, wanted).text; }};
  // The qualifier is needed: without it the name would find this member function and not the free
  // one.
  return quillforge::ExpandPrintQueueString(format_context(), sources, text);
}

FormatContext FormsCatalogue::format_context() const {
  return {.form = form_.desc,
          .language = form_.language,
          .tax_type = tax_return_.tax_type,
          .tax_year = tax_return_.tax_year,
          .forms_year = tax_return_.forms_year,
          .forms_version = form_.forms_version,
          .globals_form = form_.type == LayoutType::kGlobals,
          .title_in_stored_map = form_.title_in_stored_map,
          .text_is_windows = tax_return_.client.text_is_windows};
}

}  // namespace quillforge
