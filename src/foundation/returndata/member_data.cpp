#include "foundation/returndata/member_data.h"

#include <algorithm>
#include <utility>

#include "foundation/returndata/family.h"

namespace quillforge {
namespace {

constexpr size_t kMaxSectionFromHost = 65535;

}  // namespace

void CMemRec::Clear() {
  owner_ = nullptr;
  kind_ = instance_ = 0;
  loaded_ = false;
  data_ = Bytes();
}

bool CMemRec::Load() {
  data_.clear();
  if (!owner_) return false;
  Store(AsBytes(HostReadSection(owner_->host(), kind_, instance_, kMaxSectionFromHost).data));
  return true;
}

void CMemRec::Store(ByteView bytes, WriteBack write_back) {
  data_.assign(bytes.begin(), bytes.end());
  loaded_ = true;
  if (write_back == WriteBack::kToHost && owner_) {
    HostWriteSection(owner_->host(), kind_, instance_, data_);
  }
}

std::optional<Bytes> CMemRec::CopyOut(size_t max_size, Fit fit) {
  if (!loaded_ && !Load()) return std::nullopt;
  if (fit == Fit::kExact && max_size < data_.size()) return std::nullopt;
  return Bytes(data_.begin(), data_.begin() + std::min(max_size, data_.size()));
}

CFamMemAllData::CFamMemAllData(const CFam* family, int member_number)
    : family_(family), tax_year_(family ? family->GetYear() : 0), member_number_(member_number) {}

CFamMemAllData::CFamMemAllData(HostIoDescriptor host, int member_number)
    : tax_year_(host.tax_year), member_number_(member_number), host_(std::move(host)) {}

CMemRec& CFamMemAllData::GetRecord(int kind, int instance) {
  for (const auto& record : records_) {
    if (record->kind() == kind && record->instance() == instance) return *record;
  }
  return *records_.emplace_back(std::make_unique<CMemRec>(this, kind, instance));
}

}  // namespace quillforge
