#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/bars/CDovoDockBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoUILibraryEvents.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CCmdUsageCount.h"

class CDovoToolbarButton;

// The library's toolbar. Every toolbar is listed from construction to
// destruction, so that a look switch reaches them all.
class CDovoToolBar : public CDovoBaseToolBar {
 public:
  CDovoToolBar() {
    GetAllToolbars().AddTail(this);
    DovoAddUILibraryListener(DovoUILibraryEvent::kFontsChanged, &CDovoToolBar::TellFontsChanged);
  }
  ~CDovoToolBar() override {
    CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
    POSITION position = bars.Find(this);
    if (position != nullptr) bars.RemoveAt(position);
  }

  static CList<CDovoToolBar*, CDovoToolBar*>& GetAllToolbars() {
    static CList<CDovoToolBar*, CDovoToolBar*> bars;
    return bars;
  }

  // Every toolbar whose window still exists hears that the library fonts
  // were made again.
  static void TellFontsChanged() {
    CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
    for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
      CDovoToolBar* bar = bars.GetNext(position);
      if (::IsWindow(bar->GetSafeHwnd())) bar->OnGlobalFontsChanged();
    }
  }
  // Passes the news to each button; defined with the button.
  virtual void OnGlobalFontsChanged();

  // Takes on the current look: its window shape and its text pen.
  virtual void OnLookChanged() {
    ApplyWindowShape();
    m_textPen.DeleteObject();
    m_textPen.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBarText);
  }

  const CPen& GetTextPen() const { return m_textPen; }

  // The size of menu images at the screen's scale.
  static CSize GetMenuImageSize() {
    const double scale = dovoGlobalData.m_dpiScale;
    return CSize(static_cast<int>(kMenuImageWidth * scale), static_cast<int>(kMenuImageHeight * scale));
  }

  // The text colour of hot buttons on every toolbar.
  static COLORREF GetHotTextColor() {
    return m_clrHotText == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorBtnText : m_clrHotText;
  }
  static inline COLORREF m_clrHotText = static_cast<COLORREF>(-1);

  // TRUE while the user customizes the toolbars.
  static BOOL IsCustomizeMode() { return m_bCustomizeMode; }
  static inline BOOL m_bCustomizeMode = FALSE;
  // Counts one use of the command, except while the toolbars are customized.
  static void AddCommandUsage(UINT command) {
    if (!m_bCustomizeMode) m_UsageCount.AddCmd(command);
  }
  static inline CCmdUsageCount m_UsageCount;
  // Commands the application forbids: no button, menu item or shortcut
  // may carry them.
  static BOOL IsCommandPermitted(UINT command) { return m_unpermittedCommands.Find(command) == nullptr; }
  static inline CList<UINT, UINT> m_unpermittedCommands;
  // TRUE while a button is dragged with Alt held, outside customize mode.
  static BOOL IsAltCustomizeMode() { return m_bAltCustomizeMode; }
  static inline BOOL m_bAltCustomizeMode = FALSE;

  // An empty button or image would make the layout divide and widen without
  // end, so sizes of 0 or less are refused and the old ones kept.
  BOOL SetSizes(SIZE sizeButton, SIZE sizeImage) {
    if (sizeButton.cx <= 0 || sizeButton.cy <= 0 || sizeImage.cx <= 0 || sizeImage.cy <= 0) return FALSE;
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    return TRUE;
  }
  // The hot button is the last one.
  BOOL IsLastButtonHighlighted() const { return m_iHighlighted >= 0 && m_iHighlighted == m_Buttons.GetCount() - 1; }

  // The buttons, first to last; their owner adds and removes them.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_Buttons;
  // The index of the hot button, -1 for none.
  int m_iHighlighted = -1;

  // The dock bar the toolbar sits in, or null.
  CDovoDockBar* GetParentDockBar() const { return dynamic_cast<CDovoDockBar*>(GetParent()); }
  // The widths of the non-client edges: left, top, right and bottom.
  CRect GetNonClientBorders() const {
    CRect window;
    CRect client;
    GetWindowRect(window);
    GetClientRect(client);
    ClientToScreen(client);
    return CRect(client.left - window.left, client.top - window.top, window.right - client.right,
                 window.bottom - client.bottom);
  }
  CSize GetButtonSize() const { return m_sizeButton; }
  CSize GetImageSize() const { return m_sizeImage; }
  // Large images are twice the size, and the buttons grow with them.
  virtual CSize GetLargeButtonSize() const { return m_sizeButton + m_sizeImage; }

  // All toolbars show large images.
  static inline BOOL m_bLargeIcons = FALSE;

 protected:
  void ApplyWindowShape() {
    if (!CDovoVisualManager::GetInstance()->IsToolBarShapeRounded(this)) {
      SetWindowRgn(nullptr, FALSE);
      return;
    }
    CRect rect;
    GetWindowRect(rect);
    // The window owns the region once it is set.
    SetWindowRgn(::CreateRoundRectRgn(0, 0, rect.Width() + 1, rect.Height() + 1, kCornerSize, kCornerSize), TRUE);
  }

  static constexpr int kCornerSize = 4;
  static constexpr int kMenuImageWidth = 16;
  static constexpr int kMenuImageHeight = 15;
  CPen m_textPen;
  CSize m_sizeButton{23, 22};
  CSize m_sizeImage{16, 15};
};

// The button's class needs the toolbar's, and the toolbar's news needs the
// button's: whichever header comes first, both end up whole.
#include "ui/bars/CDovoToolbarButton.h"
