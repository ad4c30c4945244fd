#pragma once
#include <afx.h>

#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

// Runs write on a storing archive over a memory file and answers the bytes.
template <typename Write>
Bytes StoreBytes(Write write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// Runs read on a loading archive over a copy of bytes.
template <typename Read>
void LoadBytes(const Bytes& bytes, Read read) {
  Bytes copy(bytes);
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
}

// The cause of the CArchiveException that action throws; -1 when it throws
// none. Any other exception fails the test through gtest.
template <typename Action>
int ArchiveFailure(Action action) {
  try {
    action();
  } catch (CArchiveException* error) {
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
  return -1;
}

inline void Append(Bytes& bytes, std::initializer_list<int> values) {
  for (int value : values) bytes.push_back(static_cast<BYTE>(value));
}

inline void AppendAscii(Bytes& bytes, const char* text) {
  for (; *text != 0; ++text) bytes.push_back(static_cast<BYTE>(*text));
}

// A Unicode string as the archive writes it, for lengths below 0xFF.
inline void AppendShortUnicode(Bytes& bytes, const wchar_t* text) {
  const std::wstring value(text);
  Append(bytes, {0xFF, 0xFE, 0xFF, static_cast<int>(value.size())});
  for (wchar_t ch : value) Append(bytes, {ch & 0xFF, ch >> 8});
}
