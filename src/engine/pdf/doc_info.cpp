/*
 * Composes the texts that describe a PDF from the client, the filter and the process-wide
 * settings. The edition of the product decides how title and creator are built. The title is in
 * the language of g_cLanguage, while the creator follows the language of the product, so the two
 * may differ within one document.
 */
#include "engine/pdf/doc_info.h"

#include <fmt/printf.h>

#include "engine/format/header_lines.h"
#include "foundation/settings.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

struct CopyNames {
  // A pointer to the flag that this row stands for, which lets one loop test a different member of
  // the filter for each row.
  bool filterStruct::*jurisdiction;
  Bilingual efiled;
  Bilingual mailed;
};

constexpr CopyNames kCopyNames[] = {
    {&filterStruct::federal,
     {"Federal tax return via NETFILE", "Déclaration fédérale via IMPÔTNET"_cp1252},
     {"Federal tax return by mail", "Déclaration fédérale par courrier"_cp1252}},
    {&filterStruct::quebec,
     {"Quebec tax return via NetFile", "Déclaration du Québec via ImpôtNet"_cp1252},
     {"Quebec tax return by mail", "Déclaration du Québec par courrier"_cp1252}},
    {&filterStruct::alberta,
     {"Alberta tax return via NetFile", "Déclaration d'Alberta via ImpôtNet"_cp1252},
     {"Alberta tax return by mail", "Déclaration d'Alberta par courrier"_cp1252}},
};

Bilingual CopyName(const filterStruct& part) {
  for (const CopyNames& names : kCopyNames) {
    // The first flag that is set wins, in table order: a part with both federal and quebec set is
    // named as the federal return. With none of the three set, the general name below is used.
    if (part.*names.jurisdiction) return part.efiled ? names.efiled : names.mailed;
  }
  return {"Copy of tax return", "Copie de la déclaration"_cp1252};
}

std::string CreatorText(int queue_version) {
  switch (EditionOf(g_iProductCode)) {
    case Edition::kConsumer:
      return fmt::sprintf("%s v%d.%d",
                          Bilingual{"Tovexia", "Sorvelia"}.In(LanguageOfProduct(g_iProductCode)),
                          g_iTaxYear, queue_version);
    case Edition::kOnline:
      return fmt::sprintf("Marnuvo v%d.%d", g_iTaxYear, queue_version);
    case Edition::kProfessional:
      // The version is shown as hundredths above 1000, so 1234 gives (1234 - 1000) / 100.0,
      // printed as 2.34.
      return fmt::sprintf("Zarmo Pro T%d %d v%.2f", NumberOf(g_iTaxType), g_iTaxYear,
                          (queue_version - 1000) / 100.0);
    case Edition::kPartner:
      break;
  }
  return "";
}

}  // namespace

std::string GetPdfTitle(const ClientInfo& client, const filterStruct& part) {
  if (EditionOf(g_iProductCode) != Edition::kConsumer) return client.name_last_first;
  return fmt::sprintf("%d - %s - %s", g_iTaxYear, client.name_last_first,
                      CopyName(part).In(g_cLanguage));
}

void SetPdfDocInfo(CTaxPDF& pdf, const ClientInfo& client, const filterStruct& part) {
  pdf.SetDocInfo({.subject = fmt::sprintf("T%d %d", TFormNumber(g_iTaxType), g_iTaxYear),
                  .title = GetPdfTitle(client, part),
                  .creator = CreatorText(client.queue_version)});
}

}  // namespace quillforge
