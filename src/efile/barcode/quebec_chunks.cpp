// The Quebec documents in Data Matrix chunks of our own: the text without its indentation, cut
// into pieces that each carry a header saying whose they are and where they belong.

#include "efile/barcode/quebec_chunks.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "efile/barcode/symbol_settings.h"
#include "efile/barcode/tax_barcode.h"
#include "efile/documents/quebec_documents.h"
#include "foundation/diagnostics.h"
#include "foundation/forms/form_code.h"
#include "foundation/settings.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;

constexpr int kLastShortYear = 2020;  // the last year of shorter pieces and two-digit numbers
constexpr int kChunksOnAPage = 4;
constexpr size_t kPiece = 1262;
constexpr size_t kShortPiece = 1150;
constexpr int kMostChunks = 200;
constexpr int kMostShortTP1Chunks = 11;
constexpr int kMostShortCO17Chunks = 8 * kChunksOnAPage;  // the forms Y90 to Y97
constexpr size_t kNumberWidth = 16;

// The header of a chunk, which says whose it is and where it belongs.
using ChunkHeader = std::string (*)(std::string_view number, int tax_year, size_t length, int chunk,
                                    int total);

std::string TP1FormId(int tax_year) {
  if (tax_year == 2019) return "A1926";
  if (tax_year >= 2020 && tax_year <= 2029) return fmt::format("A1{}28", tax_year - 2020);
  return "";
}

std::string Padded(std::string_view number) {
  return fmt::format("{:<{}}", number.substr(0, kNumberWidth), kNumberWidth);
}

std::string TP1Header(std::string_view sin, int tax_year, size_t length, int chunk, int total) {
  return fmt::format("ARQ{}0040{:04}01{}", TP1FormId(tax_year), length, Padded(sin)) +
         (tax_year <= kLastShortYear ? fmt::format("{:02}{:02}  ", chunk, total)
                                     : fmt::format("{:03}{:03}", chunk, total));
}

std::string CO17Header(std::string_view account, int /*tax_year*/, size_t length, int chunk,
                       int total) {
  return fmt::format("ARQA2A260040{:04}03{}{:03}{:03}", length, Padded(account), chunk, total);
}

struct CutRule {
  size_t piece = kPiece;
  int most_chunks = kMostChunks;
  ChunkHeader header;
};

// A chunk that the size of its form cannot hold takes the next square size that can, in the same
// box. Its modules are smaller, but a chunk left out would leave some of the return unread.
KitError CreateChunkSymbol(BarcodeKit& kit, std::string_view chunk, int modules) {
  KitError error = CreateDataMatrix(kit, chunk, modules, SymbolRotation::kNone);
  for (int size = DataMatrixSizeIndex(modules);
       error == KitError::kDoesNotFit && size > 0 && size < kDataMatrixSizeCount;) {
    kit.BCSet_DM_Size(++size);
    error = kit.BCCreate();
  }
  return error;
}

Chunks Cut(std::string_view text, const CutRule& rule, std::string_view number, int tax_year) {
  if (text.empty()) return {.result = TaxBC_No_ClientData};
  if (text.size() > rule.piece * rule.most_chunks) return {.result = TaxBC_Rec_Too_Long};
  Chunks cut;
  const int total = static_cast<int>((text.size() + rule.piece - 1) / rule.piece);
  for (int chunk = 1; !text.empty(); ++chunk) {
    const std::string_view part = text.substr(0, rule.piece);
    cut.chunks.push_back(rule.header(number, tax_year, part.size(), chunk, total).append(part));
    text.remove_prefix(part.size());
  }
  return cut;
}

}  // namespace

std::string CompactQuebecText(std::string_view text) {
  std::string compact;
  for (const std::string_view line : Split(text, "\n")) {
    const std::string_view kept = Trim(line);
    compact.append(kept.empty() ? " " : kept);
  }
  return compact;
}

Chunks CutTP1Chunks(std::string_view compact, std::string_view sin, int tax_year) {
  const bool short_pieces = tax_year <= kLastShortYear;
  return Cut(compact,
             {.piece = short_pieces ? kShortPiece : kPiece,
              .most_chunks = short_pieces ? kMostShortTP1Chunks : kMostChunks,
              .header = TP1Header},
             sin, tax_year);
}

Chunks CutCO17Chunks(std::string_view compact, std::string_view account, int tax_year) {
  return Cut(compact,
             {.most_chunks = tax_year <= kLastShortYear ? kMostShortCO17Chunks : kMostChunks,
              .header = CO17Header},
             account, tax_year);
}

// A failure is remembered, so that the counts do not build the text again for every form.
eTaxBCErr_t TaxBarcode::Init_TPF1U() {
  tp1_.chunks.clear();
  tp1_.cut_failed = true;
  const XmlText xml = BuildTP1Xml({owner_.print_queue(), GetResourcePath(), g_iTaxYear});
  if (IsFailure(xml.error)) {
    DebugTrace("TaxBarcode:Init_TPF1U fail [%d]", static_cast<int>(xml.error));
    return TaxBC_Bad_DB_Read;
  }
  const std::string compact = CompactQuebecText(WithEacuteResolved(xml.text));
  Chunks cut = CutTP1Chunks(compact, owner_.sin(), g_iTaxYear);
  tp1_.chunks = std::move(cut.chunks);
  tp1_.cut_failed = cut.result != TaxBC_OK;
  return cut.result;
}

eTaxBCErr_t TaxBarcode::Init_COR17U() {
  co17_.chunks.clear();
  co17_.cut_failed = true;
  const std::optional<std::string> request =
      BuildCO17SoapXml({owner_.print_queue(), GetResourcePath(), owner_.tax_year()});
  if (!request) return TaxBC_Other_Error;
  Chunks cut = CutCO17Chunks(CompactQuebecText(*request),
                             owner_.GetAccountNumber(/*remove_blanks=*/true), g_iTaxYear);
  co17_.chunks = std::move(cut.chunks);
  co17_.cut_failed = cut.result != TaxBC_OK;
  return cut.result;
}

// Copies of kinds 2 and 3 have room for the most that a return can need.
int TaxBarcode::GetChunkCount_TPF1U() {
  if (owner_.IsCopyKindTwoOrThree()) return g_iTaxYear <= kLastShortYear ? 11 : 7;
  if (tp1_.chunks.empty() && !tp1_.cut_failed) Init_TPF1U();
  return static_cast<int>(tp1_.chunks.size());
}

int TaxBarcode::GetPageCount_TPF1U() { return GetChunkCount_TPF1U() / kChunksOnAPage + 1; }

int TaxBarcode::GetChunkCount_COR17U() {
  if (owner_.IsCopyKindTwoOrThree()) return 7;
  if (co17_.chunks.empty() && !co17_.cut_failed) Init_COR17U();
  return static_cast<int>(co17_.chunks.size());
}

int TaxBarcode::GetPageCount_COR17U() { return GetChunkCount_COR17U() / kChunksOnAPage + 1; }

// The first barcode form is always printed; each further one only when the chunks reach it.
bool TaxBarcode::IsBarcodePage_TPF1U(std::string_view form_code, int page_count) {
  if (IsFormCode(form_code, "K98")) return page_count < 2;
  if (IsFormCode(form_code, "K97")) return page_count < 3 || g_iTaxYear > kLastShortYear;
  return false;
}

// Since 2021 the form Y91 repeats for as many pages as it takes.
bool TaxBarcode::IsBarcodePage_COR17U(std::string_view form_code, int page_count) {
  if (form_code.size() < 3 || !IsFormCode(form_code, "Y9")) return false;
  const int form = form_code[2] - '0';
  if (form < 1 || form > 7) return false;
  return page_count < form + 1 || (form >= 2 && g_iTaxYear > kLastShortYear);
}

eTaxBCErr_t TaxBarcode::OutputBC_TPF1U_COR17U(const SymbolOutput& output, int chunk, int modules) {
  const std::vector<std::string>& chunks = g_iTaxType == TaxType::kT1 ? tp1_.chunks : co17_.chunks;
  if (chunk < 1 || static_cast<size_t>(chunk) > chunks.size()) return TaxBC_Other_Error;
  kit_.BCSetBCType(Symbology::kDataMatrix);
  kit_.BCSetColorBC(kRgbBlack);
  kit_.BCSetBkMode(BackgroundMode::kTransparent);
  if (const KitError error = CreateChunkSymbol(kit_, chunks[chunk - 1], modules);
      error != KitError::kNone) {
    return KitFailure("OutputBC_TPF1U_COR17U", error);
  }
  return FinishSymbol(output, "OutputBC_TPF1U_COR17U");
}

}  // namespace quillforge
