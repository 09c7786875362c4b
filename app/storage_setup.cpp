// SPDX-License-Identifier: MIT
#include "app/storage_setup.h"

#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

namespace app {

void setUpStorage(const Options& options) {
    platform::storage::DataFolder::setPath(options.dataDir);
    platform::storage::PreferenceStore::instance().load();
}

}  // namespace app
