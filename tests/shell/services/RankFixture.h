#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/scene/Scene.h"
#include "engine/web/LoopbackHttpServer.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/PlayerData.h"
#include "shell/services/BackController.h"
#include "shell/services/RankingSettings.h"
#include "tests/TempFolder.h"

// A game on the desktop stand-in SDK with the ranking client in a stage scene, talking to a
// server on loopback. The wall-clock caps only keep a fault from hanging the suite.
struct RankFixture {
    using Server = engine::LoopbackHttpServer;

    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    engine::StandInSdk& sdk = engine.Global<engine::StandInSdk>();
    std::unique_ptr<Server> server;
    int rankEvents = 0;
    engine::Subscription onGetRank = GlobalEventHandle::OnGetRank().Subscribe([this] { ++rankEvents; });

    RankFixture() { RankingSettings::Current().SetTimeout(std::chrono::seconds(3)); }

    engine::Scene* Scene(const std::string& name) {
        return engine.scenes().CreateEmpty(name, engine::LoadSceneMode::Single);
    }
    BackController* MakeClient(engine::Scene* scene) {
        return scene->CreateRoot(BackController::ObjectName)->AddComponent<BackController>();
    }
    void Serve(Server::Handler handler) {
        server = std::make_unique<Server>(std::move(handler));
        server->Start();
        RankingSettings::Current().SetBaseUrl(server->BaseUrl());
    }
    void Answer(int status, std::string body) {
        Serve([status, body](const Server::Request&) {
            Server::Response r;
            r.status = status;
            r.body = body;
            return r;
        });
    }
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds cap = std::chrono::seconds(8)) {
        auto end = std::chrono::steady_clock::now() + cap;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::size_t Replies() {
        std::size_t n = 0;
        for (auto& l : engine.trace().Lines())
            if (l.kind == "http" && l.details.rfind("reply ", 0) == 0) ++n;
        return n;
    }
    // Frames until `count` replies have reached the game, and one more for the routines to run.
    bool RunUntilReplies(std::size_t count) {
        bool ok = RunUntil([&] { return Replies() >= count; });
        engine.RunFrame();
        return ok;
    }
    std::vector<std::string> Lines(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& l : engine.trace().Lines())
            if (l.kind == kind) out.push_back(l.details);
        return out;
    }
    PlayerData& player() { return PlayerData::Instance(); }
    // A player already known to the ranking, so every change shows.
    void KnownPlayer() {
        player().InRank = true;
        player().Rank = 7;
        player().IsGetRank = true;
    }
};
