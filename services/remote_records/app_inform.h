// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "adapters/json/record_fields.h"

namespace services {

/// Application and advertising settings, delivered as a remote JSON value whose member names are
/// the field names.
struct AppInform {
    bool IsTest = false;         ///< ad SDK verbose logging and its debugger once it is up
    bool IsEnableDebug = false;  ///< the info lines of the log on or off once the records are parsed
    int versionCode = 0;
    std::string whatNewVersion;
    std::string BundleId;
    int InterstitialInterval = 45;  ///< seconds; kept although no interstitial is ever shown
    int TimeLoading = 2;            ///< seconds the loading overlay stays up before an ad
    int NumTryLoad = 0;

    SQ_JSON_FIELDS(AppInform, IsTest, IsEnableDebug, versionCode, whatNewVersion, BundleId,
                   InterstitialInterval, TimeLoading, NumTryLoad)
};

}  // namespace services
