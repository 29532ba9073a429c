#include "foundation/returndata/host_requests.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/returndata/section_map.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

constexpr size_t kMaxGuid = 79;
constexpr size_t kResponseSize = 512;

constexpr size_t kMaxVariableName = 32;
constexpr size_t kMaxVariableValue = 2048;
constexpr size_t kVariablesReadForGet = 64000;
constexpr size_t kMaxVariablesText = 524279;
constexpr std::string_view kEntryEnd = "/>";

// Keeps a guid or a variable's name from closing its element or opening another.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\0':
        return escaped;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Empty for an operation that hosts do not know.
std::string_view ElementOf(HostOperation operation) {
  switch (operation) {
    case HostOperation::kWriteSection:
      return "WriteSection";
    case HostOperation::kReadSection:
      return "ReadSection";
    case HostOperation::kReadParagraph:
      return "ReadParagraph";
  }
  return {};
}

std::string RequestText(const HostIoDescriptor& host, std::string_view element, int number) {
  return fmt::format(
      "<KldIoRequest><Product>KLD</Product><Year>{0}</Year><Version>{1}</Version>"
      "<DataGuid>{2}</DataGuid><Operation><{3}>{4}</{3}></Operation></KldIoRequest>",
      host.tax_year, host.version, Escaped(host.data_guid.substr(0, kMaxGuid)), element, number);
}

// An entry of the variables section, up to where its value begins.
std::string EntryOpening(std::string_view name) {
  return fmt::format(R"(<VAR name="{}" value=")", Escaped(name));
}

HostAnswer ReadVariables(const HostIoDescriptor& host, size_t capacity) {
  HostAnswer answer = HostReadSection(host, section_kind::kVariables, 0, capacity);
  answer.data.resize(UpToZero(answer.data).size());
  return answer;
}

void RemoveEntry(std::string& variables, const std::string& opening) {
  const size_t start = variables.find(opening);
  if (start == variables.npos) return;
  size_t end = variables.find(kEntryEnd, start + opening.size());
  if (end != variables.npos) end = variables.find_first_not_of(' ', end + kEntryEnd.size());
  variables.erase(start, std::min(end, variables.size()) - start);
}

}  // namespace

HostAnswer HostIoRequest(const HostIoDescriptor& host, HostOperation operation, int number,
                         ByteView data, size_t capacity) {
  if (number <= 0) return {host_status::kNotSent};
  const std::string_view element = ElementOf(operation);
  if (element.empty()) return {host_status::kUnknown};
  if (!host.callback) return {host_status::kNotSent};

  const std::string request = RequestText(host, element, number);
  std::array<char, kResponseSize> response = {};
  int count = 0;
  if (operation == HostOperation::kWriteSection) {
    return {host.callback(host.user_data, request.c_str(), response.data(), kResponseSize,
                          data.data(), Saturate(std::ssize(data)), nullptr, 0, &count)};
  }
  std::string buffer(capacity, '\0');
  const int size = Saturate(std::ssize(buffer));
  const int status = host.callback(host.user_data, request.c_str(), response.data(), kResponseSize,
                                   nullptr, size, buffer.data(), size, &count);
  if (status != host_status::kOk) return {status};
  return {status, buffer.substr(0, std::clamp(count, 0, size))};
}

int GetHostSectionNumber(int kind, int instance) {
  return CSectionMap::GetSectionNumber(1, kind, instance).value_or(-1);
}

HostAnswer HostReadSection(const HostIoDescriptor& host, int kind, int instance, size_t capacity) {
  const int number = GetHostSectionNumber(kind, instance);
  return HostIoRequest(host, HostOperation::kReadSection, number, {}, capacity);
}

int HostWriteSection(const HostIoDescriptor& host, int kind, int instance, ByteView data) {
  const int number = GetHostSectionNumber(kind, instance);
  return HostIoRequest(host, HostOperation::kWriteSection, number, data, 0).status;
}

HostAnswer HostReadParagraph(const HostIoDescriptor& host, int number, size_t capacity) {
  return HostIoRequest(host, HostOperation::kReadParagraph, number, {}, capacity);
}

HostAnswer HostGetVar(const HostIoDescriptor& host, std::string_view name, size_t max_length) {
  if (name.empty()) return {host_status::kNoName};
  if (name.size() > kMaxVariableName) return {host_status::kNameTooLong};
  const HostAnswer variables = ReadVariables(host, kVariablesReadForGet);
  if (variables.status != host_status::kOk) return {variables.status};

  const std::string opening = EntryOpening(name);
  const size_t start = variables.data.find(opening);
  if (start == variables.data.npos) return {host_status::kUnknown};
  std::string_view value = std::string_view(variables.data).substr(start + opening.size());
  value = value.substr(0, value.find('"'));
  return {value.size() > max_length ? host_status::kValueTooLong : host_status::kOk,
          std::string(value.substr(0, max_length))};
}

int HostSetVar(const HostIoDescriptor& host, std::string_view name, std::string_view value) {
  if (name.size() > kMaxVariableName) return host_status::kNameTooLong;
  if (value.size() > kMaxVariableValue) return host_status::kValueTooLong;
  if (name.empty()) return host_status::kNoName;
  if (value.find('"') != value.npos || value.find(kEntryEnd) != value.npos) {
    return host_status::kBadValue;
  }
  // A host that has no variables yet answers -1.
  auto [status, variables] = ReadVariables(host, kMaxVariablesText + 1);
  if (status != host_status::kOk && status != host_status::kNotSent) return status;

  const std::string opening = EntryOpening(name);
  RemoveEntry(variables, opening);
  if (!value.empty()) {
    variables += fmt::format("{}{}\"{} ", opening, value, kEntryEnd);
    if (variables.size() > kMaxVariablesText) return host_status::kSectionFull;
  }
  variables += '\0';
  return HostWriteSection(host, section_kind::kVariables, 0, AsBytes(variables));
}

}  // namespace quillforge
