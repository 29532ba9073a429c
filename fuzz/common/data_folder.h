// The data folders that the fuzzers print with, each written once for each fuzzer process, and
// copies of them in which the fuzzer's input takes the place of some files. All go when the process
// ends normally.

#pragma once

#include <filesystem>
#include <string>

#include "platform/bytes.h"
#include "sample/host.h"

namespace quillforge::fuzz {

// The sample's data folder and return, or the small world of fuzz/common/small_world.h.
enum class World { kSample, kSmall };

// Ends in a separator.
const std::string& DataFolder(World world);

// A copy of the world's data folder that is the fuzzer's own to change. Ends in a separator.
const std::string& WorkFolder(World world = World::kSample);

// The world's return in English, with the work folder for its data folder. The small world's leaves
// out the forms that draw barcodes.
const sample::HostCall& WorkFolderCall(World world = World::kSample);

// Makes the sample's year, type and the world's work folder the process-wide settings, as an export
// would, so that the data files' own functions give their paths in the work folder. A target that
// calls a reader directly needs them too.
void UseWorkFolder(World world = World::kSample);

// Replaces the file, or removes it for an empty `content`, so that a missing file is tried too.
void PutFile(const std::string& path, ByteView content);

}  // namespace quillforge::fuzz
