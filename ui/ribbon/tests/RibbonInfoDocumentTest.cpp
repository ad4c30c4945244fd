/*
 * Checks how ribbon descriptions, texts of nested tags, are read into objects and written back.
 * Most tests build a short text, read it with FromTag and then look at the fields, or write the
 * result with ToTag and search or compare the text. Longer texts come from the test data
 * directory. Many checks use a value that differs from the default, so that a block that was read
 * can be told from one that was skipped. The layout of written text hangs on a static flag, which
 * a test that changes it has to restore.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoBaseRibbonInfoEdits.h"
#include "ui/ribbon/CDovoBaseRibbonInfoPalettes.h"
#include "ui/ribbon/CDovoRibbonInfo.h"

namespace {

using Info = CDovoBaseRibbonInfo;

// Wrapped(L"A", L"b") gives "<A>b</A>". The content goes in as it stands, with no escaping.
CString Wrapped(const CString& root, const CString& content) {
  return L"<" + root + L">" + content + L"</" + root + L">";
}

CString Written(const CDovoRibbonInfo& info) {
  CString text;
  info.ToTag(text);
  return text;
}

CString Golden(const char* name) {
  // Binary mode keeps the line ends as they are in the file, which matters because the texts are
  // compared exactly.
  std::ifstream in(std::string(TESTDATA_DIR "/ui/") + name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each byte becomes one wide character without decoding, so the files should hold plain ASCII. A
  // file that cannot be opened gives an empty string.
  return CString(std::wstring(bytes.begin(), bytes.end()).c_str());
}

// This is a plain pointer, so it can be joined to a CString directly but needs a CString around it
// before a literal is added.
const wchar_t* const kHeader = L"<HEADER><VERSION>1</VERSION></HEADER>";

TEST(RibbonInfoDocument, ANewDescriptionIsWrittenInTheLaidOutForm) {
  CDovoRibbonInfo info;
  const CString written = Written(info);
  EXPECT_STREQ(written.GetString(), Golden("ribbon-description-new.txt").GetString());
  // The sizes block is left out as long as a description has only its initial sizes.
  EXPECT_EQ(written.Find(L"SIZES"), -1);
}

TEST(RibbonInfoDocument, TheOtherRootReadsAlikeAndIsWrittenBackUnderTheOwnRoot) {
  const CString bar = L"<RIBBON_BAR><ENABLE_KEYS>FALSE</ENABLE_KEYS></RIBBON_BAR>";
  CDovoRibbonInfo own;
  CDovoRibbonInfo other;
  ASSERT_TRUE(own.FromTag(Wrapped(L"DOVO_RIBBON", kHeader + bar)));
  ASSERT_TRUE(other.FromTag(Wrapped(L"AFX_RIBBON", kHeader + bar)));
  // Key tips are on by default, so FALSE proves that the bar was read under the other root.
  EXPECT_FALSE(other.m_RibbonBar.m_bKeyTips);
  EXPECT_STREQ(Written(other).GetString(), Written(own).GetString());
  // The root that was read is not remembered: writing uses the own root whichever one came in.
  EXPECT_EQ(Written(other).Find(L"AFX_RIBBON"), -1);
}

TEST(RibbonInfoDocument, WithoutAHeaderNothingIsReadAndWithoutTheBarItsDefaultsStay) {
  CDovoRibbonInfo headless;
  EXPECT_FALSE(headless.FromTag(Wrapped(L"DOVO_RIBBON", L"<RIBBON_BAR><ENABLE_KEYS>FALSE</ENABLE_KEYS></RIBBON_BAR>")));
  // The text turns key tips off, so the value still being TRUE shows that the bar was not touched
  // after the missing header.
  EXPECT_TRUE(headless.m_RibbonBar.m_bKeyTips);
  EXPECT_FALSE(headless.FromTag(L"<OTHER>x</OTHER>"));

  CDovoRibbonInfo barless;
  // A header is enough for success, even without a version or a bar in the text.
  EXPECT_TRUE(barless.FromTag(Wrapped(L"DOVO_RIBBON", L"<HEADER><VERSION_STAMP>9</VERSION_STAMP></HEADER>")));
  EXPECT_EQ(barless.m_uiVersionStamp, 9u);
  EXPECT_TRUE(barless.m_RibbonBar.m_arCategories.empty());
  EXPECT_TRUE(barless.m_RibbonBar.m_bKeyTips);

  CDovoRibbonInfo nothingSelected;
  // With no part selected, reading fails even on a text with a header, and writing gives nothing
  // at all.
  nothingSelected.SetParts(0);
  EXPECT_FALSE(nothingSelected.FromTag(Wrapped(L"DOVO_RIBBON", kHeader)));
  EXPECT_TRUE(Written(nothingSelected).IsEmpty());
}

TEST(RibbonInfoDocument, OnlyTheSelectedPartIsReadAndWritten) {
  const CString text = Wrapped(L"DOVO_RIBBON", CString(kHeader) +
                                                   L"<RIBBON_BAR><ENABLE_KEYS>FALSE</ENABLE_KEYS></RIBBON_BAR>"
                                                   L"<STATUS_BAR><IMAGE>IDB_STATUS</IMAGE></STATUS_BAR>");
  CDovoRibbonInfo statusOnly;
  statusOnly.SetParts(CDovoBaseInfo::PartStatusBar);
  ASSERT_TRUE(statusOnly.FromTag(text));
  // The text does hold a bar with key tips off, but that part is not selected and keeps its
  // default.
  EXPECT_TRUE(statusOnly.m_RibbonBar.m_bKeyTips);
  EXPECT_STREQ(statusOnly.m_StatusBar.m_Images.m_ID.m_Name.GetString(), L"IDB_STATUS");
  // The root DOVO_RIBBON does not contain the searched name, so a match could come only from the
  // bar's block.
  EXPECT_EQ(Written(statusOnly).Find(L"RIBBON_BAR"), -1);
  EXPECT_NE(Written(statusOnly).Find(L"STATUS_BAR"), -1);
}

// The small size reaches the bar's strip, every category's (contexts' too)
// and the groups right in panels; a group inside a button keeps its own.
TEST(RibbonInfoDocument, TheSmallImageSizeReachesEveryStripCutAtIt) {
  // The same group is placed twice, once right in the panel and once inside a button, so the two
  // places can be compared after one read.
  const CString group = L"<ELEMENT><ELEMENT_NAME>Group</ELEMENT_NAME></ELEMENT>";
  const CString panel = L"<PANEL><ELEMENT_NAME>Panel</ELEMENT_NAME><ELEMENTS>" + group +
                        L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ELEMENTS>" + group +
                        L"</ELEMENTS></ELEMENT></ELEMENTS></PANEL>";
  // This category is also used twice, in the bar's own list and in the first context.
  const CString category = L"<CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><PANELS>" + panel + L"</PANELS></CATEGORY>";
  CDovoRibbonInfo info;
  ASSERT_TRUE(info.FromTag(
      Wrapped(L"DOVO_RIBBON",
              L"<HEADER><SIZES><IMAGE_SMALL>20, 20</IMAGE_SMALL></SIZES></HEADER><RIBBON_BAR><CATEGORIES>" + category +
                  L"</CATEGORIES><CONTEXTS><CONTEXT><ELEMENT_NAME>Context</ELEMENT_NAME><COLOR>3</COLOR><CATEGORIES>" +
                  category +
                  L"</CATEGORIES></CONTEXT><CONTEXT><ELEMENT_NAME>Context</ELEMENT_NAME></CONTEXT></CONTEXTS>"
                  L"</RIBBON_BAR>")));
  const CSize small(20, 20);
  EXPECT_EQ(info.m_RibbonBar.m_Images.m_Image.GetImageSize(), small);
  ASSERT_EQ(info.m_RibbonBar.m_arContexts.size(), 2u);
  EXPECT_EQ(info.m_RibbonBar.m_arContexts[0]->m_Color, 3);
  // A context without a colour in the text gets 0.
  EXPECT_EQ(info.m_RibbonBar.m_arContexts[1]->m_Color, 0);
  // The pointers are only borrowed; info owns both categories and outlives the loop.
  for (const Info::XCategory* read :
       {info.m_RibbonBar.m_arCategories.at(0).get(), info.m_RibbonBar.m_arContexts[0]->m_arCategories.at(0).get()}) {
    EXPECT_EQ(read->m_SmallImages.m_Image.GetImageSize(), small);
    // Only the small size is in the header, so the large strips keep 32 by 32.
    EXPECT_EQ(read->m_LargeImages.m_Image.GetImageSize(), CSize(32, 32));
    const auto& elements = read->m_arPanels.at(0)->m_arElements;
    ASSERT_EQ(elements.size(), 2u);
    // The casts below rely on the order in the text: the group comes first, the button second.
    EXPECT_EQ(static_cast<Info::XElementGroup&>(*elements[0]).m_Images.m_Image.GetImageSize(), small);
    const auto& nested = static_cast<Info::XElementButton&>(*elements[1]).m_arSubItems.at(0);
    // The size is not passed down into a button's sub-items.
    EXPECT_NE(static_cast<Info::XElementGroup&>(*nested).m_Images.m_Image.GetImageSize(), small);
  }
}

TEST(RibbonInfoDocument, ListsTakeOnlyTheirOwnKindAndSkipWhatNamesNone) {
  CDovoRibbonInfo info;
  ASSERT_TRUE(info.FromTag(Wrapped(
      L"DOVO_RIBBON", CString(kHeader) + L"<RIBBON_BAR><CATEGORIES>"
                                         L"<CATEGORY><NAME>No kind</NAME></CATEGORY>"
                                         L"<CATEGORY><ELEMENT_NAME>Panel</ELEMENT_NAME></CATEGORY>"
                                         L"<CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Home</NAME><ELEMENTS>"
                                         L"<ELEMENT><ELEMENT_NAME>Category</ELEMENT_NAME></ELEMENT>"
                                         L"<ELEMENT><ELEMENT_NAME>Label</ELEMENT_NAME></ELEMENT></ELEMENTS>"
                                         L"<COLLAPSE_ORDER>3; ;x</COLLAPSE_ORDER></CATEGORY>"
                                         L"</CATEGORIES></RIBBON_BAR>")));
  // Of the three entries only the last is kept: the first names no kind, and the second names a
  // kind that does not belong in a list of categories.
  ASSERT_EQ(info.m_RibbonBar.m_arCategories.size(), 1u);
  const Info::XCategory& home = *info.m_RibbonBar.m_arCategories[0];
  EXPECT_STREQ(home.m_strName.GetString(), L"Home");
  // An element list likewise turns down the category and takes the label.
  ASSERT_EQ(home.m_arElements.size(), 1u);
  EXPECT_STREQ(home.m_arElements[0]->GetElementName().GetString(), L"Label");
  // Of the two fields without a number one is skipped and the other reads as 0, so three fields
  // give the two entries 3 and 0.
  EXPECT_EQ(home.m_arCollapseOrder, (std::vector<int>{3, 0}));
}

// A description read twice keeps the lists of both reads and only the
// second read's application button, menu and backstage.
TEST(RibbonInfoDocument, ASecondReadAppendsToTheListsAndReplacesTheOwnedBlocks) {
  // The one name goes into the button, the menu, the backstage and the category, so each result
  // shows which read it came from.
  const auto text = [](const CString& name) {
    return Wrapped(L"DOVO_RIBBON", CString(kHeader) + L"<RIBBON_BAR><BUTTON_MAIN><IMAGE>" + name +
                                       L"</IMAGE></BUTTON_MAIN><CATEGORY_MAIN><NAME>" + name +
                                       L"</NAME></CATEGORY_MAIN><CATEGORY_BACKSTAGE><NAME>" + name +
                                       L"</NAME></CATEGORY_BACKSTAGE><CATEGORIES><CATEGORY><ELEMENT_NAME>Category"
                                       L"</ELEMENT_NAME><NAME>" +
                                       name + L"</NAME></CATEGORY></CATEGORIES></RIBBON_BAR>");
  };
  CDovoRibbonInfo info;
  ASSERT_TRUE(info.FromTag(text(L"First")));
  ASSERT_TRUE(info.FromTag(text(L"Second")));
  const Info::XRibbonBar& bar = info.m_RibbonBar;
  // List entries pile up in reading order, so a caller who wants only the new text has to start
  // from a new object.
  ASSERT_EQ(bar.m_arCategories.size(), 2u);
  EXPECT_STREQ(bar.m_arCategories[0]->m_strName.GetString(), L"First");
  EXPECT_STREQ(bar.m_arCategories[1]->m_strName.GetString(), L"Second");
  ASSERT_NE(bar.m_btnMain, nullptr);
  EXPECT_STREQ(bar.m_btnMain->m_Image.m_ID.m_Name.GetString(), L"Second");
  ASSERT_NE(bar.m_MainCategory, nullptr);
  EXPECT_STREQ(bar.m_MainCategory->m_strName.GetString(), L"Second");
  ASSERT_NE(bar.m_BackstageCategory, nullptr);
  EXPECT_STREQ(bar.m_BackstageCategory->m_strName.GetString(), L"Second");
}

TEST(RibbonInfoDocument, AQuickAccessItemWithoutACommandStaysVisible) {
  Info::XQAT qat;
  qat.FromTag(CDovoTagManager(
      L"<ITEMS><ITEM><VISIBLE>FALSE</VISIBLE></ITEM><ITEM><ID><VALUE>200</VALUE></ID><VISIBLE>FALSE</VISIBLE></ITEM>"
      L"</ITEMS><QAT_TOP>FALSE</QAT_TOP>"));
  ASSERT_EQ(qat.m_arItems.size(), 2u);
  EXPECT_TRUE(qat.m_arItems[0].m_ID.IsEmpty());
  // The text says FALSE, but without a command the flag is not taken over.
  EXPECT_TRUE(qat.m_arItems[0].m_bVisible);
  EXPECT_EQ(qat.m_arItems[1].m_ID.m_Value, 200u);
  EXPECT_FALSE(qat.m_arItems[1].m_bVisible);
  EXPECT_FALSE(qat.m_bOnTop);

  // Both are written back, the one without a command as it reads.
  Info::XQAT written;
  written.m_arItems = qat.m_arItems;
  // Hiding the item by hand shows that the writer leaves out the flag too when there is no
  // command.
  written.m_arItems[0].m_bVisible = FALSE;
  const BOOL formatted = CDovoTagManager::s_formatOutput;
  // The search below needs the tags side by side, without layout between them. The flag is shared
  // by the whole process, so it is saved first and put back before any check that might fail.
  CDovoTagManager::s_formatOutput = FALSE;
  CString text;
  written.ToTag(text);
  CDovoTagManager::s_formatOutput = formatted;
  EXPECT_NE(text.Find(L"<ITEMS><ITEM></ITEM><ITEM><ID><VALUE>200</VALUE></ID><VISIBLE>FALSE</VISIBLE></ITEM></ITEMS>"),
            -1)
      << CStringA(text).GetString();
}

// A version that is no number reads as 0, and is written so that it reads
// back as 0, not as a new description's 1.
TEST(RibbonInfoDocument, AVersionOfZeroIsWrittenAndReadBack) {
  CDovoRibbonInfo first;
  // The text is not a number, yet the read succeeds: a bad version does not make the header
  // invalid.
  ASSERT_TRUE(first.FromTag(Wrapped(L"DOVO_RIBBON", L"<HEADER><VERSION>x</VERSION></HEADER>")));
  EXPECT_EQ(first.m_uiVersion, 0u);
  CDovoRibbonInfo second;
  ASSERT_TRUE(second.FromTag(Written(first)));
  EXPECT_EQ(second.m_uiVersion, 0u);
}

TEST(RibbonInfoDocument, EmptyMenusAndLaunchButtonsLeaveNoBlocks) {
  CDovoRibbonInfo info;
  info.m_RibbonBar.m_MainCategory = std::make_unique<Info::XCategoryMain>();
  // A setting alone does not make the menu worth writing; it still counts as empty.
  info.m_RibbonBar.m_MainCategory->m_bSearchEnable = TRUE;
  info.m_RibbonBar.m_BackstageCategory = std::make_unique<Info::XCategoryBackstage>();
  auto panel = std::make_unique<Info::XPanel>();
  // A command name alone is not enough either for a launch button to be written.
  panel->m_btnLaunch.m_ID.m_Name = L"ID_LAUNCH";
  auto category = std::make_unique<Info::XCategory>();
  category->m_arPanels.push_back(std::move(panel));
  info.m_RibbonBar.m_arCategories.push_back(std::move(category));
  const CString written = Written(info);
  EXPECT_EQ(written.Find(L"CATEGORY_MAIN"), -1);
  EXPECT_EQ(written.Find(L"CATEGORY_BACKSTAGE"), -1);
  EXPECT_EQ(written.Find(L"BUTTON_LAUNCH"), -1);
  // The panel itself is written, so the launch button is missing by its own rule and not because
  // its panel was dropped.
  EXPECT_NE(written.Find(L"<ELEMENT_NAME>Panel</ELEMENT_NAME>"), -1);
}

// A description read, written and read again gives the same text: names with
// markup and line breaks, sub-items, status-bar labels and every container.
TEST(RibbonInfoDocument, ARichDescriptionRoundTrips) {
  CDovoRibbonInfo first;
  ASSERT_TRUE(first.FromTag(Golden("ribbon-description-rich.txt")));
  // The sizes are asserted because the lines below index into these lists.
  ASSERT_EQ(first.m_RibbonBar.m_arCategories.size(), 2u);
  EXPECT_STREQ(first.m_RibbonBar.m_arCategories[0]->m_strName.GetString(), L"A <b> & c\r\nnext");
  ASSERT_EQ(first.m_StatusBar.m_Elements.m_arElements.size(), 2u);
  EXPECT_STREQ(first.m_StatusBar.m_Elements.m_arLabels[1].GetString(), L"Zoom");
  EXPECT_FALSE(first.m_StatusBar.m_Elements.m_arVisible[0]);
  const CString written = Written(first);
  // Markup signs and the line break go out as entities, so a name cannot be mistaken for tags when
  // it is read again.
  EXPECT_NE(written.Find(L"A &lt;b&gt; &amp; c&#0A;&#0D;next"), -1);
  CDovoRibbonInfo second;
  ASSERT_TRUE(second.FromTag(written));
  // Comparing the two written texts covers every field the writer puts out, without naming them
  // one by one.
  EXPECT_STREQ(Written(second).GetString(), written.GetString());
}

// The loader loads these, in this order.
TEST(RibbonInfoDocument, TheImagesAreCollectedInLoadingOrder) {
  CDovoRibbonInfo info;
  ASSERT_TRUE(info.FromTag(Golden("ribbon-description-rich.txt")));
  std::vector<CDovoBaseInfo::XImage*> images;
  // The list holds pointers and the test frees none of them, so info has to stay alive while they
  // are used.
  info.CollectImages(images);
  std::vector<CString> names;
  for (const auto* image : images) names.push_back(image->m_ID.m_Name);
  EXPECT_EQ(names,
            (std::vector<CString>{L"IDB_BAR", L"IDB_MAIN", L"IDB_MAIN_SCENIC", L"IDB_MENU_SMALL", L"IDB_MENU_LARGE",
                                  L"IDB_HOME_SMALL", L"IDB_HOME_LARGE", L"IDB_STYLES", L"IDB_GROUP",
                                  L"IDB_NESTED_PALETTE", L"", L"", L"IDB_STATUS", L"IDB_STATUS_GROUP"}));
}

}  // namespace

// Tab-row groups nested the given number of levels deep, beside an item of
// the bar's own.
CString NestedGroups(int levels, const std::wstring& stray = L"") {
  std::wstring text = L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR>";
  text += L"<ENABLE_KEYS>FALSE</ENABLE_KEYS><TAB_ELEMENTS><ELEMENTS>";
  for (int level = 0; level < levels; ++level) {
    // The stray text goes in twice on each level, once after each of the two opening tags. The
    // innermost group gets an empty element list.
    text += L"<ELEMENT>" + stray + L"<ELEMENT_NAME>Group</ELEMENT_NAME><ELEMENTS>" + stray;
  }
  // One pair of closing tags for each level keeps the text balanced when there is no stray text.
  for (int level = 0; level < levels; ++level) text += L"</ELEMENTS></ELEMENT>";
  text += L"</ELEMENTS></TAB_ELEMENTS></RIBBON_BAR></DOVO_RIBBON>";
  return CString(text.c_str());
}

// Follows only the first element of each list and casts it to a group without a check, so it fits
// only texts such as those of NestedGroups. An empty list gives 0, and a group within a group
// gives 2.
int GroupDepth(const CDovoRibbonInfoElements& elements) {
  if (elements.empty()) return 0;
  return 1 + GroupDepth(static_cast<const Info::XElementGroup&>(*elements.front()).m_arButtons);
}

// Each level of a reader's descent is a level of the stack, and
// deep enough it runs out of stack: a text nested past the bound is refused
// before any of it is read. Closing tags that close nothing, one after each
// opening tag, make it no shallower.
TEST(RibbonInfoDocument, ADescriptionNestedTooDeepIsRefusedWhole) {
  // The limit falls between 60 and 64 levels. Each group opens two tags inside the four outer
  // ones, so 60 levels have 4 + 2 * 60 = 124 tags open at the deepest point and 64 have 132.
  const struct {
    int levels;
    const wchar_t* stray;
    BOOL read;
  } cases[] = {{1, L"", TRUE},       {60, L"", TRUE},        {64, L"", FALSE},
               {3500, L"", FALSE},   {100000, L"", FALSE},   {60, L"</X>", TRUE},
               {64, L"</X>", FALSE}, {3500, L"</X>", FALSE}, {3500, L"</>", FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels << " levels, stray closing tag \"" << CStringA(c.stray).GetString()
                                    << "\"");
    CDovoRibbonInfo info;
    EXPECT_EQ(info.FromTag(NestedGroups(c.levels, c.stray)), c.read) << c.levels;
    // The key tips setting stands before the groups in the text. If it keeps its default, the
    // refusal came before even that was read.
    EXPECT_EQ(info.m_RibbonBar.m_bKeyTips, !c.read) << c.levels;
    // An accepted text has to arrive with all its levels, and a refused one must leave no partly
    // built groups.
    EXPECT_EQ(GroupDepth(info.m_RibbonBar.m_TabElements.m_arButtons), c.read ? c.levels : 0) << c.levels;
  }
}
