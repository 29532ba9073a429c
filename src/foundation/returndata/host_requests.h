// Requests for a member's data that the host answers through its data callback.
//
// Every function gives the callback's own result, 0 for success, or one of the statuses below.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

// `request` is a zero-ended <KldIoRequest> element. A write hands over `data`, a read `buffer`;
// `length` is the size of either.
using HostIoCallback = int (*)(void* user_data, const char* request, char* response,
                               int response_size, const void* data, int length, void* buffer,
                               int buffer_size, int* bytes_read);

struct HostIoDescriptor {
  int tax_year = 0;
  int version = 0;
  std::string data_guid;  // names the client's data at the host
  void* user_data = nullptr;
  HostIoCallback callback = nullptr;  // null when there is no host
};

enum class HostOperation : int { kWriteSection = 4, kReadSection = 5, kReadParagraph = 15 };

namespace host_status {
inline constexpr int kOk = 0;
inline constexpr int kNotSent = -1;  // no host, or no such section
inline constexpr int kUnknown = -2;  // operation or variable
inline constexpr int kValueTooLong = -4;
inline constexpr int kNameTooLong = -5;
inline constexpr int kBadValue = -6;
inline constexpr int kSectionFull = -7;
inline constexpr int kNoName = -8;
}  // namespace host_status

struct HostAnswer {
  int status = host_status::kOk;
  std::string data;  // what was read
};

// A write sends `data`; a read takes at most `capacity` bytes, and none when it fails.
HostAnswer HostIoRequest(const HostIoDescriptor& host, HostOperation operation, int number,
                         ByteView data, size_t capacity);

// Requests always use the numbering of member 1. -1 when there is no such section.
int GetHostSectionNumber(int kind, int instance);

HostAnswer HostReadSection(const HostIoDescriptor& host, int kind, int instance, size_t capacity);
int HostWriteSection(const HostIoDescriptor& host, int kind, int instance, ByteView data);
HostAnswer HostReadParagraph(const HostIoDescriptor& host, int number, size_t capacity);

// A value longer than `max_length` comes back cut, with kValueTooLong.
HostAnswer HostGetVar(const HostIoDescriptor& host, std::string_view name, size_t max_length);

// An empty value removes the variable.
int HostSetVar(const HostIoDescriptor& host, std::string_view name, std::string_view value);

}  // namespace quillforge
