// Server configuration: the request, the answer's rules, the cache, typed getters and
// in-app messages; the popup's layout and flow.
#include "UplinkTestSupport.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "game/analytics_kit/QELTHttpUplink.h"
#include "game/analytics_kit/QELTPopup.h"
#include "game/analytics_kit/QELTRemoteConfig.h"

using namespace kit_test;

namespace {

// Request addresses are matched by appending a path such as /v1/config to this, so it has no
// trailing slash.
constexpr const char* BASE = "https://collect.example";

// Runs the real uplink class over a fake transport, with time moved by hand. Nothing is answered
// until a test calls Answer or Respond, which lets it look at the state while a request is open.
class RemoteConfigTest : public FakeTransportTest {
protected:
    // The base class goes first because the host is built on its directory. The host is handed
    // over here, ahead of the Init call in Start, and its openUrl only notes the address, so no
    // browser is involved.
    void SetUp() override {
        FakeTransportTest::SetUp();
        QELTHost host = TestHost(dir.Path(), nullptr, nullptr);
        host.uplink = std::make_shared<QELTHttpUplink>();
        host.openUrl = [this](const std::string& url) { opened.push_back(url); };
        QELTTracking::UseHost(host);
    }
    // Configure already sends the first configuration request, so after Start one fetch is in
    // flight and a test normally answers it before expecting another.
    void Start() {
        QELTOptions options;
        options.UserId = "u-1";
        options.PingInterval = 0;
        QELTTracking::Init();
        QELTTracking::Configure(BASE, "key", options);
    }
    // Stands in for a new launch: the static state is dropped while the directory stays, so what
    // is known afterwards came from disk. The fake transport also stays, and its list of requests
    // keeps growing.
    void Restart() {
        QELTTracking::ResetStatics();
        Start();
    }
    // Returns answered and open requests alike, so the tests compare running totals, not the
    // number still waiting.
    std::vector<engine::FakeHttpTransport::Sent> ConfigRequests() {
        std::vector<engine::FakeHttpTransport::Sent> out;
        for (const auto& sent : fake->Requests()) {
            if (sent.request.url == std::string(BASE) + "/v1/config") {
                out.push_back(sent);
            }
        }
        return out;
    }
    // Answers the open configuration request.
    void Answer(const std::string& body, int status = 200) {
        // Takes the latest request. The ASSERT lines leave just this helper when they fail; the
        // calling test carries on.
        auto requests = ConfigRequests();
        ASSERT_FALSE(requests.empty());
        engine::HttpResponse response;
        response.status = status;
        response.body = body;
        ASSERT_TRUE(fake->Respond(requests.back().id, response));
        // The response is handled on the main thread, so without draining its queue the test would
        // still see the state from before the answer.
        engine::MainThread::Drain();
    }
    // The clock moves first, then waiting work runs, then one frame, in which a due poll is sent.
    // Seconds become whole milliseconds: 14.9 gives 14900, and 0.1 more reaches 15000.
    void Advance(double seconds) {
        engine::Clock::AdvanceMs(static_cast<std::int64_t>(seconds * 1000));
        engine::MainThread::Drain();
        QELTTracking::RunFrame();
    }
    std::string CacheText() { return ReadText(dir.File(QELTRemoteConfig::CacheFile)); }
    // Collects the params of queued events with this name, oldest first. It reads the queue, not
    // the requests, so call it before the events are flushed.
    std::vector<QELTMap> Recorded(const std::string& name) {
        std::vector<QELTMap> out;
        for (const QELTEvent& e : QELTTracking::Core()->Queue()) {
            if (e->AsMap().Find("event_name")->AsString() == name) {
                out.push_back(e->AsMap().Find("params")->AsMap());
            }
        }
        return out;
    }

    std::vector<std::string> opened;
};

}  // namespace

TEST_F(RemoteConfigTest, RulesAndValuesAreStoredCachedAndCarriedInEvents) {
    int updated = 0;
    // Subscribed before Start so that the first answer is counted.
    QELTRemoteConfig::Updated().Add([&updated] { ++updated; });
    Start();
    ASSERT_EQ(ConfigRequests().size(), 1u) << "the first fetch runs at configuration";
    EXPECT_TRUE(QELTRemoteConfig::IsFetching());
    QELTRemoteConfig::Fetch();
    EXPECT_EQ(ConfigRequests().size(), 1u) << "one fetch in flight at a time";

    // The rules list is stored as one comma-joined text. The polling interval is left out of the
    // cache file, as the expected text below shows.
    Answer("{\"values\":{\"k\":1},\"poll_sec\":5,\"rules\":[\"a\",\"b\"]}");
    EXPECT_FALSE(QELTRemoteConfig::IsFetching());
    EXPECT_EQ(CacheText(), "{\"values\":{\"k\":1},\"rules\":\"a,b\"}");
    EXPECT_EQ(QELTRemoteConfig::Rules(), "a,b");
    EXPECT_EQ(QELTRemoteConfig::GetInt("k"), 1);
    EXPECT_EQ(updated, 1);
    // The rules are attached as the user property rc_rules, so an event logged after the answer
    // carries them without naming them itself.
    QELTTracking::LogEvent("next");
    const QELTMap& record = QELTTracking::Core()->Queue().back()->AsMap();
    EXPECT_EQ(QELTJson::Serialize(*record.Find("user_props")), "{\"rc_rules\":\"a,b\"}");

    // poll_sec 5 is raised to 15 seconds.
    Advance(14.9);
    EXPECT_EQ(ConfigRequests().size(), 1u);
    Advance(0.1);
    ASSERT_EQ(ConfigRequests().size(), 2u);
    EXPECT_NE(ConfigRequests()[1].request.body.find("\"user_props\":{\"rc_rules\":\"a,b\"}"), std::string::npos);

    // The same values and rules: nothing written, nothing raised, but poll_sec applies.
    ASSERT_TRUE(engine::File::Remove(dir.File(QELTRemoteConfig::CacheFile)));
    // The interval is given as text this time and still counts as 120 seconds.
    Answer("{\"values\":{\"k\":1},\"poll_sec\":\"120\",\"rules\":[\"a\",\"b\"]}");
    EXPECT_FALSE(engine::File::Exists(dir.File(QELTRemoteConfig::CacheFile)));
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(QELTRemoteConfig::PollSeconds(), 120);
    Advance(119);
    EXPECT_EQ(ConfigRequests().size(), 2u);
    Advance(1);
    ASSERT_EQ(ConfigRequests().size(), 3u);

    // No rules any more: the property goes away.
    Answer("{\"values\":{\"k\":2,\"n\":null}}");
    // A null value is kept as an entry of its own, which is why HasValue finds n after the
    // restart. Missing rules are cached as an empty text.
    EXPECT_EQ(CacheText(), "{\"values\":{\"k\":2,\"n\":null},\"rules\":\"\"}");
    EXPECT_FALSE(QELTTracking::UserProps().Has("rc_rules"));
    EXPECT_EQ(updated, 2);

    // The next launch has the cached values before any fetch.
    Restart();
    // Start has sent a new request, but it is unanswered, so 2 can only come from the cache.
    EXPECT_EQ(QELTRemoteConfig::GetInt("k"), 2);
    EXPECT_TRUE(QELTRemoteConfig::HasValue("n"));
    EXPECT_EQ(QELTRemoteConfig::Rules(), "");
}

TEST_F(RemoteConfigTest, OnlyAWellFormed200AnswerChangesAnything) {
    Start();
    struct Case {
        int status;
        const char* body;
    };
    // Lives outside the loop because Case holds a bare pointer into it.
    const std::string deep(100000, '[');
    // Each row breaks one condition: a status other than 200, text that does not parse, or an
    // answer without a values map. The 201 row has a perfectly good body, so the status alone must
    // stop it.
    for (Case c : {Case{201, "{\"values\":{\"k\":1},\"poll_sec\":30}"}, Case{500, "{\"values\":{\"k\":1}}"},
                   Case{200, "not json"}, Case{200, "{\"values\":[1],\"poll_sec\":30}"},
                   Case{200, "{\"poll_sec\":30,\"rules\":[\"x\"]}"}, Case{200, "[]"}, Case{200, deep.c_str()}}) {
        SCOPED_TRACE(c.body);
        // On the first pass the request from Start is still open, so this call sends nothing and
        // Answer replies to that one. Later passes send their own.
        QELTRemoteConfig::Fetch();
        Answer(c.body, c.status);
        EXPECT_FALSE(QELTRemoteConfig::IsFetching());
        EXPECT_FALSE(QELTRemoteConfig::HasValue("k"));
        EXPECT_EQ(QELTRemoteConfig::PollSeconds(), 60) << "not even the interval changes";
        EXPECT_EQ(QELTRemoteConfig::Rules(), "");
        EXPECT_FALSE(engine::File::Exists(dir.File(QELTRemoteConfig::CacheFile)));
    }
    // A failed transfer carries an error text, which Answer cannot set, so the response is built
    // and delivered by hand.
    engine::HttpResponse none;
    none.error = "timed out";
    QELTRemoteConfig::Fetch();
    ASSERT_TRUE(fake->Respond(ConfigRequests().back().id, none));
    engine::MainThread::Drain();
    EXPECT_FALSE(QELTRemoteConfig::IsFetching()) << "a failed fetch waits for the next poll";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "without a values object"));
}

TEST_F(RemoteConfigTest, ADamagedCacheIsIgnoredAtStart) {
    // Two kinds of damage: the cache is cut off in the middle, while the other file is valid JSON
    // but a list where a map is expected. Both must be in place before Start.
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(QELTRemoteConfig::CacheFile), "{\"values\":"));
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(QELTRemoteConfig::ShownFile), "[1,2]"));
    Start();
    EXPECT_TRUE(QELTRemoteConfig::ServerValues().Empty());
    EXPECT_EQ(QELTRemoteConfig::GetString("k", "fallback"), "fallback");
}

TEST_F(RemoteConfigTest, TypedGettersConvertLikeTheDefaults) {
    Start();
    // Four of these names also arrive from the server with another type, to test conversion;
    // only_default does not, so its default is used.
    QELTRemoteConfig::SetDefaults(
        QELTMap{{"flag", true}, {"count", 5}, {"ratio", 0.5}, {"name", "x"}, {"only_default", 9}});
    Answer(
        "{\"values\":{\"text42\":\"42\",\"yes\":\"yes\",\"one\":\"1\",\"obj\":{\"a\":[1,2]},\"f\":3.9,\"neg\":-3.9,"
        "\"flag\":\"true\",\"count\":\"7.8\",\"ratio\":\"2.5\",\"name\":12,\"big\":1e30,\"b\":true,\"none\":null,"
        "\"word\":\"abc\"}}");
    using RC = QELTRemoteConfig;
    EXPECT_EQ(RC::GetInt("text42"), 42);
    // Among texts, yes is false while 1 and true are true; a number such as 3.9 is true because it
    // is not zero.
    EXPECT_FALSE(RC::GetBool("yes"));
    EXPECT_TRUE(RC::GetBool("one"));
    EXPECT_TRUE(RC::GetBool("f"));
    EXPECT_FALSE(RC::GetBool("none", true)) << "a stored null is false";
    EXPECT_EQ(RC::GetString("obj"), "{\"a\":[1,2]}");
    EXPECT_EQ(RC::GetString("b"), "true");
    EXPECT_EQ(RC::GetString("f"), "3.9");
    EXPECT_EQ(RC::GetString("none", "fb"), "");
    // Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3, not -4.
    EXPECT_EQ(RC::GetInt("f"), 3);
    EXPECT_EQ(RC::GetInt("neg"), -3);
    EXPECT_EQ(RC::GetInt("count"), 7) << "non-integer text: its number truncated";
    // The fallback is for missing names. A stored text that is no number converts to 0, even
    // though 4 was offered.
    EXPECT_EQ(RC::GetInt("word", 4), 0);
    // 1e30 fits neither integer type, so the result stops at the largest value of the type asked
    // for.
    EXPECT_EQ(RC::GetInt("big"), INT32_MAX);
    EXPECT_EQ(RC::GetLong("big"), INT64_MAX);
    EXPECT_EQ(RC::GetInt("b"), 1);
    EXPECT_EQ(RC::GetDouble("ratio"), 2.5);
    EXPECT_EQ(RC::GetDouble("word", 1), 0);
    EXPECT_EQ(RC::GetFloat("f"), 3.9f);
    EXPECT_EQ(RC::GetInt("missing", 11), 11);
    EXPECT_EQ(RC::GetInt("only_default", 11), 9) << "the default beats the fallback";

    // GetValue picks its target type from the default: the text 7.8 becomes the integer 7 because
    // count defaults to 5, and the number 12 becomes text because name defaults to x.
    EXPECT_EQ(RC::GetValue("flag"), QELTValue(true)) << "converted to the default's type";
    EXPECT_EQ(RC::GetValue("count"), QELTValue(7));
    EXPECT_EQ(RC::GetValue("ratio"), QELTValue(2.5));
    EXPECT_EQ(RC::GetValue("name"), QELTValue("12"));
    EXPECT_EQ(RC::GetValue("obj"), QELTJson::Parse("{\"a\":[1,2]}")) << "no default: the raw value";
    EXPECT_EQ(RC::GetValue("missing", 3), QELTValue(3));
    EXPECT_EQ(RC::GetValue("text42", 0), QELTValue(42)) << "the fallback's type when there is no default";
    // Counts the names in the answer, including the null one; defaults such as only_default are
    // not mixed in.
    EXPECT_EQ(RC::ServerValues().Size(), 14u);
}

TEST_F(RemoteConfigTest, MessagesAreAnnouncedOnceAndOnceOnlyOnesStayShown) {
    std::vector<std::string> received;
    std::vector<std::pair<std::string, std::string>> actions;
    // Kept as a lambda because the handlers have to be added again after the restart. Had they
    // survived it, tip would be received twice at the end.
    auto subscribe = [&] {
        QELTRemoteConfig::MessageReceived().Add([&](const QELTMessage& m) { received.push_back(m.Id); });
        QELTRemoteConfig::MessageAction().Add(
            [&](const QELTMessage& m, const std::string& action) { actions.emplace_back(m.Id, action); });
    };
    subscribe();
    Start();
    // Of the four entries the bare text is dropped, leaving three pending. The one without an id
    // stays in that list but is never announced.
    const std::string answer =
        "{\"values\":{},\"messages\":[{\"id\":\"sale\",\"title\":\"Sale\",\"body\":\"50% off\",\"button\":\"Shop\","
        "\"action\":\"url:https://shop.example/sale\",\"once\":true},\"skip me\","
        "{\"id\":\"tip\",\"title\":7,\"body\":null,\"action\":\"open_pets\",\"once\":\"true\",\"extra\":1},"
        "{\"title\":\"no id\"}]}";
    Answer(answer);
    std::vector<QELTMessage> pending = QELTRemoteConfig::PendingMessages();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].Title, "Sale");
    EXPECT_TRUE(pending[0].Once);
    EXPECT_EQ(pending[1].Title, "7") << "other types are taken as their text";
    EXPECT_EQ(pending[1].Body, "");
    EXPECT_FALSE(pending[1].Once) << "only the boolean true";
    EXPECT_EQ(pending[1].Raw.Find("extra")->AsInt(), 1);
    EXPECT_EQ(received, (std::vector<std::string>{"sale", "tip"})) << "a message without id is not announced";

    QELTRemoteConfig::Fetch();
    Answer(answer);
    EXPECT_EQ(received.size(), 2u) << "announced once per process";

    // Shown through the popup: impression, then a click that opens the https link.
    QELTRemoteConfig::ShowMessage(pending[0]);
    // The popup shows one message at a time. The second call puts tip behind sale, and Queued
    // counts those waiting, not the one on screen.
    QELTRemoteConfig::ShowMessage(pending[1]);
    // Holding a shared pointer keeps the popup alive after it closes, so its blocker can still be
    // checked then.
    std::shared_ptr<QELTPopup> popup = QELTRemoteConfig::Popup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->HasBlocker());
    EXPECT_EQ(popup->Current()->Id, "sale");
    EXPECT_EQ(popup->Queued(), 1u);
    // The first flag acts as a press of the button: sale is recorded as clicked, its link opens
    // and tip moves up.
    popup->HandleInput(true, false, false);
    EXPECT_EQ(popup->Current()->Id, "tip");
    popup->HandleInput(false, false, true);  // Escape dismisses
    EXPECT_EQ(QELTRemoteConfig::Popup(), nullptr) << "closed when nothing is left";
    EXPECT_FALSE(popup->HasBlocker());
    EXPECT_EQ(opened, std::vector<std::string>{"https://shop.example/sale"});
    // Dismissing tip raises no action, so open_pets does not appear here.
    EXPECT_EQ(actions, (std::vector<std::pair<std::string, std::string>>{{"sale", "url:https://shop.example/sale"}}));
    EXPECT_EQ(Recorded("iam_impression").size(), 2u);
    ASSERT_EQ(Recorded("iam_click").size(), 1u);
    EXPECT_EQ(QELTJson::Serialize(Recorded("iam_click")[0]),
              "{\"message_id\":\"sale\",\"action\":\"url:https://shop.example/sale\"}");
    EXPECT_EQ(QELTJson::Serialize(Recorded("iam_dismiss").at(0)), "{\"message_id\":\"tip\"}");
    // The file maps a message id to the time it was shown, in whole seconds; the clock has not
    // moved in this test. tip is missing because it is not a once-only message.
    EXPECT_EQ(QELTJson::Serialize(QELTJson::Parse(ReadText(dir.File(QELTRemoteConfig::ShownFile)))),
              "{\"sale\":" + std::to_string(START_MS / 1000) + "}");
    std::vector<QELTMessage> after = QELTRemoteConfig::PendingMessages();
    // Three were pending; sale has been shown and drops out, leaving tip and the one without an
    // id.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Id, "tip");

    // A new process: the once-only message that was shown never comes back; the other does.
    received.clear();
    Restart();
    // Safe after Restart because the new request is not answered yet, so no announcement can have
    // been missed.
    subscribe();
    Answer(answer);
    EXPECT_EQ(received, std::vector<std::string>{"tip"});
}

TEST_F(RemoteConfigTest, OnlyHttpsLinksAreOpenedButEveryClickIsRecorded) {
    Start();
    // Eight actions, one of them openable. The others fail by scheme, by the space in the address,
    // by being empty after the prefix, or by having no url: prefix.
    for (const char* action : {"url:https://ok.example/x", "url:http://plain.example", "url:javascript:alert(1)",
                               "url:intent://scan/#Intent;scheme=zxing;end", "url:file:///etc/passwd",
                               "url:https://bad example", "url:", "other"}) {
        QELTMessage message;
        // The same id is used each time, so the count of eight also shows that repeated clicks are
        // not merged.
        message.Id = "m";
        message.Action = action;
        QELTRemoteConfig::MessageClicked(message);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://ok.example/x"});
    EXPECT_EQ(Recorded("iam_click").size(), 8u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not an https address"));
}

TEST_F(RemoteConfigTest, FetchesFollowTheForegroundAndTheSwitch) {
    Start();
    // The first fetch has to be finished, since one still in flight would block the fetch on
    // return to the foreground.
    Answer("{\"values\":{}}");
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    ASSERT_EQ(ConfigRequests().size(), 2u) << "a return to the foreground fetches at once";
    Answer("{\"values\":{}}");
    QELTTracking::SetEnabled(false);
    // Ten times the usual 60 seconds, so a poll would be due. The return to the foreground and the
    // direct Fetch call below are the other two triggers, and all three must stay silent.
    Advance(600);
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    QELTRemoteConfig::Fetch();
    EXPECT_EQ(ConfigRequests().size(), 2u) << "nothing while tracking is off";
}

TEST_F(RemoteConfigTest, AnAnswerForAnEarlierProcessIsIgnored) {
    Start();
    uint64_t old = ConfigRequests().back().id;
    // Reset with the request unanswered, so its reply belongs to state that no longer exists.
    QELTTracking::ResetStatics();
    Start();
    std::vector<uint64_t> open = fake->Open();
    EXPECT_EQ(std::find(open.begin(), open.end(), old), open.end()) << "aborted when the core went away";
    engine::MainThread::Drain();  // its aborted answer arrives in the new process
    // Replies to the new request, the latest one. Had the old reply been taken for it, the fetch
    // state would be wrong here.
    Answer("{\"values\":{\"fresh\":1}}");
    EXPECT_TRUE(QELTRemoteConfig::HasValue("fresh"));
    EXPECT_FALSE(QELTRemoteConfig::IsFetching());
    QELTRemoteConfig::Fetch();
    EXPECT_TRUE(QELTRemoteConfig::IsFetching()) << "the old answer left the new process free to fetch";
}

TEST(QELTPopupLayout, TheDialogIsLaidOutAroundItsTexts) {
    // Texts 30 units high a line, one line per 10 characters.
    auto measure = [](std::string_view text, int fontSize, bool, float) {
        // Lines are counted by rounding up, and each is as high as the font size: 8 characters
        // give (8 + 9) / 10 = 1 line of 20, 18 characters give 2 lines of 16, and empty text gives
        // 0.
        return static_cast<float>(fontSize) * static_cast<float>((text.size() + 9) / 10);
    };
    auto popup = std::make_shared<QELTPopup>();
    QELTMessage message;
    message.Title = "Big sale";           // 1 line at 20
    message.Body = "Everything at half";  // 2 lines at 16
    QELTPopup::Layout empty = popup->ComputeLayout(1080, 1920, measure);
    EXPECT_EQ(empty.panel.width, 0) << "nothing shown, nothing laid out";

    // Without QELTRemoteConfig the popup can still be driven directly.
    QELTTracking::ResetStatics();
    popup->Enqueue(message);
    QELTPopup::Layout layout = popup->ComputeLayout(1080, 1920, measure);
    EXPECT_EQ(layout.scale, 2.25f);  // 1080 / 480
    EXPECT_EQ(layout.width, 480);
    EXPECT_FLOAT_EQ(layout.height, 1920 / 2.25f);
    // The panel takes 85 percent of the width, at most 420. Here 408 is under the limit, which
    // leaves 36 on either side.
    const float pw = std::min(0.85f * 480, 420.0f);  // 408
    // Title 20, top margin 24, gap 12, body 32, gap 20, button 48 and bottom margin 20 make 176.
    // The button therefore starts 68 above the lower edge.
    const float ph = 20 + 24 + 12 + 32 + 20 + 48 + 20;
    const float x = (480 - pw) / 2;
    const float y = (layout.height - ph) / 2;
    EXPECT_EQ(layout.panel, (QELTPopup::Rect{x, y, pw, ph}));
    EXPECT_TRUE(layout.showTitle);
    EXPECT_EQ(layout.title, (QELTPopup::Rect{x + 20, y + 24, pw - 40, 20}));
    EXPECT_EQ(layout.body, (QELTPopup::Rect{x + 20, y + 24 + 20 + 12, pw - 40, 32}));
    EXPECT_EQ(layout.button, (QELTPopup::Rect{x + 20, y + ph - 68, pw - 40, 48}));
    EXPECT_EQ(layout.buttonText, "OK");
    EXPECT_EQ(layout.close, (QELTPopup::Rect{x + pw - 40, y + 4, 36, 36}));
    EXPECT_EQ(layout.backdrop, (QELTPopup::Rect{0, 0, 480, layout.height}));

    // A small screen keeps scale 1; without a title the body moves up and the gap stays.
    popup->Close(false);
    message.Title = "";
    message.Button = "Go";
    popup->Enqueue(message);
    QELTPopup::Layout small = popup->ComputeLayout(320, 480, measure);
    // 320 / 480 would be below 1, so the scale is held at 1 and the panel is 272 wide.
    EXPECT_EQ(small.scale, 1);
    EXPECT_EQ(small.panel.width, 0.85f * 320);
    EXPECT_FALSE(small.showTitle);
    // The title's 20 is gone but its gap of 12 still counts, giving 156. The body starts at 24, so
    // that gap now lies between the body and the button.
    EXPECT_EQ(small.panel.height, 0 + 24 + 12 + 32 + 20 + 48 + 20);
    EXPECT_EQ(small.body.y, small.panel.y + 24);
    EXPECT_EQ(small.buttonText, "Go");
    EXPECT_GT(QELTPopup::EstimateTextHeight("a long text that wraps over a few lines", 16, false, 100), 20);
    EXPECT_EQ(QELTPopup::EstimateTextHeight("", 16, false, 100), 0);
    // Static state outlives a test, and this one has no fixture to clear it.
    QELTTracking::ResetStatics();
}

// What an answer may put on the device is bounded: rules travel in every event as a user
// property, so a hostile answer must not make each queued event grow without end.
TEST_F(RemoteConfigTest, AnAnswerIsTakenOnlyWithinItsCaps) {
    Start();
    std::string manyRules = "[";
    for (int i = 0; i < 1000; ++i) manyRules += std::string(i ? "," : "") + "\"r" + std::to_string(i) + "\"";
    // One overlong rule after the thousand short ones makes 1001. With 969 refused, 32 are kept.
    manyRules += ",\"" + std::string(100000, 'x') + "\"]";
    Answer("{\"values\":{\"k\":1},\"rules\":" + manyRules + "}");
    const std::string rules = QELTTracking::UserProps().Find("rc_rules")->AsString();
    EXPECT_EQ(rules.substr(0, 9), "r0,r1,r2,");
    // Rules are joined by commas, so there is one more rule than there are commas.
    EXPECT_EQ(std::count(rules.begin(), rules.end(), ',') + 1, static_cast<long>(QELTRemoteConfig::MAX_RULES));
    EXPECT_LT(rules.size(), QELTRemoteConfig::MAX_RULES * (QELTRemoteConfig::MAX_RULE_CHARS + 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "refused 969 of 1001 rules"));

    // Too many values: the answer is refused whole and the values stay.
    QELTRemoteConfig::Fetch();
    std::string manyValues = "{\"values\":{";
    // The loop includes the limit itself, so it writes exactly one value too many.
    for (std::size_t i = 0; i <= QELTRemoteConfig::MAX_VALUES; ++i) {
        manyValues += std::string(i ? "," : "") + "\"v" + std::to_string(i) + "\":1";
    }
    Answer(manyValues + "}}");
    EXPECT_EQ(QELTRemoteConfig::GetInt("k", 0), 1);
    EXPECT_FALSE(QELTRemoteConfig::HasValue("v0"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "refused a configuration answer"));

    // The configuration request takes a bounded answer; event and ping answers keep no body.
    ASSERT_FALSE(ConfigRequests().empty());
    EXPECT_EQ(ConfigRequests().back().request.maxResponseBytes, QELTHttpUplink::MAX_CONFIG_ANSWER_BYTES);
    QELTTracking::LogEvent("e");
    QELTTracking::Flush();
    bool sawEvents = false;
    for (const auto& sent : fake->Requests()) {
        // Requests to other addresses are skipped. sawEvents makes the test fail if no events
        // request was sent, since the check below would then never have run.
        if (sent.request.url != std::string(BASE) + "/v1/events") continue;
        sawEvents = true;
        EXPECT_FALSE(sent.request.keepResponseBody);
    }
    EXPECT_TRUE(sawEvents);
}
