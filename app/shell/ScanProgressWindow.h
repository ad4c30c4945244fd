#pragma once
#include <afxwin.h>

#include <memory>

class CProgressDlg;

// The progress dialog of a folder scan: a top-level window of its own, made
// when first shown, that sends its Stop to the scan's owner.
class ScanProgressWindow {
 public:
  explicit ScanProgressWindow(CWnd& notify);
  ~ScanProgressWindow();
  ScanProgressWindow(const ScanProgressWindow&) = delete;
  ScanProgressWindow& operator=(const ScanProgressWindow&) = delete;

  void Show();
  void Hide();
  void Destroy();

 private:
  CWnd& m_notify;
  std::unique_ptr<CProgressDlg> m_dialog;
};
