/*
 * Builds a filing document's header, records and trailer, mostly from the settings and maps of a
 * map file. Both record functions end in WriteRecord, which takes a BodyPlan, expands the mapping
 * list it names and compares the preparer found in the result with the one in the RecordSequence.
 * The caller passes the same sequence to the records of one document, since it carries the
 * numbering and the preparer's code. Errors gather in a DocumentMaps made anew for each header or
 * record, so one piece's failure does not mark the next.
 */
#include "efile/documents/efile_xml.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "efile/documents/document_maps.h"
#include "efile/documents/mapping_list.h"
#include "efile/documents/namespaces.h"
#include "foundation/settings.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

using enum DocumentKind;

// The longest settings that are read.
constexpr size_t kMaxMappingList = 1023;
constexpr size_t kMaxFederalHeader = 5119;
constexpr size_t kMaxQuebecHeader = 3999;
constexpr size_t kMaxYearOrVersion = 19;
constexpr size_t kMaxSchemaLocation = 99;

constexpr size_t kMaxAgentCode = 5;
constexpr int kFirstYearOfBarcodeList = 2016;
constexpr int kLastYearOfOldEnvelopes = 2013;

bool IsQuebec(DocumentType type) { return type.jurisdiction == FilingAuthority::kQuebec; }
bool IsTransmission(DocumentKind kind) {
  return kind == kTransmission || kind == kOtherTransmission;
}

std::string MapFileOf(const DocumentSource& source, DocumentType type) {
  return MapFilePath(source.data_folder, type.kind == kCO17Request ? TaxType::kT2 : TaxType::kT1,
                     type.jurisdiction, GetLatestSystemFileYear(source.tax_year, g_iTaxType));
}

// A setting cannot hold a double quote.
std::string HeaderSetting(DocumentMaps& maps, std::string_view name, size_t max_length) {
  // The map file's settings are split at double quotes, so a header writes {DQ} instead:
  // a={DQ}1{DQ} becomes a="1". The limit counts the text before the replacement.
  return ReplaceAll(maps.Setting(name, max_length), "{DQ}", "\"");
}

std::string TP1Root(DocumentMaps& maps, DocumentKind kind) {
  // An absent setting leaves its attribute empty and is no failure. A real failure stays in maps,
  // where GetXMLHeader picks it up.
  const std::string root =
      fmt::format(R"(<ted:TP-1D  versionSch&#233;ma="{}"  ann&#233;eImpot="{}" xmlns:ted="{}" )"
                  R"(xmlns:xsi="{}" xsi:schemaLocation="{}">)",
                  maps.Setting("TP1Version", kMaxYearOrVersion),
                  maps.Setting("TP1Year", kMaxYearOrVersion), AuthorityNamespace("/T3"),
                  kSchemaInstanceNamespace, maps.Setting("TP1Location", kMaxSchemaLocation));
  // The barcode's document is in UTF-8, like this source file.
  return kind == kTP1Barcode ? ReplaceAll(root, "&#233;", "é") : root;
}

// Where a record's mapping list comes from. A fixed list that is not empty wins, and the setting
// is then not looked up.
struct BodyPlan {
  std::string_view list_setting;
  std::string_view fixed_list;
  bool opens_declaration = false;  // which the list then closes
};

BodyPlan IndividualsPlan(DocumentType type) {
  if (!IsQuebec(type)) return {type.kind == kNetfile ? "MapListNetFile" : "MapListEfile"};
  // The year is the process-wide one: a barcode of 2015 still takes "MapList", one of 2016 takes
  // "BarCodeList".
  const bool barcode = type.kind == kTP1Barcode && g_iTaxYear >= kFirstYearOfBarcodeList;
  return {.list_setting = barcode ? "BarCodeList" : "MapList", .opens_declaration = true};
}

// Singles out the kinds that have a list of their own within their jurisdiction; the rest fall
// through to the individuals' lists.
BodyPlan PlanOf(DocumentType type) {
  if (IsQuebec(type)) {
    if (type.kind == kCO17Request || type.kind == kCO17List) return {"MapListCO17"};
    if (IsTransmission(type.kind)) return {"MapListEfile"};
  } else {
    if (type.kind == kT1135List) return {"MapListT1135"};
    if (type.kind == kT1135) return {.fixed_list = "{T1135}"};
  }
  return IndividualsPlan(type);
}

std::string PreparerIn(std::string_view xml, DocumentType type) {
  // The tag is sought without its opening bracket, so one with a namespace prefix is found too.
  const std::string_view tag = IsQuebec(type) ? "NoPrep>" : "TaxPreparerEfilerNumber>";
  const size_t start = xml.find(tag);
  if (start == xml.npos) return "";
  // At most five characters are taken, then cut at the next tag: "<NoPrep>AB12</NoPrep>" first
  // gives "AB12<", then "AB12".
  xml = xml.substr(start + tag.size(), kMaxAgentCode);
  return std::string(xml.substr(0, xml.find('<')));
}

XmlText WriteRecord(DocumentMaps maps, DocumentType type, const BodyPlan& plan,
                    RecordSequence& sequence) {
  // Raised before the preparer is known, so a record that is left out still uses up its number.
  ++sequence.declaration_number;
  const std::string list = plan.fixed_list.empty()
                               ? maps.Setting(plan.list_setting, kMaxMappingList)
                               : std::string(plan.fixed_list);
  const ExpandedList body =
      ExpandMappingList(list, [&](std::string_view name) { return maps.RunMap(name); });

  // The record of another preparer is left out, and what its maps met with goes with it.
  const std::string preparer = PreparerIn(body.first_map, type);
  if (!sequence.agent_code.empty() && sequence.agent_code != preparer) {
    // An empty code tells the caller that this record was left out, because a written one leaves a
    // code behind.
    sequence.agent_code.clear();
    return {};
  }
  sequence.agent_code = preparer.empty() ? "NOAGT" : preparer;

  const std::string prefix =
      plan.opens_declaration
          ? fmt::format(R"(<Declaration noSeqDecl="{:04}">)", sequence.declaration_number)
          : "";
  // The error is read only here, after the list lookup and the maps have run, so that it covers
  // them all.
  return {prefix + body.text, maps.error()};
}

}  // namespace

std::string MapFilePath(const std::string& data_folder, TaxType type, FilingAuthority jurisdiction,
                        int file_year) {
  // Nothing is put between folder and name, so the folder must end in its separator. The year
  // keeps two digits: 2009 gives "09".
  return fmt::format("{}zq{}we{}{:02}", data_folder, NumberOf(type),
                     jurisdiction == FilingAuthority::kQuebec ? 'q' : 'f', file_year % 100);
}

XmlText GetXMLHeader(const DocumentSource& source, DocumentType type, bool with_xml_declaration) {
  DocumentMaps maps(MapFileOf(source, type));
  std::string text = with_xml_declaration ? R"(<?xml version="1.0" encoding="UTF-8"?> )" : "";
  if (type.jurisdiction == FilingAuthority::kFederal) {
    text += HeaderSetting(maps, type.kind == kNetfile ? "NetfileHeader" : "EfileHeader",
                          kMaxFederalHeader);
  } else if (IsQuebec(type)) {
    text += IsTransmission(type.kind) ? HeaderSetting(maps, "EfileHeader", kMaxQuebecHeader)
                                      : TP1Root(maps, type.kind);
  }
  return {std::move(text), maps.error()};
}

XmlText GetXMLRecord(const DocumentSource& source, DocumentType type, RecordSequence& sequence) {
  return WriteRecord(DocumentMaps(MapFileOf(source, type), source.print_queue), type, PlanOf(type),
                     sequence);
}

XmlText GetXMLRecordTP1(ByteView print_queue, DocumentType type, RecordSequence& sequence) {
  const std::string path = MapFilePath(GetResourcePath(), TaxType::kT1, type.jurisdiction,
                                       GetLatestSystemFileYear(g_iTaxYear, TaxType::kT1));
  return WriteRecord(DocumentMaps(path, print_queue), type, IndividualsPlan(type), sequence);
}

// Closes what the header opened. Apart from the TP-1D root, the opening tags come from settings of
// the map file, so those settings and these texts must agree.
std::string GetXMLTrailer(DocumentType type) {
  if (IsQuebec(type)) return IsTransmission(type.kind) ? "</Transmission>" : "</ted:TP-1D>";
  if (type.jurisdiction != FilingAuthority::kFederal) return "";
  // Tested before the year, on which this trailer does not depend. For the other federal kinds
  // 2013 still closes the old envelope and 2014 the new one.
  if (type.kind == kSubmission || type.kind == kOtherSubmission) return "</Submission>";
  if (g_iTaxYear <= kLastYearOfOldEnvelopes) {
    return type.kind == kNetfile ? "</net:T1Netfile></net:Netfile>" : "</efile:Efile>";
  }
  return type.kind == kNetfile ? "</t1rq:FileReturnRequest>" : "</t1rq:EfileReturnRequest>";
}

}  // namespace quillforge
