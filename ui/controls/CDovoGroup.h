#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"

// The library's group box: in look-drawing mode or on glass the current look
// draws its frame and caption; otherwise the system does.
class CDovoGroup : public CButton {
  DECLARE_DYNAMIC(CDovoGroup)

 public:
  CDovoGroup() = default;

  // Set while the group box lies on glass: its caption then keeps its alpha.
  BOOL IsOnGlass() const { return m_bOnGlass; }

  virtual void OnDraw(CDC* pDC);

  // -1: the global bar-text colour.
  COLORREF m_clrText = static_cast<COLORREF>(-1);

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
  // Given by WM_SETFONT; null draws in DEFAULT_GUI_FONT.
  HFONT m_hFont = nullptr;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEnableMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsDrawnByLook() const { return !dovoGlobalData.m_isWin9x && (m_bVisualManagerStyle || m_bOnGlass); }
  void DrawFrame(CDC* pDC);
};
