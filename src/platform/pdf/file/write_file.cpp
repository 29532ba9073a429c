/*
 * Writes the whole document in memory. FillCatalogue hangs the pages, the outline and, for a
 * tagged document, the metadata and structure on the catalogue of a new qpdf file; Serialize then
 * lets qpdf write that file into a byte buffer. Whether the contents have a structure tree also
 * decides the format: version 1.7 with revision 6 encryption, or else 1.4 with revision 3.
 * WriteFile turns the errors that qpdf throws into PdfError.
 */
#include "platform/pdf/file/write_file.h"

#include <stdexcept>

#include "platform/pdf/error.h"
#include "platform/pdf/file/parts.h"
#include "platform/windows1252.h"

namespace quillforge::pdf {
namespace {

class BytesPipeline : public Pipeline {
 public:
  // The null next stage makes this the end of the pipeline. The buffer belongs to the caller and
  // must outlive it.
  explicit BytesPipeline(Bytes& bytes) : Pipeline("document", nullptr), bytes_(bytes) {}

  void write(const unsigned char* data, size_t size) override {
    bytes_.insert(bytes_.end(), data, data + size);
  }
  void finish() override {}

 private:
  Bytes& bytes_;
};

void FillCatalogue(Objects& objects, const Contents& contents, Deflater& deflater) {
  const DocumentSettings& settings = contents.settings;
  Object catalogue = objects.file().getRoot();
  // Comes first, since the outline and the structure are given these page objects, and
  // MakeStructure also adds keys to them.
  std::vector<PageObjects> pages =
      MakePages(objects, contents, deflater, catalogue.getKey("/Pages"));

  catalogue.replaceKey(
      "/ViewerPreferences",
      Objects::Dictionary({{"/FitWindow", Object::newBool(settings.fit_window)},
                           {"/DisplayDocTitle", Object::newBool(settings.show_title)}}));
  if (settings.show_outline) catalogue.replaceKey("/PageMode", objects.Name("/UseOutlines"));
  if (!settings.language.empty()) catalogue.replaceKey("/Lang", Objects::Text(settings.language));
  if (!contents.bookmarks.empty()) {
    catalogue.replaceKey("/Outlines", MakeOutline(objects, contents, pages));
  }
  if (contents.structure) {
    catalogue.replaceKey("/MarkInfo", Objects::Dictionary({{"/Marked", Object::newBool(true)}}));
    catalogue.replaceKey("/Metadata", MakeMetadata(objects, contents));
    catalogue.replaceKey("/StructTreeRoot", MakeStructure(objects, contents, pages));
  }
}

// The passwords guard the opening of the file; whoever has opened it may do anything.
void Encrypt(QPDFWriter& writer, const DocumentSettings& settings, bool tagged) {
  constexpr bool kAllow = true;
  const std::string user = Windows1252ToUtf8(settings.user_password);
  const std::string owner = Windows1252ToUtf8(settings.owner_password);
  if (tagged) {
    // Readers take no more of a password than this.
    constexpr size_t kLongest = 127;
    writer.setR6EncryptionParameters(user.substr(0, kLongest).c_str(),
                                     owner.substr(0, kLongest).c_str(), kAllow, kAllow, kAllow,
                                     kAllow, kAllow, kAllow, qpdf_r3p_full,
                                     /*encrypt_metadata_aes=*/true);
  } else {
    // 128-bit RC4 is the strongest cipher that PDF 1.4 has.
    writer.setR3EncryptionParametersInsecure(QUtil::utf8_to_pdf_doc(user).c_str(),
                                             QUtil::utf8_to_pdf_doc(owner).c_str(), kAllow, kAllow,
                                             kAllow, kAllow, kAllow, kAllow, qpdf_r3p_full);
  }
}

Bytes Serialize(QPDF& file, const DocumentSettings& settings, bool tagged) {
  Bytes bytes;
  BytesPipeline pipeline(bytes);
  QPDFWriter writer(file);
  writer.setOutputPipeline(&pipeline);
  // Never forcePDFVersion: rather than raise the version, it silently drops the encryption.
  writer.setMinimumPDFVersion(tagged ? "1.7" : "1.4");
  // Object streams would make a tagged file smaller, but half as slow again to write.
  writer.setObjectStreamMode(qpdf_o_disable);
  // Streams keep the filters they came with; qpdf does not decode them to compress them anew.
  writer.setDecodeLevel(qpdf_dl_none);
  writer.setLinearization(settings.linearize);
  if (settings.owner_password.empty()) {
    // qpdf derives this ID from what it writes, but cannot do so for an encrypted file, so the two
    // branches exclude each other. Without it the ID would differ from run to run, even for equal
    // contents.
    writer.setDeterministicID(true);
  } else {
    Encrypt(writer, settings, tagged);
  }
  writer.write();
  return bytes;
}

}  // namespace

Bytes WriteFile(const Contents& contents, Deflater& deflater) {
  const auto failure = [](const std::exception& cause) {
    return PdfError(PdfErrorCode::kWriteFailed, "end_document", cause.what());
  };
  try {
    Objects objects;
    FillCatalogue(objects, contents, deflater);
    // The information dictionary belongs to the trailer, not to the catalogue.
    objects.file().getTrailer().replaceKey("/Info", MakeInformation(objects, contents));
    return Serialize(objects.file(), contents.settings, contents.structure.has_value());
  } catch (const PdfError&) {
    // Carries its own code and operation already, so it must not reach the clauses below and
    // become a write failure.
    throw;
  } catch (const std::runtime_error& cause) {
    throw failure(cause);
  } catch (const std::logic_error& cause) {
    // Needs its own clause, as std::logic_error and std::runtime_error have just std::exception in
    // common.
    throw failure(cause);
  }
}

}  // namespace quillforge::pdf
