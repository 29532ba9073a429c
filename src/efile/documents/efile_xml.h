// The pieces of an e-filing document: a header, a record for each return, and a trailer.
//
// Besides their arguments the functions read the process-wide tax year and tax type. An error is
// kNone or a failure.

#pragma once

#include <string>

#include "efile/documents/quebec_documents.h"
#include "efile/mapping/map_error.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge {

enum class FilingAuthority : int { kFederal = 1, kQuebec = 2 };

// Chooses the map file, the mapping list, the header and the trailer. Any other number is an
// ordinary return.
enum class DocumentKind : int {
  kReturn = 0,
  kCO17Request = 6,
  kTP1Barcode = 7,
  kNetfile = 9,
  kCO17List = 10,
  kSubmission = 11,
  kTransmission = 12,
  kT1135List = 13,
  kOtherSubmission = 14,
  kOtherTransmission = 15,
  kT1135 = 16,
};

struct DocumentType {
  FilingAuthority jurisdiction = FilingAuthority::kFederal;
  DocumentKind kind = DocumentKind::kReturn;
};

// What the records of one document pass on to each other. They all belong to one preparer: the
// record of another comes out empty, and clears the agent code.
struct RecordSequence {
  int declaration_number = 0;  // raised before each record
  std::string agent_code;      // at most five characters; the first record sets it
};

// Named for the return type whose maps it holds, T1 or T2.
std::string MapFilePath(const std::string& data_folder, TaxType type, FilingAuthority jurisdiction,
                        int file_year);

// Does not read the source's print queue.
XmlText GetXMLHeader(const DocumentSource& source, DocumentType type, bool with_xml_declaration);

XmlText GetXMLRecord(const DocumentSource& source, DocumentType type, RecordSequence& sequence);

// Knows the lists of individuals only, and takes the process-wide data folder and year.
XmlText GetXMLRecordTP1(ByteView print_queue, DocumentType type, RecordSequence& sequence);

std::string GetXMLTrailer(DocumentType type);

}  // namespace quillforge
