find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

if(NOT TRELM_SDK_ONLY)
    # The app takes the cipher library in, as a phone app carries its own: the shared one, with its twenty thousand
    # relocations, cost the start some 2 ms before the first line of the program ran. What the HTTP module's TLS
    # loads later is the shared library, a copy apart, as the program exports none of these names.
    find_library(OPENSSL_CRYPTO_ARCHIVE NAMES libcrypto.a REQUIRED)
    add_library(trelm_crypto_archive STATIC IMPORTED)
    set_target_properties(trelm_crypto_archive PROPERTIES
        IMPORTED_LOCATION ${OPENSSL_CRYPTO_ARCHIVE}
        INTERFACE_INCLUDE_DIRECTORIES ${OPENSSL_INCLUDE_DIR}
        INTERFACE_LINK_LIBRARIES "Threads::Threads;${CMAKE_DL_LIBS}")
    find_package(simdjson REQUIRED)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 Svg Test)
endif()
