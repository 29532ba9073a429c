/*
 * Plays the host's side of the data interface: the descriptor carries the DataHost as `user_data`,
 * and Answer logs each request, then stores or looks up bytes under the number found in it.
 */
#include "tests/support/data_host.h"

#include <string_view>

#include "platform/ascii.h"

namespace quillforge::test {
namespace {

int Answer(void* user_data, const char* request, char*, int, const void* data, int length,
           void* buffer, int buffer_size, int* bytes_read) {
  DataHost& host = *static_cast<DataHost*>(user_data);
  host.requests.emplace_back(request);
  const std::string_view operation = Split(request, "<Operation><").back();
  // The number follows the tag: "ReadSection>12" gives 12.
  const int number = LeadingInt(operation.substr(operation.find('>') + 1)).value();
  if (operation.starts_with("WriteSection")) {
    host.sections[number].assign(static_cast<const char*>(data), length);
    return 0;
  }
  const auto& store = operation.starts_with("ReadSection") ? host.sections : host.paragraphs;
  if (!store.contains(number)) return -1;
  // Copies at most `buffer_size` bytes; `claimed_count` changes the count reported, not the bytes
  // copied.
  const size_t count = store.at(number).copy(static_cast<char*>(buffer), buffer_size);
  *bytes_read = host.claimed_count.value_or(count);
  return 0;
}

}  // namespace

HostIoDescriptor DataHost::Descriptor() {
  return {
      .tax_year = 2024, .version = 3, .data_guid = "AB12", .user_data = this, .callback = Answer};
}

}  // namespace quillforge::test
