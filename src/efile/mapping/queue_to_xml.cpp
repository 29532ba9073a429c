/*
 * Converts one member's print queue to XML under a named map. A PQ2Xml object is first given its
 * map, which also sets the tax year, then its client, from memory or from a family file; WriteXml
 * then selects the map and writes its pages between the outermost tags. The PQ2Xml_Run functions
 * go through these steps in one call. Apart from them, PQ2Xml_AttachmentName reads a name directly
 * from a print queue.
 */
#include "efile/mapping/queue_to_xml.h"

#include "efile/mapping/map_matcher.h"
#include "efile/mapping/map_tree.h"
#include "foundation/datafiles/enum_texts.h"
#include "foundation/queue/client_block.h"
#include "foundation/returndata/section_map.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr int kAttachmentNameField = 19925;
constexpr size_t kRoomForAttachmentName = 60;

// A map page gives nothing when the queue has none of its forms.
MapError WritePage(const PQMapPage& page, const PQReader& queue, MapMatcher& matcher,
                   std::string& out) {
  // The tree's texts point into the page, so the caller must keep the page until the element is
  // written.
  const std::optional<PQ_Map_PageSet> tree = BuildMapTree(page);
  if (!tree) return MapError::kFileDamaged;
  // The forms are built anew for each map page, so rows that one page regroups do not affect the
  // next.
  PrintQ_PageSet forms(queue.elements(), page.page_codes, page.flatten_tables);
  if (forms.GetCount() > 0) {
    PQ2XmlOut element = matcher.MakeElement(tree->root, nullptr);
    matcher.Build(element, &forms);
    // This test must come before Write, or a tree that was cut short at the limit would go out as
    // if it were whole.
    if (matcher.exhausted()) return MapError::kFileDamaged;
    element.Write(out);
  }
  // A page without a page set item is still written, with its first item after the base as the
  // root, but the caller is told through the error.
  return tree->has_page_set_item ? MapError::kNone : MapError::kNoSuchMap;
}

}  // namespace

MapError PQ2Xml::OpenMap(std::string_view map_path, int tax_year) {
  // OpenClientFile and OpenMember work with this year, so a map has to be opened before the
  // client.
  tax_year_ = tax_year;
  MapError error = map_.emplace().Open(map_path);
  if (error == MapError::kNone && !map_->ReadDirectory()) error = MapError::kFileDamaged;
  if (error != MapError::kNone) {
    // WriteXml returns this error whenever there is no map, so a caller may go on after a failed
    // opening and still learn the cause.
    open_error_ = error;
    CloseMap();
  }
  return error;
}

void PQ2Xml::OpenMemory(ByteView print_queue) {
  CloseClient();
  // The bytes are stored as the print record of a member without a family, so a queue from memory
  // is read the same way as one from a file. System values that need the family then have none to
  // draw on.
  memory_member_.emplace(nullptr, 0).GetRecord(section_kind::kPrint, 0).Store(print_queue);
  OpenMember(*memory_member_, 0);
}

MapError PQ2Xml::OpenClientFile(int member_number, int plan) {
  CloseClient();
  // On either error below, source_ stays empty, and a later WriteXml answers kNoQueue.
  if (!family_.emplace(tax_year_, FamilyFileKind::kCorporation).Load()) {
    return MapError::kEmptyFamily;
  }
  CFamMemAllData* member = family_->GetMember(member_number);
  if (!member) return MapError::kNoSuchMember;
  OpenMember(*member, plan);
  return MapError::kNone;
}

void PQ2Xml::OpenMember(CFamMemAllData& member, int plan) {
  // The enumerations and the queue reader are given the same file year, which need not be
  // tax_year_ itself.
  const int file_year = GetLatestSystemFileYear(tax_year_, g_iTaxType);
  const cPrtEnum enumerations(g_iTaxType, file_year);
  source_.emplace(member, PQReader::Options{.enumerations = &enumerations,
                                            .plan_selector = plan,
                                            .type = g_iTaxType,
                                            .tax_year = file_year});
}

void PQ2Xml::CloseClient() {
  // The source refers to a member owned by memory_member_ or family_, so it must go first.
  source_.reset();
  memory_member_.reset();
  family_.reset();
}

XmlText PQ2Xml::WriteXml(std::string_view map_name) {
  // A missing queue is reported ahead of any trouble with the map.
  if (!source_) return {.error = MapError::kNoQueue};
  XmlText xml = {.error = map_ ? map_->SelectMap(map_name) : open_error_};
  if (xml.error != MapError::kNone) return xml;

  // One matcher serves all pages, so its size limit applies to the whole map and not to each page.
  MapMatcher matcher(*source_);
  // This node has only a tag. Its kind is kNone and its minimum 0, so the outermost element gets
  // no value. It must outlive `outermost`, which points to it.
  const PQ_Map_Base whole_map = {.item = {.tag = map_->GetMapText()}};
  const PQ2XmlOut outermost = matcher.MakeElement(whole_map, nullptr);
  outermost.WriteStartTag(xml.text, /*own_lines=*/true);
  // The first failure ends the loop, but text already written stays in the result beside the
  // error.
  for (size_t i = 0; i < map_->GetPageCount() && !IsFailure(xml.error); ++i) {
    const std::optional<PQMapPage> page = map_->GetPage(i);
    xml.error =
        page ? WritePage(*page, source_->queue(), matcher, xml.text) : MapError::kFileDamaged;
  }
  // Written after a failure as well, so the outermost start tag always has its end tag.
  outermost.WriteEndTag(xml.text, /*own_lines=*/true);
  return xml;
}

XmlText PQ2Xml_RunFromMemory(ByteView print_queue, std::string_view map_path,
                             std::string_view map_name) {
  PQ2Xml mapping;
  // The result needs no test here because WriteXml reports a missing map itself.
  mapping.OpenMapCurYear(map_path);
  mapping.OpenMemory(print_queue);
  return mapping.WriteXml(map_name);
}

XmlText PQ2Xml_RunFromFile(const FamilyMember& member, std::string_view map_path,
                           std::string_view map_name) {
  PQ2Xml mapping;
  MapError error = mapping.OpenMap(map_path, member.tax_year);
  // The client's file is opened only once the map is open, so the map's error is the one returned
  // if both would fail.
  if (error == MapError::kNone) error = mapping.OpenClientFile(member.number, member.plan);
  return error == MapError::kNone ? mapping.WriteXml(map_name) : XmlText{.error = error};
}

XmlText PQ2Xml_RunFromFileCurYear(int member_number, int plan, std::string_view map_path,
                                  std::string_view map_name) {
  return PQ2Xml_RunFromFile({.number = member_number, .plan = plan, .tax_year = g_iTaxYear},
                            map_path, map_name);
}

XmlText PQ2Xml_RunFromFileDefault(int member_number, std::string_view map_path,
                                  std::string_view map_name) {
  return PQ2Xml_RunFromFileCurYear(member_number, 0, map_path, map_name);
}

std::string PQ2Xml_AttachmentName(ByteView print_queue, size_t max_length) {
  std::optional<std::string> name;
  // The field is consulted only for this tax type and when the caller has room for at least 60
  // characters; with 59, the print record's name is used even if the field is there.
  if (g_iTaxType == TaxType::kT2 && max_length >= kRoomForAttachmentName) {
    name = PQElemReader(print_queue).FindFieldText(kSummaryPage, kAttachmentNameField);
  }
  // An empty text found in the field is kept; only an absent one gives way to the record's name.
  // The result is cut to max_length in either case, so 0 gives an empty name.
  return name.value_or(ReadPrintRec(print_queue).name).substr(0, max_length);
}

}  // namespace quillforge
