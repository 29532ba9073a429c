// A data folder and a return, and ways to look at the pages that a queue gives.

#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tax_ret.h"
#include "sample/form_items.h"
#include "sample/grid_form.h"
#include "sample/print_queue.h"
#include "sample/xml_form.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge::test {

using sample::GridForm;
using sample::QueueWriter;
using sample::XmlForm;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Texts = std::vector<std::string>;

class LayoutTest : public ::testing::Test {
 protected:
  // Installs `forms` and loads the queue into a new return.
  void Load(const QueueWriter& queue, std::string_view paragraphs = {});

  Texts Phrases(size_t page);

  // The texts of a phrase page's fields.
  Texts Values(size_t page);

  // Each section of a phrase page as its last record and its values: "~TL2 Rent 10.00".
  Texts Sections(size_t page);

  // The rows of a grid page without the blanks at their ends.
  Texts Rows(size_t page);

  Texts FormCodes() const;
  const PageTable& pages() const { return tax_return->pages(); }

  // What was reported, but for the names of the opened forms files and for the missing sort list
  // and Quebec map file that most tests do without.
  Texts Errors() const;

  TempFolder folder;
  ScopedSettings settings{{.data_folder = folder.path()}};
  TraceCapture trace;
  sample::FormsFileWriter forms;
  ReturnOptions options;
  Bytes queue_bytes;
  Bytes fields_bytes;  // the federal barcode data, empty unless a test sets it
  std::unique_ptr<CTaxRet> tax_return;
};

// `text` behind `column` blanks.
inline std::string At(size_t column, std::string_view text) {
  return std::string(column, ' ').append(text);
}

}  // namespace quillforge::test
