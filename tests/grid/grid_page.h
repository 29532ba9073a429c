// A grid page to draw on, whose cells are 100 by 200 device units: four units to a printer dot.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/test_page.h"

namespace quillforge::test {

class GridPage : public TestPage {
 public:
  explicit GridPage(const TargetTraits& traits = kPdfTraits) : TestPage(traits) {
    output.cell = {100, 200};
    output.device = output.printable = {100 * kGridColumns, 200 * kGridRows};
    entry().phrase_page = false;
    entry().desc.protocol = Protocol::kClassic;
  }

  // What is drawn over the paper for the rows from row 1 on. In `pcl`, '^' stands for escape.
  std::vector<std::string> Render(const std::vector<std::string>& rows, std::string pcl = "",
                                  size_t index = 0) {
    PageContent& content = NewPage(index).content();
    content.data.assign(kGridRows * kGridColumns, ' ');
    for (size_t row = 0; row < rows.size(); ++row) {
      content.data.replace((row + 1) * kGridColumns, rows[row].size(), rows[row]);
    }
    std::ranges::replace(pcl, '^', '\x1B');
    content.form_graphics.assign(pcl.begin(), pcl.end());
    EXPECT_TRUE(page().RenderGrid());

    const bool has_paper = target.traits().kind != TargetKind::kDevice;
    return {target.log.begin() + (has_paper ? 1 : 0), target.log.end()};
  }
};

}  // namespace quillforge::test
