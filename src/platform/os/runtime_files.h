// Low-level file calls by handle, with the flag values that the file switch passes on.
//
// A failed call answers -1 and sets errno; 0 is a valid handle. Only regular files open, so that a
// pipe or a device can never stall a job. A name that is absent is looked for without regard to
// letter case (see FindFileIgnoringCase), except by an open that empties the file.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge {

inline constexpr int kOpenReadOnly = 0x0000;
inline constexpr int kOpenReadWrite = 0x0002;
inline constexpr int kOpenAppend = 0x0008;
inline constexpr int kOpenRandomAccess = 0x0010;  // only a hint
inline constexpr int kOpenCreate = 0x0100;
inline constexpr int kOpenTruncate = 0x0200;
inline constexpr int kOpenText = 0x4000;  // translates nothing: a reader of lines sees CR LF
inline constexpr int kOpenBinary = 0x8000;

// The system knows no mandatory locks, so neither mode keeps anybody out.
inline constexpr int kShareRead = 0x20;
inline constexpr int kShareReadWrite = 0x40;

// A created file can always be read.
inline constexpr int kPermitWrite = 0x80;
inline constexpr int kPermitRead = 0x100;

inline constexpr int kAccessExists = 0;
inline constexpr int kAccessWrite = 2;
inline constexpr int kAccessRead = 4;

enum class SeekOrigin : int { kStart = 0, kCurrent = 1, kEnd = 2 };

int RuntimeAccess(std::string_view path, int mode);
int RuntimeOpen(std::string_view path, int flags, int share, int permission);

// Fewer bytes than asked for come only at the end of the file.
int RuntimeRead(int handle, std::span<uint8_t> buffer);
int RuntimeWrite(int handle, ByteView bytes);

// The new offset from the start; one that does not fit 32 bits is a failure.
int RuntimeSeek(int handle, int offset, SeekOrigin origin);
int RuntimeClose(int handle);

}  // namespace quillforge
