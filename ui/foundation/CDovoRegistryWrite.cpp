/*
 * Stores typed values under the key in m_key, and refuses them when m_readOnly is set. Numbers,
 * strings, sizes and raw bytes go straight to SetValue, which notes their type and length and
 * calls the registry. Structured values are first serialised into memory through ArchiveWriter,
 * then stored as one binary block and freed. The layouts chosen here are the ones the matching
 * Read overloads decode, so both sides must change together.
 */
#include <cstdlib>

#include "ui/foundation/CDovoRegistry.h"

namespace {

// A storing archive over a growing memory file; Detach hands the bytes over.
class ArchiveWriter {
 public:
  explicit ArchiveWriter(UINT growBytes) : m_file(growBytes), m_archive(&m_file, CArchive::store, 4096) {}

  CArchive& archive() { return m_archive; }

  // The bytes written, from malloc; null when there are none.
  BYTE* Finish(UINT* bytes) {
    // Closing flushes the archive's buffer into the file; without it the length would miss bytes
    // still buffered. Nothing more can be written afterwards.
    m_archive.Close();
    *bytes = static_cast<UINT>(m_file.GetLength());
    return m_file.Detach();
  }

 private:
  // Declared before the archive, which is built on it and must be destroyed first.
  CMemFile m_file;
  CArchive m_archive;
};

}  // namespace

// Does not look at m_readOnly, so callers must test it first. The type and size are noted even
// when the registry call fails.
BOOL CDovoRegistry::SetValue(LPCTSTR name, DWORD type, const void* data, DWORD bytes) {
  m_lastType = type;
  m_lastSize = bytes;
  return Record(::RegSetValueExW(m_key, name, 0, type, static_cast<const BYTE*>(data), bytes));
}

// The bits are kept, so -1 is stored as 0xFFFFFFFF and reads back as -1. The read-only test is
// left to the DWORD overload.
BOOL CDovoRegistry::Write(LPCTSTR name, int value) { return Write(name, static_cast<DWORD>(value)); }

BOOL CDovoRegistry::Write(LPCTSTR name, DWORD value) {
  if (m_readOnly) return FALSE;
  return SetValue(name, REG_DWORD, &value, sizeof(value));
}

// `value` must not be null. The size counts the terminating NUL: "ab" takes (2 + 1) * 2 = 6 bytes.
BOOL CDovoRegistry::Write(LPCTSTR name, LPCTSTR value) {
  if (m_readOnly) return FALSE;
  return SetValue(name, REG_SZ, value, static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
}

BOOL CDovoRegistry::Write(LPCTSTR name, CSize size) {
  if (m_readOnly) return FALSE;
  // Eight raw bytes, cx then cy, with no archive around them; reading relies on that order.
  const LONG pair[2] = {size.cx, size.cy};
  return SetValue(name, REG_BINARY, pair, sizeof(pair));
}

BOOL CDovoRegistry::Write(LPCTSTR name, LPBYTE data, UINT bytes) {
  if (m_readOnly) return FALSE;
  return SetValue(name, REG_BINARY, data, bytes);
}

// Goes through a CDWordArray because the point is read back as one; the element count is stored
// along with x and y.
BOOL CDovoRegistry::Write(LPCTSTR name, const CPoint& point) {
  if (m_readOnly) return FALSE;
  CDWordArray pair;
  pair.Add(static_cast<DWORD>(point.x));
  pair.Add(static_cast<DWORD>(point.y));
  UINT bytes = 0;
  BYTE* data = nullptr;
  try {
    ArchiveWriter writer(32);
    pair.Serialize(writer.archive());
    data = writer.Finish(&bytes);
  } catch (CException* error) {
    error->Delete();
    return FALSE;
  }
  const BOOL written = data != nullptr && SetValue(name, REG_BINARY, data, bytes);
  // The detached bytes come from malloc, so they need free rather than delete; null is harmless
  // here.
  free(data);
  return written;
}

// The cast only satisfies the shared void pointer; storing does not modify the rectangle.
BOOL CDovoRegistry::Write(LPCTSTR name, const CRect& rect) {
  return WriteArchived(name, Archived::rect, const_cast<CRect*>(&rect));
}
BOOL CDovoRegistry::Write(LPCTSTR name, CWordArray& values) {
  return WriteArchived(name, Archived::wordArray, &values);
}
// Stores the class along with the contents, so that reading can create the object. A null pointer
// is stored as a null object.
BOOL CDovoRegistry::Write(LPCTSTR name, CObject* object) {
  return WriteArchived(name, Archived::objectWithClass, object);
}
// Stores the contents without the class, so the reader must supply an object of the same type.
BOOL CDovoRegistry::Write(LPCTSTR name, CObject& object) { return WriteArchived(name, Archived::object, &object); }
BOOL CDovoRegistry::Write(LPCTSTR name, CObList& list) { return WriteArchived(name, Archived::object, &list); }
BOOL CDovoRegistry::Write(LPCTSTR name, CStringList& values) { return WriteArchived(name, Archived::object, &values); }
BOOL CDovoRegistry::Write(LPCTSTR name, CStringArray& values) { return WriteArchived(name, Archived::object, &values); }
BOOL CDovoRegistry::Write(LPCTSTR name, CByteArray& values) { return WriteArchived(name, Archived::object, &values); }
BOOL CDovoRegistry::Write(LPCTSTR name, CDWordArray& values) { return WriteArchived(name, Archived::object, &values); }

// Tests m_readOnly before serialising, so a refused write does no work. An object that serialises
// to no bytes gives FALSE as well.
BOOL CDovoRegistry::WriteArchived(LPCTSTR name, Archived kind, void* value) {
  if (m_readOnly) return FALSE;
  UINT bytes = 0;
  BYTE* data = nullptr;
  try {
    ArchiveWriter writer(1024);
    CArchive& archive = writer.archive();
    switch (kind) {
      case Archived::rect:
        archive.Write(static_cast<RECT*>(value), sizeof(RECT));
        break;
      case Archived::wordArray: {
        CWordArray& values = *static_cast<CWordArray*>(value);
        // The count is a full DWORD, unlike the array's own Serialize format, and the reader
        // checks it against the length. Three elements take 4 + 3 * 2 = 10 bytes.
        archive << static_cast<DWORD>(values.GetSize());
        for (INT_PTR i = 0; i < values.GetSize(); ++i) archive << values[i];
        break;
      }
      case Archived::objectWithClass:
        archive.WriteObject(static_cast<CObject*>(value));
        break;
      case Archived::object:
        static_cast<CObject*>(value)->Serialize(archive);
        break;
    }
    // Kept inside the try, because the flush can throw when the memory file has to grow.
    data = writer.Finish(&bytes);
  } catch (CException* error) {
    error->Delete();
    return FALSE;
  }
  // Through the virtual byte write, so that a derived class's applies.
  const BOOL written = data != nullptr && Write(name, data, bytes);
  free(data);
  return written;
}
