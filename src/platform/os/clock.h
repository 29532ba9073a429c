// The wall clock and the calendar. A time is a number of seconds since 1970.

#pragma once

#include <chrono>
#include <cstdint>

namespace quillforge {

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int utc_offset_minutes = 0;  // positive east of Greenwich

  friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

int64_t CurrentTime();

// In the host's time zone. A time that no calendar holds gives the start of 1970.
CalendarTime LocalTime(int64_t time);

void Pause(std::chrono::milliseconds duration);

}  // namespace quillforge
