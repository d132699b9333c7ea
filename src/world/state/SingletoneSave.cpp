/*
 * Moves options and progress between one save file and memory, and guards what is on the device
 * when a read fails or a repair was needed. Load handles the two records separately, so losing one
 * does not discard the other. Save brings the field list up to date and hands over to Write, where
 * the flags set by Load and RepairLoadedProgress decide whether the file is replaced and whether a
 * copy is made first.
 */
#include "world/state/SingletoneSave.h"

#include <fmt/ranges.h>

#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "world/field/Field.h"
#include "world/state/SaveRepair.h"
#include "world/state/SingletoneMain.h"

void SingletoneSave::Init() { Load(); }

void SingletoneSave::OnApplicationPause(bool /*paused*/) { Save(true); }

void SingletoneSave::OnApplicationQuit() { Save(true); }

void SingletoneSave::Load() {
    using Outcome = SaveFile::Outcome;
    SingletoneMain& main = SingletoneMain::I();
    SaveFile file;
    const Outcome options = file.Load("Option", currentOption);
    const Outcome level = file.Load("Level", main.CurrentStats);
    // A damaged save is not a first start: the preferences stay.
    if (options == Outcome::Missing && level == Outcome::Missing) return ResetSaves();

    if (options == Outcome::Loaded) {
        Log::Info("Load");
    } else {
        ResetOptions();
    }
    // A level that is missing or damaged but may be replaced leaves this false, and saving goes on
    // normally.
    progressUnread = level != Outcome::Loaded && !file.MayReplace();
    if (level != Outcome::Loaded) return ResetLevelProgress();

    // Old bees are converted first so that the repair checks them too. Ids are given out last, to
    // the roster that the repair leaves.
    main.ConventOldSavesBee();
    RepairLoadedProgress();
    main.InitializeEnchantmentCache(main.CurrentStats.BeesData);
    // Without this the team enchantments would do nothing until the roster next changes.
    main.UpdateTeamMultipliers();
}

void SingletoneSave::RepairLoadedProgress() {
    const std::set<std::string_view> faults = RepairProgress(SingletoneMain::Stats());
    if (faults.empty()) return;
    Log::Warning(fmt::format("The save made no sense and was repaired: {}", fmt::join(faults, "; ")));
    // Must be set before Write, which makes the copy before it commits the repaired progress.
    originalToSetAside = true;
    Write();
}

void SingletoneSave::Save(bool saveField) {
    GameplayStats& stats = SingletoneMain::Stats();
    // Once set, the flag stays set for the life of this object: after Save(false), the Save(true)
    // on quitting still stores an empty field.
    fieldDiscarded |= !saveField;
    if (fieldDiscarded) {
        stats.CurrentCellsInfoList.clear();
    } else if (Field::Instance) {
        Field::Instance->SaveToInfoList();
    }
    Write();
}

void SingletoneSave::Write() {
    if (progressUnread) return Log::Error("Nothing was saved: the progress on the device could not be read");
    SaveFile file;
    if (originalToSetAside) file.SetAsideCopy();
    // While the file may not be replaced the flag stays up, so the next Write tries the copy
    // again.
    if (file.MayReplace()) originalToSetAside = false;
    file.Put("Option", currentOption).Put("Level", SingletoneMain::Stats()).Commit();
}

void SingletoneSave::SetCurrentOption(Options value) {
    currentOption = value;
    Save(true);
}

void SingletoneSave::ResetOptions() { currentOption = Options::Defaults(); }

void SingletoneSave::ResetLevelProgress() { SingletoneMain::Stats() = GameplayStats::NewGame(); }

void SingletoneSave::ResetSaves() {
    Log::Info("Load resets");
    ResetOptions();
    ResetLevelProgress();
    Preferences::DeleteAll();
}
