#include "output/pdf/pending_link.h"

#include <fmt/format.h>

#include <utility>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr Bilingual kUrlAltText = {"URL to website ", "URL vers le site Web "};

// The clickable band around the baseline, in points.
constexpr double kReachBelow = 2;
constexpr double kReachAbove = 6;

// A sentence may lead up to the address.
std::string_view UrlIn(std::string_view text) {
  const size_t start = text.find("http");
  return Trim(start == text.npos ? text : text.substr(start));
}

}  // namespace

void PendingLink::AddRun(std::string_view run) {
  if (!is_open()) item_ = document_.begin_item("Link", "Title={Link}");
  document_.activate_item(item_);
  text_ += run;
  complete_ = run.find(".html") != run.npos;
}

void PendingLink::Finish() {
  if (!is_open()) return;
  // Taken first, so that an error cannot leave half a link for the next one to continue.
  const int item = std::exchange(item_, 0);
  const std::string text = std::exchange(text_, {});
  const std::vector<LinkTextRect> rects = std::exchange(rects_, {});
  complete_ = false;

  document_.activate_item(item);
  AddLinkAnnotation(rects, UrlIn(text));
  document_.end_item(item);
}

void PendingLink::AddLinkAnnotation(const std::vector<LinkTextRect>& rects, std::string_view url) {
  if (rects.empty() || url.empty()) return;
  const int action = document_.create_action("URI", "url=" + QuoteOptionValue(url));
  const std::string options =
      fmt::format("action={{activate {}}} contents={} linewidth=0", action,
                  QuoteOptionValue(fmt::format(" {}{} ", kUrlAltText.In(language_), url)));
  for (const auto& [x, y, width] : rects) {
    document_.create_annotation(x, y - kReachBelow, x + width, y + kReachAbove, "Link", options);
  }
}

}  // namespace quillforge
