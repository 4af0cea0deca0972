/*
 * Reads and writes settings through one process-wide SettingsFile, which rom() creates on first
 * use and useStore() assigns over. The password methods build on the plain field methods and leave
 * the stored format to PasswordRecord.
 */
#include "settings/MyRoaming.h"

#include "settings/PasswordRecord.h"
#include "settings/RoamingFields.h"

namespace Velunar {
namespace {

const std::string CONTAINER = "Tandemo";

// Opened at first use; the path is resolved then and kept for the life of the process.
platform::SettingsFile& rom() {
  static platform::SettingsFile store;
  return store;
}

}  // namespace

std::string MyRoaming::getRoamingField(const std::string& field, const std::string& defVal) {
  return rom().read(CONTAINER, field).value_or(defVal);
}

void MyRoaming::setRoamingField(const std::string& field, const std::string& val) { rom().write(CONTAINER, field, val); }

void MyRoaming::setSavedPassword(const std::string& password) {
  // An empty password skips derivation, so the stored value stays empty and matches no candidate.
  setRoamingField(RoamingFields::SAVED_PASSWORD, password.empty() ? std::string() : PasswordRecord::create(password));
}

bool MyRoaming::isSavedPassword(const std::string& candidate) {
  const std::string stored = getRoamingField(RoamingFields::SAVED_PASSWORD, "");
  if (!PasswordRecord::matches(stored, candidate)) return false;
  // Must follow the match: only then is the candidate known to equal the stored plain text. A
  // damaged record never matches, so it is not overwritten here.
  if (!PasswordRecord::isRecord(stored)) setSavedPassword(candidate);
  return true;
}

std::vector<platform::SettingsFile::Problem> MyRoaming::takeProblems() { return rom().takeProblems(); }

platform::Subscription MyRoaming::onProblem(std::function<void()> handler) { return rom().onProblem(std::move(handler)); }

void MyRoaming::useStore(const platform::SettingsFile& store) { rom() = store; }

}  // namespace Velunar
