/*
 * Fills the table records from JSON rows, one from_json overload per record type. The JSON library
 * finds these by argument-dependent lookup, so each must stay in its record's namespace.
 * ReadMember does the checking, and the quoted names must match the table's members exactly, since
 * a misspelt one silently leaves the default.
 */
#include "shell/data/Item.h"
#include "shell/data/Language.h"
#include "shell/data/RecordReader.h"
#include "shell/data/Sign.h"
#include "shell/data/Stage.h"
#include "shell/data/Tutorial.h"

void from_json(const nlohmann::json& j, Item& r) {
    ReadMember(j, "ID", r.ID);
    ReadMember(j, "Icon", r.Icon);
    ReadMember(j, "Name", r.Name);
}

void from_json(const nlohmann::json& j, Language& r) {
    ReadMember(j, "ID", r.ID);
    ReadMember(j, "Code", r.Code);
    ReadMember(j, "Msg", r.Msg);
}

void from_json(const nlohmann::json& j, Sign& r) {
    ReadMember(j, "ID", r.ID);
    ReadMember(j, "RewardType", r.RewardType);
    // RewardID is text and RewardValue a number; a quoted "5" for the value throws and is not
    // converted.
    ReadMember(j, "RewardID", r.RewardID);
    ReadMember(j, "RewardValue", r.RewardValue);
}

void from_json(const nlohmann::json& j, Stage& r) {
    ReadMember(j, "SceneID", r.SceneID);
    ReadMember(j, "StageID", r.StageID);
    ReadMember(j, "IsEndStage", r.IsEndStage);
    ReadMember(j, "StageIcon", r.StageIcon);
    ReadMember(j, "Hint", r.Hint);
    ReadMember(j, "Answer", r.Answer);
    ReadMember(j, "ClearSprite", r.ClearSprite);
    ReadMember(j, "ClearSound", r.ClearSound);
    ReadMember(j, "OutSprite1", r.OutSprite1);
    ReadMember(j, "OutSound1", r.OutSound1);
    ReadMember(j, "OutSprite2", r.OutSprite2);
    ReadMember(j, "OutSound2", r.OutSound2);
    ReadMember(j, "OutSprite3", r.OutSprite3);
    ReadMember(j, "OutSound3", r.OutSound3);
    // The lists stay raw text here; splitting them is left to their users.
    ReadMember(j, "DefaultItems", r.DefaultItems);
    ReadMember(j, "TapItems", r.TapItems);
    ReadMember(j, "Tutorials", r.Tutorials);
}

void from_json(const nlohmann::json& j, Tutorial& r) {
    ReadMember(j, "ID", r.ID);
    ReadMember(j, "NextStep", r.NextStep);
    // Positions and scales are read as strings too, so a JSON array in their place throws.
    ReadMember(j, "LogPos", r.LogPos);
    ReadMember(j, "LogScale", r.LogScale);
    ReadMember(j, "LogMsg", r.LogMsg);
    ReadMember(j, "ArrowPos", r.ArrowPos);
    ReadMember(j, "ArrowScale", r.ArrowScale);
    ReadMember(j, "ArrowEndPos", r.ArrowEndPos);
}
