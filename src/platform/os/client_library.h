// The store in which the online editions keep their data files. It is served from local files, and
// each function takes and answers what its twin in runtime_files.h does.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/bytes.h"
#include "platform/os/runtime_files.h"

namespace quillforge {

int Marnu_sopen(std::string_view path, int flags, int share, int permission);
int Marnu_read(int handle, std::span<uint8_t> buffer);
int Marnu_write(int handle, ByteView bytes);
int Marnu_lseek(int handle, int offset, SeekOrigin origin);
int Marnu_close(int handle);

}  // namespace quillforge
