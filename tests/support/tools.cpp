/*
 * Runs command-line programs through the shell and gathers their exit status and text. The PDF
 * checks all go through that one runner: the project's script judges a file first, and where
 * verapdf is found, its verdict and report are merged into the script's result.
 */
#include "tests/support/tools.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "tests/support/files.h"

namespace quillforge::test {
namespace {

constexpr int kRefused = 1;

std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  // A single quote cannot stand inside a quoted word, so it closes the quote, adds an escaped one
  // and opens the quote again: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + "'";
}

std::string Script(const char* name) { return std::string(QUILLFORGE_TEST_SCRIPTS "/") + name; }

bool HaveVeraPdf() {
  static const bool kHave = RunTool({"sh", "-c", "command -v verapdf"}).status == 0;
  return kHave;
}

// veraPDF's exit status differs between its versions; its text report says PASS or FAIL.
ToolResult CheckWithVeraPdf(const std::string& pdf_path, const std::string& password) {
  const TempFolder folder;
  std::string checked = pdf_path;
  // An encrypted file is checked through a decrypted copy; if qpdf fails, its own result is
  // returned and veraPDF does not run.
  if (!password.empty()) {
    checked = folder.PathOf("decrypted.pdf");
    const ToolResult decrypted =
        RunTool({"qpdf", "--password=" + password, "--decrypt", pdf_path, checked});
    if (decrypted.status != 0) return decrypted;
  }
  ToolResult result = RunTool({"verapdf", "--flavour", "ua1", "--format", "text", checked});
  // Both conditions are needed: a report with neither word, as when the program breaks off early,
  // counts as refused.
  const bool passed = result.output.find("PASS ") != std::string::npos &&
                      result.output.find("FAIL ") == std::string::npos;
  result.status = passed ? 0 : kRefused;
  return result;
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) command += ShellQuoted(word) + ' ';
  ToolResult result;
  // The redirections follow the last quoted word, so the shell acts on them; the empty input keeps
  // a program from waiting for someone to type.
  FILE* pipe = popen((command + "2>&1 </dev/null").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> piece;
  while (const size_t count = fread(piece.data(), 1, piece.size(), pipe)) {
    result.output.append(piece.data(), count);
  }
  const int status = pclose(pipe);
  // If the shell was ended by a signal there is no exit status, and the result keeps its -1, as
  // when no pipe opens.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

ToolResult CheckPdfUaRules(const std::string& pdf_path, const std::string& password) {
  return RunTool({Script("pdfua_check.py"), "--password", password, pdf_path});
}

ToolResult CheckPdfUa(const std::string& pdf_path, const std::string& password) {
  ToolResult verdict = CheckPdfUaRules(pdf_path, password);
  if (!HaveVeraPdf()) return verdict;
  const ToolResult other = CheckWithVeraPdf(pdf_path, password);
  // The script's own failure is kept: its 2 stays 2 even when veraPDF refuses the file too.
  if (verdict.status == 0) verdict.status = other.status;
  verdict.output += "veraPDF:\n" + other.output;
  return verdict;
}

ToolResult SpoilPdfUa(const std::string& kind, const std::string& pdf_path,
                      const std::string& spoiled) {
  return RunTool({Script("pdfua_spoil.py"), kind, pdf_path, spoiled});
}

}  // namespace quillforge::test
