/*
 * Moves values, strings and object graphs between memory and a file through one byte buffer, in
 * the single direction fixed by the mode. The typed operators end in Write or EnsureRead, which
 * work on the buffer and turn to the file when it is full or used up. Classes and objects are
 * numbered as they first appear: m_storeMap turns a pointer into its number, m_loadArray turns a
 * number back into an entry, and both sides must hand out numbers in the same order. A storing
 * archive keeps its last bytes in memory until Flush or Close runs.
 */
#include "platform/mfc/CArchive.h"

#include <algorithm>
#include <climits>

#include "platform/mfc/CArchiveException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CMemoryException.h"

namespace {

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Keeps every index clear of the top bit, which marks a class in a 32-bit tag.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

// Long strings are read in pieces, so a corrupt length runs into the end of
// the data before it can ask for a huge allocation.
constexpr UINT_PTR kStringChunk = 0x10000;

void ThrowBadIndex() { AfxThrowArchiveException(CArchiveException::badIndex); }

}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf) : m_pFile(pFile), m_nMode(nMode) {
  if (pFile == nullptr) AfxThrowInvalidArgException();
  m_nBufSize = nBufSize < 128 ? 128 : static_cast<UINT>(nBufSize);
  // A caller's buffer under 128 bytes is ignored: m_nBufSize has already been raised to 128 and
  // would overrun it. The archive then uses m_ownBuffer.
  if (lpBuf != nullptr && nBufSize >= 128) {
    m_lpBufStart = static_cast<BYTE*>(lpBuf);
  } else {
    m_ownBuffer.resize(m_nBufSize);
    m_lpBufStart = m_ownBuffer.data();
  }
  m_lpBufCur = m_lpBufStart;
  // Storing fills the buffer up to its end; loading starts with nothing read.
  m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
  // Fills slot 0, the null object's index, so that a position in m_loadArray equals the index
  // NextMapIndex gives out, which starts at 1.
  if (IsLoading()) m_loadArray.push_back(LoadEntry{nullptr, 0, nullptr});
}

CArchive::~CArchive() {
  if (m_pFile != nullptr && !(m_nMode & bNoFlushOnDelete)) {
    try {
      // Close can throw while writing the last bytes, and an exception must not leave a
      // destructor, so it is caught and freed here.
      Close();
    } catch (CException* error) {
      error->Delete();
    }
  }
  Abort();
}

// Hands the schema out once: a second call gets -1 until another object is read or SetObjectSchema
// is called.
UINT CArchive::GetObjectSchema() {
  const UINT schema = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);
  return schema;
}

// The cause names the mode the archive is in, not the operation tried, so reading from a storing
// archive gives writeOnly. A closed or aborted archive gives genericException.
void CArchive::RequireLoading() const {
  if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly);
  if (m_pFile == nullptr) AfxThrowArchiveException(CArchiveException::genericException);
}

void CArchive::RequireStoring() const {
  if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly);
  if (m_pFile == nullptr) AfxThrowArchiveException(CArchiveException::genericException);
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  RequireLoading();
  BYTE* target = static_cast<BYTE*>(lpBuf);
  UINT done = 0;
  while (done < nMax) {
    if (m_lpBufCur == m_lpBufMax) {
      FillBuffer();
      // Still empty after a refill means the end of the data, so the caller gets a short count.
      if (m_lpBufCur == m_lpBufMax) break;
    }
    const UINT count = std::min<UINT>(nMax - done, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
    std::memcpy(target + done, m_lpBufCur, count);
    m_lpBufCur += count;
    done += count;
  }
  return done;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount) {
  if (Read(lpBuf, nCount) != nCount) AfxThrowArchiveException(CArchiveException::endOfFile);
}

// Overwrites the buffer, so it may run only once all bytes in it have been handed out.
void CArchive::FillBuffer() {
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = m_lpBufStart + m_pFile->Read(m_lpBufStart, m_nBufSize);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  RequireStoring();
  const BYTE* source = static_cast<const BYTE*>(lpBuf);
  while (nMax > 0) {
    // A full buffer is written only when more bytes arrive. The minimum size of 128 guarantees
    // room after the flush, so each pass makes progress.
    if (m_lpBufCur == m_lpBufMax) FlushBuffer();
    const UINT count = std::min<UINT>(nMax, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
    std::memcpy(m_lpBufCur, source, count);
    m_lpBufCur += count;
    source += count;
    nMax -= count;
  }
}

void CArchive::FlushBuffer() {
  const UINT pending = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
  // The cursor goes back before the write, so if the write throws, a later flush from the
  // destructor does not send the same bytes again.
  m_lpBufCur = m_lpBufStart;
  if (pending > 0) m_pFile->Write(m_lpBufStart, pending);
}

void CArchive::Flush() {
  if (m_pFile == nullptr) return;
  if (IsStoring()) {
    FlushBuffer();
    m_pFile->Flush();
  } else if (m_lpBufCur != m_lpBufMax) {
    // Leave the file at the first byte this archive has not handed out.
    m_pFile->Seek(-static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur), CFile::current);
    // With 4096 bytes buffered and 100 handed out, the seek goes back 3996 bytes. Emptying the
    // buffer makes the next Read fetch them again.
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
  }
}

// A second call does nothing, because Flush returns at once when m_pFile is null. If Flush throws,
// the file stays attached.
void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() {
  m_pFile = nullptr;
  m_lpBufCur = m_lpBufStart;
}

DWORD CArchive::NextMapIndex() {
  if (m_nMapCount >= kMaxMapCount) ThrowBadIndex();
  return m_nMapCount++;
}

// Class index 5 goes out as WORD 0x8005 and object index 5 as 0x0005. From 0x7FFF on the short
// form would collide with the escape value, so class index 0x8000 becomes WORD 0x7FFF and DWORD
// 0x80008000.
void CArchive::WriteTag(DWORD index, WORD smallFlag, DWORD bigFlag) {
  if (index < kBigObjectTag) {
    *this << static_cast<WORD>(smallFlag | index);
  } else {
    *this << kBigObjectTag;
    *this << static_cast<DWORD>(bigFlag | index);
  }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  RequireStoring();
  if (pClassRef == nullptr || !pClassRef->IsSerializable()) AfxThrowArchiveException(CArchiveException::badClass);
  const auto known = m_storeMap.find(pClassRef);
  if (known != m_storeMap.end()) {
    WriteTag(known->second, kClassTag, kBigClassTag);
    return;
  }
  *this << kNewClassTag;
  pClassRef->Store(*this);
  // The class takes its index before the object that follows it, in the same order as ReadClass
  // and LoadNewObject.
  m_storeMap.emplace(pClassRef, NextMapIndex());
}

void CArchive::WriteObject(const CObject* pOb) {
  RequireStoring();
  if (pOb == nullptr) {
    *this << kNullTag;
    return;
  }
  const auto known = m_storeMap.find(pOb);
  if (known != m_storeMap.end()) {
    WriteTag(known->second, 0, 0);
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  // The object is numbered before its contents are written, so a cycle back to it is stored as an
  // index instead of recursing forever. In a fresh archive, two simple objects of one class give
  // class 1, objects 2 and 3, and the second object's class tag is 0x8001.
  m_storeMap.emplace(pOb, NextMapIndex());
  const_cast<CObject*>(pOb)->Serialize(*this);
}

// Puts nothing in the stream, so the loading side must map the matching objects at the same points
// or all later indexes shift.
void CArchive::MapObject(const CObject* pOb) {
  if (IsStoring()) {
    if (pOb != nullptr && m_storeMap.find(pOb) == m_storeMap.end()) m_storeMap.emplace(pOb, NextMapIndex());
  } else {
    NextMapIndex();
    m_loadArray.push_back(LoadEntry{nullptr, 0, const_cast<CObject*>(pOb)});
  }
}

// Returns a class when a new object follows, or null with the index in *pObTag for a null or
// earlier object. The requested type is checked here only for a class; for an earlier object the
// caller must check it.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
  RequireLoading();
  WORD tag = 0;
  *this >> tag;
  DWORD obTag = 0;
  if (tag == kBigObjectTag) {
    *this >> obTag;
  } else {
    // Widens the short form to the 32-bit layout by moving the class bit to the top: 0x8005
    // becomes 0x80000005, while 0x0005 stays 5.
    obTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }
  if (!(obTag & kBigClassTag)) {
    // An object reference where a class was expected.
    if (pObTag == nullptr) ThrowBadIndex();
    *pObTag = obTag;
    return nullptr;
  }

  CRuntimeClass* pClassRef = nullptr;
  UINT schema = 0;
  if (tag == kNewClassTag) {
    pClassRef = CRuntimeClass::Load(*this, &schema);
    if (pClassRef == nullptr) AfxThrowArchiveException(CArchiveException::badClass);
    // A class marked VERSIONABLE_SCHEMA accepts any stored schema and sorts out the differences in
    // Serialize. Other classes need an exact match.
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != schema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA)) {
      AfxThrowArchiveException(CArchiveException::badSchema);
    }
    NextMapIndex();
    m_loadArray.push_back(LoadEntry{pClassRef, schema, nullptr});
  } else {
    const DWORD classIndex = obTag & ~kBigClassTag;
    // The index comes from the file, so it must lie within the table and name a class entry, not
    // an object.
    if (classIndex == 0 || classIndex >= m_loadArray.size() || m_loadArray[classIndex].pClass == nullptr)
      ThrowBadIndex();
    pClassRef = m_loadArray[classIndex].pClass;
    schema = m_loadArray[classIndex].nSchema;
  }
  if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested)) {
    AfxThrowArchiveException(CArchiveException::badClass);
  }
  if (pSchema != nullptr)
    *pSchema = schema;
  else
    m_nObjectSchema = schema;
  if (pObTag != nullptr) *pObTag = obTag;
  return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  UINT schema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &schema, &obTag);
  if (pClassRef != nullptr) return LoadNewObject(pClassRef, schema);
  if (obTag == kNullTag) return nullptr;
  // Class entries and objects whose loading failed have a null pObject and are refused here.
  if (obTag >= m_loadArray.size() || m_loadArray[obTag].pObject == nullptr) ThrowBadIndex();
  CObject* pOb = m_loadArray[obTag].pObject;
  if (pClassRefRequested != nullptr && !pOb->IsKindOf(pClassRefRequested)) {
    AfxThrowArchiveException(CArchiveException::badClass);
  }
  return pOb;
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested) {
  UINT schema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &schema, &obTag);
  if (pClassRef != nullptr) return LoadNewObject(pClassRef, schema);
  if (obTag != kNullTag) ThrowBadIndex();
  return nullptr;
}

CObject* CArchive::LoadNewObject(CRuntimeClass* pClassRef, UINT schema) {
  const DWORD index = NextMapIndex();
  CObject* pOb = pClassRef->CreateObject();
  if (pOb == nullptr) AfxThrowMemoryException();
  // Registered before Serialize, so that references back to this object from its own contents
  // resolve. Such a reference sees a partly loaded object.
  m_loadArray.push_back(LoadEntry{nullptr, 0, pOb});
  const UINT savedSchema = m_nObjectSchema;
  // Nested objects overwrite the schema while they load, so the outer object's value is saved and
  // put back afterwards.
  m_nObjectSchema = schema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    // Clears the entry before the delete, so a later reference to this index throws badIndex
    // instead of returning a freed pointer.
    m_loadArray[index].pObject = nullptr;
    delete pOb;
    throw;
  }
  m_nObjectSchema = savedSchema;
  return pOb;
}

DWORD_PTR CArchive::ReadCount() {
  WORD count16 = 0;
  *this >> count16;
  if (count16 != 0xFFFF) return count16;
  DWORD count32 = 0;
  *this >> count32;
  if (count32 != 0xFFFFFFFF) return count32;
  ULONGLONG count64 = 0;
  *this >> count64;
  // Where DWORD_PTR has 32 bits, a larger count would be cut short by the cast, so it is refused.
  if (count64 > static_cast<ULONGLONG>(static_cast<DWORD_PTR>(-1))) ThrowBadIndex();
  return static_cast<DWORD_PTR>(count64);
}

// The largest value of each width announces the next one, so 0xFFFF itself already needs the long
// form. 70000 is written as WORD 0xFFFF and DWORD 70000.
void CArchive::WriteCount(DWORD_PTR dwCount) {
  if (dwCount < 0xFFFF) {
    *this << static_cast<WORD>(dwCount);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  if (static_cast<ULONGLONG>(dwCount) < 0xFFFFFFFF) {
    *this << static_cast<DWORD>(dwCount);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFF);
  *this << static_cast<ULONGLONG>(dwCount);
}

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb) {
  ar.WriteObject(pOb);
  return ar;
}

// No class is requested, so any serializable class is accepted and the caller must check the type
// it gets.
CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb) {
  pOb = ar.ReadObject(nullptr);
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb) {
  pOb = ar.ReadObject(nullptr);
  return ar;
}

// Three Unicode characters give the bytes FF FE FF 03, and 300 ANSI characters give FF 2C 01. The
// WORD form stops below 0xFFFE because that value is the Unicode marker.
void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode) {
  if (bUnicode) {
    ar << static_cast<BYTE>(0xFF);
    ar << static_cast<WORD>(0xFFFE);
  }
  if (nLength < 0xFF) {
    ar << static_cast<BYTE>(nLength);
    return;
  }
  ar << static_cast<BYTE>(0xFF);
  if (nLength < 0xFFFE) {
    ar << static_cast<WORD>(nLength);
    return;
  }
  ar << static_cast<WORD>(0xFFFF);
  if (static_cast<ULONGLONG>(nLength) < 0xFFFFFFFF) {
    ar << static_cast<DWORD>(nLength);
    return;
  }
  ar << static_cast<DWORD>(0xFFFFFFFF);
  ar << static_cast<ULONGLONG>(nLength);
}

UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize) {
  nCharSize = 1;
  BYTE length8 = 0;
  ar >> length8;
  if (length8 < 0xFF) return length8;
  WORD length16 = 0;
  ar >> length16;
  if (length16 == 0xFFFE) {
    // The Unicode marker; the real length follows.
    nCharSize = 2;
    ar >> length8;
    if (length8 < 0xFF) return length8;
    ar >> length16;
  }
  if (length16 < 0xFFFF) return length16;
  DWORD length32 = 0;
  ar >> length32;
  if (length32 < 0xFFFFFFFF) return length32;
  ULONGLONG length64 = 0;
  ar >> length64;
  if (length64 > static_cast<ULONGLONG>(static_cast<UINT_PTR>(-1))) ThrowBadIndex();
  return static_cast<UINT_PTR>(length64);
}

namespace {

template <typename Char>
std::basic_string<Char> ReadCharacters(CArchive& ar, UINT_PTR length) {
  // The string constructors in ReadString take the length as an int.
  if (length > static_cast<UINT_PTR>(INT_MAX)) ThrowBadIndex();
  std::basic_string<Char> text;
  while (text.size() < length) {
    const size_t start = text.size();
    const size_t count = std::min<size_t>(length - start, kStringChunk);
    // Lengths count characters, not bytes. A length of 0x18000 is read as 0x10000 and then 0x8000
    // characters, and a missing piece throws endOfFile before more memory is taken.
    text.resize(start + count);
    ar.EnsureRead(&text[start], static_cast<UINT>(count * sizeof(Char)));
  }
  return text;
}

template <typename Target>
Target ReadString(CArchive& ar) {
  int charSize = 1;
  const UINT_PTR length = AfxReadStringLength(ar, charSize);
  if (charSize == 2) {
    const std::wstring text = ReadCharacters<wchar_t>(ar, length);
    return Target(CStringW(text.c_str(), static_cast<int>(text.size())));
  }
  const std::string text = ReadCharacters<char>(ar, length);
  return Target(CStringA(text.c_str(), static_cast<int>(text.size())));
}

}  // namespace

CArchive& CArchive::operator<<(LPCWSTR lpsz) { return *this << CStringW(lpsz); }

CArchive& CArchive::operator<<(LPCSTR lpsz) { return *this << CStringA(lpsz); }

CArchive& AFXAPI operator<<(CArchive& ar, const CStringW& str) {
  AfxWriteStringLength(ar, static_cast<UINT_PTR>(str.GetLength()), TRUE);
  ar.Write(str.GetString(), static_cast<UINT>(str.GetLength()) * sizeof(wchar_t));
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CStringW& str) {
  // The target is assigned only after the whole string has been read, so a failed read leaves it
  // unchanged.
  str = ReadString<CStringW>(ar);
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CStringA& str) {
  AfxWriteStringLength(ar, static_cast<UINT_PTR>(str.GetLength()), FALSE);
  ar.Write(str.GetString(), static_cast<UINT>(str.GetLength()));
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CStringA& str) {
  str = ReadString<CStringA>(ar);
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, SIZE size) {
  ar.Write(&size, sizeof(size));
  return ar;
}

CArchive& AFXAPI operator<<(CArchive& ar, POINT point) {
  ar.Write(&point, sizeof(point));
  return ar;
}

// The structure's memory layout is the file format here: four LONGs, 16 bytes.
CArchive& AFXAPI operator<<(CArchive& ar, const RECT& rect) {
  ar.Write(&rect, sizeof(rect));
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, SIZE& size) {
  ar.EnsureRead(&size, sizeof(size));
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, POINT& point) {
  ar.EnsureRead(&point, sizeof(point));
  return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, RECT& rect) {
  ar.EnsureRead(&rect, sizeof(rect));
  return ar;
}
