// The Quebec documents printed by the tax authority's own libraries, a page at a time.

#include <string>

#include "efile/barcode/authority_library.h"
#include "efile/barcode/tax_barcode.h"
#include "efile/documents/quebec_documents.h"
#include "foundation/diagnostics.h"
#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/os/shared_library.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using enum eTaxBCErr_t;

constexpr int kSaysTrueField = 19916;  // the globals form's answer that the TP-1 library takes

// Years other than 2017 and 2018 get the D19 file, so 2021 does too. DllInit_TPF1U turns away
// years that are too early before it asks.
std::string_view TP1LibraryFile(int tax_year) {
  if (tax_year == 2017) return "RQ_R4S001D17.dll";
  if (tax_year == 2018) return "RQ_R4S001D18.dll";
  return "RQ_R4S001D19.dll";
}

// 2017 and all years before it share the D12 file, 2018 and later the D18 one.
std::string_view CO17LibraryFile(int tax_year) {
  return tax_year >= 2018 ? "RQ_R4S002D18.dll" : "RQ_R4S002D12.dll";
}

// The CO-17 library lies beside ours. No current folder is involved: it belongs to the host.
std::string CO17LibraryFolder() {
  return GetSystemPath().empty() ? OwnLibraryFolder() : GetSystemPath();
}

// Codes without a text of their own give "Other", among them the -1 that PrintPage uses when there
// is no content.
std::string_view PrintResultText(int result) {
  switch (result) {
    case 1:
      return "Accès à l’imprimante impossible (invalid handle)"_cp1252;
    case 3:
      return "Numéro de la page invalide (plus petit que 1 ou plus grand que le nombre de pages)"_cp1252;
    case 100:
      return "Erreur de compression";
    case 101:
      return "Manque de mémoire"_cp1252;
    case 200:
      return "Format XML des données non valide (ce qui inclut les données invalides)"_cp1252;
    case 201:
      return "Erreur de validation de données XML"_cp1252;
    default:
      return "Other";
  }
}

// The library is looked for again on every attempt until it is found, and then kept.
eTaxBCErr_t FindLibrary(std::unique_ptr<AuthorityLibrary>& library, const std::string& path,
                        AuthorityLibrary::Kind kind) {
  if (!library) library = AuthorityLibrary::Load(path, kind);
  if (library) return TaxBC_OK;
  ReportMissingMRQDll(path);
  return TaxBC_No_Dll;
}

// The init methods prepare a content only after the library was found, so testing the content is
// enough before the library is used. Without one the count is -1, which differs from a count of
// zero pages.
int PageCountOf(const auto& document) {
  return document.content != 0 ? document.library->PageCount(document.content) : -1;
}

eTaxBCErr_t PrintPage(const auto& document, CDC& device, int page, int x, int y,
                      std::string_view prefix) {
  // With no content the library is not called; -1 takes the same path as a library error, which is
  // traced and answered with TaxBC_Other_Error.
  const int result =
      document.content != 0 ? document.library->Print(page, device, document.content, x, y) : -1;
  if (result == 0) return TaxBC_OK;
  DebugTrace(std::string(prefix).append(PrintResultText(result)));
  return TaxBC_Other_Error;
}

}  // namespace

// Gets the library, the text and the content in that order and keeps what it has got, so a call
// after a failure resumes at the missing step. If only the preparation failed, the next call
// reuses the text and does not build it again.
eTaxBCErr_t TaxBarcode::DllInit_TPF1U(int /*family*/, int /*client*/,
                                      std::string_view /*client_name*/, char language,
                                      int tax_year) {
  if (tax_year < kFirstTP1LibraryYear) return TaxBC_Other_Error;
  const std::string path = GetSystemPath() + std::string(TP1LibraryFile(tax_year));
  if (const eTaxBCErr_t found = FindLibrary(tp1_.library, path, AuthorityLibrary::Kind::kTP1);
      found != TaxBC_OK) {
    return found;
  }
  // A content prepared earlier is reused, and the language is not looked at again.
  if (tp1_.content != 0) return TaxBC_OK;

  if (!tp1_.text) {
    const XmlText xml = BuildTP1Xml({owner_.print_queue(), GetResourcePath(), tax_year});
    // The text stays unset on this path, so the next call builds it anew.
    if (IsFailure(xml.error)) {
      DebugTrace("TaxBarcode:RetrieveXML fail [%d]", static_cast<int>(xml.error));
      return TaxBC_Bad_DB_Read;
    }
    tp1_.text = xml.text;
  }
  // LoadCategoryData refuses this category, so its record is filled here, before the content is
  // prepared. CheckCategory then answers TaxBC_Other_Error for a text that is not empty, which
  // keeps OutputBC from drawing it as a symbol.
  categories_[IndexOf(eTaxBCCat_t::kTP1)] = {.data = *tp1_.text, .loaded = true};

  // "True" and "TRUE" count as well; an answer that was not saved is empty and counts as false.
  const bool says_true = EqualsIgnoringCase(owner_.GlobalValue(kSaysTrueField), "true");
  // The record above keeps the text as built, and the library gets the result of
  // WithEacuteResolved. Any language letter but 'E' asks for French.
  tp1_.content =
      tp1_.library->PrepareTP1(WithEacuteResolved(*tp1_.text), language != 'E', says_true);
  if (tp1_.content != 0) return TaxBC_OK;
  DebugTrace("TaxBarCode MRQ TP1_PreparerContenu fail");
  return TaxBC_Bad_MRQ_Handle;
}

int TaxBarcode::DllPageCount_TPF1U() const { return PageCountOf(tp1_); }

eTaxBCErr_t TaxBarcode::DllPrint_TPF1U(CDC& device, int page, int x, int y) {
  return PrintPage(tp1_, device, page, x, y, "TaxBarCode TP1_ImprimerTPF1U fail : ");
}

// Keeps its library, text and content between calls in the way DllInit_TPF1U does.
eTaxBCErr_t TaxBarcode::DllInit_COR17U(int /*family*/, std::string_view client_name, int tax_year) {
  const std::string folder = CO17LibraryFolder();
  // An empty folder would leave a bare file name in place of an absolute path.
  if (folder.empty()) {
    DebugTrace("taxbarcode GetModuleFileName failed");
    return TaxBC_No_Dll;
  }
  const std::string path = folder + std::string(CO17LibraryFile(tax_year));
  if (const eTaxBCErr_t found = FindLibrary(co17_.library, path, AuthorityLibrary::Kind::kCO17);
      found != TaxBC_OK) {
    return found;
  }
  if (co17_.content != 0) return TaxBC_OK;

  if (!co17_.text) {
    co17_.text = BuildCO17SoapXml({owner_.print_queue(), GetResourcePath(), owner_.tax_year()});
    if (!co17_.text) {
      DebugTrace("taxbarcode TaxBC_Bad_MRQ_Handle");
      return TaxBC_Bad_DB_Read;
    }
  }
  categories_[IndexOf(eTaxBCCat_t::kCO17)] = {.data = *co17_.text, .loaded = true};

  co17_.content = co17_.library->PrepareCO17(*co17_.text, client_name);
  return co17_.content != 0 ? TaxBC_OK : TaxBC_Bad_MRQ_Handle;
}

int TaxBarcode::DllPageCount_COR17U() const { return PageCountOf(co17_); }

eTaxBCErr_t TaxBarcode::DllPrint_COR17U(CDC& device, int page, int x, int y) {
  return PrintPage(co17_, device, page, x, y, "");
}

}  // namespace quillforge
