// The reader of a year's enumeration texts: for each item of a numbered set (a province, a type of
// income) its text in English and in French.
//
// The texts come in the stored character map. Threads may not share a reader.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/byte_reader.h"
#include "foundation/file.h"
#include "foundation/tax_types.h"

namespace quillforge {

// The file of that year and language in the data folder.
std::string EnumTextsPath(TaxType type, int year, Language language);

struct EnumText {
  enum class Status : int {
    kNoSuchSet = -1,  // or the language is not loaded
    kOk = 0,
    kNoSuchItem = 1,
    kSeekFailed = 2,
    kShortRead = 3,
  };

  Status status = Status::kOk;
  std::string text;  // empty unless the status is kOk
};

class cPrtEnum {
 public:
  enum class OpenResult : int {
    kOk = 0,
    kCannotOpen = 462,
    kBadSetIndex = 466,  // or a short header
    kBadItemTable = 468,
  };

  // Opens the files. `year` is also what the year marks in the texts stand for.
  cPrtEnum(TaxType type, int year);

  // Loads English, then French, and stops at the first failure.
  OpenResult Open(TaxType type, int year);
  void Close();
  int CountMissingFiles() const;

  // The text with its markup resolved, in at most `capacity` characters. A language other than the
  // two has no sets.
  EnumText GetText(int set, int item, Language language, size_t capacity = SIZE_MAX) const;

 private:
  friend class cPrtEnumSet;

  struct Set {
    uint16_t first_item = 0;
    uint16_t item_count = 0;
    uint16_t word = 0;
  };

  struct Item {
    int value = 0;
    int64_t text_position = 0;
    uint8_t text_length = 0;
  };

  struct Texts {
    mutable File file;  // every read seeks first, so its position is no part of our state
    std::vector<Set> sets;
    std::vector<Item> items;
  };

  struct SetView {
    File* file = nullptr;
    std::span<const Item> items;
    uint16_t word = 0;
  };

  struct Layout;

  static OpenResult Load(const std::string& path, Texts& texts);
  static Set ParseSet(ByteReader entry);
  static Item ParseItem(ByteReader entry, const Layout& layout);
  std::optional<SetView> FindSet(int set, Language language) const;

  std::array<Texts, 2> languages_;  // English, French
  int year_;
};

// A cursor over one set; an invalid set has no items. The reader must outlive it.
class cPrtEnumSet {
 public:
  cPrtEnumSet() = default;
  cPrtEnumSet(const cPrtEnum& texts, int set, Language language)
      : texts_(&texts), set_(set), language_(language) {}

  size_t GetCount() const { return View().items.size(); }
  uint16_t GetIndexWord() const { return View().word; }

  // The item values other than 0, then 0.
  int GetFirstItem(size_t& position) const;
  int GetNextItem(size_t& position) const;

  // The text as a buffer of `buffer_size` bytes holds it beside its terminator.
  EnumText GetText(int item, size_t buffer_size = SIZE_MAX) const;

 private:
  cPrtEnum::SetView View() const;

  const cPrtEnum* texts_ = nullptr;
  int set_ = 0;
  Language language_ = Language::kEnglish;
};

}  // namespace quillforge
