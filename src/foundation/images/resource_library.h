// The resource library: the file beside our own that holds bitmaps and texts by number.
//
// Which library is current is a process-wide setting, guarded by no lock. Before the first
// successful load no resource is found.

#pragma once

#include <string>

#include "platform/bytes.h"

namespace quillforge {

// Loads "zqwres.dll" from GetSystemPath() and makes it the current library. It stays loaded.
// False when the file is missing or is no resource library.
bool LoadResourceLibrary();

// Empty for an unknown id.
std::string LoadResourceString(int id);

// A BMP file, which lives until another library is loaded. Empty for an unknown id.
ByteView FindResourceBitmap(int id);

}  // namespace quillforge
