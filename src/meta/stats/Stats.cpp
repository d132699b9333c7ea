/*
 * Gives typed access to one `FStats` record, where whole numbers end up as floats and dates as
 * text. `BeginPlay` loads the record and sets the key that `Save` writes to; the calls in between
 * work on the copy in memory.
 */
#include "meta/stats/Stats.h"

#include "framework/core/Persistence.h"
#include "framework/core/Saturate.h"

namespace Tolvex {

void Stats::BeginPlay(std::string statsSaveKey) {
    MySaveKey = std::move(statsSaveKey);
    MyStats = Load(MySaveKey);
}

FStats Stats::Load(const std::string& saveKey) {
    return Persistence::GetEncrypted<std::optional<FStats>>(saveKey, std::nullopt).value_or(FStats::New());
}

void Stats::Save() const {
    if (MyStats) Persistence::SaveEncrypted(MySaveKey, *MyStats);
}

// The answer can differ from `value`, as a float holds every whole number exactly only up to
// 16777216: 16777217 comes back as 16777216.
int Stats::Set_INT(std::string_view key, int value) {
    return Saturate::Round(Set_FLOAT(key, static_cast<float>(value)));
}

float Stats::Set_FLOAT(std::string_view key, float value) { return MyStats ? MyStats->SetFloatStat(key, value) : 0; }

std::string Stats::Set_STRING(std::string_view key, std::string value) {
    return MyStats ? MyStats->SetStringStat(key, std::move(value)) : "";
}

// Reading the text back gives the caller the same date that a later `Get_DT` will give.
DateTime Stats::Set_DT(std::string_view key, DateTime value) {
    Set_STRING(key, value.GeneralText());
    return Get_DT(key);
}

int Stats::Get_INT(std::string_view key) const { return Saturate::Round(Get_FLOAT(key)); }
float Stats::Get_FLOAT(std::string_view key) const { return MyStats ? MyStats->GetFloat(key) : 0; }
std::string Stats::Get_STR(std::string_view key) const { return MyStats ? MyStats->GetString(key) : ""; }
DateTime Stats::Get_DT(std::string_view key) const { return DateTime::Parse(Get_STR(key)).value_or(DateTime()); }

}  // namespace Tolvex
