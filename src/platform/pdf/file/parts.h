// The parts of a PDF file, each made from the plain contents. write_file.cpp puts them together.

#pragma once

#include <vector>

#include "platform/pdf/contents.h"
#include "platform/pdf/deflater.h"
#include "platform/pdf/file/objects.h"

namespace quillforge::pdf {

struct PageObjects {
  Object page;
  std::vector<Object> links;
};

// Fills `tree`, the root of the page tree, with the pages and all that they show.
std::vector<PageObjects> MakePages(Objects& objects, const Contents& contents, Deflater& deflater,
                                   Object tree);

Object MakeFont(Objects& objects, const Font& font, Deflater& deflater);

Object MakeOutline(Objects& objects, const Contents& contents,
                   const std::vector<PageObjects>& pages);

// Also leads the pages and links back into the tree.
Object MakeStructure(Objects& objects, const Contents& contents, std::vector<PageObjects>& pages);

Object MakeInformation(Objects& objects, const Contents& contents);
// The same in XMP, with the claim to be PDF/UA-1.
Object MakeMetadata(Objects& objects, const Contents& contents);

}  // namespace quillforge::pdf
