// A host in miniature, which calls Quillforge through the C interface alone. What a tax application
// has of its own it takes from sample/, which is built from the library's sources: the invented
// return, where a tax application has its tax engine, with the two internal types that it is made
// of and chosen by (Bytes and Language); the data folder, where it installs the data files of the
// year; and the functions that write a file and split the viewer's pages.
//
// Usage: demo OUTPUT_FOLDER

#include <quillforge/quillforge.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "sample/files.h"
#include "sample/return/sample_return.h"
#include "sample/viewer_pages.h"

namespace {

namespace sample = quillforge::sample;
using std::filesystem::path;

struct TaxReturn {
  sample::HostBuffers buffers;
  int32_t language;
  path data_folder;
};

int32_t LengthOf(const quillforge::Bytes& bytes) { return static_cast<int32_t>(bytes.size()); }

void Check(const char* function, int32_t status) {
  if (status != QUILLFORGE_OK) {
    throw std::runtime_error(function + (" answered " + std::to_string(status)));
  }
}

// A result block is the host's to free.
std::string Take(void* block, int32_t length) {
  std::string content(static_cast<const char*>(block), length);
  std::free(block);
  return content;
}

std::string MakePdf(const TaxReturn& tax_return, bool tagged) {
  const auto& [queue, fields, paragraphs] = tax_return.buffers;
  void* pdf = nullptr;
  int32_t length = 0;
  Check(
      "GetPDF",
      GetPDF(queue.data(), LengthOf(queue), fields.data(), LengthOf(fields), paragraphs.c_str(),
             /*page_indexes=*/nullptr, 0, /*form_names=*/nullptr, 0, /*federal=*/0, /*quebec=*/0,
             /*alberta=*/0, /*destination5=*/0, /*co17=*/0, /*co17_annex=*/0, /*efiled=*/0,
             /*filing_method1=*/0, /*filing_method2=*/0, /*without_barcodes=*/0, /*tinted=*/0,
             /*destination=*/0, /*reserved=*/0, /*online=*/0, tagged, sample::kSampleYear,
             QUILLFORGE_T1, tax_return.language, /*header_code=*/0, tax_return.data_folder.c_str(),
             /*header_text=*/nullptr, /*password=*/nullptr, &pdf, &length));
  return Take(pdf, length);
}

void WriteForms(const TaxReturn& tax_return, const char* form_list, const path& file) {
  const auto& [queue, fields, paragraphs] = tax_return.buffers;
  Check("WritePDF_ZarmoKWN",
        WritePDF_ZarmoKWN(file.c_str(), form_list, /*overwrite=*/1, queue.data(), LengthOf(queue),
                          fields.data(), LengthOf(fields), paragraphs.c_str(), /*tinted=*/0,
                          /*destination=*/0, /*reserved=*/0, sample::kSampleYear, QUILLFORGE_T1,
                          tax_return.language, /*header_text=*/nullptr,
                          tax_return.data_folder.c_str()));
}

// The two results of an export for the viewer.
struct ViewerBlocks {
  void* index = nullptr;
  int32_t index_length = 0;
  void* pages = nullptr;
  int32_t pages_length = 0;
};

// Writes NAME-index.xml, NAME-1.svg, NAME-2.svg and so on.
void WriteViewerFiles(const ViewerBlocks& blocks, const std::string& name) {
  // The index declares no encoding, which a file of its own needs.
  sample::WriteFile(name + "-index.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" +
                                             Take(blocks.index, blocks.index_length));
  int number = 0;
  for (const std::string& page :
       sample::SplitViewerPages(Take(blocks.pages, blocks.pages_length))) {
    sample::WriteFile(name + "-" + std::to_string(++number) + ".svg", page);
  }
}

ViewerBlocks MakeSvgPages(const TaxReturn& tax_return) {
  const auto& [queue, fields, paragraphs] = tax_return.buffers;
  ViewerBlocks blocks;
  Check("GetSVGPages",
        GetSVGPages(queue.data(), LengthOf(queue), fields.data(), LengthOf(fields),
                    paragraphs.c_str(), /*page_indexes=*/nullptr, 0, /*xaml=*/0,
                    /*use_image_path=*/0, /*tinted=*/0, /*destination=*/0, /*reserved=*/0,
                    /*embed_images=*/1, /*online=*/0, /*index_only_sorted=*/0, /*index_only=*/0,
                    sample::kSampleYear, QUILLFORGE_T1, tax_return.language,
                    tax_return.data_folder.c_str(), /*image_path=*/nullptr, /*header_text=*/nullptr,
                    &blocks.index, &blocks.index_length, &blocks.pages, &blocks.pages_length));
  return blocks;
}

ViewerBlocks MakeBlankForm(const char* form_code, const path& data_folder) {
  ViewerBlocks blocks;
  Check("GetBlankForm",
        GetBlankForm(form_code, /*destination=*/0, /*embed_images=*/1, sample::kSampleYear,
                     QUILLFORGE_T1, QUILLFORGE_ENGLISH, data_folder.c_str(), /*image_path=*/nullptr,
                     &blocks.index, &blocks.index_length, &blocks.pages, &blocks.pages_length));
  return blocks;
}

void MakeDocuments(const path& out) {
  const path data_folder = out / "data";
  sample::WriteSampleDataFolder(data_folder);
  const TaxReturn english{sample::MakeSampleReturn(quillforge::Language::kEnglish),
                          QUILLFORGE_ENGLISH, data_folder};
  const TaxReturn french{sample::MakeSampleReturn(quillforge::Language::kFrench), QUILLFORGE_FRENCH,
                         data_folder};

  sample::WriteFile(data_folder / "return-en.queue", english.buffers.queue);
  sample::WriteFile(out / "return-en.pdf", MakePdf(english, /*tagged=*/true));
  sample::WriteFile(out / "return-fr.pdf", MakePdf(french, /*tagged=*/true));
  sample::WriteFile(out / "return-en-untagged.pdf", MakePdf(english, /*tagged=*/false));
  WriteForms(english, "S09", out / "donations-en.pdf");
  WriteViewerFiles(MakeSvgPages(english), out / "viewer" / "return");
  WriteViewerFiles(MakeBlankForm("F01", data_folder), out / "viewer" / "blank");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: demo OUTPUT_FOLDER\n";
    return EXIT_FAILURE;
  }
  try {
    MakeDocuments(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "demo: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
