/*
 * Talks to the leaderboard server through tasks that coroutines poll once per frame until they
 * complete. Login stores the user it receives, and that user's id then goes into the uploads and
 * board fetches. Replies pass two checks: Delivered looks at the HTTP status, then ReadEnvelope at
 * the JSON wrapper. Results leave through the static loginEvent and rankEvent, so listeners need
 * no pointer to the manager. User and ready flag are kept in the settings store between runs.
 */
#include "game/services/LeaderBoardManager.h"

#include <cctype>
#include <cstdio>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/MainModel.h"
#include "game/services/LeaderBoardRequests.h"

namespace game {

namespace {

constexpr const char* LOG_PREFIX = "=========Leader Board - ";

// Gives the text sent as order_by. The switch covers the three enumerators, so the empty string
// after it is reached only by a value cast from outside them.
const char* OrderName(LeaderBoard type) {
    switch (type) {
        case LeaderBoard::Level:
            return "level";
        case LeaderBoard::Coin:
            return "coin";
        case LeaderBoard::Skin:
            return "skin";
    }
    return "";
}

}  // namespace

void LeaderBoardManager::Fields(engine::FieldVisitor& v) { v.Field("m_baseUrl", m_baseUrl); }

void LeaderBoardManager::Awake() {
    // The first instance keeps the role; a later one does not replace it while api is still set.
    if (!api) api = this;
    // Persistence is requested only for an object at the root of the scene; one with a parent is
    // left to that parent's lifetime.
    if (gameObject().transform().parent() == nullptr) engine::Engine::DontDestroyOnLoad(gameObject());
    LoadData();
}

// Works byte by byte, so a UTF-8 character becomes several escapes: "a b" gives "a%20b" and "é"
// gives "%C3%A9". The loop variable is unsigned because isalnum is undefined for negative values,
// and because a sign-extended byte would print more than two hex digits.
std::string LeaderBoardManager::Escape(const std::string& value) {
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Holds the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The param text is appended as it is, so the caller must start it with "&" and escape its values
// beforehand.
std::string LeaderBoardManager::GetUrl(const std::string& path, const std::string& param) const {
    return m_baseUrl + path + "?package_name=" + Escape(engine::Device::packageName) + param;
}

// The return value says whether the body has the envelope's shape, not whether the server agreed.
// Status 1 with code 5 returns true with accepted false, while a body without an integer code
// returns false and leaves envelope untouched.
bool LeaderBoardManager::ReadEnvelope(const std::string& body, Envelope& envelope) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("status") || !json["status"].is_number_integer() ||
        !json.contains("code") || !json["code"].is_number_integer())
        return false;
    envelope.accepted = json["status"].get<int64_t>() == 1 && json["code"].get<int64_t>() == 0;
    envelope.data = json.contains("data") ? json["data"] : nlohmann::json();
    return true;
}

// The transport's own error text wins; without one the status is used, so a 404 reads "HTTP 404".
std::string LeaderBoardManager::Failure(const Response& response) {
    if (!response.error.empty()) return response.error;
    return "HTTP " + std::to_string(response.status);
}

std::shared_ptr<sdk::Task<LeaderBoardManager::Response>> LeaderBoardManager::Post(const std::string& path,
                                                                                  std::string body) const {
    return sdk::LeaderboardServer::Get().Send(
        {"POST", GetUrl(path), {{"Content-Type", "application/json"}}, std::move(body)});
}

// ---- Stored user -----------------------------------------------------------------------------

void LeaderBoardManager::SaveData() {
    if (!m_user) return;
    engine::SettingsStore::SetString(KEY_USER, engine::JsonRecord::ToText(*m_user));
    // The ready key is written only once the flag is set and is not removed here, since LoadData
    // looks at whether the key exists and not at its value.
    if (m_firsTime) engine::SettingsStore::SetInt(KEY_READY, 1);
}

void LeaderBoardManager::LoadData() {
    if (engine::SettingsStore::HasKey(KEY_USER)) {
        LoginInfo user;
        // Text that cannot be read as a LoginInfo leaves m_user empty, and the next login then
        // goes out without an id.
        if (engine::JsonRecord::FromText(engine::SettingsStore::GetString(KEY_USER, "{}"), user, KEY_USER))
            m_user = user;
    }
    m_firsTime = engine::SettingsStore::HasKey(KEY_READY);
}

// ---- Login -----------------------------------------------------------------------------------

void LeaderBoardManager::Login() { StartCoroutine(ILogin()); }

// Loops until a login is accepted or the answer is no envelope. The body is rebuilt on each pass,
// so it carries whatever user is known at that moment.
engine::Routine LeaderBoardManager::ILogin() {
    while (true) {
        LoginRequest body;
        if (m_user) body.user_id = m_user->user_id;
        std::shared_ptr<sdk::Task<Response>> request = Post("/user/login", engine::JsonRecord::ToText(body));
        while (!request->IsCompleted()) co_await engine::NextFrame();
        // A failed task is turned into a response with status 0, which Delivered rejects, so the
        // code below handles one kind of failure. The other coroutines here do the same.
        const Response response = request->IsSucceeded() ? request->Result() : Response{0, "", "no answer"};
        if (Delivered(response)) {
            Envelope envelope;
            if (!ReadEnvelope(response.body, envelope)) {
                engine::Log::Warning(std::string(LOG_PREFIX) + "Login answer is no envelope; no retry");
                co_return;
            }
            LoginInfo user;
            if (envelope.accepted && engine::JsonRecord::Read(envelope.data, user)) {
                // The flag and the user must be set before UpdateData, which returns at once
                // without them. The event comes last, so its listeners find the login state
                // complete.
                m_login = true;
                m_user = user;
                SaveData();
                UpdateData();
                loginEvent.Invoke();
                co_return;
            }
            m_login = false;
        }
        // Reached both when nothing was delivered and when the server refused the login, so both
        // are tried again after the same pause.
        co_await engine::WaitSeconds(LOGIN_RETRY_SECONDS);
    }
}

// ---- Uploads ---------------------------------------------------------------------------------

void LeaderBoardManager::UpdateData() {
    if (!m_login || !m_user) return;
    engine::Log::Info(std::string(LOG_PREFIX) + "Start update data...");
    UpdateDataRequest body;
    body.user_id = m_user->user_id;
    body.total_criteria.level = MainModel::GetMapLevel();
    body.total_criteria.point = 0;
    body.total_criteria.skin = static_cast<int>(MainModel::unlockSkins.size());
    body.total_criteria.coin = MainModel::totalCoin;
    // The totals are turned into text and sent before the coroutine starts; it only waits for the
    // answer, and later changes to MainModel do not reach this upload.
    StartCoroutine(IUpdateData(Post("/leaderboard/update", engine::JsonRecord::ToText(body))));
}

engine::Routine LeaderBoardManager::IUpdateData(std::shared_ptr<sdk::Task<Response>> request) {
    while (!request->IsCompleted()) co_await engine::NextFrame();
    const Response response = request->IsSucceeded() ? request->Result() : Response{0, "", "no answer"};
    if (!Delivered(response)) {
        engine::Log::Info(std::string(LOG_PREFIX) + "Update data error::" + Failure(response));
        co_return;
    }
    Envelope envelope;
    if (ReadEnvelope(response.body, envelope) && envelope.accepted) {
        // The first accepted upload makes ready() true. The flag has to be set before SaveData,
        // which writes the ready key only when it is set.
        m_firsTime = true;
        SaveData();
    }
    engine::Log::Info(std::string(LOG_PREFIX) + "Update data result::" + response.body);
}

// Unlike UpdateData this needs no login in the current run; a user restored from the settings
// store is enough.
void LeaderBoardManager::UpdateInfo() {
    if (!m_user) return;
    engine::Log::Info(std::string(LOG_PREFIX) + "Start update info...");
    UpdateInfoRequest body{m_user->user_id, m_user->name, m_user->avatar};
    StartCoroutine(IUpdateInfo(Post("/user/update", engine::JsonRecord::ToText(body))));
}

engine::Routine LeaderBoardManager::IUpdateInfo(std::shared_ptr<sdk::Task<Response>> request) {
    while (!request->IsCompleted()) co_await engine::NextFrame();
    const Response response = request->IsSucceeded() ? request->Result() : Response{0, "", "no answer"};
    if (Delivered(response)) {
        engine::Log::Info(std::string(LOG_PREFIX) + "Update info result::" + response.body);
    } else {
        engine::Log::Info(std::string(LOG_PREFIX) + "Update info error::" + Failure(response));
    }
}

// ---- Boards ----------------------------------------------------------------------------------

void LeaderBoardManager::LoadBoard(LeaderBoard type) {
    if (!m_login || !m_user) return;
    engine::Log::Info(std::string(LOG_PREFIX) + "Start get board...");
    // The id comes from the server and is escaped; the order name is one of the fixed words above.
    // A user "u 1" on the coin board gives "&user_id=u%201&order_by=coin".
    const std::string query = "&user_id=" + Escape(m_user->user_id) + "&order_by=" + OrderName(type);
    auto request = sdk::LeaderboardServer::Get().Send(
        {"GET", GetUrl("/leaderboard/list", query), {{"Content-Type", "application/json"}}, ""});
    StartCoroutine(ILoadBoard(type, request));
}

engine::Routine LeaderBoardManager::ILoadBoard(LeaderBoard type, std::shared_ptr<sdk::Task<Response>> request) {
    while (!request->IsCompleted()) co_await engine::NextFrame();
    const Response response = request->IsSucceeded() ? request->Result() : Response{0, "", "no answer"};
    if (!Delivered(response)) {
        engine::Log::Info(std::string(LOG_PREFIX) + "Get board error::" + Failure(response));
        // Listeners get an empty optional, which tells them that the fetch ended without a board.
        rankEvent.Invoke(type, std::nullopt);
        co_return;
    }
    engine::Log::Info(std::string(LOG_PREFIX) + "Get board result::" + response.body);
    Envelope envelope;
    if (!ReadEnvelope(response.body, envelope)) co_return;
    RankResponse board;
    if (!envelope.accepted || !engine::JsonRecord::Read(envelope.data, board)) {
        rankEvent.Invoke(type, std::nullopt);
        co_return;
    }
    // Changes the board in place before it is handed out, so listeners receive the list as this
    // call leaves it.
    board.FakeReatime(type);
    rankEvent.Invoke(type, board);
}

}  // namespace game
