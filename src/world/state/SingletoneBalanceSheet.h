#pragma once

#include <string>
#include <vector>

#include "framework/core/AManager.h"
#include "world/records/CellKinds.h"

/// Answers the game's numbers from five comma-separated tables. Most have a column for each world; the upgrade table
/// has one for each upgrade level. Beyond a table's end its last row or column serves.
class SingletoneBalanceSheet final : public Tolvex::AManager<SingletoneBalanceSheet> {
public:
    static constexpr char LineSeperater = '\n';
    static constexpr char FieldSeperator = ',';

    /// The honey that opens a closed cell.
    float GetHealthForCell(int level);
    // Where a world is given, it counts only while there is no game state to ask.
    float GetHealthForEgg(int level, EggRare eggRare, int world);
    float GetSurptizeReward(int level, int world);
    /// Per cent, from Common to Enchanted and then the surprise egg.
    std::vector<float> GetListOfChanses(int world);
    /// The pollen of a full flower.
    float GetFlowerLevel(int level);

    // A multiplier is that of the given upgrade level; a price is that of the step to the next.
    float GetMultiplayerUpdateForPlayerSpeed(int level) { return GetDataFromUpdateCSV(5, level); }
    float GetPriceUpdateForPlayerSpeed(int level) { return GetDataFromUpdateCSV(7, level); }
    float GetMultiplayerUpdateForHoneyConversation(int level) { return GetDataFromUpdateCSV(9, level); }
    float GetPriceUpdateForHoneyConversation(int level) { return GetDataFromUpdateCSV(11, level); }
    float GetMultiplayerUpdateForWorkerSpeed(int level) { return GetDataFromUpdateCSV(13, level); }
    float GetPriceUpdateForWorkerSpeed(int level) { return GetDataFromUpdateCSV(15, level); }
    float GetMultiplayerUpdateForWorkerCapacity(int level) { return GetDataFromUpdateCSV(17, level); }
    float GetPriceUpdateForWorkerCapacity(int level) { return GetDataFromUpdateCSV(19, level); }

    // Gifts and bots have no table of their own.
    void GetForGift(int /*level*/) {}
    void GetParamForBeeBot(int /*level*/) {}

    /// The first world's Epic egg of level 6 has a fixed price, whatever a table or a layout says.
    static bool IsFixedPriceEgg(int level, EggRare eggRare, int world) {
        return world == 1 && level == 6 && eggRare == EggRare::Epic;
    }
    static constexpr float kFixedEggPrice = 300;

    // The tables' texts. A table is split into rows when it is first read after its text was set.
    void SetCellHealthCSV(std::string text) { Replace(cellHealthCSV, cellHealthRows, std::move(text)); }
    void SetEggHealthCSV(std::string text) { Replace(eggHealthCSV, eggHealthRows, std::move(text)); }
    void SetListOfChansesCSV(std::string text) { Replace(ListOfChansesCSV, ListOfChansesRows, std::move(text)); }
    void SetFlowerCSV(std::string text) { Replace(flowerCSV, flowerRows, std::move(text)); }
    void SetUpdatesCSV(std::string text) { Replace(updatesCSV, updatesRows, std::move(text)); }

private:
    /// Views into a table's text.
    using Table = std::vector<std::vector<std::string_view>>;

    static void Replace(std::string& text, Table& rows, std::string value) {
        rows.clear();
        text = std::move(value);
    }
    static const Table& Split(const std::string& text, Table& rows);
    static float Lookup(const Table& rows, int row, int column);
    static float ParseFloatValue(std::string_view value);
    float GetDataFromUpdateCSV(int UpdateCoeffIdx, int Lvl);

    std::string cellHealthCSV, eggHealthCSV, ListOfChansesCSV, flowerCSV, updatesCSV;
    Table cellHealthRows, eggHealthRows, ListOfChansesRows, flowerRows, updatesRows;
};
