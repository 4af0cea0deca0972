#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace Velunar::Demo {

// A key and a certificate for 127.0.0.1 and localhost, made in memory at start-up and
// valid for one day, so HTTPS tests can trust exactly this certificate.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();  // throws std::runtime_error when OpenSSL fails

    x509_st* certificate() const;
    evp_pkey_st* privateKey() const;
    std::string pem() const;

private:
    struct KeyFree {
        void operator()(evp_pkey_st* key) const;
    };
    struct CertificateFree {
        void operator()(x509_st* certificate) const;
    };

    std::unique_ptr<evp_pkey_st, KeyFree> key_;
    std::unique_ptr<x509_st, CertificateFree> certificate_;
};

}
