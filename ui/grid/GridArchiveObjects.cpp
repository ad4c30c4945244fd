/*
 * Reads rows and cells back from an archive, accepting just the classes listed for each. Both
 * readers go through ReadKnownObject, which checks the class tag, creates the object and then lets
 * it load its own fields. The caller owns the result; a refused class throws, while a cell that
 * reports a failed read gives null.
 */
#include "ui/grid/GridArchiveObjects.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/mfc/CArchiveException.h"
#include "platform/mfc/CMemoryException.h"
#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridColorItem.h"
#include "ui/grid/CDovoGridDateTimeItem.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// The class tag is read apart from the object, so that nothing of a class
// outside the list is ever constructed, and back-references, which would
// hand out an object some other row or cell already owns, are refused.
template <typename Object, typename Read>
Object* ReadKnownObject(CArchive& ar, CRuntimeClass* base, std::initializer_list<CRuntimeClass*> known, Read read) {
  UINT schema = 0;
  DWORD tag = 0;
  CRuntimeClass* objectClass = ar.ReadClass(base, &schema, &tag);
  // ReadClass gives null for a null object or a back-reference. The match is exact, so a class
  // derived from a listed one is refused too.
  if (objectClass == nullptr || std::find(known.begin(), known.end(), objectClass) == known.end()) {
    AfxThrowArchiveException(CArchiveException::badClass);
  }
  // Held here until the read succeeds, so a throw or a failed read deletes the half-read object.
  std::unique_ptr<CObject> object(objectClass->CreateObject());
  if (object == nullptr) AfxThrowMemoryException();
  // Mapped before its fields are read, as CArchive itself does, so that later index numbers match
  // those given when writing.
  ar.MapObject(object.get());
  ar.SetObjectSchema(schema);
  if (!read(static_cast<Object*>(object.get()))) return nullptr;
  return static_cast<Object*>(object.release());
}

}  // namespace

CDovoGridRow* ReadGridRowObject(CArchive& ar) {
  return ReadKnownObject<CDovoGridRow>(ar, RUNTIME_CLASS(CDovoGridRow),
                                       {RUNTIME_CLASS(CDovoGridRow), RUNTIME_CLASS(CDovoGridCaptionRow)},
                                       [&](CDovoGridRow* row) {
                                         row->ReadFromArchive(ar, FALSE);
                                         return true;
                                       });
}

CDovoGridItem* ReadGridItemObject(CArchive& ar) {
  return ReadKnownObject<CDovoGridItem>(ar, RUNTIME_CLASS(CDovoGridItem),
                                        {RUNTIME_CLASS(CDovoGridItem), RUNTIME_CLASS(CDovoGridCheckItem),
                                         RUNTIME_CLASS(CDovoGridDateTimeItem), RUNTIME_CLASS(CDovoGridColorItem)},
                                        [&](CDovoGridItem* item) { return item->ReadFromArchive(ar, FALSE) != FALSE; });
}
