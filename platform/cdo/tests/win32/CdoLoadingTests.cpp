#include "platform/cdo/CdoInterfaces.h"
#include "platform/cdo/ComGuids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// The calls message reading makes, in its order, each answered with success.
namespace {

template <class Interface>
HRESULT createRunning(const CLSID &classId, const IID &interfaceId, Interface **out)
{
    IUnknown *object = nullptr;
    HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void **>(&object));
    if (FAILED(result))
        return result;
    result = OleRun(object);
    if (SUCCEEDED(result))
        result = object->QueryInterface(interfaceId, reinterpret_cast<void **>(out));
    object->Release();
    return result;
}

class CdoLoading : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(CdoLoading, OpensAMessageFromAStreamLoadedFromAFile)
{
    std::wstring path = std::wstring(TEXT(TEST_OUTPUT_DIR)) + L"\\loading.eml";
    std::ofstream(std::string(TEST_OUTPUT_DIR) + "/loading.eml", std::ios::binary)
        << "From: a@example.com\r\nSubject: loaded\r\n\r\nBody\r\n";

    _Stream *stream = nullptr;
    ASSERT_EQ(S_OK, createRunning(comguids::streamClass, comguids::streamInterface, &stream));
    VARIANT missing;
    VariantInit(&missing);
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    BSTR empty = SysAllocString(L"");
    EXPECT_EQ(S_OK, stream->Open(missing, adModeUnknown, adOpenStreamUnspecified, empty, empty));
    BSTR file = SysAllocString(path.c_str());
    EXPECT_EQ(S_OK, stream->LoadFromFile(file));

    CdoMessageInterface *message = nullptr;
    ASSERT_EQ(S_OK, createRunning(comguids::messageClass, comguids::messageInterface, &message));
    CdoDataSourceInterface *source = nullptr;
    ASSERT_EQ(S_OK, message->QueryInterface(comguids::dataSourceInterface, reinterpret_cast<void **>(&source)));
    BSTR interfaceName = SysAllocString(L"_Stream");
    EXPECT_EQ(S_OK, source->OpenObject(stream, interfaceName));
    BSTR subject = nullptr;
    EXPECT_EQ(S_OK, message->get_Subject(&subject));
    EXPECT_STREQ(L"loaded", subject);

    for (BSTR text : {subject, interfaceName, file, empty})
        SysFreeString(text);
    source->Release();
    message->Release();
    stream->Release();
}

}  // namespace
