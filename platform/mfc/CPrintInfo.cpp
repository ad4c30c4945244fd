/*
 * Sets up one print job around a print dialog object it owns. The page limits live in that
 * dialog's structure, so the methods here and the dialog work on the same numbers.
 */
#include "platform/mfc/CPrintInfo.h"

#include "platform/mfc/CPrintDialog.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)),
      m_bDocObject(FALSE),
      m_bDirect(FALSE),
      m_bPreview(FALSE),
      m_bContinuePrinting(TRUE),
      m_nCurPage(1),
      m_nNumPreviewPages(0),
      m_strPageDesc(_T("Page %u\nPages %u-%u\n")),
      m_lpUserData(nullptr),
      m_rectDraw(0, 0, 0, 0),
      m_nJobNumber(0) {
  SetMinPage(1);
  // 0xFFFF is the largest value the WORD field holds, so with no chosen range GetToPage gives
  // 65535 until a smaller limit is set.
  SetMaxPage(0xFFFF);
}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

void CPrintInfo::SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }

// Only the low 16 bits are kept: 0x10000 would be stored as 0.
void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }

UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }

UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }

UINT CPrintInfo::GetFromPage() const {
  return m_pPD->PrintRange() ? static_cast<UINT>(m_pPD->GetFromPage()) : GetMinPage();
}

UINT CPrintInfo::GetToPage() const {
  return m_pPD->PrintRange() ? static_cast<UINT>(m_pPD->GetToPage()) : GetMaxPage();
}
