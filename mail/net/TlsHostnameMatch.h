#pragma once

class TlsCertificateFields;
class LogBase;

// True when the certificate names the host: an address only against the IP entries of the subject
// alternative names; a name against their DNS entries (a "*" standing for the whole leftmost label, over at
// least two labels that are not a public suffix) and, only when the certificate has neither DNS nor IP
// entries, against its common name. A name holding a NUL never matches.
bool tlsCertificateNamesHost(const TlsCertificateFields& certificate, const char* host, LogBase& log);
