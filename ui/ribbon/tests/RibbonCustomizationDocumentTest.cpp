/*
 * Checks that ribbon customization data survives being written as XML text and read back. The
 * tests go in two directions: changes made through the data's methods are saved, loaded into a
 * second object and compared, and given documents are loaded and saved to see which text returns.
 * Comparing whole texts covers fields that the single checks do not name. Further tests cover text
 * that is refused, which must leave the data empty, and the version, which a load brings along but
 * a copy does not.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// The root and header every document starts with; kEnd closes the root.
#define ROOT L"<DOVO_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION>"
// These are macros and not constants so that the compiler can join them with the neighbouring
// literals. ROOT leaves the header open, so a document has to supply the closing HEADER tag itself
// and can put a version stamp before it.
#define END L"</DOVO_RIBBON_CUSTOMIZATION>"

// A document kept in the shared test data, as it was written.
CString Golden(const char* name) {
  // Opened as binary so that line ends stay as stored. Each byte becomes one wide character, which
  // is right for plain ASCII, and a file that cannot be read gives an empty string.
  std::ifstream in(std::string(TESTDATA_DIR "/ui/") + name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return CString(std::wstring(bytes.begin(), bytes.end()).c_str());
}

// The data stored as text and read back, through a bar without a window
// whose categories and panels the tests make and key.
class RibbonCustomizationDocumentTest : public testing::Test {
 protected:
  CDovoRibbonCategory* AddCategory(LPCTSTR name, UINT contextId = 0) {
    CDovoRibbonCategory* category = m_ribbon.AddCategory(name);
    category->m_uiContextID = contextId;
    return category;
  }
  // A user-made panel carries the same key in both fields, and a designed one has -1 as its custom
  // key.
  static CDovoRibbonPanel* AddPanel(CDovoRibbonCategory* category, LPCTSTR name, int ownKey, BOOL userMade = FALSE) {
    CDovoRibbonPanel* panel = category->AddPanel(name);
    panel->m_nID = ownKey;
    panel->m_nCustomKey = userMade ? ownKey : -1;
    panel->m_bIsUserCreated = userMade;
    return panel;
  }
  static void AddButtons(CDovoRibbonPanel* panel, std::vector<UINT> commands) {
    for (UINT command : commands) panel->Add(std::make_unique<CDovoRibbonButton>(command, L"&Button"));
  }
  // The outcome of the save is not reported here, so callers judge it by the text.
  static CString Saved(const CDovoRibbonCustomizationData& data) {
    CString text;
    data.SaveToXML(text);
    return text;
  }

  // Must be declared before m_data, which is a reference into this bar.
  CDovoRibbonBar m_ribbon;
  CDovoRibbonCustomizationData& m_data = m_ribbon.GetCustomizationData();
};

TEST_F(RibbonCustomizationDocumentTest, EmptyDataSavesOnlyItsHeaderOnOneLine) {
  // The flag is shared by all writers and asks for line breaks. Saving has to produce one line in
  // spite of it and leave it switched on for whoever writes next.
  ASSERT_TRUE(CDovoTagManager::s_formatOutput);
  CString text;
  ASSERT_TRUE(m_data.SaveToXML(text));
  EXPECT_STREQ(text.GetString(), ROOT L"</HEADER>" END);
  // The writer's own line breaks are for other documents.
  EXPECT_TRUE(CDovoTagManager::s_formatOutput);
}

TEST_F(RibbonCustomizationDocumentTest, SavedDataLoadsBackWithEveryChangeAndSavesTheSameText) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonCategory* view = AddCategory(L"View");
  CDovoRibbonCategory* tools = AddCategory(L"Tools", 7);
  CDovoRibbonCategory* myTab = AddCategory(L"My tab", 9);
  myTab->m_bIsCustom = TRUE;
  CDovoRibbonPanel* clipboard = AddPanel(home, L"Clipboard", 1);
  CDovoRibbonPanel* font = AddPanel(home, L"Font", 2);
  CDovoRibbonPanel* mine = AddPanel(home, L"Mine", 3, TRUE);
  AddButtons(mine, {100, 200});
  CDovoRibbonPanel* tabPanel = AddPanel(myTab, L"Tab panel", 1, TRUE);
  AddButtons(tabPanel, {300});

  std::vector<CDovoRibbonCategory*> ordered;
  // Numbers Home, View and Tools 0, 1, 2, so that moving View to 0 pushes Home to 1. The user's
  // tab is not in this list and gets its place 3 when it is added below.
  m_data.GetOrderedCategories({home, view, tools}, ordered);
  m_data.SetCategoryIndex(*view, 0);
  m_data.ShowCategory(*tools, FALSE);
  // This name and the panel name below hold characters that have a meaning in XML or would be lost
  // as white space, so they come back intact only if they are escaped.
  m_data.SetCategoryName(*home, L"Start & <go>");
  std::vector<CDovoRibbonPanel*> sorted;
  // Gives Clipboard 0 and Font 1. Hiding Font then takes it out of the numbering, and the user's
  // panel is added at place 1.
  m_data.SortByCustomOrder({clipboard, font}, sorted);
  m_data.ShowPanel(*font, FALSE);
  m_data.SetPanelName(*clipboard, L"\"Clip\"\tboard");
  m_data.AddCustomPanel(*mine, 1);
  m_data.AddCustomCategory(*myTab, 3, 9);

  const CString first = Saved(m_data);
  // The tab in the panel name must not appear as a raw character either, so this checks the
  // escaping as well as the single line.
  EXPECT_EQ(first.FindOneOf(L"\r\n\t"), -1);
  // This object belongs to no bar. The queries below can still pass the first bar's categories and
  // panels, since entries are found by key.
  CDovoRibbonCustomizationData loaded;
  ASSERT_TRUE(loaded.LoadFromXML(first));
  EXPECT_STREQ(Saved(loaded).GetString(), first.GetString());

  EXPECT_EQ(loaded.GetCategoryIndex(*view), 0);
  EXPECT_EQ(loaded.GetCategoryIndex(*home), 1);
  EXPECT_EQ(loaded.GetCategoryIndex(*myTab), 3);
  EXPECT_TRUE(loaded.IsCategoryHidden(*tools));
  CString name;
  ASSERT_TRUE(loaded.GetCategoryName(*home, name));
  EXPECT_STREQ(name.GetString(), L"Start & <go>");
  ASSERT_TRUE(loaded.GetPanelName(*clipboard, name));
  EXPECT_STREQ(name.GetString(), L"\"Clip\"\tboard");
  EXPECT_TRUE(loaded.IsPanelHidden(*font));
  EXPECT_EQ(loaded.GetPanelIndex(*clipboard), 0);
  EXPECT_EQ(loaded.GetPanelIndex(*mine), 1);

  const CDovoRibbonCustomPanel* minePanel = loaded.FindCustomPanel(*mine);
  ASSERT_NE(minePanel, nullptr);
  EXPECT_STREQ(minePanel->m_strName.GetString(), L"Mine");
  ASSERT_EQ(minePanel->m_arElements.size(), 2U);
  EXPECT_EQ(minePanel->m_arElements[1].m_uiID, 200U);
  // The button's text was given with a mnemonic mark, which the record does not keep.
  EXPECT_STREQ(minePanel->m_arElements[1].m_strName.GetString(), L"Button");
  const CDovoRibbonCustomCategory* tabRecord = loaded.FindCustomCategory(myTab->m_nKey);
  ASSERT_NE(tabRecord, nullptr);
  EXPECT_EQ(tabRecord->m_uiContextID, 9U);
  EXPECT_STREQ(tabRecord->m_strName.GetString(), L"My tab");
  // A panel of the user's own category is stored inside that category's record, not in the list of
  // single panels.
  ASSERT_EQ(tabRecord->m_arPanels.size(), 1U);
  ASSERT_EQ(tabRecord->m_arPanels[0].m_arElements.size(), 1U);
  EXPECT_EQ(tabRecord->m_arPanels[0].m_arElements[0].m_uiID, 300U);
}

// What a stored document holds comes back when it is loaded and saved again;
// items that hold their defaults are left out.
TEST_F(RibbonCustomizationDocumentTest, LoadingAndSavingKeepsWhatADocumentHolds) {
  // A null saved text means the document must come back unchanged. Panel keys combine both keys,
  // as in 196613 = 3 * 65536 + 5 for panel 3 of category 5. A copy of a designed panel loses its
  // elements on saving because the ORIGINAL key is enough to rebuild it, while records holding
  // only defaults stay as empty tags, so that the ones after them keep their place.
  const struct {
    LPCTSTR what;
    LPCTSTR document;
    LPCTSTR saved;
  } cases[] = {
      {L"the version stamp", ROOT L"<VERSION_STAMP>7</VERSION_STAMP></HEADER>" END, nullptr},
      {L"a hidden key 0 and a position 0",
       ROOT L"</HEADER><DATA_CATEGORY><HIDDEN><ITEM>0</ITEM></HIDDEN><INDEX><ITEM><KEY_MAP>4</KEY_MAP><VALUE>0</VALUE>"
            L"</ITEM></INDEX></DATA_CATEGORY>" END,
       nullptr},
      {L"names with entities",
       ROOT L"</HEADER><DATA_CATEGORY><NAMES><ITEM><KEY_MAP>2</KEY_MAP><VALUE>A &amp; &lt;B&gt;</VALUE></ITEM></NAMES>"
            L"</DATA_CATEGORY>" END,
       nullptr},
      {L"a panel with nothing but its key",
       ROOT L"</HEADER><DATA_PANEL><CUSTOM><ITEM><KEY_MAP>196613</KEY_MAP><PANEL><KEY>3</KEY></PANEL></ITEM></CUSTOM>"
            L"</DATA_PANEL>" END,
       nullptr},
      {L"a panel with a collapsed button ID below 0, an index, and elements in the user's category",
       ROOT L"</HEADER><DATA_CATEGORY><CUSTOM><CATEGORY><CONTEXT>9</CONTEXT><KEY>4</KEY><TEXT>Mine</"
            L"TEXT><PANELS><PANEL>"
            L"<ID>4294967286</ID><KEY>2</KEY><TEXT>P</TEXT><INDEX>0</INDEX><ELEMENTS><ELEMENT><ID>100</ID><TEXT>Go</"
            L"TEXT>"
            L"<IMAGE>3</IMAGE></ELEMENT></ELEMENTS></PANEL></PANELS></CATEGORY></CUSTOM></DATA_CATEGORY>"
            L"<DATA_PANEL><INDEX><ITEM><KEY_MAP>131073</KEY_MAP><VALUE>9999</VALUE></ITEM></INDEX></DATA_PANEL>" END,
       nullptr},
      {L"a copy of a designed panel, rebuilt from it",
       ROOT L"</HEADER><DATA_PANEL><CUSTOM><ITEM><KEY_MAP>262145</KEY_MAP><PANEL><KEY>4</KEY><ORIGINAL>196613</"
            L"ORIGINAL>"
            L"<ELEMENTS><ELEMENT><ID>100</ID></ELEMENT></ELEMENTS></PANEL></ITEM></CUSTOM></DATA_PANEL>" END,
       ROOT L"</HEADER><DATA_PANEL><CUSTOM><ITEM><KEY_MAP>262145</KEY_MAP><PANEL><KEY>4</KEY><ORIGINAL>196613</"
            L"ORIGINAL>"
            L"</PANEL></ITEM></CUSTOM></DATA_PANEL>" END},
      {L"records that hold only defaults, which keep their place",
       ROOT L"</HEADER><DATA_CATEGORY><CUSTOM><CATEGORY></CATEGORY><CATEGORY><KEY>5</KEY><PANELS><PANEL></PANEL><PANEL>"
            L"<KEY>2</KEY><ELEMENTS><ELEMENT></ELEMENT><ELEMENT><ID>100</ID></ELEMENT></ELEMENTS></PANEL></PANELS>"
            L"</CATEGORY></CUSTOM></DATA_CATEGORY><DATA_PANEL><CUSTOM><ITEM><KEY_MAP>196609</KEY_MAP><PANEL></PANEL>"
            L"</ITEM></CUSTOM></DATA_PANEL>" END,
       nullptr},
      {L"keys and a position that stand for nothing, which could not be written back",
       ROOT L"</HEADER><DATA_CATEGORY><HIDDEN><ITEM>-111111</ITEM><ITEM>2</ITEM></HIDDEN><INDEX><ITEM><KEY_MAP>-111111"
            L"</KEY_MAP><VALUE>1</VALUE></ITEM><ITEM><KEY_MAP>3</KEY_MAP><VALUE>-111111</VALUE></ITEM></INDEX><NAMES>"
            L"<ITEM><KEY_MAP>-111111</KEY_MAP><VALUE>A</VALUE></ITEM></NAMES></DATA_CATEGORY><DATA_PANEL><HIDDEN><ITEM>"
            L"4294967295</ITEM></HIDDEN><INDEX><ITEM><KEY_MAP>4294967295</KEY_MAP><VALUE>1</VALUE></ITEM></"
            L"INDEX><NAMES>"
            L"<ITEM><KEY_MAP>4294967295</KEY_MAP><VALUE>B</VALUE></ITEM></NAMES><CUSTOM><ITEM><KEY_MAP>4294967295"
            L"</KEY_MAP><PANEL><KEY>3</KEY></PANEL></ITEM></CUSTOM></DATA_PANEL>" END,
       ROOT L"</HEADER><DATA_CATEGORY><HIDDEN><ITEM>2</ITEM></HIDDEN></DATA_CATEGORY>" END},
      {L"a document written with line breaks",
       L"<DOVO_RIBBON_CUSTOMIZATION>\r\n\t<HEADER>\r\n\t\t<VERSION>1</VERSION>\r\n\t</HEADER>\r\n\t<DATA_PANEL>\r\n"
       L"\t\t<HIDDEN>\r\n\t\t\t<ITEM>65537</ITEM>\r\n\t\t</HIDDEN>\r\n\t</DATA_PANEL>\r\n</DOVO_RIBBON_CUSTOMIZATION>",
       ROOT L"</HEADER><DATA_PANEL><HIDDEN><ITEM>65537</ITEM></HIDDEN></DATA_PANEL>" END},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A new object for each row, so nothing loaded earlier can appear in the saved text.
    CDovoRibbonCustomizationData data;
    ASSERT_TRUE(data.LoadFromXML(test.document));
    EXPECT_STREQ(Saved(data).GetString(), test.saved != nullptr ? test.saved : test.document);
  }
}

// A stored document of every part: what it holds loads into the data and is
// saved as the same text, panel keys from 2^31 on read and written unsigned.
TEST_F(RibbonCustomizationDocumentTest, AStoredDocumentLoadsAndSavesAsTheSameText) {
  const CString stored = Golden("ribbon-customization.txt");
  // Golden gives an empty string for a file it cannot read; stopping here makes that visible as
  // the cause.
  ASSERT_FALSE(stored.IsEmpty());
  CDovoRibbonCustomizationData data;
  ASSERT_TRUE(data.LoadFromXML(stored));
  EXPECT_STREQ(Saved(data).GetString(), stored.GetString());

  EXPECT_EQ(data.GetVersion(), 4);
  EXPECT_EQ(data.GetHiddenCategories(), (std::vector<int>{0, 3}));
  ASSERT_EQ(data.GetCustomCategories().size(), 1U);
  const CDovoRibbonCustomCategory& mine = data.GetCustomCategories()[0];
  EXPECT_EQ(mine.m_uiContextID, 9U);
  ASSERT_EQ(mine.m_arPanels.size(), 1U);
  // This is -10 read as an unsigned 32-bit number: 4294967296 - 10.
  EXPECT_EQ(mine.m_arPanels[0].m_uiDefaultButtonID, 4294967286U);
  ASSERT_EQ(mine.m_arPanels[0].m_arElements.size(), 2U);
  EXPECT_EQ(mine.m_arPanels[0].m_arElements[0].m_nCustomIcon, 3);
  // An element without an icon of its own answers -1.
  EXPECT_EQ(mine.m_arPanels[0].m_arElements[1].m_nCustomIcon, -1);

  const auto& panels = data.GetCustomPanels();
  ASSERT_EQ(panels.size(), 2U);
  // The key is 32770 * 65536 + 1, panel 32770 of category 1. It lies above 2^31, so reading it as
  // a signed number would go wrong and the lookup would fail.
  const auto farPanel = panels.find(2147614721U);
  ASSERT_NE(farPanel, panels.end());
  EXPECT_EQ(farPanel->second.m_nKey, 32770);
  // This panel is no copy, so it names no source, unlike the next one.
  EXPECT_EQ(farPanel->second.m_uiSourcePanelKey, CDovoRibbonCustomPanel::kNoPanelKey);
  ASSERT_EQ(farPanel->second.m_arElements.size(), 1U);
  EXPECT_EQ(farPanel->second.m_arElements[0].m_uiID, 300U);
  // Panel 3 of category 1, 3 * 65536 + 1, copied from panel 1 of the same category, whose key is
  // 65536 + 1 = 65537.
  const auto copy = panels.find(196609U);
  ASSERT_NE(copy, panels.end());
  EXPECT_EQ(copy->second.m_uiSourcePanelKey, 65537U);
  EXPECT_EQ(copy->second.m_nIndex, -1);
}

TEST_F(RibbonCustomizationDocumentTest, TextThatIsNoDocumentLeavesTheDataEmpty) {
  // In turn: no text at all, a header without the root, a root without the header, and a root that
  // is never closed.
  const LPCTSTR rejected[] = {
      L"",
      L"<HEADER><VERSION>1</VERSION></HEADER>",
      L"<DOVO_RIBBON_CUSTOMIZATION><DATA_CATEGORY><HIDDEN><ITEM>1</ITEM></HIDDEN></DATA_CATEGORY>" END,
      L"<DOVO_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION>",
  };
  for (LPCTSTR text : rejected) {
    SCOPED_TRACE(text);
    CDovoRibbonCustomizationData data;
    // The data holds a hidden category before the bad text arrives, so the test can tell a load
    // that empties it from one that merely changes nothing.
    ASSERT_TRUE(data.LoadFromXML(ROOT L"</HEADER><DATA_CATEGORY><HIDDEN><ITEM>2</ITEM></HIDDEN></DATA_CATEGORY>" END));
    EXPECT_FALSE(data.LoadFromXML(text));
    // Even the hidden category 1 in the document without a header must not get through: a refused
    // document is not taken over in part.
    EXPECT_STREQ(Saved(data).GetString(), ROOT L"</HEADER>" END);
  }
}

TEST_F(RibbonCustomizationDocumentTest, TheVersionComesWithALoadButNotWithACopy) {
  CDovoRibbonCustomizationData loaded;
  ASSERT_TRUE(loaded.LoadFromXML(ROOT L"<VERSION_STAMP>7</VERSION_STAMP></HEADER>" END));
  EXPECT_EQ(loaded.GetVersion(), 7);
  CDovoRibbonCustomizationData copy;
  copy.CopyFrom(loaded);
  // The copy keeps the version a new object starts with, 0, and does not take over the 7 of its
  // source.
  EXPECT_EQ(copy.GetVersion(), 0);
}

#undef ROOT
#undef END

}  // namespace
