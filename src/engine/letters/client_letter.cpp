/*
 * Prints the client letter by finding its script, running it and turning the laid-out pages into
 * phrases. Run passes the script through the interpreter into LetterLayout, which also receives
 * the rich text copy, and WritePages hands each finished page to the layout as a page head.
 */
#include "engine/letters/client_letter.h"

#include <fmt/format.h>

#include <utility>

#include "engine/layout/phrase_page.h"
#include "engine/letters/letter_fields.h"
#include "engine/letters/letter_font.h"
#include "engine/letters/paragraph_reader.h"
#include "engine/letters/script_interpreter.h"
#include "foundation/diagnostics.h"
#include "foundation/file.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr int kNoScriptError = 455;

std::string PhrasesOf(const LetterPage& page, const FormDesc& form) {
  std::string phrases;
  for (const LetterPhrase& phrase : page) {
    const FieldRec field = {.x = phrase.at.x,
                            .y = phrase.at.y,
                            .justification = Justification::kLeft,
                            .colour = 1,
                            .font = LetterFont(phrase.style)};
    WriteDataFieldPhrase(phrases, form, field, phrase.text);
  }
  return phrases;
}

}  // namespace

std::string LetterScriptName(TaxType type, int year, Language language) {
  // The year is cut to two digits, so 2003 gives 03.
  return fmt::format("ZQ{}WLET.{:02}{}", NumberOf(type), year % 100, LetterOf(language));
}

void cPrtlet::PrintLetter() {
  cgenrtf& rich_text = layout_.saved.letter_rich_text;
  rich_text.SetFont(kLetterFace, kLetterPoints);
  rich_text.Begin();
  if (const std::optional<std::string> path = FindScript()) {
    Run(*path);
  } else {
    // The rich text is begun and ended in this case too, and is left without any letter text.
    ComposeSystemError(kNoScriptError, 0);
  }
  rich_text.End();
}

// A year that borrows the forms of an earlier one may still have a letter of its own.
std::optional<std::string> cPrtlet::FindScript() const {
  const ReturnData& tax_return = layout_.tax_return;
  // The tax year is tried first, so its own script wins over that of the borrowed forms.
  for (const int year : {tax_return.tax_year, tax_return.forms_year}) {
    std::string path =
        GetResourcePath() + LetterScriptName(tax_return.tax_type, year, layout_.form.language);
    if (FileExists(path)) return path;
  }
  return std::nullopt;
}

void cPrtlet::Run(const std::string& path) {
  const std::optional<Bytes> text = File(path).ReadAll();
  if (!text) return;

  const LetterFields fields(layout_.saved.letter, layout_.catalogue);
  ScriptInterpreter script(AsText(*text), path, fields);
  LetterLayout letter(layout_.tax_return.page_size, layout_.saved.letter_rich_text);
  ReadParagraphs(script, letter);
  WritePages(std::move(letter).Finish());
}

// The whole of a letter's page is its page head.
void cPrtlet::WritePages(const std::vector<LetterPage>& pages) {
  layout_.form.row = 0;  // a stray table record may have moved it
  for (const LetterPage& page : pages) {
    WriteTableSection(layout_, SectionType::kPageHead, PhrasesOf(page, layout_.form.desc));
    // Compares addresses, so the loop must go by reference. Three pages cause two page turns, and
    // the third stays open for the end of the form. A full page store ends the letter early.
    if (&page == &pages.back() || layout_.pages.full()) break;
    EndXmlPage(layout_);
    BeginXmlPage(layout_);
  }
}

}  // namespace quillforge
