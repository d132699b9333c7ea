#pragma once

#include "world/state/SingletoneSave.h"

/// The player's switches for sound, music and vibration. All are off until the options have been loaded.
inline Options SoundOptions() { return SingletoneSave::Exist() ? SingletoneSave::I().CurrentOption() : Options(); }
