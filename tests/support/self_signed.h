/*
 * Builds a fresh P-256 key and an X.509 certificate signed with that same key, all in the
 * constructor, and writes the pair as PEM files on request. The object owns both OpenSSL
 * structures and frees them when it goes, while the written files stay behind.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace qorva {

/// A certificate for 127.0.0.1 that nobody vouches for, and its key, valid for an hour.
struct SelfSigned {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    SelfSigned() {
        // A start one minute back keeps the certificate valid for a clock that runs up to 60
        // seconds behind this one.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        // Signing comes last because the signature covers the dates, names and public key set
        // above; a field changed later would no longer match it.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    /// The certificate and the key as PEM files in `folder`.
    std::pair<std::filesystem::path, std::filesystem::path> writeTo(const std::filesystem::path& folder) const {
        const std::pair files{folder / "server.pem", folder / "server.key"};
        const auto write = [](const std::filesystem::path& file, const auto& writeTo) {
            const std::unique_ptr<FILE, decltype(&fclose)> out{fopen(file.c_str(), "w"), fclose};
            if (!out || writeTo(out.get()) != 1)
                throw std::runtime_error("Could not write " + file.string());
        };
        write(files.first, [&](FILE* out) { return PEM_write_X509(out, certificate.get()); });
        // With no cipher and no passphrase the key is written unencrypted, so a reader needs no
        // password.
        write(files.second,
              [&](FILE* out) { return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
        return files;
    }
};

} // namespace qorva
