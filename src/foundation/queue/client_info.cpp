#include "foundation/queue/client_info.h"

#include "foundation/character_map.h"
#include "foundation/text_fields.h"

namespace quillforge {
namespace {

constexpr size_t kJoinedNameWidth = 60;
constexpr size_t kSingleNameWidth = 57;
constexpr size_t kIdLineSingleNameWidth = 58;

// The names of an individual, or the one name of a corporation, a trust or a partnership.
struct Names {
  std::string last_name;
  std::string first_name;
  std::string single_name;
};

// A single name is cut to `width` before its trailing blanks are dropped.
std::string Joined(const Names& names, TaxType type, NameForm form, size_t width) {
  if (type == TaxType::kT1) {
    return JoinNames(names.last_name, names.first_name, kJoinedNameWidth, form);
  }
  const std::string_view cut = std::string_view(names.single_name).substr(0, width);
  return JoinNames(cut, "", width, NameForm::kSingleName);
}

}  // namespace

ClientInfo ClientInfoOf(const PrintRec& block, int client_number, TaxType type) {
  ClientInfo info = {.key = {.client = client_number},
                     .queue_version = block.version,
                     .sin = block.sin[0] + block.sin[1] + block.sin[2],
                     .language = block.language,
                     .parsed = true};

  info.stored_name = type == TaxType::kT1 ? JoinNames(block.last_name, block.first_name,
                                                      kJoinedNameWidth, NameForm::kGivenNameFirst)
                                          : block.name.substr(0, kSingleNameWidth);

  // The names are converted as the pages convert the queue's other texts: field by field, before
  // they are trimmed, so that a code that stands for a blank is dropped with the blanks.
  const Names names = {ConvertOEM2ANSI(block.last_name), ConvertOEM2ANSI(block.first_name),
                       ConvertOEM2ANSI(block.name)};
  info.name = Joined(names, type, NameForm::kGivenNameFirst, kSingleNameWidth);
  info.name_last_first = Joined(names, type, NameForm::kSurnameFirst, kSingleNameWidth);
  info.id_line_name = Joined(names, type, NameForm::kSurnameFirst, kIdLineSingleNameWidth);
  return info;
}

}  // namespace quillforge
