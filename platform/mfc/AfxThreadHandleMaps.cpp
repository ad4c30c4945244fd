#include "platform/mfc/CHandleMap.h"

namespace {

// One entry per kind of wrapped object; trivially destructible, so that
// nothing of it runs as the thread ends.
constexpr int kMaxKinds = 8;
struct ThreadMaps {
  void (*pfnDelete[kMaxKinds])() = {};
  int nCount = 0;
};

ThreadMaps& CurrentThreadMaps() {
  thread_local ThreadMaps maps;
  return maps;
}

}  // namespace

void AFXAPI AfxRegisterThreadHandleMap(void (*pfnDelete)()) {
  ThreadMaps& maps = CurrentThreadMaps();
  if (maps.nCount < kMaxKinds) maps.pfnDelete[maps.nCount++] = pfnDelete;
}

void AFXAPI AfxTermThreadHandleMaps() {
  ThreadMaps& maps = CurrentThreadMaps();
  while (maps.nCount > 0) (*maps.pfnDelete[--maps.nCount])();
}
