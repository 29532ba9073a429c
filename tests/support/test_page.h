// A page to draw on, with a made-up return behind it and a recording target in front.
//
//   TestPage test;                          // page 1 of form T11, for a PDF document
//   test.entry().language = Language::kFrench;
//   test.page().DrawText({.x = 100, .y = 200, .text = "Total"});
//   EXPECT_THAT(test.target.log, ElementsAre("text 100,200 H10 'Total'"));
//
// One device unit is one form unit, so positions come out as they went in.

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/images/memory_image.h"
#include "foundation/page_size.h"
#include "pages/prt_page.h"
#include "pages/registry/form_field_mgr.h"
#include "tests/support/recording_target.h"
#include "tests/support/scoped.h"

namespace quillforge::test {

struct DrawnGraphic {
  std::string name;
  GraphicPlacement placement;  // without its name, which was only lent
  Bytes memory_file;           // of a picture that only lives in memory
};

class FakeReturn : public ReturnView {
 public:
  ReturnFacts known_facts;
  PageTable page_table;
  std::map<std::string, Bytes, std::less<>> form_items;

  std::vector<std::string> items_read;
  std::vector<DrawnGraphic> graphics;
  TaxBarcode* barcode_object = nullptr;

  const ReturnFacts& facts() const override { return known_facts; }
  std::span<const PageEntry> pages() const override { return page_table; }
  FormCache& form_cache() override { return form_cache_; }

  std::optional<Bytes> GetFormRecord(std::string_view key) override {
    items_read.emplace_back(key);
    const auto item = form_items.find(key);
    return item == form_items.end() ? std::nullopt : std::optional(item->second);
  }

  bool DrawGraphic(const GraphicPlacement& graphic, DrawTarget& /*target*/) override {
    const ByteView file = MemoryImage::FindFile(graphic.name);
    graphics.push_back({std::string(graphic.name), graphic, Bytes(file.begin(), file.end())});
    graphics.back().placement.name = {};
    return true;
  }

  TaxBarcode* barcode() override { return barcode_object; }

 private:
  FormCache form_cache_;
};

class TestPage {
  ScopedSettings settings_;  // first, since the page's size depends on them

 public:
  // The page is printed unless the target is the viewer.
  explicit TestPage(const TargetTraits& traits = kPdfTraits, const Settings& settings = {})
      : settings_(settings),
        target(traits),
        output{.device = GetPageSize(), .printable = GetPageSize(), .cell = {100, 150}},
        options{.printing = traits.kind != TargetKind::kViewer} {
    tax_return.known_facts = {
        .tax_year = g_iTaxYear, .tax_type = g_iTaxType, .product_code = g_iProductCode};
    tax_return.page_table.push_back({.form_code = "T11",
                                     .language = settings.language,
                                     .phrase_page = true,
                                     .desc = {.protocol = Protocol::kXml}});
  }
  ~TestPage() { CFormFieldMgr::DestroyInstance(); }

  // Change these before the first call of page().
  RecordingTarget target;
  FakeReturn tax_return;
  OutputGeometry output;
  PageOptions options;
  PageEntry& entry() { return tax_return.page_table.front(); }

  CPrtPage& page() { return page_ ? *page_ : NewPage(); }

  // Starts again with a composer for the page at `index`, and an empty log.
  CPrtPage& NewPage(size_t index = 0) {
    target.Clear();
    page_ = std::make_unique<CPrtPage>(tax_return, index, target, output, options);
    return *page_;
  }

 private:
  std::unique_ptr<CPrtPage> page_;
};

}  // namespace quillforge::test
