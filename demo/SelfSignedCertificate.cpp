/*
 * Builds a P-256 key and a certificate signed with that same key, using OpenSSL. The constructor
 * does all the work in a fixed order: fields and public key first, then extensions, then the
 * signature over the lot. Each OpenSSL result goes through check(), which turns a failure into an
 * exception naming the step, and the smart pointers free whatever was made by then.
 */
#include "SelfSignedCertificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace Velunar::Demo {
namespace {

constexpr long validSeconds = 24 * 60 * 60;
constexpr const char* commonName = "127.0.0.1";

void check(bool ok, const char* step)
{
    if (!ok) {
        throw std::runtime_error(std::string("making the certificate failed at ") + step);
    }
}

void addExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    // The extension text is parsed without a configuration database.
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "an extension");
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed either way, and before check() can throw.
    X509_EXTENSION_free(extension);
    check(added, "adding an extension");
}

void setRandomSerial(X509* certificate)
{
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), BN_free);
    // At most 63 bits keep the serial within eight bytes as a positive ASN.1 integer.
    check(serial && BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "the serial");
    check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr, "the serial");
}

}

void SelfSignedCertificate::KeyFree::operator()(evp_pkey_st* key) const
{
    EVP_PKEY_free(key);
}

void SelfSignedCertificate::CertificateFree::operator()(x509_st* certificate) const
{
    X509_free(certificate);
}

SelfSignedCertificate::SelfSignedCertificate()
    : key_(EVP_EC_gen("P-256"))
    , certificate_(X509_new())
{
    check(key_ != nullptr, "the key");
    check(certificate_ != nullptr, "the certificate");
    X509* certificate = certificate_.get();

    check(X509_set_version(certificate, X509_VERSION_3) == 1, "the version");
    setRandomSerial(certificate);
    check(X509_gmtime_adj(X509_getm_notBefore(certificate), 0) != nullptr, "the start date");
    check(X509_gmtime_adj(X509_getm_notAfter(certificate), validSeconds) != nullptr, "the end date");
    check(X509_set_pubkey(certificate, key_.get()) == 1, "the public key");

    // Points into the certificate, which keeps ownership, so it must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
              reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1,
        "the name");
    check(X509_set_issuer_name(certificate, name) == 1, "the issuer");

    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    // "hash" derives the identifier from the public key, which must therefore be set already.
    addExtension(certificate, NID_subject_key_identifier, "hash");

    // Comes last because the signature covers everything set above; success returns the
    // signature's size, hence the comparison with 0.
    check(X509_sign(certificate, key_.get(), EVP_sha256()) > 0, "signing");
}

// The certificate stays owned by this object, so the pointer is valid only as long as the object
// lives.
x509_st* SelfSignedCertificate::certificate() const
{
    return certificate_.get();
}

evp_pkey_st* SelfSignedCertificate::privateKey() const
{
    return key_.get();
}

std::string SelfSignedCertificate::pem() const
{
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    check(memory && PEM_write_bio_X509(memory.get(), certificate_.get()) == 1, "writing PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // The data belongs to the BIO and has no terminating zero, so it is copied by size before the
    // BIO is freed.
    return std::string(data, static_cast<size_t>(size));
}

}
