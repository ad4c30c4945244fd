/*
 * Passes calls on a store to the shared MessageStore: the root folder comes back in a new
 * RdoFolder, the path as text. Ids it does not know return false, whereas afterOpening succeeds
 * and leaves the result unset.
 */
#include "platform/outlook/RdoStore.h"

#include "platform/outlook/RdoFolder.h"

namespace {

enum : DISPID { commit = 6, rootFolder = 104, filePath = 2001, afterOpening = 0x60040001 };

}  // namespace

bool RdoStore::call(DISPID id, WORD, const DispatchArguments&, VARIANT* result) {
  switch (id) {
    case rootFolder:
      answer(result, static_cast<IDispatch*>(new RdoFolder(m_store->rootFolder())));
      return true;
    case filePath:
      answer(result, m_store->filePath());
      return true;
    case commit:
      m_store->commit();
      return true;
    case afterOpening:
      // Stores here are ready once opened: there is nothing to settle.
      return true;
    default:
      return false;
  }
}
