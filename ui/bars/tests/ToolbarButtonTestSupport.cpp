/*
 * Supplies what the toolbar button tests share: a look that logs the drawing requests it gets, a
 * guard for global drawing switches, solid-colour image strips, a canvas to draw on and a single
 * user tool. The look writes each request to m_buttonCalls, and the canvas draws a button with its
 * strip prepared, so a test can compare both the calls and the pixels.
 */
#include "ui/bars/tests/ToolbarButtonTestSupport.h"

#include "testing/win32/win32/SolidBitmap.h"

// Provides the runtime class that OneUserTool hands to the tools manager, through which tools are
// created without naming their type.
IMPLEMENT_DYNCREATE(SolidIconTool, CDovoUserTool)

HICON SolidIconTool::LoadToolIcon() { return wintest::createSolidIcon(SIZE{16, 16}, kColour); }

namespace buttontest {

namespace {

std::string StateName(CDovoVisualManager::CDovoButtonState state) { return std::to_string(static_cast<int>(state)); }

}  // namespace

void ButtonLook::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) {
  // The note is added before forwarding, so anything the base class asks of this look while
  // drawing is listed after it.
  m_buttonCalls.push_back("fill " + describe(rect) + " " + StateName(state));
  RecordingLook::OnFillButtonInterior(pDC, pButton, rect, state);
}

void ButtonLook::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) {
  m_buttonCalls.push_back("border " + describe(rect) + " " + StateName(state));
  RecordingLook::OnDrawButtonBorder(pDC, pButton, rect, state);
}

COLORREF ButtonLook::GetToolbarButtonTextColor(CDovoToolbarButton* /*pButton*/, CDovoButtonState state) {
  m_buttonCalls.push_back("text " + StateName(state));
  // The state is used directly as an index, so it has to be 0, 1 or 2. The base class is not
  // asked, which keeps the label colour under the test's control.
  return m_textColours[state];
}

COLORREF ButtonLook::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) {
  m_buttonCalls.push_back("list " + describe(rect) + " " + std::to_string(bIsSelected));
  return RecordingLook::OnFillCommandsListBackground(pDC, rect, bIsSelected);
}

// The old values were read when the object was built, so it has to be created before a test
// changes a switch.
DrawingSwitches::~DrawingSwitches() {
  CDovoToolBar::m_bCustomizeMode = m_customizeMode;
  dovoGlobalData.m_showKeyboardCues = m_keyboardCues;
  dovoGlobalData.m_isWin7Plus = m_win7Plus;
  CDovoToolBarImages::SetDrawingOnGlass(m_onGlass);
}

void FillStrip(CDovoToolBarImages& strip, int count, COLORREF colour) {
  strip.SetImageSize(CSize(16, 15));
  // The images lie side by side in one bitmap: a count of 3 gives 48 x 15, matching the 16 x 15
  // image size set above.
  HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16 * count, 15}, colour);
  // A failure returns from this helper only; the calling test goes on with nothing added to the
  // strip.
  ASSERT_NE(bitmap, nullptr);
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}

ButtonCanvas::ButtonCanvas(SIZE size, const wintest::PinnedFont& font) : m_canvas(size) {
  // The previous font is kept for the destructor, because GDI objects should not be deleted while
  // still selected into a DC.
  m_oldFont = ::SelectObject(m_canvas.dc(), font.handle());
  ::SetBkMode(m_canvas.dc(), TRANSPARENT);
  clear();
}

ButtonCanvas::~ButtonCanvas() { ::SelectObject(m_canvas.dc(), m_oldFont); }

void ButtonCanvas::clear() {
  const RECT all = {0, 0, m_canvas.size().cx, m_canvas.size().cy};
  ::FillRect(m_canvas.dc(), &all, static_cast<HBRUSH>(dovoGlobalData.m_brushBarFace.GetSafeHandle()));
}

void ButtonCanvas::draw(CDovoToolbarButton& button, const CRect& rect, CDovoToolBarImages* strip, BOOL horizontal,
                        BOOL customizing, BOOL highlighted, BOOL border, BOOL grayDisabled) {
  CDovoImageDrawRecord record;
  // A strip that is missing or cannot be prepared is passed to the button as null, so the button
  // is still drawn, just without the strip.
  const BOOL prepared = strip != nullptr && strip->PrepareDrawImage(record);
  button.OnDraw(&dc(), rect, prepared ? strip : nullptr, horizontal, customizing, highlighted, border, grayDisabled);
  // Ending is paired only with a successful prepare. The flush that follows completes batched GDI
  // calls, so pixels read straight from memory are up to date.
  if (prepared) strip->EndDrawImage(record);
  ::GdiFlush();
}

OneUserTool::OneUserTool() {
  CDovoUserTool* tool = m_tools.CreateNewTool();
  // ASSERT macros return from the function and cannot be used in a constructor, so this uses
  // EXPECT and the null check below is needed.
  EXPECT_TRUE(tool != nullptr && tool->m_commandId == kCommand);
  if (tool != nullptr) tool->SetCommand(L"notes");
}

void SetButton(CDovoToolbarButton& button, int image, LPCTSTR text, BOOL showText, UINT style) {
  button.m_nID = 101;
  button.m_iImage = image;
  button.m_strText = text;
  button.m_bText = showText;
  button.m_nStyle = style;
}

}  // namespace buttontest
