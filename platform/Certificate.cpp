/*
 * Accepts a text when GLib can parse a certificate from it; expiry and issuer are not checked
 * here.
 */
#include "platform/Certificate.h"

#include <gio/gio.h>

namespace platform {

bool isCertificate(const std::string& certificatePem) {
  GTlsCertificate* certificate =
      g_tls_certificate_new_from_pem(certificatePem.c_str(), static_cast<gssize>(certificatePem.size()), nullptr);
  if (certificate) g_object_unref(certificate);
  return certificate != nullptr;
}

}  // namespace platform
