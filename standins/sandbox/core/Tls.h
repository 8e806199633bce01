#pragma once

#include <string>

struct ssl_ctx_st;

/// The sandbox's identity for https: a self-signed certificate for 127.0.0.1, made anew in each process. Its key never
/// leaves memory, and a client trusts it only when its configuration says so.
namespace sandbox::tls {

ssl_ctx_st* Context();
/// In PEM form.
std::string Certificate();

} // namespace sandbox::tls
