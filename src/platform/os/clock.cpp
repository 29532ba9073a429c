#include "platform/os/clock.h"

#include <climits>
#include <ctime>
#include <thread>

namespace quillforge {

int64_t CurrentTime() { return std::time(nullptr); }

CalendarTime LocalTime(int64_t time) {
  constexpr int kFirstYear = 1900;
  // localtime_r need not notice that the host has changed its time zone.
  tzset();
  const time_t seconds = time;
  std::tm local;
  if (localtime_r(&seconds, &local) == nullptr || local.tm_year > INT_MAX - kFirstYear) return {};
  return {.year = local.tm_year + kFirstYear,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .utc_offset_minutes = static_cast<int>(local.tm_gmtoff / 60)};
}

void Pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace quillforge
