#include "app/export/SaveThreads.h"

#include <objbase.h>

#include "app/export/EmlSaveThread.h"
#include "app/export/MsgSaveThread.h"
#include "app/export/Office365SaveThread.h"
#include "app/export/PstSaveThread.h"

namespace {

// The Outlook and message objects live in the thread's own apartment.
class ThreadApartment {
 public:
  ThreadApartment() : m_initialised(SUCCEEDED(::CoInitialize(nullptr))) {}
  ThreadApartment(const ThreadApartment&) = delete;
  ThreadApartment& operator=(const ThreadApartment&) = delete;
  ~ThreadApartment() {
    if (m_initialised) ::CoUninitialize();
  }

 private:
  bool m_initialised;
};

SaveJob& JobOf(LPVOID job) { return *static_cast<SaveJob*>(job); }

// Every save thread runs in an apartment of its own: its destination is
// reached through COM, and the rules read messages through it too.
template <typename Save, typename... Layout>
UINT RunSave(LPVOID job, Layout... layout) {
  ThreadApartment apartment;
  Save(JobOf(job), layout...).Run();
  return 0;
}

}  // namespace

UINT AFX_CDECL SaveToOffice365Thread(LPVOID job) { return RunSave<Office365SaveThread>(job, false); }

UINT AFX_CDECL SaveToOffice365HierarchyThread(LPVOID job) { return RunSave<Office365SaveThread>(job, true); }

UINT AFX_CDECL SaveToPstThread(LPVOID job) { return RunSave<PstSaveThread>(job, false); }

UINT AFX_CDECL SaveToPstHierarchyThread(LPVOID job) { return RunSave<PstSaveThread>(job, true); }

UINT AFX_CDECL SaveToMsgThread(LPVOID job) { return RunSave<MsgSaveThread>(job); }

UINT AFX_CDECL SaveToEmlThread(LPVOID job) { return RunSave<EmlSaveThread>(job); }

AFX_THREADPROC SaveThreadFor(int saveType, int keepHierarchy) {
  switch (saveType) {
    case SaveOptions::kPst:
      return keepHierarchy != 0 ? &SaveToPstHierarchyThread : &SaveToPstThread;
    case SaveOptions::kOffice365:
      return keepHierarchy != 0 ? &SaveToOffice365HierarchyThread : &SaveToOffice365Thread;
    case SaveOptions::kEml:
      return &SaveToEmlThread;
    default:
      return &SaveToMsgThread;
  }
}
