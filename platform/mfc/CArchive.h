#pragma once
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CFile;
class CDocument;

// A buffered binary stream of values and objects over a CFile, in the class
// library's persistent format, which other programs' data depends on:
//
//   Integers, floats: little-endian, natural size (bool and char: 1 byte,
//   short, WORD, wchar_t: 2, int, LONG, DWORD, UINT, float: 4, LONGLONG,
//   ULONGLONG, double: 8).
//
//   Counts (WriteCount): WORD n when n < 0xFFFF; else WORD 0xFFFF and
//   DWORD n when n < 0xFFFFFFFF; else also DWORD 0xFFFFFFFF and a QWORD n.
//
//   Strings: Unicode text starts with BYTE 0xFF, WORD 0xFFFE. Then the length
//   in characters: BYTE n when n < 0xFF; else BYTE 0xFF and WORD n when
//   n < 0xFFFE; else also WORD 0xFFFF and DWORD n when n < 0xFFFFFFFF; else
//   also DWORD 0xFFFFFFFF and QWORD n. Then the characters: UTF-16LE, or
//   ANSI bytes when there is no Unicode marker.
//
//   Objects (WriteObject): classes and objects share one index sequence
//   starting at 1 (0 is the null object), in order of first appearance.
//     WORD 0x0000                       null pointer
//     WORD i (i < 0x7FFF)               the object stored earlier as index i
//     WORD 0x8000 | i (i < 0x7FFF)      a new object of the class with index i
//     WORD 0xFFFF, WORD schema, WORD n, n ASCII bytes of the class name
//                                       a new object of a class not seen yet
//     WORD 0x7FFF, DWORD tag            a large index: tag is i for an object,
//                                       0x80000000 | i for a class
//   A new object's own Serialize output follows its class tag.
class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // Uses lpBuf (nBufSize bytes, owned by the caller) as its buffer when given.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  // Flushes a storing archive that was not closed; failures are lost then,
  // so call Close() to see them.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
  CFile* GetFile() const { return m_pFile; }

  // The schema of the object being read; valid once per Serialize call.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  // Reads up to nMax bytes; fewer only at the end of the data.
  UINT Read(void* lpBuf, UINT nMax);
  // Reads exactly nCount bytes or throws CArchiveException::endOfFile.
  void EnsureRead(void* lpBuf, UINT nCount);
  void Write(const void* lpBuf, UINT nMax);
  void Flush();
  void Close();
  // Detaches from the file without flushing or throwing.
  void Abort();

  // Reads an object; it must be of pClassRefRequested or a class derived from
  // it, or the archive throws badClass before anything is created. A new
  // object that fails to read is deleted before the exception leaves.
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  // As ReadObject, for a reader that takes ownership of what it gets: a
  // reference to an object read earlier throws badIndex, since that object
  // has its owner already and may have been freed by it.
  CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);
  void WriteObject(const CObject* pOb);
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                           DWORD* pObTag = nullptr);
  void WriteClass(const CRuntimeClass* pClassRef);
  // Registers an object that the archive references without storing it.
  void MapObject(const CObject* pOb);

  DWORD_PTR ReadCount();
  void WriteCount(DWORD_PTR dwCount);

  CArchive& operator<<(BYTE by) { return Put(by); }
  CArchive& operator<<(WORD w) { return Put(w); }
  CArchive& operator<<(LONG l) { return Put(l); }
  CArchive& operator<<(DWORD dw) { return Put(dw); }
  CArchive& operator<<(float f) { return Put(f); }
  CArchive& operator<<(double d) { return Put(d); }
  CArchive& operator<<(LONGLONG ll) { return Put(ll); }
  CArchive& operator<<(ULONGLONG ull) { return Put(ull); }
  CArchive& operator<<(int i) { return Put(static_cast<LONG>(i)); }
  CArchive& operator<<(UINT u) { return Put(static_cast<DWORD>(u)); }
  CArchive& operator<<(short w) { return Put(static_cast<WORD>(w)); }
  CArchive& operator<<(char ch) { return Put(static_cast<BYTE>(ch)); }
  CArchive& operator<<(signed char ch) { return Put(static_cast<BYTE>(ch)); }
  CArchive& operator<<(wchar_t ch) { return Put(static_cast<WORD>(ch)); }
  CArchive& operator<<(bool b) { return Put(static_cast<BYTE>(b ? 1 : 0)); }
  // Text pointers are written as strings, never as a pointer's truth value.
  CArchive& operator<<(LPCWSTR lpsz);
  CArchive& operator<<(LPCSTR lpsz);

  CArchive& operator>>(BYTE& by) { return Get(by); }
  CArchive& operator>>(WORD& w) { return Get(w); }
  CArchive& operator>>(LONG& l) { return Get(l); }
  CArchive& operator>>(DWORD& dw) { return Get(dw); }
  CArchive& operator>>(float& f) { return Get(f); }
  CArchive& operator>>(double& d) { return Get(d); }
  CArchive& operator>>(LONGLONG& ll) { return Get(ll); }
  CArchive& operator>>(ULONGLONG& ull) { return Get(ull); }
  CArchive& operator>>(int& i) { return GetAs<LONG>(i); }
  CArchive& operator>>(UINT& u) { return GetAs<DWORD>(u); }
  CArchive& operator>>(short& w) { return GetAs<WORD>(w); }
  CArchive& operator>>(char& ch) { return GetAs<BYTE>(ch); }
  CArchive& operator>>(signed char& ch) { return GetAs<BYTE>(ch); }
  CArchive& operator>>(wchar_t& ch) { return GetAs<WORD>(ch); }
  CArchive& operator>>(bool& b) {
    BYTE value = 0;
    Get(value);
    b = value != 0;
    return *this;
  }

  CDocument* m_pDocument = nullptr;

 private:
  struct LoadEntry {
    CRuntimeClass* pClass;  // set for a class entry
    UINT nSchema;
    CObject* pObject;  // set for an object entry
  };

  template <typename T>
  CArchive& Put(T value) {
    Write(&value, sizeof(value));
    return *this;
  }
  template <typename T>
  CArchive& Get(T& value) {
    EnsureRead(&value, sizeof(value));
    return *this;
  }
  template <typename Stored, typename T>
  CArchive& GetAs(T& value) {
    Stored stored{};
    Get(stored);
    value = static_cast<T>(stored);
    return *this;
  }

  CObject* LoadNewObject(CRuntimeClass* pClassRef, UINT schema);
  void RequireLoading() const;
  void RequireStoring() const;
  void FillBuffer();
  void FlushBuffer();
  DWORD NextMapIndex();
  void WriteTag(DWORD index, WORD smallFlag, DWORD bigFlag);

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_ownBuffer;
  BYTE* m_lpBufStart;
  BYTE* m_lpBufCur;
  BYTE* m_lpBufMax;
  UINT m_nBufSize;
  UINT m_nObjectSchema = static_cast<UINT>(-1);
  DWORD m_nMapCount = 1;
  std::unordered_map<const void*, DWORD> m_storeMap;
  std::vector<LoadEntry> m_loadArray;
};

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb);
CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb);
CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb);

// The string layout above, shared by both string types.
void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode);
UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize);

CArchive& AFXAPI operator<<(CArchive& ar, const CStringW& str);
CArchive& AFXAPI operator>>(CArchive& ar, CStringW& str);
CArchive& AFXAPI operator<<(CArchive& ar, const CStringA& str);
CArchive& AFXAPI operator>>(CArchive& ar, CStringA& str);

// Points, sizes and rectangles are stored as their raw structures.
CArchive& AFXAPI operator<<(CArchive& ar, SIZE size);
CArchive& AFXAPI operator<<(CArchive& ar, POINT point);
CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect);
CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size);
CArchive& AFXAPI operator>>(CArchive& ar, POINT& point);
CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect);
