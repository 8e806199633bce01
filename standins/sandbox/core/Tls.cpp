/*
 * Builds one TLS server context per process around a fresh P-256 key and a certificate signed with
 * that same key. Context makes it at first use and keeps ownership. Certificate goes through
 * Context, so its PEM text is that of the certificate being served.
 */
#include "sandbox/core/Tls.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace sandbox::tls {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY* key)
{
    constexpr long kDay = 24 * 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    auto* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
    X509_gmtime_adj(X509_getm_notBefore(raw), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(raw), 90 * kDay);
    auto* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Trelm sandbox"), -1,
                               -1, 0);
    X509_set_issuer_name(raw, name);
    // Clients that connect by IP address compare it with this extension, not with the common name.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(raw, address.get(), -1);
    X509_set_pubkey(raw, key);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(raw, key, EVP_sha256());
    return certificate;
}

Owned<SSL_CTX> MakeContext()
{
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The key is tested before SelfSigned uses it. The context takes its own references to
    // certificate and key, so both may be released here.
    if (!key || !context || SSL_CTX_use_certificate(context.get(), SelfSigned(key.get()).get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
        throw std::runtime_error("cannot make the sandbox's certificate");
    return context;
}

} // namespace

SSL_CTX* Context()
{
    static const auto context = MakeContext();
    return context.get();
}

std::string Certificate()
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(memory.get(), SSL_CTX_get0_certificate(Context()));
    char* text = nullptr;
    const auto length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO and has no terminating zero, so it is copied by length before
    // the BIO is freed.
    return {text, static_cast<std::size_t>(length)};
}

} // namespace sandbox::tls
