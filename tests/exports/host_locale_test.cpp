// The host's locale changes no byte of what the library makes: a French one, with its decimal
// comma and its grouping of thousands, gives what "C" gives.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

#include "platform/ascii.h"
#include "tests/exports/returns.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

using sample::CallGetPDF;
using sample::CallGetSVGPages;

// scripts/install-packages generates it.
constexpr char kFrenchLocale[] = "fr_CA.UTF-8";

constexpr const char* kOutputs[] = {"PDF",       "tagged PDF", "forms index",
                                    "SVG pages", "XAML pages", "expanded template"};

std::vector<std::string> MakeAll(const SampleCall& call) {
  const sample::ViewerAnswer svg = CallGetSVGPages(call);
  sample::HostBlock expanded;
  const int32_t expand_status = ExpandBuffer(
      "0001<~E1,5,30>\n", call.buffers.paragraphs.c_str(), call.year, NumberOf(call.type),
      call.language_number(), call.data_folder.c_str(), &expanded.block, &expanded.length);
  return {CallGetPDF(call).bytes,
          CallGetPDF(call, {.tagged = true}).bytes,
          svg.index,
          svg.pages,
          CallGetSVGPages(call, {.xaml = true}).pages,
          expand_status == QUILLFORGE_OK ? expanded.Copy() : "failed"};
}

// What both returns make, one output behind the other, each after its length and a colon.
std::string MakeBoth(const SampleCall& english, const SampleCall& french) {
  std::string made;
  for (const SampleCall* call : {&english, &french}) {
    for (const std::string& output : MakeAll(*call))
      made += fmt::format("{}:", output.size()) + output;
  }
  return made;
}

std::vector<std::string> Outputs(std::string_view made) {
  std::vector<std::string> outputs;
  while (!made.empty()) {
    const size_t colon = made.find(':');
    const auto length = static_cast<size_t>(LeadingInt(made).value_or(0));
    outputs.emplace_back(made.substr(colon + 1, length));
    made.remove_prefix(std::min(made.size(), colon + 1 + length));
  }
  return outputs;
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

// Each locale has a process of its own, so that neither inherits what the other's first calls
// loaded and kept.
TEST(HostLocale, AFrenchLocaleChangesNoByte) {
  const locale_t installed = newlocale(LC_ALL_MASK, kFrenchLocale, nullptr);
  ASSERT_NE(installed, nullptr) << kFrenchLocale << " is not installed";
  freelocale(installed);
  const SampleCall english(Language::kEnglish);
  const SampleCall french(Language::kFrench);

  const std::optional<std::string> in_french = InChildProcess([&] {
    const ScopedLocale host(kFrenchLocale);
    return MakeBoth(english, french);
  });
  ASSERT_TRUE(in_french) << "the calls under " << kFrenchLocale << " did not end";
  const std::vector<std::string> expected = Outputs(MakeBoth(english, french));
  const std::vector<std::string> actual = Outputs(*in_french);
  ASSERT_EQ(expected.size(), 2 * std::size(kOutputs));
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::string name = fmt::format("{} of the {} return", kOutputs[i % std::size(kOutputs)],
                                         i < std::size(kOutputs) ? "English" : "French");
    EXPECT_FALSE(expected[i].empty() || expected[i] == "failed") << name;
    EXPECT_EQ(FirstDifference(expected[i], actual[i]), "") << name;
  }
}

}  // namespace
}  // namespace quillforge::test
