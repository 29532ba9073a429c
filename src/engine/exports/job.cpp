/*
 * Turns the arguments of a call into process-wide settings and builds the return from them.
 * ApplySettings must run before a Job is constructed, because the constructor copies the settings
 * into its return.
 */
#include "engine/exports/job.h"

#include <stdexcept>

#include "engine/exports/host_arguments.h"
#include "foundation/images/resource_library.h"
#include "foundation/settings.h"
#include "pages/registry/form_field_mgr.h"
#include "quillforge/quillforge.h"

namespace quillforge {

bool LoadOwnResources() {
  SetSystemPath();
  return LoadResourceLibrary();
}

void ApplySettings(const CallSettings& call) {
  // Checked before the first change, so a rejected call leaves the earlier settings alone.
  if (call.year < 0 || call.type < 0) throw std::invalid_argument("negative year or type");
  SetSystemPath();
  SetResourcePath(OptionalText(call.data_folder));
  g_iTaxYear = call.year;
  g_iTaxType = TaxType{call.type};
  g_cLanguage = call.language == QUILLFORGE_ENGLISH ? Language::kEnglish : Language::kFrench;
  // Needs the language set just above.
  if (call.edition) g_iProductCode = ProductCode(*call.edition, g_cLanguage);
}

SortList SortListOr(SortList otherwise, bool online) {
  // A T1 return of the desktop edition gets kConsumerOrder; the same return online keeps
  // `otherwise`.
  return !online && g_iTaxType != TaxType::kT2 ? kConsumerOrder : otherwise;
}

OutputGeometry DocumentGeometry(const PageLook& look) {
  OutputGeometry geometry = kDocumentGeometry;
  geometry.tinted = look.tinted;
  if (look.for_destination) geometry.destination = kQuebecDestination;
  return geometry;
}

Job::Job(const ReturnOptions& options) {
  return_.SetTaxYear(g_iTaxYear);
  return_.SetTaxType(g_iTaxType);
  return_.SetProductCode(g_iProductCode);
  return_.Init(options);
}

Job::~Job() { CFormFieldMgr::DestroyInstance(); }

}  // namespace quillforge
