#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/CollectMessageFiles.h"
#include "app/shell/GetModuleFolder.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/BatchedLoadOutput.h"
#include "app/sources/ListLayoutThrottle.h"
#include "app/sources/MailListLoader.h"
#include "app/sources/MailboxDetection.h"

#include <vector>

namespace {

const wchar_t* const kSplitClients[] = {L"Thunderbird", L"Spicebird", L"PocoMail", L"Eudora",    L"Entourage",
                                        L"Postbox",     L"Opera",     L"Netscape", L"PowerMail", L"Evolution",
                                        L"Gnu",         L"SeaMonkey", L"Mulberry"};

bool IsSplitClient(const CString& clientKey) {
  for (const wchar_t* key : kSplitClients) {
    if (clientKey == key) return true;
  }
  return false;
}

// The load's side of the frame: windows are reached only on the frame's
// thread, through its calls window; the worker waits for each. Rows come
// over in batches; the list is laid out as they come, its caption counting
// them, and at the end.
class FrameLoadOutput : public BatchedLoadOutput {
 public:
  FrameLoadOutput(WorkerControl& workers, const UiThreadCalls& calls, CZephodeListView& view,
                  TemporaryFileList& tempFiles, HWND frame)
      : m_workers(workers),
        m_calls(calls),
        m_rows(view.m_wndGrid, [&view] { view.UpdateItemCount(); }),
        m_tempFiles(tempFiles),
        m_frame(frame) {}

  bool IsStopped() const override { return m_workers.StopRequested; }
  void AddTemporaryFile(const CString& path) override { m_tempFiles.Add(path); }
  void ShowAllRows() {
    FlushRows();
    m_calls.Run([&] { m_rows.Flush(); });
  }

 private:
  void HandOver(const std::vector<MessageRow>& rows) override {
    m_calls.Run([&] {
      for (const MessageRow& row : rows) m_rows.AddRow(row);
    });
  }
  // A pause asked for just after this look only leaves the rows waiting
  // until the load goes on or stops.
  bool IsPaused() const override { return m_workers.SaveGate.IsPaused(); }
  bool PassGate() override { return m_workers.ContinueLoad(); }
  void SendEmptyPage() override { ::SendMessageW(m_frame, UWM_SHOW_EMPTY_PAGE, 0, 0); }

  WorkerControl& m_workers;
  const UiThreadCalls& m_calls;
  ListLayoutThrottle m_rows;  // used on the frame's thread only
  TemporaryFileList& m_tempFiles;
  HWND m_frame;
};

// The preview's browser may be missing or refuse a call: the list goes on
// without it.
template <typename Call>
void IgnoringPreviewFailures(Call call) {
  try {
    call();
  } catch (CException* failure) {
    failure->Delete();
  }
}

}  // namespace

// A request during a load stops it and waits its turn (ListLoadControl).
LRESULT CMainFrame::OnLoadMailbox(WPARAM wParam, LPARAM) {
  if (m_bEmlFolderLoading) {
    // The folder being listed here ends first; the request comes after.
    m_workers.StopRequested = true;
    m_mailboxAfterEmlFolder = reinterpret_cast<HTREEITEM>(wParam);
    return 1;
  }
  m_wizardState.LoadedClient = m_wizardState.CurrentClient;
  m_listLoads.Request(reinterpret_cast<HTREEITEM>(wParam));
  if (m_bCloseRequested && !m_listLoads.IsPreparing()) FinishClose();
  return 1;
}

LRESULT CMainFrame::OnLoadPending(WPARAM wParam, LPARAM) {
  m_listLoads.OnLoadEnded(wParam);
  if (m_bEmlFolderWaiting && !IsListLoading()) {
    m_bEmlFolderWaiting = false;
    PostMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(m_requestedEmlItem), 0);
  }
  if (m_bCloseRequested && !m_listLoads.IsPreparing()) FinishClose();
  return 1;
}

void CMainFrame::ClearPreview() {
  CZephodeMailPreviewView* preview = PreviewPane();
  preview->SetTo(_T(""));
  preview->SetDate(_T(""));
  preview->SetFromAndSubject(_T(""), _T(""), -1);
}

void CMainFrame::ShowNoMessage() {
  IgnoringPreviewFailures([this] { PreviewPane()->m_dlgPreview.ShowText(_T("")); });
}

// Readies the list for the item on this thread and answers the worker's
// part. The folder walks let messages run: a newer request, or a close,
// may be met meanwhile.
ListLoadControl::Work CMainFrame::PrepareListLoad(HTREEITEM item) {
  m_shownItem = item;
  const CString text = m_pFolderTree->GetItemText(item);
  const auto* record = reinterpret_cast<const MailboxTreeItem*>(m_pFolderTree->GetItemData(item));
  const int kind = record != nullptr ? record->kind : 0;
  const CString path = record != nullptr ? record->path : CString();
  CDovoReportCtrlEx& grid = m_pListView->m_wndGrid;
  grid.RemoveAll();
  grid.Invalidate(TRUE);
  grid.AdjustLayout();
  m_messageLocators.RemoveAll();
  m_pListView->SetRowsAreMessageFiles(false);
  ClearPreview();
  ShowNoMessage();
  int image = 0;
  int selectedImage = 0;
  m_pFolderTree->GetItemImage(item, image, selectedImage);
  m_pListView->SetCaption(text, image == 1);
  m_nListRowCount = 0;
  const CString& client = m_wizardState.CurrentClient;
  if (IsSplitClient(client) && kind == kFolderItem) return {};

  m_workers.StopRequested = false;
  m_pListView->ShowBusyIndicator(TRUE);
  m_loadList.RemoveAll();
  FillLoadList(kind, path, text);
  if (m_bCloseRequested) return {};
  if (!m_loadList.IsEmpty()) {
    IgnoringPreviewFailures([this] { PreviewPane()->ShowPage(GetModuleFolder() + _T("Loading.html")); });
  }

  MailListLoadInputs inputs;
  for (POSITION position = m_loadList.GetHeadPosition(); position != nullptr;) {
    inputs.files.push_back(m_loadList.GetNext(position));
  }
  inputs.clientKey = client;
  inputs.tempFolder = m_strTempFolder;
  inputs.collectingForSave = m_bCollectingForSave;
  inputs.makeMailboxFile = m_makeMailboxFile;
  return [this, inputs] { RunListLoad(inputs); };
}

// The files that make up the item: the folder clients' message files, or
// the item's own path.
void CMainFrame::FillLoadList(int kind, const CString& path, const CString& itemText) {
  const bool folderClient = IsFolderClient(m_wizardState.CurrentClient);
  if (m_wizardState.SourceIsFolder != 0 && kind == kRootFolderItem) {
    if (folderClient) {
      CollectFolderMessageFiles(itemText);
    } else {
      m_loadList.AddTail(itemText);
    }
  } else if (m_wizardState.SourceIsFolder != 0) {
    if (folderClient && kind == kFolderItem) {
      CollectMessageFiles(path, kind);
    } else {
      m_loadList.AddTail(path);
    }
  } else if (folderClient && kind != kMailboxFileItem) {
    CollectFolderMessageFiles(path);
  } else {
    m_loadList.AddTail(path);
  }
}

// On the worker. The end is sent, so the list is settled before the
// control hears that the load is over.
void CMainFrame::RunListLoad(const MailListLoadInputs& inputs) {
  FrameLoadOutput output(m_workers, m_uiCalls, *m_pListView, m_tempFiles, GetSafeHwnd());
  MailListLoader loader(inputs, m_messageLocators, output);
  loader.Run();
  output.ShowAllRows();
  for (const CString& mailbox : loader.PartlyReadMailboxes()) {
    m_uiCalls.Run([&] {
      MessageBox(_T("The rest of this mailbox could not be read:\r\n") + mailbox +
                     _T("\r\nThe messages read before it are listed."),
                 kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
    });
  }
  ::SendMessageW(GetSafeHwnd(), UWM_MAIL_LIST_LOADED, 0, 0);
}

// Also after a stop: the rows listed so far stay, and the first is shown.
LRESULT CMainFrame::OnMailListLoaded(WPARAM, LPARAM) {
  m_pListView->PreviewFirstRow();
  m_pListView->ShowBusyIndicator(FALSE);
  m_nListRowCount = m_pListView->UpdateItemCount();
  return 0;
}
