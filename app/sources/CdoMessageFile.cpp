#include "app/sources/CdoMessageFile.h"

#include "app/sources/ClassObjectCache.h"
#include "platform/cdo/ComGuids.h"

namespace {

// Creates the class, runs it and asks for the interface.
template <class Interface>
bool CreateRunning(const CLSID& classId, const IID& interfaceId, Interface** out) {
  IUnknown* object = nullptr;
  if (FAILED(ClassObjectCache::CreateInstance(classId, IID_IUnknown, reinterpret_cast<void**>(&object)))) return false;
  HRESULT result = OleRun(object);
  if (SUCCEEDED(result)) result = object->QueryInterface(interfaceId, reinterpret_cast<void**>(out));
  object->Release();
  return SUCCEEDED(result);
}

}  // namespace

CdoMessageFile::~CdoMessageFile() {
  if (m_message != nullptr) m_message->Release();
  if (m_stream != nullptr) m_stream->Release();
}

bool CdoMessageFile::Load(const CString& path) { return LoadStream(path) && OpenMessage(); }

bool CdoMessageFile::Load(const BYTE* bytes, size_t count) { return WriteStream(bytes, count) && OpenMessage(); }

bool CdoMessageFile::OpenStream() {
  if (!CreateRunning(comguids::streamClass, comguids::streamInterface, &m_stream)) return false;
  VARIANT noSource;
  VariantInit(&noSource);
  noSource.vt = VT_ERROR;
  noSource.scode = DISP_E_PARAMNOTFOUND;
  BSTR empty = SysAllocString(L"");
  const HRESULT result = m_stream->Open(noSource, adModeUnknown, adOpenStreamUnspecified, empty, empty);
  SysFreeString(empty);
  return SUCCEEDED(result);
}

bool CdoMessageFile::LoadStream(const CString& path) {
  if (!OpenStream()) return false;
  BSTR file = SysAllocString(path);
  const HRESULT result = m_stream->LoadFromFile(file);
  SysFreeString(file);
  return SUCCEEDED(result);
}

// The bytes go in as one byte array, and the stream is read from its start.
// The array describes the caller's bytes where they lie, as an array on the
// stack: the stream copies what is written, and a heap array of its own
// would cost an allocation and a copy more for every message.
bool CdoMessageFile::WriteStream(const BYTE* bytes, size_t count) {
  if (count > MAXLONG || !OpenStream() || FAILED(m_stream->put_Type(adTypeBinary))) return false;
  SAFEARRAY array = {};
  array.cDims = 1;
  array.fFeatures = FADF_AUTO | FADF_FIXEDSIZE;
  array.cbElements = 1;
  array.pvData = const_cast<BYTE*>(bytes);
  array.rgsabound[0].cElements = static_cast<ULONG>(count);
  VARIANT data;
  VariantInit(&data);
  data.vt = VT_ARRAY | VT_UI1;
  data.parray = &array;
  HRESULT result = m_stream->Write(data);
  if (SUCCEEDED(result)) result = m_stream->put_Position(0);
  return SUCCEEDED(result);
}

bool CdoMessageFile::OpenMessage() {
  CdoMessageInterface* message = nullptr;
  if (!CreateRunning(comguids::messageClass, comguids::messageInterface, &message)) return false;
  CdoDataSourceInterface* source = nullptr;
  HRESULT result = message->QueryInterface(comguids::dataSourceInterface, reinterpret_cast<void**>(&source));
  if (SUCCEEDED(result)) {
    BSTR interfaceName = SysAllocString(L"_Stream");
    result = source->OpenObject(m_stream, interfaceName);
    SysFreeString(interfaceName);
    source->Release();
  }
  if (FAILED(result)) {
    message->Release();
    return false;
  }
  m_message = message;
  return true;
}
