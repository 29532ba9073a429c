// The hand-off from the return to the page composer: every page of every job is drawn from here.

#include <utility>

#include "engine/format/header_lines.h"
#include "engine/tax_ret.h"
#include "foundation/forms/form_code.h"
#include "pages/prt_page.h"

namespace quillforge {
namespace {

constexpr size_t kMaxDestinationName = 199;
constexpr char kLetterRecordLetter = 'L';

bool HasArea(Size size) { return size.width != 0 && size.height != 0; }

HeaderLines HeaderLinesOf(const PageEntry& page, const ReturnData& data) {
  return GetHeaderLines(
      {.client = data.client_block,
       .extension = data.extension,
       .client_name = data.client.id_line_name,
       .tax_type = data.tax_type,
       .tax_year = data.tax_year,
       .product_code = data.product_code,
       .copy_kind = data.options.copy_kind,
       .trace_mode = data.trace.test_mode(),
       .header_text = data.inputs.header_text,
       .header_code_selector = data.header_code.selector,
       .program_code_flag = data.header_code.program_code_flag},
      {.form_code = page.form_code,
       .language = data.MustBeFrench(page.form_code) ? Language::kFrench : page.language,
       .province = page.desc.province,
       .destination = data.geometry.destination,
       .reason = page.reason,
       .id_line_kind = page.desc.id_line_kind});
}

// The language of the layout that the page is drawn from.
Language DrawnLanguage(const PageEntry& page, const ReturnData& data) {
  if (data.MustBeFrench(page.form_code)) return Language::kFrench;
  return page.desc.language.value_or(page.language);
}

}  // namespace

class CTaxRet::View final : public ReturnView {
 public:
  View(CTaxRet& tax_return, std::string_view destination_name)
      : return_(tax_return),
        facts_{.tax_year = tax_return.data_.tax_year,
               .tax_type = tax_return.data_.tax_type,
               .product_code = tax_return.data_.product_code,
               .copy_kind = tax_return.data_.options.copy_kind,
               .prior_year_forms = tax_return.data_.client.prior_year_switch,
               .test_mode = tax_return.data_.trace.test_mode(),
               .destination_name = std::string(destination_name.substr(0, kMaxDestinationName)),
               .watermark = std::string(tax_return.GetWatermarkText()),
               .page_mark = tax_return.data_.client_block.page_mark,
               .fields = tax_return.data_.inputs.fields,
               .client_key = tax_return.data_.client.key,
               .client_name = tax_return.data_.client.stored_name,
               .client_language =
                   tax_return.data_.client_block.language.value_or(Language::kEnglish)} {}

  const ReturnFacts& facts() const override { return facts_; }
  std::span<const PageEntry> pages() const override { return return_.pages(); }
  FormCache& form_cache() override { return return_.form_cache_; }

  std::optional<Bytes> GetFormRecord(std::string_view key) override {
    std::optional<FormsItem> item = return_.catalogue_.GetFormRecord(std::string(key));
    return item ? std::optional(std::move(item->bytes)) : std::nullopt;
  }

  bool DrawGraphic(const GraphicPlacement& graphic, DrawTarget& target) override {
    const GraphicFilter filter = {.product_code = facts_.product_code,
                                  .return_data = return_.data_.options.return_data};
    return return_.graphics_.DrawGraphic(graphic, filter, target);
  }

  TaxBarcode* barcode() override { return return_.barcode(); }

 private:
  CTaxRet& return_;
  ReturnFacts facts_;
};

void CTaxRet::SetOutputGeometry(const OutputGeometry& geometry, bool force) {
  if (!HasArea(geometry.device) || !HasArea(geometry.printable)) return;
  if (geometry_set_ && !force) return;

  // The destination decides in which language some forms are read.
  form_cache_ = {};
  data_.geometry = geometry;
  fonts_.SetScale(geometry.cell.width, geometry.device.height);
  geometry_set_ = true;
}

bool CTaxRet::RenderPage(size_t page, DrawTarget& target, std::string_view destination_name,
                         bool quarter_page) {
  if (!loaded_ || !geometry_set_ || page >= pages().size()) return false;
  std::optional<PageContent> content = ReadPageContent(page);
  if (!content) return false;

  View view(*this, destination_name);
  CPrtPage composer(view, page, target, data_.geometry,
                    {.printing = data_.options.return_data, .quarter_page = quarter_page});
  composer.content() = std::move(*content);
  if (!composer.entry().phrase_page) return composer.RenderGrid();
  composer.Develop_XML();
  return true;
}

const CFormFieldsRdr* CTaxRet::FieldInfoOf(std::string_view form_code) {
  View view(*this, /*destination_name=*/"");
  return form_cache_.FieldInfo(std::string(form_code) + kFieldInfoLetter, view);
}

// This also makes the page's form the current one.
std::optional<PageContent> CTaxRet::ReadPageContent(size_t page) {
  const PageEntry& entry = pages()[page];
  std::optional<std::string> data = entry.phrase_page ? ReadPhrasePage(page) : ReadGridPage(page);
  if (!data) return std::nullopt;
  form_.language = DrawnLanguage(entry, data_);

  HeaderLines header = HeaderLinesOf(entry, data_);
  return PageContent{.data = std::move(*data),
                     .form_graphics = entry.phrase_page ? Bytes() : ReadLetterRecord(entry),
                     .left_header = std::move(header.left),
                     .right_header = std::move(header.right)};
}

// The boxes and rules of a grid form; empty when it has none.
Bytes CTaxRet::ReadLetterRecord(const PageEntry& page) {
  constexpr size_t kMaxFormGraphics = 24000;
  std::optional<FormsItem> item = catalogue_.ReadFormsRecord(
      page.loaded_form_code + kLetterRecordLetter, ItemKind::kLetterRecord);
  if (!item) return {};
  if (item->bytes.size() > kMaxFormGraphics) item->bytes.resize(kMaxFormGraphics);
  return std::move(item->bytes);
}

}  // namespace quillforge
