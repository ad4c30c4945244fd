#pragma once
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CPtrList.h"
#include "platform/mfc/CString.h"

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

// The data behind one or more views. It keeps the list of its views (which
// add and remove themselves), its title and path, and whether it changed;
// it reads and writes itself through Serialize. Documents made by a
// template delete themselves when closed (m_bAutoDelete).
class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle);
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  // Views.
  virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  virtual CView* GetNextView(POSITION& rPosition) const;
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  // Tells every view but the sender that the document changed.
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
  virtual void UpdateFrameCounts();
  // Accelerators of the document's own for its frames; NULL leaves the
  // frame's.
  virtual HACCEL GetDefaultAccelerator() { return nullptr; }

  // Life cycle.
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
  virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
  virtual void OnCloseDocument();
  virtual void DeleteContents();
  // Asks whether to save a modified document: FALSE when the user cancels.
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
  // Whether pFrame is the only frame still showing the document.
  BOOL IsLastFrame(CFrameWnd* pFrame) const;
  virtual void OnChangedViewList();

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate;  // not owned: the template owns its documents
  CPtrList m_viewList;           // of CView*, not owned
  BOOL m_bModified;
  BOOL m_bAutoDelete;
  BOOL m_bEmbedded;

 protected:
  virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
  virtual BOOL DoFileSave();
  afx_msg void OnFileClose();
  afx_msg void OnFileSave();
  afx_msg void OnFileSaveAs();

  DECLARE_MESSAGE_MAP()
};
