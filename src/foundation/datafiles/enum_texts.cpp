#include "foundation/datafiles/enum_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "foundation/datafiles/enum_markup.h"
#include "foundation/diagnostics.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr Language kLanguages[] = {Language::kEnglish, Language::kFrench};

constexpr int kFirstYear = 1993;
constexpr int kFallbackYear = 2004;
constexpr int kDiagnosticIndexSet = 9995;

constexpr size_t kHeaderSize = 96;
constexpr size_t kVersionOffset = 4;
constexpr size_t kPlacesOffset = 36;
constexpr size_t kSetSize = 8;

// Only the lower four decimal digits of a set's count field count its items.
constexpr int kItemCountModulus = 10000;

std::string_view ReasonOf(int error) {
  if (error == ENOENT) return "No exist";
  return error == EACCES ? "No access" : "";
}

}  // namespace

// Where the parts of a file lie, and how its version stores them.
struct cPrtEnum::Layout {
  explicit Layout(ByteView header) : version(ByteReader(header).At(kVersionOffset).I32()) {
    ByteReader places = ByteReader(header).At(kPlacesOffset);
    counts_offset = places.I32();
    items_offset = places.I32();
    text_base = places.I32();
  }

  size_t counts_size() const { return version >= 4 ? 8 : 6; }
  bool has_wide_items() const { return version >= 5; }
  size_t item_size() const { return has_wide_items() ? 22 : 12; }
  int64_t text_unit() const { return version >= 8 ? 16 : version >= 4 ? 8 : 1; }

  int version;
  int counts_offset;
  int items_offset;
  int text_base;
};

std::string EnumTextsPath(TaxType type, int year, Language language) {
  return fmt::format("{}ZQ{}W1_{:02}.ZQ{}", GetResourcePath(), NumberOf(type), year % 100,
                     LetterOf(language));
}

cPrtEnum::cPrtEnum(TaxType type, int year) : year_(year) { Open(type, year); }

cPrtEnum::OpenResult cPrtEnum::Open(TaxType type, int year) {
  Close();
  if (type < TaxType::kNone || type > TaxType::kT5013) {
    DebugTrace("cPrtEnum: Bad Tx [%d]\n", NumberOf(type));
    type = TaxType::kT1;
  }
  if (year < kFirstYear) {
    DebugTrace("cPrtEnum: Bad year [%d]\n", year);
    year = kFallbackYear;
  }
  for (size_t i = 0; i < languages_.size(); ++i) {
    const OpenResult result = Load(EnumTextsPath(type, year, kLanguages[i]), languages_[i]);
    if (result != OpenResult::kOk) return result;
  }
  return OpenResult::kOk;
}

void cPrtEnum::Close() {
  for (Texts& texts : languages_) texts = Texts();
}

int cPrtEnum::CountMissingFiles() const {
  return static_cast<int>(
      std::ranges::count_if(languages_, [](const Texts& texts) { return !texts.file.is_open(); }));
}

EnumText cPrtEnum::GetText(int set, int item, Language language, size_t capacity) const {
  using Status = EnumText::Status;
  if (set == kDiagnosticIndexSet) {
    DebugTrace("DIAG_INDEX not supported");
    return {Status::kNoSuchItem};
  }
  const std::optional<SetView> view = FindSet(set, language);
  if (!view) return {Status::kNoSuchSet};
  const auto found = std::ranges::find(view->items, item, &Item::value);
  if (found == view->items.end()) return {Status::kNoSuchItem};

  if (view->file->Seek(found->text_position) < 0) return {Status::kSeekFailed};
  const auto stored = view->file->ReadExactly(std::min<size_t>(found->text_length, capacity));
  if (!stored) return {Status::kShortRead};
  return {Status::kOk, ResolveEnumMarkup(UpToZero(AsText(*stored)), year_).substr(0, capacity)};
}

// Leaves `texts` alone unless the whole file loads.
cPrtEnum::OpenResult cPrtEnum::Load(const std::string& path, Texts& texts) {
  File file(path);
  if (!file.is_open()) {
    DebugTrace("cPrtEnum: Could not open TxENUM file [%s] errno[%d][%s]\n", path, file.open_error(),
               ReasonOf(file.open_error()));
    return OpenResult::kCannotOpen;
  }
  const std::optional<Bytes> header = file.ReadExactly(kHeaderSize);
  if (!header) return OpenResult::kBadSetIndex;
  const Layout layout(*header);

  const std::optional<Bytes> counts = file.ReadAt(layout.counts_offset, layout.counts_size());
  if (!counts) return OpenResult::kBadSetIndex;
  ByteReader count(*counts);
  const size_t set_count = count.U16();
  const size_t item_count = count.U16();
  const std::optional<Bytes> sets = file.ReadExactly(set_count * kSetSize);
  if (!sets) return OpenResult::kBadSetIndex;
  const auto items = file.ReadAt(layout.items_offset, item_count * layout.item_size());
  if (!items) return OpenResult::kBadItemTable;

  texts.file = std::move(file);
  for (ByteReader table(*sets); !table.at_end();) {
    texts.sets.push_back(ParseSet(ByteReader(table.Take(kSetSize))));
  }
  texts.items.reserve(item_count);
  for (ByteReader table(*items); !table.at_end();) {
    texts.items.push_back(ParseItem(ByteReader(table.Take(layout.item_size())), layout));
  }
  return OpenResult::kOk;
}

cPrtEnum::Set cPrtEnum::ParseSet(ByteReader entry) {
  Set set;
  set.first_item = entry.U16();
  set.item_count = entry.U16() % kItemCountModulus;
  entry.Skip(2);
  set.word = entry.U16();
  return set;
}

cPrtEnum::Item cPrtEnum::ParseItem(ByteReader entry, const Layout& layout) {
  Item item;
  item.value = layout.has_wide_items() ? entry.I32() : entry.U16();
  entry.Skip(2);
  item.text_position = layout.text_base + layout.text_unit() * entry.U16();
  // The stored length counts a terminator that the file does not hold.
  item.text_length = static_cast<uint8_t>(std::max(entry.U8() - 1, 0));
  return item;
}

std::optional<cPrtEnum::SetView> cPrtEnum::FindSet(int set, Language language) const {
  const size_t index = std::ranges::find(kLanguages, language) - kLanguages;
  if (index >= languages_.size()) return std::nullopt;
  const Texts& texts = languages_[index];
  if (set < 1 || set >= std::ssize(texts.sets)) return std::nullopt;
  const Set& entry = texts.sets[set];
  if (entry.first_item + entry.item_count > std::ssize(texts.items)) return std::nullopt;
  return SetView{.file = &texts.file,
                 .items = std::span(texts.items).subspan(entry.first_item, entry.item_count),
                 .word = entry.word};
}

int cPrtEnumSet::GetFirstItem(size_t& position) const {
  position = 0;
  return GetNextItem(position);
}

int cPrtEnumSet::GetNextItem(size_t& position) const {
  const auto items = View().items;
  while (position < items.size()) {
    if (const int value = items[position++].value; value != 0) return value;
  }
  return 0;
}

EnumText cPrtEnumSet::GetText(int item, size_t buffer_size) const {
  if (texts_ == nullptr) return {EnumText::Status::kNoSuchSet};
  return texts_->GetText(set_, item, language_, std::max<size_t>(buffer_size, 1) - 1);
}

cPrtEnum::SetView cPrtEnumSet::View() const {
  const auto view = texts_ != nullptr ? texts_->FindSet(set_, language_) : std::nullopt;
  return view.value_or(cPrtEnum::SetView());
}

}  // namespace quillforge
