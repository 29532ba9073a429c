// A BMP file, as a picture of a form or a logo is loaded, changed and drawn. The pictures that the
// exports draw are the library's own, so the target calls the bitmap code as a page does.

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
