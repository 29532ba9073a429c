// The forms of the sample return. Each has a file with its definition and the return's values.

#pragma once

#include <filesystem>
#include <string>

#include "foundation/tax_types.h"
#include "sample/accessibility_writer.h"
#include "sample/enum_texts_writer.h"
#include "sample/federal_fields.h"
#include "sample/forms_file_writer.h"
#include "sample/print_queue.h"
#include "sample/return/sample_return.h"

namespace quillforge::sample {

// The files that all forms share, while they are being put together.
struct DataFiles {
  std::filesystem::path folder;  // for a form that has files of its own
  FormsFileWriter forms = FormsFileWriter();
  EnumTextsWriter enumerations = EnumTextsWriter();
  AccessibilityWriter accessibility{kSampleType, kSampleYear};
};

// The same for the return.
struct ReturnData {
  Language language;
  QueueWriter queue;
  Bytes fields;
  std::string paragraphs;
};

struct SampleForm {
  const char* code;
  void (*define)(DataFiles& files);
  void (*fill)(ReturnData& data);
};

// The amounts of the income page, for each form that shows them. A field's number is the first
// three digits of its line number.
void AddIncomeLines(QueueWriter& queue);

// The fields buffer of the return, the paragraph that its template expands, and the pages over
// which category 2 runs.
FederalBuffer SampleFederalBuffer();
inline constexpr int kMonthlyParagraph = 20001;
std::string SampleMonthlyParagraph();
inline constexpr int kSegmentPages = 3;

extern const SampleForm kClientLetter;
extern const SampleForm kIdentificationForm;
extern const SampleForm kIncomeForm;
extern const SampleForm kDonationsForm;
extern const SampleForm kSummaryForm;
extern const SampleForm kBarcodeSummaryForm;
extern const SampleForm kBarcodeSegmentsForm;
extern const SampleForm kQuebecFiguresForm;
extern const SampleForm kFirstChunksForm;
extern const SampleForm kMoreChunksForm;

}  // namespace quillforge::sample
