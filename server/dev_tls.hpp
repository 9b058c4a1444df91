#pragma once
#include <filesystem>

namespace sb::accounts {

struct DevTlsFiles {
    std::filesystem::path caFile;      // what clients trust
    std::filesystem::path certFile;    // the server's certificate
    std::filesystem::path keyFile;     // its private key, mode 0600
};

// A development certificate authority and a server certificate for localhost, 127.0.0.1 and
// ::1 in DIR, made once and reused while the server certificate is valid. The authority's key
// is thrown away after signing, so nothing else can ever be signed with it.
DevTlsFiles ensureDevTls(const std::filesystem::path& dir);

}  // namespace sb::accounts
