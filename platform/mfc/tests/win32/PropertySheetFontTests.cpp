/*
 * Checks that property pages appear in their sheet's font whatever their own templates ask for,
 * and that rewriting the font inside a dialog template works for both binary layouts. One test
 * creates real sheets and compares fonts and control positions. The other works on bytes alone: it
 * rewrites a template, reads it back and tries each shorter length. Both take their templates from
 * the test program's own resources.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/mfc/DialogTemplateFont.h"
#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

// A window that uses the system font answers WM_GETFONT with null, and the result is then all
// zeros with an empty face name.
LOGFONT FontOf(HWND hWnd) {
  LOGFONT font = {};
  auto hFont = reinterpret_cast<HFONT>(::SendMessage(hWnd, WM_GETFONT, 0, 0));
  if (hFont != nullptr) ::GetObject(hFont, sizeof(font), &font);
  return font;
}

// A test template's bytes as the resource holds them.
const BYTE* TemplateBytes(UINT nID, size_t& size) {
  HINSTANCE hInstance = ::GetModuleHandle(nullptr);
  HRSRC found = ::FindResource(hInstance, MAKEINTRESOURCE(nID), RT_DIALOG);
  size = found != nullptr ? ::SizeofResource(hInstance, found) : 0;
  return found != nullptr ? static_cast<const BYTE*>(::LockResource(::LoadResource(hInstance, found))) : nullptr;
}

// An extended template opens with version 1 and the signature 0xFFFF, while a classic one opens
// with its style. The caller must supply at least four bytes; they are copied out, so alignment
// does not matter.
bool IsExtendedTemplate(const BYTE* bytes) {
  WORD head[2];
  std::memcpy(head, bytes, sizeof(head));
  return head[0] == 1 && head[1] == 0xFFFF;
}

DWORD StyleOf(const BYTE* bytes) {
  DWORD style = 0;
  // In the extended form two words, the help ID and the extended style come first: 2 + 2 + 4 + 4 =
  // 12 bytes.
  std::memcpy(&style, bytes + (IsExtendedTemplate(bytes) ? 12 : 0), sizeof(style));
  return style;
}

TEST(PropertySheetFont, EveryPageIsMadeInTheSheetsFont) {
  const struct {
    UINT nIDTemplate;
    bool extended;
    bool namesFont;
  } cases[] = {
      {IDD_TEST_PAGE_OTHER_FONT, true, true},
      {IDD_TEST_PAGE_CLASSIC, false, true},
      {IDD_TEST_PAGE_NO_FONT, false, false},
      {IDD_TEST_PAGE_SHELL_FONT, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nIDTemplate);
    size_t size = 0;
    const BYTE* bytes = TemplateBytes(c.nIDTemplate, size);
    ASSERT_NE(bytes, nullptr);
    // The fixture is the form it stands for.
    ASSERT_EQ(IsExtendedTemplate(bytes), c.extended);
    DialogTemplateFont own;
    ASSERT_EQ(GetDialogTemplateFont(bytes, size, own), c.namesFont);

    CPropertySheet sheet(L"Fonts");
    CPropertyPage page(c.nIDTemplate);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    ASSERT_NE(page.m_hWnd, nullptr);
    const LOGFONT sheetFont = FontOf(sheet.m_hWnd);
    const LOGFONT pageFont = FontOf(page.m_hWnd);
    // Without this, two windows with no font set would compare as equal.
    ASSERT_NE(sheetFont.lfFaceName[0], 0);
    EXPECT_STREQ(pageFont.lfFaceName, sheetFont.lfFaceName);
    EXPECT_EQ(pageFont.lfHeight, sheetFont.lfHeight);
    EXPECT_EQ(pageFont.lfWeight, sheetFont.lfWeight);
    EXPECT_EQ(pageFont.lfItalic, sheetFont.lfItalic);

    // The controls came through, laid out in the sheet font's units.
    CWnd* edit = page.GetDlgItem(IDC_TEST_NAME);
    ASSERT_NE(edit, nullptr);
    // In dialog units: 120 wide and 14 high at (70, 7). MapDialogRect converts with the page's own
    // font, so the edit control matches only if the page was laid out in that same font.
    CRect expected(70, 7, 190, 21);
    page.MapDialogRect(expected);
    CRect actual;
    edit->GetWindowRect(actual);
    page.ScreenToClient(actual);
    EXPECT_EQ(actual, expected);
    EXPECT_STREQ(FontOf(edit->m_hWnd).lfFaceName, sheetFont.lfFaceName);
    // The windows go while the page and sheet objects still exist.
    sheet.DestroyWindow();
  }
}

TEST(PropertySheetFont, ARewrittenTemplateNamesTheNewFontAndATruncatedOneIsRefused) {
  DialogTemplateFont font;
  font.pointSize = 9;
  font.weight = FW_BOLD;
  font.italic = TRUE;
  font.faceName = L"Tahoma";
  for (UINT nID : {IDD_TEST_PAGE_OTHER_FONT, IDD_TEST_PAGE_CLASSIC, IDD_TEST_PAGE_NO_FONT, IDD_TEST_PAGE_SHELL_FONT}) {
    SCOPED_TRACE(nID);
    size_t size = 0;
    const BYTE* bytes = TemplateBytes(nID, size);
    ASSERT_NE(bytes, nullptr);
    const std::vector<BYTE> copy = SetDialogTemplateFont(bytes, size, font);
    DialogTemplateFont read;
    ASSERT_TRUE(GetDialogTemplateFont(copy.data(), copy.size(), read));
    EXPECT_EQ(read.faceName, L"Tahoma");
    EXPECT_EQ(read.pointSize, 9);
    // The face is taken as written, never swapped for the shell font.
    EXPECT_EQ(StyleOf(copy.data()) & DS_SHELLFONT, static_cast<DWORD>(DS_SETFONT));
    // All other style bits must come through the rewrite unchanged.
    EXPECT_EQ(StyleOf(copy.data()) & ~DS_SHELLFONT, StyleOf(bytes) & ~DS_SHELLFONT);
    // Only the extended form carries weight and slant.
    EXPECT_EQ(read.weight, IsExtendedTemplate(bytes) ? FW_BOLD : FW_DONTCARE);
    EXPECT_EQ(read.italic, IsExtendedTemplate(bytes) ? TRUE : FALSE);

    // Cut anywhere, a template is read no further than it goes and refused.
    for (size_t cut = 0; cut < size; ++cut) EXPECT_TRUE(SetDialogTemplateFont(bytes, cut, font).empty()) << cut;
  }
}

}  // namespace
