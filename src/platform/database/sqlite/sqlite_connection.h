#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/database/database.h"

namespace nomina {

// Opens the file, or creates it. `patience` is how long a statement waits for another user's lock.
std::unique_ptr<Connection> OpenSqlite(
    const std::filesystem::path& file,
    std::chrono::milliseconds patience = std::chrono::seconds{5});

}  // namespace nomina
