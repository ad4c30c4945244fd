/*
 * Runs the client side of a Windows SSPI login through a function table loaded at run time. The
 * constructor loads the library and lists its security packages, and findPackage() turns a name
 * into the index the other calls take. acquireCredentials() must succeed before
 * prepareOutboundPackage(), which is then called once per round, taking the server's last token
 * and giving the next one to send. The handles live in Platform between calls, and the destructor
 * releases them.
 */
#define SECURITY_WIN32
#include <windows.h>
#include <security.h>
#include <sspi.h>

#include <cstring>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/XString.h"
#include "mail/net/MsSspi.h"

namespace {

// Gives nullptr for a status not listed, SEC_E_OK and SEC_I_CONTINUE_NEEDED among them; callers
// test for that before using the name.
const char* statusName(SECURITY_STATUS status) {
  switch (status) {
    case SEC_E_UNKNOWN_CREDENTIALS:
      return "SEC_E_UNKNOWN_CREDENTIALS";
    case SEC_E_NO_CREDENTIALS:
      return "SEC_E_NO_CREDENTIALS";
    case SEC_E_NOT_OWNER:
      return "SEC_E_NOT_OWNER";
    case SEC_E_INSUFFICIENT_MEMORY:
      return "SEC_E_INSUFFICIENT_MEMORY";
    case SEC_E_INTERNAL_ERROR:
      return "SEC_E_INTERNAL_ERROR";
    case SEC_E_SECPKG_NOT_FOUND:
      return "SEC_E_SECPKG_NOT_FOUND";
    case SEC_E_INVALID_HANDLE:
      return "SEC_E_INVALID_HANDLE";
    case SEC_E_TARGET_UNKNOWN:
      return "SEC_E_TARGET_UNKNOWN";
    case SEC_E_LOGON_DENIED:
      return "SEC_E_LOGON_DENIED";
    case SEC_E_NO_AUTHENTICATING_AUTHORITY:
      return "SEC_E_NO_AUTHENTICATING_AUTHORITY";
    case SEC_I_COMPLETE_NEEDED:
      return "SEC_I_COMPLETE_NEEDED";
    case SEC_I_COMPLETE_AND_CONTINUE:
      return "SEC_I_COMPLETE_AND_CONTINUE";
    default:
      return nullptr;
  }
}

}  // namespace

// The credentials and context handles mean something only while their Held flag is true. identity
// holds bare pointers into user, domain and password, so those strings must stay unchanged while
// it is in use.
struct MsSspi::Platform {
  HMODULE library = nullptr;
  PSecurityFunctionTableA functions = nullptr;
  PSecPkgInfoA packages = nullptr;
  unsigned long packageCount = 0;
  CredHandle credentials{};
  bool credentialsHeld = false;
  CtxtHandle context{};
  bool contextHeld = false;
  unsigned long contextAttributes = ISC_REQ_REPLAY_DETECT;
  XString user, domain, password;
  SEC_WINNT_AUTH_IDENTITY_W identity{};

  // Clearing the flag lets this run again without freeing the handle twice. The password is wiped
  // even when no handle is held, as after a failed acquisition.
  void freeCredentials() {
    if (credentialsHeld) functions->FreeCredentialsHandle(&credentials);
    credentialsHeld = false;
    password.secureClear();
  }
};

// If the library, its entry point or the package list cannot be had, packageCount stays 0. Every
// index is then out of range, and the range checks in the other methods return before functions or
// packages is touched.
MsSspi::MsSspi() : platform_(new Platform) {
  Platform& p = *platform_;
  p.library = LoadLibraryA("secur32.dll");
  if (p.library == nullptr) p.library = LoadLibraryA("security.dll");
  if (p.library == nullptr) return;
  auto init = reinterpret_cast<INIT_SECURITY_INTERFACE_A>(
      reinterpret_cast<void*>(GetProcAddress(p.library, SECURITY_ENTRYPOINT_ANSIA)));
  p.functions = init != nullptr ? init() : nullptr;
  if (p.functions != nullptr && p.functions->EnumerateSecurityPackagesA(&p.packageCount, &p.packages) != SEC_E_OK) {
    p.packages = nullptr;
    p.packageCount = 0;
  }
}

// The library goes last, because the function table and the code it points to belong to it.
MsSspi::~MsSspi() {
  Platform& p = *platform_;
  if (p.functions != nullptr) {
    if (p.packages != nullptr) p.functions->FreeContextBuffer(p.packages);
    if (p.contextHeld) p.functions->DeleteSecurityContext(&p.context);
    p.freeCredentials();
  }
  if (p.library != nullptr) FreeLibrary(p.library);
}

int MsSspi::packageCount() const { return int(platform_->packageCount); }

int MsSspi::findPackage(const char* name) const {
  // The comparison ignores case, so "ntlm" finds a package listed as "NTLM".
  for (unsigned long i = 0; i < platform_->packageCount; ++i)
    if (lstrcmpiA(platform_->packages[i].Name, name) == 0) return int(i);
  return -1;
}

bool MsSspi::acquireCredentials(int packageIndex, const char* domain, const char* username, const char* password,
                                bool useLogonCredentials, LogBase& log) {
  Platform& p = *platform_;
  if (packageIndex < 0 || packageIndex >= int(p.packageCount)) {
    log.logError("Failed to acquire alternate credentials: package index out of range");
    log.logDataLong("PackageIndex", packageIndex);
    log.logDataLong("NumPackages", int(p.packageCount));
    return false;
  }
  // The handle of an earlier call must go first, since the new one is written over it.
  p.freeCredentials();
  void* identity = nullptr;
  if (useLogonCredentials) {
    log.logInfo("Using default NTLM credentials.");
  } else {
    p.user.setFromUtf8(username);
    p.domain.setFromUtf8(domain);
    p.password.setFromUtf8(password);
    p.identity = SEC_WINNT_AUTH_IDENTITY_W{};
    p.identity.User = reinterpret_cast<unsigned short*>(const_cast<uint16_t*>(p.user.getUtf16()));
    p.identity.UserLength = unsigned(p.user.getNumChars());
    // Without a domain, the pointer stays null and the length 0 from the reset above.
    if (p.domain.getNumChars() != 0) {
      p.identity.Domain = reinterpret_cast<unsigned short*>(const_cast<uint16_t*>(p.domain.getUtf16()));
      p.identity.DomainLength = unsigned(p.domain.getNumChars());
    }
    p.identity.Password = reinterpret_cast<unsigned short*>(const_cast<uint16_t*>(p.password.getUtf16()));
    p.identity.PasswordLength = unsigned(p.password.getNumChars());
    // The flag tells the package that the strings are UTF-16, although the call below is the ANSI
    // one; the lengths therefore count UTF-16 units, not bytes.
    p.identity.Flags = SEC_WINNT_AUTH_IDENTITY_UNICODE;
    identity = &p.identity;
  }
  TimeStamp expiry;
  // A null identity asks for the credentials of the logged-on user.
  SECURITY_STATUS status =
      p.functions->AcquireCredentialsHandleA(nullptr, p.packages[packageIndex].Name, SECPKG_CRED_OUTBOUND, nullptr,
                                             identity, nullptr, nullptr, &p.credentials, &expiry);
  if (status == SEC_E_OK) {
    p.credentialsHeld = true;
    return true;
  }
  log.logError("Failed to acquire credentials handle");
  log.logData("username", username);
  log.logData("domain", domain);
  if (statusName(status) != nullptr)
    log.logData("status_code", statusName(status));
  else
    log.logHex("status_code", uint32_t(status));
  return false;
}

// The return value says whether the round ended in a known way, not whether the login worked. With
// done false, outToken goes to the server and its reply comes back as inToken; with done true,
// authenticated holds the verdict. A denied logon thus returns true with done true and
// authenticated false.
bool MsSspi::prepareOutboundPackage(int packageIndex, DataBuffer& outToken, const DataBuffer& inToken, bool& done,
                                    bool& authenticated, LogBase& log) {
  Platform& p = *platform_;
  done = true;
  authenticated = false;
  if (packageIndex < 0 || packageIndex >= int(p.packageCount)) {
    log.logError("ZuradidSSPI.prepareOutboundPackage: package index out of range");
    log.logDataLong("packageIndex", packageIndex);
    return false;
  }
  // cbMaxToken is the largest token the package makes. The call lowers cbBuffer to the size really
  // written, which is why only that many bytes are copied out at the end.
  std::vector<uint8_t> output(p.packages[packageIndex].cbMaxToken);
  SecBuffer outBuffer{unsigned(output.size()), SECBUFFER_TOKEN, output.data()};
  SecBufferDesc outDesc{SECBUFFER_VERSION, 1, &outBuffer};
  SecBuffer inBuffer{inToken.getSize(), SECBUFFER_TOKEN, const_cast<uint8_t*>(inToken.getData())};
  SecBufferDesc inDesc{SECBUFFER_VERSION, 1, &inBuffer};
  TimeStamp expiry;
  // The first round passes no context and normally no input token; later rounds pass the context
  // kept from the round before. contextAttributes is both request and result, so the attributes
  // granted in one round are the ones asked for in the next.
  SECURITY_STATUS status = p.functions->InitializeSecurityContextA(
      &p.credentials, p.contextHeld ? &p.context : nullptr, nullptr, p.contextAttributes, 0, SECURITY_NATIVE_DREP,
      inToken.getSize() != 0 ? &inDesc : nullptr, 0, &p.context, &outDesc, &p.contextAttributes, &expiry);
  // A token the package cannot read ends the exchange as not authenticated; outToken is left as
  // the caller passed it.
  if (status == SEC_E_INVALID_TOKEN) return true;
  if (statusName(status) != nullptr && status != SEC_E_OK && status != SEC_I_CONTINUE_NEEDED) {
    StringBuffer text("ZuradidSSPI.prepareOutboundPackage: ");
    text.append(statusName(status));
    log.logError(text.getString());
  }
  // This has to come before the token is copied to outToken, because completing may still change
  // the bytes in the buffer.
  if (status == SEC_I_COMPLETE_NEEDED || status == SEC_I_COMPLETE_AND_CONTINUE)
    p.functions->CompleteAuthToken(&p.context, &outDesc);
  switch (status) {
    case SEC_E_OK:
    case SEC_I_COMPLETE_NEEDED:
      authenticated = true;
      break;
    case SEC_I_CONTINUE_NEEDED:
    case SEC_I_COMPLETE_AND_CONTINUE:
      done = false;
      break;
    case SEC_E_LOGON_DENIED:
      break;
    default:
      log.logHex("statusCode", uint32_t(status));
      log.logError("Finished and NOT authenticated");
      return false;
  }
  // From here the next round continues this context instead of opening a new one, and the
  // destructor deletes it.
  p.contextHeld = true;
  outToken.clear();
  outToken.appendBytes(outBuffer.pvBuffer, outBuffer.cbBuffer);
  return true;
}
