#pragma once

namespace platform {

// Whether this machine is a phone: the chassis that /etc/machine-info names, or else that
// systemd-hostnamed reports, is "handset". Asked once; whatever cannot be asked is no phone.
bool isHandset();

}  // namespace platform
