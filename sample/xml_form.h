// Writes the definition of an XML form: its layout item and its field-info item. Calls chain.
//
//   XmlForm form("F10", "Donations");
//   form.head.Height(1000).Text({.x = 500, .y = 600, .text = "Name", .font = Font('H', 10)})
//                         .Field({.number = 1, .x = 1500, .y = 600, .type = FORMSSTRINGLCODE});
//   form.AddTable(1).line.Height(200).Field({.number = 2, .y = 150, .type = FORMSCENTSCODE});
//   form.AddTo(forms_file);

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/byte_writer.h"
#include "foundation/forms/field_rec.h"
#include "pages/formdef/element_runs.h"
#include "pages/formdef/field_reader.h"
#include "pages/formdef/form_elements.h"
#include "sample/form_parts.h"
#include "sample/forms_file_writer.h"

namespace quillforge::sample {

// `face` is one of kItemFaceLetters, and `styles` holds any of 'B', 'I' and 'U'.
ItemFont Font(char face, double points, std::string_view styles = {});

// The sizes of a field-info item's pieces, for items that are unlike today's.
struct FieldInfoShape {
  size_t instance_stride = TableInstanceRec::kStoredSize;
  size_t record_size = FieldRec::kStoredSize;
};

// Elements are drawn in the order in which they are added. Texts and names are copied at once.
class XmlSection {
 public:
  // In thousandths of an inch. The layout leaves out a section without a height.
  XmlSection& Height(int height);

  XmlSection& Box(const BoxElem& box);
  XmlSection& VLine(const VLineElem& line);
  XmlSection& HLine(const HLineElem& line);
  XmlSection& Text(const TextElem& text);
  XmlSection& Graphic(const GraphicElem& graphic);
  XmlSection& Field(const FieldRec& field);

  Bytes LayoutBytes() const;
  Bytes FieldBytes(size_t record_size) const;

 private:
  struct Run {
    RunType type;
    std::vector<Bytes> elements;
  };

  XmlSection& Add(RunType type, const ByteWriter& element);
  size_t AddToPool(std::string_view text);

  int height_ = 0;
  std::string pool_;
  std::vector<Run> runs_;
  std::vector<FieldRec> fields_;
};

using XmlTable = Table<XmlSection>;

struct XmlForm : Sections<XmlSection> {
  XmlForm(std::string_view form_code, std::string_view english_title,
          std::string_view french_title = {});

  Bytes LayoutItem() const;
  Bytes FieldInfoItem(const FieldInfoShape& shape = {}) const;

  // Adds both items. The layouts of a form's two languages share one field-info item: the last.
  void AddTo(FormsFileWriter& file, Language language = Language::kEnglish) const;

  std::string code;
  FormDesc desc;
  std::vector<ValueLimit> limits;  // the entries from 3 on
};

}  // namespace quillforge::sample
