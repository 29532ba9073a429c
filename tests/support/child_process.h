// Work done in a child process: what it changes of the process, it changes there alone.

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillforge::test {

// Runs `work` in a child process and answers the bytes that it returned; nothing when the child
// did not end normally. Its test assertions are lost: `work` reports through its result, and
// answers nothing when it cannot begin.
std::optional<std::string> InChildProcess(const std::function<std::optional<std::string>()>& work);

}  // namespace quillforge::test
