#pragma once

#include <curl/curl.h>

#include <memory>

/// Whether a TLS peer ended its session with its own close. That alone tells an answer that runs to the end of its
/// connection from one cut off on the way, and libcurl takes either end for the answer's.
namespace engine::http::tls {

/// Set up on each connection's context, as libcurl makes it: notes the peer's close on the session that gets it.
CURLcode Watch(CURL*, void* context, void*);

/// `closed` turns true when the peer's close arrives on `session`, an OpenSSL session.
void Follow(void* session, const std::shared_ptr<bool>& closed);

} // namespace engine::http::tls
