#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"

// A toolbar whose members the tests read and set.
class TestToolBar : public CDovoToolBar {
 public:
  using CDovoToolBar::m_customizeButton;
  using CDovoToolBar::m_defaultButtonSize;
  using CDovoToolBar::m_defaultImageSize;
  using CDovoToolBar::m_firstImage;
  using CDovoToolBar::m_locked;
  using CDovoToolBar::m_lockedImages;
  using CDovoToolBar::m_lockedNoDpiScale;
  using CDovoToolBar::m_menuImageSize;
  using CDovoToolBar::m_menuMode;
  using CDovoToolBar::m_originalButtons;
  using CDovoToolBar::m_resetButtons;
  using CDovoToolBar::SharedImages;

  // Ends the bar with a chevron, as customizable bars are.
  void AddChevron() {
    m_customizeButton = new CCustomizeButton;
    m_Buttons.AddTail(m_customizeButton);
    m_customizeButton->OnChangeParentWnd(this);
  }
  // The commands of the buttons in order, 0 for a separator and -1 for the chevron.
  std::vector<int> Commands() const {
    std::vector<int> commands;
    for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
      const CDovoToolbarButton* button = m_Buttons.GetNext(position);
      commands.push_back(button == m_customizeButton ? -1 : static_cast<int>(button->m_nID));
    }
    return commands;
  }
};

// Puts the sizes, images and switches that all toolbars share back as a
// program starts with them, before and after each test.
class ClassWideToolBarState {
 public:
  ClassWideToolBarState() { Reset(); }
  ~ClassWideToolBarState() { Reset(); }
  ClassWideToolBarState(const ClassWideToolBarState&) = delete;
  ClassWideToolBarState& operator=(const ClassWideToolBarState&) = delete;

 private:
  void Reset() {
    CDovoToolBar::m_bLargeIcons = FALSE;
    CDovoToolBar::m_noDpiScale = FALSE;
    CDovoToolBar::SetSizes(CSize(23, 22), CSize(16, 15));
    CDovoToolBar::SetMenuSizes(CSize(-1, -1), CSize(16, 15));
    TestToolBar::m_menuImageSize = CSize(-1, -1);
    CDovoToolBar::CleanUp();
    CDovoToolBar::m_unpermittedCommands.RemoveAll();
    dovoGlobalData.m_dpiScale = m_dpiScale;
    dovoGlobalData.m_scaleImagesByDpi = m_scaleImagesByDpi;
    dovoGlobalData.m_textHeight = m_textHeight;
  }

  const double m_dpiScale = dovoGlobalData.m_dpiScale;
  const BOOL m_scaleImagesByDpi = dovoGlobalData.m_scaleImagesByDpi;
  const int m_textHeight = dovoGlobalData.m_textHeight;
};
