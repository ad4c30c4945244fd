/*
 * Walks the session, profile, store, folder and item objects through one whole export. Each table
 * entry names the object it calls; its function gets that object's driver and the map of all
 * objects, where it puts what later entries need. The order of the table is therefore an order of
 * dependence: the profile is made and configured before log on, folders come before items, and the
 * profile is deleted after log off. The fixture creates the first three objects anew for each
 * test. Two smaller tests check how an unknown call and a failed log on are reported.
 */
#include "platform/outlook/tests/DispatchCalls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

// Every call the exporter makes into the session and profile objects, by its
// DISPID, in the order an export makes them: a table of steps, each calling
// one object through COleDispatchDriver and checking what it answers.
namespace {

using namespace dispatchcalls;

// The steps check their answers against this text. Received and Date differ in the minute (07:09
// and 07:08), so the date step can tell which one was used; two To addresses and one Cc make three
// recipients; and only Ann has a display name, so Bob is shown by his address.
const char message[] =
    "Received: from mx by mail; Tue, 05 Mar 2013 07:09:00 +0000\r\n"
    "From: =?UTF-8?Q?J=C3=BCrgen?= <juergen@example.com>\r\n"
    "To: Ann <ann@example.com>, bob@example.com\r\n"
    "Cc: carol@example.com\r\n"
    "Subject: Quarterly figures\r\n"
    "Date: Tue, 05 Mar 2013 07:08:09 +0000\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"b\"\r\n"
    "\r\n"
    "--b\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n"
    "\r\n"
    "See attached.\r\n"
    "--b\r\n"
    "Content-Type: application/octet-stream; name=\"figures.bin\"\r\n"
    "Content-Disposition: attachment; filename=\"figures.bin\"\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "AAECAwT/\r\n"
    "--b--\r\n";

// The steps that create the profile and log on spell this name out again as a literal. All three
// must stay the same, or the lookups by name find nothing.
const char profileName[] = "dispatch test";
const wchar_t smtpAddress[] = L"http://schemas.microsoft.com/mapi/proptag/0x39FE001E";
const wchar_t emailAddress[] = L"http://schemas.microsoft.com/mapi/proptag/0x3003001E";

std::wstring outputPath(const wchar_t* name) { return std::wstring(TEXT(TEST_OUTPUT_DIR)) + L"\\" + name; }

// The objects a walk has reached, by the names the steps give them.
using Objects = std::map<std::string, COleDispatchDriver>;

// The description of the dispatch exception a call raises; empty when it raises none.
CString raisedDescription(const std::function<void()>& call) {
  // MFC throws exceptions as pointers that the catcher must delete, so the description is copied
  // out first. Only dispatch exceptions are caught; any other kind passes on to the caller.
  try {
    call();
  } catch (COleDispatchException* error) {
    CString description = error->m_strDescription;
    error->Delete();
    return description;
  }
  return CString();
}

// One call of the walk. The object is a key into Objects and must have been put there by the
// fixture or an earlier step; id and use only label the step in failure messages, since run spells
// out its own DISPID.
struct Step {
  const char* object;
  DISPID id;
  const char* use;
  std::function<void(COleDispatchDriver&, Objects&)> run;
};

// Ids are printed in hex, so the root folder step, id 104, reads "store 68: root folder".
void PrintTo(const Step& step, std::ostream* out) {
  *out << step.object << " " << std::hex << step.id << ": " << step.use;
}

const Step steps[] = {
    {"profiles", 3, "new profile",
     [](COleDispatchDriver& profiles, Objects& objects) {
       // The call hands back a reference the caller owns. AttachDispatch takes it over without
       // adding one, and the driver releases it when the map is cleared.
       LPDISPATCH profile = nullptr;
       profiles.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &profile, params(VTS_BSTR VTS_BOOL VTS_BOOL VTS_I4),
                             TEXT("dispatch test"), FALSE, FALSE, 0L);
       ASSERT_NE(nullptr, profile);
       objects["profile"].AttachDispatch(profile);
     }},
    {"profile", 5, "message services",
     [](COleDispatchDriver& profile, Objects& objects) { objects["services"].AttachDispatch(getObject(profile, 5)); }},
    {"services", 3, "new service",
     [](COleDispatchDriver& services, Objects& objects) {
       LPDISPATCH service = nullptr;
       services.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &service, params(VTS_BSTR VTS_BSTR VTS_BOOL VTS_I4),
                             L"MSPST MS", L"Personal Folders", FALSE, 0L);
       ASSERT_NE(nullptr, service);
       objects["service"].AttachDispatch(service);
     }},
    {"bag", 3, "add a property",
     [](COleDispatchDriver& bag, Objects&) {
       // A store left by an earlier run would bring its old folders along, and the folder walk
       // further down expects exactly three.
       DeleteFileW(outputPath(L"temp.pst").c_str());
       COleVariant path(outputPath(L"temp.pst").c_str());
       bag.InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_I4 VTS_VARIANT), 0x6700001EL,
                        static_cast<const VARIANT*>(&path));
     }},
    {"service", 7, "configure",
     [](COleDispatchDriver& service, Objects& objects) {
       // The bag must already hold the path from the step before. That the path arrived is checked
       // later, when the store is asked for its file path.
       service.InvokeHelper(7, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_I4 VTS_I4 VTS_DISPATCH), 0L, 0L,
                            objects["bag"].m_lpDispatch);
     }},
    {"session", 0x6002002B, "put",
     [](COleDispatchDriver& session, Objects&) {
       COleVariant zero(0L);
       session.SetProperty(0x6002002B, VT_VARIANT, static_cast<const VARIANT*>(&zero));
     }},
    {"session", 0x60020018, "profile names",
     [](COleDispatchDriver& session, Objects& objects) {
       objects["names"].AttachDispatch(getObject(session, 0x60020018));
     }},
    {"names", 0x60020000, "count, and 0x60020002 each name",
     [](COleDispatchDriver& names, Objects&) {
       long count = getLong(names, 0x60020000);
       // The machine may have other profiles, so the step looks for its own name among them and
       // expects no fixed count or position.
       bool found = false;
       for (long index = 1; index <= count; ++index) {
         CString name;
         names.InvokeHelper(0x60020002, DISPATCH_METHOD, VT_BSTR, &name, params(VTS_I4), index);
         found = found || name == CString(profileName);
       }
       EXPECT_TRUE(found);
     }},
    {"session", 4, "log on",
     [](COleDispatchDriver& session, Objects&) {
       // Only the third of the five variants after the name is 1. They are passed by position, so
       // their order must be kept.
       COleVariant zero(0L), one(1L);
       const VARIANT* z = &zero;
       session.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr,
                            params(VTS_BSTR VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT),
                            TEXT("dispatch test"), z, z, static_cast<const VARIANT*>(&one), z, z);
     }},
    {"session", 2, "logged on",
     [](COleDispatchDriver& session, Objects&) {
       // With VT_BOOL the driver writes a four-byte BOOL, not a VARIANT_BOOL, so the variable must
       // be a BOOL.
       BOOL loggedOn = FALSE;
       session.GetProperty(2, VT_BOOL, &loggedOn);
       EXPECT_TRUE(loggedOn);
     }},
    {"session", 6, "stores",
     [](COleDispatchDriver& session, Objects& objects) { objects["stores"].AttachDispatch(getObject(session, 6)); }},
    {"stores", 2, "count", [](COleDispatchDriver& stores, Objects&) { EXPECT_EQ(1, getLong(stores, 2)); }},
    {"stores", 0, "store by index",
     [](COleDispatchDriver& stores, Objects& objects) {
       // Indexes count from 1. The step before has found exactly one store, so this is the one the
       // service was configured with.
       objects["store"].AttachDispatch(callWithIndex(stores, 0, 1, DISPATCH_PROPERTYGET));
     }},
    {"stores", 4, "default store",
     [](COleDispatchDriver& stores, Objects&) {
       // Drivers local to a step release their objects when it ends; only those put into the map
       // live on.
       COleDispatchDriver store(getObject(stores, 4));
       COleDispatchDriver root(getObject(store, 104));
       EXPECT_EQ(CString(L"Personal Folders"), getText(root, 0));
     }},
    {"stores", 5, "add a PST store by its path",
     [](COleDispatchDriver& stores, Objects&) {
       // The store has to be created anew, so that its root folder takes the name OUT passed
       // below.
       DeleteFileW(outputPath(L"added.pst").c_str());
       COleVariant format(1L), name(L"OUT");
       LPDISPATCH added = nullptr;
       stores.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &added, params(VTS_BSTR VTS_VARIANT VTS_VARIANT),
                           outputPath(L"added.pst").c_str(), static_cast<const VARIANT*>(&format),
                           static_cast<const VARIANT*>(&name));
       COleDispatchDriver store(added);
       COleDispatchDriver root(getObject(store, 104));
       EXPECT_EQ(CString(L"OUT"), getText(root, 0));
       // One store from the profile and the one just added. The step that expects a count of 1
       // must therefore stay ahead of this one.
       EXPECT_EQ(2, getLong(stores, 2));
     }},
    {"store", 104, "root folder",
     [](COleDispatchDriver& store, Objects& objects) { objects["root"].AttachDispatch(getObject(store, 104)); }},
    {"store", 2001, "file path: the one the service was configured with",
     [](COleDispatchDriver& store, Objects&) {
       EXPECT_EQ(CString(outputPath(L"temp.pst").c_str()), getText(store, 2001));
     }},
    {"store", 0x60040001, "settle after opening",
     [](COleDispatchDriver& store, Objects&) {
       store.InvokeHelper(0x60040001, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
     }},
    {"store", 6, "commit",
     [](COleDispatchDriver& store, Objects&) {
       store.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
     }},
    {"root", 0, "name",
     [](COleDispatchDriver& root, Objects&) { EXPECT_EQ(CString(L"Personal Folders"), getText(root, 0)); }},
    {"root", 18, "subfolders",
     [](COleDispatchDriver& root, Objects& objects) { objects["folders"].AttachDispatch(getObject(root, 18)); }},
    {"folders", 4, "new folder",
     [](COleDispatchDriver& folders, Objects& objects) {
       // The order of creation matters: the walk in the next step expects Inbox before Archive.
       for (const wchar_t* name : {L"Inbox", L"Archive"}) {
         COleVariant folderClass(L"IPF.NOTE");
         LPDISPATCH folder = nullptr;
         folders.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &folder, params(VTS_BSTR VTS_VARIANT), name,
                              static_cast<const VARIANT*>(&folderClass));
         // Comparing with a std::wstring compares the characters; two bare pointers would compare
         // addresses.
         objects[name == std::wstring(L"Inbox") ? "inbox" : "archive"].AttachDispatch(folder);
       }
     }},
    {"folders", 5, "first folder, then 7 the next ones until none",
     [](COleDispatchDriver& folders, Objects&) {
       LPDISPATCH folder = nullptr;
       folders.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &folder, params(VTS_NONE));
       CString names;
       while (folder != nullptr) {
         COleDispatchDriver walked(folder);
         names += getText(walked, 0) + L";";
         // The driver above now owns the old pointer. Clearing it here means that a call which
         // returns no folder ends the loop and does not attach the same one twice.
         folder = nullptr;
         folders.InvokeHelper(7, DISPATCH_METHOD, VT_DISPATCH, &folder, params(VTS_NONE));
       }
       // A new store file starts with its wastebasket.
       EXPECT_EQ(CString(L"Deleted Items;Inbox;Archive;"), names);
     }},
    {"inbox", 6, "commit",
     [](COleDispatchDriver& inbox, Objects&) {
       inbox.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
     }},
    {"inbox", 17, "items",
     [](COleDispatchDriver& inbox, Objects& objects) { objects["items"].AttachDispatch(getObject(inbox, 17)); }},
    {"items", 4, "new item",
     [](COleDispatchDriver& items, Objects& objects) {
       // Two empty items are made: the first takes the EML file, the second later takes the MSG
       // file saved from the first, so what it answers can only have come from that file.
       for (const char* name : {"item", "copy"}) {
         COleVariant messageClass(L"IPM.Post");
         LPDISPATCH item = nullptr;
         items.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &item, params(VTS_VARIANT),
                            static_cast<const VARIANT*>(&messageClass));
         objects[name].AttachDispatch(item);
       }
     }},
    {"item", 71, "import an EML file",
     [](COleDispatchDriver& item, Objects&) {
       // The stream is a temporary, destroyed at the end of this statement, so the file is written
       // and closed before the import opens it.
       std::ofstream(std::filesystem::path(outputPath(L"dispatch.eml")), std::ios::binary) << message;
       callWithFile(item, 71, outputPath(L"dispatch.eml"), 1024);
     }},
    {"item", 6, "commit",
     [](COleDispatchDriver& item, Objects&) {
       item.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
     }},
    {"item", 0, "subject",
     [](COleDispatchDriver& item, Objects&) { EXPECT_EQ(CString(L"Quarterly figures"), getText(item, 0)); }},
    {"item", 50, "sender name",
     [](COleDispatchDriver& item, Objects&) { EXPECT_EQ(CString(L"J\u00fcrgen"), getText(item, 50)); }},
    {"item", 52, "sender address",
     [](COleDispatchDriver& item, Objects&) { EXPECT_EQ(CString(L"juergen@example.com"), getText(item, 52)); }},
    {"item", 64, "display To",
     [](COleDispatchDriver& item, Objects&) { EXPECT_EQ(CString(L"Ann; bob@example.com"), getText(item, 64)); }},
    {"item", 57, "date: the received one",
     [](COleDispatchDriver& item, Objects&) {
       // The property answers in local time. Converting back to UTC with the machine's current
       // time zone lets the same hour and minute be expected anywhere: 07:09 from Received, where
       // Date would give 07:08.
       DATE date = 0;
       item.GetProperty(57, VT_DATE, &date);
       SYSTEMTIME local, utc;
       ASSERT_TRUE(VariantTimeToSystemTime(date, &local));
       ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc));
       EXPECT_EQ(9, utc.wMinute);
       EXPECT_EQ(7, utc.wHour);
     }},
    {"item", 77, "recipients",
     [](COleDispatchDriver& item, Objects& objects) { objects["recipients"].AttachDispatch(getObject(item, 77)); }},
    {"recipients", 80, "count",
     [](COleDispatchDriver& recipients, Objects&) { EXPECT_EQ(3, getLong(recipients, 80)); }},
    {"recipients", 4, "recipient by index",
     [](COleDispatchDriver& recipients, Objects& objects) {
       objects["recipient"].AttachDispatch(callWithIndex(recipients, 4, 2));
     }},
    {"recipient", 1, "properties by schema name",
     [](COleDispatchDriver& recipient, Objects&) {
       // For a plain SMTP recipient both properties must answer the same address. The schema name
       // is passed as the argument of a property with parameters, hence InvokeHelper and not
       // GetProperty.
       for (const wchar_t* name : {smtpAddress, emailAddress}) {
         COleVariant schemaName(name);
         CString value;
         recipient.InvokeHelper(1, DISPATCH_PROPERTYGET, VT_BSTR, &value, params(VTS_VARIANT),
                                static_cast<const VARIANT*>(&schemaName));
         EXPECT_EQ(CString(L"bob@example.com"), value);
       }
     }},
    {"item", 73, "attachments",
     [](COleDispatchDriver& item, Objects& objects) { objects["attachments"].AttachDispatch(getObject(item, 73)); }},
    {"attachments", 80, "count",
     [](COleDispatchDriver& attachments, Objects&) { EXPECT_EQ(1, getLong(attachments, 80)); }},
    {"attachments", 0, "attachment by index",
     [](COleDispatchDriver& attachments, Objects& objects) {
       objects["attachment"].AttachDispatch(callWithIndex(attachments, 0, 1, DISPATCH_PROPERTYGET));
     }},
    {"attachment", 104, "file name",
     [](COleDispatchDriver& attachment, Objects&) { EXPECT_EQ(CString(L"figures.bin"), getText(attachment, 104)); }},
    {"attachment", 11, "save to a file",
     [](COleDispatchDriver& attachment, Objects&) {
       attachment.InvokeHelper(11, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_BSTR),
                               outputPath(L"figures.bin").c_str());
       // The length is given because the first byte is zero; without it the expected string would
       // be empty. The bytes also cover 0xFF, which a text conversion on the way would change.
       EXPECT_EQ(std::string("\x00\x01\x02\x03\x04\xFF", 6), fileBytes(outputPath(L"figures.bin")));
     }},
    {"item", 72, "save as an MSG file",
     [](COleDispatchDriver& item, Objects&) {
       callWithFile(item, 72, outputPath(L"dispatch.msg"), 9);
       // These four bytes begin the signature of a compound file, the container of the MSG format.
       // An EML text written under this name would not match.
       EXPECT_EQ(0, fileBytes(outputPath(L"dispatch.msg")).compare(0, 4, "\xD0\xCF\x11\xE0"));
     }},
    {"copy", 71, "import the MSG file",
     [](COleDispatchDriver& copy, Objects&) {
       callWithFile(copy, 71, outputPath(L"dispatch.msg"), 9);
       EXPECT_EQ(CString(L"Quarterly figures"), getText(copy, 0));
       EXPECT_EQ(CString(L"J\u00fcrgen"), getText(copy, 50));
       EXPECT_EQ(CString(L"Ann; bob@example.com"), getText(copy, 64));
       COleDispatchDriver attachments(getObject(copy, 73));
       COleDispatchDriver attachment(callWithIndex(attachments, 0, 1, DISPATCH_PROPERTYGET));
       EXPECT_EQ(CString(L"figures.bin"), getText(attachment, 104));
     }},
    {"item", 55, "delete, twice",
     [](COleDispatchDriver& item, Objects&) {
       // The second delete must be harmless: an exception from it would be caught by the walk and
       // reported as a failure.
       for (int i = 0; i < 2; ++i) {
         COleVariant zero(0L);
         item.InvokeHelper(55, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_VARIANT),
                           static_cast<const VARIANT*>(&zero));
       }
     }},
    {"session", 18, "log off",
     [](COleDispatchDriver& session, Objects&) {
       session.InvokeHelper(18, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
       BOOL loggedOn = TRUE;
       session.GetProperty(2, VT_BOOL, &loggedOn);
       EXPECT_FALSE(loggedOn);
       // Once logged off, asking for the stores must raise a description. Release only runs if the
       // call wrongly succeeds, so that the object it returned is not leaked.
       EXPECT_FALSE(raisedDescription([&session] { getObject(session, 6)->Release(); }).IsEmpty());
     }},
    {"profiles", 4, "delete a profile by its index",
     [](COleDispatchDriver& profiles, Objects& objects) {
       // Profiles are deleted by index, so the name is first looked up in the session's list, and
       // its position there is the index passed on. The list is still answered after log off.
       COleDispatchDriver names(getObject(objects["session"], 0x60020018));
       long count = getLong(names, 0x60020000);
       for (long index = 1; index <= count; ++index) {
         CString name;
         names.InvokeHelper(0x60020002, DISPATCH_METHOD, VT_BSTR, &name, params(VTS_I4), index);
         if (name == CString(profileName)) {
           COleVariant variant(index);
           profiles.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_VARIANT),
                                 static_cast<const VARIANT*>(&variant));
         }
       }
       // The list is fetched again, so the count comes from the state after the deletion and not
       // from the list read before it.
       COleDispatchDriver after(getObject(objects["session"], 0x60020018));
       EXPECT_EQ(count - 1, getLong(after, 0x60020000));
     }},
};

// Each test gets its own COM initialization and its own three starting objects; all others are
// reached from these by the steps.
class OutlookDispatch : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    ASSERT_TRUE(m_objects["profiles"].CreateDispatch(TEXT("ProfMan.Profiles")));
    ASSERT_TRUE(m_objects["bag"].CreateDispatch(TEXT("ProfMan.PropertyBag")));
    ASSERT_TRUE(m_objects["session"].CreateDispatch(TEXT("Redemption.RDOSession")));
  }
  void TearDown() override {
    // The drivers must release their objects while COM is still initialized. Left to the fixture's
    // destructor, that would happen after CoUninitialize.
    m_objects.clear();
    CoUninitialize();
  }

  Objects m_objects;
};

TEST_F(OutlookDispatch, AnswersEveryCallOfAnExport) {
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::PrintToString(step));
    // Looking up a name no step has filled adds an empty driver with a null pointer, so a misspelt
    // name or a step out of order stops here and not inside the call.
    ASSERT_NE(nullptr, m_objects[step.object].m_lpDispatch);
    try {
      // A step may add objects to the map while it holds its own driver by reference; inserting
      // into a std::map leaves references to existing entries valid.
      step.run(m_objects[step.object], m_objects);
    } catch (CException* error) {
      wchar_t text[512] = L"";
      error->GetErrorMessage(text, 512);
      error->Delete();
      FAIL() << "raised: " << CStringA(text).GetString();
    }
    // An ASSERT inside a step returns from that step's function only. Without this check the walk
    // would go on with objects that were never obtained; a failed EXPECT lets it continue.
    if (HasFatalFailure()) return;
  }
}

TEST_F(OutlookDispatch, AnUnknownCallIsNoMember) {
  // Starts as success, so a call that raises nothing fails the comparison below.
  SCODE status = S_OK;
  try {
    // A failure without a description of its own is thrown as COleException, which carries the
    // status code. That is why raisedDescription, which catches only dispatch exceptions, is not
    // used here.
    m_objects["session"].InvokeHelper(999, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
  } catch (COleException* error) {
    status = error->m_sc;
    error->Delete();
  }
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND, status);
}

TEST_F(OutlookDispatch, LoggingOnToAMissingProfileRaisesADescription) {
  CString description = raisedDescription([this] {
    // Only the name is passed; the five variants of the log on step are left out.
    m_objects["session"].InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_BSTR), L"no such profile");
  });
  EXPECT_NE(-1, description.Find(L"no such profile"));
}

}  // namespace
