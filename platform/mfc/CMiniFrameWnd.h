#pragma once
#include "platform/mfc/CFrameWnd.h"

// Mini-frame styles, kept in the window style's low word.
#define MFS_SYNCACTIVE 0x00000100L    // caption active with its owner frame's
#define MFS_4THICKFRAME 0x00000200L   // thick frame, sized from the edges only
#define MFS_THICKFRAME 0x00000400L    // thick frame, sized from edges and corners
#define MFS_MOVEFRAME 0x00000800L     // dragging the frame moves the window
#define MFS_BLOCKSYSMENU 0x00001000L  // no system menu from the caption

// A frame with the small caption of a tool window, as floating palettes
// have. With MFS_SYNCACTIVE it is a floating window of the frame that owns
// it: its caption and its owner's stay active together, and it follows the
// owner's activation, enabling and showing through WM_FLOATSTATUS. It
// deletes itself with its window, as every frame does.
class CMiniFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMiniFrameWnd)

 public:
  CMiniFrameWnd() = default;

  BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd = nullptr,
              UINT nID = 0);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT nID = 0);

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  // 1 to FS_SYNCACTIVE when the window keeps its owner's caption active.
  afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
  // A synced caption changes only with its owner's, through a float status
  // or at creation; WF_KEEPMINIACTIVE refuses to show it inactive.
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // MFS_BLOCKSYSMENU: the system menu's place is caption.
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);

 private:
  // Sends WM_NCACTIVATE through the window's own procedure, so that a
  // derived frame hears it, with the synced style off for the moment so
  // that the caption takes the state given.
  void ShowCaptionActive(BOOL bActive);

  DECLARE_MESSAGE_MAP()
};
