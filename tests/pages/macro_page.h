// A page for drawing page macros on, with a field registry that learns their rectangles.
//
//   MacroPage macros;
//   const Rect rect = macros.FieldRect({.number = 7, .x = 1000, .y = 2000, .size = 500});
//   EXPECT_THAT(macros.log(), Contains("fill 960,1863-1540,2020 #ffffff"));

#pragma once

#include <string>
#include <vector>

#include "pages/registry/form_field_mgr.h"
#include "pages/registry/page_key.h"
#include "tests/support/test_page.h"

namespace quillforge::test {

class MacroPage {
 public:
  // Form T11 is printed, and its boxes are white.
  explicit MacroPage(const Settings& settings = {}, const TargetTraits& traits = kPdfTraits)
      : test(traits, settings) {}

  TestPage test;

  CPrtPage& page() { return test.page(); }
  const std::vector<std::string>& log() const { return test.target.log; }

  void Draw(const MacroCall& call) { page().DrawMacro(call); }

  // Draws the macro as the element of a field, and answers what the registry was told.
  Rect FieldRect(MacroCall call) {
    constexpr int kField = 9;
    CFormFieldMgr& registry = CFormFieldMgr::CreateInstance();
    registry.RemoveAll();
    const std::string key = PageKeyOf(test.entry());
    registry.AddFormPage(key);
    registry.AddField(key, {.number = kField, .x = call.x, .y = call.y}, {}, {});
    if (call.parameters.field_number == 0) call.parameters.field_number = kField;
    Draw(call);
    return registry.FindField(key, kField, {})->rect;
  }
};

}  // namespace quillforge::test
