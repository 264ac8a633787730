/*
 * Turns the master data JSON into records. The list types call ReadList, which has the JSON
 * library convert each element through the from_json of its row type, and that reads the members
 * one by one with ReadMember.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "roomstages/framework/MaItemAsset.h"
#include "roomstages/framework/MaItemModels.h"
#include "roomstages/framework/MaStageAsset.h"
#include "roomstages/framework/MaStageModels.h"
#include "shell/data/RecordReader.h"

namespace {
// A list member of a data asset; missing keeps the list empty, anything else but a list throws.
template <class T>
void ReadList(const nlohmann::json& j, const char* name, std::vector<T>& list) {
    auto it = j.find(name);
    // A null member counts as missing. So does a document that is not an object, because find then
    // gives end().
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw std::runtime_error(std::string("member \"") + name + "\" is not a list");
    // The whole list is converted before it is assigned, so a row that throws leaves the old list
    // as it was.
    list = it->get<std::vector<T>>();
}
}  // namespace

void from_json(const nlohmann::json& j, MaItemModel& r) {
    ReadMember(j, "id", r.id);
    ReadMember(j, "name_jp", r.name_jp);
    ReadMember(j, "name_en", r.name_en);
}

void from_json(const nlohmann::json& j, MaItemModels& r) {
    ReadList(j, "maItemModels", r.maItemModels);
}

// Reads the same member name as MaItemModels, so one document fits both types.
void from_json(const nlohmann::json& j, MaItemAsset& r) {
    ReadList(j, "maItemModels", r.maItemModels);
}

void from_json(const nlohmann::json& j, MaStageModel& r) {
    ReadMember(j, "id", r.id);
    ReadMember(j, "name_jp", r.name_jp);
    ReadMember(j, "description_jp", r.description_jp);
    ReadMember(j, "hint1_jp", r.hint1_jp);
    ReadMember(j, "hint2_jp", r.hint2_jp);
    ReadMember(j, "hint3_jp", r.hint3_jp);
    ReadMember(j, "name_en", r.name_en);
    ReadMember(j, "description_en", r.description_en);
    ReadMember(j, "hint1_en", r.hint1_en);
    ReadMember(j, "hint2_en", r.hint2_en);
    ReadMember(j, "hint3_en", r.hint3_en);
}

void from_json(const nlohmann::json& j, MaStageModels& r) {
    ReadList(j, "maStageModels", r.maStageModels);
}

void from_json(const nlohmann::json& j, MaStageAsset& r) {
    ReadList(j, "maStageModels", r.maStageModels);
}
