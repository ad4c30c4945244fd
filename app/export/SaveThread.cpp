/*
 * Drives a save from start to end: Run resets the outcome, prepares the destination, passes the
 * control's gate before each source, then finishes the destination, wipes the password and sends
 * the end messages. Subclasses supply the steps and report through the Send methods. The counts
 * gather in the shared ExportControl while sources are saved and reach the job's outcome only in
 * TakeCounts.
 */
#include "app/export/SaveThread.h"

#include "app/export/SaveThreadMessages.h"
#include "app/sources/MailboxPath.h"

SaveThread::SaveThread(SaveJob& job)
    : m_job(job), m_control(*job.control), m_names(job.clientKey, job.addedAsFolder, job.sourceRootPrefix) {}

void SaveThread::Run() {
  // Reset before PrepareDestination, which may already set the output path in the outcome.
  m_job.outcome = SaveOutcome();
  SendStatus(StartText());
  if (!PrepareDestination()) {
    // What the attempt left open goes with the thread's apartment.
    FinishDestination();
    m_job.outcome.destinationReady = false;
    TakeCounts();
    // Wiped before the send, since SendMessage returns only once the frame has handled the
    // message.
    WipePassword();
    // The wizard and the progress dialog end: nothing is left to wait for.
    ::SendMessageW(m_job.notifyWindow, save_messages::kSaveWizardDone, 0, reinterpret_cast<LPARAM>(&m_job.outcome));
    return;
  }
  const int count = static_cast<int>(m_job.loadList.GetSize());
  for (int index = 0; index < count; ++index) {
    if (!m_control.PassGate()) break;
    SaveSource(index, m_job.loadList[index]);
    if (m_control.SaveStopped()) break;
  }
  // From here the save finishes what it wrote, and a stop would claim
  // what does not happen.
  m_control.PassLastGate();
  FinishDestination();
  // Follows FinishDestination, so that whatever it still counts is in the outcome the frame gets.
  TakeCounts();
  WipePassword();
  ::SendMessageW(m_job.notifyWindow, save_messages::kSaveWizardDone, 0, reinterpret_cast<LPARAM>(&m_job.outcome));
  SendFinish();
}

bool SaveThread::IsOneMessageFile(const CString& sourcePath) const {
  const CString token = GetExtensionToken(GetFileNamePart(sourcePath));
  const CString& client = m_job.clientKey;
  return token == L".emlx" || token == L".dat" || client == L"Sylpheedail" || client == L"ClawsMail" ||
         client == L"Sparrow" || client == L"GyazMail";
}

void SaveThread::SendStatus(const CString& text) { SendItem(0, text); }

void SaveThread::SendItem(int index, const CString& text) {
  m_text = text;
  ::SendMessageW(m_job.notifyWindow, save_messages::kProgressItem, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(m_text.GetString()));
}

void SaveThread::SendFolder(const CString& sourcePath, const CString& folderName) {
  m_text = sourcePath + L"+" + folderName;
  ::SendMessageW(m_job.notifyWindow, save_messages::kProgressFolder, 0, reinterpret_cast<LPARAM>(m_text.GetString()));
}

void SaveThread::SendPosition(int index) {
  // Whole percent, with the given source counted as done: of three sources, index 0 gives 33, 1
  // gives 66 and 2 gives 100. The load list must not be empty, as its size is the divisor.
  const INT_PTR count = m_job.loadList.GetSize();
  ::SendMessageW(m_job.notifyWindow, save_messages::kProgressPos, static_cast<WPARAM>((index + 1) * 100 / count), 0);
}

void SaveThread::ShowMessage(const CString& text) {
  if (m_job.showMessage) {
    m_job.showMessage(text);
  } else {
    ::MessageBoxW(nullptr, text, L"Tavrel VAVI Duvari", MB_OK | MB_ICONEXCLAMATION);
  }
}

void SaveThread::OnPosition(int position) {
  ::SendMessageW(m_job.notifyWindow, save_messages::kProgressPos, static_cast<WPARAM>(position), 0);
}

void SaveThread::OnItemLabel(const CString& label) { SendStatus(label); }

void SaveThread::TakeCounts() {
  m_job.outcome.delivered = m_control.delivered;
  m_job.outcome.filtered = m_control.filtered;
  m_job.outcome.failed = m_control.failed;
  m_job.outcome.unreadSources = m_control.unreadSources;
  m_job.outcome.stopped = m_control.SaveStopped();
}

// The password lives only for the save.
void SaveThread::WipePassword() {
  CString& password = m_job.options->Office365Password;
  const int length = password.GetLength();
  // The characters are overwritten before the string is emptied, as releasing a buffer does not
  // clear it.
  if (length > 0) ::SecureZeroMemory(password.GetBuffer(length), length * sizeof(wchar_t));
  password.ReleaseBuffer(0);
  password.Empty();
}

// Null when the option is off, even if the job holds rules.
const FilterCriteria* SaveRules(const SaveJob& job) { return job.options->UseRules != 0 ? job.rules : nullptr; }
