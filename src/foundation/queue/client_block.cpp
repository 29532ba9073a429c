#include "foundation/queue/client_block.h"

#include <span>

#include "foundation/byte_reader.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr size_t kLastNameWidth = 30;
constexpr size_t kFirstNameWidth = 28;
constexpr size_t kHeaderSizeOffset = 72;

// Read from the queue itself: half of a cut number would put the records inside the client block.
size_t HeaderSize(ByteView queue) {
  const size_t stored = ByteReader(queue).At(kHeaderSizeOffset).U16();
  return stored != 0 ? stored : PrintRec::kStoredSize;
}

// Some hosts count their seconds from 1900.
int32_t SecondsSince1970(uint32_t date) {
  constexpr uint32_t kEpochGap = 2'209'100'000;
  return static_cast<int32_t>(date > kEpochGap ? date - kEpochGap : date);
}

// The slots of an extension lie back to back.
struct Slot {
  std::string ClientExtension::*text;
  size_t width;
};

using Extension = ClientExtension;
constexpr Slot kT1Slots[] = {{&Extension::client_text, 62}, {nullptr, 2}};
constexpr Slot kT2Slots[] = {{&Extension::year_end, 11},
                             {&Extension::federal_account, 16},
                             {&Extension::quebec_account, 19},
                             {&Extension::ontario_account, 16},
                             {&Extension::alberta_account, 16},
                             {&Extension::british_columbia_account, 16},
                             {&Extension::saskatchewan_account, 16},
                             {&Extension::manitoba_account, 44},
                             {&Extension::neq, 11}};
constexpr Slot kT3Slots[] = {{&Extension::year_end, 11},
                             {&Extension::federal_account, 12},
                             {&Extension::quebec_account, 19}};
constexpr Slot kT5013Slots[] = {{&Extension::year_end, 11},
                                {&Extension::federal_account, 16},
                                {&Extension::quebec_account, 19},
                                {&Extension::neq, 11}};

std::span<const Slot> SlotsOf(TaxType type) {
  switch (type) {
    case TaxType::kT1:
      return kT1Slots;
    case TaxType::kT2:
      return kT2Slots;
    case TaxType::kT3:
      return kT3Slots;
    case TaxType::kT5013:
      return kT5013Slots;
    default:
      return {};
  }
}

}  // namespace

PrintRec ReadPrintRec(ByteView queue) {
  const auto bytes = ZeroPadded<PrintRec::kStoredSize>(queue);
  ByteReader reader(bytes);
  PrintRec block;
  block.client_number = reader.I32();
  reader.Skip(4);
  block.name = ByteReader(reader).FixedText(kLastNameWidth + kFirstNameWidth);
  block.last_name = reader.FixedText(kLastNameWidth);
  block.first_name = reader.FixedText(kFirstNameWidth);
  block.destination = reader.I32();
  block.header_size = HeaderSize(queue);
  reader.Skip(6);
  block.version = reader.I16();
  block.approval = StartsWithIgnoringCase(AsText(reader.rest()), "APPROVAL");
  for (size_t group = 0; group < block.sin.size(); ++group) {
    if (group != 0) reader.Skip(1);
    block.sin[group] = reader.FixedText(3);
  }
  block.language = LanguageOfLetter(reader.Char());
  block.date = SecondsSince1970(reader.U32());
  reader.Skip(1);
  block.overflow = reader.Char() == 'X';
  block.buffer_size = reader.U16();
  block.chain_buffer = reader.U8() != 0;
  block.page_mark = static_cast<PageMark>(reader.U8());
  return block;
}

ClientExtension ReadClientExtension(ByteView queue, TaxType type) {
  ClientExtension extension;
  size_t offset = PrintRec::kStoredSize;
  for (const auto& [text, width] : SlotsOf(type)) {
    if (text != nullptr) extension.*text = UpToZero(AsText(Clip(queue, offset, width)));
    offset += width;
  }
  return HeaderSize(queue) >= offset ? extension : ClientExtension();
}

}  // namespace quillforge
