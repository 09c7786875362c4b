// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "adapters/remote_config/remote_document.h"

// The remote document comes from the network: whatever it holds, parsing must end cleanly, and
// a refused document must carry a reason and no values or warnings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    adapters::RemoteDocument doc = adapters::RemoteDocument::parse(text);
    if (doc.ok != doc.error.empty()) std::abort();
    if (!doc.ok && (!doc.values.empty() || !doc.warnings.empty())) std::abort();
    return 0;
}
