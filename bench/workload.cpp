/*
 * Prepares dense pages with a matching host call, then turns them into a document in the way that
 * is named. Run gives the peers the pages and the exports the call, and turns a bad status into an
 * exception.
 */
#include "bench/workload.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bench/peers.h"

namespace quillforge::bench {

// call_ is built from folder_ and pages_, so both must stay declared before it.
Workload::Workload(std::string_view way, int pages)
    : way_(way), pages_(MakeDensePages(pages)), call_(MakeHostCall(pages_, folder_.path())) {
  if (way == kPrint) print_server_.emplace();
}

std::string Workload::Run() const {
  if (way_ == kLibharu) return DrawWithLibharu(pages_);
  if (way_ == kCairo) return DrawWithCairo(pages_);
  sample::HostAnswer answer = CallExport();
  if (answer.status != QUILLFORGE_OK) {
    throw std::runtime_error(fmt::format("{} answered {}", way_, answer.status));
  }
  return std::move(answer.bytes);
}

sample::HostAnswer Workload::CallExport() const {
  if (way_ == kUntagged) return sample::CallGetPDF(call_);
  if (way_ == kTagged) return sample::CallGetPDF(call_, {.tagged = true});
  // Only a status comes back here, so the document answered is empty.
  if (way_ == kFile) return {sample::CallWritePDF(call_, folder_.PathOf("return.pdf"))};
  if (way_ == kPrint) return {sample::CallPrint(call_, test::PrintServer::kPrinter)};
  if (way_ != kSvg) throw std::invalid_argument("no export or peer is called " + way_);
  sample::ViewerAnswer answer = sample::CallGetSVGPages(call_);
  return {answer.status, std::move(answer.pages)};
}

}  // namespace quillforge::bench
