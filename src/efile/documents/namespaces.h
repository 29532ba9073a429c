// The XML namespaces that the documents name.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

inline constexpr std::string_view kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kSchemaInstanceNamespace =
    "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kSoapEncodingNamespace =
    "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr std::string_view kSoapEnvelopeNamespace =
    "http://schemas.xmlsoap.org/soap/envelope/";

// A namespace of the Quebec tax authority. Its host is the build setting QUILLFORGE_AUTHORITY_HOST.
std::string AuthorityNamespace(std::string_view path);

}  // namespace quillforge
