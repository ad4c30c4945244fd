/*
 * Opens certificate stores of the system and closes them again. The named openers choose a store
 * and a location and pass through openSystem or openRegistry, while file and memory stores have
 * openers of their own; the caller owns the new object, or gets null on failure. The flags and
 * names set on opening feed getLocationText. close releases the handle, after deleting the key
 * containers of the store's certificates when the object was made to do so, and the destructor
 * calls it.
 */
#include "mail/pki/CertificateStore.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/pki/MsCertificate.h"

namespace {

constexpr uint32_t currentUserFlag = 0x10000;
constexpr uint32_t localMachineFlag = 0x20000;
constexpr uint32_t deleteKeysetFlag = 0x10;

CryptoApi& api() { return CryptoApi::current(); }

}  // namespace

CertificateStore::CertificateStore(CryptoApi::Store handle, bool discardKeysOnClose)
    : storeHandle_(handle), discardKeysOnClose_(discardKeysOnClose) {}

CertificateStore::~CertificateStore() { close(); }

CertificateStore* CertificateStore::openSystem(const char* name, bool localMachine, const char* displayName,
                                               bool readOnly, LogBase* log) {
  // name picks the store that is opened; displayName is kept as text for getLocationText and has
  // no part in the opening.
  CryptoApi::Store handle = api().openSystemStore(name, localMachine ? localMachineFlag : currentUserFlag, readOnly);
  if (handle == nullptr) {
    if (log != nullptr) api().logLastError(*log);
    return nullptr;
  }
  CertificateStore* store = new CertificateStore(handle, false);
  store->readOnly_ = readOnly;
  store->isRegistryStore_ = true;
  store->storeName_.append(displayName);
  store->storeLocation_.append(localMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER");
  if (localMachine)
    store->spec_.setLocalMachineSystem();
  else
    store->spec_.setCurrentUserSystem();
  return store;
}

CertificateStore* CertificateStore::openRegistry(bool localMachine, const char* keyPath, bool readOnly, LogBase* log) {
  CryptoApi::Store handle = api().openRegistryStore(localMachine, keyPath, readOnly);
  if (handle == nullptr) {
    // A null handle with a last error of 0 is returned without a log entry, as there is no system
    // error to show.
    if (log != nullptr && api().lastError() != 0) api().logLastError(*log);
    return nullptr;
  }
  CertificateStore* store = new CertificateStore(handle, false);
  store->readOnly_ = readOnly;
  store->isRegistryStore_ = true;
  store->storeName_.append(keyPath);
  store->storeLocation_.append(localMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER");
  if (localMachine)
    store->spec_.setLocalMachineRegistry(keyPath);
  else
    store->spec_.setCurrentUserRegistry(keyPath);
  return store;
}

CertificateStore* CertificateStore::openMyCurrentUser(bool readOnly, LogBase* log) {
  return openSystem("MY", false, "[Current User Certificate Store]", readOnly, log);
}

CertificateStore* CertificateStore::openMyLocalMachine(bool readOnly, LogBase* log) {
  return openSystem("MY", true, "[Local Machine Certificate Store]", readOnly, log);
}

CertificateStore* CertificateStore::openCaCurrentUser(bool readOnly, LogBase* log) {
  return openSystem("CA", false, "[CA Current User Certificate Store]", readOnly, log);
}

CertificateStore* CertificateStore::openCaLocalMachine(bool readOnly, LogBase* log) {
  return openSystem("CA", true, "[CA Local Machine Certificate Store]", readOnly, log);
}

CertificateStore* CertificateStore::openRootCurrentUser(bool readOnly, LogBase* log) {
  return openSystem("ROOT", false, "[ROOT Current User Certificate Store]", readOnly, log);
}

CertificateStore* CertificateStore::openRootLocalMachine(bool readOnly, LogBase* log) {
  return openSystem("ROOT", true, "[ROOT Local Machine Certificate Store]", readOnly, log);
}

CertificateStore* CertificateStore::openRegistryCurrentUser(const char* keyPath, bool readOnly, LogBase* log) {
  return openRegistry(false, keyPath, readOnly, log);
}

CertificateStore* CertificateStore::openRegistryLocalMachine(const char* keyPath, bool readOnly, LogBase* log) {
  return openRegistry(true, keyPath, readOnly, log);
}

CertificateStore* CertificateStore::openFileStore(const char* path, bool readOnly, LogBase* log) {
  // A null path is not tried at all and takes the same failure way as a file that does not open,
  // logged with an empty filePath.
  CryptoApi::Store handle = path != nullptr ? api().openFileStore(path, readOnly) : nullptr;
  if (handle == nullptr) {
    if (log != nullptr) {
      api().logLastError(*log);
      log->logData("filePath", path != nullptr ? path : "");
    }
    return nullptr;
  }
  CertificateStore* store = new CertificateStore(handle, false);
  store->readOnly_ = readOnly;
  store->isFileStore_ = true;
  store->filePath_.append(path);
  return store;
}

CertificateStore* CertificateStore::openMemoryStore(LogBase* log) {
  CryptoApi::Store handle = api().openMemoryStore();
  if (handle == nullptr) {
    if (log != nullptr) api().logLastError(*log);
    return nullptr;
  }
  CertificateStore* store = new CertificateStore(handle, false);
  store->isMemoryStore_ = true;
  return store;
}

void CertificateStore::getLocationText(StringBuffer& out) const {
  // An opener sets one of the three flags, so the order of the tests does not matter for its
  // store. A system store counts as registry and reads "(registry) HKEY_CURRENT_USER/[Current User
  // Certificate Store]"; a store made straight from a handle has no flag and gives "unknown".
  if (isFileStore_) {
    out.append("(file) ");
    out.append(filePath_.getString());
    return;
  }
  if (isRegistryStore_) {
    out.append("(registry) ");
    out.append(storeLocation_.getString());
    out.append("/");
    out.append(storeName_.getString());
    return;
  }
  out.append(isMemoryStore_ ? "[In-Memory Certificate Store]" : "unknown");
}

void CertificateStore::close() {
  // A second close does nothing, which lets the destructor call it after an explicit one.
  if (storeHandle_ == nullptr) return;
  if (discardKeysOnClose_) {
    // Needs the handle still open, because it walks the store's certificates to find their
    // containers.
    discardKeyContainers();
    discardKeysOnClose_ = false;
  }
  api().closeStore(storeHandle_);
  storeHandle_ = nullptr;
}

void CertificateStore::discardKeyContainers() {
  LogNull quiet;
  CryptoApi::CertContext context = nullptr;
  while ((context = api().nextCertificate(storeHandle_, context)) != nullptr) {
    // MsCertificate takes over the context it gets, so it is given a duplicate; the original is
    // still needed to reach the next certificate.
    MsCertificate cert(api().duplicateCertificate(context));
    StringBuffer container;
    if (!cert.getKeyContainerName(container, quiet)) continue;
    CryptoApi::Provider ignored = 0;
    // With the delete flag this call removes the named container instead of opening it, so there
    // is no provider to keep or release. The result is not looked at, and one failure does not
    // stop the loop.
    api().acquireProvider(container.getString(), "Microsoft Enhanced Cryptographic Provider v1.0", 1, deleteKeysetFlag,
                          ignored);
  }
}
