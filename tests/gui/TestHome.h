#pragma once
#include <string>

// A fresh home for one test process: HOME and the XDG folders point into a
// temporary folder, set before the toolkit starts. Removed at the end.
class TestHome {
 public:
  TestHome();
  ~TestHome();
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

  const std::string& path() const { return path_; }
  std::string settingsFile() const { return path_ + "/config/velunar/settings.ini"; }

 private:
  std::string path_;
};
