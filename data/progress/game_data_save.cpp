// SPDX-License-Identifier: MIT
// GameDataSave is a plain record; its JSON form comes from its field list.
#include "data/progress/game_data_save.h"
