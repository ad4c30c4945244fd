#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/shell/CAttachemntListCtrl.h"
#include "app/shell/CdlgPreview.h"

// The preview pane: a header band of the selected message (subject, from,
// date, to, attachments) in a frame coloured by the item type, the
// attachment names with their shell icons, and the browser host showing
// the message or a status page. The main frame fills it.
class CZephodeMailPreviewView : public CView {
  DECLARE_DYNCREATE(CZephodeMailPreviewView)

 public:
  void SetFromAndSubject(LPCTSTR lpszFrom, LPCTSTR lpszSubject, int nItemType);
  void SetTo(LPCTSTR lpszTo);
  void SetDate(LPCTSTR lpszDate);
  // The names are listed last first, each with its shell icon.
  void SetAttachments(const CStringArray& names);
  // The status pages of the program's folder fill the pane; other pages go
  // below the header band.
  void ShowPage(LPCTSTR lpszPath);

  CdlgPreview m_dlgPreview;
  CAttachemntListCtrl m_attachmentList;
  // Beside the browser, the left half of the pane for items other than mail.
  CRichEditCtrl m_sideText;
  BYTE m_bAttachmentsShown = 0;  // what the last layout was asked for
  CString m_strFrom = _T("From");
  CString m_strTo = _T("To");
  CString m_strSubject;
  CString m_strDate = _T("Date");
  // The shell's list, attached and never destroyed here.
  CImageList m_systemImages;
  CPen m_greyPen;
  int m_nMargin = 7;
  int m_nHeaderHeight = 100;
  BYTE m_bAttachments = 0;  // whether the last message layout had attachments
  int m_nItemType = 0;
  BYTE m_bStatusLayout = 1;

 protected:
  CZephodeMailPreviewView();
  ~CZephodeMailPreviewView() override;

  void OnDraw(CDC* pDC) override;
  void LayOut(BOOL bAttachments);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
