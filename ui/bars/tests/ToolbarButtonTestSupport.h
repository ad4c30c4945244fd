#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PaintProbe.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"

// A user tool whose icon is a solid 16 x 16 square of kColour, whatever its
// command.
class SolidIconTool : public CDovoUserTool {
  DECLARE_DYNCREATE(SolidIconTool)

 public:
  static constexpr COLORREF kColour = RGB(200, 0, 200);
  HICON LoadToolIcon() override;
};

namespace buttontest {

// A look that notes the fills, borders and text colours buttons ask of it,
// and answers its queries from the fields below.
class ButtonLook : public wintest::RecordingLook {
 public:
  CSize m_extraBorder = CSize(0, 0);
  BOOL m_offsetPressed = TRUE;
  BOOL m_whiteTextOnGlass = TRUE;
  BOOL m_highlightWholeRow = FALSE;
  // The label colour of each button state: regular, pressed, highlighted.
  COLORREF m_textColours[3] = {RGB(0, 0, 160), RGB(160, 0, 0), RGB(0, 120, 120)};

  CSize GetButtonExtraBorder() const override { return m_extraBorder; }
  BOOL IsOffsetPressedButton() const override { return m_offsetPressed; }
  BOOL IsWhiteTextOnGlass(CDovoToolbarButton* /*pButton*/, BOOL /*bHighlighted*/) override {
    return m_whiteTextOnGlass;
  }
  BOOL IsHighlightWholeMenuItem() override { return m_highlightWholeRow; }
  void OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override;
  COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) override;
  COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) override;

  // "fill <rect> <state>", "border <rect> <state>", "text <state>",
  // "list <rect> <selected>" in the order asked.
  std::vector<std::string> m_buttonCalls;
};

// Puts the library-wide switches the drawing reads back as they were.
class DrawingSwitches {
 public:
  DrawingSwitches() = default;
  ~DrawingSwitches();
  DrawingSwitches(const DrawingSwitches&) = delete;
  DrawingSwitches& operator=(const DrawingSwitches&) = delete;

 private:
  const BOOL m_customizeMode = CDovoToolBar::m_bCustomizeMode;
  const BOOL m_keyboardCues = dovoGlobalData.m_showKeyboardCues;
  const BOOL m_win7Plus = dovoGlobalData.m_isWin7Plus;
  const BOOL m_onGlass = CDovoToolBarImages::IsDrawingOnGlass();
};

// Fills a strip with `count` images of 16 x 15 in one solid colour.
void FillStrip(CDovoToolBarImages& strip, int count, COLORREF colour);

// A canvas in the bar face colour with a pinned font selected, to draw
// buttons on and probe.
class ButtonCanvas {
 public:
  explicit ButtonCanvas(SIZE size, const wintest::PinnedFont& font);
  ~ButtonCanvas();
  ButtonCanvas(const ButtonCanvas&) = delete;
  ButtonCanvas& operator=(const ButtonCanvas&) = delete;

  CDC& dc() { return *CDC::FromHandle(m_canvas.dc()); }
  const wintest::MemoryCanvas& canvas() const { return m_canvas; }
  // Paints the face over everything drawn so far.
  void clear();
  // Draws the button as a toolbar does, with the strip prepared around it.
  void draw(CDovoToolbarButton& button, const CRect& rect, CDovoToolBarImages* strip, BOOL horizontal = TRUE,
            BOOL customizing = FALSE, BOOL highlighted = FALSE, BOOL border = TRUE, BOOL grayDisabled = TRUE);

 private:
  wintest::MemoryCanvas m_canvas;
  HGDIOBJ m_oldFont;
};

// The application's user tools while it lives: one SolidIconTool, under
// command kCommand.
class OneUserTool {
 public:
  static constexpr UINT kCommand = 34000;
  OneUserTool();

 private:
  CDovoUserToolsManager m_tools{kCommand - 1, kCommand, kCommand + 9, RUNTIME_CLASS(SolidIconTool)};
};

// A button for a command showing image `image` (-1 none) and `text`.
void SetButton(CDovoToolbarButton& button, int image, LPCTSTR text, BOOL showText, UINT style = 0);

}  // namespace buttontest
