/*
 * Saves one bar's state to the application's profile and reads it back. SaveState and LoadState
 * share the section and entry names made by the two helpers, so a name changed on one side must
 * change on the other. Both answer FALSE when there is no application object.
 */
#include "platform/mfc/CControlBarInfo.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CWinApp.h"

namespace {

// Profile "Main" and index 2 give the section "Main-Bar2".
CString BarSection(LPCTSTR lpszProfileName, int nIndex) {
  CString section;
  section.Format(_T("%s-Bar%d"), lpszProfileName, nIndex);
  return section;
}

CString BarEntry(int nIndex) {
  CString entry;
  entry.Format(_T("Bar#%d"), nIndex);
  return entry;
}

}  // namespace

BOOL CControlBarInfo::SaveState(LPCTSTR lpszProfileName, int nIndex) const {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return FALSE;
  const CString section = BarSection(lpszProfileName, nIndex);
  const struct {
    LPCTSTR entry;
    int value;
  } values[] = {
      {_T("BarID"), static_cast<int>(m_nBarID)},
      {_T("Visible"), m_bVisible},
      {_T("Horz"), m_bHorz},
      {_T("Floating"), m_bFloating},
      {_T("MRUWidth"), m_nMRUWidth},
      {_T("XPos"), m_pointPos.x},
      {_T("YPos"), m_pointPos.y},
  };
  BOOL bResult = TRUE;
  // The &= keeps writing after a failure, while one failed entry is enough to make the result
  // FALSE.
  for (const auto& value : values) bResult &= pApp->WriteProfileInt(section, value.entry, value.value);
  // The dock bar flag has no entry of its own; LoadState derives it from a "Bars" count above
  // zero.
  if (m_bDockBar) {
    const int nBars = static_cast<int>(m_arrBarID.GetSize());
    bResult &= pApp->WriteProfileInt(section, _T("Bars"), nBars);
    for (int i = 0; i < nBars; ++i)
      bResult &= pApp->WriteProfileInt(section, BarEntry(i), static_cast<int>(m_arrBarID[i]));
  }
  return bResult;
}

BOOL CControlBarInfo::LoadState(LPCTSTR lpszProfileName, int nIndex) {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return FALSE;
  const CString section = BarSection(lpszProfileName, nIndex);
  // The id is read first because it decides whether the section counts. When it is 0, the other
  // members keep their old values.
  m_nBarID = pApp->GetProfileInt(section, _T("BarID"), 0);
  // A bar without an id was never saved here.
  if (m_nBarID == 0) return FALSE;
  m_bVisible = pApp->GetProfileInt(section, _T("Visible"), TRUE) != 0;
  m_bHorz = pApp->GetProfileInt(section, _T("Horz"), TRUE) != 0;
  m_bFloating = pApp->GetProfileInt(section, _T("Floating"), FALSE) != 0;
  m_nMRUWidth = static_cast<int>(pApp->GetProfileInt(section, _T("MRUWidth"), 32767));
  // The profile hands back unsigned values; the cast turns 0xFFFFFFFF back into -1.
  m_pointPos.x = static_cast<int>(pApp->GetProfileInt(section, _T("XPos"), -1));
  m_pointPos.y = static_cast<int>(pApp->GetProfileInt(section, _T("YPos"), -1));
  const int nBars = static_cast<int>(pApp->GetProfileInt(section, _T("Bars"), 0));
  m_bDockBar = nBars > 0;
  // Emptied first so that loading into a used object does not append to its old list.
  m_arrBarID.RemoveAll();
  for (int i = 0; i < nBars; ++i) m_arrBarID.Add(pApp->GetProfileInt(section, BarEntry(i), 0));
  return TRUE;
}
