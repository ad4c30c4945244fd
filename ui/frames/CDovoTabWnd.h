#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

// The tab window: a strip of tabs along one edge and the active tab's
// window in the rest. The style number picks the shape of the tabs.
class CDovoTabWnd : public CDovoWnd {
 public:
  // Changes the shape of the tabs of a live window.
  BOOL ModifyTabStyle(int style) {
    m_flat = style == 1;
    m_style4 = style == 4;
    m_style5 = style == 5;
    m_style6 = style == 6 || style == 7;
    m_style8 = style == 8;
    m_highlightTabs = m_style4;
    return TRUE;
  }

  BOOL IsFlatTab() const { return m_flat; }
  BOOL IsStyle4() const { return m_style4; }
  BOOL IsStyle5() const { return m_style5; }
  BOOL IsStyle6() const { return m_style6; }
  BOOL IsStyle8() const { return m_style8; }
  BOOL IsPlain3D() const { return !m_flat && !m_style4 && !m_style5 && !m_style6 && !m_style8; }
  BOOL IsHighlightTabs() const { return m_highlightTabs; }

  // The frame line runs the whole width, under the buttons too.
  void SetFullFrameLine(BOOL bFull) { m_fullFrameLine = bFull; }
  BOOL IsFullFrameLine() const { return m_fullFrameLine; }
  void SetUpperCaseLabels(BOOL bUpperCase) { m_upperCaseLabels = bUpperCase; }
  BOOL IsUpperCaseLabels() const { return m_upperCaseLabels; }

  void SetDrawFrame(BOOL bDraw) { m_drawFrame = bDraw; }
  BOOL IsDrawFrame() const { return m_drawFrame; }

  // -1 asks for the usual border of 2 pixels.
  void SetTabBorderSize(int size, BOOL bRepaint = TRUE) {
    m_tabBorderSize = size == -1 ? kDefaultBorderSize : size;
    if (bRepaint && GetSafeHwnd() != nullptr) RedrawWindow();
  }
  int GetTabBorderSize() const { return m_tabBorderSize; }

  void EnableAutoColor(BOOL bEnable) { m_autoColor = bEnable; }
  BOOL IsAutoColor() const { return m_autoColor; }
  // An empty list brings back the built-in colours.
  void SetAutoColors(const CArray<COLORREF, COLORREF>& colors) { m_autoColors.Copy(colors); }
  const CArray<COLORREF, COLORREF>& GetAutoColors() const { return m_autoColors; }

  static constexpr int kDefaultBorderSize = 2;

 private:
  BOOL m_flat = FALSE;
  BOOL m_style4 = FALSE;
  BOOL m_style5 = FALSE;
  BOOL m_style6 = FALSE;
  BOOL m_style8 = FALSE;
  BOOL m_highlightTabs = FALSE;
  BOOL m_drawFrame = TRUE;
  BOOL m_fullFrameLine = FALSE;
  BOOL m_upperCaseLabels = FALSE;
  BOOL m_autoColor = FALSE;
  int m_tabBorderSize = kDefaultBorderSize;
  CArray<COLORREF, COLORREF> m_autoColors;
};
