// Letter case, trimming, splitting and numbers in text, free of the host's locale.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `c` is one of `set`.
constexpr bool IsOneOf(char c, std::string_view set) { return set.find(c) != set.npos; }

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view TrimLeft(std::string_view text, std::string_view set = " ");
std::string_view TrimRight(std::string_view text, std::string_view set = " ");
std::string_view Trim(std::string_view text, std::string_view set = " ");

// The pieces between the separators, empty ones included: always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// The pieces between runs of the characters in `set`, or of white space; none is empty.
std::vector<std::string_view> SplitAtAnyOf(std::string_view text, std::string_view set);
std::vector<std::string_view> SplitAtWhiteSpace(std::string_view text);

// `from` must not be empty. What is put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Read the decimal number at the start of a text, behind any white space and sign, and ignore what
// follows it. The Take forms remove what they read. Integers saturate; without a digit there is no
// number and nothing is removed.
std::optional<int64_t> TakeInt64(std::string_view& text);
std::optional<double> TakeDouble(std::string_view& text);
std::optional<int> LeadingInt(std::string_view text);
std::optional<int64_t> LeadingInt64(std::string_view text);
std::optional<double> LeadingDouble(std::string_view text);

}  // namespace quillforge
