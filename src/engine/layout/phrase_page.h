// Writes the pages of XML forms and of letters, in the format of foundation/forms/phrase.h.

#pragma once

#include <string>
#include <string_view>

#include "engine/layout/layout.h"

namespace quillforge {

// A value is drawn as it stands. Only a picture's text, which places its own pieces, holds records.
enum class PhraseText { kValue, kRecords };

// Adds the phrase that draws `text` in `field` to the phrases of a section. A text that is too long
// for one record is cut.
void WriteDataFieldPhrase(std::string& phrases, const FormDesc& form, const FieldRec& field,
                          std::string_view text, PhraseText kind = PhraseText::kValue);

// Both do nothing on a classic form.
void BeginXmlPage(Layout& layout);
void EndXmlPage(Layout& layout);

// Where the section would start: page feet at the bottom, all else at the form's row.
int SectionTop(const Layout& layout, SectionType type);

// Puts a section with these phrases on the page, and moves the form's row below it. This and
// SectionTop need a form that has sections.
void WriteTableSection(Layout& layout, SectionType type, std::string_view phrases);

// Tells the composer to which table the sections that follow belong. A table head does so itself.
void WriteTableIdentity(Layout& layout);

}  // namespace quillforge
