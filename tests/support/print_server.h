// A CUPS server of the test's own. It needs no privileges, keeps everything in a temporary folder
// and is the process's print server for as long as the object lives.

#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace quillforge::test {

struct PrintedJob {
  std::string pdf_path;
  // As the server shows them, in UTF-8: "job-name", "job-printer-uri", "sides" and so on.
  std::map<std::string, std::string> attributes;
};

class PrintServer {
 public:
  // 600 dots per inch, with two trays and duplex. A4 and two-sided unless told otherwise; on
  // letter paper it reaches 4800 x 6360 dots.
  static constexpr char kPrinter[] = "office";
  // 300 dots per inch, A4 only, one tray and no duplex.
  static constexpr char kPlainPrinter[] = "plain";
  // A queue that knows nothing about its printer.
  static constexpr char kRawPrinter[] = "raw";
  static constexpr char kRejectingPrinter[] = "closed";

  // Throws when the server does not start.
  PrintServer();
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // Every job that was submitted, oldest first.
  std::vector<PrintedJob> Jobs() const;

  // From now on the process has no print server that answers.
  void Stop();

 private:
  void Configure() const;
  void WaitUntilListening();

  TempFolder folder_;
  std::string socket_ = folder_.PathOf("socket");
  pid_t process_ = 0;
};

}  // namespace quillforge::test
