// SPDX-License-Identifier: MIT
#include "app/storage_setup.h"

#include "adapters/storage/data_folder.h"
#include "adapters/storage/preference_store.h"

namespace app {

// Sets the static folder path before the store loads, because the load may read from it.
void setUpStorage(const Options& options) {
    adapters::DataFolder::setPath(options.dataDir);
    adapters::PreferenceStore::instance().load();
}

}  // namespace app
