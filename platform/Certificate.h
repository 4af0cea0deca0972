#pragma once
#include <string>

namespace platform {

// Whether the PEM text holds a certificate the web engine can trust.
bool isCertificate(const std::string& certificatePem);

}  // namespace platform
