/*
 * Runs a cupsd as a child process and reads back the jobs sent to it. The constructor writes the
 * configuration into the temporary folder, forks, waits until the socket answers, and only then
 * makes that socket the default server. The queues are stopped, so a job stays in the spool, where
 * Jobs() pairs its document with the attributes that the server reports. process_ is 0 whenever
 * there is no child left to end.
 */
#include "tests/support/print_server.h"

#include <cups/cups.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

namespace quillforge::test {
namespace {

using namespace std::chrono_literals;

constexpr char kServerProgram[] = "/usr/sbin/cupsd";
constexpr auto kStartLimit = 30s;

// The folder's path brings its own separator: for /tmp/x/ the second line becomes RequestRoot
// /tmp/x/spool.
constexpr char kFilesConfiguration[] = R"(ServerRoot {0}
RequestRoot {0}spool
TempDir {0}spool/tmp
CacheDir {0}cache
StateDir {0}state
AccessLog {0}access_log
ErrorLog {0}error_log
PageLog {0}page_log
Printcap {0}printcap
)";

// PreserveJobFiles keeps the documents that Jobs() points to. JobPrivateValues none lets the
// server show attributes such as job-name to whoever asks.
constexpr char kServerConfiguration[] = R"(Listen {}
Browsing No
PreserveJobFiles Yes
<Policy default>
JobPrivateValues none
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

// A stopped queue takes jobs and keeps them, so no filter or backend ever runs.
constexpr char kQueue[] = R"(<Printer {}>
DeviceURI socket://localhost
State Stopped
Accepting {}
</Printer>
)";

constexpr char kDriverHead[] = R"(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*ModelName: "Test"
*NickName: "Test"
*cupsFilter2: "application/pdf application/pdf 0 -"
*DefaultImageableArea: A4
*ImageableArea A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)";

constexpr char kPlainDriver[] = R"(*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
)";

// Letter leaves 594 - 18 = 576 by 777.6 - 14.4 = 763.2 points, which at 600 dots per inch is 4800
// x 6360 dots.
constexpr char kOfficeDriver[] = R"(*DefaultResolution: 600dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*PageSize Letter: ""
*CloseUI: *PageSize
*ImageableArea Letter: "18 14.4 594 777.6"
*PaperDimension Letter: "612 792"
*OpenUI *Duplex: PickOne
*DefaultDuplex: DuplexNoTumble
*Duplex None: ""
*Duplex DuplexNoTumble: ""
*Duplex DuplexTumble: ""
*CloseUI: *Duplex
*OpenUI *InputSlot: PickOne
*DefaultInputSlot: Upper
*InputSlot Upper: ""
*InputSlot Lower: ""
*CloseUI: *InputSlot
)";

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

Connection Connect(const std::string& socket) {
  return {httpConnect2(socket.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER,
                       /*blocking=*/1, /*msec=*/1000, nullptr),
          httpClose};
}

// An unknown id brings an answer without job attributes, hence an empty map, by which Jobs() knows
// its end. cupsDoRequest frees the request, so only the answer needs an owner.
std::map<std::string, std::string> AttributesOfJob(http_t* connection, int id) {
  ipp_t* const request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
               fmt::format("ipp://localhost/jobs/{}", id).c_str());
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> answer(cupsDoRequest(connection, request, "/"),
                                                            ippDelete);
  std::map<std::string, std::string> attributes;
  for (auto* each = ippFirstAttribute(answer.get()); each; each = ippNextAttribute(answer.get())) {
    // Even an error answer has operation attributes such as its charset; letting them in would
    // keep the map from ever being empty.
    if (ippGetGroupTag(each) != IPP_TAG_JOB) continue;
    std::array<char, 1024> value = {};
    ippAttributeString(each, value.data(), value.size());
    attributes[ippGetName(each)] = value.data();
  }
  return attributes;
}

}  // namespace

PrintServer::PrintServer() {
  Configure();
  // Both paths are built before the fork, so that the child allocates nothing before it becomes
  // cupsd.
  const std::string configuration = folder_.PathOf("cupsd.conf");
  const std::string files = folder_.PathOf("cups-files.conf");
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("cannot start a process");
  if (process_ == 0) {
    // A test that crashes must not leave its server behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // With -f the server stays in the foreground and keeps the pid in process_. The death signal
    // survives the exec but would not pass to a further fork.
    execl(kServerProgram, "cupsd", "-f", "-c", configuration.c_str(), "-s", files.c_str(), nullptr);
    // Reached only when execl fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(EXIT_FAILURE);
  }
  WaitUntilListening();
  // CUPS reads the variable only once, so it serves child processes and the call serves this one.
  setenv("CUPS_SERVER", socket_.c_str(), /*replace=*/1);
  cupsSetServer(socket_.c_str());
}

// The process keeps pointing at the dead socket, so that no test ever reaches a real printer.
PrintServer::~PrintServer() { Stop(); }

void PrintServer::Stop() {
  // Makes a second call harmless, and keeps kill from getting 0, which would signal the whole
  // process group of the test.
  if (process_ <= 0) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  process_ = 0;
}

std::vector<PrintedJob> PrintServer::Jobs() const {
  std::vector<PrintedJob> jobs;
  const Connection connection = Connect(socket_);
  if (!connection) throw std::runtime_error("the print server does not answer");
  // A server with a fresh folder numbers its jobs from 1, so the first id without attributes ends
  // the list. The document of job 7 is spool/d00007-001.
  for (int id = 1;; ++id) {
    PrintedJob job = {.pdf_path = folder_.PathOf(fmt::format("spool/d{:05}-001", id)),
                      .attributes = AttributesOfJob(connection.get(), id)};
    if (job.attributes.empty()) return jobs;
    jobs.push_back(std::move(job));
  }
}

void PrintServer::Configure() const {
  for (const char* name : {"spool/tmp", "cache", "state", "ppd"}) {
    std::filesystem::create_directories(folder_.PathOf(name));
  }
  folder_.Write("cups-files.conf", fmt::format(kFilesConfiguration, folder_.path()));
  folder_.Write("cupsd.conf", fmt::format(kServerConfiguration, socket_));
  folder_.Write("printers.conf", fmt::format(kQueue, kPrinter, "Yes") +
                                     fmt::format(kQueue, kPlainPrinter, "Yes") +
                                     fmt::format(kQueue, kRawPrinter, "Yes") +
                                     fmt::format(kQueue, kRejectingPrinter, "No"));
  // cupsd finds a driver by the name of its queue; the raw and the rejecting queue get none.
  folder_.Write(fmt::format("ppd/{}.ppd", kPrinter), std::string(kDriverHead) + kOfficeDriver);
  folder_.Write(fmt::format("ppd/{}.ppd", kPlainPrinter), std::string(kDriverHead) + kPlainDriver);
}

void PrintServer::WaitUntilListening() {
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (!Connect(socket_)) {
    // The result is 0 while the child runs. Otherwise it is already reaped or cannot be waited
    // for, and Stop() must not signal its pid.
    if (waitpid(process_, nullptr, WNOHANG) != 0) process_ = 0;
    if (process_ == 0 || std::chrono::steady_clock::now() > deadline) {
      // No destructor runs for an object whose constructor throws, so a child that is merely too
      // slow has to be ended here.
      Stop();
      throw std::runtime_error("cupsd did not start: " + ReadFile(folder_.PathOf("error_log")));
    }
    std::this_thread::sleep_for(5ms);
  }
}

}  // namespace quillforge::test
