// Takes from the test the right to write some files and folders, as a write-protected disk or
// another user's folder would, until it is destroyed. One implementation per system: support/
// headless (POSIX permissions) and support/win32 (the read-only attribute).
#pragma once

#include <string>
#include <vector>

class WriteProtection {
  public:
    // Protects each path, a file or a folder (a folder's files are not protected by it).
    explicit WriteProtection(std::vector<std::string> paths);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    // Whether the system refuses this program to write the first path (a file) or to make a
    // file in it (a folder). False where it lets the program write all the same, as Wine does
    // when run by root: a test cannot show there what the protection does.
    bool Holds() const;

  private:
    std::vector<std::string> paths_;
    std::vector<unsigned> modes_;  // what each path had before, in the system's own terms
    unsigned long long privileges_ = 0;
};
