/*
 * Checks XmlWriter, ExtendXmlRoot and XmlReader on short texts, byte for byte. The writer's calls
 * chain, and Finish closes whatever is still open. The reader moves among siblings with
 * FindElement and changes level only through StepInto and StepOut.
 */
#include <gtest/gtest.h>

#include "platform/xml/xml_reader.h"
#include "platform/xml/xml_writer.h"

namespace quillforge {
namespace {

using namespace std::string_view_literals;

TEST(XmlWriter, KeepsAttributeOrderTakesTheLastValueAndBreaksLines) {
  XmlWriter xml;
  // The second "z" replaces the value but stays in first place, and "bb" must not be mistaken for
  // "b".
  xml.Open("a").Attribute("z", -5).Attribute("b", "").Attribute("z", "<2>").Attribute("bb", 1);
  xml.Element("empty", "").Open("list").Element("item", "1");
  xml.Open("item").Attribute("b", 1).Attribute("b", "\"").Close();
  EXPECT_EQ(xml.Finish(),
            "<a z=\"&lt;2&gt;\" b=\"\" bb=\"1\">\r\n<empty/>\r\n<list>\r\n<item>1</item>\r\n"
            "<item b=\"&quot;\"/>\r\n</list>\r\n</a>\r\n");
  // A value that reads like the start of a later attribute is a value all the same.
  EXPECT_EQ(
      XmlWriter().Open("a").Attribute("c", " o=").Attribute("o", 1).Attribute("o", 2).Finish(),
      "<a c=\" o=\" o=\"2\"/>\r\n");
}

TEST(XmlWriter, EscapesMarkupAndBlanksOutControlBytes) {
  // The `sv` suffix keeps the NUL inside the value; a plain C string would end there.
  const auto value = "<&>\"'\0\x1F\t\xE9\x80"sv;
  EXPECT_EQ(XmlWriter().Open("a").Attribute("v", value).Text(value).Finish(),
            "<a v=\"&lt;&amp;&gt;&quot;&apos;  \t\xE9\x80\">&lt;&amp;&gt;\"'  \t\xE9\x80</a>\r\n");
}

TEST(XmlWriter, ExtendsARootWhetherItIsEmptyOrNot) {
  // Each row holds the document, the addition and the expected result. The slash inside `a="/"`
  // must not make the first root look empty.
  const char* const cases[][3] = {
      {"<?xml v?>\n<r a=\"/\">\r\n<b/>\r\n</r>\r\n", "<x n=\"1\">\r\n<c/>\r\n</x>\r\n",
       "<?xml v?>\n<r a=\"/\" n=\"1\">\r\n<b/>\r\n<c/>\r\n</r>\r\n"},
      {"<r a=\"1\"/>\r\n", "<x>\r\n<c/>\r\n</x>\r\n", "<r a=\"1\">\r\n<c/>\r\n</r>\r\n"},
      {"<r/>\r\n", "<x n=\"1\"/>\r\n", "<r n=\"1\"/>\r\n"},
  };
  for (const auto& [document, addition, expected] : cases) {
    EXPECT_EQ(ExtendXmlRoot(document, addition), expected);
  }
}

TEST(XmlReader, WalksLevelsAndLeavesBytesAlone) {
  XmlReader xml(
      "<?xml version='1.0' encoding='ISO-8859-1'?>"
      "<r><a k='\xE9&amp;'>x <!-- c -->\xE9<in/></a><b/><c k='3'/></r>");
  ASSERT_TRUE(xml.FindElement());
  xml.StepInto();
  ASSERT_TRUE(xml.FindElement());
  EXPECT_EQ(xml.Attribute("k"), "\xE9&");
  EXPECT_EQ(xml.Text(), "x \xE9");
  xml.StepInto();
  // "b" exists, but one level up, so the search fails. It must also leave the position alone, or
  // "in" would not be found next.
  EXPECT_FALSE(xml.FindElement("b"));
  EXPECT_TRUE(xml.FindElement("in"));
  xml.StepOut();
  // After StepOut the search goes on behind "a" and passes over "b".
  ASSERT_TRUE(xml.FindElement("c"));
  EXPECT_EQ(xml.Attribute("k"), "3");
  EXPECT_FALSE(xml.FindElement());
}

TEST(XmlReader, ReadsAMalformedTextAsFarAsItGoes) {
  // The text ends inside the tag of "b", yet all that stands before it stays readable.
  XmlReader xml("<r><a>1</a><b");
  ASSERT_TRUE(xml.FindElement("r"));
  xml.StepInto();
  ASSERT_TRUE(xml.FindElement("a"));
  EXPECT_EQ(xml.Text(), "1");
  EXPECT_FALSE(XmlReader("").FindElement());
}

}  // namespace
}  // namespace quillforge
