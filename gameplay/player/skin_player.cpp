// SPDX-License-Identifier: MIT
#include "gameplay/player/skin_player.h"

#include "data/progress/gamedata.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/player/skin_model.h"

namespace gameplay {

// Picks the worn skin's id, the trial one taking precedence over the selected one and 0 standing
// in without game data, and swaps the part meshes for that id's material at start.
int SkinPlayer::CurrentSkin() {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd) return 0;
    return gd->TrySkin() > 0 ? gd->TrySkin() : gd->SkinSellect();
}

// Without a catalogue entry or a material it returns early, so the built meshes stay. Parts are
// matched by object name, so a renamed part keeps its old mesh.
void SkinPlayer::onStart() {
    const int id = CurrentSkin();
    const data::SkinInform* e = SkinModel::entry(id);
    if (!e || !e->material) return;
    const SkinModel::Meshes& m = SkinModel::meshes(id, SkinModel::paletteOf(id, e->material));
    for (auto& ref : skinmes) {
        engine::MeshRenderer* r = ref.get();
        if (!r) continue;
        const std::string& n = r->object().name();
        if (n == "Body")
            r->mesh = m.body;
        else if (n == "Head")
            r->mesh = m.head;
        else if (n == "ArmL" || n == "ArmR")
            r->mesh = m.arm;
        else if (n == "LegL" || n == "LegR")
            r->mesh = m.leg;
    }
}

}  // namespace gameplay
