/*
 * Checks that the font size combo on a toolbar gets a plain combo box window holding just the
 * sizes its owner added, and that it survives being stored and loaded. The first test inserts the
 * button into a real toolbar and inspects the window it made; the second sends a button through an
 * archive in memory. A source with a single font is installed throughout, so a box that wrongly
 * filled itself with fonts would show it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/pickers/CDovoFontComboBox.h"
#include "ui/pickers/CDovoToolbarFontCombo.h"
#include "ui/pickers/CDovoToolbarFontSizeCombo.h"
#include "ui/pickers/DovoFontSource.h"

namespace {

constexpr UINT kFontSize = 310;

// A machine with one font, which a box that filled itself would list.
class OneFontSource : public DovoFontSource {
 public:
  void Enumerate(BYTE /*charSet*/, const Visitor& visit) override {
    DovoEnumeratedFont font;
    wcsncpy(font.logFont.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
    font.logFont.lfCharSet = ANSI_CHARSET;
    font.script = L"Western";
    font.type = TRUETYPE_FONTTYPE;
    visit(font);
  }
  BOOL IsDoubleByteSystem() const override { return FALSE; }
};

std::vector<std::wstring> Texts(CComboBox& box) {
  std::vector<std::wstring> texts;
  for (int i = 0; i < box.GetCount(); ++i) {
    CString text;
    box.GetLBText(i, text);
    texts.emplace_back(text.GetString());
  }
  return texts;
}

class FontSizeComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_old = DovoSetFontSource(&m_source);
    ASSERT_TRUE(
        m_host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(50, 50, 450, 150), nullptr, 0));
    ASSERT_TRUE(m_bar.Create(&m_host, WS_CHILD | WS_VISIBLE | CBRS_TOP, 1));
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    m_host.DestroyWindow();
    DovoSetFontSource(m_old);
  }

  OneFontSource m_source;
  DovoFontSource* m_old = nullptr;
  CWnd m_host;
  CDovoToolBar m_bar;
};

TEST_F(FontSizeComboTest, ItsWindowIsAPlainFontComboBoxOfTheOwnersSizes) {
  auto* sizes = new CDovoToolbarFontSizeCombo(kFontSize, -1, CBS_DROPDOWN, 60);
  for (LPCTSTR size : {L"8", L"10", L"12"}) sizes->AddItem(size);
  ASSERT_EQ(0, m_bar.InsertButton(sizes));
  // The box is asked for only after the layout has run with the button in the bar.
  m_bar.AdjustLayout();
  auto* box = dynamic_cast<CDovoFontComboBox*>(sizes->GetComboBox());
  ASSERT_NE(nullptr, box);
  const DWORD style = box->GetStyle();
  // The two lowest style bits hold the kind of combo box: simple is 1, drop-down is 2 and
  // drop-down list is 3.
  EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWN), style & 3);
  EXPECT_EQ(0u, style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
  EXPECT_EQ(kFontSize, static_cast<UINT>(box->GetDlgCtrlID()));
  // On a toolbar the box fills nothing itself: the sizes are all it holds.
  EXPECT_EQ((std::vector<std::wstring>{L"8", L"10", L"12"}), Texts(*box));
  EXPECT_TRUE(CDovoToolbarFontCombo::GetSharedFonts().empty());
}

TEST_F(FontSizeComboTest, AStoredSizeComboComesBackAsOneWithItsSizes) {
  CDovoToolbarFontSizeCombo sizes(kFontSize, -1, CBS_DROPDOWN, 60);
  for (LPCTSTR size : {L"9", L"11"}) sizes.AddItem(size);
  sizes.SelectItem(1, FALSE);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // Written as a CObject pointer so that the archive records the class along with the data; that
    // lets the load create the right type by itself.
    ar << static_cast<CObject*>(&sizes);
  }
  // The archive was closed by its scope, so all the data is in the file before reading starts
  // again from the front.
  file.SeekToBegin();
  CObject* loaded = nullptr;
  {
    CArchive ar(&file, CArchive::load);
    ar >> loaded;
  }
  // Loading allocates a new object that the caller must free, and this does so even when an
  // assertion below ends the test.
  std::unique_ptr<CObject> owner(loaded);
  auto* copy = dynamic_cast<CDovoToolbarFontSizeCombo*>(loaded);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(kFontSize, copy->m_nID);
  ASSERT_EQ(2, copy->GetCount());
  EXPECT_STREQ(L"11", copy->GetItem(1));
  EXPECT_EQ(1, copy->GetCurSel());
}

}  // namespace
