/*
 * Assembles two Quebec documents as whole texts. BuildTP1Xml joins a header, a single record and a
 * trailer, and stops at the first piece that fails. BuildCO17SoapXml lets the version setting of
 * the map file decide which maps make the body, then has Envelope wrap it in the request with
 * further settings and the account number from the print queue.
 */
#include "efile/documents/quebec_documents.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "efile/documents/document_maps.h"
#include "efile/documents/efile_xml.h"
#include "efile/documents/namespaces.h"
#include "efile/mapping/xml_text.h"
#include "foundation/byte_reader.h"
#include "foundation/queue/client_block.h"
#include "foundation/settings.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kMaxSetting = 255;
constexpr size_t kMaxNamespaceSetting = 1023;

// These versions of the CO-17 map file name no mapping list: their maps are fixed.
constexpr std::string_view kVersionsWithFixedMaps[] = {
    "MRQ 2011.11.11", "MRQ 2010.11.12", "MRQ 2009.11.13", "MRQ 2007.11.16", "MRQ 2006.10.06"};
constexpr std::string_view kVersionsWithLE630[] = {"MRQ 2005.11.18", "MRQ 2007.11.16"};

// The client block's extension for a corporation, and where its Quebec account number lies in it.
constexpr size_t kExtensionSize = 165;
constexpr size_t kAccountOffset = 27;

// The three parts of the account number, "1234567890 IC 0001", whatever separates them.
std::string AccountAttributes(ByteView print_queue) {
  ByteReader account;
  // The extension is read only if the header's stored size covers it whole; otherwise the reader
  // stays empty.
  if (ReadPrintRec(print_queue).header_size >= PrintRec::kStoredSize + kExtensionSize) {
    account = ByteReader(ByteReader(print_queue).At(PrintRec::kStoredSize).Take(kExtensionSize));
  }
  // Each part is found by its place, with one separator stepped over between them: ten characters
  // at 0, two at 11, and the rest from 14 up to a zero byte.
  return fmt::format(R"(NoUsager="{}" TypeSdu="{}" SeqSdu="{}")",
                     EscapeStoredText(account.At(kAccountOffset).FixedText(10)),
                     EscapeStoredText(account.At(kAccountOffset + 11).FixedText(2)),
                     EscapeStoredText(account.At(kAccountOffset + 14).ZeroEndedText()));
}

std::string Envelope(DocumentMaps& maps, ByteView print_queue, std::string_view body) {
  // An absent setting becomes an empty text. A failed lookup shows only in maps.error(), which the
  // caller has to test afterwards.
  const auto setting = [&maps](const char* name) { return maps.Setting(name, kMaxSetting); };
  // The body goes in as it is, so it must already be XML; braces in it do no harm, since only the
  // template is searched for fields. The named arguments refer to temporaries that live until this
  // call ends, so they cannot be stored beforehand.
  return fmt::format(
      R"(<soap:Envelope xmlns:SOAPSDK1="{schema}" xmlns:SOAPSDK2="{instance}")"
      R"( xmlns:SOAPSDK3="{encoding}" xmlns:soap="{envelope}"><soap:Body>)"
      R"(<RecevoirDocument xmlns="{reception}"><Reception_IN xmlns="{external}">)"
      R"(<ContexteSession {account} CodeService="SW1021" NoVersionService="{service_version}")"
      R"( IdPartenaire="{partner}" IdLogiciel="{software}" NoSerieLogiciel="1")"
      R"( CodeFormulaire="032" xmlns="{external}" />)"
      R"(<ClesReperage CleReperageEmetteur="{sender_key}" xmlns="{external}"/>)"
      R"(<Document xmlns="{external}"><{form} xmlns="{form_namespace}">)"
      R"(<Entete><cleTransmission></cleTransmission>)"
      R"(<noAutorisation>{authorisation}</noAutorisation></Entete>{body}</{form}>)"
      R"(</Document></Reception_IN></RecevoirDocument></soap:Body></soap:Envelope>)",
      fmt::arg("schema", kSchemaNamespace), fmt::arg("instance", kSchemaInstanceNamespace),
      fmt::arg("encoding", kSoapEncodingNamespace), fmt::arg("envelope", kSoapEnvelopeNamespace),
      fmt::arg("reception", AuthorityNamespace("/T1A/04111900/Reception")),
      fmt::arg("external", AuthorityNamespace("/T1A/04111900/ReceptionDocExternes")),
      fmt::arg("account", AccountAttributes(print_queue)),
      fmt::arg("service_version", setting("VersionSW1005")),
      fmt::arg("partner", setting("IdPartenaire")),
      fmt::arg("software", setting("IdLogicielTovex")),
      fmt::arg("sender_key", setting("CleReperageEmetteur")),
      fmt::arg("form", setting("Formulaires")),
      fmt::arg("form_namespace", maps.Setting("FormulairesUrl", kMaxNamespaceSetting)),
      fmt::arg("authorisation", setting("noAutorisationTovex")), fmt::arg("body", body));
}

}  // namespace

std::string WithEacuteResolved(std::string_view xml) {
  // Spelled as bytes, so that the result does not hang on the encoding in which this source is
  // read.
  return ReplaceAll(xml, "{eacute}", "\xC3\xA9");
}

XmlText BuildTP1Xml(const DocumentSource& source) {
  constexpr DocumentType kType = {FilingAuthority::kQuebec, DocumentKind::kTP1Barcode};
  const XmlText header = GetXMLHeader(source, kType, /*with_xml_declaration=*/true);
  if (IsFailure(header.error)) return {.error = header.error};
  // A barcode's only declaration is numbered 2.
  RecordSequence sequence = {.declaration_number = 1};
  // The header takes its folder and year from the source, the record from process-wide values. The
  // two must agree for both pieces to come from the same map file. WriteRecord raises the number
  // from 1 to 2, which gives noSeqDecl="0002".
  const XmlText record = GetXMLRecordTP1(source.print_queue, kType, sequence);
  if (IsFailure(record.error)) return {.error = record.error};
  return {header.text + record.text + GetXMLTrailer(kType)};
}

std::optional<std::string> BuildCO17SoapXml(const DocumentSource& source) {
  DocumentMaps maps(CO17MapFilePath(source.data_folder, source.tax_year), source.print_queue);
  // FindSetting, not Setting, because only it tells an absent version from an empty one.
  const std::optional<std::string> version = maps.FindSetting("MRQ_VERSION", kMaxSetting);
  if (!version) return std::nullopt;

  XmlText body;
  // The two version tests are independent. "MRQ 2007.11.16" is in both lists and runs CO17,
  // MRQGIFI and LE630; "MRQ 2005.11.18" is only in the second, so its body comes from the mapping
  // list and LE630 is added behind it.
  if (std::ranges::count(kVersionsWithFixedMaps, *version) > 0) {
    body.text = maps.RunMap("CO17");
    body.text += maps.RunMap("MRQGIFI");
  } else {
    RecordSequence sequence;
    // The sequence is new, so no earlier preparer can cause the record to be left out. The record
    // uses a DocumentMaps of its own, and its failure comes back in body.error, not in maps.
    body = GetXMLRecord(source, {FilingAuthority::kQuebec, DocumentKind::kCO17Request}, sequence);
  }
  if (std::ranges::count(kVersionsWithLE630, *version) > 0) body.text += maps.RunMap("LE630");

  std::string request = Envelope(maps, source.print_queue, body.text);
  // Tested only now because Envelope looks up settings too, and a failure there must also discard
  // the request.
  if (IsFailure(body.error) || IsFailure(maps.error())) return std::nullopt;
  return request;
}

std::string CO17MapFilePath(const std::string& data_folder, int tax_year) {
  return MapFilePath(data_folder, TaxType::kT2, FilingAuthority::kQuebec,
                     GetLatestSystemFileYear(tax_year, TaxType::kT2));
}

}  // namespace quillforge
