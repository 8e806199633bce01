/*
 * Watches the TLS messages of a connection for the peer's close_notify and passes it on as a flag.
 * `Watch` puts the callback on the context, and `Follow` ties a session to the flag of the
 * exchange now using it. The session holds the flag weakly, since it may outlive that exchange.
 */
#include "engine/transport/TlsClose.h"

#include <openssl/ssl.h>

namespace engine::http::tls {
namespace {

using Closed = std::weak_ptr<bool>;

int SessionIndex()
{
    static const int index =
        SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, [](void*, void* closed, CRYPTO_EX_DATA*, int, long, void*) {
            delete static_cast<Closed*>(closed);
        });
    return index;
}

void OnMessage(int isWritten, int, int type, const void* bytes, size_t length, SSL* session, void*)
{
    // An alert is two bytes, its level and then its description.
    if (isWritten || type != SSL3_RT_ALERT || length < 2 ||
        static_cast<const unsigned char*>(bytes)[1] != SSL_AD_CLOSE_NOTIFY)
        return;
    if (const auto* closed = static_cast<Closed*>(SSL_get_ex_data(session, SessionIndex()))) {
        if (const auto flag = closed->lock())
            *flag = true;
    }
}

} // namespace

CURLcode Watch(CURL*, void* context, void*)
{
    SSL_CTX_set_msg_callback(static_cast<SSL_CTX*>(context), OnMessage);
    return CURLE_OK;
}

void Follow(void* session, const std::shared_ptr<bool>& closed)
{
    auto* ssl = static_cast<SSL*>(session);
    // OpenSSL frees the stored pointer only with the session, so the one from an earlier exchange
    // on this connection is deleted here.
    delete static_cast<Closed*>(SSL_get_ex_data(ssl, SessionIndex()));
    SSL_set_ex_data(ssl, SessionIndex(), new Closed(closed));
}

} // namespace engine::http::tls
