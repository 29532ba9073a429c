/*
 * Holds the text of the archive's members by form key and derives two caches from it on demand:
 * the parsed records of a form, and the map from English to French field indexes. Both public
 * methods see to it that the archive is loaded before TextOf is asked. The path follows the
 * process-wide tax type and year at the time of loading; once a text is held, a later change of
 * either has no effect on this object.
 */
#include "output/pdf/accessibility_archive.h"

#include <fmt/format.h>

#include <optional>

#include "foundation/diagnostics.h"
#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/os/console.h"
#include "platform/zip/zip_archive.h"

namespace quillforge {
namespace {

constexpr size_t kFormCodeLength = 3;

// A member is named like "zq1wfoaE_ABC.a"; only these places of the name have a meaning.
constexpr size_t kMemberNameLength = 14;
constexpr size_t kLanguagePosition = 7;
constexpr size_t kFormCodePosition = 9;

}  // namespace

// The exact length makes the fixed positions valid. In "zq1wfoaE_ABC.a" the language 'E' is at 7
// and the form code "ABC" at 9 to 11, which gives the key "ABCE".
std::optional<std::string> FormKeyOfMember(std::string_view name) {
  if (name.size() != kMemberNameLength || !name.ends_with(".a")) return std::nullopt;
  const char language = ToUpper(name[kLanguagePosition]);
  if (!IsOneOf(language, "EF")) return std::nullopt;
  return ToUpper(name.substr(kFormCodePosition, kFormCodeLength)) + language;
}

std::string AccessibilityArchiveName(TaxType type, int year) {
  return fmt::format("zq{}wfoa{}.zip", NumberOf(type), year % 100);
}

const FormRecords& AccessibilityArchive::RecordsOf(std::string_view form_key) {
  static const FormRecords kNoRecords;
  LoadAccessibilityZip();
  const std::string_view text = TextOf(form_key);
  // A form without text gets the shared empty object and leaves no entry in forms_.
  if (text.empty()) return kNoRecords;
  // try_emplace parses the text only if the key is new. References to elements of a std::map
  // survive later insertions, so those handed out earlier stay valid.
  return forms_.try_emplace(std::string(form_key), text).first->second;
}

int AccessibilityArchive::MapFieldIndex(std::string_view form_key, int index) {
  if (form_key.size() != kFormCodeLength + 1 || form_key.back() != 'F') return index;
  const std::map<int, int>& sequence = LoadSequenceMap(form_key);
  const auto found = sequence.find(index);
  return found == sequence.end() ? index : found->second;
}

// The members read before an error are kept, and then the archive is not tried again.
void AccessibilityArchive::LoadAccessibilityZip() {
  // Held texts are the only sign of an earlier load, so an archive that yielded none is opened
  // again at the next call.
  if (!texts_.empty()) return;
  const std::string path = GetResourcePath() + AccessibilityArchiveName(g_iTaxType, g_iTaxYear);
  try {
    ZipReader zip(path);
    for (size_t i = 0; i < zip.entry_count(); ++i) {
      const ZipEntry entry = zip.Entry(i);
      const std::optional<std::string> key = FormKeyOfMember(entry.name);
      // Names that differ only in case or in the places without a meaning give the same key; the
      // later member then replaces the earlier.
      if (key && entry.size > 0) texts_.insert_or_assign(*key, UpToZero(zip.Read(i)));
    }
  } catch (const ZipNotFound&) {
    WriteStandardError("Failed to open zip file: " + path + "\n");
  } catch (const ZipError& error) {
    DebugTrace("CTaxPDF LoadAccessibilityZip %s: %s", path, error.what());
  }
}

const std::map<int, int>& AccessibilityArchive::LoadSequenceMap(std::string_view form_key) {
  if (const auto known = sequences_.find(form_key); known != sequences_.end()) return known->second;

  LoadAccessibilityZip();
  const std::string english_key = std::string(form_key.substr(0, kFormCodeLength)) + 'E';
  const std::map<int, int> french = ReadingOrderById(TextOf(form_key));
  // The entry is made even if it stays empty, so that a form without shared fields is not worked
  // out again.
  std::map<int, int>& sequence = sequences_[std::string(form_key)];
  for (const auto& [id, english_index] : ReadingOrderById(TextOf(english_key))) {
    if (const auto twin = french.find(id); twin != french.end()) {
      // The two languages are joined by ID: if ID 7 has reading order 12 in English and 15 in
      // French, 12 maps to 15.
      sequence[english_index] = twin->second;
    }
  }
  return sequence;
}

std::string_view AccessibilityArchive::TextOf(std::string_view form_key) const {
  const auto found = texts_.find(form_key);
  return found == texts_.end() ? std::string_view() : found->second;
}

}  // namespace quillforge
