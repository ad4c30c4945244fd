#pragma once
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPtrList.h"
#include "platform/mfc/CString.h"

class CDocTemplate;
class CDocument;

// The application's document templates (owned) and what works across
// them: new, open (picking the template by the file's type), save-all and
// close-all, and the file dialogs for documents.
class CDocManager : public CObject {
  DECLARE_DYNAMIC(CDocManager)

 public:
  CDocManager() = default;
  ~CDocManager() override;

  virtual void AddDocTemplate(CDocTemplate* pTemplate);
  virtual POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
  virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  virtual int GetOpenDocumentCount();

  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);
  // A new document of the first template.
  virtual void OnFileNew();
  virtual void OnFileOpen();
  // Shows the open or save dialog with the templates' filters; fileName
  // holds the proposal and receives the choice.
  virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                CDocTemplate* pTemplate);

 protected:
  CPtrList m_templateList;  // of CDocTemplate*
};
