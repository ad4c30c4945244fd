#include "platform/outlook/tests/DispatchCalls.h"
#include "platform/outlook/tests/ScratchFolder.h"
#include "platform/pst/PstStore.h"
#include "platform/outlook/tests/win32/Base64Lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Store files written through the dispatch interface the way an export
// writes them: a store added by its path (new, or one written before) or a
// service configured with one, folders found or made by name, items imported
// from EML files and committed. Each file gets a list of the folders and EML
// files it must hold, and tools/check-pst-files then reads it with readpst
// and pffexport and compares every message with its source.
namespace {

using namespace dispatchcalls;
namespace fs = std::filesystem;

struct Source {
  std::vector<std::wstring> folder;
  std::string name;
  std::string eml;
};

std::string patternBytes(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  uint32_t state = seed * 2654435761u + 1;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string attachmentPart(const std::string& name, const std::string& bytes) {
  return "--b\r\nContent-Type: application/octet-stream; name=\"" + name +
         "\"\r\nContent-Disposition: attachment; filename=\"" + name +
         "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(bytes);
}

// Mail as clients write it: encoded words in names and subjects, recipients
// without names, 8-bit text in a legacy charset, HTML beside text, and an
// attachment far larger than one data block.
Source quarterlyFigures() {
  return {{L"Inbox"},
          "figures",
          "From: =?UTF-8?Q?J=C3=BCrgen_M=C3=BCller?= <juergen@example.com>\r\n"
          "To: Ann <ann@example.com>, bob@example.com\r\n"
          "Cc: \"Carol, Finance\" <carol@example.com>\r\n"
          "Subject: Quarterly figures\r\n"
          "Date: Tue, 05 Mar 2013 07:08:09 +0000\r\n"
          "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
          "--b\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSee attached, all 300 kB of it.\r\n" +
              attachmentPart("figures.bin", patternBytes(300000, 1)) + "--b--\r\n"};
}

Source legacyCharset() {
  return {{L"Inbox", L"Listen f\u00fcr \u00c4rger"},
          "legacy",
          "From: Stefan <stefan@example.de>\r\n"
          "To: team@example.de\r\n"
          "Subject: =?ISO-8859-1?Q?Re=3A_=C4rger_im_B=FCro?=\r\n"
          "Date: Wed, 12 Jun 2002 18:30:00 +0200\r\n"
          "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/alternative; boundary=\"b\"\r\n\r\n"
          "--b\r\nContent-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
          "Gr=FC=DFe aus K=F6ln.\r\n"
          "--b\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
          "<html><body><p>Gr\xC3\xBC\xC3\x9F"
          "e aus K\xC3\xB6ln.</p></body></html>\r\n"
          "--b--\r\n"};
}

Source farEast(int number) {
  std::string tag = std::to_string(number);
  return {{L"Archiv 2013", L"\u6771\u4eac"},
          "fareast" + tag,
          "From: =?UTF-8?B?5bGx55Sw?= <yamada@example.jp>\r\n"
          "To: =?UTF-8?B?6Yi05pyo?= <suzuki@example.jp>\r\n"
          // pffexport garbles a subject that starts with U+4F1A: its low byte reads as a prefix marker.
          "Subject: Fwd: =?UTF-8?B?5Lya6K2w?= " +
              tag +
              "\r\n"
              "Date: Fri, 01 Feb 2013 09:00:0" +
              tag +
              " +0900\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
              "--b\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
              "\xE8\xB3\x87\xE6\x96\x99\xE3\x82\x92\xE9\x80\x81\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x99\xE3\x80\x82\r\n" +
              attachmentPart("notes" + tag + ".txt", "agenda " + tag + "\r\n") + "--b--\r\n"};
}

// A forwarded message with a file of its own, which the store embeds whole;
// both name their mailer, which the store keeps as a named property.
Source forwardedOffer() {
  return {{L"Inbox"},
          "forwarded",
          "From: Hugo <hugo@example.com>\r\n"
          "To: office@example.com\r\n"
          "Subject: Fwd: Offer\r\n"
          "Date: Thu, 12 Mar 2026 08:00:00 +0100\r\n"
          "X-Mailer: Quillmail 4.2\r\n"
          "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
          "--b\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\nFor the files.\r\n"
          "--b\r\nContent-Type: message/rfc822\r\n\r\n"
          "From: Roofers <offer@roofers.example>\r\n"
          "To: hugo@example.com\r\n"
          "Subject: Offer\r\n"
          "Date: Wed, 11 Mar 2026 17:00:00 +0100\r\n"
          "X-Mailer: Tallyware Mail 2.0\r\n"
          "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/mixed; boundary=\"inner\"\r\n\r\n"
          "--inner\r\nContent-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
          "Our offer, \xE0 la carte.\r\n" +
              std::string("--inner\r\nContent-Type: application/pdf; name=\"offer.pdf\"\r\n"
                          "Content-Disposition: attachment; filename=\"offer.pdf\"\r\n"
                          "Content-Transfer-Encoding: base64\r\n\r\n") +
              Base64Lines(patternBytes(5000, 7)) + "--inner--\r\n--b--\r\n"};
}

Source inboxNote(const std::string& name) {
  return {{L"Inbox"},
          name,
          "From: Lists <lists@example.org>\r\n"
          "To: reader@example.org\r\n"
          "Subject: Digest " +
              name +
              "\r\n"
              "Date: Mon, 10 Nov 2014 23:59:59 -0500\r\n\r\n"
              "Plain text without any MIME headers, " +
              name + ".\r\n"};
}

// Signed and encrypted mail as it came: the store keeps the signature and the envelope byte for byte.
// Mailbox files carry the date the fixture lacks in a field above the signed content.
Source smimeMessage(const char* file) {
  std::ifstream in(fs::path(TESTDATA_DIR) / "pkcs7" / file, std::ios::binary);
  std::string eml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return {{L"Inbox"}, fs::path(file).stem().string(), "Date: Tue, 03 Mar 2026 10:00:00 +0000\r\n" + eml};
}

Source importMessage(const std::string& file, const std::string& name) {
  std::ifstream in(fs::path(TESTDATA_DIR) / "import-messages" / file, std::ios::binary);
  return {{L"Inbox"}, name, std::string(std::istreambuf_iterator<char>(in), {})};
}

// Multiparts without parts, which a client leaves behind for a draft it did not attach: no attachment.
Source emptyMultiparts() { return importMessage("01-empty-multiparts.eml", "empty-multiparts"); }

fs::path storeFolder() { return fs::path(TEST_OUTPUT_DIR) / "pst-stores"; }

CString raisedDescription(const std::function<void()>& call) {
  try {
    call();
  } catch (COleDispatchException* error) {
    CString description = error->m_strDescription;
    error->Delete();
    return description;
  }
  return CString();
}

LPDISPATCH addStore(COleDispatchDriver& stores, const fs::path& path, const wchar_t* displayName) {
  COleVariant format(1L), name(displayName);
  LPDISPATCH added = nullptr;
  stores.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &added, params(VTS_BSTR VTS_VARIANT VTS_VARIANT),
                      path.wstring().c_str(), static_cast<const VARIANT*>(&format), static_cast<const VARIANT*>(&name));
  return added;
}

// Finds or makes each folder of the path under the root, by its name.
LPDISPATCH folderAt(COleDispatchDriver& root, const std::vector<std::wstring>& path) {
  root.m_lpDispatch->AddRef();
  COleDispatchDriver folder(root.m_lpDispatch);
  for (const std::wstring& name : path) {
    COleDispatchDriver subfolders(getObject(folder, 18));
    COleVariant folderClass(L"IPF.Note");
    LPDISPATCH next = nullptr;
    subfolders.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &next, params(VTS_BSTR VTS_VARIANT), name.c_str(),
                            static_cast<const VARIANT*>(&folderClass));
    folder.AttachDispatch(next);
  }
  return folder.DetachDispatch();
}

// Imports each source into a new item of its folder and commits it.
void writeSources(COleDispatchDriver& root, const std::vector<Source>& sources) {
  for (const Source& source : sources) {
    fs::path eml = storeFolder() / (source.name + ".eml");
    std::ofstream(eml, std::ios::binary) << source.eml;
    COleDispatchDriver folder(folderAt(root, source.folder));
    COleDispatchDriver items(getObject(folder, 17));
    COleVariant messageClass(L"IPM.Note");
    LPDISPATCH added = nullptr;
    items.InvokeHelper(4, DISPATCH_METHOD, VT_DISPATCH, &added, params(VTS_VARIANT),
                       static_cast<const VARIANT*>(&messageClass));
    COleDispatchDriver item(added);
    callWithFile(item, 71, eml.wstring(), 1024);
    item.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
  }
}

// The names of the folder's subfolders, walked first to last, each followed by ";".
CString subfolderNames(COleDispatchDriver& folder) {
  COleDispatchDriver subfolders(getObject(folder, 18));
  CString names;
  LPDISPATCH next = nullptr;
  subfolders.InvokeHelper(5, DISPATCH_METHOD, VT_DISPATCH, &next, params(VTS_NONE));
  while (next != nullptr) {
    COleDispatchDriver walked(next);
    names += getText(walked, 0) + L";";
    next = nullptr;
    subfolders.InvokeHelper(7, DISPATCH_METHOD, VT_DISPATCH, &next, params(VTS_NONE));
  }
  return names;
}

std::string jsonText(const std::wstring& text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &utf8[0], size, nullptr, nullptr);
  std::string quoted = "\"";
  for (char c : utf8) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return quoted + "\"";
}

// What tools/check-pst-files expects of a store file: its messages' folders and source files, and
// those that may be missing, as their commit was still to come.
void writeManifest(const fs::path& store, const std::vector<Source>& sources,
                   const std::vector<Source>& optional = {}) {
  std::string json = "[";
  for (const auto* list : {&sources, &optional}) {
    for (const Source& source : *list) {
      std::string folder;
      for (const std::wstring& name : source.folder) folder += (folder.empty() ? "" : ",") + jsonText(name);
      json += std::string(json.size() > 1 ? "," : "") + "{\"folder\":[" + folder + "],\"eml\":\"" + source.name +
              ".eml\"" + (list == &optional ? ",\"optional\":true}" : "}");
    }
  }
  std::ofstream(fs::path(store.wstring() + L".json"), std::ios::binary) << json << "]";
}

void commitStore(COleDispatchDriver& store) {
  store.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
}

class PstStores : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    fs::create_directories(storeFolder());
  }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(PstStores, NewStoreFileHoldsEveryFolderAndItem) {
  fs::path path = storeFolder() / L"new \u00e9t\u00e9.pst";
  fs::remove(path);
  std::vector<Source> sources = {quarterlyFigures(),
                                 legacyCharset(),
                                 farEast(1),
                                 farEast(2),
                                 inboxNote("one"),
                                 forwardedOffer(),
                                 smimeMessage("smime-signed.eml"),
                                 smimeMessage("smime-opaque.eml"),
                                 smimeMessage("smime-enveloped.eml"),
                                 emptyMultiparts(),
                                 importMessage("02-raw-utf8-greeting.eml", "raw-utf8"),
                                 importMessage("03-raw-windows-1252-greeting.eml", "raw-1252")};
  try {
    ScratchFolder session(L"pst new store");
    COleDispatchDriver stores(session.stores());
    COleDispatchDriver store(addStore(stores, path, L"Exported mail"));
    EXPECT_EQ(CString(path.wstring().c_str()), getText(store, 2001));
    EXPECT_EQ(2, getLong(stores, 2));
    COleDispatchDriver root(getObject(store, 104));
    EXPECT_EQ(CString(L"Exported mail"), getText(root, 0));
    writeSources(root, sources);
    commitStore(store);
    EXPECT_EQ(CString(L"Deleted Items;Inbox;Archiv 2013;"), subfolderNames(root));
  } catch (CException* error) {
    wchar_t text[512] = L"";
    error->GetErrorMessage(text, 512);
    error->Delete();
    FAIL() << "raised: " << CStringA(text).GetString();
  }
  writeManifest(path, sources);
}

// The second session opens the file the first wrote, adds to the same folder
// and to a new one; nothing of the first session may be lost. The permuted
// file stands for a store a mail client made empty, in the byte substitution
// most of them use; what is added to it must keep to it.
TEST_F(PstStores, ExistingStoreFileKeepsItsItems) {
  for (uint8_t encryption : {pst::kEncryptionNone, pst::kEncryptionPermute}) {
    SCOPED_TRACE(static_cast<int>(encryption));
    fs::path path = storeFolder() / (encryption == pst::kEncryptionNone ? L"extended.pst" : L"extended permuted.pst");
    fs::remove(path);
    if (encryption != pst::kEncryptionNone) {
      PstStore made;
      ASSERT_TRUE(made.create(path.u8string(), "Made elsewhere", encryption)) << made.error();
    }
    std::vector<std::vector<Source>> sessions = {{inboxNote("first"), farEast(3)},
                                                 {inboxNote("second"), inboxNote("third"), legacyCharset()}};
    std::vector<Source> all;
    try {
      for (const auto& sources : sessions) {
        ScratchFolder session(L"pst extended store");
        COleDispatchDriver stores(session.stores());
        COleDispatchDriver store(addStore(stores, path, L"Extended"));
        COleDispatchDriver root(getObject(store, 104));
        EXPECT_EQ(all.empty() ? CString(L"Deleted Items;") : CString(L"Deleted Items;Inbox;Archiv 2013;"),
                  subfolderNames(root));
        writeSources(root, sources);
        commitStore(store);
        all.insert(all.end(), sources.begin(), sources.end());
      }
    } catch (CException* error) {
      wchar_t text[512] = L"";
      error->GetErrorMessage(text, 512);
      error->Delete();
      FAIL() << "raised: " << CStringA(text).GetString();
    }
    writeManifest(path, all);
  }
}

// An export commits its items in batches, one folder commit for each, and
// counts an item as delivered only once its batch is committed; it may be
// killed at any moment. A copy of the file taken before a batch's commit is
// what a kill would leave: it must open and hold every item of the batches
// before; one taken after must hold the batch as well.
TEST_F(PstStores, EveryItemLastsOnceItsFolderIsCommitted) {
  fs::path path = storeFolder() / L"durable.pst";
  fs::remove(path);
  std::vector<std::vector<Source>> batches = {{inboxNote("durable first"), quarterlyFigures()},
                                              {legacyCharset()},
                                              {forwardedOffer(), inboxNote("durable last")}};
  auto copyFile = [&path](const std::string& name) {
    fs::path copy = storeFolder() / (name + ".pst");
    std::string bytes = fileBytes(path.wstring());
    EXPECT_FALSE(bytes.empty()) << "the store file cannot be read while it is open";
    std::ofstream(copy, std::ios::binary) << bytes;
    return copy;
  };
  try {
    ScratchFolder session(L"pst durable items");
    COleDispatchDriver stores(session.stores());
    COleDispatchDriver store(addStore(stores, path, L"Durable"));
    COleDispatchDriver root(getObject(store, 104));
    std::vector<Source> committed;
    for (size_t batch = 0; batch < batches.size(); ++batch) {
      writeSources(root, batches[batch]);
      writeManifest(copyFile("durable before commit " + std::to_string(batch + 1)), committed, batches[batch]);
      COleDispatchDriver inbox(folderAt(root, {L"Inbox"}));
      inbox.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
      committed.insert(committed.end(), batches[batch].begin(), batches[batch].end());
      writeManifest(copyFile("durable after commit " + std::to_string(batch + 1)), committed);
    }
  } catch (CException* error) {
    wchar_t text[512] = L"";
    error->GetErrorMessage(text, 512);
    error->Delete();
    FAIL() << "raised: " << CStringA(text).GetString();
  }
}

void logOnDefault(COleDispatchDriver& session) {
  COleVariant zero(0L), one(1L);
  session.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr,
                       params(VTS_BSTR VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT), L"",
                       static_cast<const VARIANT*>(&zero), static_cast<const VARIANT*>(&zero),
                       static_cast<const VARIANT*>(&one), static_cast<const VARIANT*>(&zero),
                       static_cast<const VARIANT*>(&zero));
}

// On a machine with nothing but this program, a save logs on to the default
// profile, adds a new store file to it, and a later save adds the same file
// again as an existing one. Logging off lets the file go for other programs.
TEST_F(PstStores, TheDefaultProfileTakesNewAndExistingStoreFiles) {
  fs::path path = storeFolder() / L"DEFAULT PROFILE.pst";
  fs::remove(path);
  std::vector<std::vector<Source>> saves = {{inboxNote("new through the default")},
                                            {inboxNote("existing through the default")}};
  std::vector<Source> all;
  try {
    for (const auto& sources : saves) {
      COleDispatchDriver session;
      ASSERT_TRUE(session.CreateDispatch(TEXT("Redemption.RDOSession")));
      COleDispatchDriver names(getObject(session, 0x60020018));
      EXPECT_GE(getLong(names, 0x60020000), 1);
      logOnDefault(session);
      {
        COleDispatchDriver stores(getObject(session, 6));
        COleDispatchDriver store(addStore(stores, path, L"DEFAULT PROFILE"));
        COleDispatchDriver root(getObject(store, 104));
        writeSources(root, sources);
        commitStore(store);
      }
      session.InvokeHelper(18, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
      all.insert(all.end(), sources.begin(), sources.end());
      HANDLE exclusive = CreateFileW(path.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
      EXPECT_NE(exclusive, INVALID_HANDLE_VALUE) << "the store file is still held after logging off";
      if (exclusive != INVALID_HANDLE_VALUE) CloseHandle(exclusive);
    }
  } catch (CException* error) {
    wchar_t text[512] = L"";
    error->GetErrorMessage(text, 512);
    error->Delete();
    FAIL() << "raised: " << CStringA(text).GetString();
  }
  writeManifest(path, all);
}

// With every profile removed there is nothing to log on to, and the session
// says so; the default profile is put back for the tests after this one.
TEST_F(PstStores, WithoutAnyProfileLoggingOnSaysNoneIsConfigured) {
  COleDispatchDriver profiles;
  ASSERT_TRUE(profiles.CreateDispatch(TEXT("ProfMan.Profiles")));
  COleDispatchDriver session;
  ASSERT_TRUE(session.CreateDispatch(TEXT("Redemption.RDOSession")));
  auto profileCount = [&session] {
    COleDispatchDriver names(getObject(session, 0x60020018));
    return getLong(names, 0x60020000);
  };
  std::vector<CString> removed;
  while (profileCount() >= 1) {
    COleDispatchDriver names(getObject(session, 0x60020018));
    CString name;
    names.InvokeHelper(0x60020002, DISPATCH_METHOD, VT_BSTR, &name, params(VTS_I4), 1L);
    removed.push_back(name);
    COleVariant first(1L);
    profiles.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_VARIANT),
                          static_cast<const VARIANT*>(&first));
  }
  CString description = raisedDescription([&session] { logOnDefault(session); });
  EXPECT_NE(-1, description.Find(L"No profile is configured")) << static_cast<LPCWSTR>(description);
  for (const CString& name : removed) {
    LPDISPATCH profile = nullptr;
    profiles.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &profile, params(VTS_BSTR VTS_BOOL VTS_BOOL VTS_I4),
                          name.GetString(), FALSE, FALSE, 0L);
    COleDispatchDriver release(profile);
  }
}

// The MSG export's temporary profile: a service configured with a store
// file, items imported into its root folder, committed, saved as MSG files
// and deleted again, which takes them out of the file.
TEST_F(PstStores, ConfiguredServiceKeepsItsStoreInTheFile) {
  fs::path path = storeFolder() / L"service.pst";
  fs::remove(path);
  std::vector<Source> sources = {quarterlyFigures()};
  try {
    ScratchFolder session(L"pst service store", path.wstring().c_str());
    COleDispatchDriver stores(session.stores());
    COleDispatchDriver store(getObject(stores, 4));
    EXPECT_EQ(CString(path.wstring().c_str()), getText(store, 2001));
    writeSources(session.rootFolder(), sources);
    COleDispatchDriver item = session.newItem();
    std::ofstream(storeFolder() / "withdrawn.eml", std::ios::binary) << inboxNote("withdrawn").eml;
    callWithFile(item, 71, (storeFolder() / "withdrawn.eml").wstring(), 1024);
    item.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_NONE));
    callWithFile(item, 72, (storeFolder() / "withdrawn.msg").wstring(), 9);
    EXPECT_EQ(0, fileBytes((storeFolder() / "withdrawn.msg").wstring()).compare(0, 4, "\xD0\xCF\x11\xE0"));
    COleVariant zero(0L);
    item.InvokeHelper(55, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_VARIANT), static_cast<const VARIANT*>(&zero));
    commitStore(store);
  } catch (CException* error) {
    wchar_t text[512] = L"";
    error->GetErrorMessage(text, 512);
    error->Delete();
    FAIL() << "raised: " << CStringA(text).GetString();
  }
  writeManifest(path, sources);
}

// Two writers on one file would each drop what the other wrote: the file a
// profile has open, however its path is spelled, gives the same store again.
TEST_F(PstStores, AddingAnOpenFileAgainGivesTheSameStore) {
  fs::path path = storeFolder() / L"same.pst";
  fs::remove(path);
  std::vector<Source> sources = {inboxNote("through the first"), inboxNote("through the second")};
  try {
    ScratchFolder session(L"pst same store");
    COleDispatchDriver stores(session.stores());
    COleDispatchDriver first(addStore(stores, path, L"Same"));
    COleDispatchDriver second(addStore(stores, storeFolder() / L"never made" / L".." / L"same.pst", L"Again"));
    EXPECT_EQ(2, getLong(stores, 2));
    COleDispatchDriver firstRoot(getObject(first, 104));
    COleDispatchDriver secondRoot(getObject(second, 104));
    EXPECT_EQ(CString(L"Same"), getText(secondRoot, 0));
    writeSources(firstRoot, {sources[0]});
    writeSources(secondRoot, {sources[1]});
    commitStore(second);
  } catch (CException* error) {
    wchar_t text[512] = L"";
    error->GetErrorMessage(text, 512);
    error->Delete();
    FAIL() << "raised: " << CStringA(text).GetString();
  }
  writeManifest(path, sources);
}

TEST_F(PstStores, AFileThatCannotBeAStoreRaisesWhy) {
  fs::path text = storeFolder() / "notes.pst";
  std::ofstream(text) << "This is a text file, not a store.\r\n";
  const struct {
    fs::path path;
    const wchar_t* reason;
  } cases[] = {
      {text, L"not a personal store file"},
      {storeFolder() / "no such folder" / "new.pst", L"new.pst"},
  };
  ScratchFolder session(L"pst refused store");
  COleDispatchDriver stores(session.stores());
  for (const auto& each : cases) {
    CString description =
        raisedDescription([&stores, &each] { COleDispatchDriver(addStore(stores, each.path, L"Refused")); });
    EXPECT_NE(-1, description.Find(each.path.wstring().c_str())) << static_cast<LPCWSTR>(description);
    EXPECT_NE(-1, description.Find(each.reason)) << static_cast<LPCWSTR>(description);
  }
  EXPECT_EQ(1, getLong(stores, 2));
}

}  // namespace
