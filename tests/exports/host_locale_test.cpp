// The host's locale changes no byte of what the library makes: a French one, with its decimal
// comma and its grouping of thousands, gives what "C" gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

#include "tests/exports/returns.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

using sample::CallGetPDF;
using sample::CallGetSVGPages;

// scripts/install-packages generates it.
constexpr char kFrenchLocale[] = "fr_CA.UTF-8";

struct Made {
  std::string name;
  std::string bytes;
};

std::vector<Made> MakeAll(const SampleCall& call) {
  const sample::ViewerAnswer svg = CallGetSVGPages(call);
  const sample::ViewerAnswer xaml = CallGetSVGPages(call, {.xaml = true});
  sample::HostBlock expanded;
  const int32_t expand_status = ExpandBuffer(
      "0001<~E1,5,30>\n", call.buffers.paragraphs.c_str(), call.year, NumberOf(call.type),
      call.language_number(), call.data_folder.c_str(), &expanded.block, &expanded.length);
  return {
      {"PDF", CallGetPDF(call).bytes},
      {"tagged PDF", CallGetPDF(call, {.tagged = true}).bytes},
      {"forms index", svg.index},
      {"SVG pages", svg.pages},
      {"XAML pages", xaml.pages},
      {"expanded template", expand_status == QUILLFORGE_OK ? expanded.Copy() : "failed"},
  };
}

// Where two outputs part, with a little of each around it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const auto [at, ignored] = std::ranges::mismatch(expected, actual);
  if (at == expected.end() && expected.size() == actual.size()) return "";
  const auto offset = static_cast<size_t>(at - expected.begin());
  const size_t from = offset < 40 ? 0 : offset - 40;
  return "byte " + std::to_string(offset) + ": \"" + expected.substr(from, 80) + "\" became \"" +
         actual.substr(from, 80) + "\"";
}

TEST(HostLocale, AFrenchLocaleChangesNoByte) {
  const locale_t installed = newlocale(LC_ALL_MASK, kFrenchLocale, nullptr);
  ASSERT_NE(installed, nullptr) << kFrenchLocale << " is not installed";
  freelocale(installed);
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const SampleCall call(language);
    // The French calls come first, as for a host that sets its locale before its first call.
    std::vector<Made> in_french;
    {
      const ScopedLocale french(kFrenchLocale);
      in_french = MakeAll(call);
    }
    const std::vector<Made> in_c = MakeAll(call);
    for (size_t i = 0; i < in_c.size(); ++i) {
      EXPECT_FALSE(in_c[i].bytes.empty()) << in_c[i].name;
      EXPECT_EQ(FirstDifference(in_c[i].bytes, in_french[i].bytes), "") << in_c[i].name;
    }
  }
}

}  // namespace
}  // namespace quillforge::test
