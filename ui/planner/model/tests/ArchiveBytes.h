#pragma once
#include <afxwin.h>

#include <memory>
#include <string>
#include <vector>

// Objects to and from the bytes of an archive, and archive bytes written by hand.
namespace archivebytes {

inline std::vector<BYTE> Stored(const CObject* object) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(object);
    archive.Close();
  }
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

template <typename T>
std::unique_ptr<T> Loaded(const std::vector<BYTE>& bytes) {
  std::vector<BYTE> copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CArchive archive(&file, CArchive::load);
  T* object = nullptr;
  archive >> object;
  return std::unique_ptr<T>(object);
}

// The cause of the archive exception that loading throws; -1 when it loads.
template <typename T>
int LoadFailure(const std::vector<BYTE>& bytes) {
  try {
    Loaded<T>(bytes);
  } catch (CArchiveException* error) {
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
  return -1;
}

// Appends little-endian values.
class Writer {
 public:
  Writer& Word(WORD value) { return Bytes(&value, 2); }
  Writer& DWord(DWORD value) { return Bytes(&value, 4); }
  Writer& Double(double value) { return Bytes(&value, 8); }
  Writer& Ascii(const char* text) {
    for (const char* c = text; *c != 0; ++c) bytes.push_back(static_cast<BYTE>(*c));
    return *this;
  }
  // A class not written before: the new-class tag, the schema and the name.
  Writer& NewClass(const char* name, WORD schema = 1) {
    return Word(0xFFFF).Word(schema).Word(static_cast<WORD>(std::string(name).size())).Ascii(name);
  }
  // UTF-16 text with its byte count, as a VARIANT string is written.
  Writer& Text(const wchar_t* text) {
    const std::wstring wide(text);
    DWord(static_cast<DWORD>(wide.size() * 2));
    for (wchar_t c : wide) Word(static_cast<WORD>(c));
    return *this;
  }

  std::vector<BYTE> bytes;

 private:
  Writer& Bytes(const void* data, size_t size) {
    const BYTE* begin = static_cast<const BYTE*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
    return *this;
  }
};

}  // namespace archivebytes
