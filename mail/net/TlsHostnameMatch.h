#pragma once

class TlsCertificateFields;
class LogBase;

// True when the certificate names the host: an address against the IP entries of the subject alternative
// names, a name against their DNS entries (a "*" standing for the whole leftmost label), and only when the
// certificate has no such entries, against its common name.
bool tlsCertificateNamesHost(const TlsCertificateFields& certificate, const char* host, LogBase& log);
