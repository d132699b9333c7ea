#pragma once

#include "platform/storage/FileSystem.h"
#include "platform/storage/JsonForm.h"
#include "play/PlayTest.h"
#include "world/state/SingletoneSave.h"

/// The whole game, and its save file as text.
class SaveTest : public PlayTest {
protected:
    static constexpr float kHoney = 4321, kCrystals = 77;

    /// Boots a player who is part of the way through world 7 with two bees, and saves.
    void BootMidWorld() {
        BootWith([](GameplayStats& stats) {
            stats._world = 7;
            stats._honey = kHoney;
            stats._crystals = kCrystals;
            stats.BeesData = {MakeBeeData(BeeRareType::Epic), MakeBeeData(BeeRareType::Rare)};
        });
        ClearWayTo(4);
        MakeCell(3, 5, CellState::Flower);
        MakeCell(4, 5, CellState::Egg);
        SingletoneSave::I().Save(true);
    }

    std::filesystem::path PathOf(const std::string& suffix = "") { return outside.dataFolder / ("save.json" + suffix); }
    std::optional<std::string> Text(const std::string& suffix = "") { return disk.Read(PathOf(suffix)); }

    /// Leaves `text` as the only save in the data folder.
    void PutSave(std::string_view text) {
        for (const auto& file : disk.List(outside.dataFolder)) {
            if (file.filename().string().starts_with("save.json")) disk.Remove(file);
        }
        disk.Write(PathOf(), text);
    }

    static std::string Replaced(std::string text, std::string_view old, std::string_view with) {
        return text.replace(text.find(old), old.size(), with);
    }

    Disk disk;
};
