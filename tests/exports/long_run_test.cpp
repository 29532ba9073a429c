// A host keeps the library in its process all day: calls of every kind, good and bad, leave
// nothing behind, and change nothing that belongs to the process.

#include <gtest/gtest.h>

#include <locale.h>
#include <signal.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <locale>
#include <thread>

#include "tests/exports/returns.h"
#include "tests/support/heap.h"
#include "tests/support/print_server.h"
#include "tests/support/scoped.h"

namespace quillforge::test {
namespace {

using sample::CallExpandBuffer;
using sample::CallGetBlankForm;
using sample::CallGetPDF;
using sample::CallGetSVGPages;
using sample::CallPrint;
using sample::CallWritePDF;

// A few seconds. The sanitizers make each call many times slower; their count still makes every
// kind of call ten times.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCalls = 180;
#else
constexpr int kCalls = 1000;
#endif

// Room for what the libraries below us may still take after the first calls. A leak of 100 bytes
// in any one kind of call goes past it.
constexpr size_t kHeapSlack = 4096;

struct CallKind {
  const char* name;
  int32_t status;
  std::function<int32_t()> call;
};

// How the process answers each signal.
std::vector<uintptr_t> SignalHandlers() {
  std::vector<uintptr_t> handlers;
  for (int signal = 1; signal < SIGRTMIN; ++signal) {
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    handlers.push_back(reinterpret_cast<uintptr_t>(action.sa_handler));
  }
  return handlers;
}

struct Usage {
  int open_files = CountOpenFiles();
  size_t heap = HeapBytesInUse();
};

// What a host would see change.
struct HostState {
  std::filesystem::path folder = std::filesystem::current_path();
  std::string c_locale = std::setlocale(LC_ALL, nullptr);
  std::string cpp_locale = std::locale().name();
  std::vector<uintptr_t> signal_handlers = SignalHandlers();
};

class LongRun : public testing::Test {
 protected:
  LongRun() { call_.page_indexes = {0, 1}; }

  std::vector<CallKind> Kinds() {
    const std::string pdf_path = call_.folder.PathOf("return.pdf");
    const std::string nowhere = call_.folder.PathOf("missing/return.pdf");
    return {
        {"GetPDF", QUILLFORGE_OK, [&] { return CallGetPDF(call_).status; }},
        {"GetPDF tagged", QUILLFORGE_OK,
         [&] { return CallGetPDF(call_, {.tagged = true}).status; }},
        {"GetPDF with a password", QUILLFORGE_OK,
         [&] { return CallGetPDF(call_, {.password = "secret"}).status; }},
        {"GetPDF tagged with a password", QUILLFORGE_OK,
         [&] { return CallGetPDF(call_, {.tagged = true, .password = "secret"}).status; }},
        {"GetSVGPages", QUILLFORGE_OK, [&] { return CallGetSVGPages(call_).status; }},
        {"GetSVGPages as XAML", QUILLFORGE_OK,
         [&] { return CallGetSVGPages(call_, {.xaml = true}).status; }},
        {"GetBlankForm", QUILLFORGE_OK, [&] { return CallGetBlankForm(call_, "S09").status; }},
        {"WritePDF_ZarmoKWN", QUILLFORGE_OK,
         [=, this] { return CallWritePDF(call_, pdf_path, "F01"); }},
        {"Print", QUILLFORGE_OK, [&] { return CallPrint(call_, PrintServer::kPrinter); }},
        {"ExpandBuffer", QUILLFORGE_OK,
         [&] { return CallExpandBuffer(call_, "0001<~E1,5,30>\n").status; }},
        {"StatusCheckNative", 1, [] { return StatusCheckNative(); }},
        {"GetPDF of no page", QUILLFORGE_EMPTY_PDF,
         [&] { return CallGetPDF(call_, {.form_names = {"Z99"}}).status; }},
        {"GetPDF of a negative year", QUILLFORGE_PDF_NOT_STARTED,
         [&] { return CallGetPDF(negative_year_, {.tagged = true}).status; }},
        {"GetSVGPages of a negative year", QUILLFORGE_FAILED,
         [&] { return CallGetSVGPages(negative_year_).status; }},
        {"GetBlankForm without results", QUILLFORGE_FAILED,
         [&] { return BlankFormWithoutResults(); }},
        {"WritePDF_ZarmoKWN into no folder", QUILLFORGE_DOCUMENT_FAILED,
         [=, this] { return CallWritePDF(call_, nowhere); }},
        {"Print on no printer", QUILLFORGE_PRINT_FAILED,
         [&] { return CallPrint(call_, "unknown"); }},
        {"ExpandBuffer without a template", QUILLFORGE_FAILED,
         [&] { return CallExpandBuffer(call_, nullptr).status; }},
    };
  }

  // Each thread keeps blocks that it freed for its own reuse, which the C library counts as in use
  // until the thread ends. So the calls run on a thread of their own, as on a host's worker.
  void CallOnWorker(const std::vector<CallKind>& kinds, int count) {
    std::thread([&] {
      for (int i = 0; i < count; ++i) {
        const CallKind& kind = kinds[static_cast<size_t>(i) % kinds.size()];
        ASSERT_EQ(kind.call(), kind.status) << kind.name << ", call " << i;
      }
      EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE) << "the worker was given a locale of its own";
    }).join();
  }

  int32_t BlankFormWithoutResults() {
    return GetBlankForm("S09", 0, 0, call_.year, NumberOf(call_.type), call_.language_number(),
                        call_.data_folder.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  const PrintServer server_;
  SampleCall call_;
  sample::HostCall negative_year_ = [this] {
    sample::HostCall negative = call_;
    negative.year = -1;
    return negative;
  }();
};

TEST_F(LongRun, ManyCallsOfEveryKindLeaveTheProcessAsTheyFoundIt) {
  const TempFolder hosts_folder;
  const ScopedCurrentFolder in_hosts_folder(hosts_folder.path());
  const ScopedLocale hosts_locale("C.UTF-8");
  constexpr unsigned kSeed = 2024;
  std::srand(kSeed);
  const HostState at_start;
  const std::vector<CallKind> kinds = Kinds();
  // The first calls load what stays loaded: the resource library, fonts, the print client.
  CallOnWorker(kinds, 2 * static_cast<int>(kinds.size()));
  ASSERT_FALSE(HasFatalFailure());

  const Usage before;
  CallOnWorker(kinds, kCalls);
  const Usage after;
  EXPECT_EQ(after.open_files, before.open_files);
  EXPECT_LE(after.heap, before.heap + kHeapSlack) << "from " << before.heap;
  RecordProperty("heap_growth", std::to_string(static_cast<int64_t>(after.heap - before.heap)));

  const HostState at_end;
  EXPECT_EQ(at_end.folder, at_start.folder);
  EXPECT_EQ(at_end.c_locale, at_start.c_locale);
  EXPECT_EQ(at_end.cpp_locale, at_start.cpp_locale);
  EXPECT_EQ(at_end.signal_handlers, at_start.signal_handlers);
  const int next_random = std::rand();
  std::srand(kSeed);
  EXPECT_EQ(next_random, std::rand()) << "the random sequence moved";
}

}  // namespace
}  // namespace quillforge::test
