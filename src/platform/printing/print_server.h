// The two requests that printing makes of a CUPS server. Each has a connection of its own and gives
// up when the server does not answer. Texts are UTF-8, and keywords are those of IPP.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/geometry.h"

namespace quillforge {

// In hundredths of a millimetre, from the top left corner of the upright sheet.
struct Paper {
  Size size;
  Rect printable;
};

struct QueueDescription {
  bool accepts_jobs = false;
  std::optional<int> dots_per_inch;
  std::optional<Paper> default_paper;
  std::vector<Paper> papers;
  std::vector<std::string> sides;
  std::vector<std::string> trays;
};

// What is empty or absent is left to the printer.
struct JobTicket {
  std::string title;
  std::string sides;
  std::string tray;
  std::optional<Size> paper;
};

// Nothing when there is no such queue or no server.
std::optional<QueueDescription> DescribeQueue(const std::string& queue);

// Prints a PDF upright and at its true size. True when the server has accepted the job.
bool SubmitJob(const std::string& queue, const JobTicket& ticket, ByteView pdf);

}  // namespace quillforge
