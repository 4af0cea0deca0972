#include "TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

class TestHome {
 public:
  TestHome() {
    std::string name = (std::filesystem::temp_directory_path() / "velunar-gui-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    root = name;
    for (const auto& [variable, folder] : {std::pair{"HOME", "/home"}, std::pair{"XDG_CONFIG_HOME", "/config"},
                                           std::pair{"XDG_DATA_HOME", "/data"}, std::pair{"XDG_CACHE_HOME", "/cache"}}) {
      std::filesystem::create_directories(root + folder);
      setenv(variable, (root + folder).c_str(), 1);
    }
  }
  ~TestHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  std::string root;
};

TestHome& home() {
  static TestHome instance;
  return instance;
}

// Runs during static initialisation, before main.
const bool created = (home(), true);

}  // namespace

const std::string& testHome() { return home().root; }
