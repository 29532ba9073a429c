/*
 * Builds complete filing documents from a print queue and map files written to a temporary folder,
 * then checks their text. A test installs its maps, replaces queue_ if the default form A01 will
 * not do, and passes Source() to a builder. Query hands the result to xmllint, which also proves
 * that it is well formed. The later tests join header, record and trailer themselves and follow
 * the RecordSequence that is carried from one record to the next. Part of the input is global: the
 * tax type and the tax year.
 */
#include <gmock/gmock.h>

#include <map>

#include "efile/documents/efile_xml.h"
#include "efile/documents/mapping_list.h"
#include "efile/documents/namespaces.h"
#include "efile/documents/quebec_documents.h"
#include "platform/ascii.h"
#include "sample/print_queue.h"
#include "sample/quebec_maps.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"
#include "tests/support/tools.h"

namespace quillforge {
namespace {

using sample::MapFileWriter, sample::QueueWriter;
using testing::EndsWith, testing::FieldsAre, testing::HasSubstr, testing::StartsWith;
using enum FilingAuthority;

TEST(MappingList, KeepsABlockOnlyWhenOneOfItsMapsGivesSomething) {
  std::map<std::string_view, std::string> maps = {{"Y", "<y/>"}, {"V", "v{Y}{OAB}w{CAB}"}};
  const auto expand = [&](std::string_view list) {
    // A name that is not in the map yields an empty string, which is how {NONE} plays a map that
    // gives nothing.
    return ExpandMappingList(list, [&](std::string_view name) { return maps[name]; });
  };
  // The block around {NONE} vanishes with its <x> tags. In the text that V gives, {OAB} and {CAB}
  // become angle brackets, but {Y} is not expanded a second time.
  EXPECT_THAT(expand("A[<x>{NONE}</x>]B{Y}{V}"), FieldsAre("AB<y/>v{Y}<w>", "<y/>"));
  // Inside a block the braces from a map's text come out as character references. In the list
  // itself {OAB} is looked up as a map name and gives nothing.
  EXPECT_THAT(expand("[<x>{V}{NONE}</x>]{OAB}"), FieldsAre("<x>v&#123;Y&#125;<w></x>", ""));
  // A block or a name left open at the end of the list is treated as closed there.
  EXPECT_EQ(expand("a[b{Y}c{d").text, "ab<y/>cd");
}

class Documents : public testing::Test {
 protected:
  // A map that writes its own name, for any queue with form A01.
  static void AddNamingMap(MapFileWriter& file, const std::string& name) {
    file.AddPage(name, {"A01", "", {sample::map::FixedText(name, "Map")}});
  }

  static std::string MapsNamedIn(std::string_view xml) {
    std::string names;
    // Each piece but the last ends where a </Map> stood, so the name is what follows the last
    // <Map> in it, five characters on. A piece without <Map> is skipped. Every name gets a blank
    // behind it, also the last one.
    for (const std::string_view piece : Split(xml, "</Map>")) {
      if (const size_t start = piece.rfind("<Map>"); start != piece.npos) {
        names.append(piece.substr(start + 5)).push_back(' ');
      }
    }
    return names;
  }

  // Made anew at each call, so a test may swap queue_ between two documents.
  DocumentSource Source() const { return {queue_, folder_.path(), 2023}; }

  // What an outside parser, which also checks the whole document, finds at that path.
  std::string Query(std::string_view xml, const std::string& xpath) {
    const test::ToolResult result =
        test::RunTool({"xmllint", "--xpath", xpath, folder_.Write("document.xml", xml)});
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(result.status, 0) << result.output;
    return std::string(Trim(result.output, kWhiteSpace));
  }

  test::TempFolder folder_;
  test::ScopedSettings settings_{{.data_folder = folder_.path()}};
  Bytes queue_ = QueueWriter().StartForm("A01").Text(1, "AB123").Finish();
};

TEST_F(Documents, TheTP1DocumentCarriesTheReturnsValues) {
  using namespace sample::tp1;
  sample::TP1MapFile(2023).Install(folder_.path(), TaxType::kT1, kQuebec, 2023);
  QueueWriter queue;
  // The bytes 0x93, 0x82 and, further down, 0x02 are expected back as ô, é and À. The {OAB} and
  // {CAB} typed into a name must survive as plain text and not turn into brackets.
  queue.StartForm(kForm).Text(kLastName, "C\x93t\x82 & <fils>{OAB}/TP1{CAB}");
  queue.Cents(kRentalIncome, -10000);
  // The first row has only the amount of one cent. The charity opens the second row, so it belongs
  // with 25.50 in Don[2].
  queue.OpenTable(kGiftTable).Cents(kGift, 1).Text(kCharity, "\x02 nous").Cents(kGift, 2550);
  queue_ = queue.Finish();

  const XmlText document = BuildTP1Xml(Source());
  ASSERT_EQ(document.error, MapError::kNone);
  // Compared as text, since a parser would not show the double blanks or the order of the
  // attributes.
  EXPECT_THAT(document.text,
              StartsWith(R"(<?xml version="1.0" encoding="UTF-8"?> <ted:TP-1D  versionSchéma="1.0")"
                         R"(  annéeImpot="2023" xmlns:ted=")" +
                         AuthorityNamespace("/T3") +
                         R"(" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                         R"( xsi:schemaLocation="urn:example:tp1d TP-1D.xsd">)"
                         R"(<Declaration noSeqDecl="0002">)"));
  // The built text still contains {eacute}, and a brace is not allowed in an XML name, so it is
  // replaced before xmllint searches for Identité. The last two parts of concat have no bar
  // between them, hence "À nous25.50".
  EXPECT_EQ(
      Query(ReplaceAll(document.text, "{eacute}", "é"),
            "concat(//Identité/TP1, '|', //TP136, '|', //Don[2]/Organisme, //Don[2]/Montant)"),
      "Côté & <fils>{OAB}/TP1{CAB}|-100.00|À nous25.50");
}

TEST_F(Documents, TheCO17RequestWrapsTheReturnInAnEnvelope) {
  using namespace sample::co17;
  // The type is global state and not part of the DocumentSource.
  g_iTaxType = TaxType::kT2;
  sample::CO17MapFile().Install(folder_.path(), TaxType::kT2, kQuebec, 2023);
  // The account is split at its blanks into NoUsager, TypeSdu and SeqSdu, and its quote must
  // arrive escaped. The net income lies outside the 32-bit range, so a narrower integer on the way
  // would spoil it.
  queue_ =
      QueueWriter({.type = TaxType::kT2, .extension = {.quebec_account = "123456789\" IC 0001"}})
          .StartForm(kForm)
          .Text(kName, "C\x93t\x82 & Fr\x8Ares")
          .Dollars(kNetIncome, -3'000'000'000)
          .Finish();

  const std::string request = BuildCO17SoapXml(Source()).value();
  // The closing quote is left off here; the literal that follows each use supplies it.
  const std::string xmlns = "xmlns=\"" + AuthorityNamespace("/T1A/04111900/ReceptionDocExternes");
  EXPECT_THAT(request,
              HasSubstr(R"(<ContexteSession NoUsager="123456789&#34;" TypeSdu="IC" SeqSdu="0001")"
                        R"( CodeService="SW1021" NoVersionService="1.0" IdPartenaire="P0001")"
                        R"( IdLogiciel="L0001" NoSerieLogiciel="1" CodeFormulaire="032" )" +
                        xmlns + R"(" /><ClesReperage CleReperageEmetteur="K0001" )" + xmlns +
                        R"("/><Document )"));
  // Compares name() because the elements have a default namespace, and a bare name in XPath 1.0
  // matches only elements without one.
  EXPECT_EQ(Query(request,
                  "concat(//*[name()='noAutorisation'], '|', //*[name()='Nom'], '|', "
                  "//*[name()='RevenuNet'])"),
            "RQCO-0001|Côté & Frères|-3000000000");

  // Without the extension, the records lie where it would be.
  queue_ = QueueWriter({.type = TaxType::kNone}).Text(1, std::string(200, 'x')).Finish();
  EXPECT_THAT(BuildCO17SoapXml(Source()).value(), HasSubstr(R"(NoUsager="" TypeSdu="" SeqSdu="")"));
}

TEST_F(Documents, TheCO17VersionChoosesTheMaps) {
  MapFileWriter file = MapFileWriter().Setting("MapListCO17", "{LISTED}");
  for (const char* name : {"LISTED", "CO17", "MRQGIFI", "LE630"}) AddNamingMap(file, name);
  file.Install(folder_.path(), TaxType::kT2, kQuebec, 2023);
  // Without the setting MRQ_VERSION there is no request at all, whereas the empty version below
  // still gets the listed maps.
  EXPECT_EQ(BuildCO17SoapXml(Source()), std::nullopt);

  // The first two versions use fixed maps and ignore MapListCO17; the other two follow the list.
  // LE630 is added for the first and the third.
  for (const auto& [version, maps] : {std::pair("MRQ 2007.11.16", "CO17 MRQGIFI LE630 "),
                                      {"MRQ 2011.11.11", "CO17 MRQGIFI "},
                                      {"MRQ 2005.11.18", "LISTED LE630 "},
                                      {"", "LISTED "}}) {
    file.Setting("MRQ_VERSION", version).Install(folder_.path(), TaxType::kT2, kQuebec, 2023);
    EXPECT_EQ(MapsNamedIn(BuildCO17SoapXml(Source()).value()), maps) << version;
  }
}

TEST_F(Documents, ADamagedMapFailsTheDocumentButAnAbsentOneDoesNot) {
  EXPECT_EQ(BuildTP1Xml(Source()).error, MapError::kFileMissing);

  MapFileWriter file;
  for (const char* name : {"A", "Z"}) AddNamingMap(file, name);
  file.Setting("MRQ_VERSION", "1");
  for (const char* list : {"BarCodeList", "MapListCO17"}) file.Setting(list, "{Z}{A}{ABSENT}");
  Bytes bytes = file.Build();
  // The sound pass has to come first, because bytes is shortened for good in the second.
  for (const bool damaged : {false, true}) {
    if (damaged) bytes.resize(bytes.size() - 3);  // the last texts are those of map Z
    for (const char* name : {"zq1weq23", "zq2weq23"}) folder_.Write(name, bytes);
    EXPECT_EQ(BuildTP1Xml(Source()).error, damaged ? MapError::kFileDamaged : MapError::kNone);
    // The request reports failure only as an empty optional, so there is no error code to compare.
    EXPECT_EQ(BuildCO17SoapXml(Source()).has_value(), !damaged);
  }
}

TEST_F(Documents, TheTypeChoosesHeaderListAndTrailer) {
  MapFileWriter file;
  file.Setting("NetfileHeader", "<net a={DQ}1{DQ}>").Setting("EfileHeader", "<efile>");
  for (const char* list : {"MapList", "BarCodeList", "MapListCO17", "MapListEfile",
                           "MapListNetFile", "MapListT1135"}) {
    // Each list holds its own name without braces, so it is copied as it stands and shows in the
    // output which list was used.
    file.Setting(list, list);
  }
  AddNamingMap(file, "T1135");
  for (const auto authority : {kFederal, kQuebec}) {
    file.Install(folder_.path(), TaxType::kT1, authority, 2023);
  }

  struct Case {
    FilingAuthority authority;
    int kind;
    int year;
    std::string_view start;
    std::string_view end;
  };
  // Kind 9 changes its trailer between 2013 and 2014, and Quebec's kind 7 changes its list between
  // 2015 and 2016. Kind 16 uses no list and writes the map T1135 directly.
  constexpr Case kCases[] = {
      {kFederal, 9, 2014, "<net a=\"1\">MapListNetFile", "</t1rq:FileReturnRequest>"},
      {kFederal, 9, 2013, "<net", "</net:T1Netfile></net:Netfile>"},
      {kFederal, 1, 2013, "<efile>MapListEfile", "</efile:Efile>"},
      {kFederal, 13, 2023, "<efile>MapListT1135", "</t1rq:EfileReturnRequest>"},
      {kFederal, 14, 2023, "<efile>MapListEfile", "</Submission>"},
      {kFederal, 16, 2023, "<efile>  <Map>T1135", "</t1rq:EfileReturnRequest>"},
      {kQuebec, 15, 2023, "<efile>MapListEfile", "</Transmission>"},
      {kQuebec, 10, 2023, "<ted:TP-1D  versionSch&#233;ma", "\"\">MapListCO17</ted:TP-1D>"},
      {kQuebec, 7, 2016, "<ted:TP-1D  versionSchéma", "\"0001\">BarCodeList</ted:TP-1D>"},
      {kQuebec, 7, 2015, "<ted:TP-1D", "\"0001\">MapList</ted:TP-1D>"},
  };
  for (const auto& [authority, kind, year, start, end] : kCases) {
    // Source() says 2023 in every case, so only this global tells the rows for different years
    // apart.
    g_iTaxYear = year;
    const DocumentType type = {authority, DocumentKind{kind}};
    // A fresh sequence per case, otherwise the expected number 0001 would hold for one case only.
    RecordSequence sequence;
    EXPECT_THAT(GetXMLHeader(Source(), type, false).text +
                    GetXMLRecord(Source(), type, sequence).text + GetXMLTrailer(type),
                AllOf(StartsWith(std::string(start)), EndsWith(std::string(end))));
  }
}

TEST_F(Documents, DropTheRecordOfAnotherPreparer) {
  using sample::map::Field, sample::map::Page;
  MapFileWriter()
      .Setting("MapList", "{M}")
      .AddPage("M", {"A01", "", {Page("A01", "", {Field(1, "NoPrep")})}})
      .Install(folder_.path(), TaxType::kT1, kQuebec, 2023);
  // Shared by the four calls below, whose order matters: the first sets the preparer that later
  // records are compared with.
  RecordSequence sequence;
  const auto record = [&](std::string_view preparer) {
    const Bytes queue = QueueWriter().StartForm("A01").Text(1, preparer).Finish();
    return GetXMLRecordTP1(queue, {kQuebec}, sequence).text;
  };
  EXPECT_THAT(record("Q12"), HasSubstr("0001"));
  EXPECT_THAT(record("Q12"), HasSubstr("0002"));
  EXPECT_EQ(record("Q13"), "");
  // The dropped record used up number 3, so this one is 0004. An empty preparer is accepted at
  // this point and recorded as NOAGT.
  EXPECT_THAT(record(""), HasSubstr("0004"));
  EXPECT_EQ(sequence.agent_code, "NOAGT");
}

// Map Z, after the preparer's map, cannot be read: the record of the same preparer fails, and that
// of another is left out as if nothing had gone wrong.
TEST_F(Documents, ADroppedRecordIsNoFailure) {
  using sample::map::Field, sample::map::Page;
  MapFileWriter file;
  file.Setting("MapList", "{M}{Z}")
      .AddPage("M", {"A01", "", {Page("A01", "", {Field(1, "NoPrep")})}});
  AddNamingMap(file, "Z");
  Bytes bytes = file.Build();
  // The cut hits the texts of Z, which come last, and leaves M readable.
  bytes.resize(bytes.size() - 3);
  folder_.Write("zq1weq23", bytes);
  const Bytes queue = QueueWriter().StartForm("A01").Text(1, "Q13").Finish();

  RecordSequence same = {.agent_code = "Q13"};
  EXPECT_EQ(GetXMLRecordTP1(queue, {kQuebec}, same).error, MapError::kFileDamaged);
  RecordSequence other = {.agent_code = "Q12"};
  // The preparer differs, so the result is an empty text without the error from Z, and the
  // remembered code is cleared.
  EXPECT_THAT(GetXMLRecordTP1(queue, {kQuebec}, other), FieldsAre("", MapError::kNone));
  EXPECT_EQ(other.agent_code, "");
}

}  // namespace
}  // namespace quillforge
