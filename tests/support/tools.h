// Runs the outside readers that judge our output, and the project's own check of PDF/UA.

#pragma once

#include <string>
#include <vector>

namespace quillforge::test {

struct ToolResult {
  int status = -1;     // 127 when the program is not installed
  std::string output;  // standard output and standard error together
};

// The first word is the program, looked up on PATH.
ToolResult RunTool(const std::vector<std::string>& words);

// The project's check of the PDF/UA rules that our writer could break: status 0 when it finds
// nothing, 1 when it finds something (a line for each finding), 2 when it cannot read the file.
ToolResult CheckPdfUaRules(const std::string& pdf_path, const std::string& password = {});

// That check, and veraPDF's where it is on PATH: status 0 when each of them accepts the file.
ToolResult CheckPdfUa(const std::string& pdf_path, const std::string& password = {});

// Writes `spoiled`, a copy of a conforming tagged PDF with one rule broken, so that a test can
// see the check refuse it. The kinds are those of pdfua_spoil.py.
ToolResult SpoilPdfUa(const std::string& kind, const std::string& pdf_path,
                      const std::string& spoiled);

}  // namespace quillforge::test
