// What depends on the library's own file and folder.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/ascii.h"
#include "sample/form_list_writer.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

using testing::ElementsAre;

// The library, loaded from a folder that holds nothing else.
class LibraryCopy : public testing::Test {
 protected:
  // The library is copied alone, so a test decides when the other files appear beside it. To the
  // loader the copy is a different library from the one that this program is linked with, and
  // RTLD_LOCAL keeps its symbols out of later lookups.
  LibraryCopy() {
    Copy("libquillforge.so");
    handle_ = dlopen(folder_.PathOf("libquillforge.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  ~LibraryCopy() override { dlclose(handle_); }

  void Copy(const std::string& name) {
    std::filesystem::copy_file(BuiltLibraryFolder() + name, folder_.PathOf(name));
  }

  // Tests of the copy must call through this: a plain call of GetPDF reaches the library linked
  // into the program, which lies in another folder. Function is the function's type, as decltype
  // gives it, and dlsym gives null for a name that is not exported.
  template <typename Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(dlsym(handle_, name));
  }

  sample::HostAnswer CopysPdf(const sample::HostCall& call, const sample::PdfChoices& choices) {
    return sample::CallGetPDF(call, choices, Find<decltype(GetPDF)>("GetPDF"));
  }

  // Members are destroyed after the destructor's body, so the folder is still there when dlclose
  // runs.
  TempFolder folder_;
  void* handle_;
};

TEST(Library, AnswersTheStatusCheck) { EXPECT_EQ(StatusCheckNative(), 1); }

// A host binds by these names, and must find nothing else of ours.
TEST(Library, ExportsTheEntryPointsAlone) {
  // nm prints one bare name per symbol. The match is exact in both directions, so a new export
  // fails here until it is listed, just as a lost one does.
  const ToolResult symbols = RunTool({"nm", "--dynamic", "--defined-only", "--format=just-symbols",
                                      BuiltLibraryFolder() + "libquillforge.so"});
  ASSERT_EQ(symbols.status, 0) << symbols.output;
  EXPECT_THAT(SplitAtWhiteSpace(symbols.output),
              testing::UnorderedElementsAre(
                  "ExpandBuffer", "GetBlankForm", "GetPDF", "GetSVGPages", "Print",
                  "StatusCheckNative", "WritePDF_ZarmoKWN",
                  // quillforge::ExpandTxBuffer(CTaxRet*, char, int, int, bool, const char*,
                  //                            unsigned int, char*, unsigned int*)
                  "_ZN10quillforge14ExpandTxBufferEPNS_7CTaxRetEciibPKcjPcPj"));
}

TEST_F(LibraryCopy, NeedsTheResourceLibraryBesideIt) {
  const PlainCall call({"C01"});
  EXPECT_EQ(CopysPdf(call, {}).status, QUILLFORGE_NO_RESOURCES);
  EXPECT_EQ(Find<decltype(Print)>("Print")("any", nullptr, 0, nullptr, 0, nullptr, nullptr, 0, 2023,
                                           1, 1, nullptr),
            QUILLFORGE_PRINT_FAILED);
  const auto write = [&](const std::string& path) {
    return Find<decltype(WritePDF_ZarmoKWN)>("WritePDF_ZarmoKWN")(path.c_str(), nullptr, 0, nullptr,
                                                                  0, nullptr, 0, nullptr, 0, 0, 0,
                                                                  2023, 1, 1, nullptr, nullptr);
  };
  // Both calls run without the resource library. Only the path at which no file stands yet reports
  // that; where a file already exists the answer is OK.
  EXPECT_EQ(write(folder_.PathOf("new.pdf")), QUILLFORGE_NO_RESOURCES);
  EXPECT_EQ(write(folder_.Write("old.pdf", "kept")), QUILLFORGE_OK);

  // The library is already loaded and has failed several times by now, so it must look for its
  // resources again and not remember the failure.
  Copy("zqwres.dll");
  EXPECT_EQ(CopysPdf(call, {}).status, QUILLFORGE_OK);
}

TEST_F(LibraryCopy, TakesEachReturnTypesFormListsFromItsFolder) {
  Copy("zqwres.dll");
  // The T2 and T3 lists name different forms, and the corporation below has a page for each of
  // them, so the page that comes out tells which list was used.
  sample::InstallFormLists(folder_.path(), TaxType::kT2,
                           {{"fed", "print", "U01"}, {"fed", "efile", "B02"}});
  sample::InstallFormLists(folder_.path(), TaxType::kT3, {{"fed", "print", "B01"}});
  const PlainCall corporation({"B01", "B02", "U01"}, 2018, TaxType::kT2);
  const auto pages = [&](const sample::PdfChoices& choices) {
    return PdfFile(CopysPdf(corporation, choices).bytes).PageTexts();
  };
  EXPECT_THAT(pages({.federal = true, .efiled = true}), ElementsAre("B02E"));

  // The T3 call reads a list that names B01. The T2 answer must still be U01, from the lists that
  // were read before their file was removed, so one type's lists may not displace another's.
  std::filesystem::remove(folder_.PathOf("PDFFormListT2.xml"));
  CopysPdf(PlainCall({"B01"}, 2018, TaxType::kT3), {});
  EXPECT_THAT(pages({.federal = true}), ElementsAre("U01E"));
}

}  // namespace
}  // namespace quillforge::test
