#include "foundation/queue/client_info.h"

#include "foundation/text_fields.h"

namespace quillforge {
namespace {

constexpr size_t kJoinedNameWidth = 60;
constexpr size_t kSingleNameWidth = 57;

}  // namespace

ClientInfo ClientInfoOf(const PrintRec& block, int client_number, TaxType type) {
  const auto name = [&](NameForm form) {
    return type == TaxType::kT1
               ? JoinNames(block.last_name, block.first_name, kJoinedNameWidth, form)
               : block.name.substr(0, kSingleNameWidth);
  };
  return {.key = {.client = client_number},
          .queue_version = block.version,
          .name = name(NameForm::kGivenNameFirst),
          .name_last_first = name(NameForm::kSurnameFirst),
          .sin = block.sin[0] + block.sin[1] + block.sin[2],
          .language = block.language,
          .parsed = true};
}

}  // namespace quillforge
