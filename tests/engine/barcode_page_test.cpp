#include <gmock/gmock.h>

#include "engine/tax_ret.h"
#include "output/print/device_target.h"
#include "pages/registry/form_field_mgr.h"
#include "platform/os/shared_library.h"
#include "sample/print_queue.h"
#include "sample/quebec_maps.h"
#include "sample/xml_form.h"
#include "tests/authority/authority_record.h"
#include "tests/support/files.h"
#include "tests/support/recording_target.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

// Keeps the pictures that a document would store.
class PictureTarget : public RecordingTarget {
 public:
  using RecordingTarget::RecordingTarget;
  std::vector<RawPixels> pictures;

  // Numbers the pictures from 1, as the count is taken after the new one is added.
  std::optional<int> LoadRawImage(const RawPixels& pixels) override {
    pictures.push_back(pixels);
    return static_cast<int>(pictures.size());
  }
};

// A row takes whole bytes, one bit per pixel with the leftmost in the highest bit, and a set bit
// is white. A width of 2550 takes 319 bytes, and x = 300 is bit 3 of byte 37.
bool IsWhite(const RawPixels& picture, Point at) {
  const size_t row = (static_cast<size_t>(picture.size.width) + 7) / 8;
  const uint8_t byte = picture.bytes[at.y * row + at.x / 8];
  return (byte >> (7 - at.x % 8) & 1) != 0;
}

// An individual's return of 2023 with its K10 page, and the stand-in of the TP-1 library.
class BarcodePage : public ::testing::Test {
 protected:
  BarcodePage() {
    sample::FormsFileWriter forms;
    sample::XmlForm("K10", "Barcodes").AddTo(forms);
    forms.Install(folder.path(), TaxType::kT1, 2023);
    sample::TP1MapFile(2023).Install(folder.path(), TaxType::kT1, FilingAuthority::kQuebec, 2023);
    tax_return.SetTaxYear(2023);
    tax_return.SetTaxType(TaxType::kT1);
    tax_return.Init({.return_data = true});
    queue = sample::QueueWriter()
                .StartForm(sample::tp1::kForm)
                .Text(sample::tp1::kLastName, "LEE")
                .StartForm("K10")
                .EndForm()
                .Finish();
    // EXPECT and not ASSERT, which returns from the function with a value and so can't stand in a
    // constructor.
    EXPECT_TRUE(tax_return.Load({.queue = queue}));
    library = SharedLibrary::Load(AuthorityLibraryFolder() + "RQ_R4S001D19.dll");
    record = library->Find<FakeAuthorityRecordEntry>(kFakeAuthorityRecordName)();
    // The library can stay loaded from one test to the next, so earlier prints are dropped before
    // counting.
    record->printed.clear();
  }
  // The form field manager is shared by the process. Destroying it keeps this test's forms from
  // reaching the next one.
  ~BarcodePage() override { CFormFieldMgr::DestroyInstance(); }

  TempFolder folder;
  ScopedSettings settings{
      {.data_folder = folder.path(), .library_folder = AuthorityLibraryFolder()}};
  Bytes queue;
  CTaxRet tax_return;
  std::optional<SharedLibrary> library;
  AuthorityRecord* record = nullptr;
};

TEST_F(BarcodePage, APdfPageIsOnePictureThatTheLibraryPrintedInto) {
  tax_return.SetOutputGeometry(kDocumentGeometry);
  PictureTarget target;
  ASSERT_TRUE(tax_return.RenderPage(0, target, "PDF"));
  ASSERT_EQ(target.pictures.size(), 1U);
  const RawPixels& picture = target.pictures[0];
  EXPECT_EQ(picture.format, RawPixels::Format::kBlackAndWhite);
  // This is 8.5 by 11 inches at 300 dots to the inch, so the mark at (300, 300) starts one inch
  // from both edges.
  EXPECT_EQ(picture.size, (Size{2550, 3300}));
  EXPECT_FALSE(IsWhite(picture, {300, 300}));
  EXPECT_TRUE(IsWhite(picture, {300 + kFakeMarkUnit, 300}));
  EXPECT_TRUE(IsWhite(picture, {299, 300}));
  ASSERT_EQ(record->printed.size(), 1U);
  EXPECT_EQ(record->printed[0].page, 1);
}

TEST_F(BarcodePage, ADeviceIsPrintedOnAtItsOwnResolution) {
  constexpr Size kSheet = {850, 1100};  // 100 dots to the inch
  tax_return.SetOutputGeometry({.device = kSheet, .printable = kSheet, .cell = {10, 17}});
  std::optional<CBitmap> sheet = CBitmap::Create(kSheet);
  CDC device(*sheet);
  device.FillSolidRect(sheet->bounds(), kRgbWhite);
  DeviceTarget target(device, tax_return.fonts());
  ASSERT_TRUE(tax_return.RenderPage(0, target, "Printer"));
  ASSERT_EQ(record->printed.size(), 1U);
  // One inch again, but now 100 dots: the position follows the device's resolution.
  EXPECT_EQ(record->printed[0].x, 100);
  EXPECT_EQ(sheet->GetPixel({100, 100}), kRgbBlack);
  EXPECT_EQ(sheet->GetPixel({99, 100}), kRgbWhite);
}

TEST_F(BarcodePage, AViewerShowsNoBarcode) {
  tax_return.SetOutputGeometry(kDocumentGeometry);
  PictureTarget target(kViewerTraits);
  ASSERT_TRUE(tax_return.RenderPage(0, target, "SVG"));
  EXPECT_TRUE(target.pictures.empty());
  // The library isn't even called, rather than called and its picture dropped.
  EXPECT_TRUE(record->printed.empty());
}

// The authority's library prints no document of a trust, so its K10 page carries no picture.
TEST(TrustBarcodePage, IsLeftEmpty) {
  TempFolder folder;
  ScopedSettings settings{{.data_folder = folder.path()}};
  sample::FormsFileWriter forms;
  sample::XmlForm("K10", "Barcodes").AddTo(forms);
  forms.Install(folder.path(), TaxType::kT3, 2023);
  CTaxRet tax_return;
  tax_return.SetTaxYear(2023);
  tax_return.SetTaxType(TaxType::kT3);
  tax_return.Init({.return_data = true});
  const Bytes queue = sample::QueueWriter().StartForm("K10").EndForm().Finish();
  ASSERT_TRUE(tax_return.Load({.queue = queue}));
  // Proves that the page exists, so that the empty list below can't come from a page that never
  // loaded.
  ASSERT_EQ(tax_return.pages().size(), 1U);
  tax_return.SetOutputGeometry(kDocumentGeometry);
  PictureTarget target;
  EXPECT_TRUE(tax_return.RenderPage(0, target, "PDF"));
  EXPECT_TRUE(target.pictures.empty());
  // This test has no fixture whose destructor would do it.
  CFormFieldMgr::DestroyInstance();
}

}  // namespace
}  // namespace quillforge::test
