/*
 * Reads ribbon elements from tag text, checks the fields they fill and compares the text they
 * write back. Read turns a text into an owned element, As views it as the kind a test expects, and
 * Written gives its text again. The fixture turns formatted output off around each test, because
 * that switch is a static shared by the whole process. A table covers the round trips, and the
 * later tests look at single fields, names and nested items.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoBaseRibbonInfoButtons.h"
#include "ui/ribbon/CDovoBaseRibbonInfoEdits.h"
#include "ui/ribbon/CDovoBaseRibbonInfoPalettes.h"
#include "ui/ribbon/CDovoBaseRibbonInfoValues.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

using Info = CDovoBaseRibbonInfo;

// Written without line breaks, so that a whole element compares as one line.
class UnformattedTags : public testing::Test {
 protected:
  void SetUp() override {
    // The old value is kept rather than assumed, so TearDown puts back whatever was set before the
    // test.
    m_formatted = CDovoTagManager::s_formatOutput;
    CDovoTagManager::s_formatOutput = FALSE;
  }
  void TearDown() override { CDovoTagManager::s_formatOutput = m_formatted; }

  // Gives null both when the text makes no object and when the object is not an element; in the
  // second case made still owns it and deletes it on return. Otherwise release passes ownership to
  // the returned pointer.
  static std::unique_ptr<Info::XElement> Read(const CString& text) {
    std::unique_ptr<CDovoBaseInfo::XBase> made = Info::CreateBaseFromTag(CDovoTagManager(text));
    if (dynamic_cast<Info::XElement*>(made.get()) == nullptr) return nullptr;
    return std::unique_ptr<Info::XElement>(static_cast<Info::XElement*>(made.release()));
  }
  // The reference points into the element the caller holds, so it is valid only while that pointer
  // lives. EXPECT_NE is used because the fatal ASSERT form needs a function returning void.
  template <typename Kind>
  static Kind& As(const std::unique_ptr<Info::XElement>& element) {
    auto* kind = dynamic_cast<Kind*>(element.get());
    EXPECT_NE(kind, nullptr);
    return *kind;
  }
  static CString Written(const Info::XBase& element) {
    CString text;
    element.ToTag(text);
    return text;
  }

 private:
  BOOL m_formatted = TRUE;
};

using RibbonInfoElements = UnformattedTags;

// Each text read into its element and written back: old names come back
// under the new, defaults and the bounds of each kind hold.
TEST_F(RibbonInfoElements, ReadThenWrittenBack) {
  // Numbers beyond a kind's range are pulled back into it: QAT_TYPE 5 and SORT_ORDER 9 both come
  // back as 2, and a slider from 10 to 20 turns POS 50 into 20. CHAR_SET keeps its low byte
  // instead, 300 - 256 = 44. With MIN 30 above MAX 20, as in the Progress row, POS 25 ends at 20,
  // so the upper bound wins.
  const struct {
    // Items are found in whatever order they stand, such as TEXT after STATIC. Some give way to
    // others: SEARCH_MODE drops SPIN_BUTTONS and MIN, and a SIZE_BOX of 40, 30 replaces a
    // SIZE_ICON of 16, 16. Empty list items and unknown calculator names are left out.
    const wchar_t* text;
    // A value left out here is not necessarily the one a new element starts with. A ComboBox
    // without WIDTH writes 108, while WIDTH 0 writes none. An empty text is a valid result too:
    // Button_Launch with a named ID but no number can be read, yet writes nothing.
    const wchar_t* written;
  } cases[] = {
      {L"<ELEMENT_NAME>Button_Gallery</ELEMENT_NAME><TEXT>Styles</TEXT>",
       L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><TEXT>Styles</TEXT>"},
      {L"<ELEMENT_NAME>Button_LinkCtrl</ELEMENT_NAME><LINK>https://example.org/?a=1&amp;b</LINK>",
       L"<ELEMENT_NAME>Button_Hyperlink</ELEMENT_NAME><LINK>https://example.org/?a=1&amp;b</LINK>"},
      {L"<ELEMENT_NAME>Button</ELEMENT_NAME><QAT_TYPE>5</QAT_TYPE>",
       L"<ELEMENT_NAME>Button</ELEMENT_NAME><QAT_TYPE>2</QAT_TYPE>"},
      {L"<ELEMENT_NAME>Button</ELEMENT_NAME><QAT_TYPE>-1</QAT_TYPE>", L"<ELEMENT_NAME>Button</ELEMENT_NAME>"},
      {L"<ELEMENT_NAME>Button</ELEMENT_NAME><ALWAYS_DESCRIPTION>TRUE</ALWAYS_DESCRIPTION>",
       L"<ELEMENT_NAME>Button</ELEMENT_NAME><ALWAYS_DESCRIPTION>TRUE</ALWAYS_DESCRIPTION>"},
      {L"<ELEMENT_NAME>Button_Check</ELEMENT_NAME><ALWAYS_DESCRIPTION>TRUE</ALWAYS_DESCRIPTION>",
       L"<ELEMENT_NAME>Button_Check</ELEMENT_NAME>"},
      {L"<ELEMENT_NAME>Separator</ELEMENT_NAME><TEXT>x</TEXT><ID><VALUE>5</VALUE></ID><HORIZ>TRUE</HORIZ>",
       L"<ELEMENT_NAME>Separator</ELEMENT_NAME><HORIZ>TRUE</HORIZ>"},
      {L"<ELEMENT_NAME>Button_Launch</ELEMENT_NAME><ID><NAME>ID_LAUNCH</NAME></ID><TEXT>More</TEXT>", L""},
      {L"<ELEMENT_NAME>Button_Launch</ELEMENT_NAME><ID><VALUE>100</VALUE></ID>",
       L"<ELEMENT_NAME>Button_Launch</ELEMENT_NAME><ID><VALUE>100</VALUE></ID>"},
      {L"<ELEMENT_NAME>Slider</ELEMENT_NAME><MIN>10</MIN><MAX>20</MAX><POS>5</POS>",
       L"<ELEMENT_NAME>Slider</ELEMENT_NAME><MIN>10</MIN><MAX>20</MAX>"},
      {L"<ELEMENT_NAME>Slider</ELEMENT_NAME><MIN>10</MIN><MAX>20</MAX><POS>50</POS>",
       L"<ELEMENT_NAME>Slider</ELEMENT_NAME><MIN>10</MIN><MAX>20</MAX><POS>20</POS>"},
      {L"<ELEMENT_NAME>Slider</ELEMENT_NAME>", L"<ELEMENT_NAME>Slider</ELEMENT_NAME>"},
      {L"<ELEMENT_NAME>Progress</ELEMENT_NAME><MIN>30</MIN><MAX>20</MAX><POS>25</POS>",
       L"<ELEMENT_NAME>Progress</ELEMENT_NAME><MIN>30</MIN><MAX>20</MAX><POS>20</POS>"},
      {L"<ELEMENT_NAME>Edit</ELEMENT_NAME><SPIN_BUTTONS>TRUE</SPIN_BUTTONS><MAX>72</MAX>",
       L"<ELEMENT_NAME>Edit</ELEMENT_NAME><SPIN_BUTTONS>TRUE</SPIN_BUTTONS><MAX>72</MAX>"},
      {L"<ELEMENT_NAME>Edit</ELEMENT_NAME><SEARCH_MODE>TRUE</SEARCH_MODE><SPIN_BUTTONS>TRUE</SPIN_BUTTONS>"
       L"<MIN>1</MIN>",
       L"<ELEMENT_NAME>Edit</ELEMENT_NAME><SEARCH_MODE>TRUE</SEARCH_MODE>"},
      {L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME>", L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><WIDTH>108</WIDTH>"},
      {L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><WIDTH>0</WIDTH>", L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME>"},
      {L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><SORT_ORDER>9</SORT_ORDER><ITEMS><ITEM>a &lt; b</ITEM><ITEM></ITEM>"
       L"<ITEM>c</ITEM></ITEMS>",
       L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><WIDTH>108</WIDTH><SORT_ORDER>2</SORT_ORDER><ITEMS><ITEM>a &lt; b"
       L"</ITEM><ITEM>c</ITEM></ITEMS>"},
      {L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><CALCULATOR_MODE>TRUE</CALCULATOR_MODE>"
       L"<CALCULATOR_CMD_EXT>Sqrt; nothing ;1/x</CALCULATOR_CMD_EXT>",
       L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><WIDTH>108</WIDTH><CALCULATOR_MODE>TRUE</CALCULATOR_MODE>"
       L"<CALCULATOR_CMD_EXT>Sqrt;1/x</CALCULATOR_CMD_EXT>"},
      {L"<ELEMENT_NAME>ComboBox_Font</ELEMENT_NAME><CHAR_SET>300</CHAR_SET>",
       L"<ELEMENT_NAME>ComboBox_Font</ELEMENT_NAME><WIDTH>108</WIDTH><EDIT_BOX>TRUE</EDIT_BOX>"
       L"<CHAR_SET>44</CHAR_SET>"},
      {L"<ELEMENT_NAME>Button_Color</ELEMENT_NAME><COLOR>0, 0, 0</COLOR>",
       L"<ELEMENT_NAME>Button_Color</ELEMENT_NAME><ICONS_IN_ROW>5</ICONS_IN_ROW><SIZE_ICON>22, 22</SIZE_ICON>"},
      {L"<ELEMENT_NAME>Button_Color</ELEMENT_NAME><AUTOMATIC_BTN><LABEL>Auto</LABEL><COLOR>1, 2, 3</COLOR>"
       L"</AUTOMATIC_BTN><COLOR>255, 0, 0</COLOR>",
       L"<ELEMENT_NAME>Button_Color</ELEMENT_NAME><ICONS_IN_ROW>5</ICONS_IN_ROW><SIZE_ICON>22, 22</SIZE_ICON>"
       L"<COLOR>255, 0, 0</COLOR><AUTOMATIC_BTN><LABEL>Auto</LABEL><COLOR>1, 2, 3</COLOR></AUTOMATIC_BTN>"},
      {L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><SIZE_ICON>16, 16</SIZE_ICON><SIZE_BOX>40, 30</SIZE_BOX>"
       L"<GROUPS><GROUP><NAME>Recent</NAME><ITEMS>4</ITEMS></GROUP></GROUPS>",
       L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><SIZE_ICON>40, 30</SIZE_ICON><GROUPS><GROUP><NAME>Recent</NAME>"
       L"<ITEMS>4</ITEMS></GROUP></GROUPS>"},
      // A kind's own items are never taken from its sub-items.
      {L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>Button_Color</ELEMENT_NAME>"
       L"<ICONS_IN_ROW>8</ICONS_IN_ROW><SIZE_ICON>18, 18</SIZE_ICON></ELEMENT></ELEMENTS><SIZE_ICON>32, 32</SIZE_ICON>",
       L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>Button_Color</ELEMENT_NAME>"
       L"<ICONS_IN_ROW>8</ICONS_IN_ROW><SIZE_ICON>18, 18</SIZE_ICON></ELEMENT></ELEMENTS><SIZE_ICON>32, "
       L"32</SIZE_ICON>"},
      {L"<ELEMENT_NAME>Button_Hyperlink</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>Button_Hyperlink</ELEMENT_NAME>"
       L"<LINK>inner</LINK></ELEMENT></ELEMENTS><LINK>outer</LINK>",
       L"<ELEMENT_NAME>Button_Hyperlink</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>Button_Hyperlink</ELEMENT_NAME>"
       L"<LINK>inner</LINK></ELEMENT></ELEMENTS><LINK>outer</LINK>"},
      {L"<ELEMENT_NAME>Edit</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>Edit</ELEMENT_NAME><VALUE>inner</VALUE>"
       L"<WIDTH>40</WIDTH></ELEMENT></ELEMENTS><WIDTH>90</WIDTH><VALUE>outer</VALUE>",
       L"<ELEMENT_NAME>Edit</ELEMENT_NAME><ELEMENTS><ELEMENT><ELEMENT_NAME>Edit</ELEMENT_NAME><WIDTH>40</WIDTH>"
       L"<VALUE>inner</VALUE></ELEMENT></ELEMENTS><WIDTH>90</WIDTH><VALUE>outer</VALUE>"},
      {L"<ELEMENT_NAME>StatusPane</ELEMENT_NAME><STATIC>FALSE</STATIC><TEXT>Ready</TEXT>",
       L"<ELEMENT_NAME>StatusPane</ELEMENT_NAME><TEXT>Ready</TEXT><STATIC>FALSE</STATIC>"},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<Info::XElement> element = Read(c.text);
    // Fatal, since the next line dereferences the element. A text that makes none ends the whole
    // table, while a mismatch in the written text lets later rows run.
    ASSERT_NE(element, nullptr) << CStringA(c.text).GetString();
    EXPECT_STREQ(Written(*element).GetString(), c.written) << CStringA(c.text).GetString();
  }
}

// Case counts, so button makes nothing where Button would, and a missing or empty name gives null
// as well. Category is used for categories in a description but is no element kind, so Read
// refuses it.
TEST_F(RibbonInfoElements, OnlyAnExactTypeNameMakesAnElement) {
  for (const wchar_t* text : {L"<ELEMENT_NAME>button</ELEMENT_NAME>", L"<ELEMENT_NAME></ELEMENT_NAME>",
                              L"<TEXT>Paste</TEXT>", L"<ELEMENT_NAME>Category</ELEMENT_NAME>"}) {
    EXPECT_EQ(Read(text), nullptr) << CStringA(text).GetString();
  }
}

// VALUE occurs twice. The one inside ID, 4000, must become the command's number, and the one
// beside it, 11, the edit's text; taking the first VALUE found at any depth would put 4000 in the
// edit.
TEST_F(RibbonInfoElements, TheCommandsIdIsNotTheEditsValue) {
  const auto element = Read(
      L"<ELEMENT_NAME>Edit</ELEMENT_NAME><ID><NAME>ID_SIZE</NAME><VALUE>4000</VALUE></ID><VALUE>11</VALUE>"
      L"<SPIN_BUTTONS>TRUE</SPIN_BUTTONS><MAX>72</MAX>");
  const auto& edit = As<Info::XElementEdit>(element);
  EXPECT_EQ(edit.m_ID.m_Value, 4000u);
  EXPECT_STREQ(edit.m_ID.m_Name.GetString(), L"ID_SIZE");
  EXPECT_STREQ(edit.m_strValue.GetString(), L"11");
  // Without MIN the pair is not an ordered range: m_nMin is INT_MAX while m_nMax is 72. The
  // table's spin row shows that such a minimum is not written back.
  EXPECT_EQ(edit.m_nMin, INT_MAX) << "a spin edit without a minimum keeps the largest number";
  EXPECT_EQ(edit.m_nMax, 72);
}

TEST_F(RibbonInfoElements, CalculatorKeysAreReadByNameIgnoringCase) {
  const auto element = Read(
      L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><CALCULATOR_MODE>TRUE</CALCULATOR_MODE>"
      L"<CALCULATOR_CMD_EXT>sqrt;1/X;Pi</CALCULATOR_CMD_EXT>");
  // The numbers follow the order of the names in the text: sqrt gives 12, 1/X gives 15 and Pi
  // gives 59.
  EXPECT_EQ(As<Info::XElementComboBox>(element).m_lstCalculatorExt, (std::vector<UINT>{12, 15, 59}));
  EXPECT_STREQ(CDovoCalculator::GetCommandName(16).GetString(), L"<-");
  // Command numbers have gaps: 16 has a name and 17 has none, although 59 is in use. An unnamed
  // number gives an empty string.
  EXPECT_TRUE(CDovoCalculator::GetCommandName(17).IsEmpty());
  EXPECT_EQ(CDovoCalculator::GetCommandByName(L"nothing"), 0u);
}

// Sub-items are read in order, nested items of the same names inside them
// stay theirs, and an item of no element kind never reaches the list.
TEST_F(RibbonInfoElements, SubItemsKeepTheirOwnItems) {
  // The outer TEXT follows ELEMENTS, so the first TEXT in the string is the inner one. The reader
  // has to pass over nested items to find Outer.
  const auto element = Read(
      L"<ELEMENT_NAME>Button</ELEMENT_NAME><ELEMENTS>"
      L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><TEXT>Inner</TEXT><INDEX_SMALL>3</INDEX_SMALL></ELEMENT>"
      L"<ELEMENT><ELEMENT_NAME>Unknown</ELEMENT_NAME></ELEMENT>"
      L"<ELEMENT><ELEMENT_NAME>Separator</ELEMENT_NAME></ELEMENT>"
      L"</ELEMENTS><TEXT>Outer</TEXT>");
  const auto& button = As<Info::XElementButton>(element);
  EXPECT_STREQ(button.m_strText.GetString(), L"Outer");
  EXPECT_EQ(button.m_nSmallImageIndex, -1);
  // Three items go in and two remain, because Unknown is dropped and the next one moves up:
  // Separator is third in the text but at index 1 here. The check is fatal because the lines below
  // index the list.
  ASSERT_EQ(button.m_arSubItems.size(), 2u);
  EXPECT_STREQ(button.m_arSubItems[0]->m_strText.GetString(), L"Inner");
  EXPECT_STREQ(button.m_arSubItems[1]->GetElementName().GetString(), L"Separator");
  EXPECT_STREQ(Written(button).GetString(),
               L"<ELEMENT_NAME>Button</ELEMENT_NAME><TEXT>Outer</TEXT><ELEMENTS><ELEMENT><ELEMENT_NAME>Button"
               L"</ELEMENT_NAME><TEXT>Inner</TEXT><INDEX_SMALL>3</INDEX_SMALL></ELEMENT><ELEMENT><ELEMENT_NAME>"
               L"Separator</ELEMENT_NAME></ELEMENT></ELEMENTS>");
}

TEST_F(RibbonInfoElements, APalettesImageIsCutAtTheIconSizeAndTextsRoundTripTheirEntities) {
  const auto element = Read(
      L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><SIZE_ICON>32, 32</SIZE_ICON><IMAGE> IDB_STYLES </IMAGE>"
      L"<TEXT>a&amp;b&#0A;&#0D;&lt;</TEXT>");
  const auto& palette = As<Info::XElementButtonPalette>(element);
  EXPECT_STREQ(palette.m_Images.m_ID.m_Name.GetString(), L"IDB_STYLES");
  // No bitmap is loaded here, yet the image already carries the cell size from SIZE_ICON.
  EXPECT_EQ(palette.m_Images.m_Image.GetImageSize(), CSize(32, 32));
  // The pair &#0A;&#0D; reads as \r\n, in that order, and must become the same pair again when
  // written.
  EXPECT_STREQ(palette.m_strText.GetString(), L"a&b\r\n<");
  EXPECT_STREQ(Written(palette).GetString(),
               L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><TEXT>a&amp;b&#0A;&#0D;&lt;</TEXT>"
               L"<SIZE_ICON>32, 32</SIZE_ICON>")
      << "an image not loaded is not written";
}

}  // namespace
