/*
 * Drives the registered stream and message classes through COM in a fixed order. The constructors
 * run the whole sequence, from a file or from bytes, and keep its first failure for result(). Both
 * ways end in openMessage, which hands the filled stream to the message. A failure on the way can
 * leave the stream set and the message null. COM must be initialised on the thread before
 * construction and stay so until destruction.
 */
#pragma once

#include "platform/cdo/CdoInterfaces.h"
#include "platform/cdo/ComGuids.h"

#include <string>
#include <vector>

// Reads a message file through the registered classes the way message
// reading does: a running ADO stream loaded from the file, or written with
// the message's bytes, and a running CDO message opened from it. Owns both.
class CdoReading {
 public:
  explicit CdoReading(const std::wstring& path) { m_result = load(path); }
  explicit CdoReading(const std::vector<BYTE>& bytes) { m_result = write(bytes); }
  ~CdoReading() {
    if (m_message != nullptr) m_message->Release();
    if (m_stream != nullptr) m_stream->Release();
  }
  CdoReading(const CdoReading&) = delete;
  CdoReading& operator=(const CdoReading&) = delete;

  // The first failure of the sequence, S_OK when the message is open.
  HRESULT result() const { return m_result; }
  // Borrowed: the pointer lasts as long as this object unless the caller adds a reference. It can
  // be non-null although opening failed, so check result() first.
  CdoMessageInterface* message() const { return m_message; }

 private:
  template <class Interface>
  static HRESULT createRunning(const CLSID& classId, const IID& interfaceId, Interface** out) {
    IUnknown* object = nullptr;
    HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object));
    if (FAILED(result)) return result;
    result = OleRun(object);
    if (SUCCEEDED(result)) result = object->QueryInterface(interfaceId, reinterpret_cast<void**>(out));
    // Drops only the local reference; on success the caller's pointer holds its own.
    object->Release();
    return result;
  }

  HRESULT openStream() {
    HRESULT result = createRunning(comguids::streamClass, comguids::streamInterface, &m_stream);
    if (FAILED(result)) return result;
    VARIANT missing;
    VariantInit(&missing);
    // VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation passes an optional argument that was
    // left out.
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    BSTR empty = SysAllocString(L"");
    result = m_stream->Open(missing, adModeUnknown, adOpenStreamUnspecified, empty, empty);
    SysFreeString(empty);
    return result;
  }

  HRESULT load(const std::wstring& path) {
    HRESULT result = openStream();
    BSTR file = SysAllocString(path.c_str());
    if (SUCCEEDED(result)) result = m_stream->LoadFromFile(file);
    SysFreeString(file);
    if (SUCCEEDED(result)) result = createRunning(comguids::messageClass, comguids::messageInterface, &m_message);
    return SUCCEEDED(result) ? openMessage() : result;
  }

  HRESULT write(const std::vector<BYTE>& bytes) {
    HRESULT result = openStream();
    // The stream is made binary before Write, which takes a byte array.
    if (SUCCEEDED(result)) result = m_stream->put_Type(adTypeBinary);
    if (FAILED(result)) return result;
    VARIANT array;
    VariantInit(&array);
    array.vt = VT_ARRAY | VT_UI1;
    array.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (array.parray == nullptr) return E_OUTOFMEMORY;
    void* data = nullptr;
    SafeArrayAccessData(array.parray, &data);
    // An empty vector may have a null data(), so the copy is skipped.
    if (!bytes.empty()) memcpy(data, bytes.data(), bytes.size());
    SafeArrayUnaccessData(array.parray);
    result = m_stream->Write(array);
    // Clearing the variant destroys the array with it, so the array needs no freeing of its own.
    VariantClear(&array);
    // Writing leaves the position after the last byte; without the rewind, reading would start at
    // the end.
    if (SUCCEEDED(result)) result = m_stream->put_Position(0);
    if (SUCCEEDED(result)) result = createRunning(comguids::messageClass, comguids::messageInterface, &m_message);
    return SUCCEEDED(result) ? openMessage() : result;
  }

  HRESULT openMessage() {
    CdoDataSourceInterface* source = nullptr;
    HRESULT result = m_message->QueryInterface(comguids::dataSourceInterface, reinterpret_cast<void**>(&source));
    if (FAILED(result)) return result;
    BSTR interfaceName = SysAllocString(L"_Stream");
    result = source->OpenObject(m_stream, interfaceName);
    SysFreeString(interfaceName);
    // The message stays alive through m_message; only the extra interface reference goes.
    source->Release();
    return result;
  }

  _Stream* m_stream = nullptr;
  CdoMessageInterface* m_message = nullptr;
  HRESULT m_result = E_FAIL;
};
