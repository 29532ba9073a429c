/* Quillforge turns a prepared Canadian income-tax return into its documents: PDF, print jobs,
 * pages for a web viewer, blank forms and barcode data. This header is valid C and C++.
 *
 * Conventions, for every function:
 *
 * Threads     A call runs to its end on the caller's thread. Calls must not overlap.
 * Status      0 is success; the others are listed below. No exception leaves the library.
 * Text        Zero-terminated Windows-1252. Paths and printer names are the system's own bytes.
 * Flags       A flag is set when its low byte is not 0.
 * Inputs      They are only read, and only during the call. A buffer or array may be null when its
 *             length is 0, and a text where this header says so. Any other null pointer, and a
 *             negative length, count, year or type, fails the call.
 * Results     A result block belongs to the host, which releases it with free(). A zero byte, not
 *             counted in the length, follows its content. For an empty result and after a failure
 *             the length is 0, no block is made, and the host's pointer keeps its value.
 * Streams     Nothing is written to standard output. Standard error gets the diagnostics of a
 *             build configured with QUILLFORGE_TRACE_TO_STDERR, and from GetPDF with `tagged`,
 *             when nothing of the name zqtwfoayy.zip is in the data folder (t the number of the
 *             return type, yy the call's year, also where the forms file is an earlier year's),
 *             "Failed to open zip file: " with that path and a line feed: once for each page, and
 *             once more for each form laid out in French that draws a value in a field with an
 *             accessibility record. Whatever has that name, even an empty file, a folder or a
 *             file that is no zip, writes no such line.
 *
 * Arguments that several functions share:
 *
 * queue           The print queue: the client block and the records of the return's forms. Its
 *                 texts, the client's names among them, are in the return's own character map,
 *                 which keeps the accented letters on codes of their own (é is 0x82, À is 0x02);
 *                 pages and barcodes alike show them as those letters. It is not Windows-1252:
 *                 written as Windows-1252, "HÔTEL CHÂTEAU À" prints "H=TEL CH-TEAU -" on an XML
 *                 form. docs/formats.md gives the whole map and how a host converts its text. The
 *                 paragraph text is Windows-1252.
 * fields          The field buffer: the data of the federal barcodes.
 * paragraphs      The paragraph text, in Windows-1252: records "~keyword,instance,length|body" one
 *                 behind the other, whose lines the queue's paragraph records and ExpandBuffer's
 *                 markers of a set above 10000 take (docs/formats.md, "The paragraphs"); may be
 *                 null.
 * page_indexes    The pages that the user chose, counted from 0 in the order in which the call
 *                 sorts the return's pages, by a sort list of the forms file: list 2 for a T1, T3
 *                 or T5013 return of the consumer edition; otherwise list 0 for GetSVGPages (list
 *                 1 with `index_only_sorted`) and list 1 for GetPDF. Print always takes list 2.
 *                 The count leaves out the stand-ins for the Quebec barcode pages: K99, K98 and
 *                 K97 of a T1 return in the older years (before 2020, or before 2019 with
 *                 `online` set), and Y90 to Y97 of a T2 return in every year. Their base form,
 *                 K10 or Y10, is counted. So from the place of the first stand-in on, an index
 *                 names the page that lies as many places further on as the return has stand-ins.
 *                 The forms index of GetSVGPages has the order of its call, but its rows need not
 *                 match these indexes: it lists the stand-ins, and only in the older years (for a
 *                 T2 return, before 2021) does it leave out K10 or Y10 and the stand-ins beyond
 *                 the number of pages of that base form. Example: the forms index of a T2 return
 *                 of 2023 whose pages are B01, Y90, Y10 and B02 lists all four; the indexes 0, 1
 *                 and 2 name B01, Y10 and B02, and 3 names no page. Nor does a negative index.
 * year            The tax year, in four digits.
 * type            QUILLFORGE_T1 to QUILLFORGE_T5013.
 * language        QUILLFORGE_ENGLISH; any other value is French. A return's forms are laid out in
 *                 the language of its client block (offset 89), whatever this is, and so is what
 *                 a PDF's outline takes from them: its headings and the pages' titles (see
 *                 GetPDF). This is the language of a blank form, of ExpandBuffer's texts, of
 *                 Print's job name, and of what GetPDF's document has of its own: its /Lang, its
 *                 creator, the consumer edition's title, and when tagged the texts listed under
 *                 `tagged`. What WritePDF_ZarmoKWN's document has of its own does not change with
 *                 it (see there). It is also the language of the host's edition, which picks the
 *                 colour that page macro 29 defines and the consumer edition's product pictures,
 *                 so the pages of one queue may differ by it.
 * data_folder     The folder of the year's data files; null or empty for the library's own folder.
 *                 Without a forms file of the year, or of an earlier year down to 2015, a return
 *                 has no page: GetPDF and WritePDF_ZarmoKWN answer 5, GetSVGPages 7, Print
 *                 (once its printer is open) 0 without a job, and GetBlankForm 0 with both
 *                 lengths 0.
 * header_text     A text for the identification line of the pages; may be null. It shows nowhere:
 *                 the only pages that draw that line, those of a letter file (form LFI, see
 *                 docs/formats.md), leave it out.
 * tinted          Flag: the background of a page is tinted by its family of forms.
 * destination     Flag: a PDF is the copy for Quebec, in which a T2 return's Quebec forms
 *                 (families U, X and Y) are laid out in French, and the identification line of a
 *                 letter file's pages (form LFI) begins with "[Quebec]", or "[Québec]" on a line
 *                 in French (docs/formats.md tells which lines are). The viewer's pages and blank
 *                 forms do not change.
 * online          Flag: the host is the online edition, not the consumer edition: the pages show
 *                 that edition's texts and logos, are not put in the consumer edition's order,
 *                 and a PDF is titled by the client's name alone and names that edition as its
 *                 creator (docs/formats.md, offset 76 of the client block).
 * embed_images    Flag: SVG pages carry their pictures, each as a "data:image/png;base64," link,
 *                 instead of linking to their files. XAML pages name their pictures as resources
 *                 of the viewer whatever the flag says (see GetSVGPages).
 * reserved        Ignored.
 */

#ifndef QUILLFORGE_QUILLFORGE_H_
#define QUILLFORGE_QUILLFORGE_H_

#include <stdint.h>

#define QUILLFORGE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum QuillforgeReturnType {
  QUILLFORGE_T1 = 1,   /* individual */
  QUILLFORGE_T2 = 2,   /* corporation */
  QUILLFORGE_T3 = 3,   /* trust */
  QUILLFORGE_T5013 = 4 /* partnership */
};

enum QuillforgeLanguage { QUILLFORGE_ENGLISH = 1, QUILLFORGE_FRENCH = 2 };

/* A status tells whether the call made its result, not whether the queue was sound, so a host
 * checks its own queue before it calls. These answer as a sound queue would:
 * - A record that the buffer cuts short ends the queue. The pages show what came before it, and
 *   the call answers 0. A text record is cut short only within its field number: a text without
 *   its zero byte runs to the end of the buffer and is shown.
 * - A field that its form does not have, or a form code that the forms file does not have, places
 *   nothing, and the call answers 0. Only the library's diagnostics note it (see Streams), which
 *   no export returns; a field missing from an XML form is not noted even there.
 * - A code byte that no record has is a record of one byte that means nothing.
 * - The record that completes the 2,500th page ends the queue: what it would place on the next
 *   page shows nowhere, and the call answers 0.
 * - A header size (offset 72 of the client block) past the end of the queue leaves no record, and
 *   so no page: GetPDF and WritePDF_ZarmoKWN answer 5 and GetSVGPages 7, as for any return
 *   without pages, and Print, once its printer is open, answers 0 without a job. */
enum QuillforgeStatus {
  QUILLFORGE_OK = 0,
  /* GetPDF and WritePDF_ZarmoKWN */
  QUILLFORGE_NO_RESOURCES = 3, /* zqwres.dll is not beside the library */
  /* No page is selected, the return has no page, or the data folder holds no forms file of the
   * year. */
  QUILLFORGE_EMPTY_PDF = 5,
  QUILLFORGE_PDF_NOT_STARTED = 101, /* a null or negative argument, or no memory */
  QUILLFORGE_NO_RETURN = 102,       /* never answered */
  QUILLFORGE_INIT_FAILED = 103,     /* never answered */
  QUILLFORGE_LOAD_FAILED = 104,     /* the return could not be laid out */
  QUILLFORGE_DOCUMENT_FAILED = 105, /* the document could not be begun or completed */
  QUILLFORGE_PAGE_FAILED = 106,     /* a page could not be drawn */
  /* GetSVGPages, GetBlankForm and ExpandBuffer */
  QUILLFORGE_FAILED = 6,   /* a null or negative argument, or the result could not be made */
  QUILLFORGE_NO_PAGES = 7, /* GetSVGPages only: no page, but the forms index is delivered */
  /* Print */
  QUILLFORGE_PRINT_FAILED = 200
};

/* Prints the pages of `page_indexes`, as one job, on the CUPS printer `printer_name` (its first
 * 64 characters). Before it looks at the pages, the call loads the resource library, reads its
 * arguments, opens the printer and lays out the return, in that order, and answers
 * QUILLFORGE_PRINT_FAILED at the first of them that fails, even when it would print nothing.
 * When no page is selected then, also for want of a forms file or for a header size past the end
 * of the queue, the call answers 0 and makes no job. A page count of 0 selects none (GetPDF takes
 * it as no filter), and so do indexes that name no page; so a host that prints the whole return
 * passes 0 to n - 1 for its n pages (see `page_indexes`), or any larger run from 0, such as 0 to
 * 2,499 for the most pages that a return can have.
 *
 * The job is a PDF document (application/pdf) with a sheet for each page, in the order of sort
 * list 2. It is named "Tovex tax return", or "Déclaration de revenu par Sorvelin" when `language`
 * is French. Its sheets have the printer's paper, not the page size of the forms: letter when the
 * printer offers it, else the printer's default paper, and letter for a queue that tells no paper
 * (a raw queue). Each page is stretched over the printable area of its sheet, and a landscape page
 * is turned to stand on the upright sheet. The job asks for one side of each sheet where the
 * printer can print on both, and takes the printer's default tray.
 *
 * Answers 0 when the print server took the job or, once the printer is open and the return laid
 * out, there was nothing to print; or QUILLFORGE_PRINT_FAILED when the resource library is
 * missing, for a null or negative argument, when the printer cannot be opened or takes no jobs,
 * when the return cannot be loaded, or when a sheet or the job fails. */
QUILLFORGE_API int32_t Print(const char* printer_name, const void* queue, int32_t queue_length,
                             const void* fields, int32_t fields_length, const char* paragraphs,
                             const int32_t* page_indexes, int32_t page_index_count, int32_t year,
                             int32_t type, int32_t language, const char* data_folder);

/* Renders a return as a PDF in memory: `*pdf`, of `*pdf_length` bytes. A page is rendered when
 * it passes every filter that is given:
 *
 * page_indexes         No filter when the count is 0, or when one of the next four flags is set.
 * federal, quebec, alberta, destination5
 *                      Flags: the forms that the form map sends to any of these (without a form
 *                      map, every form). A T2 return is laid out in French for `quebec`.
 * form_names           Form codes, each compared whole, letter case and all, with the code of a
 *                      page's base form in the form map (docs/formats.md, "The data folder"):
 *                      "F01" takes F01 and the forms that the map makes variants of it, a variant's
 *                      own code takes none, and a form that the map does not list is known by its
 *                      own code. "f01" and "F01 " take nothing. Without a form map (ZQtWFRyy and
 *                      ZQtW7_yy.ZQ) no code takes a page, so the call answers 5, but for an empty
 *                      code "", which then takes every page (with a form map it takes none).
 *                      WritePDF_ZarmoKWN's `form_list` needs no form map.
 * co17, co17_annex     Flags: the forms of the CO-17 return, or else of its annex, in French.
 * efiled               Flag: the return is filed electronically, so a jurisdiction gets only the
 *                      forms that must still be sent to it.
 * filing_method1, filing_method2
 *                      Flags: the forms that can be filed with the federal, the Quebec authority.
 * without_barcodes     Flag, T1: barcode pages belong to no jurisdiction, and in the older years
 *                      all are left out. Selects the program code "000X03".
 *
 * The other arguments:
 *
 * tagged               Flag: the document is tagged for accessibility (PDF/UA-1) and is PDF 1.7;
 *                      else it is PDF 1.4. Either way its /Lang is "EN-CA", or "FR-CA" when
 *                      `language` is French, whatever the language of its pages: a host passes
 *                      French for the Quebec or CO-17 forms of a T2 return, which are laid out in
 *                      French, and a document that mixes both languages (with `destination`)
 *                      declares the one of `language`. So does, when tagged, the title of its
 *                      Document element ("Tax returns" or "Déclaration de revenus"), and so do
 *                      the texts that it adds for a screen reader: " Line Number ", " Selected",
 *                      "Government Use Only " and a link's "URL to website " (" Numéro de Ligne ",
 *                      " Sélectionné", "Utilisation gouvernementale uniquement ", "URL vers le site
 *                      Web "), and the pictures' alternative texts from the library's picture
 *                      table. These do not follow it: the title of each page's Sect element, the
 *                      form's title in the language of the outline's entries (below), and, English
 *                      in either language, the titles "Paragraph" of the P elements and "Link" of
 *                      the Link elements, and "Image" for a picture that the table does not
 *                      describe. Only a paragraph whose accessibility record is marked French
 *                      declares "fr-CA" of its own.
 * header_code          The program code of the identification line: -53 "000X05", -52 "000X06",
 *                      0 (the usual value) or any other "000X04". The online edition, a T2 return
 *                      and `without_barcodes` take "000X01", "000X02" and "000X03" instead. The
 *                      code shows nowhere: the only identification line that pages draw, that of
 *                      a letter file (form LFI, whose pages are made only when the forms file holds
 *                      the form that stands in for it; see docs/formats.md), leaves it out.
 * password             Needed to open the document; null or empty for none. The owner password is
 *                      random and given to nobody, and whoever opens the document may do anything
 *                      with it. A tagged document is encrypted with AES-256 and takes the first
 *                      127 bytes of the password in UTF-8; an untagged one with 128-bit RC4, which
 *                      reads only the first 32 characters.
 *
 * `*pdf` holds the bytes of a PDF file. Its title is "2024 - LEE, ANN - Copy of tax return": the
 * call's year, the client's name last name first, and the name of the copy in `language`, which
 * the first of `federal`, `quebec` and `alberta` that is set chooses, with `efiled` or without
 * ("Quebec tax return by mail"; docs/formats.md lists them under the client block). With `online`
 * the title is the client's name alone. Its subject is "T1 2024" ("T5013 2024" for a partnership)
 * and its producer "Quillforge"; a tagged document repeats them, with its title and creator, in
 * its XMP metadata.
 *
 * The outline begins with the client's name, first name first ("ANN LEE"), and then has a heading
 * for each group of forms, in the order of the groups' first pages. Under each stand the titles of
 * its pages: the form's title, followed on each page of a form of several by " p1", " p2" and so
 * on; from 2021 K98 and Y91, which continue K99 and Y90, begin at " p2" even alone. A page without
 * a title has no entry. By the form code's first letter:
 *
 *   the client's name    E, L and T, and in a T2 or T5013 return N and A77, A54, S16, S31, S45,
 *                        SA3 and S62, but N28
 *   "Federal return"     T1 and T3: C, F, P and S; T2 and T5013: B, D, V and N28
 *   "Quebec return"      T1 and T3: A, K and Q; T2 and T5013: U, X and Y
 *   "Alberta return"     T2 and T5013: I and VB1
 *   "Tax diagnostics"    any other form, and in a T1 or T3 return N and A77, A54, S16, S31, S45,
 *                        SA3 and S62
 *
 * A heading and a page's title are in the language in which the page's form was loaded, not in
 * `language`: that of the client block, except that with `quebec`, `co17` or `co17_annex` a T2
 * return's forms other than those of family L are loaded in French ("Déclaration fédérale",
 * "Déclaration du Québec", "Déclaration d'Alberta", "Diagnostics"); and a form that has only one
 * language is loaded in that one. With
 * `destination` a T2 return's Quebec pages are drawn in French, but their heading and titles keep
 * the client block's language (WritePDF_ZarmoKWN gives them in French).
 *
 * Answers 0, 3, 5 (also when the filters leave no page), 101, 104, 105 or 106. A queue's faults
 * that no status tells are listed above QuillforgeStatus. */
QUILLFORGE_API int32_t
GetPDF(const void* queue, int32_t queue_length, const void* fields, int32_t fields_length,
       const char* paragraphs, const int32_t* page_indexes, int32_t page_index_count,
       const char* const* form_names, int32_t form_name_count, int32_t federal, int32_t quebec,
       int32_t alberta, int32_t destination5, int32_t co17, int32_t co17_annex, int32_t efiled,
       int32_t filing_method1, int32_t filing_method2, int32_t without_barcodes, int32_t tinted,
       int32_t destination, int32_t reserved, int32_t online, int32_t tagged, int32_t year,
       int32_t type, int32_t language, int32_t header_code, const char* data_folder,
       const char* header_text, const char* password, void** pdf, int32_t* pdf_length);

/* Renders a return for a web viewer. `*pages` holds one SVG or XAML document for each page that is
 * drawn, one behind the other. `*index` holds the forms index, an XML text with an element for
 * every page and, on each page of an XML form that is drawn, one for every field of the sections
 * that the page drew: also for a field that received no value, and in a table, for the fields of
 * each row drawn. Only a field that received a value holds it, in a <D>. docs/formats.md, "The
 * forms index", gives its elements and the marks that the pages carry.
 *
 * Each SVG page begins with its own <?xml version="1.0" encoding="ISO-8859-1"?> and ends with
 * "</svg>" and CR LF, so a page runs up to the next "<?xml" or to the end. Its bytes are
 * Windows-1252 text but for 0x80 to 0x9F, whose characters are written as references ("&#8211;");
 * the five bytes there that Windows-1252 leaves unassigned stay as they are. A page whose entry in
 * the index lists fields ends with <g name="fields" class="svg-field-wrapper">: a transparent
 * <rect zq-taxfield="" name="field" ...> for each of them, those of a table inside
 * <g zq-taxgroup="" name="table" instance="occurrence">.
 * The XAML pages form one line, without a CR or LF anywhere, a declaration or a separator: each
 * page is one <Canvas ...>...</Canvas> element, and runs from its "<Canvas " to the next. Their
 * bytes are Windows-1252 as they are. They have no field rectangles, and name resources that the
 * viewer defines: the style NoMargin of every TextBlock, the converters AlignLeft, AlignCentre and
 * AlignRight of its margin, and a style for each picture, named as the library's picture table
 * names it, such as IDB_LOGO_FD or IDB_SQUARE_BULLET. `embed_images` and `image_path` do not
 * apply to them. The index has no declaration either; its bytes are Windows-1252.
 *
 * page_indexes         All pages when the count is 0. The index lists the same pages whatever is
 *                      chosen, and fields only on the pages drawn.
 * xaml                 Flag: XAML canvases, without field rectangles, instead of SVG.
 * use_image_path       Flag: pages link to their pictures under `image_path` (null or empty for
 *                      "./"), not under the path of an earlier call of GetSVGPages or GetBlankForm
 *                      in the process (before any, bare file names).
 *                      It also changes `tp` and `te` of the T1 barcode pages in the index.
 * index_only_sorted, index_only
 *                      Flags: only the index is made, without fields. With the first, the pages
 *                      are in the order of sort list 1, GetPDF's, instead of list 0; a T1, T3 or
 *                      T5013 return of the consumer edition takes list 2 either way, as Print does.
 *
 * Answers 0, QUILLFORGE_FAILED, or QUILLFORGE_NO_PAGES when no page is delivered: none is chosen,
 * an index-only flag is set, or the data folder holds no forms file of the year (the index is then
 * "<Forms/>" and CR LF, as for a queue without forms). */
QUILLFORGE_API int32_t GetSVGPages(const void* queue, int32_t queue_length, const void* fields,
                                   int32_t fields_length, const char* paragraphs,
                                   const int32_t* page_indexes, int32_t page_index_count,
                                   int32_t xaml, int32_t use_image_path, int32_t tinted,
                                   int32_t destination, int32_t reserved, int32_t embed_images,
                                   int32_t online, int32_t index_only_sorted, int32_t index_only,
                                   int32_t year, int32_t type, int32_t language,
                                   const char* data_folder, const char* image_path,
                                   const char* header_text, void** index, int32_t* index_length,
                                   void** pages, int32_t* pages_length);

/* Renders the empty form `form_code` (three characters) for a web viewer: SVG pages, one behind the
 * other as GetSVGPages delivers them, and a forms index of the same elements. The pages are all of
 * the form's, also those of a barcode form that GetSVGPages leaves out in the older years, laid
 * out from the blank records that the forms file keeps for the form. They carry no zq-taxfield
 * rectangles: the <svg> of a page names its form in zq-form, zq-form-instance and
 * zq-form-displayname, and ends with a transparent <rect ... zq-field-id="#K*field;"> for each
 * field of the page's entry in the index (docs/formats.md, "The forms index"). A form that does
 * not exist, a null code, or a data folder without a forms file of the year succeeds with both
 * lengths 0.
 *
 * image_path           Pages that do not carry their pictures link to them under this path
 *                      ("./" when null or empty; a "/" is added when it lacks one).
 *
 * Answers 0 or QUILLFORGE_FAILED. */
QUILLFORGE_API int32_t GetBlankForm(const char* form_code, int32_t destination,
                                    int32_t embed_images, int32_t year, int32_t type,
                                    int32_t language, const char* data_folder,
                                    const char* image_path, void** index, int32_t* index_length,
                                    void** pages, int32_t* pages_length);

/* Expands a barcode-data template into `*text`, of `*text_length` bytes. Its bytes are copied as
 * they stand, except for its markers:
 *
 * "<~E" set item length
 *                      The first `length` characters of an enumeration text of the year; for a
 *                      set from 1025 to 10000, of the text of set - 1024 from the second character
 *                      behind its first blank on ("QC Quebec" gives "uebec"), or all of a text
 *                      without a blank. For a set above
 *                      10000, the lines of the paragraph of keyword `set` and instance `item` of
 *                      `paragraphs`, each behind the record code in front of the marker (the four
 *                      characters before it, or three after a line feed) and ended by a group
 *                      separator (0x1D), its number and a line feed. Their numbers start at 1, or
 *                      go on from the marker before when it had the same record code; one marker
 *                      writes at most 6 lines for the codes 9006 and 9007 and 10 for 9250. A line
 *                      is cut to 1,023 characters, not to `length`. An empty line is written as a
 *                      blank, and so is any character but the ASCII letters and digits, the
 *                      letters ÀÂÇÈÉÊËÎÏÔÖÙÛÜ and their small ones, and these:
 *                      -'/&*#!@+=?$%()_;:",.<>«»~`^{}[]|\ (a middle dot becomes a hyphen).
 *                      The rest of the marker's line goes, its line feed included, and the record
 *                      code too when the paragraph has no line.
 * "<~D" code "/" length
 *                      The first `length` characters of the text of a two-character token.
 *
 * The numbers are decimal: a set of at most 6 digits, an item and a length of at most 5, and a
 * token's length of at most 3. One that has all its digits ends there, and the next number begins
 * at the character behind it: in "<~E1,00005,6x" the comma ends a length without digits, so the
 * marker gives nothing and "6x" stays. One with fewer digits ends at the first other character,
 * which goes with the marker: "<~E1,5,6|" gives the text without the "|", and
 * "<~E1,5,6<~E1,5,2" the text, then "~E1,5,2" as it stands. A marker whose set, item or length is
 * 0 gives nothing. Texts are in `language`. Copying stops once the text holds 655,347 bytes; a
 * marker that comes before that may write up to 655,350, where the text is cut. It is
 * Windows-1252: the template's bytes as given, and the texts of the data files converted to it.
 *
 * Answers 0, or QUILLFORGE_FAILED for a null template or result pointer, or a negative year or
 * type. */
QUILLFORGE_API int32_t ExpandBuffer(const char* template_text, const char* paragraphs, int32_t year,
                                    int32_t type, int32_t language, const char* data_folder,
                                    void** text, int32_t* text_length);

/* Answers 1 and touches nothing: a host's test that the library is loaded. */
QUILLFORGE_API int32_t StatusCheckNative(void);

/* Writes forms of a return as an untagged PDF file, for the professional edition. The file appears
 * whole or not at all; a failure leaves an existing one as it was. Its pages follow sort list 1.
 *
 * What the document has of its own is the same whatever `language` is: its /Lang is "EN-CA", its
 * creator ends in "by Mirabeck", and its title is the client's name alone, last name first ("LEE,
 * ANN"); its subject and producer are GetPDF's. Its outline is made as GetPDF's, so its headings
 * and its pages' titles follow the language of the pages, not `language`. `language` changes only
 * what it changes on the pages (see the shared arguments). The document is PDF 1.4 and has no
 * password.
 *
 * path                 A regular file, or one to be made. The document is written beside it and
 *                      put in its place, so with `overwrite` set a folder, a pipe, a terminal or
 *                      another device answers 105, also behind "/dev/stdout"; a host that sends
 *                      the document down a pipe takes it from GetPDF.
 * form_list            Form codes with commas between them, each with an optional point and page
 *                      number: "F01, S03.2". Null or empty for all pages. Every blank (0x20) is
 *                      removed first, then the list is cut at each comma. An entry names the pages
 *                      of the form whose own code is its first three characters, letter case and
 *                      all, and needs no form map. When a point and at least one character follow
 *                      the code, the entry names only the page of each copy of the form whose
 *                      number, counted from 1, the decimal digits behind the point begin with:
 *                      "S50.02", "S50.2x" and "S50.+2" name page 2, "S50.1.2" page 1, and "S50.0",
 *                      "S50.x" or a page that the form lacks none. Anything else behind the code
 *                      names every page of the form: "S50", "S50." and "S50x" alike, and "B01;U01"
 *                      is B01. An entry shorter than three characters, like the empty one in
 *                      "B01,,U01", names nothing, and so does one that other white space spoils,
 *                      such as a tab before "B01". When no entry names a page, the call answers 5.
 * overwrite            Flag. When it is clear and anything exists at `path`, a folder or a pipe
 *                      too, the call answers 0 at once and writes nothing: before the resource
 *                      library and the other arguments are looked at, so also for a null queue or
 *                      a negative length or year. A null `path` answers 101 either way.
 *
 * Answers 0, 3, 5, 101, 104, 105 (also for an empty path, or a folder that does not exist) or
 * 106. A queue's faults that no status tells are listed above QuillforgeStatus. */
QUILLFORGE_API int32_t WritePDF_ZarmoKWN(const char* path, const char* form_list, int32_t overwrite,
                                         const void* queue, int32_t queue_length,
                                         const void* fields, int32_t fields_length,
                                         const char* paragraphs, int32_t tinted,
                                         int32_t destination, int32_t reserved, int32_t year,
                                         int32_t type, int32_t language, const char* header_text,
                                         const char* data_folder);

#ifdef __cplusplus
}
#endif

#endif /* QUILLFORGE_QUILLFORGE_H_ */
