#pragma once
#include "platform/mfc/CControlBarInfo.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPtrArray.h"
#include "platform/mfc/CSize.h"

// The layout of a frame's bars, as GetDockState takes it, kept in the
// application's profile: a "<profile>-Summary" section with the number of
// bars ("Bars") and the screen size it was saved on ("ScreenCX",
// "ScreenCY"), then a section per bar. Loaded on a screen of another size,
// the positions are scaled to it.
class CDockState : public CObject {
  DECLARE_DYNAMIC(CDockState)

 public:
  CDockState() = default;
  ~CDockState() override;
  CDockState(const CDockState&) = delete;
  CDockState& operator=(const CDockState&) = delete;

  BOOL SaveState(LPCTSTR lpszProfileName);
  // FALSE, with nothing kept, when a bar's section is missing.
  BOOL LoadState(LPCTSTR lpszProfileName);
  void Clear();
  DWORD GetVersion() const { return m_dwVersion; }
  CSize GetScreenSize() const { return m_sizeScreen; }

  // Owned CControlBarInfo objects, deleted by Clear.
  CPtrArray m_arrBarInfo;

 private:
  void ScalePositions(CSize sizeSaved);

  DWORD m_dwVersion = 2;
  CSize m_sizeScreen = CSize(0, 0);
};
