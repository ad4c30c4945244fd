#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoRecentContainerInfo.h"

class CDovoBarContainer;
class CDovoControlBar;
class CDovoDockBar;
class CDovoDockBarRow;
class CDovoDockingControlBar;
class CDovoSlider;

// Where a bar was last docked and where it last floated, so that a double
// click, a show command or a restored layout can take it back there. Every
// control bar embeds one.
class CDovoRecentDockInfo : public CObject {
 public:
  explicit CDovoRecentDockInfo(CDovoControlBar* pBar) : m_pBar(pBar) {}
  CDovoRecentDockInfo(const CDovoRecentDockInfo&) = delete;
  // Copies every field, the places included; the owner stays.
  CDovoRecentDockInfo& operator=(const CDovoRecentDockInfo& src);

  // Remembers the owning pane's place, docked or floating, in the node;
  // with a tabbed pane, the place of the tabbed pane that holds it.
  virtual void StoreDockInfo(CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pTabbedBar = nullptr);
  // Takes the source's docked (bForDock) or floating place.
  virtual void SetInfo(BOOL bForDock, const CDovoRecentDockInfo& srcInfo);

  // Each of these reads the docked place (bForSlider) or the floating one.
  CDovoBarContainer* GetRecentContainer(BOOL bForSlider) const { return Place(bForSlider).m_pRecentBarContainer; }
  CDovoBarContainer* GetRecentTabContainer(BOOL bForSlider) const {
    return Place(bForSlider).m_pRecentContainerOfTabWnd;
  }
  CRect GetRecentDockedRect(BOOL bForSlider) const { return Place(bForSlider).m_rectDockedRect; }
  int GetRecentDockedPercent(BOOL bForSlider) const { return Place(bForSlider).m_nRecentPercent; }
  BOOL IsRecentLeftBar(BOOL bForSlider) const { return Place(bForSlider).m_bIsRecentLeftBar; }
  const CList<HWND, HWND>& GetRecentListOfBars(BOOL bForSlider) const {
    return Place(bForSlider).m_lstRecentListOfBars;
  }
  void SaveListOfRecentBars(const CList<HWND, HWND>& list, BOOL bForSlider);
  // Null when the slider's window is gone.
  CDovoSlider* GetRecentDefaultSlider() const;

  // Screen coordinates.
  CRect m_rectRecentFloatingRect{10, 10, 110, 110};
  DWORD m_dwRecentAlignmentToFrame = CBRS_ALIGN_LEFT;
  int m_nRecentRowIndex = 0;
  // Not owned: where a toolbar was docked.
  CDovoDockBar* m_pRecentDockBar = nullptr;
  CDovoDockBarRow* m_pRecentDockBarRow = nullptr;
  int m_nRecentIndex = -1;
  HWND m_hRecentDefaultSlider = nullptr;
  HWND m_hRecentMiniFrame = nullptr;
  CDovoRecentContainerInfo m_recentSliderInfo;
  // The place in a frame that holds several panes.
  CDovoRecentContainerInfo m_recentMiniFrameInfo;
  CDovoControlBar* m_pBar;

 private:
  CDovoRecentContainerInfo& Place(BOOL bForSlider) { return bForSlider ? m_recentSliderInfo : m_recentMiniFrameInfo; }
  const CDovoRecentContainerInfo& Place(BOOL bForSlider) const {
    return bForSlider ? m_recentSliderInfo : m_recentMiniFrameInfo;
  }
  void StoreDocked(CDovoDockingControlBar& bar, CDovoBarContainer* pRecentContainer, CDovoDockingControlBar* pTabbedBar,
                   const CDovoSlider* slider);
  void StoreFloating(CDovoDockingControlBar& bar, CWnd& miniFrame, CDovoBarContainer* pRecentContainer,
                     CDovoDockingControlBar* pTabbedBar);
};
