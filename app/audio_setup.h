// SPDX-License-Identifier: MIT
#pragma once

#include "app/options.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"

namespace app {

class Runner;

/// Adds the audio output to the engine: the real device in windowed runs, a silent virtual one
/// in headless and scripted runs (deterministic: sounds still start, advance and end with the
/// frames). The generated sounds are noted by name and read on first use.
engine::AudioDevice& addAudio(engine::Engine& engine, const Options& options);

/// Runner command `print-audio`: one JSON line with the output's state,
/// {"mode":"virtual","driver":"none","paused":false,"voices":0,"clips":31}.
void addAudioCommands(Runner& runner);

}  // namespace app
