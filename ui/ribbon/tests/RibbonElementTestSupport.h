#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

// An element of the plain contract: it measures nothing and draws nothing,
// and can be made at run time, as copies are.
class PlainElement : public CDovoBaseRibbonElement {
  DECLARE_DYNCREATE(PlainElement)

 public:
  PlainElement() = default;
  PlainElement(UINT nID, LPCTSTR lpszText) {
    SetID(nID);
    SetText(lpszText);
  }
  // Answers HasMenu as told, like a button with or without sub-items.
  BOOL HasMenu() const override { return m_hasMenu; }
  BOOL m_hasMenu = FALSE;
};

// A frame that keeps the commands and the ribbon's notifications it receives.
class RecordingFrame : public CFrameWnd {
 public:
  std::vector<UINT> m_commands;
  std::vector<LPARAM> m_menusAboutToShow;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg LRESULT OnBeforeShowRibbonItemMenu(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// A shown frame with a ribbon bar along its top.
class RibbonElementTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Dispatches what was posted to the frame.
  void DeliverPosted();
  // The element is shown on the ribbon bar.
  void PutOnRibbon(CDovoBaseRibbonElement& element, const CRect& rect = CRect(10, 10, 60, 40));

  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  RecordingFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

// The look of these tests: it keeps what the elements asked it to draw and
// may ask for translucent key tips.
class RibbonTestLook : public wintest::RecordingLook {
 public:
  struct Separator {
    CRect rect;
    BOOL vertical;
    const CDovoBaseControlBar* bar;
  };
  struct KeyTip {
    CRect rect;
    CString text;
  };

  BOOL IsLayeredRibbonKeyTip() const override {
    ++m_layeredAsked;
    return m_translucentKeyTips;
  }
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override;
  void OnDrawRibbonQATSeparator(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect) override;
  void OnDrawRibbonKeyTip(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, CString str) override;

  BOOL m_translucentKeyTips = FALSE;
  mutable int m_layeredAsked = 0;
  std::vector<Separator> m_separators;
  std::vector<CRect> m_quickAccessSeparators;
  std::vector<KeyTip> m_keyTips;
};
