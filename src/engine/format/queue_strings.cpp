/*
 * Builds the final wording of a queue text in steps that must keep their order.
 * ExpandPrintQueueString first has ExpandReferences put in the texts of tokens and enumerations;
 * then SplitAtMarkers cuts the result at its markers, ReadArguments turns the pieces behind the
 * first into texts and amounts, and Substitute sets these into the first piece. A "~A" or "~C"
 * that arrives inside a token's text therefore still starts an argument. TokenKey and TokenText
 * serve the token items of the forms file, and SplitWords and GetWord pick words from a text.
 */
#include "engine/format/queue_strings.h"

#include <algorithm>
#include <span>

#include "engine/format/amounts.h"
#include "foundation/character_map.h"
#include "foundation/diagnostics.h"
#include "platform/ascii.h"
#include "platform/bytes.h"

namespace quillforge {
namespace {

constexpr char kMarker = '~';
constexpr size_t kMaxArguments = 10;
constexpr size_t kMaxArgumentText = 99;
constexpr size_t kMaxNumberDigits = 9;
constexpr size_t kTokenKeyLength = 4;
constexpr size_t kMaxTokenItem = 1999;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kConversionLetters = "sScdefouxCDEFOUX";

// Forms files up to this version, or this year, hold their tokens in the stored character map.
constexpr uint32_t kLastStoredMapVersion = 1440;
constexpr int kLastStoredMapYear = 2000;

// Removes the characters of `set` from the start of `text`, and returns them.
std::string_view TakeRun(std::string_view& text, std::string_view set) {
  const std::string_view run = text.substr(0, text.find_first_not_of(set));
  text.remove_prefix(run.size());
  return run;
}

// The whole run of digits is removed, but only its first nine count, since nine always fit in an
// int. Without digits the result is 0 and the text stays as it is.
int TakeNumber(std::string_view& text) {
  return LeadingInt(TakeRun(text, kDigits).substr(0, kMaxNumberDigits)).value_or(0);
}

bool StartsWithMarker(std::string_view text, char letter, size_t least_length) {
  return text.size() >= least_length && text[0] == kMarker && ToUpper(text[1]) == letter;
}

std::string ExpandReferences(const FormatContext& context, const TextSources& sources,
                             std::string_view text) {
  std::string expanded;
  while (!text.empty() && expanded.size() < kMaxExpandedText) {
    if (StartsWithMarker(text, 'D', 4)) {
      // What a token brings is not searched for more references. The last text may run past the
      // limit, which the cut at the end settles.
      expanded += sources.token(text.substr(2, 2), kMaxExpandedText + 1 - expanded.size());
      text.remove_prefix(4);
    } else if (StartsWithMarker(text, 'E', 5)) {
      text.remove_prefix(2);
      const int set = TakeNumber(text);
      // For "~E12,3" the set is 12, this drops the comma, and the item is 3.
      if (text.size() > 1) text.remove_prefix(1);
      const std::string stored = sources.enumeration(set, TakeNumber(text));
      expanded += context.title_in_stored_map ? stored : ConvertOEM2ANSI(stored);
    } else {
      expanded += text.front();
      text.remove_prefix(1);
    }
  }
  return expanded.substr(0, kMaxExpandedText);
}

// A '~' that no marker's letter follows is a character of the text, as in "Unit 5~7".
std::vector<std::string_view> SplitAtMarkers(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != kMarker || !IsOneOf(ToUpper(text[at + 1]), "ACDE")) continue;
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // There is a first piece even for an empty text, and the caller relies on it. "Due %s~AMay~C500"
  // gives "Due %s", "AMay" and "C500".
  pieces.push_back(text.substr(start));
  return pieces;
}

// `pieces` are the texts behind each marker, with the marker's letter.
std::vector<std::string> ReadArguments(const FormatContext& context,
                                       std::span<const std::string_view> pieces) {
  const AmountFormat amount_format = {
      .mode = ReportsWholeDollars(context.tax_type, context.tax_year) ? AmountMode::kDollars
                                                                      : AmountMode::kCents};
  std::vector<std::string> arguments;
  for (const std::string_view piece : pieces) {
    // A letter with nothing behind it gives no argument, so the next one moves up into its place.
    // Pieces with letters other than A and C are passed over too.
    if (piece.size() < 2 || arguments.size() == kMaxArguments) continue;
    const std::string_view text = piece.substr(1, kMaxArgumentText);
    if (ToUpper(piece[0]) == 'A') {
      arguments.emplace_back(text);
    } else if (ToUpper(piece[0]) == 'C') {
      const int64_t amount = LeadingInt64(text).value_or(0);
      arguments.push_back(FormatAmount(context, amount, amount_format).text);
    }
  }
  return arguments;
}

// What stands between a conversion's '%' and its letter, as in "%-12.5s".
struct Padding {
  bool left_aligned = false;
  char fill = ' ';
  size_t width = 0;
  size_t precision = std::string_view::npos;
};

Padding TakePadding(std::string_view& format) {
  Padding padding;
  const std::string_view flags = TakeRun(format, "-+ #0");
  padding.left_aligned = IsOneOf('-', flags);
  if (IsOneOf('0', flags) && !padding.left_aligned) padding.fill = '0';
  // The limit keeps a wild width from producing a huge run of fill characters.
  padding.width = std::min<size_t>(TakeNumber(format), kMaxExpandedText);
  if (!TakeRun(format, ".").empty()) padding.precision = TakeNumber(format);
  if (format.starts_with("I64") || format.starts_with("I32")) format.remove_prefix(3);
  TakeRun(format, "hlL");
  return padding;
}

void AppendPadded(std::string& result, std::string_view text, const Padding& padding) {
  // "%-12.5s" cuts "abcdefgh" to "abcde" and puts 7 blanks behind it. Width alone never shortens a
  // text.
  text = text.substr(0, padding.precision);
  const size_t gap = padding.width - std::min(padding.width, text.size());
  if (!padding.left_aligned) result.append(gap, padding.fill);
  result += text;
  if (padding.left_aligned) result.append(gap, padding.fill);
}

// The format comes from outside, so it is never given to a printf function: every conversion
// takes a text, and a '%' that starts none stays as it is. `source` is for the diagnostics.
std::string Substitute(std::string_view format, std::span<const std::string> arguments,
                       std::string_view source) {
  std::string result;
  bool ran_out = false;
  for (size_t percent; (percent = format.find('%')) != format.npos;) {
    result += format.substr(0, percent);
    format.remove_prefix(percent + 1);
    // The padding is read from a copy: if no conversion letter follows, `format` still stands just
    // behind the '%', and the characters between are kept as text.
    std::string_view rest = format;
    const Padding padding = TakePadding(rest);
    if (rest.empty() || !IsOneOf(rest.front(), kConversionLetters)) {
      result += '%';
      if (format.starts_with('%')) format.remove_prefix(1);
      continue;
    }

    const bool for_text = ToLower(rest.front()) == 's';
    if (!for_text) DebugTrace("Unsupported formatter in ExpandPrintQueueString [%s]", source);
    if (arguments.empty()) {
      ran_out = true;
      // A conversion without an argument shows itself, with a blank for its '%' and 's' for a
      // letter that is not one for text: "%5d" becomes " 5s".
      result += ' ';
      result += format.substr(0, format.size() - rest.size());
      result += for_text ? rest.front() : 's';
    } else {
      AppendPadded(result, arguments.front(), padding);
      arguments = arguments.subspan(1);
    }
    format = rest.substr(1);
  }
  if (ran_out) DebugTrace("Insufficient arguments in ExpandPrintQueueString [%s]", source);
  result += format;
  return result;
}

}  // namespace

std::string ExpandPrintQueueString(const FormatContext& context, const TextSources& sources,
                                   std::string_view text, size_t length) {
  std::string source = !context.globals_form && context.title_in_stored_map
                           ? ConvertANSI2OEM(text)
                           : std::string(UpToZero(text));
  const std::string_view input = std::string_view(source).substr(0, length);
  // A text without a '~' in its first `length` characters comes back whole, even when it is longer
  // than `length`.
  if (!IsOneOf(kMarker, input)) return source;

  const std::string expanded = ExpandReferences(context, sources, input);
  const std::vector<std::string_view> pieces = SplitAtMarkers(expanded);
  const std::vector<std::string> arguments = ReadArguments(context, std::span(pieces).subspan(1));
  // Without arguments the first piece is not treated as a format: its '%' signs, even "%%", stay
  // as they are.
  const std::string result =
      arguments.empty() ? std::string(pieces[0]) : Substitute(pieces[0], arguments, source);
  return result.substr(0, std::min(length, kMaxExpandedText));
}

std::string TokenKey(std::string_view token, Language language) {
  return 'W' + std::string(token) + LetterOf(language);
}

std::optional<std::string> TokenText(const FormatContext& context, std::string_view item,
                                     size_t capacity) {
  item = item.substr(0, std::min(capacity, kMaxTokenItem));
  // An item of four characters or fewer is a key with no text behind it. Since the capacity counts
  // the key too, a capacity of 10 leaves at most six characters of text.
  if (item.size() <= kTokenKeyLength) return std::nullopt;
  const std::string_view text = UpToZero(item.substr(kTokenKeyLength));
  const bool in_stored_map =
      context.forms_version <= kLastStoredMapVersion || context.forms_year <= kLastStoredMapYear;
  // Only a difference between the two maps calls for a conversion; converting a text that is
  // already in the wanted map would spoil its accented letters.
  if (in_stored_map == context.WantsStoredMap()) return std::string(text);
  return in_stored_map ? ConvertOEM2ANSI(text) : ConvertANSI2OEM(text);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words = Split(UpToZero(text), " ");
  std::erase(words, std::string_view());
  return words;
}

std::string_view GetWord(std::string_view text, size_t length, size_t n) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (n >= words.size()) return {};
  // The words are views into `text`, so the pointers give the position. In "ab cd" word 1 ends at
  // 5; with a length of 4 the result is empty, not "c".
  const size_t end = words[n].data() - text.data() + words[n].size();
  return end <= length ? words[n] : std::string_view();
}

}  // namespace quillforge
