#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/LeaderBoard.h"
#include "game/services/LoginInfo.h"
#include "game/services/RankResponse.h"
#include "sdk/leaderboard/LeaderboardServer.h"

namespace game {

/// The client of the game's own leaderboard server: it logs in with the stored user, uploads
/// the player's totals and fetches ranked lists. Nothing in the game starts it: Init does
/// nothing, so it never logs in and every upload and fetch is dropped. Kept across scenes.
///
/// Every request goes to m_baseUrl + path + "?package_name=" + the bundle id + extra query, with
/// "Content-Type: application/json"; query values are percent-encoded. A reply is accepted when
/// its envelope has status 1 and code 0.
class LeaderBoardManager : public engine::Behaviour {
    ENGINE_COMPONENT(LeaderBoardManager)

public:
    static constexpr const char* KEY_USER = "leader_board_user";
    static constexpr const char* KEY_READY = "leader_board_ready";
    /// The server's address (a build setting).
    static constexpr const char* BASE_URL = "https://leaderboard.qelt.invalid";
    static constexpr double LOGIN_RETRY_SECONDS = 1.0;

    /// The first instance made.
    static inline engine::Ref<LeaderBoardManager> api;
    /// Raised after a successful login.
    static inline engine::Event<> loginEvent;
    /// Raised when a board fetch ends, with the patched board or none.
    static inline engine::Event<LeaderBoard, const std::optional<RankResponse>&> rankEvent;

    /// The leaderboard server's address, scheme and host, with no trailing slash.
    std::string m_baseUrl = BASE_URL;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Does nothing: the game never logs in.
    void Init() {}
    /// Logs in, retrying every second while the server cannot be reached or rejects it
    /// (nothing in the game calls it).
    void Login();
    /// When logged in, fetches the board of that order.
    void LoadBoard(LeaderBoard type);
    /// When logged in, uploads the player's totals.
    void UpdateData();
    /// When a user is known, uploads its name and avatar.
    void UpdateInfo();
    void SaveData();
    void LoadData();
    /// base + path + "?package_name=" + bundle id + param.
    std::string GetUrl(const std::string& path, const std::string& param = "") const;

    bool ready() const { return m_login && m_firsTime; }
    bool loggedIn() const { return m_login; }
    const std::optional<LoginInfo>& user() const { return m_user; }

    /// Percent-encodes a query value (letters, digits and "-._~" stay).
    static std::string Escape(const std::string& value);

private:
    using Response = sdk::LeaderboardServer::Response;
    /// The reply's envelope: false when the body is no envelope at all.
    struct Envelope {
        bool accepted = false;
        nlohmann::json data;
    };
    static bool ReadEnvelope(const std::string& body, Envelope& envelope);
    static bool Delivered(const Response& response) { return response.status > 0 && response.status < 400; }
    static std::string Failure(const Response& response);
    std::shared_ptr<sdk::Task<Response>> Post(const std::string& path, std::string body) const;

    engine::Routine ILogin();
    engine::Routine IUpdateData(std::shared_ptr<sdk::Task<Response>> request);
    engine::Routine IUpdateInfo(std::shared_ptr<sdk::Task<Response>> request);
    engine::Routine ILoadBoard(LeaderBoard type, std::shared_ptr<sdk::Task<Response>> request);

    bool m_login = false;
    std::optional<LoginInfo> m_user;
    bool m_firsTime = false;
};

}  // namespace game
