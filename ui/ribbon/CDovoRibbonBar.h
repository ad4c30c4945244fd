#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

class CDovoRibbonCategory;

// The ribbon: a bar of tabbed command categories at the top of a frame,
// which may take over the frame's caption row.
class CDovoRibbonBar : public CDovoControlBar {
 public:
  explicit CDovoRibbonBar(BOOL bReplaceFrameCaption = TRUE) : m_bReplaceFrameCaption(bReplaceFrameCaption) {}

  BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
  // The height of the caption row the bar draws; 0 while the frame keeps its caption.
  virtual int GetCaptionHeight() const { return m_nCaptionHeight; }
  // 1: minimized, only the tabs show; 2: the second hide state.
  DWORD GetHideFlags() const { return m_dwHideFlags; }
  // How opaque the lines between the category tabs are; 0 draws none.
  int GetTabSeparatorPercentage() const { return m_nTabSeparatorPercentage; }

  // The caption is drawn on the frame's glass.
  BOOL IsTransparentCaption() const { return m_bIsTransparentCaption; }
  // The bar's own scenic setting: flat panels and a plain caption.
  virtual BOOL IsScenicLook() const { return m_bScenicLook; }
  // The quick access toolbar sits in the caption, not below the ribbon.
  BOOL IsQuickAccessToolbarOnTop() const { return m_bQuickAccessToolbarOnTop; }
  // The quick access toolbar in the caption, its customize button's area and its number of elements.
  CRect GetQuickAccessToolbarLocation() const { return m_rectQAT; }
  CRect GetQATCustomizeRect() const { return m_rectQATCustomize; }
  int GetQATElementCount() const { return m_nQATElements; }
  CSize GetApplicationButtonSize() const { return m_sizeMainButton; }
  // The category whose panels show; NULL while the ribbon is minimized.
  CDovoRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
  // The command whose prompt shows while its tooltip is up; 0 for none.
  virtual void TrackTooltipPromptCommand(UINT nID) { m_nTooltipPromptCommand = nID; }
  UINT GetTooltipPromptCommand() const { return m_nTooltipPromptCommand; }

  DWORD m_dwHideFlags = 0;
  int m_nTabSeparatorPercentage = 0;
  BOOL m_bIsTransparentCaption = FALSE;
  BOOL m_bScenicLook = FALSE;
  BOOL m_bQuickAccessToolbarOnTop = FALSE;
  CRect m_rectQAT;
  CRect m_rectQATCustomize;
  int m_nQATElements = 0;
  CSize m_sizeMainButton;
  CDovoRibbonCategory* m_pActiveCategory = nullptr;

  // Tab drawing: the keyboard navigation level (0 or more while keys move through the bar, else -1) and the
  // caption of a maximized frame.
  int GetKeyboardNavLevel() const { return m_nKeyboardNavLevel; }
  BOOL IsMaximizedCaption() const { return m_bMaximizedCaption; }
  int m_nKeyboardNavLevel = -1;
  BOOL m_bMaximizedCaption = FALSE;

  // How the user works the bar (mouse or touch); the frame passes its own on.
  void SetInputMode(int mode) { m_nInputMode = mode; }
  int GetInputMode() const { return m_nInputMode; }

 protected:
  int m_nInputMode = 0;
  int m_nCaptionHeight = 0;
  UINT m_nTooltipPromptCommand = 0;
  BOOL m_bReplaceFrameCaption;
};
