/*
 * Reads typed values from the key in m_key and reports success as a BOOL. Numbers and sizes go
 * through a small stack buffer, while strings and byte blocks ask for the length first and then
 * fetch the data. Structured values are fetched as one byte block and decoded by an MFC archive
 * over memory, so the decoding must mirror the layout used when writing. The type and size last
 * seen stay in m_lastType and m_lastSize.
 */
#include <memory>
#include <vector>

#include "ui/foundation/CDovoRegistry.h"

// The type is compared only after the query, so on a mismatch `data` may already be filled; use it
// only when this returns TRUE. A null `data` asks for the length alone.
BOOL CDovoRegistry::QueryTyped(LPCTSTR name, DWORD type, BYTE* data, DWORD* bytes) {
  const LONG result = ::RegQueryValueExW(m_key, name, nullptr, &m_lastType, data, bytes);
  if (result == ERROR_SUCCESS && m_lastType != type) return Record(ERROR_DATATYPE_MISMATCH);
  return Record(result);
}

// `bytes` must not exceed the 8-byte buffer; two LONGs just fit. A longer stored value fails the
// query, and any failure leaves `data` untouched.
BOOL CDovoRegistry::QueryFixedSize(LPCTSTR name, DWORD type, void* data, DWORD bytes) {
  BYTE buffer[8];
  DWORD size = bytes;
  const BOOL read = QueryTyped(name, type, buffer, &size);
  m_lastSize = size;
  // A shorter value fills only its own bytes, as the stored format always did.
  if (read) memcpy(data, buffer, size);
  return read;
}

BOOL CDovoRegistry::Read(LPCTSTR name, int& value) { return QueryFixedSize(name, REG_DWORD, &value, sizeof(value)); }
BOOL CDovoRegistry::Read(LPCTSTR name, DWORD& value) { return QueryFixedSize(name, REG_DWORD, &value, sizeof(value)); }

BOOL CDovoRegistry::Read(LPCTSTR name, CSize& size) {
  // Seeded with the current size, so a stored value of only 4 bytes replaces cx and keeps cy.
  LONG pair[2] = {size.cx, size.cy};
  if (!QueryFixedSize(name, REG_BINARY, pair, sizeof(pair))) return FALSE;
  size = CSize(pair[0], pair[1]);
  return TRUE;
}

BOOL CDovoRegistry::Read(LPCTSTR name, CString& value) {
  value.Empty();
  DWORD size = 0;
  if (!QueryTyped(name, REG_SZ, nullptr, &size)) return FALSE;
  m_lastSize = size;
  if (size == 0) return TRUE;
  // Zero-filled past the data, so text without its NUL still ends.
  std::vector<wchar_t> text(size / sizeof(wchar_t) + 2, 0);
  // For 5 bytes the buffer holds 5 / 2 + 2 = 4 characters: the odd byte fits and a zero character
  // still follows.
  const BOOL read = QueryTyped(name, REG_SZ, reinterpret_cast<BYTE*>(text.data()), &size);
  if (read && size > 0) value = text.data();
  return read;
}

// On TRUE the caller owns the array and frees it with delete[]. An empty value also gives TRUE,
// with null and 0.
BOOL CDovoRegistry::Read(LPCTSTR name, BYTE** data, UINT* bytes) {
  *data = nullptr;
  *bytes = 0;
  DWORD size = 0;
  if (!QueryTyped(name, REG_BINARY, nullptr, &size)) return FALSE;
  m_lastSize = size;
  if (size == 0) return TRUE;
  *bytes = size;
  *data = new BYTE[size];
  if (!QueryTyped(name, REG_BINARY, *data, &size)) {
    delete[] * data;
    *data = nullptr;
    return FALSE;
  }
  return TRUE;
}

// Stored as an array of two DWORDs, x then y; a different count leaves `point` unchanged. The
// casts restore negative coordinates, so 0xFFFFFFFB becomes -5.
BOOL CDovoRegistry::Read(LPCTSTR name, CPoint& point) {
  CDWordArray pair;
  if (!ReadArchived(name, Archived::object, &pair) || pair.GetSize() != 2) return FALSE;
  point = CPoint(static_cast<LONG>(pair[0]), static_cast<LONG>(pair[1]));
  return TRUE;
}

BOOL CDovoRegistry::Read(LPCTSTR name, CRect& rect) { return ReadArchived(name, Archived::rect, &rect); }

BOOL CDovoRegistry::Read(LPCTSTR name, CWordArray& values) {
  values.RemoveAll();
  return ReadArchived(name, Archived::wordArray, &values);
}

// The archive creates the object from the class stored with it. The caller owns the result, and
// the pointer it overwrites is not deleted.
BOOL CDovoRegistry::Read(LPCTSTR name, CObject*& object) {
  return ReadArchived(name, Archived::objectWithClass, &object);
}

BOOL CDovoRegistry::Read(LPCTSTR name, CObject& object) { return ReadArchived(name, Archived::object, &object); }

// The old elements are deleted, so the list must own them. Loading appends, and without this step
// old and new elements would mix.
BOOL CDovoRegistry::Read(LPCTSTR name, CObList& list) {
  while (!list.IsEmpty()) delete list.RemoveHead();
  return ReadArchived(name, Archived::object, &list);
}

BOOL CDovoRegistry::Read(LPCTSTR name, CByteArray& values) { return ReadEmptied(name, values); }

BOOL CDovoRegistry::Read(LPCTSTR name, CDWordArray& values) { return ReadEmptied(name, values); }

BOOL CDovoRegistry::Read(LPCTSTR name, CStringArray& values) { return ReadEmptied(name, values); }

BOOL CDovoRegistry::Read(LPCTSTR name, CStringList& values) { return ReadEmptied(name, values); }

// `value` must point to exactly what the case for `kind` casts it to, since the void pointer hides
// a mismatch from the compiler.
BOOL CDovoRegistry::ReadArchived(LPCTSTR name, Archived kind, void* value) {
  BYTE* raw = nullptr;
  UINT bytes = 0;
  // Through the virtual byte read, so that a derived class's applies.
  if (!Read(name, &raw, &bytes)) return FALSE;
  // Frees the bytes on each way out, and outlives the file and archive that read from them.
  const std::unique_ptr<BYTE[]> data(raw);
  try {
    CMemFile file(data.get(), bytes);
    CArchive archive(&file, CArchive::load, 4096);
    switch (kind) {
      case Archived::rect: {
        // Read into a local first, so a value that is too short throws before the caller's
        // rectangle changes.
        RECT rect;
        archive.EnsureRead(&rect, sizeof(rect));
        *static_cast<RECT*>(value) = rect;
        break;
      }
      case Archived::wordArray: {
        CWordArray& values = *static_cast<CWordArray*>(value);
        DWORD count = 0;
        // Throws when fewer than 4 bytes are stored, so the subtraction below cannot wrap. With 10
        // bytes, (10 - 4) / 2 = 3 elements fit and a count of 4 is refused.
        archive >> count;
        // The count is trusted only as far as the value holds its elements.
        if (count > (bytes - sizeof(DWORD)) / sizeof(WORD)) return FALSE;
        values.SetSize(count);
        for (DWORD i = 0; i < count; ++i) archive >> values[i];
        break;
      }
      case Archived::objectWithClass:
        *static_cast<CObject**>(value) = archive.ReadObject(nullptr);
        break;
      case Archived::object:
        static_cast<CObject*>(value)->Serialize(archive);
        break;
    }
    archive.Close();
  } catch (CException* error) {
    // MFC exceptions are thrown by pointer and released with Delete. An array or object may be
    // left partly loaded.
    error->Delete();
    return FALSE;
  }
  return TRUE;
}
