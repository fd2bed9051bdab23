/*
 * Runs the leaderboard manager against a recording server, so a test decides when each request is
 * answered and with what. A typical test makes a manager, starts a login or a fetch, steps frames,
 * answers the oldest step of the exchange and steps frames again before it looks at the result.
 * Requests are read from the server's sent list, while raised events land in the fixture's ranks
 * and logins. The last two tests leave the manager out: one patches a board directly, the other
 * asks the desktop server for its replies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "game/frame/MainModel.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/RankResponse.h"
#include "sdk/StandInSettings.h"
#include "sdk/leaderboard/DesktopLeaderboardServer.h"
#include "sdk/leaderboard/RecordingLeaderboardServer.h"

using game::LeaderBoard;
using game::LeaderBoardManager;
using game::RankInfo;
using game::RankResponse;
using Json = nlohmann::json;

namespace {

// Builds the reply wrapper as text, with message left empty. Passing nullptr as data writes a JSON
// null, so Envelope(0, 3, nullptr) is a rejection with code 3 and no payload.
std::string Envelope(int status, int code, Json data) {
    return Json{{"status", status}, {"code", code}, {"message", ""}, {"data", data}}.dump();
}
// One board row as the server would send it, in JSON. The rank is given by the caller here, unlike
// in Info, and point stays 0.
Json Row(const std::string& name, int rank, int level, int coin, int skin = 1) {
    return {{"name", name},
            {"avatar", "0"},
            {"rank", rank},
            {"criteria", {{"level", level}, {"point", 0}, {"skin", skin}, {"coin", coin}}}};
}
// The same kind of row as a struct, for tests that skip the JSON step. Rank is not set, so the
// ranks those tests expect must come from the patch itself.
RankInfo Info(const std::string& name, int level, int coin, int skin = 1) {
    RankInfo row;
    row.name = name;
    row.criteria.level = level;
    row.criteria.coin = coin;
    row.criteria.skin = skin;
    return row;
}
// Joins name and rank, as in "Ace#1", so that one vector comparison checks the order, the ranks
// and the length of a board together.
std::vector<std::string> Names(const RankResponse& board) {
    std::vector<std::string> names;
    for (const RankInfo& row : board.top_users) names.push_back(row.name + "#" + std::to_string(row.rank));
    return names;
}

class LeaderBoardTest : public ::testing::Test {
protected:
    // The events are static and outlive a fixture, while the callbacks capture this. Clearing has
    // to come before AddCallback: it drops callbacks that point to an earlier fixture without
    // removing the new ones.
    void SetUp() override {
        sdk::LeaderboardServer::Set(server);
        game::MainModel::ResetState();
        engine::Device::packageName = "com.qelt.run";
        LeaderBoardManager::loginEvent.Clear();
        LeaderBoardManager::rankEvent.Clear();
        LeaderBoardManager::rankEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(LeaderBoard, const std::optional<RankResponse>&)>(
                [this](LeaderBoard type, const std::optional<RankResponse>& data) {
                    ranks.push_back({type, data});
                }));
        LeaderBoardManager::loginEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                   std::function<void()>([this] { ++logins; }));
    }
    // The base address is assigned after AddComponent has returned, so it is in place for requests
    // started by the test but not for work done while the component is being added.
    LeaderBoardManager& Make() {
        auto* manager = engine::GameObject::Create("leader-board").AddComponent<LeaderBoardManager>();
        manager->m_baseUrl = "https://board.test";
        return *manager;
    }
    // Brings a manager through an accepted login: one frame sends the request, the answer is
    // given, and two more frames let it be handled. The sent list is then cleared, so a test finds
    // its own first request at index 0 instead of the login and the upload that follows it.
    LeaderBoardManager& LoggedIn(const std::string& id = "u-1") {
        LeaderBoardManager& manager = Make();
        manager.Login();
        harness.Frames(1);
        server->AnswerNext(200, Envelope(1, 0, {{"user_id", id}, {"name", "Me"}, {"avatar", 2}}));
        harness.Frames(2);
        server->sent.clear();
        return manager;
    }

    engine::Harness harness;
    engine::LogCapture log;
    // Shared with the code under test through Set; the fixture keeps its own pointer to answer
    // requests and read what was sent.
    std::shared_ptr<sdk::RecordingLeaderboardServer> server = std::make_shared<sdk::RecordingLeaderboardServer>();
    // One entry for each raise of the rank event. An entry with an empty optional means the event
    // was raised without data, which differs from no entry at all.
    std::vector<std::pair<LeaderBoard, std::optional<RankResponse>>> ranks;
    int logins = 0;
};

// The game never logs in: uploads and fetches are dropped, nothing is sent or raised.
TEST_F(LeaderBoardTest, WithoutALoginNothingIsSentOrRaised) {
    LeaderBoardManager& manager = Make();
    manager.Init();
    manager.UpdateData();
    manager.LoadBoard(LeaderBoard::Level);
    // Several frames pass before the checks, so a request that was merely deferred would show up
    // too.
    harness.Frames(3);
    EXPECT_TRUE(server->sent.empty());
    EXPECT_TRUE(ranks.empty());
    EXPECT_FALSE(engine::SettingsStore::HasKey(LeaderBoardManager::KEY_USER));
}

// A login retries every second through failures and rejections; once accepted it stores the
// user, uploads the totals and announces itself.
TEST_F(LeaderBoardTest, ALoginRetriesUntilAcceptedThenStoresTheUserAndUploads) {
    LeaderBoardManager& manager = Make();
    manager.Login();
    harness.Frames(1);
    ASSERT_EQ(server->sent.size(), 1u);
    // The reference points into the sent list, so it is read only before the next request is
    // recorded, when the elements may move.
    const sdk::LeaderboardServer::Request& first = server->sent[0].request;
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.url, "https://board.test/user/login?package_name=com.qelt.run");
    EXPECT_EQ(first.body, R"({"user_id":""})");
    ASSERT_EQ(first.headers.size(), 1u);
    EXPECT_EQ(first.headers[0], (std::pair<std::string, std::string>{"Content-Type", "application/json"}));

    // Status 0 with an error text plays a connection that failed before any HTTP answer arrived.
    server->AnswerNext(0, "", "connection refused");
    harness.Step(0.5);
    EXPECT_EQ(server->sent.size(), 1u) << "a second before the retry";
    // 0.5 + 0.6 makes 1.1 seconds since the failure, just past the one-second wait, so the second
    // request is now due.
    harness.Step(0.6);
    ASSERT_EQ(server->sent.size(), 2u);
    // HTTP succeeds here, but the envelope's own status is 0, so the login counts as rejected and
    // must follow the same retry path.
    server->AnswerNext(200, Envelope(0, 3, nullptr));
    harness.Step(1.1);
    ASSERT_EQ(server->sent.size(), 3u) << "a rejection retries too";
    EXPECT_FALSE(manager.loggedIn());

    // The totals change while the third login is still unanswered. The upload must therefore read
    // them when it is built: saving map level 6 gives level 7 in the body, and coin is 4321.
    game::MainModel::totalCoin = 4321;
    game::MainModel::SaveMapLevel(6);
    server->AnswerNext(200, Envelope(1, 0, {{"user_id", "u-9"}, {"name", "Me"}, {"avatar", 2}}));
    harness.Frames(2);
    EXPECT_TRUE(manager.loggedIn());
    EXPECT_EQ(logins, 1);
    // The stored text is compared literally, so the key order user_id, name, avatar is part of the
    // expectation.
    EXPECT_EQ(engine::SettingsStore::GetString(LeaderBoardManager::KEY_USER),
              R"({"user_id":"u-9","name":"Me","avatar":2})");
    ASSERT_EQ(server->sent.size(), 4u);
    EXPECT_EQ(server->sent[3].request.url, "https://board.test/leaderboard/update?package_name=com.qelt.run");
    EXPECT_EQ(server->sent[3].request.body, R"({"user_id":"u-9","total_criteria":{"level":7,"point":0,"skin":)" +
                                                std::to_string(game::MainModel::unlockSkins.size()) +
                                                R"(,"coin":4321}})");
    // Being logged in is not enough to be ready: that flag, and its stored copy, follow only after
    // the upload has had its own accepted answer.
    EXPECT_FALSE(manager.ready());
    server->AnswerNext(200, Envelope(1, 0, nullptr));
    harness.Frames(2);
    EXPECT_TRUE(manager.ready());
    EXPECT_EQ(engine::SettingsStore::GetInt(LeaderBoardManager::KEY_READY, 0), 1);
}

// A login answer that is no envelope at all ends the attempts.
TEST_F(LeaderBoardTest, ALoginAnswerThatIsNoEnvelopeEndsTheAttempts) {
    LeaderBoardManager& manager = Make();
    manager.Login();
    harness.Frames(1);
    server->AnswerNext(200, "<html>busy</html>");
    // Three seconds would leave room for further attempts at the one-second pace, so a count still
    // at 1 shows that the retries have stopped.
    harness.Step(3.0);
    EXPECT_EQ(server->sent.size(), 1u);
    EXPECT_FALSE(manager.loggedIn());
}

// The stored user is read back by the next manager and its id sent with the login.
TEST_F(LeaderBoardTest, TheStoredUserIsLoggedInAgain) {
    // Stored before Make, because the manager is expected to hold the user as soon as it exists,
    // without a Login call.
    engine::SettingsStore::SetString(LeaderBoardManager::KEY_USER, R"({"user_id":"u-5","name":"Me","avatar":1})");
    LeaderBoardManager& manager = Make();
    ASSERT_TRUE(manager.user());
    EXPECT_EQ(manager.user()->user_id, "u-5");
    manager.Login();
    harness.Frames(1);
    EXPECT_EQ(server->sent.at(0).request.body, R"({"user_id":"u-5"})");
}

// A fetch: the query carries the escaped id and the order; the answer is patched with the
// live totals; failures and rejections raise no data, a body that is no envelope raises nothing.
TEST_F(LeaderBoardTest, BoardFetchesRaiseThePatchedBoardOrNone) {
    // The space and the ampersand would break the query if sent as they are; the expected address
    // carries them as %20 and %26.
    LeaderBoardManager& manager = LoggedIn("a b&c");
    game::MainModel::totalCoin = 500;
    manager.LoadBoard(LeaderBoard::Coin);
    // No frame is stepped between LoadBoard and this check: a fetch goes out within the call,
    // whereas a login needs a frame.
    ASSERT_EQ(server->sent.size(), 1u);
    EXPECT_EQ(server->sent[0].request.method, "GET");
    EXPECT_EQ(server->sent[0].request.url,
              "https://board.test/leaderboard/list?package_name=com.qelt.run&user_id=a%20b%26c&order_by=coin");
    // The server's own row says 0 coins, but the live total is 500. The patched order is Ace 900,
    // Me 500, Bo 100, and cutting back to the original two rows drops Bo.
    Json board = {{"top_users", {Row("Ace", 1, 10, 900), Row("Bo", 2, 9, 100)}}, {"current_user", Row("Me", 7, 1, 0)}};
    server->AnswerNext(200, Envelope(1, 0, board));
    harness.Frames(2);
    ASSERT_EQ(ranks.size(), 1u);
    ASSERT_TRUE(ranks[0].second);
    EXPECT_EQ(Names(*ranks[0].second), (std::vector<std::string>{"Ace#1", "Me#2"})) << "appended, sorted, trimmed";

    struct Case {
        int status;
        std::string body;
        bool raised;
    };
    // No connection, an HTTP error and a rejected envelope each raise the event once without data.
    // The last body is valid JSON but an array instead of an object, and it raises nothing.
    const Case cases[] = {{0, "", true}, {503, "down", true}, {200, Envelope(0, 9, nullptr), true}, {200, "[]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ranks.clear();
        manager.LoadBoard(LeaderBoard::Level);
        server->AnswerNext(c.status, c.body, c.status == 0 ? "timed out" : "");
        harness.Frames(2);
        ASSERT_EQ(ranks.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_FALSE(ranks[0].second);
        }
    }
}

// The live patch of a board.
TEST_F(LeaderBoardTest, ThePatchReplacesOrAppendsTheOwnRowAndKeepsTheLength) {
    game::MainModel::totalCoin = 300;
    game::MainModel::SaveMapLevel(4);  // map level 5
    struct Case {
        const char* what;
        LeaderBoard type;
        std::vector<RankInfo> rows;
        std::vector<std::string> expected;
    };
    // The own row enters each case with 300 coins and level 5. By coin that gives 900, 300, 200;
    // by level 9, 5, 2, cut to two rows; against levels 9 and 8 it comes last and is cut. In the
    // skin case a descending sort would have put B, with 9, before A, with 1.
    const Case cases[] = {
        {"own row replaced, re-sorted by coin",
         LeaderBoard::Coin,
         {Info("A", 9, 900), Info("Me", 1, 10), Info("B", 2, 200)},
         {"A#1", "Me#2", "B#3"}},
        {"appended and sorted in by level", LeaderBoard::Level, {Info("A", 9, 0), Info("B", 2, 0)}, {"A#1", "Me#2"}},
        {"below every row: appended, sorted last, removed",
         LeaderBoard::Level,
         {Info("A", 9, 0), Info("B", 8, 0)},
         {"A#1", "B#2"}},
        {"skin lists keep their order", LeaderBoard::Skin, {Info("A", 1, 0, 1), Info("B", 1, 0, 9)}, {"A#1", "B#2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RankResponse board;
        board.top_users = c.rows;
        // Starts with zero totals, so the checks below prove that current_user is refreshed as
        // well, even where its row is cut from the list.
        board.current_user = Info("Me", 0, 0);
        board.FakeReatime(c.type);
        EXPECT_EQ(Names(board), c.expected);
        EXPECT_EQ(board.current_user.criteria.coin, 300);
        EXPECT_EQ(board.current_user.criteria.level, 5);
    }
}

// The desktop stand-in answers as its settings say.
TEST_F(LeaderBoardTest, TheDesktopStandInAnswersAsItsSettingsSay) {
    sdk::LeaderboardServer::Request login{"POST", "https://x/user/login?package_name=p", {}, R"({"user_id":""})"};
    sdk::LeaderboardServer::Request list{
        "GET", "https://x/leaderboard/list?package_name=p&user_id=u&order_by=coin", {}, ""};
    // Answer is called directly with a request, so neither the recording server nor any frames are
    // involved.
    auto accepted = sdk::DesktopLeaderboardServer::Answer(login);
    Json reply = Json::parse(accepted.body);
    EXPECT_EQ(reply["status"], 1);
    EXPECT_EQ(reply["data"]["user_id"], sdk::DesktopLeaderboardServer::DEFAULT_USER_ID);
    Json board = Json::parse(sdk::DesktopLeaderboardServer::Answer(list).body)["data"]["top_users"];
    ASSERT_EQ(board.size(), 3u);
    EXPECT_GE(board[0]["criteria"]["coin"], board[1]["criteria"]["coin"]);

    sdk::StandInSettings settings;
    std::vector<std::string> args = {"--leaderboard", "fails"};
    sdk::StandInSettings::ApplyCommandLine(settings, args, "");
    // The Apply calls edit the local settings object; each change is handed over with Use before
    // the next answer is requested.
    sdk::StandInSettings::Use(settings);
    EXPECT_EQ(sdk::DesktopLeaderboardServer::Answer(login).status, 0);
    ASSERT_TRUE(sdk::StandInSettings::ApplyJson(settings, R"({"leaderboard": {"answer": "rejected"}})", ""));
    sdk::StandInSettings::Use(settings);
    EXPECT_EQ(Json::parse(sdk::DesktopLeaderboardServer::Answer(login).body)["status"], 0);
    // An unknown word does not make ApplyJson fail: it returns true and the field stays at
    // Rejected from the step before.
    ASSERT_TRUE(sdk::StandInSettings::ApplyJson(settings, R"({"leaderboard": {"answer": "sideways"}})", ""));
    EXPECT_EQ(settings.leaderboard, sdk::StandInSettings::LeaderboardAnswer::Rejected) << "a bad value keeps the last";
}

}  // namespace
