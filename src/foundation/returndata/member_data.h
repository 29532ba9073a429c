// The data of one member of a client's family: a record for each section, stored by the caller or
// fetched from the host on first use.
//
// A member owns its records, and a record must not outlive its member.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/returndata/host_requests.h"
#include "platform/bytes.h"

namespace quillforge {

class CFam;
class CFamMemAllData;

// One entry of a client's keyword data.
struct KeywordItem {
  int keyword = 0;
  std::string text;
};

class CMemRec {
 public:
  enum class WriteBack { kNo, kToHost };
  enum class Fit { kCut, kExact };

  CMemRec(const CFamMemAllData* owner, int kind, int instance)
      : owner_(owner), kind_(kind), instance_(instance) {}
  virtual ~CMemRec() = default;

  int kind() const { return kind_; }
  int instance() const { return instance_; }
  size_t GetLength() const { return data_.size(); }

  // Forgets the bytes, the key and the owner.
  void Clear();

  // Fetches the section. One that no host supplies is present and empty. False without an owner.
  bool Load();

  void Store(ByteView bytes, WriteBack write_back = WriteBack::kNo);

  // The first `max_size` bytes, loaded if need be. With Fit::kExact a longer record gives nothing.
  std::optional<Bytes> CopyOut(size_t max_size, Fit fit);

  // For records that hold keyword data; a plain record has none.
  virtual std::optional<std::string> FindItem(int /*keyword*/) const { return std::nullopt; }
  virtual std::span<const KeywordItem> GetItems() const { return {}; }

 protected:
  const CFamMemAllData* owner() const { return owner_; }

 private:
  const CFamMemAllData* owner_;
  int kind_;
  int instance_;
  bool loaded_ = false;
  Bytes data_;
};

// What a client list shows of a member. Times are seconds since 1970.
struct MemberSummary {
  int32_t first_time = 0;
  int32_t second_time = 0;
  std::string client_code;
  uint32_t status_flags = 0;
};

class CFamMemAllData {
 public:
  // The family may be null.
  CFamMemAllData(const CFam* family, int member_number);
  CFamMemAllData(HostIoDescriptor host, int member_number);
  virtual ~CFamMemAllData() = default;
  CFamMemAllData(const CFamMemAllData&) = delete;
  CFamMemAllData& operator=(const CFamMemAllData&) = delete;

  const CFam* GetFamily() const { return family_; }
  int GetYear() const { return tax_year_; }
  int GetMemberNumber() const { return member_number_; }
  const HostIoDescriptor& host() const { return host_; }

  // The record with this key; a new, empty one the first time.
  virtual CMemRec& GetRecord(int kind, int instance);

  // For containers that keep more than sections; this one has neither.
  virtual CMemRec* GetPermanentData() { return nullptr; }
  virtual const MemberSummary* GetSummary() const { return nullptr; }

 private:
  const CFam* family_ = nullptr;
  int tax_year_;
  int member_number_;
  HostIoDescriptor host_;
  std::vector<std::unique_ptr<CMemRec>> records_;
};

}  // namespace quillforge
