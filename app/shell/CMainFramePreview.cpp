#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/GetModuleFolder.h"
#include "app/shell/NewGuidString.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/ExtractMessage.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageFileCopy.h"
#include "app/sources/ReadEmlAttachments.h"
#include "app/sources/ReadEmlHeaders.h"

namespace {

// Clients that keep each message in a file of its own: a row names the file.
bool KeepsOneFilePerMessage(const CString& client) {
  return client == _T("ClawsMail") || client == _T("Sylpheedail") || client == _T("GyazMail") ||
         client == _T("Sparrow");
}

}  // namespace

CZephodeMailPreviewView* CMainFrame::PreviewPane() {
  return static_cast<CZephodeMailPreviewView*>(m_wndSplitterRight.GetPane(1, 0));
}

void CMainFrame::SetPreviewHeader(LPCTSTR from, LPCTSTR subject, int image, LPCTSTR date) {
  m_strPreviewDate = date;
  PreviewPane()->SetFromAndSubject(from, subject, image);
  m_nPreviewImage = image;
}

void CMainFrame::ConvertCrToCrLf(LineEndConverter& converter, const BYTE* bytes, size_t count, std::string& output) {
  RepairLineEnds(converter, bytes, count, output);
}

void CMainFrame::ConvertLfToCrLf(LineEndConverter& converter, const BYTE* bytes, size_t count, std::string& output) {
  RepairLineEnds(converter, bytes, count, output);
}

// The converter hands the block on as it came when memory runs out, so the
// message stays whole; the user learns why its line ends were not repaired.
void CMainFrame::RepairLineEnds(LineEndConverter& converter, const BYTE* bytes, size_t count, std::string& output) {
  if (converter.Convert(bytes, count, output)) return;
  CMemoryException memoryError(FALSE);
  TCHAR text[256] = {};
  memoryError.GetErrorMessage(text, _countof(text));
  MessageBox(text, kMessageCaption, MB_ICONERROR);
}

// The row's message into a new temporary file, at m_strExtractionPath. The
// locator's own record gives the message's start, so a row finds its bytes
// whatever other mailboxes the same load held.
bool CMainFrame::ExtractMessageAtPosition(const CString& locatorText) {
  m_strExtractionPath = m_strTempFolder + NewGuidString() + _T(".eml");
  MessageLocator locator;
  if (!m_messageLocators.Find(locatorText, locator)) return false;
  LineEndConverter::Kind kind;
  if (!LineEndConverter::ForClient(m_wizardState.LoadedClient, kind)) {
    return ExtractMessage(locator, m_strExtractionPath, nullptr);
  }
  LineEndConverter converter(kind);
  return ExtractMessage(locator, m_strExtractionPath, [&](const BYTE* bytes, size_t count, std::string& output) {
    if (kind == LineEndConverter::Kind::CrToCrLf) {
      ConvertCrToCrLf(converter, bytes, count, output);
    } else {
      ConvertLfToCrLf(converter, bytes, count, output);
    }
  });
}

// A fresh page file for the browser, the last one removed.
CString CMainFrame::NewPreviewPage() {
  if (!m_strPreviewPage.IsEmpty()) ::DeleteFile(m_strPreviewPage);
  m_strPreviewPage = m_strTempFolder + NewGuidString() + _T(".mht");
  return m_strPreviewPage;
}

// lParam: the row's locator, or the path of its message file, valid during
// the call and of any length. 1 when a message is shown.
LRESULT CMainFrame::OnShowPreview(WPARAM, LPARAM lParam) {
  PreviewPane()->SetDate(_T(""));
  const CString text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : _T("");
  const CString token = GetExtensionToken(GetFileNamePart(text));
  const bool messageFile = token == _T(".emlx") || token == _T(".dat");
  // An EML folder's row names its file, or the copy of its ".emlx" file.
  if (m_pListView != nullptr && m_pListView->RowsAreMessageFiles()) return PreviewMessageFile(text, false);
  if (KeepsOneFilePerMessage(m_wizardState.LoadedClient) || messageFile) return PreviewMessageFile(text, messageFile);
  return PreviewLocator(text);
}

LRESULT CMainFrame::PreviewMessageFile(const CString& path, bool needsCopy) {
  CString source = path;
  const CString page = NewPreviewPage();
  if (needsCopy) {
    // A copy that fails part way keeps what it read; one that fails at once
    // must not leave the last message's copy to be shown for this one.
    source = m_strTempFolder + _T("preview.eml");
    ::DeleteFile(source);
    CopyEmlxMessage(path, source);
  }
  if (!::CopyFile(source, page, FALSE)) return 0;
  ShowPreviewOf(page, page);
  return 1;
}

LRESULT CMainFrame::PreviewLocator(const CString& locator) {
  // The row shown last is not extracted again, unless the list was loaded
  // anew since.
  const unsigned list = m_messageLocators.GetGeneration();
  if (locator.IsEmpty() || (locator == m_strLastPreviewed && list == m_nLastPreviewedList)) return 0;
  m_strLastPreviewed = locator;
  m_nLastPreviewedList = list;
  if (!ExtractMessageAtPosition(locator)) return 0;
  const CString page = NewPreviewPage();
  const bool copied = ::CopyFile(m_strExtractionPath, page, FALSE) != FALSE;
  if (copied) ShowPreviewOf(page, m_strExtractionPath);
  ::DeleteFile(m_strExtractionPath);
  return copied ? 1 : 0;
}

// The header band and attachments of the message, then its page.
void CMainFrame::ShowPreviewOf(const CString& headerSource, const CString& attachmentSource) {
  CString bcc, cc, from, to, htmlBody, textBody, subject;
  double date = 0;
  ReadEmlHeaders(headerSource, m_strTempFolder, &bcc, &cc, &from, &to, &htmlBody, &textBody, &subject, &date);
  CStringArray attachments;
  ReadEmlAttachments(attachmentSource, &attachments);
  CZephodeMailPreviewView* preview = PreviewPane();
  preview->SetTo(to);
  preview->SetDate(m_strPreviewDate);
  preview->SetAttachments(attachments);
  preview->ShowPage(m_strPreviewPage);
  if (CWnd* list = m_wndSplitterRight.GetPane(0, 0)) list->Invalidate();
}

LRESULT CMainFrame::OnEnablePreview(WPARAM, LPARAM) {
  if (m_pFolderTree != nullptr) m_pFolderTree->EnableWindow(TRUE);
  if (CWnd* list = m_wndSplitterRight.GetPane(0, 0)) list->EnableWindow(TRUE);
  CZephodeMailPreviewView* preview = PreviewPane();
  preview->m_dlgPreview.EnableWindow(TRUE);
  preview->m_dlgPreview.ShowText(_T("Click item to see preview"));
  m_strLastPreviewed.Empty();
  preview->ShowPage(GetModuleFolder() + _T("completed.html"));
  return 1;
}

// The wheel goes to the keyboard focus, but over the preview it scrolls the
// preview, as a user who reads there with the focus left in the list or the
// tree expects; a system that sends the wheel under the pointer already did.
BOOL CMainFrame::RouteWheelToPreview(const MSG& msg) {
  CZephodeMailPreviewView* preview = PreviewPane();
  if (preview == nullptr || preview->GetSafeHwnd() == nullptr) return FALSE;
  // The pointer's place in screen coordinates, each half signed.
  const CPoint pointer(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
  const HWND under = ::WindowFromPoint(pointer);
  if (under == nullptr || under == msg.hwnd) return FALSE;
  if (under != preview->GetSafeHwnd() && !::IsChild(preview->GetSafeHwnd(), under)) return FALSE;
  ::SendMessage(under, WM_MOUSEWHEEL, msg.wParam, msg.lParam);
  return TRUE;
}
