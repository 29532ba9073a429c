/*
 * Renders a one-form return through CTaxRet and compares the drawing calls that a recording target
 * logs. The fixture installs the form in both languages and prepares the return; a test then calls
 * Load with a value and, to draw it, sets a geometry before Render. Rendering fails while no
 * geometry is set, so that order matters.
 */
#include <gmock/gmock.h>

#include "engine/tax_ret.h"
#include "pages/registry/form_field_mgr.h"
#include "sample/print_queue.h"
#include "sample/xml_form.h"
#include "tests/support/files.h"
#include "tests/support/recording_target.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One device unit is one form unit.
constexpr OutputGeometry kPlain = {
    .device = {8000, 10500}, .printable = {8000, 10500}, .cell = {84, 169}};

// A corporation's return of one Quebec form, which is installed in both languages.
class Rendering : public ::testing::Test {
 protected:
  Rendering() {
    sample::FormsFileWriter file;
    for (const Language language : {Language::kEnglish, Language::kFrench}) {
      sample::XmlForm form("U11", "Return");
      form.head.Height(1000)
          .Text({.x = 100, .text = Bilingual{"{device} {year}", "Nom"}.In(language)})
          .Field({.number = 1, .x = 500, .y = 300, .type = FORMSSTRINGLCODE});
      form.AddTo(file, language);
    }
    file.Install(folder.path(), TaxType::kT2, g_iTaxYear);

    tax_return.SetTaxYear(g_iTaxYear);
    tax_return.SetTaxType(TaxType::kT2);
    tax_return.Init({.return_data = true});
  }
  // This body runs before the members are destroyed, so the field manager's instance goes while
  // the folder and the return still exist.
  ~Rendering() override { CFormFieldMgr::DestroyInstance(); }

  void Load(std::string_view value) {
    queue = sample::QueueWriter({.type = TaxType::kT2, .extension = {.quebec_account = "12 34 IC"}})
                .StartForm("U11")
                .Text(1, value)
                .EndForm()
                .Finish();
    ASSERT_TRUE(tax_return.Load({.queue = queue}));
  }

  bool Render(size_t page = 0) {
    // Clearing first leaves only this call's drawing in the log, also when the call fails.
    target.Clear();
    return tax_return.RenderPage(page, target, "PDF");
  }

  TempFolder folder;
  // Reads folder, so it must be declared after it: members are initialized in the order of their
  // declaration.
  ScopedSettings settings{{.type = TaxType::kT2, .data_folder = folder.path()}};
  Bytes queue;
  CTaxRet tax_return;
  RecordingTarget target;
};

TEST_F(Rendering, ValueFromTheQueueIsDrawnOverItsFormAsItCame) {
  // Braces are replaced in the form's own text, where {device} {year} becomes PDF 2023, but a
  // value's braces and tildes must stay.
  Load("5~7 {a} ~Z");
  tax_return.SetOutputGeometry(kPlain);
  ASSERT_TRUE(Render());
  EXPECT_THAT(target.log, ElementsAre("fill 0,0-8000,10500 #ffffff", "text 100,0 H10 'PDF 2023'",
                                      "text 500,300 H10 '5~7 {a} ~Z'"));
}

TEST_F(Rendering, ReportsAPageThatItCannotDraw) {
  Load("Acme");
  EXPECT_FALSE(Render());
  tax_return.SetOutputGeometry({.device = {8000, 10500}, .printable = {8000, 0}});
  EXPECT_FALSE(Render());

  tax_return.SetOutputGeometry(kPlain);
  EXPECT_FALSE(Render(1));
  // Page 0 still exists, but its data now starts far beyond the short queue.
  tax_return.selectable_pages()[0].data.offset = 1'000'000;
  EXPECT_FALSE(Render());
  EXPECT_THAT(target.log, IsEmpty());
}

TEST_F(Rendering, ForcedGeometryForQuebecBringsTheFrenchLayout) {
  Load("Acme");
  OutputGeometry quebec = kPlain;
  quebec.destination = kQuebecDestination;
  tax_return.SetOutputGeometry(kPlain);
  // Without the second argument, the destination alone leaves the English layout.
  tax_return.SetOutputGeometry(quebec);
  ASSERT_TRUE(Render());
  EXPECT_THAT(target.words(), ElementsAre("PDF 2023", "Acme"));

  tax_return.SetOutputGeometry(quebec, true);
  // The second pass shows that the French form stays chosen, with the value still in its field.
  for (int copy = 0; copy < 2; ++copy) {
    ASSERT_TRUE(Render());
    EXPECT_THAT(target.words(), ElementsAre("Nom", "Acme"));
    EXPECT_EQ(tax_return.current_form().language, Language::kFrench);
  }
}

TEST_F(Rendering, AccountNumberCanLoseItsBlanks) {
  Load("Acme");
  EXPECT_EQ(tax_return.GetAccountNumber(false), "12 34 IC");
  EXPECT_EQ(tax_return.GetAccountNumber(true), "1234IC");
}

}  // namespace
}  // namespace quillforge::test
