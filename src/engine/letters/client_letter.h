// cPrtlet prints the client letter. Its wording is not in the print queue but in a script of the
// data folder, one for each year and language; the queue brings only the values.
//
//   ScriptReader -> ScriptInterpreter -> ReadParagraphs -> LetterLayout -> phrase pages
//                     |                                      |
//                     ScriptLexer -> CompileCondition        cgenrtf
//                                      -> Interpret

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/letters/letter_layout.h"

namespace quillforge {

// The name of a script in the data folder.
std::string LetterScriptName(TaxType type, int year, Language language);

class cPrtlet {
 public:
  // The letter must be the current form, loaded and with its first page begun.
  explicit cPrtlet(Layout& layout) : layout_(layout) {}

  // Leaves the last page for the end of the form to close. Without a script that page is empty,
  // and a faulty script is printed as far as its first error.
  void PrintLetter();

 private:
  std::optional<std::string> FindScript() const;
  void Run(const std::string& path);
  void WritePages(const std::vector<LetterPage>& pages);

  Layout& layout_;
};

}  // namespace quillforge
