// Runs the outside readers that judge our output.

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillforge::test {

struct ToolResult {
  int status = -1;     // 127 when the program is not installed
  std::string output;  // standard output and standard error together
};

// The first word is the program, looked up on PATH.
ToolResult RunTool(const std::vector<std::string>& words);

// The verdict of the PDF/UA validator `check-pdfua` (status 0 for a conforming file), or nothing
// where it is not on PATH.
std::optional<ToolResult> CheckPdfUa(const std::string& pdf_path, const std::string& password = {});

}  // namespace quillforge::test
