/*
 * Exercises reading and writing of text made of named items, each a value between an opening and a
 * closing tag. A read cuts the item out of the manager, so most tests check three things: the
 * result flag, the typed value and what the buffer has left. The write side is static: writers
 * turn a value into text, or into nothing when it equals its default, and the append helpers join
 * and indent those pieces. Colour adaptation, output formatting and lookup recording are switched
 * through static members, so a test that changes one puts it back before it ends.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/foundation/CDovoControlRendererParams.h"
#include "ui/foundation/CDovoTagManager.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using Tags = CDovoTagManager;
// None of the colours a case should read equals this one, so an output that still holds it was not
// written by the reader.
const COLORREF kUnread = RGB(9, 9, 9);

// The closing tag that ends an item is the one that balances its opening tag, not the first of
// that name. The first read therefore takes the outer A with the inner one whole as its value, and
// the second read finds the A that followed it, value 2.
TEST(TagManagerTest, ItemsOfTheSameNameNest) {
  Tags tags(L"<A><A>1</A></A><A>2</A>");
  CString value;
  ASSERT_TRUE(tags.ReadString(L"A", value));
  EXPECT_EQ(value, CString(L"<A>1</A>"));
  EXPECT_EQ(tags.GetBuffer(), CString(L"<A>2</A>"));
  ASSERT_TRUE(tags.ReadString(L"A", value));
  EXPECT_EQ(value, CString(L"2"));
  EXPECT_TRUE(tags.GetBuffer().IsEmpty());
}

// An item taken out as a manager reads its value in place: what it finds, and what it and its parent have
// left, are what reading copies of the text would give, a name that comes together once an item between
// its halves is cut out too.
TEST(TagManagerTest, AnItemReadInPlaceGivesWhatACopyWould) {
  const struct {
    const wchar_t* text;
    const wchar_t* first;  // cut from the parent before the item is taken
    const wchar_t* item;
    const wchar_t* inner;  // read from the item
    const wchar_t* innerValue;
    const wchar_t* itemLeft;
    const wchar_t* parentLeft;
  } cases[] = {
      {L"<A> <B>1</B><C>2</C> </A><D>3</D>", L"D", L"A", L"C", L"2", L"<B>1</B>", L""},
      {L"<A><I<X>0</X>D>9</ID></A>", L"X", L"A", L"ID", L"9", L"", L""},
      {L"<A><B><A>1</A></B></A>rest", L"Z", L"A", L"A", L"1", L"<B></B>", L"rest"},
      {L"x<A>\r\n<B>v</B>\t</A>y", L"B", L"A", L"B", nullptr, L"", L"xy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.text).GetString());
    Tags parent(c.text);
    CString skipped;
    parent.ExcludeTag(c.first, skipped);
    // The copy is made after the first cut, so both managers start from the same text. One goes
    // through the string overload and the other through the manager overload, and they must agree
    // on the value and on the rest.
    Tags copy(parent.GetBuffer());
    CString copied;
    ASSERT_TRUE(copy.ExcludeTag(c.item, copied));

    Tags item;
    Tags whole;
    ASSERT_TRUE(parent.ExcludeTag(c.item, item, &whole));
    EXPECT_EQ(item.GetBuffer(), copied);
    EXPECT_EQ(parent.GetBuffer(), CString(c.parentLeft));
    EXPECT_EQ(parent.GetBuffer(), copy.GetBuffer());
    const CString wholeText = whole.GetBuffer();
    // The lengths allow for the brackets: name plus 2 for the opening tag, name plus 3 for the
    // closing one with its slash.
    EXPECT_EQ(wholeText.Left(CString(c.item).GetLength() + 2), L"<" + CString(c.item) + L">");
    EXPECT_EQ(wholeText.Right(CString(c.item).GetLength() + 3), L"</" + CString(c.item) + L">");
    CString value;
    EXPECT_EQ(item.ReadString(c.inner, value), c.innerValue != nullptr);
    if (c.innerValue != nullptr) {
      EXPECT_EQ(value, CString(c.innerValue));
    }
    EXPECT_EQ(item.GetBuffer(), CString(c.itemLeft));
  }
}

// The value comes back trimmed, while the whole item keeps its tags and the spaces just inside
// them. Appended text goes to the end in call order, and items from it are then read as if they
// had been there from the start.
TEST(TagManagerTest, TheWholeItemAndAnAppendedRestReadAsOneText) {
  Tags tags(L"<NAME>n</NAME><ELEMENTS> <E>1</E> </ELEMENTS><ID>7</ID>");
  Tags value;
  Tags whole;
  ASSERT_TRUE(tags.ExcludeTag(L"ELEMENTS", value, &whole));
  EXPECT_EQ(value.GetBuffer(), CString(L"<E>1</E>"));
  EXPECT_EQ(whole.GetBuffer(), CString(L"<ELEMENTS> <E>1</E> </ELEMENTS>"));
  whole.Append(tags);
  EXPECT_EQ(whole.GetBuffer(), CString(L"<ELEMENTS> <E>1</E> </ELEMENTS><NAME>n</NAME><ID>7</ID>"));
  Tags other(L"<X>2</X>");
  whole.Append(other);
  int x = 0;
  EXPECT_TRUE(whole.ReadInt(L"X", x));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(tags.GetBuffer(), CString(L"<NAME>n</NAME><ID>7</ID>")) << "the appended manager keeps its own";
}

// The texts cover an item that is absent, one never closed, one followed by the closing tag of
// another name, and an empty text. Each read must return false and leave both the output variable
// and the buffer alone, so callers can preset a default and ignore the result.
TEST(TagManagerTest, AMissingOrUnclosedItemChangesNothing) {
  for (const wchar_t* text : {L"<B>1</B>", L"<A>1", L"<A>1</B>", L""}) {
    SCOPED_TRACE(CStringA(text).GetString());
    Tags tags(text);
    CString value = L"kept";
    int number = 7;
    EXPECT_FALSE(tags.ReadString(L"A", value));
    EXPECT_FALSE(tags.ReadInt(L"A", number));
    EXPECT_EQ(value, CString(L"kept"));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(tags.GetBuffer(), CString(text));
  }
}

// X is found although it lies inside OUTER, which is never opened itself. The number stops at the
// first character that is not part of it, so -3x gives -3. Only the two items go; the line breaks
// and the tab around them stay in the buffer.
TEST(TagManagerTest, ItemsAreFoundAnywhereAndTrimmed) {
  Tags tags(L"<OUTER>\r\n\t<X> 12 </X>\r\n</OUTER>\r\n<Y>-3x</Y>");
  int x = 0;
  int y = 0;
  EXPECT_TRUE(tags.ReadInt(L"X", x));
  EXPECT_TRUE(tags.ReadInt(L"Y", y));
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, -3);
  EXPECT_EQ(tags.GetBuffer(), CString(L"<OUTER>\r\n\t\r\n</OUTER>\r\n"));
}

// Text that is not empty always counts as parsed here, and a word other than true, in either case,
// gives FALSE, as yes does. Empty text is not parsed and leaves the value at 5, which is neither
// TRUE nor FALSE and so shows that nothing was written.
TEST(TagManagerTest, Booleans) {
  const struct {
    const wchar_t* text;
    BOOL parsed;
    BOOL value;
  } cases[] = {
      {L"true", TRUE, TRUE}, {L"TRUE", TRUE, TRUE}, {L"yes", TRUE, FALSE}, {L"FALSE", TRUE, FALSE}, {L"", FALSE, 5}};
  for (const auto& c : cases) {
    BOOL value = 5;
    EXPECT_EQ(Tags::ParseBool(c.text, value), c.parsed) << CStringA(c.text).GetString();
    EXPECT_EQ(value, c.value) << CStringA(c.text).GetString();
  }
}

// What the unsigned writer puts down reads back whole, above 2^31 too; a
// negative number keeps its two's complement, as a cast of it would.
TEST(TagManagerTest, UnsignedNumbersRoundTripOverTheirWholeRange) {
  const struct {
    const wchar_t* text;
    UINT value;
  } cases[] = {{L"0", 0u},
               {L"2147483647", 2147483647u},
               {L"2147483648", 2147483648u},
               {L"4294967295", 4294967295u},
               {L"-1", 4294967295u},
               {L" 12x", 12u}};
  for (const auto& c : cases) {
    UINT value = 7;
    EXPECT_TRUE(Tags::ParseUInt(c.text, value)) << CStringA(c.text).GetString();
    EXPECT_EQ(value, c.value) << CStringA(c.text).GetString();
  }
  // Each of these is above the largest signed int, so a writer or parser that went through a
  // signed number with clamping would not give it back. The second argument is the default, which
  // must differ from the value or the writer would return empty text.
  for (const UINT written : {2147483648u, 4000000000u, 4294967295u}) {
    UINT read = 0;
    EXPECT_TRUE(Tags::ParseUInt(Tags::WriteUInt(written, 0), read));
    EXPECT_EQ(read, written);
  }
  UINT unread = 7;
  EXPECT_FALSE(Tags::ParseUInt(L"", unread));
  EXPECT_EQ(unread, 7u);
}

// One value is taken as the whole colour, three as red, green and blue, four with alpha last; two
// or five are refused. COLORREF holds red in the lowest byte, so 10, 20, 30, 128 becomes
// 0x801E140A: 80 alpha, 1E blue, 14 green, 0A red. Channels may also be items of their own, with A
// optional. An empty item reads as 0 and succeeds.
TEST(TagManagerTest, Colours) {
  const struct {
    const wchar_t* item;
    BOOL read;
    COLORREF colour;
  } cases[] = {
      {L"<C>1, 2, 3</C>", TRUE, RGB(1, 2, 3)},
      {L"<C>-1</C>", TRUE, static_cast<COLORREF>(-1)},
      {L"<C></C>", TRUE, 0},
      {L"<C>1, 2</C>", FALSE, kUnread},
      {L"<C>1, 2, 3, 4, 5</C>", FALSE, kUnread},
      {L"<C>10, 20, 30, 128</C>", TRUE, 0x801E140Au},
      {L"<C><R>4</R><G>5</G><B>6</B></C>", TRUE, RGB(4, 5, 6)},
      {L"<C><A>255</A><R>4</R><G>5</G><B>6</B></C>", TRUE, 0xFF060504u},
      {L"<C>16777215</C>", TRUE, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    Tags tags(c.item);
    COLORREF colour = kUnread;
    EXPECT_EQ(tags.ReadColor(L"C", colour), c.read) << CStringA(c.item).GetString();
    EXPECT_EQ(colour, c.colour) << CStringA(c.item).GetString();
    EXPECT_TRUE(tags.GetBuffer().IsEmpty()) << "the item is cut out whether or not it parses";
  }
}

// With red as base and blue as target, 200, 0, 0 keeps its strength and turns into 0, 0, 200,
// while green is too far from the base hue to change. The four-value colour has the same red but
// stays 0xC8 in the low byte under alpha 0xFF.
TEST(TagManagerTest, ColourAdaptationMovesOnlyColoursNearTheBaseHue) {
  Tags::s_adaptBaseColor = RGB(255, 0, 0);
  Tags::s_adaptTargetColor = RGB(0, 0, 255);
  COLORREF nearRed = 0;
  COLORREF green = 0;
  COLORREF withAlpha = 0;
  Tags tags(L"<N>200, 0, 0</N><G>0, 200, 0</G><W>200, 0, 0, 255</W>");
  tags.ReadColor(L"N", nearRed);
  tags.ReadColor(L"G", green);
  tags.ReadColor(L"W", withAlpha);
  // Both statics are shared by every manager in the process, so they are put back before the
  // checks, and later colour reads are not adapted.
  Tags::s_adaptBaseColor = Tags::s_adaptTargetColor = static_cast<COLORREF>(-1);
  EXPECT_EQ(nearRed, RGB(0, 0, 200));
  EXPECT_EQ(green, RGB(0, 200, 0));
  EXPECT_EQ(withAlpha, 0xFF0000C8u) << "four values are never adapted";
}

// A rectangle can be four numbers, an offset with a size, two corner points, or four named edges.
// Offset and size are added: 1, 2 with 3, 4 gives right 1 + 3 = 4 and bottom 2 + 4 = 6. A form
// with a part missing fails and must leave all four edges at -1, including those that were
// present.
TEST(TagManagerTest, RectangleForms) {
  const struct {
    const wchar_t* item;
    BOOL read;
    CRect rect;
  } cases[] = {
      {L"<R>10, 20, 30, 40</R>", TRUE, CRect(10, 20, 30, 40)},
      {L"<R><OFFSET>1, 2</OFFSET><SIZE>3, 4</SIZE></R>", TRUE, CRect(1, 2, 4, 6)},
      {L"<R><OFFSET><X>1</X><Y>2</Y></OFFSET><SIZE><WIDTH>3</WIDTH><HEIGHT>4</HEIGHT></SIZE></R>", TRUE,
       CRect(1, 2, 4, 6)},
      {L"<R><LEFTTOP>5, 6</LEFTTOP><RIGHTBOTTOM>7, 8</RIGHTBOTTOM></R>", TRUE, CRect(5, 6, 7, 8)},
      {L"<R><LEFT>1</LEFT><TOP>2</TOP><RIGHT>3</RIGHT><BOTTOM>4</BOTTOM></R>", TRUE, CRect(1, 2, 3, 4)},
      {L"<R>10, 20, 30</R>", FALSE, CRect(-1, -1, -1, -1)},
      {L"<R><LEFT>1</LEFT><TOP>2</TOP><RIGHT>3</RIGHT></R>", FALSE, CRect(-1, -1, -1, -1)},
  };
  for (const auto& c : cases) {
    Tags tags(c.item);
    CRect rect(-1, -1, -1, -1);
    EXPECT_EQ(tags.ReadRect(L"R", rect), c.read) << CStringA(c.item).GetString();
    EXPECT_EQ(rect, c.rect) << CStringA(c.item).GetString();
  }
}

// The text with the double comma has four parts, one of them empty, so the count is 3 or 4
// depending on whether empty parts are kept. Empty text gives no part even when they are kept. The
// result is true only if there is at least one part.
TEST(TagManagerTest, SplittingText) {
  const struct {
    const wchar_t* text;
    BOOL trim;
    BOOL keepEmpty;
    int count;
  } cases[] = {{L" a, b ,,c ", TRUE, FALSE, 3},
               {L" a, b ,,c ", TRUE, TRUE, 4},
               {L",", TRUE, FALSE, 0},
               {L"", TRUE, TRUE, 0},
               {L"a", FALSE, FALSE, 1}};
  for (const auto& c : cases) {
    CStringArray parts;
    // The array must be emptied by the call, even when it finds nothing; otherwise this entry
    // would raise the count.
    parts.Add(L"stale");
    EXPECT_EQ(Tags::ParseString(c.text, L",", parts, c.trim, c.keepEmpty), c.count > 0);
    EXPECT_EQ(parts.GetSize(), c.count) << CStringA(c.text).GetString();
  }
}

// Text that already looks like an entity has to survive, so decoding may not look again at what it
// has just produced. The encoded form of the literal text &lt; is &amp;lt;, and decoding the
// ampersand first and then rescanning would wrongly end in a bare bracket.
TEST(TagManagerTest, EveryEntityRoundTrips) {
  const struct {
    const wchar_t* text;
    const wchar_t* encoded;
  } cases[] = {
      {L"a < b & c", L"a &lt; b &amp; c"},
      {L"\r", L"&#0A;"},
      {L"\n", L"&#0D;"},
      {L"\t\"'^~>", L"&#09;&quot;&apos;&circ;&tilde;&gt;"},
      {L"&lt;", L"&amp;lt;"},
      {L"&amp;#0A;", L"&amp;amp;#0A;"},
      {L"&&#09;&", L"&amp;&amp;#09;&amp;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tags::EncodeEntities(c.text), CString(c.encoded));
    EXPECT_EQ(Tags::DecodeEntities(c.encoded), CString(c.text));
  }
  Tags tags(Tags::WriteEntityString(L"S", L"x<&lt;>\r\n"));
  CString read;
  ASSERT_TRUE(tags.ReadEntityString(L"S", read));
  EXPECT_EQ(read, CString(L"x<&lt;>\r\n")) << "encoded line breaks are not trimmed away";
}

// A value equal to its default gives empty text, and an item with empty text gives nothing, so
// defaults vanish from the output. With TRUE as fourth argument an empty value is written as an
// empty item, provided the default is something else; a value equal to the default is still
// dropped.
TEST(TagManagerTest, WritersLeaveDefaultsOut) {
  const struct {
    CString written;
    const wchar_t* expected;
  } cases[] = {
      {Tags::WriteBool(TRUE, TRUE), L""},
      {Tags::WriteBool(FALSE, TRUE), L"FALSE"},
      {Tags::WriteInt(-4, 0), L"-4"},
      {Tags::WriteUInt(4000000000u, 0), L"4000000000"},
      {Tags::WritePoint(CPoint(1, -2), CPoint()), L"1, -2"},
      {Tags::WriteSize(CSize(3, 4), CSize(3, 4)), L""},
      {Tags::WriteColor(RGB(1, 2, 3), static_cast<COLORREF>(-1)), L"1, 2, 3"},
      {Tags::WriteItem(L"T", L"v"), L"<T>v</T>"},
      {Tags::WriteItem(L"T", L""), L""},
      {Tags::WriteItem(L"T", L"", L"d", TRUE), L"<T></T>"},
      {Tags::WriteItem(L"T", L"d", L"d", TRUE), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, CString(c.expected));
}

// Each AppendTag call indents every line of its content by one tab, so X gets one tab when P is
// built and a second when D is. Empty items add no blank line, and the empty tag E is dropped
// while F, with TRUE, is kept.
TEST(TagManagerTest, AppendedTagsIndentOneTabPerLevel) {
  CString inner;
  Tags::AppendItem(inner, L"<X>1</X>");
  Tags::AppendItem(inner, L"");
  Tags::AppendItem(inner, L"<Y>2</Y>");
  CString outer;
  Tags::AppendTag(outer, L"P", inner);
  Tags::AppendTag(outer, L"E", L"");
  Tags::AppendTag(outer, L"F", L"", TRUE);
  CString document;
  Tags::AppendTag(document, L"D", outer);
  EXPECT_EQ(document, CString(L"<D>\r\n\t<P>\r\n\t\t<X>1</X>\r\n\t\t<Y>2</Y>\r\n\t</P>\r\n\t<F></F>\r\n</D>"));

  // With formatting off AppendTag adds no breaks or tabs. The one break in the expected text was
  // already in inner, joined while formatting was still on.
  Tags::s_formatOutput = FALSE;
  CString flat;
  Tags::AppendTag(flat, L"P", inner);
  Tags::AppendTag(flat, L"F", L"", TRUE);
  Tags::s_formatOutput = TRUE;
  EXPECT_EQ(flat, CString(L"<P><X>1</X>\r\n<Y>2</Y></P><F></F>"));
}

// Binary mode keeps the carriage returns, which the exact comparison needs. Each byte becomes one
// wide character without decoding, so a fixture has to be plain ASCII. A file that cannot be
// opened gives an empty string, which the caller checks for.
std::wstring ReadFixture(const char* name) {
  std::ifstream in(std::string(TESTDATA_DIR "/ui/") + name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::wstring(bytes.begin(), bytes.end());
}

// Reads a look description into typed values and writes them back.
TEST(TagManagerTest, ALookDescriptionReadAndWrittenGivesBackTheSameText) {
  const std::wstring original = ReadFixture("look-style.txt");
  ASSERT_FALSE(original.empty());
  Tags document(original.c_str());
  CString style;
  ASSERT_TRUE(document.ReadString(L"STYLE", style));
  Tags tags(style);
  int version = 0;
  CString name;
  CString globalsText;
  ASSERT_TRUE(tags.ReadInt(L"VERSION", version));
  ASSERT_TRUE(tags.ReadEntityString(L"NAME", name));
  EXPECT_EQ(name, CString(L"Blue & silver <classic>"));
  ASSERT_TRUE(tags.ReadString(L"GLOBALS", globalsText));
  Tags globals(globalsText);
  COLORREF fill = 0;
  COLORREF text = 0;
  int angle = 0;
  BOOL rounded = TRUE;
  ASSERT_TRUE(globals.ReadColor(L"COLOR_FILL", fill));
  ASSERT_TRUE(globals.ReadColor(L"COLOR_TEXT", text));
  ASSERT_TRUE(globals.ReadInt(L"GRADIENT_ANGLE", angle));
  ASSERT_TRUE(globals.ReadBool(L"ROUNDED_CORNERS", rounded));
  CDovoControlRendererParams button;
  ASSERT_TRUE(tags.ReadControlRendererParams(L"BUTTON", button));
  EXPECT_EQ(button.m_rectCorners, CRect(3, 3, 3, 3));
  EXPECT_EQ(button.m_rectSides, CRect(1, 2, 1, 2));

  // Items are appended in the fixture's own order, as the final comparison is character by
  // character. The fixture also needs CRLF breaks, one tab per level, no break at its end, and
  // values that differ from the defaults given here: an angle of 90 would be left out on writing.
  CString globalsOut;
  Tags::AppendItem(globalsOut, Tags::WriteItem(L"COLOR_FILL", Tags::FormatColor(fill)));
  Tags::AppendItem(globalsOut, Tags::WriteItem(L"COLOR_TEXT", Tags::FormatColor(text)));
  Tags::AppendItem(globalsOut, Tags::WriteItem(L"GRADIENT_ANGLE", Tags::WriteInt(angle, 90)));
  Tags::AppendItem(globalsOut, Tags::WriteItem(L"ROUNDED_CORNERS", Tags::WriteBool(rounded, TRUE)));
  const auto rect = [](const CRect& r) {
    CString out;
    out.Format(L"%d, %d, %d, %d", r.left, r.top, r.right, r.bottom);
    return out;
  };
  CString buttonOut;
  Tags::AppendItem(buttonOut, Tags::WriteItem(L"RECT", rect(button.m_rectImage)));
  Tags::AppendItem(buttonOut, Tags::WriteItem(L"CORNERS", rect(button.m_rectCorners)));
  Tags::AppendItem(buttonOut, Tags::WriteItem(L"SIDES", rect(button.m_rectSides)));
  Tags::AppendItem(buttonOut, Tags::WriteItem(L"TRANSPARENT", Tags::WriteColor(button.m_clrTransparent, 0)));
  // SIZE is derived from the image rectangle rather than from a field of its own, so the fixture's
  // RECT and SIZE have to agree.
  Tags::AppendItem(buttonOut, Tags::WriteItem(L"SIZE", Tags::WriteSize(button.m_rectImage.Size(), CSize())));
  CString styleOut;
  Tags::AppendItem(styleOut, Tags::WriteItem(L"VERSION", Tags::WriteInt(version, 0)));
  Tags::AppendItem(styleOut, Tags::WriteEntityString(L"NAME", name));
  Tags::AppendTag(styleOut, L"GLOBALS", globalsOut);
  Tags::AppendTag(styleOut, L"BUTTON", buttonOut);
  CString documentOut;
  Tags::AppendTag(documentOut, L"STYLE", styleOut);
  EXPECT_EQ(documentOut, CString(original.c_str()));
}

TEST(TagManagerTest, Utf8Text) {
  LPTSTR text = nullptr;
  // The literal is split because a hex escape takes in every hex digit that follows, and the final
  // e would become part of \x9F. Seven bytes give five characters, as the two accented letters
  // take two bytes each.
  EXPECT_EQ(Tags::UTF8ToString("gr\xC3\xBC\xC3\x9F"
                               "e",
                               text),
            5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(CString(text), CString(L"gr\u00FC\u00DFe"));
  // The buffer is allocated by the call and belongs to the caller. For empty input the call
  // returns 0 and sets the pointer to null, so nothing is left to free.
  delete[] text;
  EXPECT_EQ(Tags::UTF8ToString("", text), 0);
  EXPECT_EQ(text, nullptr);
}

// A check of a text's keys sees each item a reader asks for, found or not,
// and none of the parts of a value, such as a colour's channels.
TEST(TagManagerTest, RecordsTheItemsLookedForWhenAsked) {
  Tags tags(L"<Face><R>1</R><G>2</G><B>3</B></Face><Size>2, 3</Size>");
  COLORREF colour = kUnread;
  CSize size;
  CString text;
  std::vector<Tags::Lookup> lookups;
  Tags::s_lookups = &lookups;
  tags.ReadColor(L"Face", colour);
  tags.ReadString(L"Border", text);
  tags.ReadSize(L"Size", size);
  // Recording stops before any assertion can leave the test, because the pointer refers to a local
  // vector and later reads would otherwise write into a destroyed one. The read of Unrecorded then
  // shows that null switches recording off.
  Tags::s_lookups = nullptr;
  tags.ReadString(L"Unrecorded", text);
  const struct {
    LPCWSTR tag;
    BOOL found;
  } expected[] = {{L"Face", TRUE}, {L"Border", FALSE}, {L"Size", TRUE}};
  ASSERT_EQ(lookups.size(), _countof(expected));
  for (size_t i = 0; i < lookups.size(); ++i) {
    EXPECT_EQ(lookups[i].tag, CString(expected[i].tag)) << i;
    EXPECT_EQ(lookups[i].found, expected[i].found) << i;
  }
  EXPECT_EQ(colour, RGB(1, 2, 3));
}

}  // namespace
