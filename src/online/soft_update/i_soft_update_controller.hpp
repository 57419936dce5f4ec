#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/task.hpp"

namespace moraine {

// Downloaded files that take the place of built-in tables, levels and data files.
class ISoftUpdateController {
public:
    virtual ~ISoftUpdateController() = default;

    // By exact file name.
    virtual bool Has(const std::string& filename) const = 0;
    // The file's text. Throws unless `Has`.
    virtual std::string Get(const std::string& filename) const = 0;
    // Opens a file of the update, indexed or not. Throws when it is missing or the name is not a bare one.
    virtual std::unique_ptr<std::istream> GetStream(const std::string& filename) const = 0;

    // Installs the update that the server offers, if any. Never fails.
    virtual engine::Task<> Check() = 0;
    // Indexes what is installed for this version of the application.
    virtual void CheckFiles() = 0;
};

}  // namespace moraine
