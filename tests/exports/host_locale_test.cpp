// The host's locale changes no byte of what the library makes: a French one, with its decimal
// comma and its grouping of thousands, gives what "C" gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <ctime>
#include <functional>
#include <regex>

#include "tests/exports/returns.h"
#include "tests/support/child_process.h"
#include "tests/support/print_server.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

using sample::CallExpandBuffer;
using sample::CallGetBlankForm;
using sample::CallGetPDF;
using sample::CallGetSVGPages;
using sample::CallPrint;

constexpr char kFrenchLocale[] = "fr_CA.UTF-8";

struct Output {
  const char* name;
  std::function<std::string()> make;
};

// The newest job's document, without the second at which the print library made it.
std::string LastJob(const PrintServer& server) {
  const std::vector<PrintedJob> jobs = server.Jobs();
  if (jobs.empty()) return "";
  static const std::regex kCreationDate(R"(/CreationDate \(D:[^)]*\))");
  return std::regex_replace(ReadFile(jobs.back().pdf_path), kCreationDate, "");
}

std::vector<Output> OutputsOf(const SampleCall& call, const PrintServer& server) {
  return {
      {"PDF", [&] { return CallGetPDF(call).bytes; }},
      {"tagged PDF", [&] { return CallGetPDF(call, {.tagged = true}).bytes; }},
      {"forms index", [&] { return CallGetSVGPages(call).index; }},
      {"SVG pages", [&] { return CallGetSVGPages(call).pages; }},
      {"XAML pages", [&] { return CallGetSVGPages(call, {.xaml = true}).pages; }},
      {"blank form", [&] { return CallGetBlankForm(call, "S09").pages; }},
      {"print job",
       [&] {
         sample::HostCall first_pages = call;
         first_pages.page_indexes = {0, 1, 2};
         return CallPrint(first_pages, PrintServer::kPrinter) == QUILLFORGE_OK ? LastJob(server)
                                                                               : "";
       }},
      {"expanded template", [&] { return CallExpandBuffer(call, "0001<~E1,5,30>\n").bytes; }},
  };
}

// Made by the first calls of a process under `locale`, so that nothing that an earlier call
// loaded under another locale is used again.
std::optional<std::string> MadeUnder(const char* locale, const Output& output) {
  return InChildProcess([&] {
    const ScopedLocale host(locale);
    return output.make();
  });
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

int64_t CurrentMinute() { return std::time(nullptr) / 60; }

TEST(HostLocale, AFrenchLocaleChangesNoByte) {
  const locale_t installed = newlocale(LC_ALL_MASK, kFrenchLocale, nullptr);
  if (installed == nullptr) {
    GTEST_SKIP() << kFrenchLocale << " is not installed: scripts/install-packages generates it";
  }
  freelocale(installed);
  const PrintServer server;
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const SampleCall call(language);
    for (const Output& output : OutputsOf(call, server)) {
      // The barcodes carry the time of the return to the minute, so two outputs that the turn of
      // a minute divides are made again.
      std::optional<std::string> in_c;
      std::optional<std::string> in_french;
      for (int attempt = 0; attempt < 2; ++attempt) {
        const int64_t minute = CurrentMinute();
        in_c = MadeUnder("C", output);
        in_french = MadeUnder(kFrenchLocale, output);
        if (CurrentMinute() == minute) break;
      }
      const std::string name = std::string(output.name) + " of the return in " + LetterOf(language);
      ASSERT_TRUE(in_c && in_french) << name << ": a call did not end";
      EXPECT_FALSE(in_c->empty()) << name;
      EXPECT_EQ(FirstDifference(*in_c, *in_french), "") << name;
    }
  }
}

}  // namespace
}  // namespace quillforge::test
