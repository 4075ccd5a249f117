#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/basic/Folders.h"

namespace brimvale::test {

/// A fresh self-signed certificate and its key, in files that go with this object.
class Certificate {
public:
    enum class Kind { Trusted, Untrusted, ForAnotherHost };

    /// Unless untrusted, it joins the certificates in SSL_CERT_FILE while it lives, also for child processes.
    explicit Certificate(Kind kind);
    ~Certificate();

    std::filesystem::path File() const { return _folder / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return _folder / "key.pem"; }

private:
    TempFolder _folder;
    std::optional<std::string> _trustedBefore;
};

} // namespace brimvale::test
