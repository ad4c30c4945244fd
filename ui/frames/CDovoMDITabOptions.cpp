/*
 * Takes the default tab border size from the current visual manager, and saves or loads the tab
 * options.
 */
#include "ui/frames/CDovoMDITabOptions.h"

#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// A window length, which the tab layout doubles; -1 keeps the window's own.
constexpr int kMaxTabBorderSize = 0x7FFF;

}  // namespace

CDovoMDITabOptions::CDovoMDITabOptions() : m_nTabBorderSize(CDovoVisualManager::GetInstance()->GetMDITabBorderSize()) {}

void CDovoMDITabOptions::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // Loading reads the fields in this same order, which is not the order of their declaration;
    // changing one side alone would misread saved states.
    ar << m_nTabLocation << m_nTabStyle << m_bTabCloseButton << m_bTabIcons << m_bAutoColor << m_bDocumentMenu
       << m_bTabsSwapByDrag << m_nTabBorderSize;
  } else {
    ar >> m_nTabLocation >> m_nTabStyle >> m_bTabCloseButton >> m_bTabIcons >> m_bAutoColor >> m_bDocumentMenu >>
        m_bTabsSwapByDrag >> m_nTabBorderSize;
    // Both -1 and 32767 pass, while -2 or 32768 throws. The fields have been overwritten by then.
    if (m_nTabBorderSize < -1 || m_nTabBorderSize > kMaxTabBorderSize) {
      AfxThrowArchiveException(CArchiveException::badIndex);
    }
  }
}
