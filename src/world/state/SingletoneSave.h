#pragma once

#include "framework/core/AManager.h"
#include "world/records/Options.h"

/// Moves the progress and the options between memory and the device. It loads them when the level scene starts.
class SingletoneSave final : public Tolvex::AManager<SingletoneSave> {
public:
    using Options = ::Options;

    void Load();
    /// Without `saveField` the field is stored empty, so that the next level start generates a new one.
    void Save(bool saveField);

    Options CurrentOption() const { return currentOption; }
    /// Saves at once.
    void SetCurrentOption(Options value);

    void ResetOptions();
    void ResetLevelProgress();
    /// Resets the options and the progress, and clears every preference.
    void ResetSaves();

private:
    void Init() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void RepairLoadedProgress();
    void Write();

    Options currentOption;
    /// The field in the scene is of a world that has been left, and must not be saved under the next one's number.
    bool fieldDiscarded = false;
    /// The disk failed at the load, so the fresh game in memory must not take the place of what it holds.
    bool progressUnread = false;
    /// The progress was repaired, and no copy of the file as it was has been made yet.
    bool originalToSetAside = false;
};
