// A BMP file, as a picture that a form names in the data folder is loaded, changed and drawn. The
// target calls the bitmap code as a page does, without the return around it, whose layout would
// cost many times more than the picture.

#include <cstdint>
#include <optional>

#include "foundation/images/dib.h"
#include "fuzz/common/fuzz_input.h"
#include "pages/images/raw_pixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  CDib dib;
  if (!dib.SetFileBytes(fuzz::InputOf(data, size))) return 0;
  dib.Pixels();
  dib.MakeDeviceBitmap();
  // As a page draws it, in a small box and at its own size.
  ToRawPixels(dib, {40, 30}, true);
  ToRawPixels(dib, dib.GetSize(), false);

  CDib again;
  again.SetFileBytes(dib.FileBytes());
  if (dib.ChangeCompression(!dib.layout().run_length())) dib.Pixels();
  return 0;
}
