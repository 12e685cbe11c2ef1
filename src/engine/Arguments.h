#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/Geometry.h"

namespace mirabun {

// What is wrong with a command line, in a line for the user.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A program's command line. Whatever is wrong with it is thrown as an ArgumentError.
class Arguments {
public:
    Arguments(int count, char** words, const std::set<std::string>& flags,
              const std::set<std::string>& options);

    bool has(const std::string& name) const { return values_.contains(name); }
    // Empty if the option is not given.
    std::string text(const std::string& name) const;
    unsigned number(const std::string& name, unsigned otherwise) const;
    // From "WxH".
    Size size(const std::string& name, Size otherwise) const;
    // Empty if the option is not given; a folder that is given must have a name.
    std::string folder(const std::string& name) const;

private:
    std::map<std::string, std::string> values_;
};

// The folder of the running program.
std::filesystem::path programFolder();

}  // namespace mirabun
