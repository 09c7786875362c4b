// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// The runner's self-checks. Each reads the JSON line a print command writes and holds
/// FIELD OP VALUE against it (see Expectation); a check that fails is the script's error:
///   expect OBJECT FIELD OP VALUE       what `print OBJECT` writes
///   expect-NAME FIELD OP VALUE         what `print-NAME` writes, for each of record, save, prefs,
///                                      config, events, replay, audio, render and log the runner has
///   expect-scene FIELD OP VALUE        what `print-scene` writes (`expect-scene NAME` keeps its meaning)
///   expect-error TEXT COMMAND ARGS…    runs the command, which must fail with an error holding TEXT
/// Add them after the print commands they read.
void addExpectCommands(Runner& runner);

}  // namespace app
