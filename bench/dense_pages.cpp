/*
 * Builds one set of synthetic pages in two shapes: positioned runs and lines, and form definitions
 * with a print queue that fills them. MakeDensePages gives the first. MakeHostCall takes those
 * pages, writes the definitions to the data folder and queues only the amounts. The two halves
 * meet through the form code and a run's place on its page, so the code that defines fields and
 * the code that fills them must count alike.
 */
#include "bench/dense_pages.h"

#include <fmt/format.h>

#include "pages/page_style.h"
#include "sample/form_items.h"
#include "sample/return/sample_forms.h"
#include "sample/xml_form.h"

namespace quillforge::bench {
namespace {

constexpr int kForms = 40;
constexpr int kRows = 50;
// The last baseline is 700 + 49 * 190 = 10,010 and its rule lies at 10,050, within the 11,000 of
// letter paper.
constexpr int kFirstBaseline = 700;
constexpr int kRowPitch = 190;
constexpr int kSortLists = 3;

constexpr std::string_view kLabels[] = {
    "Employment income (box 14 of all slips)",
    "Taxable amount of dividends from taxable Canadian corporations",
    "Interest and other investment income",
    "Net partnership income: limited or non-active partners only",
    "Annual union, professional, or like dues",
    "Child care expenses",
    "Carrying charges, interest expenses, and other expenses",
};

std::string FormCode(int page) { return fmt::format("D{:02}", page % kForms); }

// A row is a label, a line number and an amount, each on a rule.
DensePage MakeDensePage(int number) {
  // Labels and line numbers depend on the form alone, so pages 1 and 41 share them and one
  // definition serves both. Only the amounts use the full page number.
  const int form = number % kForms;
  DensePage page;
  for (int row = 0; row < kRows; ++row) {
    const int y = kFirstBaseline + row * kRowPitch;
    const auto add = [&](int x, int width, std::string text, bool is_value) {
      page.runs.push_back({.at = {x, y}, .text = std::move(text), .is_value = is_value});
      page.lines.push_back({.start = {x, y + 40}, .length = width});
    };
    // 7919 and 9,999,999 have no common factor, so an amount recurs only after 9,999,999 rows.
    // Page 1, row 0 gives 50 * 7919 = 395,950 cents, or 3959.50. The product stays below 990
    // million for 2,500 pages, but past about 5,400 it no longer fits a 32-bit int.
    const int cents = (number * kRows + row) * 7919 % 9'999'999;
    add(600, 5200, std::string(kLabels[(form + row) % std::size(kLabels)]), false);
    add(6000, 600, fmt::to_string(10000 + form * 1000 + row * 10), false);
    add(6800, 1100, fmt::format("{}.{:02}", cents / 100, cents % 100), true);
  }
  return page;
}

// A run's place on the page, from 1, numbers both its field and its accessibility record.
void DefineForm(const std::string& code, const DensePage& page, sample::DataFiles& files) {
  const ItemFont font = sample::Font('H', kTextPoints);
  sample::XmlForm form(code, "Form " + code);
  form.head.Height(kFirstBaseline + kRows * kRowPitch);
  for (const Line& line : page.lines) {
    form.head.HLine({.x = line.start.x,
                     .y = line.start.y,
                     .length = line.length,
                     .pen = static_cast<int>(Pen::kThin),
                     .colour = kBlack});
  }

  std::vector<AccessFieldInfo> records;
  for (const Run& run : page.runs) {
    const int place = static_cast<int>(records.size()) + 1;
    records.push_back(
        {.reading_order = static_cast<uint16_t>(place), .slot = static_cast<int16_t>(place - 1)});
    if (run.is_value) {
      form.head.Field({.number = place,
                       .x = run.at.x,
                       .y = run.at.y,
                       .type = FORMSSTRINGLCODE,
                       .length = 12,
                       .font = font,
                       .access_index = place});
    } else {
      form.head.Text(
          {.x = run.at.x, .y = run.at.y, .text = run.text, .font = font, .tag_id = place});
    }
  }
  form.AddTo(files.forms);
  files.accessibility.AddForm(code, Language::kEnglish, records);
}

void WriteDataFolder(const std::filesystem::path& folder) {
  sample::DataFiles files;
  std::vector<std::string> codes;
  // All 40 forms are defined even for a job of one page. The amounts made here are dropped, since
  // DefineForm puts a field in their place.
  for (int form = 0; form < kForms; ++form) {
    DefineForm(codes.emplace_back(FormCode(form)), MakeDensePage(form), files);
  }
  for (int list = 0; list < kSortLists; ++list) sample::AddSortList(files.forms, list, codes);
  files.forms.Install(folder, sample::kSampleType, sample::kSampleYear);
  files.accessibility.WriteTo(folder);
}

}  // namespace

std::vector<DensePage> MakeDensePages(int count) {
  std::vector<DensePage> pages;
  for (int number = 0; number < count; ++number) pages.push_back(MakeDensePage(number));
  return pages;
}

sample::HostCall MakeHostCall(const std::vector<DensePage>& pages,
                              const std::filesystem::path& folder) {
  WriteDataFolder(folder);
  sample::HostCall call{.data_folder = folder};
  sample::QueueWriter queue;
  for (int number = 0; const DensePage& page : pages) {
    // Page 40 is form D00 again, as instance 2.
    queue.StartForm(FormCode(number), /*instance=*/number / kForms + 1);
    // Labels advance the count too, so amounts go to fields 3, 6, 9 and on to 150, as DefineForm
    // numbered them.
    for (int place = 1; const Run& run : page.runs) {
      if (run.is_value) queue.Text(place, run.text);
      ++place;
    }
    queue.EndForm();
    call.page_indexes.push_back(number++);
  }
  call.buffers.queue = queue.Finish();
  return call;
}

}  // namespace quillforge::bench
