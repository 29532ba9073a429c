// The federal PDF417 symbols of the fields buffer, and the macro-PDF417 sequences of long data.

#include <fmt/format.h>

#include <algorithm>

#include "efile/barcode/symbol_settings.h"
#include "efile/barcode/tax_barcode.h"
#include "foundation/byte_reader.h"
#include "foundation/diagnostics.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;

// The fields buffer opens with a header, then the offsets of the federal blocks, counted from the
// end of the header, then the blocks.
constexpr size_t kHeaderSize = 100;
constexpr size_t kOffsetTableSize = 8;
constexpr std::array kFederalOrder = {eTaxBCCat_t::kFederal0, eTaxBCCat_t::kFederal3,
                                      eTaxBCCat_t::kFederal4, eTaxBCCat_t::kFederal10};
constexpr size_t kFederalCopySize = 8000;

// The template follows a word that is not read.
constexpr size_t kTemplateStart = 4;
constexpr size_t kTemplateCopySize = 327675;

constexpr size_t kFirstSegmentSize = 1708;
constexpr size_t kSegmentStep = 100;  // a segment that does not fit is tried that much smaller
constexpr size_t kSmallestSegmentSize = 401;
constexpr int kSplitMode = 1;  // lets a category run into several segments
constexpr int kTemplateErrorLevel = 5;
constexpr int kFederalErrorLevel = 4;
constexpr int kFirstGuessedCount = 2;
constexpr int kCountRounds = 4;

// Federal data ends in "D". Up to two bytes after it are not data.
std::string_view WithoutTrailer(std::string_view data) {
  if (!data.empty() && data.back() != 'D') {
    data.remove_suffix(1);
    if (data.size() > 2 && data.back() != 'D') data.remove_suffix(1);
  }
  return data;
}

// Each present block runs to the next present one, the last to the end. An offset into the offset
// table, beyond the end or before the block ahead of it in the order means damaged data.
std::optional<std::array<std::string_view, kFederalOrder.size()>> FederalBlocks(
    std::string_view copy) {
  std::array<std::string_view, kFederalOrder.size()> blocks;
  if (copy.size() < kHeaderSize + kOffsetTableSize) return blocks;
  const std::string_view data = WithoutTrailer(copy.substr(kHeaderSize));
  ByteReader offsets(AsBytes(copy.substr(kHeaderSize, kOffsetTableSize)));
  std::array<int, kFederalOrder.size()> starts;
  for (int& start : starts) start = offsets.I16();

  size_t end = data.size();
  for (size_t i = starts.size(); i-- > 0;) {
    if (starts[i] == 0) continue;
    if (starts[i] < static_cast<int>(kOffsetTableSize) || static_cast<size_t>(starts[i]) > end) {
      return std::nullopt;
    }
    blocks[i] = data.substr(starts[i], end - starts[i]);
    end = starts[i];
  }
  return blocks;
}

bool IsCategory(eTaxBCCat_t category) {
  return IndexOf(category) >= 0 && IndexOf(category) < kCategoryCount;
}

int ErrorLevelOf(eTaxBCCat_t category) {
  return category == eTaxBCCat_t::kTemplate ? kTemplateErrorLevel : kFederalErrorLevel;
}

void SetSegment(BarcodeKit& kit, size_t index, size_t count, bool last, std::string_view file_id) {
  kit.BCSet_PDF417_SegIndex(static_cast<int>(index + 1));
  kit.BCSet_PDF417_FileID(file_id);
  kit.BCSet_PDF417_SegLast(last);
  kit.BCSet_PDF417_SegCount(static_cast<int>(count));
}

}  // namespace

eTaxBCErr_t TaxBarcode::LoadCategoryData(eTaxBCCat_t category) {
  if (category == eTaxBCCat_t::kTP1 || category == eTaxBCCat_t::kCO17 || !IsCategory(category)) {
    return TaxBC_Other_Error;
  }
  if (categories_[IndexOf(category)].loaded) return TaxBC_OK;
  return category == eTaxBCCat_t::kTemplate ? LoadTemplateData() : LoadFederalData();
}

// Categories 5 to 8 have no block, and are loaded empty with the others.
eTaxBCErr_t TaxBarcode::LoadFederalData() {
  if (fields_.empty()) return TaxBC_No_Data;
  federal_copy_.assign(fields_.begin(),
                       fields_.begin() + std::min(fields_.size(), kFederalCopySize));
  const auto blocks = FederalBlocks(AsText(federal_copy_));
  if (!blocks) {
    DebugTrace("LoadCategoryData: damaged offsets of the federal blocks");
    federal_copy_.clear();
    return TaxBC_Not_Loaded;
  }
  for (int category = IndexOf(eTaxBCCat_t::kFederal4) + 1; category < IndexOf(eTaxBCCat_t::kCO17);
       ++category) {
    categories_[category] = {.loaded = true};
  }
  for (size_t i = 0; i < kFederalOrder.size(); ++i) {
    categories_[IndexOf(kFederalOrder[i])] = {.data = (*blocks)[i], .loaded = true};
  }
  return TaxBC_OK;
}

// The template is loaded, empty, also when there is none, so that the return has no such symbol.
eTaxBCErr_t TaxBarcode::LoadTemplateData() {
  Category& record = categories_[IndexOf(eTaxBCCat_t::kTemplate)];
  template_copy_.clear();
  record = {.loaded = true};
  if (fields_.size() <= kTemplateStart) return TaxBC_No_Data;

  const std::string_view fields =
      AsText(fields_.first(std::min(fields_.size(), kTemplateCopySize)));
  template_copy_.resize(kTemplateCopySize);
  const Expansion expanded =
      ExpandTemplate(&owner_,
                     {.language = owner_.client_language(),
                      .tax_year = owner_.tax_year(),
                      .tax_type = TaxType::kT2,
                      .keep_0001 = false},
                     WithoutTrailer(fields.substr(kTemplateStart)),
                     {reinterpret_cast<char*>(template_copy_.data()), template_copy_.size()});
  template_copy_.resize(expanded.written);
  record.data = AsText(template_copy_);
  record.too_long = !expanded.complete || fields.size() < fields_.size();
  return record.too_long ? TaxBC_Rec_Too_Long : TaxBC_OK;
}

eTaxBCErr_t TaxBarcode::CheckCategory(eTaxBCCat_t category) {
  if (!IsCategory(category)) return TaxBC_Other_Error;
  LoadCategoryData(category);
  const Category& record = categories_[IndexOf(category)];
  if (!record.loaded) return TaxBC_Not_Loaded;
  if (record.data.empty()) return TaxBC_No_Data;
  if (category == eTaxBCCat_t::kTP1 || category == eTaxBCCat_t::kCO17) return TaxBC_Other_Error;
  const size_t most_bytes = std::max(limits_[IndexOf(category)].most_bytes, 0);
  return record.too_long || record.data.size() > most_bytes ? TaxBC_Rec_Too_Long : TaxBC_OK;
}

// The reader of a sequence joins the segments that have one file id.
std::string TaxBarcode::FileIdOf(eTaxBCCat_t category) {
  const std::string_view time = TimeOfReturn();
  const std::string_view hour = time.substr(0, 2);
  const std::string_view minute = time.substr(3, 2);
  switch (category) {
    case eTaxBCCat_t::kTemplate:
      return fmt::format("1{:.4}{}{}", owner_.GetFileIdCode(), hour, minute);
    case eTaxBCCat_t::kFederal10:
      return fmt::format("301{}{}", hour, minute);
    default:
      return fmt::format("ORVAN{}", key_.client);
  }
}

const TaxBarcode::SegmentPlan& TaxBarcode::PlanOf(eTaxBCCat_t category) {
  std::optional<SegmentPlan>& plan = plans_[IndexOf(category)];
  if (plan) return *plan;
  const std::string_view data = categories_[IndexOf(category)].data;
  const int split_mode = limits_[IndexOf(category)].split_mode;
  const std::string file_id = FileIdOf(category);
  // A segment states the count, which takes room in it: the count is settled when a plan that
  // assumes it comes out with that many segments.
  for (int count = kFirstGuessedCount, round = 0; !plan && round < kCountRounds; ++round) {
    SegmentPlan made = PlanSegments(data, split_mode, ErrorLevelOf(category), file_id, count);
    const int made_count = static_cast<int>(made.pieces.size());
    if (made.result != TaxBC_OK || !made.segmented || made_count == count) plan = std::move(made);
    count = made_count;
  }
  if (!plan) {
    DebugTrace("OutputBC: the segment count does not settle");
    plan = SegmentPlan{.result = TaxBC_Other_Error};
  }
  return *plan;
}

// Each segment starts at 1708 bytes and shrinks while the kit finds that it does not fit.
TaxBarcode::SegmentPlan TaxBarcode::PlanSegments(std::string_view data, int split_mode,
                                                 int error_level, std::string file_id, int count) {
  SegmentPlan plan = {.file_id = std::move(file_id)};
  for (size_t offset = 0;;) {
    KitError error = KitError::kDoesNotFit;
    std::string_view piece;
    bool last = false;
    for (size_t size = kFirstSegmentSize; size >= kSmallestSegmentSize; size -= kSegmentStep) {
      if (data.size() > size) {
        if (split_mode != kSplitMode) return {.result = TaxBC_Rec_Too_Long};
        plan.segmented = true;
      }
      last = plan.segmented && offset + size >= data.size();
      piece = plan.segmented ? data.substr(offset, size) : data;
      StartSymbol(kit_, Symbology::kPdf417, kRgbBlack, black_);
      if (plan.segmented) SetSegment(kit_, plan.pieces.size(), count, last, plan.file_id);
      error = CreatePdf417(kit_, piece, error_level);
      if (error != KitError::kDoesNotFit || split_mode != kSplitMode) break;
    }
    if (error != KitError::kNone) return {.result = KitFailure("OutputBC", error)};
    plan.pieces.push_back(piece);
    offset += piece.size();
    if (!plan.segmented || last) return plan;
  }
}

eTaxBCErr_t TaxBarcode::OutputBC(const SymbolOutput& output, const ClientKey& key,
                                 eTaxBCCat_t category, int segment) {
  if (!IsCategory(category)) return TaxBC_Other_Error;
  if (key != key_) {
    ClearData();
    key_ = key;
  }
  if (segment == 0 && sequence_.under_way) {
    DebugTrace("OutputBC: a sequence was left unfinished");
    sequence_ = {};
  }
  if (segment != 0 && !(segment > 0 && sequence_.under_way && sequence_.category == category)) {
    DebugTrace(sequence_.under_way ? "OutputBC expecting Instance>0"
                                   : "OutputBC expecting Instance==0");
    return TaxBC_Other_Error;
  }

  if (const eTaxBCErr_t checked = CheckCategory(category); checked != TaxBC_OK) return checked;
  const SegmentPlan& plan = PlanOf(category);
  if (plan.result != TaxBC_OK) return plan.result;
  const auto index = static_cast<size_t>(segment);
  if (index >= plan.pieces.size()) {
    DebugTrace("OutputBC: the sequence has %d segments", static_cast<int>(plan.pieces.size()));
    return TaxBC_Other_Error;
  }

  const bool last = index + 1 == plan.pieces.size();
  StartSymbol(kit_, Symbology::kPdf417, black_ ? kRgbBlack : kScreenGrey, black_);
  if (plan.segmented) SetSegment(kit_, index, plan.pieces.size(), last, plan.file_id);
  const KitError error = CreatePdf417(kit_, plan.pieces[index], ErrorLevelOf(category));
  sequence_ = {};
  if (error != KitError::kNone) return KitFailure("OutputBC", error);
  if (const eTaxBCErr_t finished = FinishSymbol(output, "OutputBC"); finished != TaxBC_OK) {
    return finished;
  }
  if (!plan.segmented || last) return TaxBC_OK;
  sequence_ = {.under_way = true, .category = category};
  return TaxBC_OK_Needs_Cont;
}

int TaxBarcode::CountSegments(eTaxBCCat_t category, const ClientKey& key) {
  if (!IsCategory(category)) return 0;
  if (key != key_) {
    ClearData();
    key_ = key;
  }
  if (CheckCategory(category) != TaxBC_OK) return 0;
  const SegmentPlan& plan = PlanOf(category);
  return plan.result == TaxBC_OK ? static_cast<int>(plan.pieces.size()) : 0;
}

}  // namespace quillforge
