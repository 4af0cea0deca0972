/*
 * Starts a dbus-daemon on a socket in a fresh temporary folder and publishes its address once a
 * client can connect. The destructor stops the daemon and removes the folder.
 */
#include "PrivateBus.h"

#include <gio/gio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Command.h"
#include "MainLoop.h"

namespace {
bool acceptsConnections(const std::string& address) {
  // As a message bus client, the connection also has to get the bus's reply to its greeting, so
  // success means more than an open socket.
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!connection) return false;
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
  g_object_unref(connection);
  return true;
}
}  // namespace

PrivateBus::PrivateBus() {
  folder_ = (std::filesystem::temp_directory_path() / "velunar-bus-XXXXXX").string();
  // mkdtemp replaces the X characters in folder_ itself, which then holds the real path.
  if (!mkdtemp(folder_.data())) throw std::runtime_error("mkdtemp failed");
  const std::string socket = folder_ + "/bus";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // daemon reads it.
  std::ofstream(folder_ + "/bus.conf")
      << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:path=" << socket << "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
  // Without forking, pid_ stays the daemon's own process, the one that the destructor stops.
  pid_ = startProgram({"dbus-daemon", "--nofork", "--config-file=" + folder_ + "/bus.conf"});
  const std::string address = "unix:path=" + socket;
  if (pid_ > 0 && runMainLoopUntil([&] { return acceptsConnections(address); })) address_ = address;
}

PrivateBus::~PrivateBus() {
  stopProgram(pid_);
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
