#include "tests/support/tools.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace quillforge::test {
namespace {

constexpr int kNotInstalled = 127;

std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) command += ShellQuoted(word) + ' ';
  ToolResult result;
  FILE* pipe = popen((command + "2>&1 </dev/null").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> piece;
  while (const size_t count = fread(piece.data(), 1, piece.size(), pipe)) {
    result.output.append(piece.data(), count);
  }
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::optional<ToolResult> CheckPdfUa(const std::string& pdf_path, const std::string& password) {
  ToolResult result = RunTool(
      password.empty() ? std::vector<std::string>{"check-pdfua", pdf_path}
                       : std::vector<std::string>{"check-pdfua", "--password", password, pdf_path});
  if (result.status == kNotInstalled) return std::nullopt;
  return result;
}

}  // namespace quillforge::test
