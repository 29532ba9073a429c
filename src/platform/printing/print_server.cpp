/*
 * Asks a CUPS server over IPP to describe a queue, and hands it a finished PDF to print. Both
 * public functions check the queue name, build a Request, add their own attributes to its message
 * and call Send, which opens a connection for that one exchange. The answer comes back as an owned
 * message, and the reading helpers copy plain values out of it before it is freed. A Request is
 * meant for a single Send, because sending without a document gives its message away.
 */
#include "platform/printing/print_server.h"

#include <cups/cups.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): sigaction is not in <csignal>

#include <algorithm>
#include <array>
#include <memory>

namespace quillforge {
namespace {

constexpr int kConnectMilliseconds = 5'000;
// Limits each wait for the server, not the exchange as a whole.
constexpr double kAnswerSeconds = 30;
constexpr int kLongestPaperSide = 1'000'000;  // ten metres
constexpr double kCentimetresPerInch = 2.54;

// The overloads let one deleter serve both kinds of handle.
struct CupsRelease {
  void operator()(http_t* connection) const { httpClose(connection); }
  void operator()(ipp_t* message) const { ippDelete(message); }
};

using Message = std::unique_ptr<ipp_t, CupsRelease>;

// CUPS needs SIGPIPE ignored, and would leave it so for good. The host gets its own handling back.
class BrokenPipesIgnored {
 public:
  BrokenPipesIgnored() {
    // The call that installs the new action also saves the old one. A signal's action belongs to
    // the whole process, so other threads ignore SIGPIPE too while this object lives.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~BrokenPipesIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
  // A copy would restore the saved action a second time, at the wrong moment.
  BrokenPipesIgnored(const BrokenPipesIgnored&) = delete;
  BrokenPipesIgnored& operator=(const BrokenPipesIgnored&) = delete;

 private:
  struct sigaction previous_ = {};
};

// The name becomes part of a URL, and must not lead anywhere else on the server.
bool IsQueueName(std::string_view name) {
  // The byte is taken as unsigned so that UTF-8 bytes from 0x80 up pass. As negative chars they
  // would count as control characters.
  const auto forbidden = [](unsigned char c) {
    return c <= ' ' || c == 127 || std::string_view("/\\?#").find(c) != std::string_view::npos;
  };
  // As path segments, "." and ".." would mean a directory instead of a queue.
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

// One request about one queue.
class Request {
 public:
  Request(ipp_op_t operation, const std::string& queue)
      : resource_("/printers/" + queue), message_(ippNewRequest(operation)) {
    std::array<char, HTTP_MAX_URI> uri = {};
    // The URI names the queue inside the message, while resource_ is the path the request is
    // posted to. The host written here does not choose the server; the connection made in Send
    // does.
    httpAssembleURI(HTTP_URI_CODING_ALL, uri.data(), uri.size(), "ipp", nullptr, "localhost",
                    ippPort(), resource_.c_str());
    AddText(IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", uri.data());
    AddText(IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", cupsUser());
  }

  ipp_t* message() { return message_.get(); }

  void AddText(ipp_tag_t group, ipp_tag_t kind, const char* name, const std::string& value) {
    // An empty value leaves the attribute out altogether, which is how a blank ticket field falls
    // to the printer. Attributes keep the order in which they are added, and IPP wants the
    // operation group ahead of the job group.
    if (!value.empty()) ippAddString(message(), group, kind, name, nullptr, value.c_str());
  }

  // The server's answer, or null unless it reports success.
  Message Send(ByteView document = {}) {
    const std::unique_ptr<http_t, CupsRelease> connection(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), /*blocking=*/1,
                     kConnectMilliseconds, nullptr));
    if (!connection) return nullptr;
    httpSetTimeout(connection.get(), kAnswerSeconds, nullptr, nullptr);
    // cupsDoRequest deletes the request it is given, so ownership is released to it. Stream only
    // borrows the message, which stays with this object.
    Message answer(document.empty()
                       ? cupsDoRequest(connection.get(), message_.release(), resource_.c_str())
                       : Stream(connection.get(), document));
    // The codes up to this one are successes, so a job still counts as accepted when the server
    // ignored or substituted some of its attributes.
    const bool succeeded = answer && ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING;
    return succeeded ? std::move(answer) : nullptr;
  }

 private:
  ipp_t* Stream(http_t* connection, ByteView document) {
    // The document follows the encoded message in the same body, so the announced length covers
    // both: 300 bytes of message and 5,000 of PDF make 5,300.
    const size_t length = ippLength(message()) + document.size();
    // This status means that the server is ready for the document. After any other, none of the
    // PDF is sent.
    if (cupsSendRequest(connection, message(), resource_.c_str(), length) != HTTP_STATUS_CONTINUE) {
      return nullptr;
    }
    cupsWriteRequestData(connection, AsText(document).data(), document.size());
    return cupsGetResponse(connection, resource_.c_str());
  }

  // Declared first, so it is built before the message and destroyed after it. The host's handling
  // is thus saved before this request calls CUPS.
  BrokenPipesIgnored broken_pipes_ignored_;
  std::string resource_;
  Message message_;
};

// IPP_TAG_ZERO matches a value of any type. The result points into the message and must not
// outlive it; it is null when the attribute is absent.
ipp_attribute_t* Find(ipp_t* message, const char* name) {
  return ippFindAttribute(message, name, IPP_TAG_ZERO);
}

// A missing value, or one that is no integer, reads as 0. The limits also keep the subtraction of
// margins in ReadPaper from overflowing.
int LengthOf(ipp_t* collection, const char* name) {
  return std::clamp(ippGetInteger(Find(collection, name), 0), 0, kLongestPaperSide);
}

// Nothing for a range of custom sizes, or for margins that leave no room.
std::optional<Paper> ReadPaper(ipp_t* media) {
  ipp_t* const dimensions = ippGetCollection(Find(media, "media-size"), 0);
  const Size size = {LengthOf(dimensions, "x-dimension"), LengthOf(dimensions, "y-dimension")};
  // Margins are distances from their own edges, but the rectangle counts from the top left. Letter
  // paper, 21,590 wide with margins of 635, is printable from 635 to 20,955.
  const Rect printable = {.left = LengthOf(media, "media-left-margin"),
                          .top = LengthOf(media, "media-top-margin"),
                          .right = size.width - LengthOf(media, "media-right-margin"),
                          .bottom = size.height - LengthOf(media, "media-bottom-margin")};
  // A range is no integer, so its sides have been read as 0 and no width is left.
  if (printable.width() <= 0 || printable.height() <= 0) return std::nullopt;
  return Paper{size, printable};
}

std::vector<Paper> ReadPapers(ipp_attribute_t* attribute) {
  std::vector<Paper> papers;
  for (int i = 0; i < ippGetCount(attribute); ++i) {
    if (const auto paper = ReadPaper(ippGetCollection(attribute, i))) papers.push_back(*paper);
  }
  return papers;
}

std::vector<std::string> ReadKeywords(ipp_attribute_t* attribute) {
  std::vector<std::string> keywords;
  for (int i = 0; i < ippGetCount(attribute); ++i) {
    if (const char* keyword = ippGetString(attribute, i, nullptr)) keywords.emplace_back(keyword);
  }
  return keywords;
}

std::optional<int> ReadResolution(ipp_attribute_t* attribute) {
  int down = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  // Only the resolution across the feed is used. The call demands a place for the other one.
  const int across = ippGetResolution(attribute, 0, &down, &units);
  if (across <= 0) return std::nullopt;
  // For example, 118 dots per centimetre are 299.72 per inch before the conversion to a whole
  // number.
  return units == IPP_RES_PER_CM ? Saturate(across * kCentimetresPerInch) : across;
}

Message MediaOf(const JobTicket& ticket) {
  Message media(ippNew());
  if (ticket.paper) {
    const Message size(ippNew());
    ippAddInteger(size.get(), IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", ticket.paper->width);
    ippAddInteger(size.get(), IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", ticket.paper->height);
    // The collection holds its own reference to the size, so the local owner may let go at the end
    // of the block.
    ippAddCollection(media.get(), IPP_TAG_ZERO, "media-size", size.get());
  }
  if (!ticket.tray.empty()) {
    ippAddString(media.get(), IPP_TAG_ZERO, IPP_TAG_KEYWORD, "media-source", nullptr,
                 ticket.tray.c_str());
  }
  return media;
}

}  // namespace

std::optional<QueueDescription> DescribeQueue(const std::string& queue) {
  if (!IsQueueName(queue)) return std::nullopt;
  Request request(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
  // The list of papers is long, and is not part of "all".
  constexpr std::array kWanted = {"all", "media-col-database"};
  ippAddStrings(request.message(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                kWanted.size(), nullptr, kWanted.data());
  const Message answer = request.Send();
  if (!answer) return std::nullopt;

  const auto attribute = [&answer](const char* name) { return Find(answer.get(), name); };
  // Whatever the server leaves out becomes false, nothing or an empty list. A queue that does not
  // say whether it accepts jobs therefore counts as refusing them.
  return QueueDescription{
      .accepts_jobs = ippGetBoolean(attribute("printer-is-accepting-jobs"), 0) != 0,
      .dots_per_inch = ReadResolution(attribute("printer-resolution-default")),
      .default_paper = ReadPaper(ippGetCollection(attribute("media-col-default"), 0)),
      .papers = ReadPapers(attribute("media-col-database")),
      .sides = ReadKeywords(attribute("sides-supported")),
      .trays = ReadKeywords(attribute("media-source-supported"))};
}

bool SubmitJob(const std::string& queue, const JobTicket& ticket, ByteView pdf) {
  if (!IsQueueName(queue)) return false;
  Request request(IPP_OP_PRINT_JOB, queue);
  request.AddText(IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", ticket.title);
  request.AddText(IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", CUPS_FORMAT_PDF);
  request.AddText(IPP_TAG_JOB, IPP_TAG_KEYWORD, "sides", ticket.sides);
  // The sheets already fit the printable area, and shrinking them again would blur the barcodes.
  request.AddText(IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-scaling", "none");
  ippAddInteger(request.message(), IPP_TAG_JOB, IPP_TAG_ENUM, "orientation-requested",
                IPP_ORIENT_PORTRAIT);
  if (ticket.paper || !ticket.tray.empty()) {
    ippAddCollection(request.message(), IPP_TAG_JOB, "media-col", MediaOf(ticket).get());
  }
  return request.Send(pdf) != nullptr;
}

}  // namespace quillforge
