// What the workers of all exports have in common: the settings of a call, and its one return.

#pragma once

#include <cstdint>
#include <optional>

#include "engine/tax_ret.h"
#include "foundation/tax_types.h"

namespace quillforge {

// The arguments that every export but the status check has, as the host passed them.
struct CallSettings {
  int32_t year;
  int32_t type;
  int32_t language;
  const char* data_folder;
  std::optional<Edition> edition;  // without one, the product code of the last call stays
};

// Finds the library's own folder and loads the resource library from it. A call that fails here
// changes no setting that a later call would run with, so it comes before ApplySettings.
bool LoadOwnResources();

// Sets the two folders and the process-wide settings. Throws for a negative year or type.
void ApplySettings(const CallSettings& call);

constexpr Edition ConsumerOrOnline(bool online) {
  return online ? Edition::kOnline : Edition::kConsumer;
}

// The lists of the forms file by which pages are ordered.
enum SortList { kViewerOrder = 0, kPrintedOrder = 1, kConsumerOrder = 2 };

// Only the desktop edition has an order of its own, and not for corporations.
SortList SortListOr(SortList otherwise, bool online);

// How the pages of a PDF document or of the viewer look.
struct PageLook {
  bool tinted = false;
  bool for_destination = false;  // the copy for destination 1
};

OutputGeometry DocumentGeometry(const PageLook& look);

// The initialised return of one call, set up by the process-wide settings. The field registry that
// its pages fill ends with it.
class Job {
 public:
  explicit Job(const ReturnOptions& options);
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  CTaxRet& tax_return() { return return_; }

 private:
  CTaxRet return_;
};

}  // namespace quillforge
