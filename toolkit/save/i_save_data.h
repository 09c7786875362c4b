// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "adapters/json/record_fields.h"
#include "engine/core/life_token.h"

namespace toolkit {

/// A data holder of the save storage. The storage keeps holders by name and reaches them only
/// while they live (the token dies with the holder).
class ISaveData {
  public:
    ISaveData() = default;
    virtual ~ISaveData() { token_.kill(); }
    ISaveData(const ISaveData&) = delete;
    ISaveData& operator=(const ISaveData&) = delete;

    /// The holder's saved form: the JSON object of its data record (a value that is not an object
    /// would not read back: the storage takes such a file for a damaged one).
    virtual adapters::json::Json GetData() const = 0;
    /// Takes the holder's saved text; the empty text means that nothing was saved.
    virtual void SetData(const std::string& data) = 0;
    /// Called after a load that asked for notification.
    virtual void OnAllDataLoaded() = 0;
    /// The holder registers itself with the storage.
    virtual void RegisterSaveData() = 0;
    /// True while the holder has changes that no successful save has written yet.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;

    const engine::LifeToken& saveDataToken() const { return token_; }

  private:
    engine::LifeToken token_;
};

}  // namespace toolkit
