// A data folder of a few short forms, one of each kind that the sample's return prints, and the
// returns that print them: an XML form with the field types and the agency's picture, an XML table
// that carries its total over a page, a classic form, the client letter, the federal barcodes and
// the Quebec chunks. The fuzzers that print a whole return take it in place of the sample, whose
// return takes a second an input under the sanitizers: here an input costs milliseconds.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/tax_types.h"
#include "sample/return/sample_return.h"

namespace quillforge::fuzz {

// For the sample's year and type. Creates the folder when it is missing.
void WriteSmallDataFolder(const std::filesystem::path& folder);

struct SmallReturn {
  std::string name;
  sample::HostBuffers buffers;
};

// A return for each kind of form, and last one of all the forms.
std::vector<SmallReturn> SmallReturns(Language language);

// The return of all the forms, or of those that draw no barcode, whose symbols take most of the
// time of a return.
sample::HostBuffers WholeSmallReturn(Language language, bool with_barcodes = true);

}  // namespace quillforge::fuzz
