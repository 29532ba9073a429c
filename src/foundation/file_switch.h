// The switch through which every data file is reached: the online editions (g_iProductCode 22 and
// 23) go to the client library, all others to the local file system.
//
// The functions keep no state. They take the constants of runtime_files.h, answer -1 with errno set
// on failure, and know 0 as a valid handle. Most code uses them through File (file.h).

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/bytes.h"
#include "platform/os/runtime_files.h"

namespace quillforge {

// 0 when the file exists, in any letter case. The client library ignores the mode.
int FileAccess(std::string_view path, int mode = kAccessExists);
inline bool FileExists(std::string_view path) { return FileAccess(path) == 0; }

int FileOpen(std::string_view path, int flags, int share, int permission);
int FileRead(int handle, std::span<uint8_t> buffer);
int FileWrite(int handle, ByteView bytes);
int FileSeek(int handle, int offset, SeekOrigin origin);
int FileClose(int handle);

// One side of the switch.
struct FileCalls {
  int (*open)(std::string_view path, int flags, int share, int permission);
  int (*read)(int handle, std::span<uint8_t> buffer);
  int (*write)(int handle, ByteView bytes);
  int (*seek)(int handle, int offset, SeekOrigin origin);
  int (*close)(int handle);
};

// Puts other functions in the client library's place and returns those before them. This is where
// tests inject faults.
FileCalls SetClientLibrary(const FileCalls& calls);

}  // namespace quillforge
