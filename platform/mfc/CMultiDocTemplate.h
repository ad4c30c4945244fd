#pragma once
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CPtrList.h"

// A template with any number of documents, each opened in a frame of its
// own; new documents are titled after the template's document name and a
// running number ("Mailbox1", "Mailbox2" ...).
class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)

 public:
  CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
  ~CMultiDocTemplate() override;

  // Also loads the menu and accelerators the documents' frames share.
  void LoadTemplate() override;
  POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
  CDocument* GetNextDoc(POSITION& rPos) const override;
  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;
  CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
  void SetDefaultTitle(CDocument* pDocument) override;

  HMENU m_hMenuShared;   // owned
  HACCEL m_hAccelTable;  // owned

 protected:
  CPtrList m_docList;  // of CDocument*, each owned through its m_bAutoDelete
  UINT m_nUntitledCount;
};
