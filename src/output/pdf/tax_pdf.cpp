// CTaxPDF: the document, its pages and its outline.

#include "output/pdf/tax_pdf.h"

#include <fmt/format.h>

#include <utility>

#include "output/pdf/guarded.h"
#include "output/pdf/pdf_tagger.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr Bilingual kLanguageTag = {"EN-CA", "FR-CA"};
constexpr Bilingual kDocumentTitle = {"Tax returns", "Déclaration de revenus"_cp1252};
constexpr Bilingual kMaker = {"by Mirabeck", "par Mirabeck"};

// The division drops fractions: a device extent 6600 units high gives a pen 2 units wide.
constexpr int kPenWidthsPerPageHeight = 3000;

}  // namespace

CTaxPDF::CTaxPDF() { SetOrientation(false); }

CTaxPDF::~CTaxPDF() = default;

void CTaxPDF::SetLanguage(Language language) {
  // Any value other than kFrench is kept as kEnglish.
  language_ = language == Language::kFrench ? Language::kFrench : Language::kEnglish;
}

void CTaxPDF::SetPasswords(std::string_view master, std::string_view user) {
  user_password_ = user;
  master_password_ = master.empty() ? user : master;
  // The passwords must differ, or the user's would also open the document with the owner's rights.
  // User "abc" with an empty or equal master gives "abc_"; two empty passwords stay empty, and
  // DocumentOptions leaves both out.
  if (!master_password_.empty() && master_password_ == user_password_) master_password_ += '_';
}

std::string CTaxPDF::DocumentOptions() const {
  std::string options = "openmode bookmarks ";
  if (!master_password_.empty()) {
    options += "masterpassword " + QuoteOptionValue(master_password_) + " ";
  }
  if (!user_password_.empty()) options += "userpassword " + QuoteOptionValue(user_password_) + " ";
  options += "lang " + QuoteOptionValue(kLanguageTag.In(language_)) + " ";
  if (tagged_) {
    options += "pdfua {PDF/UA-1} tag={tagname=Document Title=" +
               QuoteOptionValue(kDocumentTitle.In(language_)) + "} ";
  } else {
    // PDF/UA-1 builds on PDF 1.7, so the 1.4 level is asked for only when the document is
    // untagged.
    options += "compatibility {1.4} ";
  }
  return options + "linearize=true viewerpreferences {fitwindow=true displaydoctitle=true} ";
}

bool CTaxPDF::StartDocument(std::string_view path) {
  // A document still open is dropped unfinished here, so EndDoc must come first to keep it.
  ReleaseDocument();
  document_ = std::make_unique<PdfDocument>();
  const bool begun = GuardedOr(__func__, false, [&] {
    if (document_->begin_document(path, DocumentOptions()) == -1) return false;
    document_->set_option("compress 9");
    return true;
  });
  // Fonts are loaded again for each document, and not at all when it could not be begun.
  // document_open_ becomes true only after both steps.
  document_open_ = begun && GuardedOr("InitializeFonts", false,
                                      [&] { return fonts_.InitializeFonts(*document_, tagged_); });
  if (!document_open_) {
    ReleaseDocument();
    return false;
  }
  // Both this line and DocumentOptions read tagged_, so a later SetTagged changes the output only
  // from the next document on.
  if (tagged_) tagger_ = std::make_unique<PdfTagger>(*document_, language_);
  return true;
}

bool CTaxPDF::SetDocInfo(const PdfDocInfo& info) {
  return document_open_ && Guarded(__func__, [&] {
           if (!info.subject.empty()) document_->set_info("Subject", info.subject);
           if (!info.title.empty()) document_->set_info("Title", info.title);
           if (!info.author.empty()) document_->set_info("Author", info.author);
           document_->set_info("Creator", fmt::format("{} {}", info.creator, kMaker.In(language_)));
         });
}

void CTaxPDF::SetOrientation(bool landscape) {
  geometry_.SetOrientation(landscape);
  // StartPage comes through here too, so a width from SetPenWidth lasts only until the next page.
  pen_width_ = geometry_.device_extent().height / kPenWidthsPerPageHeight;
}

bool CTaxPDF::StartPage(bool landscape, std::string_view title) {
  SetOrientation(landscape);
  // A PDF page begins with a fresh graphics state, so nothing sent earlier still holds. The font
  // is forgotten as well: SelectFont is needed again before text is measured or drawn.
  sent_ = {};
  if (!document_open_ || !EndPage()) return false;
  return Guarded(__func__, [&] {
    document_->begin_page_ext(geometry_.page_width(), geometry_.page_height());
    if (tagger_) tagger_->BeginPage(title);
    page_open_ = true;
  });
}

int CTaxPDF::AddBookmark(std::string_view text, int parent, ColorRef colour, bool open) {
  if (!page_open_ || text.empty()) return kNoBookmark;
  const std::string options =
      fmt::format("{}textcolor {{ rgb {:f} {:f} {:f} }} open={} parent={} ",
                  parent == 0 ? "fontstyle=bold " : "", RedOf(colour) / 255.0,
                  GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, open, parent);
  return GuardedOr(__func__, kNoBookmark,
                   [&] { return document_->create_bookmark(text, options); });
}

void CTaxPDF::LoadFormRecords(std::string_view form_code, Language language) {
  if (!tagger_ || !page_open_) return;
  Guarded(__func__, [&] { tagger_->LoadFormRecords(std::string(form_code) + LetterOf(language)); });
}

bool CTaxPDF::EndPage() {
  // The flag is cleared before the work, so a page that fails to end is not ended twice. Having no
  // open page counts as success, which StartPage and both ways of ending the document rely on.
  if (!std::exchange(page_open_, false)) return true;
  return Guarded(__func__, [&] {
    if (tagger_) tagger_->EndPage();
    document_->end_page_ext();
  });
}

ByteView CTaxPDF::EndDocGetBuffer() {
  if (!document_open_ || !EndPage()) return {};
  return GuardedOr(__func__, ByteView(), [&] {
    document_->end_document();
    // Only the flag changes: document_ must live on because it owns the returned bytes. EndDoc
    // then sees a finished document and merely releases it.
    document_open_ = false;
    return document_->get_buffer();
  });
}

bool CTaxPDF::EndDoc() {
  const bool complete =
      !document_open_ || (EndPage() && Guarded(__func__, [&] { document_->end_document(); }));
  ReleaseDocument();
  return complete;
}

PageTagger* CTaxPDF::tagger() { return document_open_ ? tagger_.get() : nullptr; }

PdfDocument& CTaxPDF::Document() {
  if (!document_open_) throw PdfError(PdfErrorCode::kWrongState, "document", "none is open");
  return *document_;
}

void CTaxPDF::ReleaseDocument() {
  document_open_ = page_open_ = false;
  // The tagger was built on *document_, so it goes first.
  tagger_.reset();
  document_.reset();
}

}  // namespace quillforge
