// The two documents that the Quebec barcodes carry, each built whole from a print queue and the
// year's map file.
//
// Besides their arguments the builders read the process-wide tax year and tax type. They keep no
// state.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "efile/mapping/map_error.h"
#include "platform/bytes.h"

namespace quillforge {

struct DocumentSource {
  ByteView print_queue;     // the client block first
  std::string data_folder;  // with its separator
  int tax_year = 0;
};

// The TP-1D document of an individual's return: header, record and trailer. The error is kNone or
// that of the first piece that failed. "{eacute}" in a tag of the map is left for the caller.
XmlText BuildTP1Xml(const DocumentSource& source);

// The TP-1D document as the tax authority reads it: each "{eacute}" as the é of UTF-8.
std::string WithEacuteResolved(std::string_view xml);

// The SOAP request around a corporation's CO-17 return. Nothing when the map file is missing or
// damaged, or lacks the setting "MRQ_VERSION".
std::optional<std::string> BuildCO17SoapXml(const DocumentSource& source);

// The CO-17 map file of the newest installed year up to `tax_year`. Its settings also hold the
// lists of CO-17 forms.
std::string CO17MapFilePath(const std::string& data_folder, int tax_year);

}  // namespace quillforge
