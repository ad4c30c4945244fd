#pragma once
#include <afx.h>
#include <objbase.h>

#include <string>

// The subject an MSG file holds, read through the structured storage; empty
// when the file is no whole compound file.
inline std::string MsgFileSubject(const CString& path) {
  IStorage* root = nullptr;
  if (FAILED(::StgOpenStorage(path, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &root))) return "";
  std::wstring subject;
  IStream* stream = nullptr;
  if (SUCCEEDED(root->OpenStream(L"__substg1.0_0037001F", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) {
    wchar_t block[256];
    ULONG read = 0;
    while (SUCCEEDED(stream->Read(block, sizeof(block), &read)) && read > 0) subject.append(block, read / 2);
    stream->Release();
  }
  root->Release();
  return std::string(CStringA(subject.c_str()));
}
