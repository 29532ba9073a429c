// Text for the host's standard error, and the system's words for an error.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

// The text goes out as it is: no line end is added. Nothing of ours goes to standard output, which
// belongs to the host.
void WriteStandardError(std::string_view text);

// The text of an errno value, in English whatever the host's locale.
std::string SystemErrorText(int error);

}  // namespace quillforge
