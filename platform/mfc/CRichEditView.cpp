/*
 * Gives CCtrlView the rich edit window class and its styles. The library that registers this class
 * is loaded before the base class prepares the window.
 */
#include "platform/mfc/CRichEditView.h"

#include "platform/mfc/CRichEditCtrl.h"

IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)

CRichEditView::CRichEditView()
    : CCtrlView(RICHEDIT_CLASS, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                                    ES_AUTOVSCROLL | ES_NOHIDESEL | ES_SAVESEL | ES_SELECTIONBAR) {}

BOOL CRichEditView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!AfxInitRichEdit2()) return FALSE;
  return CCtrlView::PreCreateWindow(cs);
}
