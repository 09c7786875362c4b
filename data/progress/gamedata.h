// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "data/progress/game_data_save.h"
#include "toolkit/save/i_save_data.h"
#include "toolkit/singletons/manual_singleton_mono.h"
#include "toolkit/singletons/record_view.h"

namespace data {

/// The holder of the player's progress record, placed in the first scene and kept across scene
/// loads; reached as Gamedata::I(). Every property setter stores the value and saves the whole
/// record at once (the previous file becoming the backup). Code that writes into Data()
/// directly calls Save() afterwards.
///
/// Properties map to a getter named after the property and a setter with "Set" in front:
/// Coin() / SetCoin(v), CurrentLevel() / SetCurrentLevel(v).
class Gamedata : public toolkit::ManualSingletonMono<Gamedata>,
                 public toolkit::ISaveData,
                 public toolkit::RecordView {
  public:
    static constexpr std::string_view kTypeName = "Gamedata";
    static constexpr const char* kSaveKey = "GameDataSave";

    void onCreate() override;
    void onDestroy() override;

    GameDataSave& Data() { return data_; }
    const GameDataSave& Data() const { return data_; }

    // ISaveData
    adapters::json::Json GetData() const override;
    /// The empty text gives a new record; a stored text replaces the record with the one parsed
    /// from it (a text that is not a record is logged and also gives a new record).
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    /// Marks the record changed and saves mandatory and optional data with backup.
    void Save();

#define SQ_GAMEDATA_PROPERTY(Type, Name, field) \
    Type Name() const {                         \
        return data_.field;                     \
    }                                           \
    void Set##Name(Type v) {                    \
        data_.field = v;                        \
        Save();                                 \
    }
    SQ_GAMEDATA_PROPERTY(bool, IsInitNubis, isInitNubis)
    SQ_GAMEDATA_PROPERTY(bool, FirstOpen, firstOpen)
    SQ_GAMEDATA_PROPERTY(bool, DoubleJump, doubleJump)
    SQ_GAMEDATA_PROPERTY(bool, Sound, sound)
    SQ_GAMEDATA_PROPERTY(bool, Rated, rated)
    SQ_GAMEDATA_PROPERTY(bool, Vibrate, vibrate)
    SQ_GAMEDATA_PROPERTY(bool, Music, music)
    SQ_GAMEDATA_PROPERTY(int, DateTimeDaily, dateTimeDaily)
    SQ_GAMEDATA_PROPERTY(int, SpiritSellect, spirit)
    SQ_GAMEDATA_PROPERTY(int, DateTimeSpin, dateTimeSpin)
    SQ_GAMEDATA_PROPERTY(int, DayDaily, dayDaily)
    SQ_GAMEDATA_PROPERTY(int, SkinSellect, skinSellect)
    SQ_GAMEDATA_PROPERTY(int, WeaponSellect, weaponSellect)
    SQ_GAMEDATA_PROPERTY(int, TrySkin, trySkin)
    SQ_GAMEDATA_PROPERTY(int, TryWeapon, tryWeapon)
    SQ_GAMEDATA_PROPERTY(int, Coin, coin)
    SQ_GAMEDATA_PROPERTY(int, Life, life)
    SQ_GAMEDATA_PROPERTY(int, AdsGiftCount, adsGiftCount)
#undef SQ_GAMEDATA_PROPERTY

    /// Adds to the coins or the lives and saves; the sum stops at the ends of the integer range
    /// instead of wrapping (a huge remote reward never makes the balance negative).
    void AddCoin(int n) {
        SetCoin(AddSaturated(data_.coin, n));
    }
    void AddLife(int n) {
        SetLife(AddSaturated(data_.life, n));
    }
    /// a + b, held to the range of int.
    static int AddSaturated(int a, int b);

    int CurrentLevel() const {
        return data_.currentLevel;
    }
    /// Once the stored frontier is past the last level (61) it stays there whatever is given.
    void SetCurrentLevel(int v);

    // Unlocks and counts change the record without saving; the caller saves.
    bool GetSkinUnlock(int id) const;
    /// Adds the id to the unlocked skins; an id already there changes nothing.
    void SetSkinUnlock(int id);
    bool GetSpiritUnlock(int id) const;
    void SetSpiritUnlock(int id);
    int GetSpiritCount(int id) const;
    /// One more video towards the spirit `idSpirit` (a new element with count 1 when none).
    void SetSpiritCount(int idSpirit);

    static constexpr int kLastLevel = 60;

  private:
    GameDataSave data_;
    bool dataChanged_ = false;
};

}  // namespace data
