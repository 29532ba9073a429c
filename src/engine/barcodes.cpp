// The return as its barcode object sees it.

#include "engine/format/queue_strings.h"
#include "engine/tax_ret.h"

namespace quillforge {

// Gives the barcode code a read-only view of a CTaxRet through the BarcodeReturn interface. As a
// nested class it can reach the return's private members. It keeps a reference and no copies, so
// each call reads the current state of the return, which must outlive it.
class CTaxRet::BarcodeSource final : public BarcodeReturn {
 public:
  explicit BarcodeSource(CTaxRet& tax_return) : return_(tax_return) {}

  ByteView print_queue() const override { return return_.data_.inputs.queue; }
  int tax_year() const override { return return_.data_.tax_year; }
  char client_language() const override {
    // A client block without a language counts as English.
    return LetterOf(return_.data_.client_block.language.value_or(Language::kEnglish));
  }
  std::string sin() const override { return return_.data_.client.sin; }
  std::string GetAccountNumber(bool remove_blanks) const override {
    return return_.GetAccountNumber(remove_blanks);
  }
  bool IsCopyKindTwoOrThree() const override {
    const int kind = return_.data_.options.copy_kind;
    return kind == 2 || kind == 3;
  }
  std::string GlobalValue(int field) const override {
    constexpr size_t kMostCharacters = 100;
    const std::optional<SavedField> saved = return_.saved_.globals.Get(field, kMostCharacters);
    // A field that was not saved reads the same as one saved with empty text.
    return saved ? saved->text() : "";
  }

  std::span<const std::string> GetParagraphLines(int keyword, int instance) const override {
    return return_.GetParagraphLines(keyword, instance);
  }
  // The whole text, which the template cuts to the length that it asks for.
  std::string GetTokenText(std::string_view code, Language language) const override {
    FormsCatalogue& catalogue = return_.catalogue_;
    const auto item = catalogue.ReadFormsRecord(TokenKey(code, language), ItemKind::kToken);
    // A missing record and a text that cannot be made both give an empty string.
    if (!item) return "";
    return TokenText(catalogue.format_context(), AsText(item->bytes)).value_or("");
  }

 private:
  CTaxRet& return_;
};

// The source comes first because the barcode is built on a reference to it. Both are members of
// the return, so the source is still there when the barcode is used after this function.
void CTaxRet::MakeBarcode() {
  barcode_source_ = std::make_unique<BarcodeSource>(*this);
  barcode_ = std::make_unique<TaxBarcode>(*barcode_source_);
}

}  // namespace quillforge
