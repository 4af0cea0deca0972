#pragma once
// Connects GObject signals to C++ callables that run inside the unhandled-error
// guard. Internal to the platform layer.
#include <glib-object.h>

#include <functional>
#include <utility>

#include "platform/Dispatch.h"

namespace platform::signals {

// For property notifications ("notify::name"), whose handler gets one argument.
inline void connectNotify(gpointer instance, const char* signal, std::function<void()> handler) {
  auto* data = new std::function<void()>(std::move(handler));
  g_signal_connect_data(
      instance, signal,
      G_CALLBACK(+[](gpointer, gpointer, gpointer user) { guarded(*static_cast<std::function<void()>*>(user)); }),
      data, [](gpointer user, GClosure*) { delete static_cast<std::function<void()>*>(user); }, GConnectFlags(0));
}

// For signals with no arguments besides the instance (clicked, toggled, changed).
inline void connect(gpointer instance, const char* signal, std::function<void()> handler) {
  auto* data = new std::function<void()>(std::move(handler));
  g_signal_connect_data(
      instance, signal, G_CALLBACK(+[](gpointer, gpointer user) { guarded(*static_cast<std::function<void()>*>(user)); }),
      data, [](gpointer user, GClosure*) { delete static_cast<std::function<void()>*>(user); }, GConnectFlags(0));
}

}  // namespace platform::signals
