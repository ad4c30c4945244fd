/*
 * Serializes through an MFC archive into memory, then writes the bytes to the registry as one
 * binary value.
 */
#include "ui/frames/DovoArchiveRegistry.h"

#include <cstdlib>
#include <memory>

#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"

BOOL SaveArchiveToRegistry(const CString& key, LPCTSTR valueName, const std::function<void(CArchive&)>& write,
                           UINT archiveBufferSize) {
  CMemFile file(1024);
  try {
    CArchive ar(&file, CArchive::store, archiveBufferSize);
    write(ar);
    // Closing flushes the archive's buffer; without it the file could lack the last bytes.
    ar.Close();
  } catch (CArchiveException* error) {
    error->Delete();
    return FALSE;
  } catch (CMemoryException* error) {
    error->Delete();
    return FALSE;
  }
  // The length is read before Detach, which empties the file and hands its buffer to the caller to
  // free.
  const UINT length = static_cast<UINT>(file.GetLength());
  std::unique_ptr<BYTE, decltype(&free)> data(file.Detach(), &free);
  if (data == nullptr) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  return registry.CreateKey(key) && registry.Write(valueName, data.get(), length);
}
