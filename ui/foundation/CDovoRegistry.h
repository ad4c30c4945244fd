#pragma once
#include <afxcoll.h>
#include <afxwin.h>

// Reads and writes one section of the UI library's saved state in the
// registry. Objects and collections are stored as REG_BINARY values holding
// their archive form; the byte layout of every kind of value is the
// library's stored format. Take one from a CDovoRegistryHolder, Open (load)
// or CreateKey (save) the section's path, then Read and Write.
class CDovoRegistry : public CObject {
  DECLARE_DYNCREATE(CDovoRegistry)

 public:
  CDovoRegistry() = default;
  ~CDovoRegistry() override;

  // Appends the names of the current key's values; FALSE when it has none.
  virtual BOOL ReadKeyValues(CStringArray& values);
  virtual BOOL VerifyKey(LPCTSTR path);
  virtual BOOL VerifyValue(LPCTSTR valueName);
  // Paths lose one trailing backslash before they are used.
  virtual BOOL CreateKey(LPCTSTR path);
  virtual BOOL Open(LPCTSTR path);
  virtual void Close();
  virtual BOOL DeleteValue(LPCTSTR valueName);
  // Deletes the key below the user's or the machine's root with its subtree.
  virtual BOOL DeleteKey(LPCTSTR path, BOOL machineWide = FALSE);

  // Every write fails without touching the registry on a read-only object.
  virtual BOOL Write(LPCTSTR name, CObject* object);  // with its class
  virtual BOOL Write(LPCTSTR name, CObject& object);
  virtual BOOL Write(LPCTSTR name, CObList& list);
  virtual BOOL Write(LPCTSTR name, LPBYTE data, UINT bytes);
  virtual BOOL Write(LPCTSTR name, const CPoint& point);
  virtual BOOL Write(LPCTSTR name, const CRect& rect);
  virtual BOOL Write(LPCTSTR name, CWordArray& values);
  virtual BOOL Write(LPCTSTR name, CStringList& values);
  virtual BOOL Write(LPCTSTR name, CStringArray& values);
  virtual BOOL Write(LPCTSTR name, CByteArray& values);
  virtual BOOL Write(LPCTSTR name, CDWordArray& values);
  virtual BOOL Write(LPCTSTR name, LPCTSTR value);
  virtual BOOL Write(LPCTSTR name, CSize size);
  virtual BOOL Write(LPCTSTR name, DWORD value);
  virtual BOOL Write(LPCTSTR name, int value);

  // A failed read leaves numbers unchanged, empties text and gives a null
  // buffer. A value is read only when it has the registry type its kind is
  // written with: REG_DWORD for numbers, REG_SZ for text, REG_BINARY for
  // everything else.
  virtual BOOL Read(LPCTSTR name, CObject*& object);  // created from its stored class
  virtual BOOL Read(LPCTSTR name, CObject& object);
  virtual BOOL Read(LPCTSTR name, CObList& list);
  // *data comes from new[] and is the caller's; null for an empty value.
  virtual BOOL Read(LPCTSTR name, BYTE** data, UINT* bytes);
  virtual BOOL Read(LPCTSTR name, CRect& rect);
  virtual BOOL Read(LPCTSTR name, CPoint& point);
  virtual BOOL Read(LPCTSTR name, CByteArray& values);
  virtual BOOL Read(LPCTSTR name, CWordArray& values);
  virtual BOOL Read(LPCTSTR name, CDWordArray& values);
  virtual BOOL Read(LPCTSTR name, CStringArray& values);
  virtual BOOL Read(LPCTSTR name, CStringList& values);
  virtual BOOL Read(LPCTSTR name, CString& value);
  virtual BOOL Read(LPCTSTR name, CSize& size);
  virtual BOOL Read(LPCTSTR name, int& value);
  virtual BOOL Read(LPCTSTR name, DWORD& value);
  // Appends the names of the current key's sub-keys; FALSE when it has none.
  virtual BOOL ReadSubKeys(CStringArray& subKeys);

  LONG GetLastResult() const { return m_lastResult; }

 private:
  friend class CDovoRegistryHolder;

  enum class Archived { rect, wordArray, objectWithClass, object };

  REGSAM AccessRights() const;
  BOOL Record(LONG result);
  BOOL SetValue(LPCTSTR name, DWORD type, const void* data, DWORD bytes);
  BOOL QueryFixedSize(LPCTSTR name, DWORD type, void* data, DWORD bytes);
  // RegQueryValueExW, failing a value of another type as a data type mismatch.
  BOOL QueryTyped(LPCTSTR name, DWORD type, BYTE* data, DWORD* bytes);
  BOOL WriteArchived(LPCTSTR name, Archived kind, void* value);
  BOOL ReadArchived(LPCTSTR name, Archived kind, void* value);
  // Collections are emptied before they are read.
  template <typename Collection>
  BOOL ReadEmptied(LPCTSTR name, Collection& values) {
    values.RemoveAll();
    return ReadArchived(name, Archived::object, &values);
  }

  LONG m_lastResult = ERROR_SUCCESS;
  DWORD m_lastType = 0;
  DWORD m_lastSize = 0;
  HKEY m_key = HKEY_CURRENT_USER;  // the root until Open or CreateKey succeeds
  BOOL m_machineWide = FALSE;
  CString m_path;
  BOOL m_readOnly = FALSE;
};
