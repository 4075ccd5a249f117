/*
 * Makes a P-256 key and a self-signed certificate and writes both as PEM files to a temporary
 * folder. Unless untrusted, the certificate also goes into a bundle that SSL_CERT_FILE names, and
 * the destructor puts the earlier value back. Certificates whose lives overlap must therefore go
 * in the reverse order of their making.
 */
#include "support/peer/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/base/Files.h"

namespace brimvale::test {
namespace {

constexpr const char* kTrustVariable = "SSL_CERT_FILE";
constexpr long kValidSeconds = 24 * 60 * 60;

template <class T>
std::unique_ptr<T, void (*)(T*)> Checked(T* made, void (*free)(T*)) {
    if (!made) throw std::runtime_error("cannot make a test certificate");
    return {made, free};
}

auto Create(const std::filesystem::path& file) {
    return Checked(BIO_new_file(file.c_str(), "w"), BIO_free_all);
}

} // namespace

Certificate::Certificate(Kind kind) {
    const auto key = Checked(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Checked(X509_new(), X509_free);
    X509* const made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    X509_gmtime_adj(X509_getm_notBefore(made), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(made), kValidSeconds);
    X509_set_pubkey(made, key.get());

    // Trusted certificates are looked up by subject, so each needs its own.
    const std::string subject = _folder.Path().filename();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(subject.c_str()), -1, -1, 0);
    // Copies the subject as it stands, so the name must be filled in first.
    X509_set_issuer_name(made, X509_get_subject_name(made));

    const char* const host = kind == Kind::ForAnotherHost ? "DNS:elsewhere.invalid" : "IP:127.0.0.1";
    const auto names =
        Checked(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, host), X509_EXTENSION_free);
    // The certificate keeps its own copy of the extension, so names still frees the one made here.
    X509_add_ext(made, names.get(), -1);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(made, key.get(), EVP_sha256());

    PEM_write_bio_X509(Create(File()).get(), made);
    PEM_write_bio_PrivateKey(Create(KeyFile()).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);

    // Read before the early return, because the destructor restores the variable for an untrusted
    // certificate as well and would otherwise unset it.
    if (const char* before = std::getenv(kTrustVariable)) _trustedBefore = before;
    if (kind == Kind::Untrusted) return;

    // Only other test certificates are carried over: the system's would slow every handshake.
    const std::filesystem::path trusted = _folder / "trusted-for-tests.pem";
    const bool hasOthers = _trustedBefore && _trustedBefore->ends_with(trusted.filename().string());
    // With two certificates alive, the second bundle holds its own certificate followed by the
    // first.
    ReplaceFile(trusted, ReadFile(File()) + (hasOthers ? ReadFile(*_trustedBefore) : ""));
    ::setenv(kTrustVariable, trusted.c_str(), 1);
}

Certificate::~Certificate() {
    if (_trustedBefore) {
        ::setenv(kTrustVariable, _trustedBefore->c_str(), 1);
    } else {
        ::unsetenv(kTrustVariable);
    }
}

} // namespace brimvale::test
