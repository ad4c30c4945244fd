#pragma once
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CPrintDialog;

// One print or preview job as the view's printing steps see it: the print
// dialog with the printer DC and the page range, the page being printed,
// the area to print it in, and whether to go on.
struct CPrintInfo {
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT nMinPage);
  void SetMaxPage(UINT nMaxPage);
  UINT GetMinPage() const;
  UINT GetMaxPage() const;
  // The range the user chose, else the whole document.
  UINT GetFromPage() const;
  UINT GetToPage() const;

  CPrintDialog* m_pPD;  // owned, with the printer DC it holds
  BOOL m_bDocObject;
  BOOL m_bDirect;  // no print dialog
  BOOL m_bPreview;
  BOOL m_bContinuePrinting;  // cleared by a view that has no more pages
  UINT m_nCurPage;
  UINT m_nNumPreviewPages;  // 1 or 2 pages side by side; 0 for the default
  CString m_strPageDesc;    // "Page %u\nPages %u-%u"
  LPVOID m_lpUserData;      // the view's own
  CRect m_rectDraw;         // the printable area of the page, logical units
  UINT m_nJobNumber;
};
