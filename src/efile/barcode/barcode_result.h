// The results of the barcode object, and the kinds of barcode data that a return holds.

#pragma once

#include <cstdint>

namespace quillforge {

// The numbers are part of the interface: ExpandTxBuffer returns them to the host, and diagnostics
// show them.
enum class eTaxBCErr_t : int32_t {
  TaxBC_OK = 0,             // for a sequence of segments: the last one was made
  TaxBC_No_Data = 1,        // the category, or the caller's data, is empty
  TaxBC_No_ClientData = 2,  // the Quebec text to be cut into chunks is empty
  TaxBC_OK_Needs_Cont = 3,  // a segment was made, and more follow
  TaxBC_Bad_Malloc = 4,
  TaxBC_Bad_DB_Read = 5,  // the Quebec document could not be built
  TaxBC_Rec_Too_Long = 6,
  TaxBC_Bad_MacroPDF417_Instance = 7,  // no operation answers it: a wrong segment index gives 99
  TaxBC_Bad_MRQ_Handle = 8,            // the tax authority's library prepared no content
  TaxBC_Not_Loaded = 9,
  TaxBC_No_Dll = 10,  // a tax authority's library, or one of its entry points, is missing
  TaxBC_Other_Error = 99,
};

// The kinds of barcode data, by where they come from. Categories 5 to 8 are always empty.
enum class eTaxBCCat_t : int32_t {
  kFederal0 = 0,  // federal block 0 of the fields buffer
  kTP1 = 1,       // the TP-1D document, drawn by the tax authority's library
  kTemplate = 2,  // the fields buffer's barcode-data template, expanded
  kFederal3 = 3,
  kFederal4 = 4,
  kCO17 = 9,  // the CO-17 request, drawn by the tax authority's library
  kFederal10 = 10,
  kNone = 11,
};

inline constexpr int kCategoryCount = 11;

constexpr int IndexOf(eTaxBCCat_t category) { return static_cast<int>(category); }

}  // namespace quillforge
