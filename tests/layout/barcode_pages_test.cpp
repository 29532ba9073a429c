#include "platform/os/shared_library.h"
#include "platform/windows1252.h"
#include "sample/quebec_maps.h"
#include "tests/authority/authority_record.h"
#include "tests/layout/layout_fixture.h"

namespace quillforge::test {
namespace {

class BarcodePagesTest : public LayoutTest {
 protected:
  // Takes the settings of a return of `type`, whose barcode forms are in the forms file.
  void Prepare(TaxType type, int year) {
    quebec_.emplace(Settings{.year = year,
                             .type = type,
                             .data_folder = folder.path(),
                             .library_folder = AuthorityLibraryFolder()});
    if (type == TaxType::kT1) {
      sample::TP1MapFile(year).Install(folder.path(), type, FilingAuthority::kQuebec, year);
    } else {
      sample::CO17MapFile().Install(folder.path(), type, FilingAuthority::kQuebec, year);
    }
    for (const char* code : {"K99", "K98", "K97", "K10", "Y90", "Y91", "Y92", "Y10"}) {
      XmlForm(code, "Barcodes").AddTo(forms);
    }
  }

  // What the stand-in library of that name prepared last.
  const PreparedContent& LastContent(const std::string& file) {
    library_ = SharedLibrary::Load(AuthorityLibraryFolder() + file);
    const AuthorityRecord& record =
        *library_->Find<FakeAuthorityRecordEntry>(kFakeAuthorityRecordName)();
    return record.contents.back();
  }

  int PagesOf(std::string_view code) const {
    const Texts codes = FormCodes();
    return static_cast<int>(std::ranges::count(codes, code));
  }

  std::optional<ScopedSettings> quebec_;
  std::optional<SharedLibrary> library_;
};

TEST_F(BarcodePagesTest, ATP1ReturnHasAPageForEachFourChunksAndEachLibraryPage) {
  using namespace sample::tp1;
  Prepare(TaxType::kT1, 2023);
  QueueWriter queue;
  queue.StartForm(kForm).OpenTable(kGiftTable);
  for (int gift = 0; gift < 150; ++gift) queue.Text(kCharity, "Abri").Cents(kGift, 100 + gift);
  for (const char* code : {"K99", "K98", "K97", "K10"}) queue.StartForm(code).EndForm();
  Load(queue);

  // 8 chunks take three pages: one of K99 and two of K98; K97 is no longer used.
  EXPECT_EQ(tax_return->barcode()->GetChunkCount_TPF1U(), 8);
  EXPECT_EQ(PagesOf("K99"), 1);
  EXPECT_EQ(PagesOf("K98"), 2);
  EXPECT_EQ(PagesOf("K97"), 0);
  const int library_pages = FakePagesOf(LastContent("RQ_R4S001D19.dll"));
  ASSERT_GT(library_pages, 1);
  EXPECT_EQ(PagesOf("K10"), library_pages);
}

TEST_F(BarcodePagesTest, UpTo2020TheLaterFormsAreLeftOutWhenTheChunksDoNotReachThem) {
  using namespace sample::tp1;
  Prepare(TaxType::kT1, 2020);
  QueueWriter queue;
  queue.StartForm(kForm).Text(kLastName, "LEE");
  for (const char* code : {"K99", "K98", "K97"}) queue.StartForm(code).EndForm();
  Load(queue);
  EXPECT_THAT(FormCodes(), ElementsAre("K99"));
}

TEST_F(BarcodePagesTest, AT2ReturnRepeatsY91AndAsksTheCO17Library) {
  using namespace sample::co17;
  Prepare(TaxType::kT2, 2023);
  // "Société Roy", in the stored character map and padded with blanks.
  std::string name = "Soci\x82t\x82 Roy";
  name.resize(58, ' ');
  QueueWriter queue({.type = TaxType::kT2, .name = name});
  queue.StartForm(kForm).OpenTable(kShareholderTable);
  for (int row = 0; row < 200; ++row) queue.Text(kShareholder, "Lune").Integer(kShares, row);
  for (const char* code : {"Y90", "Y91", "Y92", "Y10"}) queue.StartForm(code).EndForm();
  Load(queue);

  const int pages = tax_return->barcode()->GetPageCount_COR17U();
  ASSERT_GT(pages, 2);
  EXPECT_EQ(PagesOf("Y90"), 1);
  EXPECT_EQ(PagesOf("Y91"), pages - 1);
  EXPECT_EQ(PagesOf("Y92"), 0);
  const PreparedContent& content = LastContent("RQ_R4S002D18.dll");
  // The name as the client block stores it: its first 57 characters, unconverted, blanks and all.
  EXPECT_EQ(content.client_name, name.substr(0, 57));
  EXPECT_EQ(tax_return->GetClientName(), "Société Roy"_cp1252);
  ASSERT_GT(FakePagesOf(content), 1);
  EXPECT_EQ(PagesOf("Y10"), FakePagesOf(content));
}

// A corporation's template of 14 segments: 5 on the first page, 8 on the second, 1 on the third,
// and from 2009 VC1 has a page more. Before 2019 CC1 carries it as well.
TEST_F(BarcodePagesTest, TheFederalTemplateOfACorporationTakesThePagesOfItsSegments) {
  struct Case {
    int year;
    const char* form;
    int pages;
  };
  for (const Case& c : {Case{2023, "VC1", 4}, Case{2018, "CC1", 3}, Case{2023, "CC1", 1}}) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.year);
    Prepare(TaxType::kT2, c.year);
    XmlForm(c.form, "Federal barcodes").AddTo(forms);
    // Digits are packed densely: a segment holds at most 1708 of them.
    fields_bytes = Bytes(4, 'T');
    fields_bytes.resize(4 + 13 * 1708 + 100, '7');
    fields_bytes.push_back('D');
    QueueWriter queue({.type = TaxType::kT2});
    queue.StartForm(c.form).EndForm();
    Load(queue);
    EXPECT_EQ(PagesOf(c.form), c.pages);
  }
  tax_return->barcode()->Reset(TaxType::kT2, 2023);
  tax_return->barcode()->SetFieldsBuffer(fields_bytes);
  EXPECT_EQ(tax_return->barcode()->CountSegments(eTaxBCCat_t::kTemplate, {.client = 1}), 14);
}

}  // namespace
}  // namespace quillforge::test
