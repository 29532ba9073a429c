/*
 * Loads the blank layout of a classic form from its forms record. LoadBlankForm_Classic reads the
 * record, takes the title, follows a reference to another form's layout if there is one, and
 * passes the record to TakeFormRecord, which fills a full grid or the sections of a table form.
 * Those sections are expanded in two rounds: page heads and feet with the form, and the parts of a
 * table when LoadGridTable is called for it, from the record kept in `layout.blank`.
 * TakeClassicHeader supplies the descriptor that decides between grid and table when the type is
 * unknown.
 */
#include "engine/layout/classic_form.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/forms/form_code.h"
#include "foundation/page_compression.h"

namespace quillforge {
namespace {

using enum SectionType;

constexpr size_t kKeyLength = 4;
constexpr size_t kHeadLength = 95;  // of a form record: the key, the title and any reference
constexpr size_t kMaxDirectorySize = 50000;
constexpr char kReferenceMark = '@';
constexpr char kRunMark = '\x13';

// The fields are laid out with int arithmetic, which a wild record must not overflow.
GridFieldRec Tamed(GridFieldRec field) {
  // A column of 2000000000 becomes 10000 and a negative width becomes 0, so sums of a few such
  // values stay far inside an int.
  constexpr int kFarOffPage = 10000;
  field.row = std::clamp(field.row, -kFarOffPage, kFarOffPage);
  field.column = std::clamp(field.column, -kFarOffPage, kFarOffPage);
  field.width = std::clamp(field.width, 0, kFarOffPage);
  return field;
}

std::string TitleOf(std::string_view record) {
  const std::string_view title = record.substr(std::min(kKeyLength, record.size()));
  const size_t end = std::min(title.find_first_of("@\xFB\x13"), kPageTitleLength);
  return std::string(UpToZero(title.substr(0, end)));
}

// The key of the form whose layout this one borrows. The head of a grid is compressed, and a run
// of 64 must not be taken for the mark.
std::optional<std::string> ReferenceIn(std::string_view record) {
  const size_t end = std::min(record.size(), kHeadLength);
  for (size_t i = 0; i < end; i += record[i] == kRunMark ? 3 : 1) {
    if (record[i] == kReferenceMark) return std::string(record.substr(i + 1, kKeyLength));
  }
  return std::nullopt;
}

std::optional<FormsItem> ReadReferredForm(Layout& layout, const std::string& key) {
  const auto header =
      layout.catalogue.ReadFormsRecord(key.substr(0, kFormCodeLength) + 'H', ItemKind::kFormHeader);
  if (!header) return std::nullopt;
  // The borrowed form's descriptor and fields replace those of the form itself, since they belong
  // to the layout that is read next.
  TakeClassicHeader(layout, header->bytes);
  return layout.catalogue.ReadFormsRecord(key, ItemKind::kForm);
}

Section ExpandFormGrid(ByteView record, const SectionRef& ref) {
  const ByteView compressed = ByteReader(record).At(ref.offset).Take(ref.length);
  if (compressed.empty()) return {};
  const Bytes cells = RleDecompress(compressed, kGridPageSize);
  // Only whole rows count; an incomplete last row is cut off.
  const int rows = static_cast<int>(cells.size() / kGridColumns);
  return {.height = rows, .grid = CharacterGrid(rows, AsText(cells))};
}

bool TakeTables(BlankForm& blank, Bytes record) {
  if (record.size() < kHeadLength || record.size() > kHeadLength + kMaxDirectorySize) return false;
  // The record moves into `blank` before anything is cut from it, as LoadGridTable later expands
  // more sections out of the same bytes.
  blank.record = std::move(record);
  const ByteView directory = ByteView(blank.record).subspan(kHeadLength);
  const size_t block = std::min<size_t>(directory.size(), SectionDirectory::kBlockSize);
  blank.directory = SectionDirectory(directory.first(block), directory.subspan(block));

  SectionStore& sections = blank.sections.emplace();
  for (const SectionType type : {kPageHead, kContinuedPageHead, kPageFoot, kContinuedPageFoot}) {
    const SectionRef ref = blank.directory.Find(type, 0).value_or(SectionPlace()).ref;
    sections[type] = ExpandFormGrid(blank.record, ref);
    // A continued head is missing when it has no offset, but a continued foot when no rows came
    // out of it. A continued head that has an offset and no rows thus stays an empty section of
    // height 0.
    const bool missing = (type == kContinuedPageHead && ref.offset == 0) ||
                         (type == kContinuedPageFoot && sections[type].height == 0);
    if (missing) sections[type].height = Section::kMissing;
  }
  return true;
}

bool TakeGrid(Layout& layout, ByteView record) {
  if (record.size() <= kKeyLength) return false;
  const Bytes cells = RleDecompress(record.subspan(kKeyLength), kGridPageSize);
  // A grid of the wrong size is reported but still used: CharacterGrid fills what is lacking with
  // blanks.
  if (cells.size() != kGridPageSize) {
    layout.log.LogPrintError("Expand forms problem", PrintError::kBadGrid);
  }
  layout.blank.grid = CharacterGrid(kGridRows, AsText(cells));
  return true;
}

bool TakeFormRecord(Layout& layout, FormsItem record) {
  FormState& form = layout.form;
  // After a reference this is the code of the borrowed form, not `form.code`.
  form.loaded_code = record.key.substr(0, kFormCodeLength);
  if (form.type == LayoutType::kUnknown) {
    form.type = form.desc.table_columns != 0 ? LayoutType::kTable : LayoutType::kGrid;
  }
  if (form.type == LayoutType::kTable) return TakeTables(layout.blank, std::move(record.bytes));
  if (form.type == LayoutType::kGrid) return TakeGrid(layout, record.bytes);

  form.desc.page_kind = FormDesc::kLetterPage;
  form.desc.amount_style = kDefaultSeparatorStyle;
  return true;
}

// A form whose record is of no use still takes its page, which shows only the key.
void UsePlaceholder(Layout& layout, std::string key) {
  constexpr size_t kRuleLength = 30;
  key.resize(kRuleLength, '-');
  layout.blank = {.grid = CharacterGrid(kGridRows, key)};
  // The type is still unknown here only when the referred form was not found, for TakeFormRecord
  // otherwise settles it.
  if (layout.form.type == LayoutType::kUnknown) {
    layout.form.type = LayoutType::kGrid;
    layout.log.LogPrintError("Unknown form type", PrintError::kUnknownFormType);
  }
}

}  // namespace

void TakeClassicHeader(Layout& layout, ByteView header) {
  ByteReader reader = ByteReader(header).At(kKeyLength);
  const int count = reader.I32();
  // The length is read through a second reader, so the descriptor taken next still begins with its
  // own length.
  const size_t descriptor_length = ByteReader(reader.rest()).U32();

  FormDesc& desc = layout.form.desc;
  desc = ReadFormDesc(reader.Take(std::min(descriptor_length, reader.remaining())));
  // The protocol and the default sizes must be set after ReadFormDesc, whose result replaces the
  // whole descriptor.
  desc.protocol = Protocol::kClassic;
  if (desc.grid_columns == 0) desc.grid_columns = kGridColumns;
  if (desc.grid_rows == 0) desc.grid_rows = kGridRows;

  std::vector<GridFieldRec>& fields = layout.blank.grid_fields;
  fields.clear();
  // A negative count gives no fields, and a record that ends early gives those that are there in
  // full.
  for (int i = 0; i < count && reader.remaining() >= GridFieldRec::kStoredSize; ++i) {
    fields.push_back(Tamed(ReadGridFieldRec(reader.Take(GridFieldRec::kStoredSize))));
  }
}

bool LoadBlankForm_Classic(Layout& layout, bool withdrawn) {
  FormState& form = layout.form;
  form.title_in_stored_map = true;
  std::string key = form.code + LetterOf(form.language);
  std::optional<FormsItem> record = layout.catalogue.ReadFormsRecord(key, ItemKind::kForm);
  // A withdrawn form is suppressed even when its record was found.
  if (!record || withdrawn) {
    form.suppressed = true;
    form.type = LayoutType::kGrid;
    layout.log.LogPrintError("Can't retrieve form",
                             withdrawn ? PrintError::kWithdrawnForm : PrintError::kMissingForm);
    return false;
  }

  form.title = TitleOf(AsText(record->bytes));
  // The title above comes from the form's own record. A reference is followed once: one inside the
  // borrowed record is not looked at.
  if (const auto reference = ReferenceIn(AsText(record->bytes))) {
    key = *reference;
    record = ReadReferredForm(layout, key);
  }
  if (record && TakeFormRecord(layout, std::move(*record))) return true;
  UsePlaceholder(layout, key);
  return false;
}

void LoadGridTable(Layout& layout, const TableInstanceRec& table) {
  const ByteView record = layout.blank.record;
  SectionStore& sections = *layout.blank.sections;
  sections[kTableHead] = ExpandFormGrid(record, table.head);
  sections[kContinuedTableHead] = ExpandFormGrid(record, table.continued_head);
  sections[kTableLine] = ExpandFormGrid(record, table.line);
  sections[kTableFoot] = ExpandFormGrid(record, table.foot);
  sections[kContinuedTableFoot] = ExpandFormGrid(record, table.continued_foot);
  sections.blank_line = sections[kTableLine].grid;

  // Only corporation forms repeat the ordinary head and foot where they have no continued ones.
  if (layout.tax_return.tax_type != TaxType::kT2) return;
  // The marks come after the expansion, which replaces each section together with its height.
  if (table.continued_head.offset == 0) sections[kContinuedTableHead].height = Section::kMissing;
  if (table.continued_foot.offset == 0) sections[kContinuedTableFoot].height = Section::kMissing;
}

}  // namespace quillforge
