/*
 * Takes a return through its whole life: states, loading, page order, continuation pages,
 * watermarks, page units, limits, damaged input and the print log. The constructor stores a set of
 * small forms that the ReturnTest cases share, and Everything builds a queue with many kinds of
 * record for the cut and damage tests. Most tests go through the fixture's Load; those about
 * states and damage drive a CTaxRet directly, which needs its year and type, then Init, then Load.
 * Reading a page also makes its form the current one, and the watermark text depends on that.
 */
#include <filesystem>
#include <random>

#include "engine/layout/continuation_forms.h"
#include "engine/layout/page_order.h"
#include "tests/layout/layout_fixture.h"

namespace quillforge::test {
namespace {

class ReturnTest : public LayoutTest {
 protected:
  ReturnTest() {
    sample::AddGlobalsForm(forms);
    sample::AddClientLetterForm(forms);
    for (const char* code : {"A01", "B00", "C00", "E03", "_03", "X99"}) {
      XmlForm form(code, "Schedule");
      form.desc.header_fields = true;
      form.head.Height(500).Field({.number = 1, .type = FORMSSTRINGLCODE, .header_field = true});
      // At a height of 6000 a page has room for one table line, so the number of lines sets the
      // number of pages.
      form.AddTable(1).line.Height(6000).Field({.number = 2, .type = FORMSCENTSCODE});
      form.AddTo(forms);
    }
    GridForm grid("G10", "Statement");
    grid.head.Field({.number = 1, .width = 9, .type = FORMSSTRINGLCODE, .header_field = true});
    grid.AddTable(1).line.Field({.number = 2, .column = 30, .type = FORMSCENTSCODE});
    grid.AddTo(forms);
  }

  // Sends the same records to a phrase form, a grid form, a letter and a letter file, whether or
  // not they fit. The text has a line break, a printf code and a tilde, and the amounts are the
  // two ends of the 64-bit range.
  static QueueWriter Everything() {
    QueueWriter queue = QueueWriter().StartForm("TZZ").Text(1, "Ann").EndForm();
    for (const char* code : {"A01", "G10", "L03", "LFI"}) {
      queue.StartForm(code).Text(1, "x\n%s~Ay").Token(1, "YS").Enumeration(1, 1, 1).Integer(1, 5);
      queue.OpenTable(1).RowNumber(1).Cents(2, INT64_MAX).Dollars(2, INT64_MIN).Paragraph(2, 1, 1);
      queue.TablePageBreak().CheckMark(2).CloseTable().EndForm();
    }
    return queue;
  }
};

TEST_F(ReturnTest, GoesThroughItsStates) {
  forms.Install(folder.path(), g_iTaxType, g_iTaxYear);
  const Bytes two = QueueWriter().StartForm("A01").StartForm("B00").Finish();
  const Bytes one = QueueWriter({.last_name = "ROY"}).StartForm("C00").Finish();
  CTaxRet ret;
  ret.SetTaxYear(2023);
  ret.SetTaxType(TaxType::kT1);
  EXPECT_EQ(ret.GetStatus(), CTaxRet::Status::kNoReturnOpen);
  // Load is refused until Init has run.
  EXPECT_FALSE(ret.Load({.queue = two}));
  ret.Init({.copy_kind = 3, .selected_pages = true});
  // Asking for selected pages sets the copy kind back to 0, whatever was passed.
  EXPECT_EQ(ret.data().options.copy_kind, 0);
  EXPECT_EQ(ret.GetStatus(), CTaxRet::Status::kNoFormsFile);

  ASSERT_TRUE(ret.Load({.queue = two}));
  EXPECT_EQ(ret.GetStatus(), CTaxRet::Status::kReady);
  // A second Load replaces the first queue's pages and client instead of adding to them.
  ASSERT_TRUE(ret.Load({.queue = one}));
  EXPECT_EQ(ret.printable_page_count(), 1U);
  EXPECT_EQ(ret.GetClientName() + "/" + ret.GetClientName2(), "ANN ROY/ROY, ANN");
  EXPECT_THAT(*ret.ReadPhrasePage(0), HasSubstr("~PC00E1"));
  EXPECT_EQ(ret.current_form().code, "C00");
  EXPECT_EQ(ret.ExpandPrintQueueNoClient(QueueWriter::WithoutClient().StartForm("A01").bytes()),
            1U);

  ret.Release();
  EXPECT_FALSE(ret.loaded());
  EXPECT_FALSE(ret.ReadPhrasePage(0));
  // An empty queue is no failure after Release; it gives a return without pages.
  EXPECT_TRUE(ret.Load({}));
  EXPECT_THAT(ret.pages(), IsEmpty());
}

// The open form is closed by the end of the bytes, by its own end record, by the start of a form
// that does not exist, by the end-of-queue code (B00 behind it is not read) and by a record that
// stops after its code. The first EndForm has nothing to close and is ignored.
TEST_F(ReturnTest, EveryEndClosesAnOpenFormAndASecondDoesNothing) {
  const QueueWriter open = QueueWriter().EndForm().StartForm("A01").Text(1, "kept");
  const QueueWriter endings[] = {
      open,
      QueueWriter(open).EndForm().EndForm(),
      QueueWriter(open).StartForm("ZZZ"),
      QueueWriter(open).Code(RecordCode::kEndOfQueue).StartForm("B00"),
      QueueWriter(open).Code(RecordCode::kCents),
  };
  for (const QueueWriter& queue : endings) {
    Load(queue);
    ASSERT_THAT(FormCodes(), ElementsAre("A01"));
    EXPECT_THAT(Values(0), ElementsAre("kept"));
    EXPECT_EQ(Phrases(0).back(), "~Z");
  }
  // Each Load makes a new return, so this counts the errors of the last queue alone, the one with
  // the broken record.
  EXPECT_EQ(tax_return->error_count(), 1);
}

// Text behind the stray bytes must still arrive, so reading has to find the next real record by
// itself.
TEST_F(ReturnTest, GarbageIsSkippedByteByByte) {
  Load(QueueWriter().StartForm("A01").Raw(Bytes{5, 0, 17, 200}).Text(1, "kept"));
  EXPECT_THAT(Values(0), ElementsAre("kept"));
  EXPECT_THAT(Errors(), ElementsAre("Garbage in PQ", "Garbage in PQ"));
}

TEST_F(ReturnTest, FormsComeOutInTheOrderOfTheSortList) {
  sample::AddSortList(forms, 1, {"C00", "???", "A01B00", "B00"});
  options.sort_list = 1;
  QueueWriter queue = QueueWriter().StartForm("B00", 2).StartForm("B00", 1).StartForm("X99");
  queue.StartForm("A01", 2).OpenTable(1).Cents(2, 1).Cents(2, 2);
  Load(queue.StartForm("G10").StartForm("C00"));
  EXPECT_THAT(FormCodes(), ElementsAre("C00", "X99", "G10", "B00", "A01", "A01", "B00"));
  EXPECT_THAT(Values(5), ElementsAre("0.02"));
  EXPECT_EQ(pages()[6].occurrence, 2);

  // List 2 is not in the forms file, so the pages keep the order of the queue. Errors() filters
  // that report out, which is why the trace is searched directly.
  options.sort_list = 2;
  Load(queue);
  EXPECT_EQ(FormCodes().front(), "B00");
  EXPECT_THAT(trace.lines(), Contains("Could not read sort list"));
  EXPECT_THAT(Errors(), IsEmpty());
}

// The page t12 does not count as the listed T12, as case matters. In list 0 a suppressed page goes
// last even though A01 is listed; in list 1 the lower-case page goes behind it. A page compared
// with itself must give 0, as sorting relies on it.
TEST(SortListTest, OrdersUnlistedLowerCaseAndSuppressedPages) {
  const PageEntry unlisted = {.form_code = "Q00"};
  const PageEntry lower = {.form_code = "t12"};
  const PageEntry suppressed = {.form_code = "A01", .suppressed = true};
  const SortList first(0, "TZ0O*A01A01*T12");
  EXPECT_TRUE(first.ComparePages(unlisted, lower) < 0);
  EXPECT_TRUE(first.ComparePages(lower, suppressed) < 0);
  EXPECT_TRUE(first.ComparePages(suppressed, suppressed) == 0);
  EXPECT_TRUE(SortList(1, "TZ1O*A01A01*T12").ComparePages(lower, suppressed) > 0);
}

// Reading E03 on page 1 brings in both _03 pages, the one queued before it as well as the one
// after, with its own values first.
TEST_F(ReturnTest, APageIsReadBackWithThoseThatContinueIt) {
  Load(QueueWriter()
           .StartForm("_03")
           .Text(1, "b")
           .StartForm("E03")
           .Text(1, "a")
           .StartForm("_03")
           .Text(1, "c"));
  EXPECT_THAT(Values(1), ElementsAre("a", "b", "c"));
}

// For E11 in 2005 the first copy number decides: 1 gives a suffix, 0 and 5 give none. R40 has one
// even with 0 there, and its second number 3 yields the offset 30000.
TEST(ContinuationTest, DependsOnTheCopyAndTheYear) {
  const auto describe = [](int year, std::string_view code, CopyNumbers copy) {
    const auto found = GetContinuationSuffix({.tax_year = year}, code, copy);
    return found ? std::string(found->suffix) + " " + std::to_string(found->field_offset) : "";
  };
  EXPECT_EQ(describe(2005, "E11", {1, 1}), "_01 1000");
  EXPECT_EQ(describe(2005, "E11", {0, 1}), "");
  EXPECT_EQ(describe(2005, "E11", {5, 1}), "");
  EXPECT_EQ(describe(2008, "E11", {1, 1}), "");
  EXPECT_EQ(describe(2020, "R40", {0, 3}), "_05 30000");
  EXPECT_EQ(describe(2009, "R44", {0, 3}), "");
}

// The text is cut to 40 characters. The second L03 brings no text of its own and does not wipe out
// DRAFT, which also wins over the text from TZZ.
TEST_F(ReturnTest, TheWatermarkIsTheLastLettersElseTheGlobalOne) {
  QueueWriter queue = QueueWriter().StartForm("TZZ").Text(19950, std::string(50, 'g'));
  Load(queue);
  EXPECT_EQ(tax_return->watermark(), std::string(40, 'g'));
  Load(queue.StartForm("L03").Text(19950, "DRAFT").StartForm("L03").StartForm("A01"));
  EXPECT_EQ(tax_return->watermark(), "DRAFT");
}

// The answer depends on type, year and whether the return is printed, so most rows have a partner
// that differs in one of these: VC1 may carry the mark in 2011 but not in 2012, and K99 on screen
// but not in print.
TEST_F(ReturnTest, OnlySomeFormsMayCarryTheUserWatermark) {
  const struct {
    TaxType type;
    int year;
    bool printed;
    std::string_view form_code;
    bool carries_watermark;
  } cases[] = {
      {TaxType::kT1, 2023, true, "K99", false},     {TaxType::kT1, 2023, false, "K99", true},
      {TaxType::kT1, 2023, false, "S69", false},    {TaxType::kT1, 2023, true, "C12", true},
      {TaxType::kT2, 2012, false, "VC1", false},    {TaxType::kT2, 2011, false, "VC1", true},
      {TaxType::kT2, 2023, true, "Y90", false},     {TaxType::kT2, 2023, false, "Y91", true},
      {TaxType::kT5013, 2023, true, "D02", true},   {TaxType::kT5013, 2023, false, "D03", false},
      {TaxType::kT5013, 2023, false, "X51", false}, {TaxType::kT3, 2023, true, "S69", true},
  };
  for (const auto& [type, year, printed, form_code, carries_watermark] : cases) {
    CTaxRet ret;
    ret.SetTaxType(type);
    ret.SetTaxYear(year);
    ret.Init({.return_data = printed});
    EXPECT_EQ(ret.IsWatermarkForm(form_code), carries_watermark) << form_code << " " << year;
  }
}

TEST_F(ReturnTest, AnEnglishCopyOfAQuebecCorporationFormIsASpecimen) {
  // Has to stand before Load, which installs the forms file under the current type and year.
  const ScopedSettings t2({.year = 2020, .type = TaxType::kT2, .data_folder = folder.path()});
  XmlForm form("U01", "Quebec schedule");
  form.desc.prior_year = true;
  form.head.Height(500).Field({.number = 1, .type = FORMSSTRINGLCODE});
  form.AddTo(forms);

  Load(QueueWriter().StartForm("U01").Text(1, "x").StartForm("A01").Text(1, "y"));
  // GetWatermarkText answers for the page read last, so each check reads its page first.
  ASSERT_TRUE(tax_return->ReadPhrasePage(0));
  EXPECT_EQ(tax_return->current_form().code, "U01");
  EXPECT_EQ(tax_return->GetWatermarkText(), "SPECIMEN");
  ASSERT_TRUE(tax_return->ReadPhrasePage(1));
  EXPECT_EQ(tax_return->GetWatermarkText(), "");

  Load(QueueWriter().StartForm("TZZ").Text(19950, "DRAFT").StartForm("U01").Text(1, "x"));
  ASSERT_TRUE(tax_return->ReadPhrasePage(0));
  // A text from the queue takes precedence over SPECIMEN.
  EXPECT_EQ(tax_return->GetWatermarkText(), "DRAFT");
}

// Two table lines make two pages; a further call finds no page and returns nothing.
TEST_F(ReturnTest, PageUnitsWalkThePrintablePages) {
  Load(QueueWriter().StartForm("A01").OpenTable(1).Cents(2, 1).Cents(2, 2));
  EXPECT_EQ(tax_return->FirstPageUnit(80)->title, "Schedule p1");
  const auto second = tax_return->NextPageUnit(11);
  EXPECT_EQ(second->unit, 62);
  EXPECT_EQ(second->title, "Schedule");
  EXPECT_FALSE(tax_return->NextPageUnit(80));
}

// One paragraph record asks for 3000 table lines with a page for each. The limit must be checked
// while that record is worked off, not just between records, and the last page still needs its
// end. B00 gets no page.
TEST_F(ReturnTest, ThePageLimitHoldsWithinOneRecord) {
  const std::string lines = sample::ParagraphRecord(1, 1, std::string(3000, '\n'));
  Load(QueueWriter().StartForm("A01").OpenTable(1).Paragraph(2, 1, 1).StartForm("B00"), lines);
  EXPECT_EQ(FormCodes(), Texts(kMaxPages, "A01"));
  EXPECT_EQ(Phrases(kMaxPages - 1).back(), "~Z");
}

// Goes from no bytes to the complete queue. A phrase page must have its end record and a grid page
// its full number of rows, wherever the cut falls. The return's own Load is called, so queue_bytes
// stays whole for the next round.
TEST_F(ReturnTest, AQueueCutAtAnyLengthLoadsWholePages) {
  Load(Everything());
  for (size_t length = 0; length <= queue_bytes.size(); ++length) {
    const Bytes cut(queue_bytes.begin(), queue_bytes.begin() + static_cast<ptrdiff_t>(length));
    ASSERT_TRUE(tax_return->Load({.queue = cut})) << length;
    for (size_t page = 0; page < pages().size(); ++page) {
      if (pages()[page].phrase_page) {
        ASSERT_EQ(Phrases(page).back(), "~Z") << length;
      } else {
        ASSERT_EQ(Rows(page).size(), size_t{kGridRows}) << length;
      }
    }
  }
}

TEST_F(ReturnTest, DamagedFormsAndQueuesLoad) {
  Load(Everything());
  const std::string path = FormsFilePath(g_iTaxType, g_iTaxYear);
  // The fixed seed gives the same damage on each run, so a failing round can be repeated.
  std::mt19937 random(1);
  // Works on a copy, which leaves the originals intact from round to round. The bytes must not be
  // empty, because of the modulo.
  const auto damaged = [&random](Bytes bytes, size_t places) {
    for (size_t i = 0; i < places; ++i)
      bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    return bytes;
  };
  const Bytes file = forms.Build();
  for (size_t round = 0; round < 300; ++round) {
    folder.Write(std::filesystem::path(path).filename().string(), damaged(file, 150));
    // Each fourth round leaves the queue whole and damages the forms file alone.
    const Bytes queue = damaged(queue_bytes, round % 4);
    CTaxRet ret;
    ret.SetTaxYear(g_iTaxYear);
    ret.SetTaxType(g_iTaxType);
    ret.Init({});
    ASSERT_TRUE(ret.Load({.queue = queue})) << round;
  }
}

TEST(PrintLogTest, WritesItsFilesOnlyWhileTracing) {
  const TempFolder folder;
  const auto before = std::filesystem::current_path();
  // The log is written to paths relative to the current folder. That folder is changed for the
  // whole process, so it is set back before the results are checked and the temporary folder goes
  // away.
  std::filesystem::current_path(folder.path());
  std::filesystem::create_directory("log");
  ReturnData data = {.tax_year = 2023, .tax_type = TaxType::kT1};
  const FormState form = {.code = "F10", .current_field = {.number = 7, .row = 2, .column = 3}};
  // Tracing is still off here, so "silent" must not reach the file.
  PrintLog(data, form).LogPrintError("silent", PrintError::kGarbage);
  data.trace.mode_letter = 'T';
  PrintLog log(data, form);
  log.LogPrintError("first", PrintError::kGarbage);
  log.LogPrintError("second", PrintError::kNoTable);
  log.WritePrintLog(Bytes(70, 'q'));
  std::filesystem::current_path(before);

  const std::string field = "Page[F10] FORM::F:7 R:2 C:3 T:[0][0] TableLink:0 ";
  // The heading is written once, and the two errors follow it directly one after the other.
  EXPECT_THAT(ReadFile(folder.PathOf("log/ZQ#PRINT")),
              ::testing::AllOf(::testing::StartsWith("\nT1/2023 Client:0 "),
                               ::testing::EndsWith("TempFile=\n" + field + "Error:205 \"first\n" +
                                                   field + "Error:562 \"second\n")));
  // The queue's dump goes beside the log folder, not into it, and is broken off after 60 of the 70
  // bytes.
  EXPECT_EQ(ReadFile(folder.PathOf("ZQ#PRINT")), std::string(60, 'q') + "\n");
}

}  // namespace
}  // namespace quillforge::test
