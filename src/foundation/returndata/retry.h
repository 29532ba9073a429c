// How long a container file waits for another user, or for a disk that is busy.

#pragma once

#include <chrono>

#include "platform/os/clock.h"

namespace quillforge {

// Calls `attempt` until it returns true, three times at most.
template <typename Attempt>
bool Retry(Attempt attempt) {
  constexpr int kTries = 3;
  constexpr std::chrono::milliseconds kPause(500);
  for (int tries = 1; !attempt(); ++tries) {
    if (tries == kTries) return false;
    Pause(kPause);
  }
  return true;
}

}  // namespace quillforge
