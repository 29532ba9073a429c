// The house style of the sample's forms. Each piece adds its drawing to a section and its records
// to the form's accessibility data, so that the two cannot drift apart.
//
// Texts are UTF-8. Positions are in thousandths of an inch, on letter paper.

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tax_types.h"
#include "output/pdf/access_field_info.h"
#include "sample/return/sample_forms.h"
#include "sample/xml_form.h"

namespace quillforge::sample {

inline constexpr int kLeftEdge = 600;
inline constexpr int kRightEdge = 7900;
inline constexpr int kAmountX = 7700;  // where the decimal marks of the amount lines stand

// The page macros that the sample draws.
enum SampleMacro {
  kCheckBoxMacro = 2,
  kTextBoxMacro = 7,
  kAgencyHeaderMacro = 1003,
  kLineAmountMacro = 1004,
  kTotalAmountMacro = 1013,
  kDateBoxMacro = 2344,
};

class FormDesign {
 public:
  FormDesign(std::string_view code, const Bilingual& title, Language language);

  XmlForm& form() { return form_; }
  std::string Translate(const Bilingual& text) const;

  // A record in a paragraph of its own, and one that joins the paragraph before it. They answer the
  // index by which a text or field refers to the record.
  int NewParagraph(AccessFieldInfo record = {});
  int SameParagraph(AccessFieldInfo record = {});

  // The agency's header, the form's number and its heading; they take the top inch and a half.
  void Masthead(XmlSection& section, std::string_view number, const Bilingual& heading);
  // The page foot, with the form's number and the page count.
  void Footer(std::string_view number);

  void StepHeading(int y, const Bilingual& text);
  void Paragraph(XmlSection& section, int y, std::span<const Bilingual> lines);
  // Answers the y below the list.
  int BulletList(int y, std::span<const Bilingual> items);
  void Link(int y, const Bilingual& lead, std::string_view address);

  // A label, and under it a box of the field's width that holds the value.
  void TextBox(const Bilingual& label, FieldRec field);
  void DateBox(const Bilingual& label, int field, Point at);
  void CheckBox(const Bilingual& label, int field, Point at);

  // `line` is the line number, with any sign in front of it.
  void AmountLine(int y, const Bilingual& label, std::string_view line, int field,
                  bool is_total = false);

  void AddTo(DataFiles& files) const;

 private:
  int AddRecord(AccessFieldInfo record);
  void Label(Point at, const Bilingual& label);

  XmlForm form_;
  Language language_;
  std::vector<AccessFieldInfo> records_;
  int16_t slot_ = -1;
};

// Adds a form in both languages, and the queue that prints it blank.
void DefineForm(DataFiles& files, std::string_view code, const Bilingual& title,
                const std::function<void(FormDesign&)>& draw);

FieldRec AmountField(int number, Point at, bool bold = false);

// A text written in UTF-8 here, as the print queue and a classic form hold it: in the stored
// character map, which has no curly apostrophe.
std::string StoredText(std::string_view utf8);

}  // namespace quillforge::sample
