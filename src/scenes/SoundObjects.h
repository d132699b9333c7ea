#pragma once

/// The level scene's `SoundManager` and `SingletoneMusic`, filled from config/sounds.json. Build them after
/// `SingletoneSave`, whose options say whether the music starts aloud.
void BuildSoundObjects();
