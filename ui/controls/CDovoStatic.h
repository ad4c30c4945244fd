#pragma once
#include <afxwin.h>

// The library's static text: in look-drawing mode, on glass or in a backstage
// view it draws the text of left, centred and right text statics itself, and
// the current look draws its etched lines and frames; every other kind of
// static is left to the system.
class CDovoStatic : public CStatic {
  DECLARE_DYNAMIC(CDovoStatic)

 public:
  CDovoStatic() = default;

  // Draws the text as the static shows it in look-drawing mode.
  void OnDraw(CDC* pDC);
  // TRUE when the look draws this static's etched line or frame; bHorz tells
  // whether it is a horizontal one (an etched frame counts as horizontal).
  BOOL IsOwnerDrawFrame(BOOL& bHorz);
  BOOL IsBackstageMode() const { return m_bBackstageMode; }

  // -1: the look's colour.
  COLORREF m_clrText = static_cast<COLORREF>(-1);

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
  BOOL m_bBackstageMode = FALSE;
  // Given by WM_SETFONT; null draws in DEFAULT_GUI_FONT.
  HFONT m_hFont = nullptr;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEnableMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Left, centred and right text statics; the other kinds are the system's.
  BOOL IsTextStatic() const;
  COLORREF TextColor() const;
};
