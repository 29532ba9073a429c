// Two small, invented map files, enough for the Quebec barcodes of a sample return. Add pages or
// change settings before installing them.

#pragma once

#include <string_view>

#include "sample/map_file_writer.h"

namespace quillforge::sample {

// The form and the fields that the map "TP1" takes.
namespace tp1 {
inline constexpr std::string_view kForm = "Q01";
inline constexpr int kLastName = 1;
inline constexpr int kFirstName = 2;
inline constexpr int kBirthDate = 6;  // DD/MM/YYYY
inline constexpr int kPostalCode = 9;
inline constexpr int kSin = 11;
inline constexpr int kHadSpouse = 12;  // a check mark
inline constexpr int kEmploymentIncome = 101;
inline constexpr int kRentalIncome = 136;  // goes as whole dollars
inline constexpr int kGiftTable = 1;       // any number of rows, of the next two fields
inline constexpr int kCharity = 301;
inline constexpr int kGift = 302;
}  // namespace tp1

// The form and the fields that the map "CO17" takes.
namespace co17 {
inline constexpr std::string_view kForm = "U01";
inline constexpr int kName = 2;
inline constexpr int kYearEnd = 5;           // DD/MM/YYYY
inline constexpr int kNetIncome = 250;       // goes as whole dollars
inline constexpr int kShareholderTable = 1;  // any number of rows, of the next two fields
inline constexpr int kShareholder = 301;
inline constexpr int kShares = 302;
}  // namespace co17

// To be installed for TaxType::kT1 and FilingAuthority::kQuebec.
MapFileWriter TP1MapFile(int year);

// To be installed for TaxType::kT2 and FilingAuthority::kQuebec.
MapFileWriter CO17MapFile();

}  // namespace quillforge::sample
