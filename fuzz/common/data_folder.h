// The sample's data folder, written once for each fuzzer process, and copies of it in which the
// fuzzer's input takes the place of some files. Both go when the process ends normally.

#pragma once

#include <filesystem>
#include <string>

#include "platform/bytes.h"
#include "sample/host.h"

namespace quillforge::fuzz {

// Ends in a separator.
const std::string& SampleDataFolder();

// A copy of the sample's data folder that is the fuzzer's own to change. Ends in a separator.
const std::string& WorkFolder();

// The sample return in English, with the work folder for its data folder.
const sample::HostCall& WorkFolderCall();

// Makes the sample's year, type and work folder the process-wide settings, as an export would, so
// that the data files' own functions give their paths in the work folder. A target that calls a
// reader directly needs them too.
void UseWorkFolder();

// Replaces the file, or removes it for an empty `content`, so that a missing file is tried too.
void PutFile(const std::string& path, ByteView content);

}  // namespace quillforge::fuzz
