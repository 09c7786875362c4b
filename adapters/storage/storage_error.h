// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace adapters {

/// A file operation of the data folder failed; the message names the file and the reason.
class StorageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace adapters
